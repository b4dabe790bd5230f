// Engine fire protection and throttle readout.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(th_val_tz, {.width_mm = 123, .callback = does_nothing}, elements({background(25680)}));
ZV_GAUGE(warn_lhengfire_tz, {.width_mm = 139, .callback = does_nothing}, elements({background(25360)}));
ZV_GAUGE(warn_rhengfire_tz, {.width_mm = 144, .callback = does_nothing}, elements({background(25376)}));
ZV_GAUGE(eng1_extinct_tz, {.width_mm = 32, .callback = does_nothing}, elements({background(28672)}));
ZV_GAUGE(eng2_extinct_tz, {.width_mm = 32, .callback = does_nothing}, elements({background(28672)}));

}  // namespace zentavio
