// Fuel tanks, pumps, valves and crossfeed.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(fuel_press_tz, {.width_mm = 108, .callback = does_nothing, .help_id = 43854}, elements({background(12848)}));
ZV_GAUGE(fuel_valves_lh_tz, {.width_mm = 66, .callback = does_nothing}, elements({background(13104)}));
ZV_GAUGE(fuel_valves_rh_tz, {.width_mm = 66, .callback = does_nothing}, elements({background(13104)}));
ZV_GAUGE(fuel_crossfeed_tz, {.width_mm = 28, .callback = does_nothing}, elements({background(13088)}));
ZV_GAUGE(fuel_pumps_lh_tz, {.width_mm = 70, .callback = does_nothing}, elements({background(12880)}));
ZV_GAUGE(fuel_pumps_rh_tz, {.width_mm = 70, .callback = does_nothing}, elements({background(12880)}));

}  // namespace zentavio
