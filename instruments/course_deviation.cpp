// Course deviation indicator.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(pdi_tz, {.width_mm = 225, .callback = does_nothing}, elements({background(5744, transparent | luminous)}));

}  // namespace zentavio
