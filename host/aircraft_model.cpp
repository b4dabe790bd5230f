#include "host/aircraft_model.h"

#include <algorithm>
#include <cmath>

#include "host/stand_in_host.h"
#include "module/host_services.h"

namespace zentavio::host {

namespace {

// Events that put a simulator variable at a value.
struct SetOnEvent {
    uint32_t event;
    uint32_t var;
    double value;
};
constexpr SetOnEvent set_on_event[] = {
    {event::sim_avionics_on, var::sim_avionics_switch, 1.0},  // the simulator's own electrical switches
    {event::sim_battery_on, var::sim_battery_switch, 1.0},
    {event::sim_tadg_on, var::sim_tadg_switch, 1.0},
    {event::sim_generator_1_on, var::sim_generator_1_switch, 1.0},
    {event::sim_generator_2_on, var::sim_generator_2_switch, 1.0},
    {event::panel_lights_on, var::panel_lights, 1.0},
    {event::panel_lights_off, var::panel_lights, 0.0},
    {0x101BF, 560, 1.0},  // engine 1 mixture on
    {0x101C3, 560, 0.0},  // engine 1 cut-off
    {0x101C4, 570, 1.0},  // engine 2 mixture on
    {0x101C8, 570, 0.0},  // engine 2 cut-off
    {0x101AF, 558, 0.0},  // engine 1 throttle to idle
    {0x101B4, 568, 0.0},  // engine 2 throttle to idle
};

// Events that flip a simulator switch.
struct ToggleOnEvent {
    uint32_t event;
    uint32_t var;
};
constexpr ToggleOnEvent toggle_on_event[] = {
    {event::light_620_switch_over, var::light_620},
    {event::light_622_switch_over, var::light_622},
    {0x100D8, 323},  // parking brake
};

// Events that move a lever by one step within its travel.
struct StepOnEvent {
    uint32_t event;
    uint32_t var;
    double step;
    double lowest;
    double highest;
};
constexpr StepOnEvent step_on_event[] = {
    {0x101AC, 558, +0.05, 0.0, 1.0},  // engine 1 throttle
    {0x101AE, 558, -0.05, 0.0, 1.0},
    {0x101B1, 568, +0.05, 0.0, 1.0},  // engine 2 throttle
    {0x101B3, 568, -0.05, 0.0, 1.0},
    {0x100DE, 328, +3200.0, 0.0, 16000.0},  // flap handle, one notch down
    {0x100DF, 328, -3200.0, 0.0, 16000.0},  // one notch up
};

struct Engine {
    uint32_t starter_event;
    uint32_t turbine_speed;  // percent
    uint32_t engine_speed;   // percent, the same spool as the module reads it elsewhere
    uint32_t mixture;
    uint32_t throttle;
};
constexpr Engine engine_vars[] = {
    {0x102FC, 625, 624, 560, 558},
    {0x102FD, 644, 643, 570, 568},
};

constexpr uint32_t gear_handle = 331;
constexpr uint32_t gear_legs[] = {332, 333, 334};
constexpr uint32_t spoilers = 326;
constexpr uint32_t flap_handle = 328;
constexpr uint32_t flap_angle = 907;
constexpr double flap_angle_per_notch[] = {0.0, 10.0, 15.0, 20.0, 30.0, 45.0};

constexpr double starter_hold_s = 0.5;       // a starter event keeps it turning this long
constexpr double starter_spool_pct_s = 3.0;  // spool-up on the starter alone
constexpr double starter_max_pct = 45.0;
constexpr double light_off_pct = 22.0;       // with fuel, the engine lights off above this
constexpr double idle_pct = 60.0;
constexpr double full_pct = 100.0;
constexpr double running_rate_pct_s = 6.0;
constexpr double wind_down_pct_s = 4.0;
constexpr double gear_travel_s = 8.0;
constexpr double spoiler_travel_s = 2.0;
constexpr double flap_rate_deg_s = 3.0;
constexpr uint32_t altitudes_ft[] = {73, 74};  // both follow the vertical speed
constexpr double feet_per_metre = 3.28084;
constexpr const char* cabin_light = "(A:Light cabin,bool)";

double move_toward(double value, double target, double max_step) {
    if (std::abs(target - value) <= max_step) return target;
    return value + (target > value ? max_step : -max_step);
}

}  // namespace

AircraftModel::AircraftModel(Host& host) : host_(host) {
    host_.on_event = [this](uint32_t id, uint32_t value) { on_event(id, value); };
    host_.on_cycle_end = [this] { step(1.0 / cycles_per_second); };
}

AircraftModel::~AircraftModel() {
    host_.on_event = nullptr;
    host_.on_cycle_end = nullptr;
}

void AircraftModel::on_event(uint32_t id, uint32_t value) {
    if (!enabled_) return;
    apply_autopilot_event(autopilot_, host_, id, value);
    for (const SetOnEvent& e : set_on_event) {
        if (e.event == id) host_.set_var(e.var, e.value);
    }
    for (const ToggleOnEvent& e : toggle_on_event) {
        if (e.event == id) host_.set_var(e.var, host_.var(e.var) == 0.0 ? 1.0 : 0.0);
    }
    for (const StepOnEvent& e : step_on_event) {
        if (e.event == id) host_.set_var(e.var, std::clamp(host_.var(e.var) + e.step, e.lowest, e.highest));
    }
    for (size_t i = 0; i < std::size(engine_vars); ++i) {
        if (engine_vars[i].starter_event == id) engines_[i].starter_seconds_left = starter_hold_s;
    }
    switch (id) {
        case 0x1021F: gear_target_ = 0.0; break;      // gear up
        case 0x10220: gear_target_ = 16383.0; break;  // gear down
        case 0x10210: spoiler_target_ = 16383.0; break;
        case 0x10211: spoiler_target_ = 0.0; break;
        case event::cabin_light_switch_over: {
            const double lit = host_.calculator_answer(cabin_light).value_or(0.0);
            host_.answer(cabin_light, lit == 0.0 ? 1.0 : 0.0);
            break;
        }
        default: break;
    }
    if (id == 0x1021F || id == 0x10220) gear_moving_ = true;
    if (id == 0x10210 || id == 0x10211) spoilers_moving_ = true;
    if (id == 0x100DE || id == 0x100DF) flaps_moving_ = true;
    engine_instruments_.on_event(host_, id, value);
    apply_air_data_event(host_, id, value);
}

void AircraftModel::step(double seconds) {
    if (!enabled_) return;
    step_engines(seconds);
    engine_instruments_.step(host_, {engine_lit(0), engine_lit(1)}, seconds);
    step_movements(seconds);
    fly_by_autopilot(autopilot_, host_, seconds);
    step_altitude(seconds);
    answer_air_data(host_);
}

void AircraftModel::step_engines(double seconds) {
    for (size_t i = 0; i < std::size(engine_vars); ++i) {
        const Engine& v = engine_vars[i];
        EngineState& e = engines_[i];
        const double speed = host_.var(v.turbine_speed);
        const bool fuel = host_.var(v.mixture) >= 0.5;
        const bool cranking = e.starter_seconds_left > 0.0;
        e.starter_seconds_left = std::max(0.0, e.starter_seconds_left - seconds);
        if (!fuel) e.running = false;
        if (fuel && cranking && speed >= light_off_pct) e.running = true;
        double next = speed;
        if (e.running) {
            const double target = idle_pct + (full_pct - idle_pct) * std::clamp(host_.var(v.throttle), 0.0, 1.0);
            next = move_toward(speed, target, running_rate_pct_s * seconds);
        } else if (cranking) {
            next = speed < starter_max_pct ? std::min(starter_max_pct, speed + starter_spool_pct_s * seconds) : speed;
        } else {
            next = move_toward(speed, 0.0, wind_down_pct_s * seconds);
        }
        if (next != speed || e.running || cranking) {
            host_.set_var(v.turbine_speed, next);
            host_.set_var(v.engine_speed, next);
        }
    }
}

void AircraftModel::step_movements(double seconds) {
    if (gear_moving_) {
        for (uint32_t leg : gear_legs) {
            host_.set_var(leg, move_toward(host_.var(leg), gear_target_, 16383.0 / gear_travel_s * seconds));
        }
        host_.set_var(gear_handle, gear_target_ > 0.0 ? 1.0 : 0.0);
    }
    if (spoilers_moving_) {
        host_.set_var(spoilers,
                      move_toward(host_.var(spoilers), spoiler_target_, 16383.0 / spoiler_travel_s * seconds));
    }
    if (flaps_moving_) {
        const auto notch = static_cast<size_t>(std::clamp(host_.var(flap_handle) / 3200.0, 0.0, 5.0) + 0.5);
        host_.set_var(flap_angle, move_toward(host_.var(flap_angle), flap_angle_per_notch[std::min<size_t>(notch, 5)],
                                              flap_rate_deg_s * seconds));
    }
}

// Airborne, the altitude follows the vertical speed (metres per second x 256); on the
// ground, and in level flight, the scenario's altitude stays as it was set.
void AircraftModel::step_altitude(double seconds) {
    if (host_.var(var::on_ground) == 1.0) return;
    const double climb_ft = host_.var(var::vertical_speed) / 256.0 * feet_per_metre * seconds;
    if (climb_ft == 0.0 || !std::isfinite(climb_ft)) return;
    for (uint32_t altitude : altitudes_ft) host_.set_var(altitude, host_.var(altitude) + climb_ft);
}

}  // namespace zentavio::host
