// Failures and easy-start panel.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(failures_tz, {.width_mm = 1179, .callback = does_nothing}, elements({background(26432, transparent | bright)}));

}  // namespace zentavio
