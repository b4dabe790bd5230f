// Air supply and conditioning.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(airc_valve_left_tz, {.width_mm = 146, .callback = does_nothing}, elements({background(21264)}));
ZV_GAUGE(airc_valve_right_tz, {.width_mm = 135, .callback = does_nothing}, elements({background(21280)}));
ZV_GAUGE(vent_indiv_tz, {.width_mm = 232, .callback = does_nothing}, elements({background(22080)}));
ZV_GAUGE(vent_fog_tz, {.width_mm = 114, .callback = does_nothing}, elements({background(22064)}));
ZV_GAUGE(airc_temp_light1_tz, {.width_mm = 232}, elements({background(23008)}));
ZV_GAUGE(airc_temp_light2_tz, {.width_mm = 109}, elements({background(23024)}));
ZV_GAUGE(aircondtemp_ctrl_tz, {.width_mm = 238, .callback = does_nothing}, elements({background(21120)}));
ZV_GAUGE(airductemp_cockpit_tz, {.width_mm = 108, .callback = does_nothing}, elements({background(21104)}));
ZV_GAUGE(airductemp_cabin_tz, {.width_mm = 108, .callback = does_nothing}, elements({background(21104)}));
ZV_GAUGE(aircondtemp_cockpit_tz, {.width_mm = 108, .callback = does_nothing}, elements({background(21088)}));
ZV_GAUGE(aircondtemp_cabin_tz, {.width_mm = 108, .callback = does_nothing}, elements({background(21088)}));
ZV_GAUGE(air_mainvalves_tz, {.width_mm = 144, .callback = does_nothing}, elements({background(21584)}));

}  // namespace zentavio
