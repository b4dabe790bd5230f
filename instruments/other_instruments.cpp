// Vertical speed, turn, Mach, TAT, flap and other flight instruments.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(vsi_tz, {.width_mm = 181, .callback = does_nothing}, elements({background(9024, transparent | erase)}));
ZV_GAUGE(turn_tz, {.width_mm = 181, .callback = does_nothing}, elements({background(9088, transparent | erase)}));
ZV_GAUGE(mach_tz, {.width_mm = 185, .callback = does_nothing}, elements({background(9824, transparent | erase)}));
ZV_GAUGE(tat_tz, {.width_mm = 181, .callback = does_nothing}, elements({background(10496, transparent | erase)}));
ZV_GAUGE(montre_tz, {.width_mm = 256, .callback = does_nothing}, elements({background(25728, transparent | luminous)}));

}  // namespace zentavio
