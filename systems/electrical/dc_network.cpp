// DC network: batteries, buses, distribution points, generators, ground power, TADG.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(elec_mas_sw_tz, {.width_mm = 120, .callback = does_nothing}, elements({background(848)}));
ZV_GAUGE(elec_ext_pwr_tz, {.width_mm = 84, .callback = does_nothing}, elements({background(832)}));
ZV_GAUGE(elec_bus_bat_tz, {.width_mm = 410, .callback = does_nothing}, elements({background(800)}));
ZV_GAUGE(elec_bus_gen_tz, {.width_mm = 312, .callback = does_nothing}, elements({background(816)}));
ZV_GAUGE(commut_batt_tz, {.width_mm = 97, .callback = does_nothing}, elements({background(1536)}));
ZV_GAUGE(tadg_sw_tz, {.width_mm = 97, .callback = does_nothing}, elements({background(2416, erase)}));

}  // namespace zentavio
