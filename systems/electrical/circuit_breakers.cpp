// Generator circuit breakers.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(elec_break_reset_tz, {.width_mm = 237, .callback = does_nothing}, elements({background(768, transparent | luminous)}));
ZV_GAUGE(elec_breaker_tz, {.width_mm = 251, .callback = does_nothing}, elements({background(784, transparent | erase | luminous)}));

}  // namespace zentavio
