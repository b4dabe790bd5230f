// Radio navigation indicators.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(vor_tz, {.width_mm = 201, .callback = does_nothing}, elements({background(8528, transparent | luminous)}));
ZV_GAUGE(adf_tz, {.width_mm = 201, .callback = does_nothing}, elements({background(8528, transparent | luminous)}));
ZV_GAUGE(omi_tz, {.width_mm = 86, .callback = does_nothing}, elements({background(10560)}));
ZV_GAUGE(dmeinst_tz, {.width_mm = 124, .callback = does_nothing}, elements({background(29024, transparent | erase)}));

}  // namespace zentavio
