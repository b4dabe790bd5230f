// Hydraulic circuits: the green and blue circuits fed by engine-driven pumps behind
// guarded isolation valves, the yellow circuit with its two electric pumps, the red
// emergency circuit with its own pump, the reservoir level panel, the low-flow lamps and
// the four pressure gauges.
//
// Each circuit is computed in the pre-update of its own panel gauge: green and blue in
// the valve panel's (valves first, then the pumps), the green level in the reservoir
// panel's, yellow and red in their pump panels'. Pressures are unsigned: every fall
// stops at 0.
#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"
#include "sound/sound_bank.h"
#include "systems/hydraulic/hydraulic_gauges.h"
#include "systems/shown_images.h"

namespace zentavio {

using hydraulic::clamp_back;
using hydraulic::hidden_image;
using hydraulic::lamp;

namespace {

constexpr uint16_t pumped_pressure = 2500;
constexpr uint16_t low_flow_pressure = 1400;
// A pressurised green circuit backs the yellow pumps and spares red the brake applications.
constexpr uint16_t green_pressurised_from = 1750;

// Falls 15 psi a cycle; below 15 it reaches 0 and lets the latch (or regulating flag) go.
void fall_to_zero(uint16_t& pressure, uint8_t& latch) {
    if (pressure >= 15) {
        pressure = static_cast<uint16_t>(pressure - 15);
    } else {
        pressure = 0;
        latch = 0;
    }
}

// --- Engine-driven pumps and isolation valves -----------------------------------------------

constexpr uint8_t valve_open_travel = 30;
constexpr uint8_t valve_passes_flow = 20;
constexpr double pump_drive_min_pct = 20.0;
constexpr uint16_t level_feeds_pump = 20;  // the pump stops at this level and below
constexpr uint16_t pump_cut_out = 2550;

MODULE_VAR engine_1_for_green = sim_var(var::turbine_speed_1);
MODULE_VAR engine_2_for_green = sim_var(var::turbine_speed_2);
MODULE_VAR engine_1_for_blue = sim_var(var::turbine_speed_1);
MODULE_VAR engine_2_for_blue = sim_var(var::turbine_speed_2);

struct EnginePump {
    uint16_t& pressure;
    uint8_t& regulating;
    uint8_t& valve_switch;
    uint8_t& valve_travel;
    const uint16_t& level;
    const uint8_t* failed;  // null: this pump has no failure input
    MODULE_VAR& engine_speed;
};

// In panel order: green 1, green 2, blue 1, blue 2.
constexpr std::array<EnginePump, 4> bind_engine_pumps(AircraftState& s) {
    return {{
        {s.hyd_pump_green_1_pressure, s.hyd_pump_green_1_regulating, s.hyd_valve_green_1_switch,
         s.hyd_valve_green_1_travel, s.hyd_green_level, &s.hyd_pump_green_1_failed, engine_1_for_green},
        {s.hyd_pump_green_2_pressure, s.hyd_pump_green_2_regulating, s.hyd_valve_green_2_switch,
         s.hyd_valve_green_2_travel, s.hyd_green_level, &s.hyd_pump_green_2_failed, engine_2_for_green},
        {s.hyd_pump_blue_1_pressure, s.hyd_pump_blue_1_regulating, s.hyd_valve_blue_1_switch,
         s.hyd_valve_blue_1_travel, s.hyd_blue_level, nullptr, engine_1_for_blue},
        {s.hyd_pump_blue_2_pressure, s.hyd_pump_blue_2_regulating, s.hyd_valve_blue_2_switch,
         s.hyd_valve_blue_2_travel, s.hyd_blue_level, nullptr, engine_2_for_blue},
    }};
}

// The pumps bound to the state block once (a variable's place in it never changes), so a
// cycle reads the bindings instead of building them again.
constexpr std::array<EnginePump, 4> engine_pumps = bind_engine_pumps(state);

// Images of valve i (0..3): its flow indicator closed and open, its switch down and up.
constexpr int flow_closed_image(int i) { return 1 + 2 * i; }
constexpr int switch_down_image(int i) { return 9 + 2 * i; }
constexpr int guard_lifted_image = 17;
constexpr int guard_closed_image = 18;

// Without DC the valve motor stops where it is.
void drive_valve(const EnginePump& p, bool dc_powered) {
    if (!dc_powered) return;
    if (is_on(p.valve_switch)) {
        if (p.valve_travel < valve_open_travel) ++p.valve_travel;
    } else if (p.valve_travel > 0) {
        --p.valve_travel;
    }
}

bool pump_driven(const EnginePump& p) {
    if (p.valve_travel < valve_passes_flow) return false;
    const bool engine_turning = refresh(p.engine_speed) >= pump_drive_min_pct;
    const bool failed = p.failed != nullptr && *p.failed == 1;
    return engine_turning && p.level > level_feeds_pump && !failed;
}

// Builds up 30 psi a cycle to the cut-out, then regulates back to 2500.
void step_engine_pump(const EnginePump& p) {
    if (!pump_driven(p)) {
        fall_to_zero(p.pressure, p.regulating);
    } else if (p.pressure < pump_cut_out && !is_on(p.regulating)) {
        p.pressure = static_cast<uint16_t>(p.pressure + 30);
    } else {
        p.regulating = 1;
        p.pressure = p.pressure > pumped_pressure ? static_cast<uint16_t>(p.pressure - 15) : pumped_pressure;
    }
}

template <size_t valve>
void show_valve_switch(ShownImages& images) {
    const bool open = is_on(engine_pumps[valve].valve_switch);
    images.set(switch_down_image(valve), !open);
    images.set(switch_down_image(valve) + 1, open);
}

template <size_t valve>
void show_flow_indicator(ShownImages& images, bool dc_powered) {
    const uint8_t travel = engine_pumps[valve].valve_travel;
    images.set(flow_closed_image(valve), dc_powered && travel == 0);
    images.set(flow_closed_image(valve) + 1, dc_powered && travel == valve_open_travel);
}

// The greater of the two pumps of one colour; the first on a tie.
uint16_t circuit_pressure(const EnginePump& first, const EnginePump& second) {
    return second.pressure > first.pressure ? second.pressure : first.pressure;
}

// The four valves are walked at compile time (one expression per valve), so each valve's
// variables and images are constants: the panel runs on every cycle.
template <size_t... valve>
void valve_panel_pre_update(GAUGEHDR& g, AircraftState& s, std::index_sequence<valve...>) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    const bool dc_powered = is_on(s.dc_bus_powered);
    images.set(guard_lifted_image, is_on(s.hyd_valve_guard_open));
    images.set(guard_closed_image, !is_on(s.hyd_valve_guard_open));
    (show_valve_switch<valve>(images), ...);
    (drive_valve(engine_pumps[valve], dc_powered), ...);
    (step_engine_pump(engine_pumps[valve]), ...);
    (show_flow_indicator<valve>(images, dc_powered), ...);
    written.write(g, images);
    s.hyd_green_pressure = circuit_pressure(engine_pumps[0], engine_pumps[1]);
    s.hyd_blue_pressure = circuit_pressure(engine_pumps[2], engine_pumps[3]);
}

void valve_panel_pre_update(GAUGEHDR& g, AircraftState& s) {
    valve_panel_pre_update(g, s, std::make_index_sequence<engine_pumps.size()>{});
}

// One guard over the four switches. Opening needs no guard; an up click on an open
// switch puts the guard back; closing takes the guard lifted first.
void valve_up_click(uint8_t& valve_switch) {
    if (!is_on(valve_switch)) {
        sound_play(Sound::click, false);
        valve_switch = 1;
    } else if (is_on(state.hyd_valve_guard_open)) {
        sound_play(Sound::cache_metal, false);
        state.hyd_valve_guard_open = 0;
    }
}

void valve_down_click(uint8_t& valve_switch) {
    if (!is_on(state.hyd_valve_guard_open)) {
        state.hyd_valve_guard_open = 1;
    } else if (is_on(valve_switch)) {
        sound_play(Sound::click, false);
        valve_switch = 0;
    }
}

void show_low_flow(GAUGEHDR& g, uint16_t pump_1, uint16_t pump_2, const AircraftState& s) {
    static constinit ImagesWritten<2> written;
    ShownImages images;
    const bool powered = is_on(s.hyd_panel_powered);
    images.set(1, powered && pump_1 < low_flow_pressure);
    images.set(2, powered && pump_2 < low_flow_pressure);
    written.write(g, images);
}

// --- Reservoirs ----------------------------------------------------------------------------------

constexpr uint16_t low_level = 20;
constexpr uint8_t alarm_switch_normal = 0;
constexpr uint8_t alarm_switch_cancel = 1;
constexpr uint8_t level_alarm_cancelled = 2;

constexpr uint16_t level_gear_up = 50;
constexpr uint16_t level_gear_down = 60;
constexpr uint16_t level_fluid_lost = 15;
constexpr double gear_retracted_below = 3000.0;
constexpr double gear_extended_above = 12000.0;
constexpr uint32_t leak_base_full = 60;
constexpr uint32_t leak_per_flap_step = 3;
constexpr double spoilers_drain_above = 16000.0;

MODULE_VAR gear_position = sim_var(var::gear_position);
MODULE_VAR flaps_for_leak = sim_var(var::flap_angle_deg);
MODULE_VAR spoilers_for_leak = sim_var(var::spoiler_position);

struct Reservoir {
    const uint16_t& level;
    uint16_t& shown;
    uint8_t& alarm_switch;
    uint8_t& test;
    uint8_t& low_level;
    uint8_t& level_alarm;
};

Reservoir green_reservoir(AircraftState& s) {
    return {s.hyd_green_level,      s.hyd_green_level_shown, s.hyd_green_alarm_switch,
            s.hyd_green_level_test, s.hyd_green_low_level,   s.hyd_green_level_alarm};
}
Reservoir blue_reservoir(AircraftState& s) {
    return {s.hyd_blue_level,      s.hyd_blue_level_shown, s.hyd_blue_alarm_switch,
            s.hyd_blue_level_test, s.hyd_blue_low_level,   s.hyd_blue_level_alarm};
}

// The test latch holds the lamp (and the alarm) until the switch is set to cancel.
void show_low_level(ShownImages& images, int lamp_image, Reservoir r, bool powered) {
    const bool lit = powered && (r.level < low_level || is_on(r.test));
    images.set(lamp_image, lit);
    r.low_level = lit;
}

void show_alarm_switch(ShownImages& images, int down_image, const Reservoir& r) {
    images.set(down_image, r.alarm_switch == alarm_switch_cancel);
    images.set(down_image + 1, r.alarm_switch != alarm_switch_cancel);
}

void alarm_switch_up(Reservoir r) { move_switch(r.alarm_switch, alarm_switch_normal); }

void alarm_switch_down(Reservoir r) {
    if (r.alarm_switch == alarm_switch_cancel) return;
    move_switch(r.alarm_switch, alarm_switch_cancel);
    r.level_alarm = level_alarm_cancelled;
    r.test = 0;
}

// The fluid the gear actuators hold: 0.00083 gauge units per unit of gear travel.
uint16_t gear_share(double gear) { return to_integer<uint16_t>(gear * 0.0001 * 83 * 0.1); }

uint16_t intact_level(double gear) {
    if (gear < gear_retracted_below) return level_gear_up;
    if (gear > gear_extended_above) return level_gear_down;
    return static_cast<uint16_t>(level_gear_up + gear_share(gear));
}

// Every flap step further out loses fluid; the count starts again with the flaps in.
void leak_with_flap_steps(AircraftState& s) {
    const double flaps = refresh(flaps_for_leak);
    if (flaps == 0.0) {
        s.hyd_leak_flap_count = 0;
    } else if (flaps > static_cast<double>(s.hyd_leak_flap_count) + 1.0) {
        s.hyd_green_leak_base =
            s.hyd_green_leak_base >= leak_per_flap_step ? s.hyd_green_leak_base - leak_per_flap_step : 0;
        s.hyd_leak_flap_count = to_integer<int32_t>(flaps);
    }
}

// What is left once the leak has taken its share; a full reservoir reads as with the gear down.
uint16_t leaking_level(const AircraftState& s, double gear) {
    if (refresh(spoilers_for_leak) > spoilers_drain_above) return level_fluid_lost;
    const auto base = static_cast<uint16_t>(std::min<uint32_t>(s.hyd_green_leak_base, UINT16_MAX));
    if (base < level_fluid_lost) return level_fluid_lost;
    if (gear < gear_retracted_below) return base;
    if (base >= level_gear_up) return level_gear_down;
    if (gear > gear_extended_above) return static_cast<uint16_t>(base + 10);
    return static_cast<uint16_t>(base + gear_share(gear));
}

void update_green_level(AircraftState& s) {
    const double gear = refresh(gear_position);
    if (!is_on(s.hyd_green_leak_failure)) {
        s.hyd_green_leak_base = leak_base_full;
        s.hyd_green_level = is_on(s.hyd_green_loss_failure) ? level_fluid_lost : intact_level(gear);
        return;
    }
    leak_with_flap_steps(s);
    s.hyd_green_level = leaking_level(s, gear);
}

// The needles show the level of the cycle before, and freeze without their supply.
void level_panel_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    const bool panel_powered = is_on(s.hyd_panel_powered);
    if (panel_powered) s.hyd_green_level_shown = s.hyd_green_level;
    if (is_on(s.ac_instrument_bus_powered)) s.hyd_blue_level_shown = s.hyd_blue_level;
    show_low_level(images, 1, green_reservoir(s), panel_powered);
    show_low_level(images, 2, blue_reservoir(s), panel_powered);
    show_alarm_switch(images, 3, green_reservoir(s));
    show_alarm_switch(images, 5, blue_reservoir(s));
    update_green_level(s);
    written.write(g, images);
}

// --- Yellow electric pumps ------------------------------------------------------------------

constexpr uint8_t pump_idle = 0;
constexpr uint8_t pump_charging = 1;
constexpr uint8_t pump_unloading = 2;
constexpr uint8_t command_running = 1;

struct YellowPump {
    uint16_t& pressure;
    uint8_t& pump_state;
    uint8_t& latch;
    uint8_t run;
    uint8_t resting_selector;  // the servo selector position that keeps it at 500 psi
};

YellowPump yellow_pump_1(AircraftState& s) {
    return {s.hyd_yellow_pump_1_pressure, s.hyd_yellow_pump_1_state, s.hyd_yellow_pump_1_latch,
            s.yellow_pump_1_run, 3};  // pump 1 off
}
YellowPump yellow_pump_2(AircraftState& s) {
    return {s.hyd_yellow_pump_2_pressure, s.hyd_yellow_pump_2_state, s.hyd_yellow_pump_2_latch,
            s.yellow_pump_2_run, 1};  // pump 2 off
}

// Alone, the pump charges to 2480 and unloads to 2000 in turn; against a pressurised
// green circuit it reads 2500.
void run_yellow_pump(YellowPump p, uint16_t green) {
    if (p.pressure <= 2470 && !is_on(p.latch)) {
        p.pump_state = pump_charging;
        p.pressure = static_cast<uint16_t>(p.pressure + 30);
    } else if (green >= green_pressurised_from) {
        p.pressure = pumped_pressure;
    } else if (p.pressure >= 2005) {
        p.pump_state = pump_unloading;
        p.latch = 1;
        p.pressure = static_cast<uint16_t>(p.pressure - 5);
    } else {
        p.pump_state = pump_charging;
        p.pressure = 2000;
        p.latch = 0;
    }
}

// Stopped, the pump keeps what the green circuit gives it; with green low it runs down,
// to rest at 500 psi while the servo selector stands on its off position.
void stop_yellow_pump(YellowPump p, uint16_t green, uint8_t servo_selector) {
    p.pump_state = pump_idle;
    if (green >= green_pressurised_from) return;
    if (servo_selector != p.resting_selector) {
        fall_to_zero(p.pressure, p.latch);
    } else if (p.pressure >= 515) {
        p.pressure = static_cast<uint16_t>(p.pressure - 15);
    } else {
        p.pressure = p.pressure >= 485 ? 500 : 0;
        p.latch = 0;
    }
}

void step_yellow_pump(YellowPump p, const AircraftState& s) {
    if (p.run == command_running) {
        run_yellow_pump(p, s.hyd_green_pressure);
    } else {
        stop_yellow_pump(p, s.hyd_green_pressure, s.servo_selector_pos);
    }
}

void yellow_pump_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    images.show_only(1, 2, image_of(s.yellow_pump_selector, {1, 2}));
    step_yellow_pump(yellow_pump_1(s), s);
    step_yellow_pump(yellow_pump_2(s), s);
    s.hyd_yellow_pressure =
        s.hyd_yellow_pump_2_pressure != 0 ? s.hyd_yellow_pump_2_pressure : s.hyd_yellow_pump_1_pressure;
    const bool charging =
        s.hyd_yellow_pump_1_state == pump_charging || s.hyd_yellow_pump_2_state == pump_charging;
    images.set(3,
               is_on(s.emergency_battery_bus_powered) && s.hyd_yellow_pressure < pumped_pressure && charging);
    written.write(g, images);
}

// --- Red emergency pump -------------------------------------------------------------------------

constexpr uint8_t red_selector_off = 0;
constexpr uint8_t red_spinup_full = 30;
constexpr uint8_t red_pump_runs_from = 25;
constexpr uint8_t bleed_released = 0;
constexpr uint8_t bleed_to_charge = 1;
constexpr uint8_t bleed_charged = 2;
constexpr double brake_application = 8000.0;
constexpr uint32_t flap_sample_ticks = 30;
constexpr double flaps_moving_above_deg = 0.1;
constexpr double gear_in_transit_from = 10.0;
constexpr double gear_in_transit_to = 16100.0;

MODULE_VAR on_ground = sim_var(var::on_ground);
MODULE_VAR wheel_brakes = sim_var(var::wheel_brakes);
MODULE_VAR parking_brake = sim_var(var::parking_brake);
MODULE_VAR tick_counter = sim_var(var::tick_counter);
MODULE_VAR flaps_for_sampler = sim_var(var::flap_angle_deg);
MODULE_VAR gear_for_red_demand = sim_var(var::gear_position);

bool red_selector_runs(uint8_t selector) { return selector == 1 || selector == 2; }

void spin_red_pump(AircraftState& s) {
    if (s.red_pump_selector == red_selector_off) {
        if (s.red_pump_spinup > 0) --s.red_pump_spinup;
    } else if (red_selector_runs(s.red_pump_selector) && is_on(s.emergency_battery_bus_powered)) {
        if (s.red_pump_spinup < red_spinup_full) ++s.red_pump_spinup;
    }
}

// A wheel-brake application on the ground, parking brake off, is charged to the red
// circuit once; releasing the pedals to 8000 or less re-arms it.
void detect_brake_bleed(AircraftState& s) {
    const bool grounded = refresh(on_ground) == 1.0;
    const double brakes = refresh(wheel_brakes);
    const bool parked = refresh(parking_brake) != 0.0;
    if (grounded && brakes > brake_application && !parked && s.red_brake_bleed == bleed_released) {
        s.red_brake_bleed = bleed_to_charge;
    }
    if (brakes <= brake_application) s.red_brake_bleed = bleed_released;
}

// Over 30 ticks the emergency flap drive is seen moving when the flap angle changes by
// more than 0.1 degree.
void sample_emergency_flaps(AircraftState& s) {
    if (s.emergency_flap_lever != 1 && s.emergency_flap_lever != 2) {
        s.emergency_flaps_moving = 0;
        s.flap_sampling = 0;
        return;
    }
    const uint32_t now = to_integer<uint32_t>(refresh(tick_counter));
    if (!is_on(s.flap_sampling)) {
        s.flap_sample_deadline = now + flap_sample_ticks;
        constexpr double f32_max = std::numeric_limits<float>::max();
        s.flap_sample_angle = static_cast<float>(std::clamp(refresh(flaps_for_sampler), -f32_max, f32_max));
        s.flap_sampling = 1;
    } else if (now > s.flap_sample_deadline) {
        const double moved = refresh(flaps_for_sampler) - static_cast<double>(s.flap_sample_angle);
        s.emergency_flaps_moving = moved > flaps_moving_above_deg || moved < -flaps_moving_above_deg;
        s.flap_sampling = 0;
    }
}

void draw_brake_application(AircraftState& s) {
    s.hyd_red_pressure = s.hyd_red_pressure >= 50 ? static_cast<uint16_t>(s.hyd_red_pressure - 50) : 0;
    s.red_brake_bleed = bleed_charged;
}

// Holds the pressure round a demand: unloads 50 psi above the band, charges 15 below it.
struct Demand {
    uint16_t target, unload_from, charge_to;
};
constexpr Demand gear_extension{1500, 1550, 1470};
constexpr Demand flap_drive{1000, 1050, 985};

void hold_demand(AircraftState& s, const Demand& d) {
    uint16_t& p = s.hyd_red_pressure;
    if (p >= d.unload_from) {
        s.red_pump_state = pump_unloading;
        p = static_cast<uint16_t>(p - 50);
    } else if (p <= d.charge_to) {
        s.red_pump_state = pump_charging;
        p = static_cast<uint16_t>(p + 15);
    } else {
        p = d.target;
    }
}

void regulate_red_circuit(AircraftState& s) {
    s.red_circuit_charged = 1;
    const double gear = refresh(gear_for_red_demand);
    const bool gear_in_transit = gear > gear_in_transit_from && gear < gear_in_transit_to;
    uint16_t& p = s.hyd_red_pressure;
    if (gear_in_transit && is_on(s.emergency_gear_lever)) {
        hold_demand(s, gear_extension);
    } else if (is_on(s.emergency_flaps_moving)) {
        hold_demand(s, flap_drive);
    } else if (p <= 2485) {
        s.red_pump_state = pump_charging;
        p = static_cast<uint16_t>(p + 15);
    } else if (p >= 2515) {
        s.red_pump_state = pump_idle;
        p = static_cast<uint16_t>(p - 15);
    } else {
        s.red_pump_state = pump_idle;
        p = pumped_pressure;
    }
}

void run_red_pump(AircraftState& s) {
    sample_emergency_flaps(s);
    if (s.red_brake_bleed == bleed_to_charge) {
        draw_brake_application(s);
    } else if (s.hyd_red_pressure <= 2470 && !is_on(s.red_circuit_charged) &&
               s.red_brake_bleed == bleed_released) {
        s.red_pump_state = pump_charging;
        s.hyd_red_pressure = static_cast<uint16_t>(s.hyd_red_pressure + 30);
    } else {
        regulate_red_circuit(s);
    }
}

// The accumulator alone: braking draws on it only while green does not take the brakes.
void rest_red_pump(AircraftState& s) {
    s.red_pump_state = pump_idle;
    s.red_circuit_charged = 0;
    if (s.red_brake_bleed == bleed_to_charge && s.hyd_green_pressure < green_pressurised_from)
        draw_brake_application(s);
}

void red_pump_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    images.show_only(1, 3, image_of(s.red_pump_selector, {1, red_selector_off, 2}));
    spin_red_pump(s);
    detect_brake_bleed(s);
    if (s.red_pump_spinup >= red_pump_runs_from) {
        run_red_pump(s);
    } else {
        rest_red_pump(s);
    }
    const uint16_t p = s.hyd_red_pressure;
    const bool working = (s.red_pump_state == pump_unloading && p < 2000) ||
                         (s.red_pump_state == pump_charging && p < pumped_pressure);
    images.set(4,
               is_on(s.emergency_battery_bus_powered) && s.red_pump_selector != red_selector_off && working);
    written.write(g, images);
}

// --- Pressure gauges -------------------------------------------------------------------------

constexpr uint16_t dial_top = 5000;

constexpr NONLINEARITY circuit_dial[] = {
    {{133, 49}, 0, 0},    {{122, 111}, 1000, 0}, {{66, 138}, 2000, 0},
    {{11, 105}, 3000, 0}, {{7, 41}, 4000, 0},    {{53, 3}, 5000, 0},
};
constexpr NONLINEARITY red_dial[] = {
    {{119, 22}, 0, 0},    {{138, 84}, 1000, 0}, {{97, 134}, 2000, 0},
    {{33, 129}, 3000, 0}, {{0, 72}, 4000, 0},   {{29, 15}, 5000, 0},
};

template <size_t N, class Value>
constexpr std::array<ElementSpec, 2> pressure_gauge(int32_t face, PIXPOINT pivot,
                                                    const NONLINEARITY (&dial)[N], Value value) {
    constexpr int32_t needle_bitmap = 1888;
    return elements({
        background(face),
        needle(needle_bitmap,
               {.pivot = pivot,
                .bitmap_pivot = hydraulic::needle_bitmap_pivot,
                .flags = hydraulic::needle_flags,
                .table = table(dial),
                .max_degrees_per_second = 6},
               value),
    });
}

// The level needles, each table from empty to full.
constexpr NONLINEARITY blue_level_dial[] = {
    {{189, 126}, 0, 0}, {{171, 106}, 10, 0}, {{167, 73}, 20, 0}, {{176, 52}, 60, 0}, {{188, 40}, 70, 0},
};
constexpr NONLINEARITY green_level_dial[] = {
    {{141, 126}, 0, 0}, {{153, 114}, 10, 0}, {{163, 73}, 20, 0},
    {{163, 63}, 50, 0}, {{158, 50}, 60, 0},  {{142, 40}, 70, 0},
};

}  // namespace

// clang-format off
ZV_GAUGE(hydrau_gbvalves_tz,
         {.width_mm = 317, .callback = on_pre_update([](GAUGEHDR& g) { valve_panel_pre_update(g, state); })},
         elements({
             background(2160),
             icon(2320, {43, 120}, hidden_image),   // green 1 flow indicator closed
             icon(2336, {43, 120}, hidden_image),   //                        open
             icon(2320, {121, 116}, hidden_image),  // green 2
             icon(2336, {121, 116}, hidden_image),
             icon(2320, {200, 113}, hidden_image),  // blue 1
             icon(2336, {200, 113}, hidden_image),
             icon(2320, {282, 108}, hidden_image),  // blue 2
             icon(2336, {282, 108}, hidden_image),
             icon(2096, {37, 56}, hidden_image),    // green 1 switch down (closed)
             icon(2144, {32, 39}),                  //                 up (open)
             icon(2096, {111, 51}, hidden_image),   // green 2
             icon(2144, {106, 34}),
             icon(2096, {189, 48}, hidden_image),   // blue 1
             icon(2144, {185, 31}),
             icon(2096, {268, 44}, hidden_image),   // blue 2
             icon(2144, {263, 26}),
             icon(2304, {3, 82}, hidden_image),     // guard lifted
             icon(2176, {0, 45}),                   // guard closed
         }),
         areas({
             area({21, 15, 50, 45},  CURSOR_UPARROW,   MOUSE_LEFTSINGLE, [] { valve_up_click(state.hyd_valve_green_1_switch); }),
             area({21, 60, 50, 45},  CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { valve_down_click(state.hyd_valve_green_1_switch); }),
             area({90, 10, 50, 45},  CURSOR_UPARROW,   MOUSE_LEFTSINGLE, [] { valve_up_click(state.hyd_valve_green_2_switch); }),
             area({90, 55, 50, 45},  CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { valve_down_click(state.hyd_valve_green_2_switch); }),
             area({167, 4, 50, 45},  CURSOR_UPARROW,   MOUSE_LEFTSINGLE, [] { valve_up_click(state.hyd_valve_blue_1_switch); }),
             area({167, 49, 50, 45}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { valve_down_click(state.hyd_valve_blue_1_switch); }),
             area({248, 0, 50, 45},  CURSOR_UPARROW,   MOUSE_LEFTSINGLE, [] { valve_up_click(state.hyd_valve_blue_2_switch); }),
             area({248, 45, 50, 45}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { valve_down_click(state.hyd_valve_blue_2_switch); }),
         }));

ZV_GAUGE(hydrau_lowflow_g_tz,
         {.width_mm = 105,
          .callback = on_pre_update([](GAUGEHDR& g) {
              show_low_flow(g, state.hyd_pump_green_1_pressure, state.hyd_pump_green_2_pressure, state);
          })},
         elements({
             background(1792),
             icon(512, {0, 52}, lamp),   // green 1
             icon(512, {71, 60}, lamp),  // green 2
             icon(512, {42, 0}, lamp),   // never lit
         }),
         no_areas);

ZV_GAUGE(hydrau_lowflow_b_tz,
         {.width_mm = 142,
          .callback = on_pre_update([](GAUGEHDR& g) {
              show_low_flow(g, state.hyd_pump_blue_1_pressure, state.hyd_pump_blue_2_pressure, state);
          })},
         elements({
             background(1664),
             icon(512, {41, 59}, lamp),   // blue 1
             icon(512, {116, 68}, lamp),  // blue 2
             icon(512, {86, 5}, lamp),    // never lit
         }),
         no_areas);

ZV_GAUGE(hydrau_level_tz,
         {.width_mm = 295, .callback = on_pre_update([](GAUGEHDR& g) { level_panel_pre_update(g, state); })},
         elements({
             background(1616),
             icon(512, {56, 117}, lamp),             // green low level
             icon(512, {261, 117}, lamp),            // blue low level
             icon(4160, {52, 77}, hidden_image),     // green alarm switch down (cancel)
             icon(4144, {52, 68}),                   //                    up (normal)
             icon(4160, {258, 77}, hidden_image),    // blue alarm switch down
             icon(4144, {258, 68}),                  //                   up
             needle(1600, {.pivot = {218, 82}, .bitmap_pivot = hydraulic::needle_bitmap_pivot, .flags = hydraulic::needle_flags,
                           .table = table(blue_level_dial), .max_degrees_per_second = 6},
                    [] { return static_cast<double>(state.hyd_blue_level_shown); }),
             needle(1600, {.pivot = {112, 82}, .bitmap_pivot = hydraulic::needle_bitmap_pivot, .flags = hydraulic::needle_flags,
                           .table = table(green_level_dial), .max_degrees_per_second = 6},
                    [] { return static_cast<double>(state.hyd_green_level_shown); }),
             icon(1632, {108, 65}),                  // covers over the needle hubs
             icon(1648, {201, 65}),
         }),
         areas({
             area({40, 34, 50, 45},   CURSOR_UPARROW,   MOUSE_LEFTSINGLE, [] { alarm_switch_up(green_reservoir(state)); }),
             area({40, 79, 50, 45},   CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { alarm_switch_down(green_reservoir(state)); }),
             area({245, 34, 50, 45},  CURSOR_UPARROW,   MOUSE_LEFTSINGLE, [] { alarm_switch_up(blue_reservoir(state)); }),
             area({245, 79, 50, 45},  CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { alarm_switch_down(blue_reservoir(state)); }),
             area({51, 155, 30, 30},  CURSOR_HAND,      MOUSE_LEFTSINGLE, [] { state.hyd_green_level_test = 1; }),
             area({253, 155, 30, 30}, CURSOR_HAND,      MOUSE_LEFTSINGLE, [] { state.hyd_blue_level_test = 1; }),
         }));

ZV_GAUGE(hydrau_pump_yellow_tz,
         {.width_mm = 130, .callback = on_pre_update([](GAUGEHDR& g) { yellow_pump_pre_update(g, state); })},
         elements({
             background(2080),
             icon(2112, {22, 33}),                // selector on 1
             icon(2128, {39, 35}, hidden_image),  // selector on 2
             icon(384, {101, 43}, lamp),          // running
         }),
         areas({
             area({0, 12, 42, 50},  CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.yellow_pump_selector, 1); }),
             area({42, 12, 42, 50}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.yellow_pump_selector, 2); }),
         }));

ZV_GAUGE(hydrau_pump_red_tz,
         {.width_mm = 147, .callback = on_pre_update([](GAUGEHDR& g) { red_pump_pre_update(g, state); })},
         elements({
             background(2064),
             icon(2112, {76, 125}, hidden_image),  // selector on 1
             icon(1024, {87, 128}),                // off
             icon(2128, {93, 128}, hidden_image),  // on 2
             icon(384, {92, 60}, lamp),            // running
         }),
         areas({
             area({54, 107, 26, 50},  CURSOR_HAND,      MOUSE_LEFTSINGLE, [] { move_switch(state.red_pump_selector, 1); }),
             area({82, 107, 26, 50},  CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.red_pump_selector, red_selector_off); }),
             area({108, 107, 26, 50}, CURSOR_HAND,      MOUSE_LEFTSINGLE, [] { move_switch(state.red_pump_selector, 2); }),
         }));

//       gauge                                       face  needle pivot  dial           circuit pressure, clamped back
ZV_GAUGE(hydrau_press_green_tz,  {.width_mm = 140}, pressure_gauge(1904, {70, 70}, circuit_dial, [] { return clamp_back<uint16_t>(state.hyd_green_pressure, 0, dial_top); }),  no_areas);
ZV_GAUGE(hydrau_press_blue_tz,   {.width_mm = 140}, pressure_gauge(1904, {70, 70}, circuit_dial, [] { return clamp_back<uint16_t>(state.hyd_blue_pressure, 0, dial_top); }),   no_areas);
ZV_GAUGE(hydrau_press_yellow_tz, {.width_mm = 140}, pressure_gauge(2048, {70, 70}, circuit_dial, [] { return clamp_back<uint16_t>(state.hyd_yellow_pressure, 0, dial_top); }), no_areas);
ZV_GAUGE(hydrau_press_red_tz,    {.width_mm = 140}, pressure_gauge(1920, {70, 69}, red_dial,     [] { return clamp_back<uint16_t>(state.hyd_red_pressure, 0, dial_top); }),    no_areas);

// The five labels, lit with the panel.
ZV_GAUGE(hydrau_lum1_tz, {.width_mm = 93}, elements({background(1808, transparent | luminous)}));
ZV_GAUGE(hydrau_lum2_tz, {.width_mm = 93}, elements({background(1824, transparent | luminous)}));
ZV_GAUGE(hydrau_lum3_tz, {.width_mm = 93}, elements({background(1840, transparent | luminous)}));
ZV_GAUGE(hydrau_lum4_tz, {.width_mm = 93}, elements({background(1856, transparent | luminous)}));
ZV_GAUGE(hydrau_lum5_tz, {.width_mm = 93}, elements({background(1872, transparent | luminous)}));
// clang-format on

}  // namespace zentavio
