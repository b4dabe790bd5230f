// Fuel heating and temperature.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(fuel_heat_tz, {.width_mm = 137, .callback = does_nothing}, elements({background(21856)}));
ZV_GAUGE(fuel_temp_left_tz, {.width_mm = 110, .callback = does_nothing}, elements({background(21888)}));
ZV_GAUGE(fuel_temp_right_tz, {.width_mm = 110, .callback = does_nothing}, elements({background(21888)}));

}  // namespace zentavio
