// The panel window buttons: sixteen small buttons on the panels that open and close the
// panel windows. They are drawn only while `panel_buttons_visible` is 1, but their click
// areas work whether drawn or not. The "close" buttons sit inside the windows they close
// and perform the same toggle.
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/state.h"
#include "panels/panel_windows.h"
#include "sound/sound_bank.h"
#include "systems/failures/start_configurations.h"
#include "systems/hydraulic/hydraulic_loss_effects.h"

namespace zentavio {

// Each of these sends one event carrying the window id. The overview panel shares them through
// panel_windows.h.
void toggle_window(uint32_t window) { send(event::window_toggle, window); }
void open_window(uint32_t window) { send(event::window_open, window); }
void close_window(uint32_t window) { send(event::window_close, window); }

namespace {

// This is read fresh with refresh on each click. Only a value of exactly 1.0 counts as on the
// ground.
SimVar<var::on_ground> on_ground;

// These are the values of state.gear_doors_window_step, each naming what the next ground click
// shows. The clicks cycle 0 → 1 → 2 → 0.
constexpr uint8_t show_gear_indicator = 0;
constexpr uint8_t show_doors_indicator = 1;
constexpr uint8_t show_neither = 2;

}  // namespace

// The overview's area 8 and the toggle_pan_geardoors button both call this, so they advance one
// shared cycle. In flight the step is left untouched, so after landing the cycle resumes where it
// stopped.
void gear_and_doors_step() {
    uint8_t& step = state.gear_doors_window_step;
    // In flight the gear indicator is closed and only the doors indicator toggles, whatever the
    // step.
    if (refresh(on_ground) != 1.0) {
        close_window(window::gear_indicator);
        toggle_window(window::doors_indicator);
        return;
    }
    // With step 0, a click opens the gear indicator, closes the doors indicator and sets the step
    // to 1. The next click swaps the two and sets 2, and the one after closes both and returns to
    // 0. Any value above 2 opens or closes nothing and keeps the step as it is.
    switch (step) {
        case show_gear_indicator:
            open_window(window::gear_indicator);
            close_window(window::doors_indicator);
            step = show_doors_indicator;
            break;
        case show_doors_indicator:
            close_window(window::gear_indicator);
            open_window(window::doors_indicator);
            step = show_neither;
            break;
        case show_neither:
            close_window(window::gear_indicator);
            close_window(window::doors_indicator);
            step = show_gear_indicator;
            break;
        default:
            break;
    }
}

namespace {

// The buttons share one callback: each button's image is its root.
void show_when_buttons_visible(GAUGEHDR& button) { set_root_shown(button, state.panel_buttons_visible == 1); }

// The start button also carries the sound bank: filled when the gauge is installed (the
// extra value is the module's instance handle), emptied when it is killed.
void start_button_services(GAUGEHDR& button, int32_t service, uintptr_t extra) {
    // The host calls this for each service, and only these three are handled.
    switch (service) {
        case PANEL_SERVICE_PRE_INSTALL:
            sound_bank_install(reinterpret_cast<void*>(extra));
            break;
        // Besides its own visibility, this gauge steps the hydraulic loss effects once on each of
        // its updates.
        case PANEL_SERVICE_PRE_UPDATE:
            show_when_buttons_visible(button);
            step_hydraulic_loss_effects(state);
            break;
        case PANEL_SERVICE_PRE_KILL:
            sound_bank_kill();
            break;
        default:
            break;
    }
}

// This is the callback of every button that passes no other. It shows or hides the root image
// before each update.
constexpr GAUGE_CALLBACK visibility_only = on_pre_update_of_root([](GAUGEHDR& g) { show_when_buttons_visible(g); });

// This builds one gauge from a single background image and a single left-click area. The image
// carries the hidden flag, so it stays unseen until the callback shows the root. The click box is
// set apart from width_mm: toggle_pan_elec2 is 63 mm wide but its box is 111 wide.
template <class Action>
constexpr GaugeParts<1, 1> window_button(uint32_t width_mm, int32_t bitmap, PIXBOX box, Action action,
                                         const char* tooltip, GAUGE_CALLBACK callback = visibility_only) {
    return {.info = {.width_mm = width_mm, .callback = callback, .tooltip = tooltip},
            .elements = elements({background(bitmap, transparent | erase | luminous | hidden)}),
            .areas = areas({area(box, CURSOR_HAND, MOUSE_LEFTSINGLE, action)})};
}

}  // namespace

// clang-format off
//       gauge                              mm   bitmap  click box          action                                                      tooltip
ZV_GAUGE(toggle_pan_start,     window_button(70,  80,    {0, 0, 70, 70},  [] { toggle_window(window::start); toggle_window(window::tadg_battery); },
                                                                                                                                        "display/hide start/TADG/commut bat",
                                             on_services([](GAUGEHDR& g, int32_t service, uintptr_t extra) { start_button_services(g, service, extra); })));
ZV_GAUGE(toggle_pan_clock,     window_button(70,  48,    {0, 0, 70, 70},  [] { toggle_window_directly(window::clock); },               "display/hide clock"));
ZV_GAUGE(toggle_pan_gps,       window_button(70,  272,   {0, 0, 70, 70},  [] { toggle_window_directly(window::gps); },                 "display/hide GPS"));
ZV_GAUGE(toggle_pan_ap,        window_button(70,  64,    {0, 0, 70, 70},  [] { toggle_window_directly(window::autopilot); },           "display/hide autopilot only"));
// This shares gear_and_doors_step with the overview panel, so a click here continues the cycle
// started there.
ZV_GAUGE(toggle_pan_geardoors, window_button(100, 304,   {0, 0, 100, 70}, [] { gear_and_doors_step(); },                               "display/hide gear ind./doors ind. panel"));
// Hydraulic and servo are toggled as a pair, each by its own event.
ZV_GAUGE(toggle_pan_hyd,       window_button(77,  32,    {0, 0, 77, 70},  [] { toggle_window(window::hydraulic); toggle_window(window::servo); }, "display/hide hydraulic/servo panels"));
ZV_GAUGE(toggle_pan_hyd2,      window_button(204, 288,   {0, 0, 204, 120},[] { toggle_window(window::hydraulic); toggle_window(window::servo); }, "close hydraulic & servo panels"));
ZV_GAUGE(toggle_pan_elec,      window_button(96,  256,   {0, 0, 96, 70},  [] { toggle_window_directly(window::electrical); },          "display/hide electrical panel"));
ZV_GAUGE(toggle_pan_elec2,     window_button(63,  128,   {0, 0, 111, 70}, [] { toggle_window_directly(window::electrical); },          "close electrical panel"));
ZV_GAUGE(toggle_pan_up2,       window_button(85,  96,    {0, 0, 85, 70},  [] { toggle_window_directly(window::upper2); },              "display/hide Upper2 panel"));
ZV_GAUGE(toggle_pan_up22,      window_button(127, 336,   {0, 0, 127, 75}, [] { toggle_window_directly(window::upper2); },              "close Upper2 panel"));
ZV_GAUGE(toggle_pan_up3,       window_button(85,  112,   {0, 0, 85, 70},  [] { toggle_window_directly(window::upper3); },              "display/hide Upper3 panel"));
ZV_GAUGE(toggle_pan_up32,      window_button(70,  352,   {0, 0, 70, 70},  [] { toggle_window_directly(window::upper3); },              "close Upper3 panel"));
ZV_GAUGE(toggle_pan_ped2,      window_button(78,  320,   {0, 0, 78, 126}, [] { toggle_window_directly(window::pedestal); },            "close pedestal"));
ZV_GAUGE(toggle_pan_pressu,    window_button(70,  22400, {0, 0, 70, 70},  [] { toggle_window_directly(window::cabin_pressure); },      "display/hide cabin press panel"));
// This button's callback also steps the load sequence on every update, after setting visibility.
// The step runs whether the button is drawn or not.
ZV_GAUGE(toggle_pan_fail,      window_button(70,  27008, {0, 0, 70, 56},  [] { toggle_window(window::failures); },                     "display/hide failures & easy start panel",
                                             on_pre_update_of_root([](GAUGEHDR& g) { show_when_buttons_visible(g); step_load_sequence(state); })));
// clang-format on

}  // namespace zentavio
