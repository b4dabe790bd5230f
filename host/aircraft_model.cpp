#include "host/aircraft_model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/aircraft_model_lights.h"
#include "host/aircraft_model_clock.h"
#include "host/aircraft_model_radios.h"
#include "host/aircraft_model_tables.h"
#include "host/stand_in_host.h"
#include "module/host_services.h"

namespace zentavio::host {

namespace {

// Events that put a simulator variable at a value.
constexpr SetOnEvent set_on_event[] = {
    {event::sim_avionics_on, var::sim_avionics_switch, 1.0},  // the simulator's own electrical switches
    {event::sim_battery_on, var::sim_battery_switch, 1.0},
    {event::sim_tadg_on, var::sim_tadg_switch, 1.0},
    {event::sim_generator_1_on, var::sim_generator_1_switch, 1.0},
    {event::sim_generator_2_on, var::sim_generator_2_switch, 1.0},
    {event::panel_lights_on, var::panel_lights, 1.0},
    {event::panel_lights_off, var::panel_lights, 0.0},
};

// Events that flip a simulator switch.
struct ToggleOnEvent {
    uint32_t event;
    uint32_t var;
};
constexpr ToggleOnEvent toggle_on_event[] = {
    {event::light_620_switch_over, var::light_620},
    {event::light_622_switch_over, var::light_622},
};

constexpr uint32_t gear_and_cabin_light_events[] = {event::gear_up, event::gear_down, event::cabin_light_switch_over};
// The switches-and-gear part answers every event in any of the three lists joined here.
constexpr auto switch_and_gear_events = events_of(set_on_event, toggle_on_event, gear_and_cabin_light_events);

constexpr uint32_t gear_handle = 331;
constexpr uint32_t gear_legs[] = {332, 333, 334};

// Full travel from 0 to 16383 takes 8 seconds, about 2048 units a second.
constexpr double gear_travel_s = 8.0;
constexpr uint32_t altitudes_ft[] = {73, 74};  // both follow the vertical speed
constexpr double feet_per_metre = 3.28084;
constexpr const char* cabin_light = "(A:Light cabin,bool)";

// Moves at most max_step toward the target and lands exactly on it once within reach:
// move_toward(0, 16383, 1000) gives 1000, and move_toward(16000, 16383, 1000) gives 16383.
double move_toward(double value, double target, double max_step) {
    if (std::abs(target - value) <= max_step) return target;
    return value + (target > value ? max_step : -max_step);
}

}  // namespace

AircraftModel::AircraftModel(Host& host) : host_(host) {
    // route ORs bits, so an event listed by several parts reaches each of them: gear_up reaches
    // both controls and switches_and_gear.
    route(ControlsModel::answered_events(), Part::controls);
    route(events_answered_by_autopilot(), Part::autopilot);
    route(events_answered_by_axes(), Part::control_axes);
    route(events_answered_by_lights_and_ice(), Part::lights_and_ice);
    route(events_answered_by_radios(), Part::radios);
    route(events_answered_by_clock(), Part::clock);
    route(EngineModel::answered_events(), Part::engines);
    route(switch_and_gear_events, Part::switches_and_gear);
    route(EngineInstrumentsModel::answered_events(), Part::engine_instruments);
    route(HydraulicsModel::answered_events(), Part::hydraulics);
    route(events_answered_by_air_data(), Part::air_data);
    route(ExitsModel::answered_events(), Part::exits);
    host_.on_event = [this](uint32_t id, uint32_t value) { on_event(id, value); };
    // Each cycle advances the model by one cycle's fixed share of a second, not by measured time.
    host_.on_cycle_end = [this] { step(1.0 / cycles_per_second); };
    host_.on_cycle_start = [this] {
        if (!enabled_) return;
        engines_.start_cycle(host_);
        show_time_of_day(host_);
        controls_.start_cycle(host_);
    };
}

AircraftModel::~AircraftModel() {
    host_.on_event = nullptr;
    host_.on_cycle_end = nullptr;
    host_.on_cycle_start = nullptr;
}

void AircraftModel::route(std::span<const uint32_t> events, Part part) {
    for (uint32_t id : events) {
        // The subtraction is unsigned, so an id below first_routed_event wraps to a huge value and
        // fails the same check. Any part's list holding an event outside 0x10000..0x107FF throws
        // during construction.
        const uint32_t k = id - first_routed_event;
        if (k >= routed_events) throw std::logic_error("an aircraft event beyond the routing table");
        parts_of_event_[k] |= static_cast<Parts>(1u << static_cast<unsigned>(part));
    }
}

// (The window requests never come here: they are the host's own business.)
void AircraftModel::on_event(uint32_t id, uint32_t value) {
    const Parts parts = parts_answering(id);
    // Disabled, or an event no part answers: no part sees it.
    if (!enabled_ || parts == 0) return;
    if (answers(parts, Part::controls)) {
        // A refusal stops the whole dispatch, and controls comes first. A gear-up on the ground
        // therefore never reaches switches_and_gear, and the gear stays down.
        if (controls_.refuses(host_, id)) return;
        controls_.on_event(id);
    }
    if (answers(parts, Part::autopilot)) apply_autopilot_event(autopilot_, host_, id, value);
    if (answers(parts, Part::control_axes)) apply_axis_event(host_, id, value);
    if (answers(parts, Part::lights_and_ice)) apply_light_and_ice_event(host_, id, value);
    if (answers(parts, Part::radios)) apply_radio_event(host_, id, value);
    if (answers(parts, Part::clock)) apply_clock_event(host_, id);
    if (answers(parts, Part::engines)) engines_.on_event(host_, id);
    if (answers(parts, Part::switches_and_gear)) on_switch_or_gear_event(id);
    if (answers(parts, Part::engine_instruments)) engine_instruments_.on_event(host_, id, value);
    if (answers(parts, Part::hydraulics)) hydraulics_.on_event(host_, id, value);
    if (answers(parts, Part::air_data)) apply_air_data_event(host_, id, value);
    if (answers(parts, Part::exits)) exits_.on_event(host_, id);
}

void AircraftModel::on_switch_or_gear_event(uint32_t id) {
    apply_set_on_event(host_, set_on_event, id);
    for (const ToggleOnEvent& e : toggle_on_event) {
        // 0 becomes 1 and any other value becomes 0.
        if (e.event == id) host_.set_var(e.var, host_.var(e.var) == 0.0 ? 1.0 : 0.0);
    }
    switch (id) {
        case event::gear_up: gear_target_ = 0.0; break;
        case event::gear_down: gear_target_ = 16383.0; break;
        case event::cabin_light_switch_over: {
            const double lit = host_.calculator_answer(cabin_light).value_or(0.0);
            // The cabin light lives in a calculator answer; with no answer yet it counts as off,
            // so the first switch-over lights it.
            host_.answer(cabin_light, lit == 0.0 ? 1.0 : 0.0);
            break;
        }
        default: break;
    }
    // gear_moving_ is never cleared: after the first gear event the model owns the leg and handle
    // variables for good.
    if (id == event::gear_up || id == event::gear_down) gear_moving_ = true;
}

void AircraftModel::step(double seconds) {
    if (!enabled_) return;
    engines_.end_cycle(host_);
    // The instruments see the lit state that the engines' end_cycle has just settled.
    engine_instruments_.step(host_, {engine_lit(0), engine_lit(1)}, seconds);
    step_movements(seconds);
    // The autopilot sets the vertical speed before step_altitude, so a change made this cycle
    // already moves the altitude this cycle.
    fly_by_autopilot(autopilot_, host_, seconds);
    step_altitude(seconds);
    controls_.step(host_);
    // The controls' failure flag must reach the hydraulics before their step for the flaps to hold
    // in the same cycle.
    hydraulics_.flaps_held = controls_.hydraulic_failure;
    hydraulics_.step(host_, seconds);
    // The weight is answered on the first step, not in the constructor, so that a scenario's own
    // answer given before then wins.
    if (!weight_answered_) {
        answer_air_data(host_);
        weight_answered_ = true;
    }
    exits_.end_cycle();
}

void AircraftModel::step_movements(double seconds) {
    if (gear_moving_) {
        for (uint32_t leg : gear_legs) {
            // With seconds = 0.5 each leg moves at most 16383 / 8 * 0.5 = 1023.9 units.
            host_.set_var(leg, move_toward(host_.var(leg), gear_target_, 16383.0 / gear_travel_s * seconds));
        }
        // The handle reads 1 whenever the target is down (16383) and 0 when it is up.
        host_.set_var(gear_handle, gear_target_ > 0.0 ? 1.0 : 0.0);
    }
}

// Airborne, the altitude follows the vertical speed (metres per second x 256); on the
// ground, and in level flight, the scenario's altitude stays as it was set.
void AircraftModel::step_altitude(double seconds) {
    if (host_.var(var::on_ground) == 1.0) return;
    // 256 units make 1 m/s, so 256 units for one second climb 3.28084 ft.
    const double climb_ft = host_.var(var::vertical_speed) / 256.0 * feet_per_metre * seconds;
    // A zero rate changes nothing, and a NaN or infinite rate is kept out of both altitudes.
    if (climb_ft == 0.0 || !std::isfinite(climb_ft)) return;
    for (uint32_t altitude : altitudes_ft) host_.set_var(altitude, host_.var(altitude) + climb_ft);
}

}  // namespace zentavio::host
