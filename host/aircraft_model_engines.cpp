#include "host/aircraft_model_engines.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "host/aircraft_model_tables.h"
#include "host/stand_in_host.h"
#include "module/host_services.h"
#include "module/numeric.h"

namespace zentavio::host {

namespace {

// Tank levels are percent x 83886.08 (full = 8388608); capacities in gallons.
constexpr double level_per_percent = 83886.08;

// Fuel selector codes and the level variable of the tank each names.
struct Tank {
    int32_t selector;
    uint32_t level;
};
constexpr Tank tanks[] = {{2, 291}, {3, 297}, {4, 293}, {5, 299}};

struct EngineVars {
    uint32_t starter_event;
    uint32_t turbine_speed;  // percent
    uint32_t engine_speed;   // the same spool as the module reads it elsewhere
    uint32_t throttle;
    uint32_t mixture;
    uint32_t fuel_selector;  // integer
    uint32_t fuel_valve;
    uint32_t failed;         // 1.0 failed
};
constexpr EngineVars engine_vars[] = {
    {event::engine_1_starter, 625, 624, var::throttle_1, var::mixture_1, var::fuel_selector_1, var::sim_fuel_valve_1, 564},
    {event::engine_2_starter, 644, 643, var::throttle_2, var::mixture_2, var::fuel_selector_2, var::sim_fuel_valve_2, 574},
};

// Events that put a variable at a value.
constexpr SetOnEvent set_on_event[] = {
    {event::mixture_1_on, var::mixture_1, 1.0},
    {event::mixture_1_cut_off, var::mixture_1, 0.0},
    {event::mixture_2_on, var::mixture_2, 1.0},
    {event::mixture_2_cut_off, var::mixture_2, 0.0},
    {event::throttle_1_idle, var::throttle_1, 0.0},
    {event::throttle_2_idle, var::throttle_2, 0.0},
    {event::fuel_selector_1_off, var::fuel_selector_1, 0},
    {event::fuel_selector_1_left_main, var::fuel_selector_1, 2},
    {event::fuel_selector_1_right_main, var::fuel_selector_1, 3},
    {event::fuel_selector_1_left_aux, var::fuel_selector_1, 4},
    {event::fuel_selector_1_right_aux, var::fuel_selector_1, 5},
    {event::fuel_selector_2_off, var::fuel_selector_2, 0},
    {event::fuel_selector_2_left_main, var::fuel_selector_2, 2},
    {event::fuel_selector_2_right_main, var::fuel_selector_2, 3},
    {event::fuel_selector_2_left_aux, var::fuel_selector_2, 4},
    {event::fuel_selector_2_right_aux, var::fuel_selector_2, 5},
};

// Throttle steps within 0..1.
struct StepOnEvent {
    uint32_t event;
    uint32_t var;
    double step;
};
constexpr StepOnEvent step_on_event[] = {
    {event::throttle_1_increase, var::throttle_1, +0.05},
    {event::throttle_1_decrease, var::throttle_1, -0.05},
    {event::throttle_2_increase, var::throttle_2, +0.05},
    {event::throttle_2_decrease, var::throttle_2, -0.05},
};

struct ToggleOnEvent {
    uint32_t event;
    uint32_t var;
};
constexpr ToggleOnEvent toggle_on_event[] = {
    {event::fuel_valve_1_toggle, var::sim_fuel_valve_1},
    {event::fuel_valve_2_toggle, var::sim_fuel_valve_2},
};

constexpr uint32_t starter_events[] = {engine_vars[0].starter_event, engine_vars[1].starter_event};
static_assert(std::size(starter_events) == std::size(engine_vars));
constexpr auto engine_events = events_of(set_on_event, step_on_event, toggle_on_event, starter_events);

// A parked aircraft: engine 1 on the left, engine 2 on the right auxiliary tank, valves
// open, mains at 80 % of 1500 gal, auxiliaries full with 300 gal.
struct ParkedValue {
    uint32_t var;
    double value;
};
constexpr ParkedValue parked_values[] = {
    {var::fuel_selector_1, 4},
    {var::fuel_selector_2, 5},
    {var::sim_fuel_valve_1, 1.0},
    {var::sim_fuel_valve_2, 1.0},
    {306, 6.7},  // fuel weight, lb per gallon
    {292, 1500.0},
    {298, 1500.0},
    {291, 80.0 * level_per_percent},
    {297, 80.0 * level_per_percent},
    {294, 300.0},
    {300, 300.0},
    {293, 100.0 * level_per_percent},
    {299, 100.0 * level_per_percent},
};

constexpr double cranking_pct = 28.0;      // the starter alone turns the engine no faster
constexpr double cranking_step_pct = 0.5;  // per cycle
constexpr double light_off_pct = 15.0;
constexpr double idle_pct = 60.0;
constexpr double full_pct = 100.0;
constexpr double running_step_pct = 0.4;
constexpr double windmill_step_pct = 0.5;
constexpr double windmill_max_pct = 25.0;
constexpr double windmill_kt_per_pct = 10.0;

double move_toward(double value, double target, double max_step) {
    if (!std::isfinite(value)) return target;
    if (std::abs(target - value) <= max_step) return target;
    return value + (target > value ? max_step : -max_step);
}

// NaN counts as nothing: an idle throttle, no airflow.
double clamped(double value, double lowest, double highest) {
    return std::isnan(value) ? lowest : std::clamp(value, lowest, highest);
}

double windmill_pct(const Host& host) {
    return clamped(host.var(var::indicated_airspeed_kt) / windmill_kt_per_pct, 0.0, windmill_max_pct);
}

}  // namespace

bool fuel_available(const Host& host, size_t engine) {
    if (engine >= std::size(engine_vars)) return false;
    const EngineVars& v = engine_vars[engine];
    const auto selector = to_integer<int32_t>(host.var(v.fuel_selector));
    const Tank* tank = std::find_if(std::begin(tanks), std::end(tanks), [&](const Tank& t) { return t.selector == selector; });
    return host.var(v.mixture) >= 0.5 && tank != std::end(tanks) && host.var(v.fuel_valve) == 1.0 &&
           host.var(v.failed) == 0.0 && host.var(tank->level) > 0.0;
}

void EngineModel::park(Host& host) {
    for (const ParkedValue& p : parked_values) {
        if (!host.has_var(p.var)) host.set_var(p.var, p.value);
    }
    for (size_t i = 0; i < engines_.size(); ++i) {
        engines_[i].lit = host.var(engine_vars[i].turbine_speed) >= light_off_pct && fuel_available(host, i);
    }
    parked_ = true;
}

void EngineModel::start_cycle(Host& host) {
    if (!parked_) park(host);
}

void EngineModel::on_event(Host& host, uint32_t id) {
    apply_set_on_event(host, set_on_event, id);
    for (const StepOnEvent& e : step_on_event) {
        if (e.event == id) host.set_var(e.var, clamped(host.var(e.var) + e.step, 0.0, 1.0));
    }
    for (const ToggleOnEvent& e : toggle_on_event) {
        if (e.event == id) host.set_var(e.var, host.var(e.var) == 0.0 ? 1.0 : 0.0);
    }
    for (size_t i = 0; i < engines_.size(); ++i) {
        if (engine_vars[i].starter_event == id) engines_[i].starter_engaged = true;
    }
}

std::span<const uint32_t> EngineModel::answered_events() { return engine_events; }

void EngineModel::end_cycle(Host& host) {
    for (size_t i = 0; i < engines_.size(); ++i) step_engine(host, i);
}

// A lit engine runs toward 60 % at idle .. 100 % at full throttle and goes out at once
// without fuel; on the starter alone it cranks up to 28 % (a start without fuel never
// reaches the 40 % that ends a start sequence), lighting off from 15 % with fuel; else it
// windmills at a tenth of the airspeed, up to 25 %.
void EngineModel::step_engine(Host& host, size_t i) {
    const EngineVars& v = engine_vars[i];
    Engine& e = engines_[i];
    const bool cranking = e.starter_engaged;
    e.starter_engaged = false;
    const bool fuel = fuel_available(host, i);
    const double speed = host.var(v.turbine_speed);
    if (!fuel) e.lit = false;
    if (!e.lit && cranking && fuel && speed >= light_off_pct) e.lit = true;
    double next = speed;
    if (e.lit) {
        const double target = idle_pct + (full_pct - idle_pct) * clamped(host.var(v.throttle), 0.0, 1.0);
        next = move_toward(speed, target, running_step_pct);
    } else if (cranking) {
        next = speed >= cranking_pct ? speed : move_toward(speed, cranking_pct, cranking_step_pct);
    } else {
        next = move_toward(speed, windmill_pct(host), windmill_step_pct);
    }
    if (next != speed || e.lit || cranking) {
        host.set_var(v.turbine_speed, next);
        host.set_var(v.engine_speed, next);
    }
}

}  // namespace zentavio::host
