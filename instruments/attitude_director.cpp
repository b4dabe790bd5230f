// Attitude director indicator and the flight-director computer.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(fdadi_tz, {.width_mm = 188, .callback = does_nothing, .help_id = 43789}, elements({background(5488)}));

}  // namespace zentavio
