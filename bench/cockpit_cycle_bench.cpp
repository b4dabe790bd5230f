// One full cockpit panel cycle with every gauge live (service 6 to all 213 gauges, then
// every element's update callback): through the stand-in host, and through the least
// host a simulator can be, which leaves the module's own share, whole and split by pass.
// Reports the heap allocations per cycle too, which must be none.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bare_host.h"
#include "bench/heap_counter.h"
#include "host/stand_in_host.h"

namespace {

using zentavio::bench::BareHost;
using zentavio::bench::heap_allocations;
using zentavio::host::Host;
using zentavio::host::Layout;

template <class Cockpit>
void settle(Cockpit& cockpit) {
    cockpit.set_var(40, 0.5);
    for (int i = 0; i < 18; ++i) cockpit.cycles(1);  // first-time look-ups of every variable
}

template <class Cockpit>
void measure_cycles(benchmark::State& state, Cockpit& cockpit) {
    settle(cockpit);
    const size_t before = heap_allocations();
    for (auto _ : state) cockpit.cycles(1);
    state.counters["heap_allocations_per_cycle"] =
        static_cast<double>(heap_allocations() - before) / static_cast<double>(state.iterations());
}

void cockpit_panel_cycle(benchmark::State& state) {
    Host host(Layout::every_gauge());
    host.set_recording(false);  // the journal is the test host's, not the cockpit's
    measure_cycles(state, host);
}
BENCHMARK(cockpit_panel_cycle)->Unit(benchmark::kMicrosecond);

// The same cycle with the host's bookkeeping at its least.
struct BareCockpit {
    BareHost host;
    void set_var(uint32_t id, double value) { host.set_var(id, value); }
    void cycles(int count) {
        for (int i = 0; i < count; ++i) host.cycle();
    }
};

void module_share_of_cycle(benchmark::State& state) {
    BareCockpit cockpit;
    measure_cycles(state, cockpit);
}
BENCHMARK(module_share_of_cycle)->Unit(benchmark::kMicrosecond);

// The module's share split by pass: whole cycles run under the least host, and only the
// named pass is timed (service 6 to every gauge; the update and draw routines).
enum class Pass { pre_update, drawing };

template <class Work>
double seconds_of(bool timed, Work work) {
    if (!timed) {
        work();
        return 0.0;
    }
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <Pass Timed>
void module_pass_of_cycle(benchmark::State& state) {
    BareCockpit cockpit;
    settle(cockpit);
    BareHost& host = cockpit.host;
    for (auto _ : state) {
        double seconds = seconds_of(Timed == Pass::pre_update, [&] { host.pre_update_pass(); });
        seconds += seconds_of(Timed == Pass::drawing, [&] { host.drawing_pass(); });
        host.advance_clock();
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(module_pass_of_cycle<Pass::pre_update>)
    ->Name("module_pre_update_pass")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(module_pass_of_cycle<Pass::drawing>)
    ->Name("module_drawing_pass")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
