// Engine start system.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(engstart_tz, {.width_mm = 192, .callback = does_nothing}, elements({background(17968)}));
ZV_GAUGE(engstart_lights_tz, {.width_mm = 60, .callback = does_nothing}, elements({background(17984)}));
ZV_GAUGE(eng_relight_tz, {.width_mm = 40, .callback = does_nothing}, elements({background(18000)}));
ZV_GAUGE(engstart_volt_tz, {.width_mm = 137}, elements({background(18224, transparent | luminous)}));

}  // namespace zentavio
