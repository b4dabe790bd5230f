// Standby horizon and co-pilot attitude indicator.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(horiz_sec_tz, {.width_mm = 419, .callback = does_nothing}, elements({background(8720, transparent | erase)}));
ZV_GAUGE(fdadimini_tz, {.width_mm = 188, .callback = does_nothing, .help_id = 43789}, elements({background(5488)}));

}  // namespace zentavio
