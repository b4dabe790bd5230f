// Exterior lights.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(lights_nac_tz, {.width_mm = 118, .callback = does_nothing}, elements({background(18272, transparent | luminous)}));
ZV_GAUGE(lights_taxi_tz, {.width_mm = 101, .callback = does_nothing}, elements({background(18304, transparent | luminous)}));
ZV_GAUGE(lights_beacon_tz, {.width_mm = 135, .callback = does_nothing}, elements({background(18240, transparent | luminous)}));
ZV_GAUGE(lights_nav_tz, {.width_mm = 113, .callback = does_nothing}, elements({background(18288, transparent | luminous)}));
ZV_GAUGE(lights_land_tz, {.width_mm = 101, .callback = does_nothing}, elements({background(18256, transparent | luminous)}));

}  // namespace zentavio
