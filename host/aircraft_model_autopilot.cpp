/*
 * The simulator side of the autopilot. apply_autopilot_event first writes mode variables from the
 * mode_switches table, then handles holds, references, elevator steps and the course case by case.
 * References live in SimulatedAutopilot while modes live in host variables. fly_by_autopilot runs
 * each step while the master is on and the aircraft is airborne: it picks one lateral behaviour by
 * priority and, under altitude hold, eases the vertical speed toward the wanted value and sets the
 * pitch to match. Axis events write their control axes directly.
 */
#include "host/aircraft_model_autopilot.h"

#include <algorithm>
#include <cmath>

#include "host/aircraft_model_tables.h"
#include "host/stand_in_host.h"
#include "module/host_services.h"

namespace zentavio::host {

namespace {

// Events that put a simulator variable at a value.
constexpr SetOnEvent mode_switches[] = {
    {event::autopilot_master_on, var::autopilot_master, 1.0},
    {event::autopilot_master_off, var::autopilot_master, 0.0},
    {event::wing_leveller_on, var::wing_leveller, 1.0},
    {event::wing_leveller_off, var::wing_leveller, 0.0},
    {event::heading_hold_on, var::heading_hold, 1.0},
    {event::heading_hold_off, var::heading_hold, 0.0},
    {event::approach_hold_off, var::glideslope_hold, 0.0},
    {event::approach_hold_off, var::approach_hold, 0.0},
    {event::altitude_hold_on, var::altitude_hold, 1.0},
};

// Control axes set by value.
struct AxisOnEvent {
    uint32_t event;
    uint32_t var;
};
constexpr AxisOnEvent axes[] = {
    {event::elevator_set, var::elevator_position},
    {event::aileron_set, var::aileron_position},
    {event::rudder_set, var::rudder_position},
};

// The events answered case by case.
constexpr uint32_t mode_and_reference_events[] = {
    event::nav1_hold_on,          event::nav1_hold_off,
    event::localizer_hold_on,     event::localizer_hold_off,
    event::heading_reference,     event::vertical_speed_reference,
    event::altitude_reference,    event::elevator_step_down,
    event::elevator_step_up,      event::nav1_course,
};
// approach_hold_off appears twice in mode_switches; routing only ORs the same bit again, so the
// repeat is harmless there.
constexpr auto autopilot_events = events_of(mode_switches, mode_and_reference_events);
constexpr auto axis_events = events_of(axes);

// Each step-down adds 256 units and each step-up subtracts 256; step_elevator clamps the result at
// plus or minus 16383.
constexpr double elevator_step = 256.0;  // down positive
constexpr double elevator_travel = 16383.0;

constexpr double turn_rate_deg_s = 3.0;
constexpr double max_bank_deg = 25.0;
constexpr double bank_per_degree_to_turn = 1.0;
constexpr double levelling_rate_deg_s = 5.0;
constexpr double aileron_units_per_deg_s = 1000.0;
constexpr double max_roll_bank_deg = 90.0;
// Matches the m/s x 256 scale that step_altitude reads: 1 ft/min is 0.00508 m/s, and times 256
// that is 1.30048 units.
constexpr double host_units_per_fpm = 1.30048;
constexpr double fpm_per_degree_of_pitch = 500.0;
constexpr double vertical_acceleration_fpm_s = 500.0;
// 10 fpm for each foot to go: 100 ft short gives 1000 fpm, capped at 500 when there is no
// vertical-speed reference.
constexpr double capture_fpm_per_ft = 10.0;  // levels off over about six seconds
constexpr double max_capture_fpm = 500.0;

// Reads the 32-bit value as signed, so a negative reference survives the unsigned event value.
double signed_value(uint32_t value) { return static_cast<int32_t>(value); }

double move_toward(double value, double target, double max_step) {
    if (std::abs(target - value) <= max_step) return target;
    return value + (target > value ? max_step : -max_step);
}

// fmod keeps the sign, so negatives are lifted into range: -90 becomes 270.
double wrap_360(double deg) {
    const double d = std::fmod(deg, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}

// Maps into -180..180: 350 becomes -10, a short turn left.
double wrap_180(double deg) { return wrap_360(deg + 180.0) - 180.0; }

// Bank: 80 signed, left wing down positive; 79 the same on 0..360.
void set_bank(Host& host, double bank_deg) {
    host.set_var(var::bank_deg, bank_deg);
    host.set_var(var::bank_0_360_deg, wrap_360(bank_deg));
}

void turn_to_heading(const SimulatedAutopilot& ap, Host& host, double seconds) {
    const double heading = host.var(var::heading_deg);
    // The shortest way round: with a reference of 10 and a heading of 350, to_turn is 20, a right
    // turn.
    const double to_turn = wrap_180(ap.heading_reference_deg - heading);
    const double max_turn = turn_rate_deg_s * seconds;
    // The heading moves at most 3 degrees a second, so one second of a 20-degree turn moves it 3
    // degrees.
    host.set_var(var::heading_deg, wrap_360(heading + std::clamp(to_turn, -max_turn, max_turn)));
    // A right turn lowers the right wing.
    set_bank(host, -std::clamp(to_turn * bank_per_degree_to_turn, -max_bank_deg, max_bank_deg));
}

// Heading hold takes priority over the wing leveller, which takes priority over free roll; under
// NAV1 or localizer hold with neither of the others on, nothing here moves the bank.
void fly_lateral(const SimulatedAutopilot& ap, Host& host, double seconds) {
    if (host.var(var::heading_hold) == 1.0) {
        turn_to_heading(ap, host, seconds);
    } else if (host.var(var::wing_leveller) == 1.0) {
        set_bank(host, move_toward(host.var(var::bank_deg), 0.0, levelling_rate_deg_s * seconds));
    } else if (host.var(var::nav1_hold) != 1.0) {
        // 1000 aileron units roll the aircraft 1 degree a second, with the bank kept within plus
        // or minus 90.
        const double rate = host.var(var::aileron_position) / aileron_units_per_deg_s;
        set_bank(host, std::clamp(host.var(var::bank_deg) + rate * seconds, -max_roll_bank_deg, max_roll_bank_deg));
    }
}

// The vertical speed the altitude hold wants: the reference, but never past the altitude
// reference; with no vertical-speed reference it returns to the altitude reference.
double wanted_vertical_speed(const SimulatedAutopilot& ap, Host& host) {
    const double to_go_ft = ap.altitude_reference_ft - host.var(var::altitude_ft);
    const double capture = to_go_ft * capture_fpm_per_ft;
    const double reference = ap.vertical_speed_reference_fpm;
    if (reference == 0.0) return std::clamp(capture, -max_capture_fpm, max_capture_fpm);
    // With a reference of 1500 fpm and 100 ft to go, the capture rate of 1000 is smaller and wins,
    // and it shrinks as the gap closes; below the target, max picks the gentler descent in the
    // same way.
    return to_go_ft >= 0.0 ? std::min(reference, capture) : std::max(reference, capture);
}

// The altitude itself follows the vertical speed in the aircraft's own step.
void hold_altitude(const SimulatedAutopilot& ap, Host& host, double seconds) {
    // The current rate is converted to fpm and moved at most 500 fpm each second toward the wanted
    // rate.
    const double fpm = move_toward(host.var(var::vertical_speed) / host_units_per_fpm,
                                   wanted_vertical_speed(ap, host), vertical_acceleration_fpm_s * seconds);
    host.set_var(var::vertical_speed, fpm * host_units_per_fpm);
    // A 1000 fpm climb gives a pitch of -2 degrees, that is, nose up.
    host.set_var(var::pitch_deg, -fpm / fpm_per_degree_of_pitch);  // nose down positive
}

// NAV1 hold and localizer hold show in one simulator variable.
void show_nav1_holds(const SimulatedAutopilot& ap, Host& host) {
    host.set_var(var::nav1_hold, ap.nav1_hold || ap.localizer_hold ? 1.0 : 0.0);
}

void step_elevator(Host& host, double step) {
    host.set_var(var::elevator_position,
                 std::clamp(host.var(var::elevator_position) + step, -elevator_travel, elevator_travel));
}

}  // namespace

void apply_autopilot_event(SimulatedAutopilot& ap, Host& host, uint32_t id, uint32_t value) {
    apply_set_on_event(host, mode_switches, id);
    switch (id) {
        case event::nav1_hold_on:
        case event::nav1_hold_off:
            // Each on/off pair shares a case, and the flag is taken from which id arrived.
            ap.nav1_hold = id == event::nav1_hold_on;
            show_nav1_holds(ap, host);
            break;
        case event::localizer_hold_on:
        case event::localizer_hold_off:
            ap.localizer_hold = id == event::localizer_hold_on;
            show_nav1_holds(ap, host);
            break;
        // The heading reference is wrapped into 0..360: -90 is stored as 270.
        case event::heading_reference: ap.heading_reference_deg = wrap_360(signed_value(value)); break;
        case event::vertical_speed_reference: ap.vertical_speed_reference_fpm = signed_value(value); break;
        case event::altitude_reference: ap.altitude_reference_ft = signed_value(value); break;
        case event::elevator_step_down: step_elevator(host, elevator_step); break;
        case event::elevator_step_up: step_elevator(host, -elevator_step); break;
        // The course is the unsigned value modulo 360.
        case event::nav1_course: host.set_var(var::nav1_course_deg, value % 360); break;
        default: break;
    }
}

std::span<const uint32_t> events_answered_by_autopilot() { return autopilot_events; }

void apply_axis_event(Host& host, uint32_t id, uint32_t value) {
    for (const AxisOnEvent& e : axes) {
        if (e.event == id) host.set_var(e.var, signed_value(value));
    }
}

std::span<const uint32_t> events_answered_by_axes() { return axis_events; }

void fly_by_autopilot(const SimulatedAutopilot& ap, Host& host, double seconds) {
    // With the master off or on the ground nothing is flown, but the references set by events are
    // still kept.
    if (host.var(var::autopilot_master) != 1.0 || host.var(var::on_ground) == 1.0) return;
    fly_lateral(ap, host, seconds);
    if (host.var(var::altitude_hold) == 1.0) hold_altitude(ap, host, seconds);
}

}  // namespace zentavio::host
