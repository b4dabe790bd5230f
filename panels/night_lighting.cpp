// Cockpit night lighting: four lighting knobs on two panels switch it on or off; the
// main-panel overlay runs the lighting state machine, the pedestal and cabin-pressure
// overlays follow the published `panel_night_lighting`.
//
// Each change of the lighting closes and reopens the clock window within one cycle (two
// toggles of 10130), which redraws it with the new lighting.
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/state.h"

namespace zentavio {

namespace {

// `panel_light_state` settles in 0 (off), 3 (on requested, or on but unpowered) or 5 (on);
// 1 is "off requested", 2 and 4 exist only within one cycle.
constexpr uint8_t lighting_off = 0;
constexpr uint8_t off_requested = 1;
constexpr uint8_t switching_off = 2;
constexpr uint8_t on_requested = 3;
constexpr uint8_t switching_on = 4;
constexpr uint8_t lighting_on = 5;

constexpr uint8_t knob_off_deg = 180;
constexpr uint8_t knob_on_deg = 0;

constexpr const char* cabin_light = "(A:Light cabin,bool)";

SimVar<var::panel_lights> sim_panel_lights;
SimVar<var::light_620> light_620;
SimVar<var::light_622> light_622;

void redraw_clock() { send(event::window_toggle, window::clock); }

// A knob click always rewrites the state, also when the lighting is already there.
void knob_off() {
    state.panel_light_knob_angle = knob_off_deg;
    state.panel_light_state = off_requested;
}
void knob_on() {
    state.panel_light_knob_angle = knob_on_deg;
    state.panel_light_state = on_requested;
}

void advance(uint8_t& light_state, uint8_t from, uint8_t to) {
    if (light_state != from) return;
    redraw_clock();
    light_state = to;
}

void step_overlay(GAUGEHDR& overlay, AircraftState& s) {
    const bool powered = is_on(s.pp42_powered) || is_on(s.dc_bus_powered);
    if (s.panel_light_state >= on_requested && powered) {
        show(overlay, 0);
        advance(s.panel_light_state, on_requested, switching_on);
        advance(s.panel_light_state, switching_on, lighting_on);
        s.panel_night_lighting = 1;
        return;
    }
    hide(overlay, 0);
    advance(s.panel_light_state, off_requested, switching_off);
    advance(s.panel_light_state, switching_off, lighting_off);
    advance(s.panel_light_state, lighting_on, switching_on);
    advance(s.panel_light_state, switching_on, on_requested);
    s.panel_night_lighting = 0;
}

// The simulator's panel lights follow the lighting while the instruments have power.
void step_simulator_panel_lights(const AircraftState& s) {
    const double lights = refresh(sim_panel_lights);
    const bool wanted = s.panel_light_state >= on_requested &&
                        (is_on(s.ac_instrument_bus_powered) || is_on(s.dc_bus_powered));
    if (wanted && lights == 0.0) send(event::panel_lights_on);
    if (!wanted && lights == 1.0) send(event::panel_lights_off);
}

// With the generator bus dead, the simulator's lights that are on are switched off.
void step_dead_generator_bus(AircraftState& s) {
    if (is_on(s.generator_bus_powered)) return;
    if (refresh(light_622) == 1.0) send(event::light_622_switch_over);
    if (refresh(light_620) == 1.0) send(event::light_620_switch_over);
    calculate(cabin_light, s.cabin_light_result);
    if (s.cabin_light_result == 1.0) send(event::cabin_light_switch_over);
}

void main_panel_overlay_pre_update(GAUGEHDR& overlay) {
    step_overlay(overlay, state);
    step_simulator_panel_lights(state);
    step_dead_generator_bus(state);
}

void follow_night_lighting(GAUGEHDR& overlay) { set_shown(overlay, 0, is_on(state.panel_night_lighting)); }

double knob_angle() { return state.panel_light_knob_angle; }

constexpr uint32_t overlay = transparent | erase | bright | hidden;

struct KnobPanel {
    int32_t background_bitmap;
    int32_t knob_bitmap;
    PIXPOINT left_pivot, right_pivot, bitmap_pivot;
};

// Both knob panels: a background, two knob needles showing the shared angle.
constexpr std::array<ElementSpec, 3> knob_panel(KnobPanel p) {
    return elements({
        background(p.background_bitmap, transparent | luminous),
        needle(p.knob_bitmap, {.pivot = p.left_pivot, .bitmap_pivot = p.bitmap_pivot, .flags = transparent | erase},
               [] { return knob_angle(); }),
        needle(p.knob_bitmap, {.pivot = p.right_pivot, .bitmap_pivot = p.bitmap_pivot, .flags = transparent | erase},
               [] { return knob_angle(); }),
    });
}

// Off and on areas of one knob, side by side.
constexpr std::array<AreaSpec, 2> knob_areas(PIXBOX off, PIXBOX on) {
    return areas({
        area(off, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { knob_off(); }),
        area(on, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { knob_on(); }),
    });
}

}  // namespace

ZV_GAUGE(elec_panlight_tz, {.width_mm = 209, .callback = does_nothing},
         knob_panel({.background_bitmap = 864, .knob_bitmap = 880,
                     .left_pivot = {49, 52}, .right_pivot = {166, 52}, .bitmap_pivot = {36, 23}}),
         join(knob_areas({6, 13, 43, 71}, {49, 13, 43, 71}), knob_areas({123, 13, 43, 71}, {166, 13, 43, 71})));

ZV_GAUGE(eclairsup_tz, {.width_mm = 243, .callback = does_nothing},
         knob_panel({.background_bitmap = 18496, .knob_bitmap = 18544,
                     .left_pivot = {78, 51}, .right_pivot = {174, 51}, .bitmap_pivot = {36, 20}}),
         join(knob_areas({33, 20, 46, 65}, {79, 20, 46, 65}), knob_areas({128, 20, 46, 65}, {174, 20, 46, 65})));

ZV_GAUGE(panelnight_tz, {.width_mm = 1279, .callback = on_pre_update([](GAUGEHDR& g) { main_panel_overlay_pre_update(g); })},
         elements({background(4928, overlay)}), no_areas);

ZV_GAUGE(pedestnight_tz, {.width_mm = 516, .callback = on_pre_update([](GAUGEHDR& g) { follow_night_lighting(g); })},
         elements({background(13664, overlay)}), no_areas);

ZV_GAUGE(pressunight_tz, {.width_mm = 277, .callback = on_pre_update([](GAUGEHDR& g) { follow_night_lighting(g); })},
         elements({background(22528, overlay)}), no_areas);

}  // namespace zentavio
