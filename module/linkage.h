// The two records the module exports, and nothing else.
#pragma once

#include "module/gauges.h"

extern "C" {
ZV_EXPORT extern GAUGESLINKAGE Linkage;
ZV_EXPORT extern GAUGESIMPORT ImportTable;
}
