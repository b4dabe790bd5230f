// Electrical meters and the recorder.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(elec_amp_batnorm_tz, {.width_mm = 137}, elements({background(576, transparent | luminous)}));
ZV_GAUGE(elec_amp_batstby_tz, {.width_mm = 137}, elements({background(608, transparent | luminous)}));
ZV_GAUGE(elec_amp_gen1_tz, {.width_mm = 137}, elements({background(640, transparent | luminous)}));
ZV_GAUGE(elec_amp_gen2_tz, {.width_mm = 137}, elements({background(640, transparent | luminous)}));
ZV_GAUGE(elec_volt_dc_tz, {.width_mm = 137}, elements({background(1344, transparent | luminous)}));
ZV_GAUGE(elec_volt_ac_tz, {.width_mm = 137}, elements({background(1312, transparent | luminous)}));
ZV_GAUGE(elec_recorder_tz, {.width_mm = 116, .callback = does_nothing}, elements({background(896, transparent | luminous)}));

}  // namespace zentavio
