// Flight-director mode selector.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(fd_frs_tz, {.width_mm = 132, .callback = does_nothing}, elements({background(16928)}));

}  // namespace zentavio
