// Speed-brake, flap, gear and parking-brake levers.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(spdbrk_lev_tz, {.width_mm = 48, .callback = does_nothing}, elements({background(16672)}));
ZV_GAUGE(flaps_lev_tz, {.width_mm = 65, .callback = does_nothing}, elements({background(14672)}));
ZV_GAUGE(gear_lev_tz, {.width_mm = 45, .callback = does_nothing}, elements({background(14720)}));
ZV_GAUGE(parkb_lev_tz, {.width_mm = 71, .callback = does_nothing}, elements({background(16448)}));
ZV_GAUGE(engstart_test_tz, {.width_mm = 66, .callback = does_nothing}, elements({background(18208)}));

}  // namespace zentavio
