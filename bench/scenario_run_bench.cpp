// Simulated time of the whole cockpit through the scenario runner's check mode (as
// `zentavio-sim check` plays it): every gauge live, the stand-in aircraft on. Reports
// the most heap held during the run: the same for a minute and for an hour.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "bench/heap_counter.h"
#include "host/scenario.h"

namespace {

namespace scenario = zentavio::host::scenario;

void simulated_seconds_through_check(benchmark::State& state) {
    std::istringstream text("layout all\nwait " + std::to_string(state.range(0)) + "\n");
    const scenario::Scenario played = scenario::parse(text, "bench.scn");
    size_t peak = 0;
    for (auto _ : state) {
        zentavio::bench::restart_heap_peak();
        const size_t before = zentavio::bench::heap_bytes_held();
        benchmark::DoNotOptimize(scenario::run(played, {}));
        peak = zentavio::bench::heap_peak_bytes() - before;
    }
    state.counters["peak_heap_kib"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(simulated_seconds_through_check)->Arg(60)->Arg(3600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
