// Flight-control, gear and door indicators.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(airbrakes_ind_tz, {.width_mm = 76, .callback = does_nothing}, elements({background(10528)}));
ZV_GAUGE(airbrakes_warn_tz, {.width_mm = 35, .callback = does_nothing}, elements({background(10544)}));
ZV_GAUGE(parachute_tz, {.width_mm = 52, .callback = does_nothing}, elements({background(10624)}));
ZV_GAUGE(decal_trimpa_tz, {.width_mm = 106, .callback = does_nothing}, elements({background(18480)}));
ZV_GAUGE(gearind_tz, {.width_mm = 186, .callback = does_nothing, .help_id = 43825}, elements({background(21008)}));
ZV_GAUGE(doors_ind_tz, {.width_mm = 186, .callback = does_nothing}, elements({background(20864)}));
ZV_GAUGE(surf_elev_tz, {.width_mm = 121, .callback = does_nothing, .help_id = 43575}, elements({background(24960)}));
ZV_GAUGE(surf_ail_tz, {.width_mm = 121, .callback = does_nothing, .help_id = 43575}, elements({background(24928)}));
ZV_GAUGE(surf_rud_tz, {.width_mm = 121, .callback = does_nothing, .help_id = 43575}, elements({background(25136)}));
ZV_GAUGE(flapsind_tz, {.width_mm = 181, .callback = does_nothing}, elements({background(9584)}));

}  // namespace zentavio
