// Autopilot readiness and disconnect warning.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(ap_ready_tz, {.width_mm = 99, .callback = does_nothing}, elements({background(17440)}));
ZV_GAUGE(ap_off_light_tzb, {.width_mm = 47, .callback = does_nothing}, elements({background(28672)}));

}  // namespace zentavio
