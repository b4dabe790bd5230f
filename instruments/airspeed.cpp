// Airspeed indicators.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(ias_tz, {.width_mm = 206, .callback = does_nothing}, elements({background(5392, transparent | erase)}));
ZV_GAUGE(iasmini_tz, {.width_mm = 206, .callback = does_nothing}, elements({background(5392, transparent | erase)}));

}  // namespace zentavio
