// Radio load-shedding selector.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(radio_delest_tz, {.width_mm = 139, .callback = does_nothing}, elements({background(18736, transparent | luminous)}));

}  // namespace zentavio
