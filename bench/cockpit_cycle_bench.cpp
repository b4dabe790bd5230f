// One full cockpit panel cycle with every gauge live (service 6 to all 213 gauges, then
// every element's update callback): through the stand-in host, and through the least
// host a simulator can be, which leaves the module's own share. Reports the heap
// allocations per cycle too, which must be none.
#include <benchmark/benchmark.h>

#include "bench/bare_host.h"
#include "bench/heap_counter.h"
#include "host/stand_in_host.h"

namespace {

using zentavio::bench::BareHost;
using zentavio::bench::heap_allocations;
using zentavio::host::Host;
using zentavio::host::Layout;

template <class Cockpit>
void measure_cycles(benchmark::State& state, Cockpit& cockpit) {
    cockpit.set_var(40, 0.5);
    for (int i = 0; i < 18; ++i) cockpit.cycles(1);  // settle: first-time look-ups of every variable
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

}  // namespace
