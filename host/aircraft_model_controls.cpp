/*
 * Models the simulator's hydraulic pressure and its refusal of gear-up on the ground. start_cycle
 * seeds the pressure once, on_event switches the failure over, and step, run each cycle, either
 * decays the pressure while failed or recovers it while either engine turns at 20 percent or more.
 */
#include "host/aircraft_model_controls.h"

#include <algorithm>

#include "host/stand_in_host.h"
#include "module/host_services.h"

namespace zentavio::host {

namespace {

constexpr double full_pressure = 1.0;
// The rates are per cycle, not per second: from full, the pressure reaches zero in 20 failed
// cycles and recovers from zero in 10.
constexpr double decay_per_cycle = 0.05;
constexpr double recovery_per_cycle = 0.1;
constexpr double pumps_turn_from_pct = 20.0;

constexpr uint32_t controls_events[] = {event::gear_up, event::sim_hydraulic_failure_toggle};

}  // namespace

void ControlsModel::start_cycle(Host& host) {
    if (started) return;
    started = true;
    // Seeded only if absent, so a pressure the scenario set is kept.
    if (!host.has_var(var::sim_hydraulic_pressure)) host.set_var(var::sim_hydraulic_pressure, full_pressure);
}

bool ControlsModel::refuses(const Host& host, uint32_t id) const {
    // Only gear-up on the ground is refused; gear-down and the failure toggle always pass.
    return id == event::gear_up && host.var(var::on_ground) == 1.0;
}

void ControlsModel::on_event(uint32_t id) {
    if (id == event::sim_hydraulic_failure_toggle) hydraulic_failure = !hydraulic_failure;
}

std::span<const uint32_t> ControlsModel::answered_events() { return controls_events; }

void ControlsModel::step(Host& host) const {
    const double pressure = host.var(var::sim_hydraulic_pressure);
    if (hydraulic_failure) {
        host.set_var(var::sim_hydraulic_pressure, std::max(pressure - decay_per_cycle, 0.0));
        return;
    }
    const bool engine_running = host.var(var::engine_speed_1) >= pumps_turn_from_pct ||
                                host.var(var::engine_speed_2) >= pumps_turn_from_pct;
    // With neither engine at 20 percent, the pressure stays where it is.
    if (engine_running)
        host.set_var(var::sim_hydraulic_pressure, std::min(pressure + recovery_per_cycle, full_pressure));
}

}  // namespace zentavio::host
