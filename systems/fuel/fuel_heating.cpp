// Fuel heating and temperature: the fuel temperature of each side, derived from its
// engine's oil temperature, on one indicator per side; and the fuel heating panel with a
// three-position heater switch per side, the cold and hot tests of the fuel temperature
// alarm, a reset per side and the two excess-temperature lamps.
//
// The heater switches move only their own images: the temperature does not depend on
// them. The fuel temperature lamp of the warning panel reads the temperatures and the
// four test values published here.
#include <cstdint>
#include <iterator>
#include <utility>

#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/state.h"
#include "sound/sound_bank.h"
#include "systems/engines/needle_motion.h"
#include "systems/shown_images.h"

namespace zentavio {

namespace {

struct Side {
    float AircraftState::*temperature;
    double AircraftState::*shown;
    int8_t AircraftState::*heater;
    uint8_t AircraftState::*hot_test;
    int first_switch_image;  // up, centre, down
    int lamp;
};

constexpr Side sides[] = {
    {&AircraftState::fuel_temperature_left, &AircraftState::fuel_temp_1_shown, &AircraftState::fuel_heater_1_switch,
     &AircraftState::fuel_heat_left_b, 1, 7},
    {&AircraftState::fuel_temperature_right, &AircraftState::fuel_temp_2_shown, &AircraftState::fuel_heater_2_switch,
     &AircraftState::fuel_heat_right_b, 4, 8},
};

MODULE_VAR oil_temperature[] = {sim_var(561), sim_var(571)};  // degrees Rankine

constexpr double needle_step = 20.0;  // degrees a cycle
constexpr float excess_temperature = 53.0f;

// --- Temperature ------------------------------------------------------------------------

// The engine's oil temperature in degrees Celsius, divided by 1.5.
float fuel_temperature_from_oil(double oil_rankine) {
    return static_cast<float>((oil_rankine - 491.67) * 0.55556 / 1.5);
}

// The needle climbs in steps and falls at once; without DC it falls to its bottom stop.
template <size_t S>  // one for each side, so its variables are constants
void step_fuel_temperature(AircraftState& s) {
    const Side& side = sides[S];
    MODULE_VAR& oil = oil_temperature[S];
    s.*side.temperature = fuel_temperature_from_oil(refresh(oil));
    double& shown = s.*side.shown;
    shown = is_on(s.dc_bus_powered) ? rise_or_take(shown, s.*side.temperature, needle_step, needle_step)
                                    : fall_back(shown, needle_step, -100.0, -80.0);
}

// --- Heating panel ----------------------------------------------------------------------

constexpr int8_t heater_closed = -1;
constexpr int8_t heater_auto = 0;
constexpr int8_t heater_open_cycles = 10;  // OPEN is momentary: the value counts down to auto

constexpr uint8_t right_cold_test_cycles = 10;

// CLOSED and AUTO click when the switch moves there; OPEN is silent.
void set_heater(int8_t& heater, int8_t to) {
    if (heater == to) return;
    sound_play(Sound::click, false);
    heater = to;
}

template <size_t row>
void show_heater(ShownImages& images, int8_t heater) {
    const Side& side = sides[row];
    const int selected = heater == heater_closed ? 0 : heater == heater_auto ? 1 : heater > 0 ? 2 : -1;
    images.show_only(side.first_switch_image, side.first_switch_image + 2, selected);
}

bool excess_lamp_lit(const AircraftState& s, const Side& side) {
    return s.*side.temperature >= excess_temperature || s.*side.hot_test >= 1;
}

void count_down_open(int8_t& heater) {
    if (heater > 0) --heater;
}

// The sides are walked at compile time (one expression per side), so each side's
// variables and images are constants: the panel runs on every cycle.
template <size_t... side>
void step_heating_panel(GAUGEHDR& g, AircraftState& s, std::index_sequence<side...>) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    if (s.fuel_heat_right_a > 0) --s.fuel_heat_right_a;
    (count_down_open(s.*sides[side].heater), ...);
    (show_heater<side>(images, s.*sides[side].heater), ...);
    (images.set(sides[side].lamp, is_on(s.dc_bus_powered) && excess_lamp_lit(s, sides[side])), ...);
    written.write(g, images);
}

void step_heating_panel(GAUGEHDR& g, AircraftState& s) {
    step_heating_panel(g, s, std::make_index_sequence<std::size(sides)>{});
}

void press_left_cold_test(AircraftState& s) { s.fuel_heat_left_a = s.fuel_heat_left_a == 0 ? 1 : 0; }
void press_right_cold_test(AircraftState& s) {
    s.fuel_heat_right_a = s.fuel_heat_right_a == 0 ? right_cold_test_cycles : 0;
}

// --- Gauges -----------------------------------------------------------------------------

constexpr NONLINEARITY fuel_temperature_dial[] = {
    {{20, 92}, -80, 0}, {{14, 86}, -70, 0}, {{5, 71}, -50, 0},   {{5, 30}, 0, 0},
    {{54, 0}, 50, 0},   {{101, 31}, 100, 0}, {{95, 87}, 150, 0},
};

template <size_t S>
constexpr GaugeParts<2, 0> fuel_temperature_indicator() {
    return {.info = {.width_mm = 110,
                     .callback = on_pre_update([](GAUGEHDR&) { step_fuel_temperature<S>(state); })},
            .elements = elements({
                background(21888, transparent | luminous),
                needle(21872,
                       {.pivot = {54, 54},
                        .flags = transparent | erase | luminous,
                        .table = table(fuel_temperature_dial),
                        .max_degrees_per_second = 6},
                       [] { return clamp_back(state.*sides[S].shown, -80.0, 150.0); }),
            }),
            .areas = no_areas};
}

constexpr uint32_t hidden_image = transparent | hidden;
constexpr uint32_t red_lamp = transparent | erase | bright | hidden;

}  // namespace

ZV_GAUGE(fuel_temp_left_tz, fuel_temperature_indicator<0>());
ZV_GAUGE(fuel_temp_right_tz, fuel_temperature_indicator<1>());

ZV_GAUGE(fuel_heat_tz,
         {.width_mm = 137, .callback = on_pre_update([](GAUGEHDR& g) { step_heating_panel(g, state); })},
         elements({
             background(21856, transparent | luminous),
             icon(20784, {36, 106}, hidden_image),  // left heater closed (up)
             icon(20608, {36, 116}),                // left heater auto (centre)
             icon(20736, {36, 120}, hidden_image),  // left heater open (down)
             icon(20784, {91, 106}, hidden_image),  // right heater closed
             icon(20608, {91, 116}),                // right heater auto
             icon(20736, {91, 120}, hidden_image),  // right heater open
             icon(512, {46, 179}, red_lamp),        // left excess temperature
             icon(512, {77, 179}, red_lamp),        // right excess temperature
         }),
         areas({
             area({24, 92, 37, 20}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { set_heater(state.fuel_heater_1_switch, heater_closed); }),
             area({78, 92, 37, 20}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { set_heater(state.fuel_heater_2_switch, heater_closed); }),
             area({24, 112, 37, 20}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { set_heater(state.fuel_heater_1_switch, heater_auto); }),
             area({78, 112, 37, 20}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { set_heater(state.fuel_heater_2_switch, heater_auto); }),
             area({24, 132, 37, 20}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { state.fuel_heater_1_switch = heater_open_cycles; }),
             area({78, 132, 37, 20}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { state.fuel_heater_2_switch = heater_open_cycles; }),
             area({14, 51, 24, 24}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { press_left_cold_test(state); }),
             area({43, 51, 24, 24}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.fuel_heat_left_b = 1; }),
             area({73, 51, 24, 24}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { press_right_cold_test(state); }),
             area({102, 51, 24, 24}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.fuel_heat_right_b = 1; }),
             area({15, 173, 24, 24}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] {
                 state.fuel_heat_left_a = 0;
                 state.fuel_heat_left_b = 0;
             }),
             area({102, 173, 24, 24}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] {
                 state.fuel_heat_right_a = 0;
                 state.fuel_heat_right_b = 0;
             }),
         }));

}  // namespace zentavio
