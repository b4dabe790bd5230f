// Warning lights and the central alarm.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(warn_stall_tz, {.width_mm = 76, .callback = does_nothing}, elements({background(25648, transparent | erase | bright | hidden)}));
ZV_GAUGE(warn_vno_tz, {.width_mm = 78, .callback = does_nothing}, elements({background(25664, transparent | erase | bright | hidden)}));
ZV_GAUGE(warn_servo_tz, {.width_mm = 81, .callback = does_nothing}, elements({background(25632, transparent | erase | bright | hidden)}));
ZV_GAUGE(warn_hydlvl_tz, {.width_mm = 80, .callback = does_nothing}, elements({background(25440, transparent | erase | bright | hidden)}));
ZV_GAUGE(warn_lhoilpress_tz, {.width_mm = 75, .callback = does_nothing}, elements({background(25472, transparent | erase | bright | hidden)}));
ZV_GAUGE(warn_rhoilpress_tz, {.width_mm = 73, .callback = does_nothing}, elements({background(25600, transparent | erase | bright | hidden)}));
ZV_GAUGE(warn_lhfuelpress_tz, {.width_mm = 76, .callback = does_nothing}, elements({background(25392, transparent | erase | bright | hidden)}));
ZV_GAUGE(warn_rhfuelpress_tz, {.width_mm = 73, .callback = does_nothing}, elements({background(25408, transparent | erase | bright | hidden)}));
ZV_GAUGE(warn_lhfueltemp_tz, {.width_mm = 78, .callback = does_nothing}, elements({background(25424, transparent | erase | bright | hidden)}));
ZV_GAUGE(warn_ice_tz, {.width_mm = 73, .callback = does_nothing}, elements({background(25456, transparent | erase | bright | hidden)}));
ZV_GAUGE(warn_cabinexcalt_tz, {.width_mm = 73, .callback = does_nothing}, elements({background(25216, transparent | erase | hidden)}));
ZV_GAUGE(warn_elec_tz, {.width_mm = 73, .callback = does_nothing}, elements({background(25344, transparent | erase | hidden)}));
ZV_GAUGE(warn_redbrake_tz, {.width_mm = 73, .callback = does_nothing}, elements({background(25616, transparent | erase | bright | hidden)}));

}  // namespace zentavio
