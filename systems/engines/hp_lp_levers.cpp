// HP and LP levers.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(thr_hpbp_left_tz, {.width_mm = 100, .callback = does_nothing}, elements({background(13680)}));
ZV_GAUGE(thr_hpbp_right_tz, {.width_mm = 100, .callback = does_nothing}, elements({background(13680)}));

}  // namespace zentavio
