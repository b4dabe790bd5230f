// Cabin pressurisation.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(pressu_cabinxs_tz, {.width_mm = 272, .callback = does_nothing}, elements({background(22336)}));
ZV_GAUGE(pressu_light1_tz, {.width_mm = 5}, elements({background(22464)}));
ZV_GAUGE(pressu_light2_tz, {.width_mm = 5}, elements({background(22480)}));
ZV_GAUGE(pressu_light3_tz, {.width_mm = 241}, elements({background(22496)}));
ZV_GAUGE(pressu_cabinctrl_tz, {.width_mm = 203, .callback = does_nothing}, elements({background(22896)}));
ZV_GAUGE(pressu_alti_tz, {.width_mm = 198, .callback = does_nothing}, elements({background(22608)}));
ZV_GAUGE(pressu_vsi_tz, {.width_mm = 137, .callback = does_nothing}, elements({background(24896)}));
ZV_GAUGE(pressu_psi_tz, {.width_mm = 137, .callback = does_nothing}, elements({background(24832)}));

}  // namespace zentavio
