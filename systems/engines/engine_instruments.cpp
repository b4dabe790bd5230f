// Engine instruments.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(rpm_1_tz, {.width_mm = 114, .callback = does_nothing}, elements({background(10320)}));
ZV_GAUGE(rpm_2_tz, {.width_mm = 114, .callback = does_nothing}, elements({background(10320)}));
ZV_GAUGE(nozzle_1_tz, {.width_mm = 15, .callback = does_nothing}, elements({background(384)}));
ZV_GAUGE(nozzle_2_tz, {.width_mm = 15, .callback = does_nothing}, elements({background(384)}));
ZV_GAUGE(engtemp_1_tz, {.width_mm = 114, .callback = does_nothing}, elements({background(9488)}));
ZV_GAUGE(engtemp_2_tz, {.width_mm = 114, .callback = does_nothing}, elements({background(9488)}));
ZV_GAUGE(fuelflow_1_tz, {.width_mm = 102, .callback = does_nothing}, elements({background(9760)}));
ZV_GAUGE(fuelflow_2_tz, {.width_mm = 102, .callback = does_nothing}, elements({background(9760)}));
ZV_GAUGE(oilpress_1_tz, {.width_mm = 108, .callback = does_nothing}, elements({background(10000)}));
ZV_GAUGE(oilpress_2_tz, {.width_mm = 108, .callback = does_nothing}, elements({background(10000)}));
ZV_GAUGE(oiltemp_1_tz, {.width_mm = 108, .callback = does_nothing}, elements({background(10080)}));
ZV_GAUGE(oiltemp_2_tz, {.width_mm = 108, .callback = does_nothing}, elements({background(10080)}));
ZV_GAUGE(synch_sw_tz, {.width_mm = 58, .callback = does_nothing}, elements({background(12400)}));
ZV_GAUGE(synch_light_tz, {.width_mm = 78, .callback = does_nothing}, elements({background(12336)}));
ZV_GAUGE(jptreg_sw_tz, {.width_mm = 32, .callback = does_nothing}, elements({background(12592)}));

}  // namespace zentavio
