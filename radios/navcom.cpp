// NAV/COM control boxes.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(radio_navcom1_tz, {.width_mm = 243, .callback = does_nothing}, elements({background(18752)}));
ZV_GAUGE(radio_navcom2_tz, {.width_mm = 243, .callback = does_nothing}, elements({background(18752)}));

}  // namespace zentavio
