// SELCAL, weather radar, HF and passenger signs.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"

namespace zentavio {

ZV_GAUGE(callsigns_tz, {.width_mm = 135, .callback = does_nothing}, elements({background(2352)}));
ZV_GAUGE(radio_selcal_tz, {.width_mm = 239, .callback = does_nothing}, elements({background(20480)}));
ZV_GAUGE(radar_set_tz, {.width_mm = 244, .callback = does_nothing}, elements({background(18512)}));
ZV_GAUGE(hfbox_tz, {.width_mm = 243, .mouse = MouseList::absent}, elements({background(29296)}));

}  // namespace zentavio
