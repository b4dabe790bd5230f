// Engine instruments: for each engine the RPM, exhaust gas temperature, fuel flow, oil
// pressure and oil temperature indicators and the nozzle lamp; between the engines the
// synchroscope with its selector, the synchroniser switch and the jet-pipe temperature
// regulator switch.
//
// The two engines' gauges are one family: each gauge is written once and built for
// engine 1 and engine 2 from the row of the engine table. RPM and exhaust temperature
// need no supply; fuel flow, oil pressure and oil temperature lag by a fixed step per
// cycle on their supply and fall back to their stop without it.
#include <cmath>
#include <cstdint>

#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"
#include "systems/engines/needle_motion.h"
#include "systems/shown_images.h"

namespace zentavio {

namespace {

using Reading = double AircraftState::*;

// One row per engine. The uint32_t fields are the variable numbers that engine_vars passes to
// sim_var, and the member pointers name where that engine's readings and lamp state live in
// AircraftState, so one template body serves both engines.
struct Engine {
    const char* rpm_name;      // published by another module of the aircraft
    uint32_t exhaust_gas;      // degrees Rankine
    uint32_t fuel_flow;        // pounds per hour
    uint32_t oil_pressure;     // host units, 200 a psi
    uint32_t oil_temperature;  // degrees Rankine
    uint32_t throttle;         // lever, 0..1
    // Passed to send(event::window_toggle, ...) by advance_with_redraw; each nozzle lamp change at
    // night sends it twice.
    uint32_t nozzle_redraw_window;
    // The only bitmap that differs between the two engines' oil pressure gauges.
    int32_t oil_pressure_night_face;
    // rpm holds the full reading and rpm_hundreds its remainder below 1000, each driving its own
    // needle.
    Reading rpm;
    Reading rpm_hundreds;
    Reading egt;
    Reading fuel_flow_shown;
    Reading oil_pressure_shown;
    Reading oil_temp_shown;
    // Holds the nozzle lamp's 0..5 state described above the nozzle constants.
    uint8_t AircraftState::*nozzle_lamp;
};

// clang-format off
constexpr Engine engines[] = {
    {"leftTurbineRPM",  567, 638, 562, 561, 558, window::clock,     10016,
     &AircraftState::rpm_1_shown, &AircraftState::rpm_1_hundreds, &AircraftState::egt_1_shown,
     &AircraftState::fuel_flow_1_shown, &AircraftState::oil_pressure_1_shown, &AircraftState::oil_temp_1_shown,
     &AircraftState::nozzle_lamp_1_state},
    {"rightTurbineRPM", 577, 657, 572, 571, 568, window::autopilot, 10032,
     &AircraftState::rpm_2_shown, &AircraftState::rpm_2_hundreds, &AircraftState::egt_2_shown,
     &AircraftState::fuel_flow_2_shown, &AircraftState::oil_pressure_2_shown, &AircraftState::oil_temp_2_shown,
     &AircraftState::nozzle_lamp_2_state},
};
// clang-format on

// The lookup records of one engine (each gauge refreshes its own).
struct EngineVars {
    MODULE_VAR exhaust_gas;
    MODULE_VAR fuel_flow;
    MODULE_VAR oil_pressure;
    MODULE_VAR oil_temperature;
    MODULE_VAR throttle;
};

// Built in the same order as engines, so the index E selects matching rows in both tables; it is
// not constexpr because refresh updates the records.
EngineVars engine_vars[] = {
    {sim_var(engines[0].exhaust_gas), sim_var(engines[0].fuel_flow), sim_var(engines[0].oil_pressure),
     sim_var(engines[0].oil_temperature), sim_var(engines[0].throttle)},
    {sim_var(engines[1].exhaust_gas), sim_var(engines[1].fuel_flow), sim_var(engines[1].oil_pressure),
     sim_var(engines[1].oil_temperature), sim_var(engines[1].throttle)},
};

// 0.55556 stands for 5/9: 671.67 R gives 180 × 0.55556, about 100.0 °C.
constexpr double celsius_from_rankine(double rankine) { return (rankine - 491.67) * 0.55556; }

// Turns the pounds-per-hour reading into kg/h: 1000 lb/h gives 453 kg/h.
constexpr double kg_per_lb = 0.453;
// 8000 host units give 40 psi.
constexpr double host_units_per_psi = 200.0;
constexpr double fuel_flow_step = 100.0;   // kg/h a cycle
constexpr double oil_pressure_step = 5.0;  // psi a cycle
constexpr double oil_temp_step = 20.0;     // degrees a cycle
// Only a throttle above this counts as open; exactly 0.98 leaves the nozzle lamp dark.
constexpr double nozzle_open_throttle = 0.98;

// A dial's night images, written only when the lighting changes (this step alone shows or
// hides them); each gauge keeps the set it wrote last in its callback.
template <int first, int last>
void show_night_set(GAUGEHDR& g, ImagesWritten<>& written, bool night) {
    // first..last are element indices: <3, 5> covers the RPM gauge's night face and both night
    // needles, and <2, 3> covers a dial()'s night face and night needle.
    ShownImages images;
    images.set_run(first, last, night);
    written.write(g, images);
}

// The single test of night lighting for every gauge in this file.
bool night(const AircraftState& s) { return is_on(s.panel_night_lighting); }

// --- Indications ----------------------------------------------------------------------
//
// The steps reading an engine's records are made for each engine, as its gauges are, so
// the records' places are constants.

void read_rpm(AircraftState& s, const Engine& e) {
    // The total comes by name, not through engine_vars, and needs no supply.
    const double rpm = read_named(e.rpm_name);
    s.*e.rpm = rpm;
    // The remainder below 1000 drives the hundreds needle: 7350 rpm gives 7350 − 7000 = 350.
    s.*e.rpm_hundreds = rpm - 1000.0 * std::trunc(rpm / 1000.0);
}

// A reading that is not a number leaves the needle where it was.
template <size_t E>
void read_exhaust_gas(AircraftState& s) {
    const Engine& e = engines[E];
    EngineVars& v = engine_vars[E];
    // The unit conversion is applied only once the value is known to be finite.
    if (const double rankine = refresh(v.exhaust_gas); std::isfinite(rankine)) s.*e.egt = celsius_from_rankine(rankine);
}

template <size_t E>
void step_fuel_flow(AircraftState& s) {
    const Engine& e = engines[E];
    EngineVars& v = engine_vars[E];
    // The target is in kg/h, the unit of fuel_flow_dial.
    const double target = refresh(v.fuel_flow) * kg_per_lb;
    double& shown = s.*e.fuel_flow_shown;
    // Fuel flow needs both the AC instrument bus and the generator bus; losing either sends the
    // needle toward its stop.
    const bool powered = is_on(s.ac_instrument_bus_powered) && is_on(s.generator_bus_powered);
    // Each cycle moves the shown value by at most fuel_flow_step, so the needle lags the host
    // reading instead of jumping to it.
    shown = powered ? step_toward(shown, target, fuel_flow_step) : fall_back(shown, fuel_flow_step, 100.0, 0.0);
}

template <size_t E>
void step_oil_pressure(AircraftState& s) {
    const Engine& e = engines[E];
    EngineVars& v = engine_vars[E];
    // Unlike fuel flow, oil pressure depends only on the AC instrument bus.
    const double target = refresh(v.oil_pressure) / host_units_per_psi;
    double& shown = s.*e.oil_pressure_shown;
    shown = is_on(s.ac_instrument_bus_powered) ? step_toward(shown, target, oil_pressure_step)
                                                : fall_back(shown, oil_pressure_step, 5.0, 0.0);
}

template <size_t E>
void step_oil_temperature(AircraftState& s) {
    const Engine& e = engines[E];
    EngineVars& v = engine_vars[E];
    // Oil temperature is fed by the emergency battery bus; its fall-back arguments end at −50, the
    // low end of oil_temperature_dial.
    const double target = celsius_from_rankine(refresh(v.oil_temperature));
    double& shown = s.*e.oil_temp_shown;
    shown = is_on(s.emergency_battery_bus_powered) ? step_toward(shown, target, oil_temp_step)
                                                    : fall_back(shown, oil_temp_step, -30.0, -50.0);
}

// --- Nozzle lamp ------------------------------------------------------------------------

// Settles in 0 (dark), 3 (lit, window redraw due at night) or 5 (lit); 1 is "going dark",
// 2 and 4 exist only within a cycle. At night every change redraws the engine's window by
// toggling it twice.
constexpr uint8_t nozzle_dark = 0;
constexpr uint8_t nozzle_going_dark = 1;
// nozzle_darkening and nozzle_brightening are set only by advance_with_redraw and passed through
// within the same call.
constexpr uint8_t nozzle_darkening = 2;
constexpr uint8_t nozzle_lighting = 3;
constexpr uint8_t nozzle_brightening = 4;
constexpr uint8_t nozzle_lit = 5;

// Acts only when lamp equals from, so chained calls move the lamp through consecutive states in
// one cycle and send one window toggle per step; a state that matches no call sends nothing.
void advance_with_redraw(uint8_t& lamp, uint8_t from, uint8_t to, uint32_t window) {
    if (lamp != from) return;
    send(event::window_toggle, window);
    lamp = to;
}

// Runs each cycle from the engine's nozzle lamp gauge: it first settles whether the lamp is lit,
// then shows element 0, then, at night only, walks the state through its redraw steps.
template <size_t E>
void step_nozzle_lamp(GAUGEHDR& g, AircraftState& s) {
    const Engine& e = engines[E];
    EngineVars& v = engine_vars[E];
    uint8_t& lamp = s.*e.nozzle_lamp;
    const bool powered = is_on(s.emergency_battery_bus_powered);
    const bool throttle_open = refresh(v.throttle) > nozzle_open_throttle;
    // Powered with an open throttle: any dark state 0..2 jumps to 3, and a lit state 3..5 is kept
    // as it is.
    if (powered && throttle_open) {
        if (lamp < nozzle_lighting) lamp = nozzle_lighting;
    } else if (lamp >= nozzle_lighting) {
        lamp = nozzle_going_dark;
    }
    // Checking power again keeps the lamp dark in the same cycle the state falls to 1.
    const bool lit = lamp >= nozzle_lighting && powered;
    set_shown(g, 0, lit);
    // By day no window is toggled: a lit lamp goes straight to 5 and a dark one keeps 0 or 1, so a
    // 1 left over from day is redrawn on the first night cycle.
    if (!night(s)) {
        if (lit) lamp = nozzle_lit;
        return;
    }
    const uint32_t w = e.nozzle_redraw_window;
    // At night a newly lit lamp goes 3 → 4 → 5 with two toggles of w; a lamp already at 5 matches
    // neither call.
    if (lit) {
        advance_with_redraw(lamp, nozzle_lighting, nozzle_brightening, w);
        advance_with_redraw(lamp, nozzle_brightening, nozzle_lit, w);
        return;
    }
    // A lamp going dark goes 1 → 2 → 0 with two toggles; at 0 nothing is sent.
    advance_with_redraw(lamp, nozzle_going_dark, nozzle_darkening, w);
    advance_with_redraw(lamp, nozzle_darkening, nozzle_dark, w);
    advance_with_redraw(lamp, nozzle_lit, nozzle_brightening, w);
    advance_with_redraw(lamp, nozzle_brightening, nozzle_lighting, w);
}

// --- Synchroscope -----------------------------------------------------------------------

constexpr uint8_t selector_off = 90;

// Each of the two cycle variables runs one period: 1 lit, then 2 dark; at the relight it
// returns to 0 and hands the next period to the other. Both at 0: idle.
constexpr uint8_t period_idle = 0;
// Only whichever of synchro_cycle_state and synchro_cycle_phase is not idle advances in a period;
// the other waits at 0 until handed the next period.
constexpr uint8_t period_lit = 1;
constexpr uint8_t period_dark = 2;

// The tick counter is the clock for the blink periods, and the two speeds below are compared to
// get the difference that sets their length.
MODULE_VAR synchro_ticks = sim_var(var::tick_counter);
MODULE_VAR synchro_speed_1 = sim_var(624);
MODULE_VAR synchro_speed_2 = sim_var(643);

// Element indices in synch_light_tz: 1 the lamp icon, 2 the day knob needle, 3 the hidden night
// knob needle.
enum SynchroscopeElement { synchro_lamp = 1, synchro_knob_day = 2, synchro_knob_night = 3 };

// Half a blink period in ticks, shorter as the speeds drift apart: a difference of 5 gives 19, 20
// gives 4, and anything above 20 also gives 4.
uint8_t half_period_for(int32_t speed_difference) {
    return static_cast<uint8_t>(speed_difference <= 20 ? 24 - speed_difference : 4);
}

// Starts a period when both variables are idle, then advances whichever one is running; the lamp
// is lit while either is at period_lit.
void blink(ShownImages& images, AircraftState& s, int32_t now) {
    if (s.synchro_cycle_state == period_idle && s.synchro_cycle_phase == period_idle) {
        s.synchro_phase_tick = now;
        s.synchro_cycle_state = period_lit;
    }
    const bool state_runs = s.synchro_cycle_state != period_idle;
    uint8_t& running = state_runs ? s.synchro_cycle_state : s.synchro_cycle_phase;
    uint8_t& next = state_runs ? s.synchro_cycle_phase : s.synchro_cycle_state;
    // Computed in 64 bits so the subtraction of two int32 tick values cannot overflow.
    int64_t elapsed = static_cast<int64_t>(now) - s.synchro_phase_tick;
    if (elapsed < 0) {  // the tick counter was set back: the period starts again now
        s.synchro_phase_tick = now;
        elapsed = 0;
    }
    const int64_t half = s.synchro_half_period;
    // Both tests run in one call, so after a long gap a period can go from lit to dark to handed
    // over at once. With half = 19 from tick 100: lit until 118, dark from 119, next period lit at
    // 138.
    if (running == period_lit && elapsed >= half) running = period_dark;
    if (running == period_dark && elapsed >= 2 * half) {
        running = period_idle;
        next = period_lit;
        s.synchro_phase_tick = now;
    }
    images.set(synchro_lamp, s.synchro_cycle_state == period_lit || s.synchro_cycle_phase == period_lit);
}

// Sets the knob images each cycle before any early return, so the knob follows the lighting even
// with the synchroscope off.
void run_synchroscope(ShownImages& images, AircraftState& s) {
    images.set(synchro_knob_day, !night(s));
    images.set(synchro_knob_night, night(s));
    // No DC supply or the selector at 90 clears both variables, so the next start begins with a
    // fresh lit period.
    if (!is_on(s.dc_bus_powered) || s.synchro_selector == selector_off) {
        images.set(synchro_lamp, false);
        s.synchro_cycle_state = period_idle;
        s.synchro_cycle_phase = period_idle;
        return;
    }
    const int32_t now = to_integer<int32_t>(refresh(synchro_ticks));
    const double difference = std::abs(refresh(synchro_speed_1) - refresh(synchro_speed_2));
    // Differences of 0.1 or less count as zero, which takes the in-phase branch below.
    s.synchro_speed_diff = difference > 0.1 ? to_integer<int32_t>(difference) : 0;
    // Recomputed every cycle, so a change of speed difference alters the length of the period
    // already running.
    s.synchro_half_period = half_period_for(s.synchro_speed_diff);
    if (s.synchro_speed_diff == 0) {  // in phase: the lamp stays as it is
        s.synchro_cycle_state = period_idle;
        s.synchro_cycle_phase = period_idle;
        return;
    }
    blink(images, s, now);
}

// A fresh image set is built every cycle; the static written keeps what was last written to this
// gauge.
void step_synchroscope(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    run_synchroscope(images, s);
    written.write(g, images);
}

// --- Switches ---------------------------------------------------------------------------

// The day image of the position always; at night also the night image over it.
void show_switch(GAUGEHDR& g, int selected, bool night) {
    // Elements 1..2 are the day images of the two positions, of which only the selected one is
    // shown; elements 3..4 are their night images, and by day −1 is passed for that pair.
    show_only(g, 1, 2, selected);
    show_only(g, 3, 4, night ? selected : -1);
}

// --- Dials ------------------------------------------------------------------------------

// clang-format off
constexpr NONLINEARITY rpm_dial[] = {
    {{56, 4}, 0, 0},     {{87, 15}, 1000, 0}, {{105, 40}, 2000, 0}, {{109, 72}, 3000, 0},
    {{87, 99}, 4000, 0}, {{56, 108}, 5000, 0}, {{25, 98}, 6000, 0}, {{6, 72}, 7000, 0},
    {{7, 40}, 8000, 0},  {{26, 14}, 9000, 0},  {{56, 4}, 10000, 0},
};
// Same points as rpm_dial with a tenth of the values, so the hundreds needle makes one full turn
// per 1000 rpm while the total needle turns once per 10000.
constexpr NONLINEARITY rpm_hundreds_dial[] = {
    {{56, 4}, 0, 0},    {{87, 15}, 100, 0}, {{105, 40}, 200, 0}, {{109, 72}, 300, 0},
    {{87, 99}, 400, 0}, {{56, 108}, 500, 0}, {{25, 98}, 600, 0}, {{6, 72}, 700, 0},
    {{7, 40}, 800, 0},  {{26, 14}, 900, 0},  {{56, 4}, 1000, 0},
};
// The exhaust needle takes its value as read, with no clamp; 0..800 °C spans the dial.
constexpr NONLINEARITY exhaust_gas_dial[] = {
    {{17, 90}, 0, 0},   {{5, 64}, 100, 0},  {{8, 35}, 200, 0},   {{27, 12}, 300, 0}, {{56, 5}, 400, 0},
    {{84, 12}, 500, 0}, {{103, 35}, 600, 0}, {{108, 64}, 700, 0}, {{95, 91}, 800, 0},
};
// Its 0..6000 range matches the clamp in fuel_flow_gauge.
constexpr NONLINEARITY fuel_flow_dial[] = {
    {{88, 14}, 0, 0},    {{101, 50}, 1000, 0}, {{87, 87}, 2000, 0}, {{51, 101}, 3000, 0},
    {{13, 87}, 4000, 0}, {{0, 50}, 5000, 0},   {{14, 13}, 6000, 0},
};
// Its 0..60 range matches the clamp in oil_pressure_gauge.
constexpr NONLINEARITY oil_pressure_dial[] = {
    {{16, 91}, 0, 0}, {{17, 16}, 20, 0}, {{90, 17}, 40, 0}, {{92, 93}, 60, 0},
};
// Its −50..150 range matches the clamp in oil_temperature_gauge.
constexpr NONLINEARITY oil_temperature_dial[] = {
    {{0, 46}, -50, 0}, {{27, 28}, 0, 0}, {{54, 23}, 50, 0}, {{82, 28}, 100, 0}, {{107, 46}, 150, 0},
};
// clang-format on

constexpr uint32_t hidden_image = transparent | hidden;
// Shared by the nozzle lamps and the synchroscope lamp.
constexpr uint32_t lamp = transparent | erase | bright;

// The element order puts the night face and night needles at 3..5, the run the callback shows at
// night.
template <size_t E>
constexpr GaugeParts<6, 0> rpm_gauge() {
    // Captureless lambdas read the global state through the engine's member pointers, so E alone
    // picks the engine.
    constexpr auto hundreds = [] { return state.*engines[E].rpm_hundreds; };
    constexpr auto total = [] { return state.*engines[E].rpm; };
    return {.info = {.width_mm = 114,
                     .callback = on_pre_update([](GAUGEHDR& g) {
                         read_rpm(state, engines[E]);
                         // A static inside a lambda in a template exists once per instantiation,
                         // so each engine's gauge keeps its own last-written set.
                         static constinit ImagesWritten<> night_images;
                         show_night_set<3, 5>(g, night_images, night(state));
                     })},
            .elements = elements({
                background(10320),
                needle(10288, {.pivot = {56, 56}, .table = table(rpm_hundreds_dial)}, hundreds),
                needle(10256, {.pivot = {56, 56}, .table = table(rpm_dial)}, total),
                icon(10336, {0, 0}, hidden_image),
                needle(10304, {.pivot = {56, 56}, .flags = transparent | erase | hidden, .table = table(rpm_hundreds_dial)},
                       hundreds),
                needle(10272, {.pivot = {56, 56}, .flags = transparent | erase | hidden, .table = table(rpm_dial)}, total),
            }),
            .areas = no_areas};
}

// A dial with one needle and a night face and needle: face, needle, night face, night needle.
template <class Value, size_t N>
constexpr std::array<ElementSpec, 4> dial(int32_t face, int32_t needle_bitmap, int32_t night_face,
                                          int32_t night_needle, PIXPOINT pivot, const NONLINEARITY (&scale)[N],
                                          Value value) {
    // This order puts the night face and night needle at 2 and 3, the run each dial gauge passes
    // to show_night_set.
    return elements({
        background(face),
        needle(needle_bitmap, {.pivot = pivot, .table = table(scale)}, value),
        icon(night_face, {0, 0}, hidden_image),
        needle(night_needle, {.pivot = pivot, .flags = transparent | erase | hidden, .table = table(scale)}, value),
    });
}

// The exhaust value is shown as read_exhaust_gas left it, without clamping.
template <size_t E>
constexpr GaugeParts<4, 0> exhaust_gas_gauge() {
    return {.info = {.width_mm = 114,
                     .callback = on_pre_update([](GAUGEHDR& g) {
                         read_exhaust_gas<E>(state);
                         static constinit ImagesWritten<> night_images;
                         show_night_set<2, 3>(g, night_images, night(state));
                     })},
            .elements = dial(9488, 9344, 9504, 9472, {56, 56}, exhaust_gas_dial, [] { return state.*engines[E].egt; }),
            .areas = no_areas};
}

// clamp_back writes the clamped value back to fuel_flow_shown, so the next step starts from inside
// 0..6000.
template <size_t E>
constexpr GaugeParts<4, 0> fuel_flow_gauge() {
    return {.info = {.width_mm = 102,
                     .callback = on_pre_update([](GAUGEHDR& g) {
                         step_fuel_flow<E>(state);
                         static constinit ImagesWritten<> night_images;
                         show_night_set<2, 3>(g, night_images, night(state));
                     })},
            .elements = dial(9760, 9728, 9776, 9744, {51, 50}, fuel_flow_dial,
                             [] { return clamp_back(state.*engines[E].fuel_flow_shown, 0.0, 6000.0); }),
            .areas = no_areas};
}

// The night face comes from the engine's row; every other bitmap is shared by both engines.
template <size_t E>
constexpr GaugeParts<4, 0> oil_pressure_gauge() {
    return {.info = {.width_mm = 108,
                     .callback = on_pre_update([](GAUGEHDR& g) {
                         step_oil_pressure<E>(state);
                         static constinit ImagesWritten<> night_images;
                         show_night_set<2, 3>(g, night_images, night(state));
                     })},
            .elements = dial(10000, 9856, engines[E].oil_pressure_night_face, 9984, {54, 54}, oil_pressure_dial,
                             [] { return clamp_back(state.*engines[E].oil_pressure_shown, 0.0, 60.0); }),
            .areas = no_areas};
}

// Element 2 is a day overlay that is always shown, and element 5 its night counterpart, which
// falls in the night run 3..5.
template <size_t E>
constexpr GaugeParts<6, 0> oil_temperature_gauge() {
    constexpr auto value = [] { return clamp_back(state.*engines[E].oil_temp_shown, -50.0, 150.0); };
    return {.info = {.width_mm = 108,
                     .callback = on_pre_update([](GAUGEHDR& g) {
                         step_oil_temperature<E>(state);
                         static constinit ImagesWritten<> night_images;
                         show_night_set<3, 5>(g, night_images, night(state));
                     })},
            .elements = elements({
                background(10080),
                needle(10048, {.pivot = {54, 80}, .table = table(oil_temperature_dial)}, value),
                icon(10112, {3, 57}),
                icon(10096, {0, 0}, hidden_image),
                needle(10064, {.pivot = {54, 80}, .flags = transparent | erase | hidden, .table = table(oil_temperature_dial)},
                       value),
                icon(10240, {3, 57}, hidden_image),
            }),
            .areas = no_areas};
}

// Its one element, index 0, is hidden until step_nozzle_lamp shows it.
template <size_t E>
constexpr GaugeParts<1, 0> nozzle_lamp_gauge() {
    return {.info = {.width_mm = 15,
                     .callback = on_pre_update(
                         [](GAUGEHDR& g) { step_nozzle_lamp<E>(g, state); })},
            .elements = elements({background(384, lamp | hidden)}),
            .areas = no_areas};
}

}  // namespace

// clang-format off
ZV_GAUGE(rpm_1_tz,      rpm_gauge<0>());
// The template argument is the row of engines and engine_vars: 0 for the _1_tz gauges, 1 for the
// _2_tz gauges.
ZV_GAUGE(rpm_2_tz,      rpm_gauge<1>());
ZV_GAUGE(engtemp_1_tz,  exhaust_gas_gauge<0>());
ZV_GAUGE(engtemp_2_tz,  exhaust_gas_gauge<1>());
ZV_GAUGE(fuelflow_1_tz, fuel_flow_gauge<0>());
ZV_GAUGE(fuelflow_2_tz, fuel_flow_gauge<1>());
ZV_GAUGE(oilpress_1_tz, oil_pressure_gauge<0>());
ZV_GAUGE(oilpress_2_tz, oil_pressure_gauge<1>());
ZV_GAUGE(oiltemp_1_tz,  oil_temperature_gauge<0>());
ZV_GAUGE(oiltemp_2_tz,  oil_temperature_gauge<1>());
ZV_GAUGE(nozzle_1_tz,   nozzle_lamp_gauge<0>());
ZV_GAUGE(nozzle_2_tz,   nozzle_lamp_gauge<1>());
// clang-format on

ZV_GAUGE(synch_sw_tz,
         {.width_mm = 58,
          .callback = on_pre_update(
              [](GAUGEHDR& g) { show_switch(g, image_of(state.synchro_switch_on, {0, 1}), night(state)); })},
         elements({
             background(12400),
             icon(12416, {10, 6}),                // off
             icon(12544, {27, 6}, hidden_image),  // on
             icon(12560, {10, 6}, hidden_image),  // night off
             icon(12576, {27, 6}, hidden_image),  // night on
         }),
         areas({
             area({29, 0, 29, 25}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.synchro_switch_on, 1); }),
             area({0, 0, 29, 25}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.synchro_switch_on, 0); }),
         }));

// The upper area sets the switch to 1 and elements 1 and 3 are the up images; the value list {1,
// 0} is ordered like those images.
ZV_GAUGE(jptreg_sw_tz,
         {.width_mm = 32,
          .callback = on_pre_update(
              [](GAUGEHDR& g) { show_switch(g, image_of(state.jpt_regulator_switch, {1, 0}), night(state)); })},
         elements({
             background(12592),
             icon(12624, {10, 10}),                // up
             icon(12608, {10, 29}, hidden_image),  // down
             icon(12656, {10, 10}, hidden_image),  // night up
             icon(12640, {10, 29}, hidden_image),  // night down
         }),
         areas({
             area({0, 0, 32, 30}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.jpt_regulator_switch, 1); }),
             area({0, 30, 32, 30}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.jpt_regulator_switch, 0); }),
         }));

// The selector needles turn with the stored value directly, with no table; the three areas set it
// to 150, 90 (off) or 20, and any value but 90 lets run_synchroscope work.
ZV_GAUGE(synch_light_tz,
         {.width_mm = 78, .callback = on_pre_update([](GAUGEHDR& g) { step_synchroscope(g, state); })},
         elements({
             background(12336),
             icon(12384, {19, 4}, lamp | hidden),
             needle(12352, {.pivot = {39, 6}}, [] { return state.synchro_selector; }),
             needle(12368, {.pivot = {39, 6}, .flags = transparent | erase | hidden}, [] { return state.synchro_selector; }),
         }),
         areas({
             area({2, 0, 25, 45}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.synchro_selector = 150; }),
             area({27, 0, 25, 45}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.synchro_selector = selector_off; }),
             area({52, 0, 25, 45}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.synchro_selector = 20; }),
         }));

}  // namespace zentavio
