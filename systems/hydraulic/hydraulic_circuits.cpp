// Hydraulic circuits.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(hydrau_level_tz, {.width_mm = 295, .callback = does_nothing}, elements({background(1616)}));
ZV_GAUGE(hydrau_gbvalves_tz, {.width_mm = 317, .callback = does_nothing}, elements({background(2160)}));
ZV_GAUGE(hydrau_lowflow_g_tz, {.width_mm = 105, .callback = does_nothing}, elements({background(1792)}));
ZV_GAUGE(hydrau_lowflow_b_tz, {.width_mm = 142, .callback = does_nothing}, elements({background(1664)}));
ZV_GAUGE(hydrau_pump_yellow_tz, {.width_mm = 130, .callback = does_nothing}, elements({background(2080)}));
ZV_GAUGE(hydrau_pump_red_tz, {.width_mm = 147, .callback = does_nothing}, elements({background(2064)}));
ZV_GAUGE(hydrau_lum1_tz, {.width_mm = 93}, elements({background(1808)}));
ZV_GAUGE(hydrau_lum2_tz, {.width_mm = 93}, elements({background(1824)}));
ZV_GAUGE(hydrau_lum3_tz, {.width_mm = 93}, elements({background(1840)}));
ZV_GAUGE(hydrau_lum4_tz, {.width_mm = 93}, elements({background(1856)}));
ZV_GAUGE(hydrau_lum5_tz, {.width_mm = 93}, elements({background(1872)}));
ZV_GAUGE(hydrau_press_green_tz, {.width_mm = 140}, elements({background(1904)}));
ZV_GAUGE(hydrau_press_blue_tz, {.width_mm = 140}, elements({background(1904)}));
ZV_GAUGE(hydrau_press_yellow_tz, {.width_mm = 140}, elements({background(2048)}));
ZV_GAUGE(hydrau_press_red_tz, {.width_mm = 140}, elements({background(1920)}));

}  // namespace zentavio
