// AC network and converters.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(elec_ac_sw_tz, {.width_mm = 130, .callback = does_nothing}, elements({background(528)}));
ZV_GAUGE(elec_dcvolt_sel_tz, {.width_mm = 122, .callback = does_nothing}, elements({background(1360)}));
ZV_GAUGE(elec_conv_tz, {.width_mm = 160, .callback = does_nothing}, elements({background(4944)}));

}  // namespace zentavio
