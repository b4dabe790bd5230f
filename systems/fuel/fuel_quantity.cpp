// Fuel quantity and fuel used: the four quantity indicators of the flight engineer's
// fuel panel with their test buttons, and the two fuel-used counters with their reset
// knobs. The main indicators publish the main-tank contents the fuel pumps read.
//
// Of the two tanks of a side, the main indicator shows the one with the larger capacity
// (kilograms) and the auxiliary indicator the other one (tenths of a kilogram). Both
// sides are one family: each gauge is written once and built from its side's row.
#include <cmath>
#include <cstdint>

#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/state.h"
#include "systems/engines/needle_motion.h"
#include "systems/shown_images.h"

namespace zentavio {

namespace {

using Quantity = double AircraftState::*;
using Flag = uint8_t AircraftState::*;
using Places = double (AircraftState::*)[5];

// A quantity needle with its test sweep.
struct Indicator {
    Quantity shown;
    Flag test;
    Flag test_phase;
};

struct Side {
    uint32_t main_level, main_capacity;  // host variables
    uint32_t aux_level, aux_capacity;
    uint32_t fuel_flow;  // pounds per hour, of the side's engine
    Quantity main_tank_kg;
    Quantity main_litres;
    Indicator main;
    Quantity aux_litres;
    Quantity aux_value;
    Indicator aux;
    // Fuel-used counter.
    Quantity used_kg;
    Quantity next_time;
    Flag armed;
    Flag reset;
    Flag knob_timer;
    Places places;
    Places drums;
    Quantity places_kg;
    int32_t counter_night_face;
};

// clang-format off
constexpr Side sides[] = {
    {291, 292, 293, 294, 638,
     &AircraftState::main_tank_1_kg, &AircraftState::fuel_main_1_litres,
     {&AircraftState::fuel_main_1_shown, &AircraftState::fuel_main_1_test, &AircraftState::fuel_main_1_test_phase},
     &AircraftState::fuel_aux_1_litres, &AircraftState::fuel_aux_1_value,
     {&AircraftState::fuel_aux_1_shown, &AircraftState::fuel_aux_1_test, &AircraftState::fuel_aux_1_test_phase},
     &AircraftState::fuel_used_1_kg, &AircraftState::fuel_used_1_next_time, &AircraftState::fuel_used_1_armed,
     &AircraftState::fuel_used_1_reset, &AircraftState::fuel_used_1_knob_timer,
     &AircraftState::fuel_used_1_places, &AircraftState::fuel_used_1_drums, &AircraftState::fuel_used_1_places_kg,
     13424},
    {297, 298, 299, 300, 657,
     &AircraftState::main_tank_2_kg, &AircraftState::fuel_main_2_litres,
     {&AircraftState::fuel_main_2_shown, &AircraftState::fuel_main_2_test, &AircraftState::fuel_main_2_test_phase},
     &AircraftState::fuel_aux_2_litres, &AircraftState::fuel_aux_2_value,
     {&AircraftState::fuel_aux_2_shown, &AircraftState::fuel_aux_2_test, &AircraftState::fuel_aux_2_test_phase},
     &AircraftState::fuel_used_2_kg, &AircraftState::fuel_used_2_next_time, &AircraftState::fuel_used_2_armed,
     &AircraftState::fuel_used_2_reset, &AircraftState::fuel_used_2_knob_timer,
     &AircraftState::fuel_used_2_places, &AircraftState::fuel_used_2_drums, &AircraftState::fuel_used_2_places_kg,
     13440},
};
// clang-format on

constexpr uint32_t centre_level = 289;
constexpr uint32_t centre_capacity = 290;
constexpr uint32_t fuel_weight_per_gallon = 306;  // pounds
constexpr uint32_t running_clock = 607;           // seconds

constexpr double litres_per_gallon = 3.84;
constexpr double kg_per_lb = 0.453;
constexpr double full_level_percent = 83886.08;  // level units per percent

struct TankVars {
    MODULE_VAR main_level, main_capacity, aux_level, aux_capacity;
    MODULE_VAR fuel_flow;
};

TankVars tank_vars[] = {
    {sim_var(sides[0].main_level), sim_var(sides[0].main_capacity), sim_var(sides[0].aux_level),
     sim_var(sides[0].aux_capacity), sim_var(sides[0].fuel_flow)},
    {sim_var(sides[1].main_level), sim_var(sides[1].main_capacity), sim_var(sides[1].aux_level),
     sim_var(sides[1].aux_capacity), sim_var(sides[1].fuel_flow)},
};
MODULE_VAR centre_level_var = sim_var(centre_level);
MODULE_VAR centre_capacity_var = sim_var(centre_capacity);
MODULE_VAR fuel_weight_var = sim_var(fuel_weight_per_gallon);
MODULE_VAR running_clock_var = sim_var(running_clock);

// --- Quantity ---------------------------------------------------------------------------

struct Tank {
    double capacity;  // gallons
    double level;     // 8388608 = full
};

struct SideTanks {
    Tank main, aux;
};

SideTanks read_tanks(TankVars& v) {
    const double main_capacity = refresh(v.main_capacity);
    const double main_level = refresh(v.main_level);
    const double aux_capacity = refresh(v.aux_capacity);
    const double aux_level = refresh(v.aux_level);
    return {{main_capacity, main_level}, {aux_capacity, aux_level}};
}

// The contents in litres divided by `per` (100 for the main indicator, 10 for the
// auxiliary one, which works in tenths).
double litres_over(const Tank& t, double per) {
    return t.capacity * litres_per_gallon * (t.level / full_level_percent) / per;
}

double kilograms(double litres, double fuel_weight) { return fuel_weight / litres_per_gallon * kg_per_lb * litres; }

struct NeedleScale {
    double full_scale;
    double test_rise;  // a cycle
};
constexpr NeedleScale main_scale{7000.0, 100.0};
constexpr NeedleScale aux_scale{12000.0, 250.0};
constexpr double test_fall = 250.0;
constexpr double settle_margin = 100.0;
constexpr double rise_step = 500.0;

// The test sweeps the needle to full scale and back onto the contents.
void move_quantity_needle(AircraftState& s, const Indicator& i, double contents, NeedleScale scale) {
    double& shown = s.*i.shown;
    if (!is_on(s.*i.test)) {
        shown = rise_or_take(shown, contents, settle_margin, rise_step);
        return;
    }
    uint8_t& phase = s.*i.test_phase;
    if (phase == 0) {
        if (shown < scale.full_scale) {
            shown += scale.test_rise;
        } else {
            phase = 1;
        }
        return;
    }
    if (contents + settle_margin < shown) {
        shown -= test_fall;
        return;
    }
    shown = contents;
    s.*i.test = 0;
    phase = 0;
}

// The night face and needle of a quantity dial.
void show_night_dial(GAUGEHDR& g, const AircraftState& s, ImagesWritten<>& written) {
    ShownImages shown;
    shown.set(2, is_on(s.panel_night_lighting));
    shown.set(3, is_on(s.panel_night_lighting));
    written.write(g, shown);
}

template <size_t S>
void step_main_indicator(GAUGEHDR& g, AircraftState& s) {
    const Side& side = sides[S];
    TankVars& v = tank_vars[S];
    const SideTanks tanks = read_tanks(v);
    const double fuel_weight = refresh(fuel_weight_var);
    const Tank& shown_tank = tanks.main.capacity > tanks.aux.capacity ? tanks.main : tanks.aux;
    s.*side.main_litres = litres_over(shown_tank, 100.0);
    s.*side.main_tank_kg = kilograms(s.*side.main_litres, fuel_weight);
    if (is_on(s.ac_instrument_bus_powered)) move_quantity_needle(s, side.main, s.*side.main_tank_kg, main_scale);
    static constinit ImagesWritten<> written;
    show_night_dial(g, s, written);
}

// Without an auxiliary tank on its side the indicator shows the centre tank, converted
// like the others; with neither it keeps its last value. The steps are made for each
// side, so its variables are constants in them.
template <size_t S>
void step_aux_indicator(GAUGEHDR& g, AircraftState& s) {
    const Side& side = sides[S];
    TankVars& v = tank_vars[S];
    const SideTanks tanks = read_tanks(v);
    const Tank centre{refresh(centre_capacity_var), refresh(centre_level_var)};
    const double fuel_weight = refresh(fuel_weight_var);
    const Tank* shown_tank = nullptr;
    if (tanks.aux.capacity > 0.0) {
        shown_tank = tanks.aux.capacity < tanks.main.capacity ? &tanks.aux : &tanks.main;
    } else if (centre.capacity > 0.0) {
        shown_tank = &centre;
    }
    if (shown_tank) {
        s.*side.aux_litres = litres_over(*shown_tank, 10.0);
        s.*side.aux_value = kilograms(s.*side.aux_litres, fuel_weight);
    }
    if (is_on(s.ac_instrument_bus_powered)) move_quantity_needle(s, side.aux, s.*side.aux_value, aux_scale);
    static constinit ImagesWritten<> written;
    show_night_dial(g, s, written);
}

// --- Fuel used --------------------------------------------------------------------------

constexpr double integration_period_s = 0.25;
constexpr double flow_calibration = 1.3407037;
constexpr double quarter_hours_per_hour = 14400.0;  // the flow is per hour, a step a quarter second
constexpr uint8_t knob_pressed_cycles = 10;

// One integration step a quarter second of the host clock, re-armed on the next cycle.
// A due time that is no number (the clock was) is re-armed rather than never reached.
void integrate_fuel_used(AircraftState& s, const Side& side, double clock, double flow) {
    uint8_t& armed = s.*side.armed;
    double& due = s.*side.next_time;
    if (!is_on(armed) || std::isnan(due)) {
        due = clock + integration_period_s;
        armed = 1;
    }
    if (!is_on(armed) || !(clock >= due)) return;
    const double step_kg = flow / quarter_hours_per_hour * flow_calibration * kg_per_lb;
    if (std::isfinite(step_kg)) s.*side.used_kg += step_kg;  // a flow that is no number adds nothing
    armed = 0;
}

// Drum places, units first: the place value p and the rolling value r of a mechanical
// counter, where a higher drum holds its digit until the last unit before its carry.
struct Place {
    double weight;      // W
    double hold;        // t: the drum holds k while p is in [k, k + t]
    double zero_above;  // p above this shows 0
};
constexpr Place places[5] = {
    {1.0, -1.0, 9.999},          // units: no hold, shows p
    {10.0, 0.9, 9.999},          // tens
    {100.0, 0.99, 9.999},        // hundreds
    {1000.0, 0.999, 9.9999},     // thousands
    {10000.0, 0.9999, 9.9999},   // ten-thousands
};
constexpr bool is_units(size_t place) { return place == 0; }

// The places change only with the fuel used, a quarter second apart at most: they are
// worked out again only then.
void compute_places(AircraftState& s, const Side& side) {
    const double u = s.*side.used_kg;
    if (u == s.*side.places_kg) return;
    s.*side.places_kg = u;
    double(&p)[5] = s.*side.places;
    double(&r)[5] = s.*side.drums;
    p[4] = u / 10000.0;
    p[3] = (u - 10000.0 * std::trunc(u / 10000.0)) / 1000.0;
    p[2] = (u - 1000.0 * std::trunc(u / 1000.0)) / 100.0;
    p[1] = (u - 100.0 * std::trunc(u / 100.0)) / 10.0;
    p[0] = u - 10.0 * std::trunc(u / 10.0);
    r[0] = p[0];
    for (size_t k = 1; k < 5; ++k) {
        const double whole = std::trunc(p[k]);
        r[k] = whole + (p[k] - whole - places[k].hold) * places[k].weight;
    }
}

// The value a drum shows; a held digit is also written back as its rolling value.
double drum_value(AircraftState& s, const Side& side, size_t place) {
    const double p = (s.*side.places)[place];
    double& r = (s.*side.drums)[place];
    const double whole = std::trunc(p);
    if (!is_units(place) && p >= whole && p <= whole + places[place].hold) {
        r = whole;
        return r;
    }
    if (p > places[place].zero_above) return 0.0;
    return is_units(place) ? p : r;
}

enum CounterElement {
    knob_pressed = 6,
    knob_released = 7,
    night_face = 8,
    first_night_drum = 9,
    last_night_drum = 13,
    night_knob_pressed = 14,
    night_knob_released = 15,
};

template <size_t S>
void show_counter(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    const Side& side = sides[S];
    ShownImages shown;
    const bool night = is_on(s.panel_night_lighting);
    uint8_t& timer = s.*side.knob_timer;
    const bool pressed = timer > 0;
    if (pressed) --timer;
    shown.show_day_or_night(knob_pressed, night_knob_pressed, 2, pressed ? 0 : 1, night);
    shown.set(night_face, night);
    shown.set_run(first_night_drum, last_night_drum, night);
    written.write(g, shown);
}

template <size_t S>
void step_fuel_used(GAUGEHDR& g, AircraftState& s) {
    const Side& side = sides[S];
    TankVars& v = tank_vars[S];
    const double clock = refresh(running_clock_var);
    const double flow = refresh(v.fuel_flow);
    if (is_on(s.generator_bus_powered) && is_on(s.ac_instrument_bus_powered)) integrate_fuel_used(s, side, clock, flow);
    if (is_on(s.*side.reset)) {
        s.*side.used_kg = 0.0;
        s.*side.reset = 0;
    }
    compute_places(s, side);
    show_counter<S>(g, s);
}

// --- Gauges -----------------------------------------------------------------------------

// clang-format off
constexpr NONLINEARITY main_dial[] = {
    {{39, 103}, 0, 0},   {{9, 78}, 1000, 0},   {{5, 39}, 2000, 0},    {{39, 9}, 3000, 0},
    {{70, 14}, 4000, 0}, {{101, 29}, 5000, 0}, {{104, 70}, 6000, 0},  {{78, 101}, 7000, 0},
};
constexpr NONLINEARITY aux_dial[] = {
    {{37, 102}, 0, 0},    {{5, 71}, 2000, 0},    {{11, 26}, 4000, 0}, {{49, 3}, 6000, 0},
    {{91, 17}, 8000, 0},  {{105, 60}, 10000, 0}, {{81, 98}, 12000, 0},
};
// clang-format on

constexpr uint32_t hidden_image = transparent | hidden;

template <class Value, size_t N>
constexpr std::array<ElementSpec, 4> quantity_dial(int32_t face, int32_t night_face_bitmap,
                                                   const NONLINEARITY (&scale)[N], Value value) {
    return elements({
        background(face),
        needle(13184, {.pivot = {54, 54}, .table = table(scale), .max_degrees_per_second = 6}, value),
        icon(night_face_bitmap, {0, 0}, hidden_image),
        needle(13312,
               {.pivot = {54, 54}, .flags = transparent | erase | hidden, .table = table(scale), .max_degrees_per_second = 6},
               value),
    });
}

template <size_t S>
constexpr GaugeParts<4, 0> main_indicator() {
    return {.info = {.width_mm = 110,
                     .callback = on_pre_update([](GAUGEHDR& g) { step_main_indicator<S>(g, state); }),
                     .help_id = 43814},
            .elements = quantity_dial(13360, 13376, main_dial,
                                      [] { return clamp_back(state.*sides[S].main.shown, 0.0, 7000.0); }),
            .areas = no_areas};
}

template <size_t S>
constexpr GaugeParts<4, 0> aux_indicator() {
    return {.info = {.width_mm = 110,
                     .callback = on_pre_update([](GAUGEHDR& g) { step_aux_indicator<S>(g, state); }),
                     .help_id = 43814},
            .elements = quantity_dial(13328, 13344, aux_dial,
                                      [] { return clamp_back(state.*sides[S].aux.shown, 0.0, 12000.0); }),
            .areas = no_areas};
}

template <class Press>
constexpr GaugeParts<1, 1> test_button(Press press) {
    return {.info = {.width_mm = 20, .callback = does_nothing},
            .elements = elements({background(13392)}),
            .areas = areas({area({0, 0, 20, 20}, CURSOR_HAND, MOUSE_LEFTSINGLE, press)})};
}

constexpr PIXPOINT drum_positions[5] = {{78, 43}, {62, 43}, {46, 43}, {30, 43}, {14, 43}};

template <size_t S, size_t Place>
constexpr ElementSpec counter_drum(int32_t strip, uint32_t flags) {
    return moving_image(strip, drum_positions[Place], flags, ranged([] { return 1.0; }, 1.0),
                        ranged([] { return drum_value(state, sides[S], Place); }, 10.0));
}

template <size_t S>
constexpr GaugeParts<16, 1> fuel_used_counter() {
    return {.info = {.width_mm = 108,
                     .callback = on_pre_update([](GAUGEHDR& g) { step_fuel_used<S>(g, state); })},
            .elements = elements({
                background(13408),
                counter_drum<S, 0>(13632, transparent),
                counter_drum<S, 1>(13632, transparent),
                counter_drum<S, 2>(13632, transparent),
                counter_drum<S, 3>(13632, transparent),
                counter_drum<S, 4>(13632, transparent),
                icon(13568, {48, 75}, hidden_image),  // knob pressed
                icon(13600, {48, 66}),                // knob released
                icon(sides[S].counter_night_face, {0, 0}, hidden_image),
                counter_drum<S, 0>(13648, hidden_image),
                counter_drum<S, 1>(13648, hidden_image),
                counter_drum<S, 2>(13648, hidden_image),
                counter_drum<S, 3>(13648, hidden_image),
                counter_drum<S, 4>(13648, hidden_image),
                icon(13584, {48, 75}, hidden_image),  // night knob pressed
                icon(13616, {48, 66}, hidden_image),  // night knob released
            }),
            .areas = areas({area({38, 65, 31, 31}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] {
                state.*sides[S].reset = 1;
                state.*sides[S].knob_timer = knob_pressed_cycles;
            })})};
}

}  // namespace

// clang-format off
ZV_GAUGE(fuel_qtty_main_left_tz,   main_indicator<0>());
ZV_GAUGE(fuel_qtty_main_right_tz,  main_indicator<1>());
ZV_GAUGE(fuel_qtty_aux_left_tz,    aux_indicator<0>());
ZV_GAUGE(fuel_qtty_aux_right_tz,   aux_indicator<1>());
ZV_GAUGE(fuel_testsw_main_left_tz, test_button([] { state.fuel_main_1_test = 1; }));
ZV_GAUGE(fuel_testsw_aux_left_tz,  test_button([] { state.fuel_aux_1_test = 1; }));
ZV_GAUGE(fuel_testsw_aux_right_tz, test_button([] { state.fuel_aux_2_test = 1; }));
ZV_GAUGE(fuelused_1_tz,            fuel_used_counter<0>());
ZV_GAUGE(fuelused_2_tz,            fuel_used_counter<1>());
// clang-format on

}  // namespace zentavio
