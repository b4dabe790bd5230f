// Fuel quantity and fuel used.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(fuel_qtty_main_left_tz, {.width_mm = 110, .callback = does_nothing, .help_id = 43814}, elements({background(13360)}));
ZV_GAUGE(fuel_qtty_main_right_tz, {.width_mm = 110, .callback = does_nothing, .help_id = 43814}, elements({background(13360)}));
ZV_GAUGE(fuel_qtty_aux_left_tz, {.width_mm = 110, .callback = does_nothing, .help_id = 43814}, elements({background(13328)}));
ZV_GAUGE(fuel_qtty_aux_right_tz, {.width_mm = 110, .callback = does_nothing, .help_id = 43814}, elements({background(13328)}));
ZV_GAUGE(fuel_testsw_main_left_tz, {.width_mm = 20, .callback = does_nothing}, elements({background(13392)}));
ZV_GAUGE(fuel_testsw_aux_left_tz, {.width_mm = 20, .callback = does_nothing}, elements({background(13392)}));
ZV_GAUGE(fuel_testsw_aux_right_tz, {.width_mm = 20, .callback = does_nothing}, elements({background(13392)}));
ZV_GAUGE(fuelused_1_tz, {.width_mm = 108, .callback = does_nothing}, elements({background(13408)}));
ZV_GAUGE(fuelused_2_tz, {.width_mm = 108, .callback = does_nothing}, elements({background(13408)}));

}  // namespace zentavio
