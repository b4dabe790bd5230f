// Altimeters.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(alti_old_tz, {.width_mm = 192, .callback = does_nothing}, elements({background(29440, transparent | luminous)}));
ZV_GAUGE(ralt_tz, {.width_mm = 210, .callback = does_nothing}, elements({background(6272, transparent | luminous)}));
ZV_GAUGE(raltmini_tz, {.width_mm = 210, .callback = does_nothing}, elements({background(6272)}));

}  // namespace zentavio
