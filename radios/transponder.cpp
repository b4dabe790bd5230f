// Transponder.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(radio_tsp_tz, {.width_mm = 224, .callback = does_nothing}, elements({background(20512)}));

}  // namespace zentavio
