// The two records the module exports, and nothing else.
#pragma once

#include "module/gauges.h"

extern "C" {
ZV_EXPORT extern GAUGESLINKAGE Linkage;
ZV_EXPORT extern GAUGESIMPORT ImportTable;

#if !defined(_WIN32)
// `ImportTable` under a second name that only the module sees (an alias of the same
// record): the module's reads of the host's function table, one per simulator call, are
// then direct instead of through the global offset table of the shared library.
ZV_INTERNAL extern GAUGESIMPORT zv_import_table;
#endif
}
