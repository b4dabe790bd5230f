// Autopilot.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(ap_tz, {.width_mm = 216, .callback = does_nothing}, elements({background(17664)}));
ZV_GAUGE(apseul_tz, {.width_mm = 216, .callback = does_nothing}, elements({background(17664)}));

}  // namespace zentavio
