// One full cockpit panel cycle with every gauge live: service 6 to all 213 gauges,
// then every element's update callback. Reports the time per cycle and the heap
// allocations per cycle, which must be none.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "host/stand_in_host.h"

// Counts every heap allocation in the process, the module's and the host's alike.
namespace {
size_t heap_allocations = 0;
}

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);

void* malloc(size_t size) {
    ++heap_allocations;
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    ++heap_allocations;
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    ++heap_allocations;
    return __libc_realloc(p, size);
}
}

namespace {

using zentavio::host::Host;
using zentavio::host::Layout;

void cockpit_panel_cycle(benchmark::State& state) {
    Host host(Layout::every_gauge());
    host.set_recording(false);  // the journal is the test host's, not the cockpit's
    host.set_var(40, 0.5);
    host.cycles(18);            // settle: first-time lookups of every variable
    const size_t before = heap_allocations;
    for (auto _ : state) host.cycles(1);
    state.counters["heap_allocations_per_cycle"] =
        static_cast<double>(heap_allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(cockpit_panel_cycle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
