// The stand-in aircraft's autopilot: the simulator's side of the autopilot box. Mode
// events switch the simulator's modes, reference events set what they hold, and while the
// master is on and the aircraft airborne the modes fly it, simply: heading hold turns,
// the wing leveller levels, the aileron rolls, altitude hold moves the vertical speed.
// Also the control-axis events and the NAV 1 course the course knobs set.
#pragma once

#include <cstdint>
#include <span>

namespace zentavio::host {

class Host;

struct SimulatedAutopilot {
    bool nav1_hold = false;  // the simulator shows both holds in one variable
    bool localizer_hold = false;
    double heading_reference_deg = 0.0;
    double vertical_speed_reference_fpm = 0.0;
    double altitude_reference_ft = 0.0;
};

// Applies the event's effect at once, so that the module sees it on its next read.
// Answers the events of `events_answered_by_autopilot` and no other.
void apply_autopilot_event(SimulatedAutopilot& autopilot, Host& host, uint32_t id, uint32_t value);

std::span<const uint32_t> events_answered_by_autopilot();

// The control-axis events set their axes by value. (Apart from the autopilot's: the
// module sends them every cycle.)
void apply_axis_event(Host& host, uint32_t id, uint32_t value);
std::span<const uint32_t> events_answered_by_axes();

// One step of flying by the simulator's autopilot.
void fly_by_autopilot(const SimulatedAutopilot& autopilot, Host& host, double seconds);

}  // namespace zentavio::host
