// The exported records: `Linkage`, through which the simulator finds the gauges, and
// `ImportTable`, into which it writes the address of its function table.
#include "module/linkage.h"

#include "module/gauge_list.h"

namespace zentavio {
#define ZV_DECLARE_GAUGE(name) extern GAUGEHDR name##_gauge;
ZV_FOR_EACH_GAUGE(ZV_DECLARE_GAUGE)
#undef ZV_DECLARE_GAUGE
}  // namespace zentavio

namespace {
// Module initialisation and de-initialisation have nothing to do: every flight starts
// from the initial values of the state block.
void ZV_CALL module_init() {}
void ZV_CALL module_deinit() {}
}  // namespace

extern "C" {

#define ZV_GAUGE_ADDRESS(name) &zentavio::name##_gauge,
GAUGESLINKAGE Linkage = {
    0x13,           // module id
    &module_init,
    &module_deinit,
    0,              // flags
    0,              // priority
    0x0900,         // module version
    {ZV_FOR_EACH_GAUGE(ZV_GAUGE_ADDRESS) nullptr},
};
#undef ZV_GAUGE_ADDRESS

GAUGESIMPORT ImportTable = {0x0000000F, nullptr, 0, 0};

#if !defined(_WIN32)
extern GAUGESIMPORT zv_import_table __attribute__((alias("ImportTable")));
#endif

}  // extern "C"

#if defined(_WIN32)
#include <windows.h>
// The library's entry point has nothing to do.
BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif

#define ZV_COUNT_GAUGE(name) +1
static_assert(0 ZV_FOR_EACH_GAUGE(ZV_COUNT_GAUGE) == GAUGE_COUNT, "the registry lists every gauge once");
#undef ZV_COUNT_GAUGE
