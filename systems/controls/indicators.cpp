// Flight-control, gear and door indicators.
//
// Not built yet, but for the trim lamp: each gauge carries its background image and
// nothing else.
#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/state.h"

namespace zentavio {

namespace {

// The trim lamp's gauge also carries the click area that shows and hides the panel
// window buttons; showing them while the overview strip works normally keeps the
// overview open after a choice.
void toggle_window_buttons() {
    state.panel_buttons_visible = state.panel_buttons_visible == 0 ? 1 : 0;
    if (state.overview_state == 0) state.overview_state = 1;
}

void trim_lamp_pre_update(GAUGEHDR& lamp) {
    run_out(state.trim_lamp_test_count);
    set_shown(lamp, 0, state.trim_lamp_test_count >= 1 && state.dc_bus_powered == 1);
}

}  // namespace

ZV_GAUGE(airbrakes_ind_tz, {.width_mm = 76, .callback = does_nothing}, elements({background(10528)}));
ZV_GAUGE(airbrakes_warn_tz, {.width_mm = 35, .callback = does_nothing}, elements({background(10544)}));
ZV_GAUGE(parachute_tz, {.width_mm = 52, .callback = does_nothing}, elements({background(10624)}));
ZV_GAUGE(decal_trimpa_tz,
         {.width_mm = 106, .callback = on_pre_update([](GAUGEHDR& g) { trim_lamp_pre_update(g); })},
         elements({background(18480, transparent | hidden)}),  // the red lamp is the gauge's only image
         areas({
             area({5, 5, 25, 25}, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT,
                  [] { press_held_button(state.trim_lamp_test_count); }),
             area({52, 0, 54, 34}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { toggle_window_buttons(); }),
         }));
ZV_GAUGE(gearind_tz, {.width_mm = 186, .callback = does_nothing, .help_id = 43825}, elements({background(21008)}));
ZV_GAUGE(doors_ind_tz, {.width_mm = 186, .callback = does_nothing}, elements({background(20864)}));
ZV_GAUGE(surf_elev_tz, {.width_mm = 121, .callback = does_nothing, .help_id = 43575}, elements({background(24960)}));
ZV_GAUGE(surf_ail_tz, {.width_mm = 121, .callback = does_nothing, .help_id = 43575}, elements({background(24928)}));
ZV_GAUGE(surf_rud_tz, {.width_mm = 121, .callback = does_nothing, .help_id = 43575}, elements({background(25136)}));
ZV_GAUGE(flapsind_tz, {.width_mm = 181, .callback = does_nothing}, elements({background(9584)}));

}  // namespace zentavio
