// Brakes, servo controls and emergency levers.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(hydrau_brakes_norm_tz, {.width_mm = 174, .callback = does_nothing}, elements({background(1584)}));
ZV_GAUGE(hydrau_brakes_stby_tz, {.width_mm = 174, .callback = does_nothing}, elements({background(1584)}));
ZV_GAUGE(servos_tz, {.width_mm = 411, .callback = does_nothing}, elements({background(4176)}));
ZV_GAUGE(emerg_lev_tz, {.width_mm = 339, .callback = does_nothing}, elements({background(4640)}));

}  // namespace zentavio
