// Cockpit night lighting: the lighting knobs and the night overlays.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(elec_panlight_tz, {.width_mm = 209, .callback = does_nothing}, elements({background(864, transparent | luminous)}));
ZV_GAUGE(panelnight_tz, {.width_mm = 1279, .callback = does_nothing}, elements({background(4928, transparent | erase | bright | hidden)}));
ZV_GAUGE(pedestnight_tz, {.width_mm = 516, .callback = does_nothing}, elements({background(13664, transparent | erase | bright | hidden)}));
ZV_GAUGE(eclairsup_tz, {.width_mm = 243, .callback = does_nothing}, elements({background(18496, transparent | luminous)}));
ZV_GAUGE(pressunight_tz, {.width_mm = 277, .callback = does_nothing}, elements({background(22528, transparent | erase | bright | hidden)}));

}  // namespace zentavio
