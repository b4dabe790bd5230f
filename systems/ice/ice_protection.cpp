// Ice protection.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(deice_pitotsw_tz, {.width_mm = 186, .callback = does_nothing}, elements({background(21568)}));
ZV_GAUGE(deice_pitotlights_tz, {.width_mm = 184, .callback = does_nothing}, elements({background(21552)}));
ZV_GAUGE(deice_stall_tz, {.width_mm = 16, .callback = does_nothing}, elements({background(368)}));
ZV_GAUGE(deice_watersep_tz, {.width_mm = 85, .callback = does_nothing}, elements({background(22096)}));
ZV_GAUGE(deice_win_in_tz, {.width_mm = 158, .callback = does_nothing}, elements({background(21760)}));
ZV_GAUGE(deice_win_out_tz, {.width_mm = 140, .callback = does_nothing}, elements({background(21776)}));
ZV_GAUGE(deice_eng_fort_tz, {.width_mm = 119, .callback = does_nothing}, elements({background(21312)}));
ZV_GAUGE(deice_eng_sw1_tz, {.width_mm = 88, .callback = does_nothing}, elements({background(21360)}));
ZV_GAUGE(deice_eng_sw2_tz, {.width_mm = 88, .callback = does_nothing}, elements({background(21360)}));
ZV_GAUGE(deice_eng_vm1_tz, {.width_mm = 84, .callback = does_nothing}, elements({background(21536)}));
ZV_GAUGE(deice_eng_vm2_tz, {.width_mm = 84, .callback = does_nothing}, elements({background(21536)}));
ZV_GAUGE(deice_eng_light_tz, {.width_mm = 43, .callback = does_nothing}, elements({background(21344)}));
ZV_GAUGE(deice_eng_half1_tz, {.width_mm = 95, .callback = does_nothing}, elements({background(21328)}));
ZV_GAUGE(deice_eng_half2_tz, {.width_mm = 95, .callback = does_nothing}, elements({background(21328)}));
ZV_GAUGE(deice_wing_sw_tz, {.width_mm = 234, .callback = does_nothing}, elements({background(21808)}));
ZV_GAUGE(deice_wing_valves_tz, {.width_mm = 95, .callback = does_nothing}, elements({background(21824)}));
ZV_GAUGE(deice_wing_ctrl_tz, {.width_mm = 143, .callback = does_nothing}, elements({background(21792)}));
ZV_GAUGE(deice_wing_ductemp_tz, {.width_mm = 108, .callback = does_nothing}, elements({background(21840)}));
ZV_GAUGE(deice_wing_temp_tz, {.width_mm = 108, .callback = does_nothing}, elements({background(21104)}));

}  // namespace zentavio
