// ADF control boxes.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(radio_adf1_tz, {.width_mm = 243, .callback = does_nothing}, elements({background(18560)}));
ZV_GAUGE(radio_adf2_tz, {.width_mm = 243, .callback = does_nothing}, elements({background(18560)}));

}  // namespace zentavio
