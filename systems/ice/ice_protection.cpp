// Ice protection: pitot and stall-vane heating, the water-separator drain, windshield
// heating, engine air-intake anti-icing with the icing detector, and airframe (wing)
// de-icing with its duct and wing temperature gauges.
//
// The engine and wing anti-ice valves are slow valves: they open by 1 a cycle (with
// their bus, and the wing valves only with bleed air in flight), close by 2, and hold
// their position without their bus. The simulator's pitot heat, engine anti-ice and
// structural de-ice follow the panel: each rule compares the simulator's variable, read
// this cycle, with what the panel requires and sends its event on every cycle the two
// disagree.
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"
#include "sound/sound_bank.h"
#include "systems/shown_images.h"
#include "systems/warnings/central_alarm.h"

namespace zentavio {

namespace {

using S = AircraftState;

constexpr uint32_t switch_image = transparent;
constexpr uint32_t hidden_image = transparent | hidden;
constexpr uint32_t lamp = transparent | erase | bright | hidden;

constexpr uint8_t valve_open = 100;
constexpr uint8_t valve_closed = 0;

// A toggle switch drawn as its up image (position 0) followed by its down image (1).
void show_toggle(ShownImages& images, int up_image, uint8_t position) {
    images.set(up_image, position == 0);
    images.set(up_image + 1, position == 1);
}

// A gauge of toggle switches alone, their images in pairs from element 1. Made for each
// gauge's switches, so their images' places are constants.
template <uint8_t AircraftState::*... switches>
void show_toggles(GAUGEHDR& g) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    int up_image = 1;
    ((show_toggle(images, up_image, state.*switches), up_image += 2), ...);
    written.write(g, images);
}

// A valve's opening and closing strokes, per cycle.
void open_valve(uint8_t& valve) {
    if (valve < valve_open) ++valve;
}

void close_valve(uint8_t& valve) { valve = valve < 3 ? valve_closed : static_cast<uint8_t>(valve - 2); }

// Closed and open indicators of a valve: only at either end of its travel, with its bus.
void show_valve_indicators(ShownImages& images, int closed_image, int open_image, uint8_t valve,
                           bool powered) {
    images.set(closed_image, powered && valve == valve_closed);
    images.set(open_image, powered && valve == valve_open);
}

// --- Pitot and stall-vane heating ----------------------------------------------------------

MODULE_VAR sim_pitot_heat = sim_var(var::sim_pitot_heat);
MODULE_VAR pitot_failure = sim_var(var::pitot_failure_state);

namespace pitot_lamp {
constexpr int pilot_1 = 1, pilot_2 = 2, copilot_1 = 3, copilot_2 = 4;
}

// Only the first switch commands the simulator's pitot heat; its two lamps confirm that
// the simulator has it on, and stay dark on the cycle that asks for it. A failed pitot
// heat is neither switched on nor off by the panel.
void step_pitot_heat(GAUGEHDR& g, const S& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    const double heat = refresh(sim_pitot_heat);
    const bool failed = refresh(pitot_failure) != 0.0;
    bool confirmed = false;
    if (is_on(s.pitot_heat_switch_1) && is_on(s.dc_bus_powered) && !failed) {
        if (heat == 0.0) {
            send(event::pitot_heat_on);
        } else {
            confirmed = true;
        }
    } else if (heat == 1.0 && !failed) {
        send(event::pitot_heat_off);
    }
    images.set(pitot_lamp::pilot_1, confirmed);
    images.set(pitot_lamp::pilot_2, confirmed);
    const bool copilot = is_on(s.pitot_heat_switch_2) && is_on(s.pp42_powered);
    images.set(pitot_lamp::copilot_1, copilot);
    images.set(pitot_lamp::copilot_2, copilot);
    written.write(g, images);
}

// --- Windshield heating ------------------------------------------------------------------------

constexpr uint8_t windshield_off = 0;
constexpr uint8_t windshield_normal = 1;
constexpr uint8_t windshield_fort = 2;

// Lever up (FORT), centre (off), down (NORMAL), then the two lamps. Made for each panel.
template <uint8_t S::*selector_of>
void show_windshield(GAUGEHDR& g, const S& s) {
    static constinit ImagesWritten<> written;
    const uint8_t selector = s.*selector_of;
    ShownImages images;
    images.show_only(1, 3, image_of(selector, {windshield_fort, windshield_off, windshield_normal}));
    const bool lit = selector != windshield_off && is_on(s.generator_bus_powered) && is_on(s.ac_instrument_bus_powered);
    images.set(4, lit);
    images.set(5, lit);
    written.write(g, images);
}

struct WindshieldPanel {
    uint32_t width_mm;
    int32_t background;
    PIXPOINT up, centre, down;
    PIXPOINT lamp_1, lamp_2;
    int32_t areas_x;
};

template <uint8_t S::*selector>
constexpr GaugeParts<6, 3> windshield_panel(const WindshieldPanel& p) {
    return {.info = {.width_mm = p.width_mm,
                     .callback = on_pre_update([](GAUGEHDR& g) { show_windshield<selector>(g, state); })},
            .elements = elements({
                background(p.background),
                icon(20784, p.up, hidden_image),
                icon(20608, p.centre, switch_image),
                icon(20736, p.down, hidden_image),
                icon(384, p.lamp_1, lamp),
                icon(384, p.lamp_2, lamp),
            }),
            .areas = areas({
                area({p.areas_x, 8, 37, 20}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.*selector, windshield_fort); }),
                area({p.areas_x, 28, 37, 20}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.*selector, windshield_off); }),
                area({p.areas_x, 48, 37, 20}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.*selector, windshield_normal); }),
            })};
}

// clang-format off
//                                          mm   background  up         centre     down       lamps                areas x
constexpr WindshieldPanel windshield_front {158, 21760,      {113, 21}, {112, 32}, {113, 35}, {39, 42}, {73, 42},  100};
constexpr WindshieldPanel windshield_side  {140, 21776,      {15, 21},  {14, 32},  {15, 35},  {52, 42}, {87, 42},  2};
// clang-format on

// --- Engine anti-icing -------------------------------------------------------------------------

constexpr uint8_t mode_reduit = 1;
constexpr uint8_t mode_fort = 2;

struct EngineAntiIce {
    uint8_t S::*anti_ice_switch;
    uint8_t S::*valve;
    uint8_t S::*bleed_valve;
    uint8_t S::*bleed_available;
    uint8_t S::*lamp_test;
    uint32_t event;
};

constexpr EngineAntiIce engines[] = {
    {&S::engine_anti_ice_switch_1, &S::engine_anti_ice_valve_1, &S::bleed_valve_left, &S::engine_bleed_available_1,
     &S::anti_ice_lamp_test_1, event::engine_1_anti_ice},
    {&S::engine_anti_ice_switch_2, &S::engine_anti_ice_valve_2, &S::bleed_valve_right, &S::engine_bleed_available_2,
     &S::anti_ice_lamp_test_2, event::engine_2_anti_ice},
};

MODULE_VAR sim_engine_anti_ice[] = {sim_var(var::sim_engine_1_anti_ice), sim_var(var::sim_engine_2_anti_ice)};
MODULE_VAR throttle[] = {sim_var(var::throttle_1), sim_var(var::throttle_2)};

void send_anti_ice(const EngineAntiIce& e, double sim_anti_ice, bool on) {
    if (on && sim_anti_ice == 0.0) send(e.event, 1);
    if (!on && sim_anti_ice == 1.0) send(e.event, 0);
}

// The simulator's engine anti-ice is on only while the valve is fully open with bleed
// air from its side; the valve stops where it is without the DC bus.
// Made for each engine, as the gauges below, so its variables are constants.
template <size_t E>
void step_engine_anti_ice(S& s) {
    const EngineAntiIce& e = engines[E];
    MODULE_VAR& sim_var = sim_engine_anti_ice[E];
    const double sim_anti_ice = refresh(sim_var);
    uint8_t& valve = s.*e.valve;
    const bool dc = is_on(s.dc_bus_powered);
    if (s.*e.anti_ice_switch == 0) {
        send_anti_ice(e, sim_anti_ice, false);
        if (dc) close_valve(valve);
    } else if (is_on(s.*e.anti_ice_switch)) {
        if (!dc) {
            send_anti_ice(e, sim_anti_ice, false);
        } else if (valve < valve_open) {
            open_valve(valve);
        } else {
            send_anti_ice(e, sim_anti_ice, s.*e.bleed_valve == valve_open && is_on(s.*e.bleed_available));
        }
    }
}

// Closed and open indicators at (9,9), then again at (51,9).
template <size_t E>
void show_engine_valve(GAUGEHDR& g, const S& s) {
    static constinit ImagesWritten<> written;
    const EngineAntiIce& e = engines[E];
    ShownImages images;
    const bool dc = is_on(s.dc_bus_powered);
    show_valve_indicators(images, 1, 2, s.*e.valve, dc);
    show_valve_indicators(images, 3, 4, s.*e.valve, dc);
    written.write(g, images);
}

// OUVERT. PARTIELLE: the valve fully open in REDUIT, or with its throttle nearly full.
template <size_t E>
void step_partial_opening_lamp(GAUGEHDR& g, S& s) {
    const EngineAntiIce& e = engines[E];
    MODULE_VAR& throttle_lever = throttle[E];
    uint8_t& test = s.*e.lamp_test;
    run_out(test);
    const double lever = refresh(throttle_lever);
    const bool open_partially = s.*e.valve == valve_open && (s.engine_anti_ice_mode == mode_reduit || lever > 0.95);
    set_shown(g, 1, is_on(s.dc_bus_powered) && (test > 0 || open_partially));
}

template <size_t E>
constexpr GaugeParts<3, 2> engine_anti_ice_switch() {
    return {.info = {.width_mm = 88,
                     .callback = on_pre_update([](GAUGEHDR& g) {
                         step_engine_anti_ice<E>(state);
                         show_toggles<engines[E].anti_ice_switch>(g);
                     })},
            .elements = elements({
                background(21360),
                icon(21504, {16, 39}, switch_image),
                icon(21520, {17, 51}, hidden_image),
            }),
            .areas = areas({
                area({4, 28, 77, 29}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.*engines[E].anti_ice_switch, 0); }),
                area({4, 57, 77, 29}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.*engines[E].anti_ice_switch, 1); }),
            })};
}

template <size_t E>
constexpr GaugeParts<5, 0> engine_valve_indicator() {
    return {.info = {.width_mm = 84, .callback = on_pre_update([](GAUGEHDR& g) { show_engine_valve<E>(g, state); })},
            .elements = elements({
                background(21536),
                icon(22288, {9, 9}, hidden_image),
                icon(22272, {9, 9}, hidden_image),
                icon(22288, {51, 9}, hidden_image),
                icon(22272, {51, 9}, hidden_image),
            }),
            .areas = no_areas};
}

template <size_t E>
constexpr GaugeParts<2, 1> partial_opening_lamp() {
    return {.info = {.width_mm = 95,
                     .callback = on_pre_update(
                         [](GAUGEHDR& g) { step_partial_opening_lamp<E>(g, state); })},
            .elements = elements({
                background(21328),
                icon(368, {59, 21}, lamp),
            }),
            .areas = areas({
                area({13, 17, 24, 24}, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT,
                     [] { press_held_button(state.*engines[E].lamp_test); }),
            })};
}

// --- Icing detector ----------------------------------------------------------------------------

MODULE_VAR detector_total_air_temp = sim_var(var::total_air_temp);
MODULE_VAR detector_tick = sim_var(var::tick_counter);
MODULE_VAR detector_on_ground = sim_var(var::on_ground);
MODULE_VAR detector_altitude = sim_var(var::altitude_as_delivered);

constexpr double lamp_hold_ticks = 400.0;  // after a valve has fully opened

double celsius_from_total_air_temp(double delivered) { return delivered * 256.0; }

bool icing_conditions(double temperature_c, double altitude, bool on_ground) {
    return temperature_c > -5.0 && temperature_c <= 2.0 && altitude > 500.0 && altitude < 5000.0 && !on_ground;
}

bool any_valve_at(const S& s, uint8_t position) {
    return s.engine_anti_ice_valve_1 == position || s.engine_anti_ice_valve_2 == position;
}

// The lamp latches on when icing is met with an engine valve closed; the warning (and the
// icing alarm) stands while the lamp is latched and an anti-ice switch is off. The lamp
// goes out 400 ticks after a valve has fully opened, when the air warms to 3 degrees or
// on the ground; with a valve still closed in icing it latches again at once.
void step_icing_detector(GAUGEHDR& g, S& s) {
    const double temperature = celsius_from_total_air_temp(refresh(detector_total_air_temp));
    const double tick = refresh(detector_tick);
    const bool on_ground = refresh(detector_on_ground) == 1.0;
    const double altitude = refresh(detector_altitude);
    const bool dc = is_on(s.dc_bus_powered);

    s.icing_conditions = icing_conditions(temperature, altitude, on_ground) ? 1 : 0;
    if (is_on(s.icing_conditions) && dc) {
        if (any_valve_at(s, valve_closed)) s.engine_icing_lamp = 1;
        s.engine_icing_warning = s.engine_anti_ice_switch_1 == 0 || s.engine_anti_ice_switch_2 == 0 ? 1 : 0;
    } else {
        s.engine_icing_warning = 0;
        if (temperature >= 3.0 || on_ground) s.engine_icing_lamp = 0;
    }
    if (!is_on(s.engine_icing_lamp)) s.engine_icing_warning = 0;
    if (is_on(s.engine_icing_warning)) raise_alarm(s.alarm_icing);

    set_shown(g, 1, dc && is_on(s.engine_icing_lamp));

    if (!is_on(s.engine_icing_timer_armed) && is_on(s.engine_icing_lamp) && any_valve_at(s, valve_open)) {
        s.engine_icing_timer_until = to_integer<uint32_t>(tick + lamp_hold_ticks);
        s.engine_icing_timer_armed = 1;
    }
    if (is_on(s.engine_icing_timer_armed) && tick >= s.engine_icing_timer_until) {
        s.engine_icing_lamp = 0;
        s.engine_icing_timer_armed = 0;
        s.engine_icing_timer_until = 0;
    }
}

// --- Wing de-icing -----------------------------------------------------------------------------

constexpr uint8_t wing_mode_normal = 1;
constexpr uint8_t wing_mode_fort = 2;

struct WingSide {
    uint8_t S::*valve_switch;
    uint8_t S::*valve;
    uint8_t S::*bus;
    uint8_t S::*bleed_valve;
    uint8_t S::*bleed_available;
    int closed_indicator;
    int open_indicator;
};

constexpr WingSide wing_sides[] = {
    {&S::wing_valve_switch_left, &S::wing_valve_left, &S::pp21_powered, &S::bleed_valve_left,
     &S::engine_bleed_available_1, 5, 6},
    {&S::wing_valve_switch_right, &S::wing_valve_right, &S::pp22_powered, &S::bleed_valve_right,
     &S::engine_bleed_available_2, 7, 8},
};

MODULE_VAR wing_on_ground = sim_var(var::on_ground);
MODULE_VAR sim_structural_deice = sim_var(var::sim_structural_deice);

// Closing needs the bus; opening needs the bus, bleed air from the side and flight.
// Made for each side, so its variables and images are constants.
template <size_t side>
void step_wing_valve(ShownImages& images, S& s, bool airborne) {
    const WingSide& w = wing_sides[side];
    uint8_t& valve = s.*w.valve;
    const bool powered = is_on(s.*w.bus);
    if (s.*w.valve_switch == 0) {
        if (powered) close_valve(valve);
    } else if (is_on(s.*w.valve_switch)) {
        if (airborne && s.*w.bleed_valve == valve_open && is_on(s.*w.bleed_available) && powered) open_valve(valve);
    }
    show_valve_indicators(images, w.closed_indicator, w.open_indicator, valve, powered);
}

bool wing_side_open(const S& s, const WingSide& w) { return s.*w.valve == valve_open && is_on(s.*w.bus); }

void step_wing_valves(GAUGEHDR& g, S& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    const bool airborne = refresh(wing_on_ground) == 0.0;
    step_wing_valve<0>(images, s, airborne);
    step_wing_valve<1>(images, s, airborne);
    show_toggle(images, 1, s.wing_valve_switch_left);
    show_toggle(images, 3, s.wing_valve_switch_right);

    const double deice = refresh(sim_structural_deice);
    const bool wanted = wing_side_open(s, wing_sides[0]) || wing_side_open(s, wing_sides[1]);
    if ((wanted && deice == 0.0) || (!wanted && deice > 0.0)) send(event::structural_deice_toggle);
    written.write(g, images);
}

// The heating control knob: AUTO, ARRET, and the FROID and CHAUD positions that spring
// back to ARRET.
constexpr int8_t heat_auto = 100;
constexpr int8_t heat_off = 0;
constexpr int8_t heat_throw = 10;
constexpr int8_t heat_held_step = 2;

void set_heat_control(int8_t& knob, int8_t to) {
    if (knob == to) return;
    sound_play(Sound::click, false);
    knob = to;
}

// Turned to FROID (direction -1) or CHAUD (+1) from AUTO or ARRET: a first click throws
// it to 12, a held button keeps it between 10 and 12.
void turn_heat_control(int8_t& knob, int direction) {
    if (knob == heat_off || knob == heat_auto) set_heat_control(knob, static_cast<int8_t>(heat_throw * direction));
    const int away = knob * direction;
    if (away >= 1 && away <= heat_throw) knob = static_cast<int8_t>(knob + heat_held_step * direction);
}

void step_heat_control(GAUGEHDR& g, S& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    int8_t& knob = s.wing_heat_control;
    if (knob != heat_off && knob != heat_auto) knob = static_cast<int8_t>(knob > 0 ? knob - 1 : knob + 1);
    const int selected = knob == heat_auto ? 0 : knob == heat_off ? 1 : knob < 0 ? 2 : 3;
    images.show_only(1, 4, selected);
    written.write(g, images);
}

// --- Wing temperatures -------------------------------------------------------------------------

MODULE_VAR duct_outside_air = sim_var(var::outside_air_temp_c);
MODULE_VAR skin_total_air_temp = sim_var(var::total_air_temp);

constexpr float duct_hot = 200.0f;
constexpr float duct_nearly_hot = 199.0f;
constexpr float duct_rise = 0.25f;

// One step towards the target, taking it within `near`. A target that is no number
// leaves the temperature where it was.
float approach(float value, double target, double step, double near) {
    if (std::isnan(target)) return value;
    if (std::abs(target - value) <= near) return static_cast<float>(target);
    return static_cast<float>(target > value ? value + step : value - step);
}

bool wing_heated_by(const S& s, uint8_t S::*bleed_available, uint8_t S::*valve) {
    return is_on(s.*bleed_available) && s.*valve == valve_open;
}

bool wing_gauges_powered(const S& s) {
    return is_on(s.emergency_battery_bus_powered) && is_on(s.ac_instrument_bus_powered);
}

void step_duct_temperature(S& s) {
    const double outside = refresh(duct_outside_air);
    float& duct = s.wing_duct_temperature;
    const bool hot_air = wing_heated_by(s, &S::engine_bleed_available_1, &S::wing_valve_left) ||
                         wing_heated_by(s, &S::engine_bleed_available_2, &S::wing_valve_right);
    if (hot_air && wing_gauges_powered(s)) {
        duct = duct + duct_rise >= duct_nearly_hot ? duct_hot : duct + duct_rise;
    } else {
        duct = approach(duct, outside, 0.01, 0.1);
    }
    if (!is_on(s.emergency_battery_bus_powered)) {
        s.wing_duct_temperature_shown = -20;
    } else {
        s.wing_duct_temperature_shown = duct < -20.0f  ? int16_t{-20}
                                        : duct > 270.0f ? int16_t{270}
                                                        : to_integer<int16_t>(duct);
    }
}

// Only the left wing's valve and engine 1's bleed heat the skin the gauge reads.
void step_skin_temperature(S& s) {
    const double outside = celsius_from_total_air_temp(refresh(skin_total_air_temp));
    float& skin = s.wing_skin_temperature;
    if (wing_gauges_powered(s) && wing_heated_by(s, &S::engine_bleed_available_1, &S::wing_valve_left)) {
        skin = approach(skin, 50.0, 0.005, 0.01);
    } else {
        skin = approach(skin, outside, 0.001, 0.01);
    }
    s.wing_skin_temperature_shown =
        is_on(s.emergency_battery_bus_powered) ? std::fmin(std::fmax(skin, -50.0f), 150.0f) : -50.0f;
}

constexpr NONLINEARITY duct_temperature_dial[] = {
    {{0, 47}, -20, 0},  {{5, 38}, 0, 0},    {{25, 27}, 50, 0},   {{44, 21}, 100, 0},
    {{64, 22}, 150, 0}, {{84, 27}, 200, 0}, {{103, 38}, 250, 0}, {{107, 47}, 270, 0},
};

constexpr NONLINEARITY skin_temperature_dial[] = {
    {{0, 45}, -70, 0}, {{9, 38}, -50, 0}, {{32, 26}, 0, 0}, {{58, 23}, 50, 0}, {{83, 29}, 100, 0}, {{107, 46}, 150, 0},
};

constexpr NeedleSpec wing_temperature_needle(NonlinearityTable dial) {
    return {.pivot = {54, 80}, .bitmap_pivot = {-20, 4}, .table = dial, .max_degrees_per_second = 6};
}

}  // namespace

// --- Gauges ----------------------------------------------------------------------------------

ZV_GAUGE(deice_pitotsw_tz,
         {.width_mm = 186,
          .callback = on_pre_update([](GAUGEHDR& g) {
              show_toggles<&S::pitot_heat_switch_1, &S::pitot_heat_switch_2, &S::stall_vane_heat_switch>(g);
          })},
         elements({
             background(21568),
             icon(20784, {48, 38}, switch_image),  // pilot pitot: A
             icon(20736, {48, 53}, hidden_image),  //   M
             icon(20784, {120, 38}, switch_image), // co-pilot pitot
             icon(20736, {120, 53}, hidden_image),
             icon(20784, {166, 38}, switch_image), // stall vane
             icon(20736, {166, 53}, hidden_image),
         }),
         areas({
             area({36, 28, 37, 29}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.pitot_heat_switch_1, 0); }),
             area({36, 57, 37, 29}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.pitot_heat_switch_1, 1); }),
             area({108, 28, 37, 29}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.pitot_heat_switch_2, 0); }),
             area({108, 57, 37, 29}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.pitot_heat_switch_2, 1); }),
             area({149, 28, 37, 29}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.stall_vane_heat_switch, 0); }),
             area({149, 57, 37, 29}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.stall_vane_heat_switch, 1); }),
         }));

ZV_GAUGE(deice_pitotlights_tz,
         {.width_mm = 184, .callback = on_pre_update([](GAUGEHDR& g) { step_pitot_heat(g, state); })},
         elements({
             background(21552),
             icon(368, {18, 20}, lamp),   // SENSATION
             icon(368, {57, 20}, lamp),   // PILOTE
             icon(368, {111, 20}, lamp),  // COPL.
             icon(368, {152, 20}, lamp),  // SENSATION
         }),
         no_areas);

ZV_GAUGE(deice_stall_tz,
         {.width_mm = 16,
          .callback = on_pre_update([](GAUGEHDR& g) {
              set_shown(g, 0, is_on(state.stall_vane_heat_switch) && is_on(state.generator_bus_powered));
          })},
         elements({background(368, lamp)}), no_areas);

ZV_GAUGE(deice_watersep_tz,
         {.width_mm = 85,
          .callback = on_pre_update([](GAUGEHDR& g) { show_toggles<&S::water_separator_drain_switch>(g); })},
         elements({
             background(22096),
             icon(20784, {36, 29}, switch_image),
             icon(20736, {36, 43}, hidden_image),
         }),
         areas({
             area({23, 18, 37, 29}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.water_separator_drain_switch, 0); }),
             area({23, 47, 37, 29}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.water_separator_drain_switch, 1); }),
         }));

ZV_GAUGE(deice_win_in_tz, windshield_panel<&S::windshield_heat_front>(windshield_front));
ZV_GAUGE(deice_win_out_tz, windshield_panel<&S::windshield_heat_side>(windshield_side));

ZV_GAUGE(deice_eng_fort_tz,
         {.width_mm = 119,
          .callback = on_pre_update([](GAUGEHDR& g) {
              show_only(g, 1, 2, state.engine_anti_ice_mode == mode_reduit ? 0 : 1);
          })},
         elements({
             background(21312),
             icon(20768, {57, 14}, switch_image),  // REDUIT
             icon(20752, {41, 14}, hidden_image),  // FORT
         }),
         areas({
             area({31, 0, 29, 36}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.engine_anti_ice_mode, mode_fort); }),
             area({60, 0, 29, 36}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.engine_anti_ice_mode, mode_reduit); }),
         }));

ZV_GAUGE(deice_eng_sw1_tz, engine_anti_ice_switch<0>());
ZV_GAUGE(deice_eng_sw2_tz, engine_anti_ice_switch<1>());
ZV_GAUGE(deice_eng_vm1_tz, engine_valve_indicator<0>());
ZV_GAUGE(deice_eng_vm2_tz, engine_valve_indicator<1>());

ZV_GAUGE(deice_eng_light_tz,
         {.width_mm = 43, .callback = on_pre_update([](GAUGEHDR& g) { step_icing_detector(g, state); })},
         elements({
             background(21344),
             icon(512, {12, 0}, lamp),  // GIVRAGE
         }),
         no_areas);

ZV_GAUGE(deice_eng_half1_tz, partial_opening_lamp<0>());
ZV_GAUGE(deice_eng_half2_tz, partial_opening_lamp<1>());

ZV_GAUGE(deice_wing_sw_tz,
         {.width_mm = 234,
          .callback = on_pre_update([](GAUGEHDR& g) {
              show_only(g, 1, 2, state.wing_anti_ice_mode == wing_mode_normal ? 0 : 1);
              set_shown(g, 3, state.wing_anti_ice_mode != wing_mode_normal && is_on(state.pp21_powered));
          })},
         elements({
             background(21808),
             icon(20784, {138, 26}, switch_image),  // NORMAL
             icon(20736, {138, 41}, hidden_image),  // FORT
             icon(368, {98, 35}, lamp),
         }),
         areas({
             area({126, 14, 37, 29}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.wing_anti_ice_mode, wing_mode_normal); }),
             area({126, 43, 37, 29}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.wing_anti_ice_mode, wing_mode_fort); }),
         }));

ZV_GAUGE(deice_wing_valves_tz,
         {.width_mm = 95, .callback = on_pre_update([](GAUGEHDR& g) { step_wing_valves(g, state); })},
         elements({
             background(21824),
             icon(20784, {17, 20}, switch_image),  // left: A
             icon(20736, {17, 34}, hidden_image),  //   M
             icon(20784, {64, 20}, switch_image),  // right: A
             icon(20736, {64, 34}, hidden_image),  //   M
             icon(22288, {9, 85}, hidden_image),   // left valve closed
             icon(22272, {9, 85}, hidden_image),   //   open
             icon(22288, {61, 85}, hidden_image),  // right valve closed
             icon(22272, {61, 85}, hidden_image),  //   open
         }),
         areas({
             area({5, 8, 37, 29}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.wing_valve_switch_left, 0); }),
             area({5, 37, 37, 29}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.wing_valve_switch_left, 1); }),
             area({52, 8, 37, 29}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.wing_valve_switch_right, 0); }),
             area({52, 37, 37, 29}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.wing_valve_switch_right, 1); }),
         }));

ZV_GAUGE(deice_wing_ctrl_tz,
         {.width_mm = 143, .callback = on_pre_update([](GAUGEHDR& g) { step_heat_control(g, state); })},
         elements({
             background(21792),
             icon(20736, {38, 43}, switch_image),  // AUTO
             icon(20608, {38, 39}, hidden_image),  // ARRET
             icon(22032, {31, 30}, hidden_image),  // FROID
             icon(22048, {41, 30}, hidden_image),  // CHAUD
         }),
         areas({
             area({26, 57, 37, 20}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { set_heat_control(state.wing_heat_control, heat_auto); }),
             area({26, 37, 37, 20}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { set_heat_control(state.wing_heat_control, heat_off); }),
             area({8, 17, 37, 20}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT,
                  [] { turn_heat_control(state.wing_heat_control, -1); }),
             area({45, 17, 37, 20}, CURSOR_UPARROW, MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT,
                  [] { turn_heat_control(state.wing_heat_control, +1); }),
         }));

ZV_GAUGE(deice_wing_ductemp_tz,
         {.width_mm = 108, .callback = on_pre_update([](GAUGEHDR&) { step_duct_temperature(state); })},
         elements({
             background(21840),
             needle(22016, wing_temperature_needle(table(duct_temperature_dial)),
                    [] { return state.wing_duct_temperature_shown; }),
             icon(22144, {3, 57}),
         }),
         no_areas);

ZV_GAUGE(deice_wing_temp_tz,
         {.width_mm = 108, .callback = on_pre_update([](GAUGEHDR&) { step_skin_temperature(state); })},
         elements({
             background(21104),
             needle(22016, wing_temperature_needle(table(skin_temperature_dial)),
                    [] { return state.wing_skin_temperature_shown; }),
             icon(22144, {3, 57}),
         }),
         no_areas);

}  // namespace zentavio
