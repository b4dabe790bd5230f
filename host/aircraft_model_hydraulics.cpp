/*
 * Moves the flaps and spoilers in answer to events. on_event sets a handle and marks that part
 * moving; for the spoilers it also records spoiler_target. Each step then drives both the left and
 * the right variable toward the target, at a rate times the elapsed seconds. The flap target comes
 * from the handle by linear interpolation over flap_detents. Aileron and rudder centring, the
 * parking brake and the wheel brake switch-over take effect at once inside on_event.
 */
#include "host/aircraft_model_hydraulics.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "host/stand_in_host.h"
#include "module/host_services.h"

namespace zentavio::host {

namespace {

// The full handle or spoiler travel, used by the flaps-down, spoilers-extend and parking brake
// events; flap handles above it read as fully down.
constexpr double full_travel = 16383.0;
constexpr double flap_rate_deg_s = 3.0;
constexpr double spoiler_travel_s = 2.0;
constexpr uint32_t flaps[] = {var::flap_angle_deg, 908};  // left and right
constexpr uint32_t spoilers[] = {var::spoiler_position, 327};

constexpr uint32_t hydraulics_events[] = {
    event::flaps_up,        event::flaps_down,       event::flaps_notch_down,
    event::flaps_notch_up,  event::spoilers_extend,  event::spoilers_retract,
    event::spoilers_set,    event::ailerons_centre,  event::rudder_centre,
    event::wheel_brake_failure_switch_over,          event::parking_brake_toggle,
};

double readable(double handle) { return std::isnan(handle) ? 0.0 : handle; }

// Snaps to the target once it is within one step. A NaN difference also fails the comparison, so a
// NaN position jumps straight to the target. Example: value 10, target 20, step 0.3 gives 10.3.
double move_toward(double value, double target, double max_step) {
    if (!(std::abs(target - value) > max_step)) return target;
    return value + (target > value ? max_step : -max_step);
}

}  // namespace

// Example: handle 5000 returns 6553; a handle at 16383 finds no higher detent and stays at 16383.
double next_flap_detent(double handle) {
    const double h = readable(handle);
    for (const FlapDetent& d : flap_detents) {
        if (d.handle > h) return d.handle;
    }
    return flap_detents[std::size(flap_detents) - 1].handle;
}

// Example: handle 5000 returns 1820; a handle at 0 stays at 0.
double previous_flap_detent(double handle) {
    const double h = readable(handle);
    for (auto d = std::rbegin(flap_detents); d != std::rend(flap_detents); ++d) {
        if (d->handle < h) return d->handle;
    }
    return flap_detents[0].handle;
}

// Example: handle 8191.5 lies halfway between 6553 (10°) and 9830 (20°), so it gives 15°; a handle
// past 16383 is clamped there and gives 45°.
double flap_angle_for_handle(double handle) {
    const double h = std::clamp(readable(handle), flap_detents[0].handle, full_travel);
    for (size_t i = 1; i < std::size(flap_detents); ++i) {
        const FlapDetent& low = flap_detents[i - 1];
        const FlapDetent& high = flap_detents[i];
        if (h <= high.handle) {
            return low.angle_deg +
                   (h - low.handle) / (high.handle - low.handle) * (high.angle_deg - low.angle_deg);
        }
    }
    return flap_detents[std::size(flap_detents) - 1].angle_deg;
}

void HydraulicsModel::on_event(Host& host, uint32_t id, uint32_t value) {
    const auto move_flap_handle = [&](double to) {
        host.set_var(var::flap_handle, to);
        flaps_moving = true;
    };
    const auto run_spoilers = [&](double to) {
        host.set_var(var::spoiler_handle, to);
        spoiler_target = to;
        spoilers_moving = true;
    };
    switch (id) {
        case event::flaps_up:
            move_flap_handle(0.0);
            break;
        case event::flaps_down:
            move_flap_handle(full_travel);
            break;
        case event::flaps_notch_down:
            move_flap_handle(next_flap_detent(host.var(var::flap_handle)));
            break;
        case event::flaps_notch_up:
            move_flap_handle(previous_flap_detent(host.var(var::flap_handle)));
            break;
        case event::spoilers_extend:
            run_spoilers(full_travel);
            break;
        case event::spoilers_retract:
            run_spoilers(0.0);
            break;
        case event::spoilers_set: {
            // The event value is unsigned, so only the top needs limiting; both spoilers are also
            // placed at once instead of being run there by step.
            const double position = std::min<double>(value, full_travel);
            run_spoilers(position);
            for (uint32_t spoiler : spoilers) host.set_var(spoiler, position);
            break;
        }
        case event::ailerons_centre:
            host.set_var(var::aileron_position, 0.0);
            break;
        case event::rudder_centre:
            host.set_var(var::rudder_position, 0.0);
            break;
        case event::wheel_brake_failure_switch_over:
            wheel_brakes_failed = !wheel_brakes_failed;
            break;
        case event::parking_brake_toggle:
            host.set_var(var::parking_brake, host.var(var::parking_brake) == 0.0 ? full_travel : 0.0);
            break;
        default:
            break;
    }
}

std::span<const uint32_t> HydraulicsModel::answered_events() { return hydraulics_events; }

// The moving flags stay set once set, so each step keeps writing positions. flaps_held only pauses
// flap motion, which resumes toward the current handle target when it clears. Spoilers cover full
// travel in 2 s: at 0.05 s per step that is 409.575 units.
void HydraulicsModel::step(Host& host, double seconds) {
    if (flaps_moving && !flaps_held) {
        const double target = flap_angle_for_handle(host.var(var::flap_handle));
        for (uint32_t flap : flaps) {
            host.set_var(flap, move_toward(host.var(flap), target, flap_rate_deg_s * seconds));
        }
    }
    if (spoilers_moving) {
        for (uint32_t spoiler : spoilers) {
            host.set_var(spoiler, move_toward(host.var(spoiler), spoiler_target,
                                              full_travel / spoiler_travel_s * seconds));
        }
    }
}

}  // namespace zentavio::host
