// Panel window buttons, the overview strip and panel, and the loading panel.
//
// Not built yet: each gauge carries its background image and nothing else.
#include "module/gauge_definition.h"
#include "sound/sound_bank.h"

namespace zentavio {

namespace {

// The start button's gauge carries the sound bank: it is filled when the gauge is
// installed (the extra value is the module's instance handle) and emptied when it is
// killed.
void start_button_services(int32_t service, uintptr_t extra) {
    switch (service) {
        case PANEL_SERVICE_PRE_INSTALL:
            sound_bank_install(reinterpret_cast<void*>(extra));
            break;
        case PANEL_SERVICE_PRE_KILL:
            sound_bank_kill();
            break;
        default:
            break;
    }
}

}  // namespace

ZV_GAUGE(toggle_pan_start, {.width_mm = 70, .callback = on_services([](GAUGEHDR&, int32_t service, uintptr_t extra) { start_button_services(service, extra); })}, elements({background(80, transparent | erase | luminous | hidden)}));
ZV_GAUGE(toggle_pan_clock, {.width_mm = 70, .callback = does_nothing}, elements({background(48, transparent | erase | luminous | hidden)}));
ZV_GAUGE(toggle_pan_gps, {.width_mm = 70, .callback = does_nothing}, elements({background(272, transparent | erase | luminous | hidden)}));
ZV_GAUGE(toggle_pan_ap, {.width_mm = 70, .callback = does_nothing}, elements({background(64, transparent | erase | luminous | hidden)}));
ZV_GAUGE(toggle_pan_geardoors, {.width_mm = 100, .callback = does_nothing}, elements({background(304, transparent | erase | luminous | hidden)}));
ZV_GAUGE(toggle_pan_hyd, {.width_mm = 77, .callback = does_nothing}, elements({background(32, transparent | erase | luminous | hidden)}));
ZV_GAUGE(toggle_pan_hyd2, {.width_mm = 204, .callback = does_nothing}, elements({background(288, transparent | erase | luminous | hidden)}));
ZV_GAUGE(toggle_pan_elec, {.width_mm = 96, .callback = does_nothing}, elements({background(256, transparent | erase | luminous | hidden)}));
ZV_GAUGE(toggle_pan_elec2, {.width_mm = 63, .callback = does_nothing}, elements({background(128, transparent | erase | luminous | hidden)}));
ZV_GAUGE(toggle_pan_up2, {.width_mm = 85, .callback = does_nothing}, elements({background(96, transparent | erase | luminous | hidden)}));
ZV_GAUGE(toggle_pan_up22, {.width_mm = 127, .callback = does_nothing}, elements({background(336, transparent | erase | luminous | hidden)}));
ZV_GAUGE(toggle_pan_up3, {.width_mm = 85, .callback = does_nothing}, elements({background(112, transparent | erase | luminous | hidden)}));
ZV_GAUGE(toggle_pan_up32, {.width_mm = 70, .callback = does_nothing}, elements({background(352, transparent | erase | luminous | hidden)}));
ZV_GAUGE(toggle_pan_ped2, {.width_mm = 78, .callback = does_nothing}, elements({background(320, transparent | erase | luminous | hidden)}));
ZV_GAUGE(toggle_atc_tz, {.width_mm = 118}, elements({background(20832, transparent | hidden)}));
ZV_GAUGE(toggle_pan_pressu, {.width_mm = 70, .callback = does_nothing}, elements({background(22400, transparent | erase | luminous | hidden)}));
ZV_GAUGE(toggle_pan_fail, {.width_mm = 70, .callback = does_nothing}, elements({background(27008, transparent | erase | luminous | hidden)}));
ZV_GAUGE(panel_display, {.width_mm = 1280, .callback = does_nothing}, elements({background(29520)}));
ZV_GAUGE(panel_overview, {.width_mm = 539, .callback = does_nothing}, elements({background(29536, erase | luminous)}));
ZV_GAUGE(panload, {.width_mm = 539, .callback = does_nothing}, elements({background(29824, erase | bright)}));

}  // namespace zentavio
