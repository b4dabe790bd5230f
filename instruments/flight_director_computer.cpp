// The flight-director computer: from the attitude, the NAV 1 receiver and the mode
// selector, the commands of the two bars and what the autopilot flies — the heading that
// intercepts and holds the NAV 1 course, the course-steering flag, the glide-slope state
// and the target vertical speed (host units: metres per second times 256).
//
// It runs in the attitude director's pre-update before the bars move. The target vertical
// speed reads the glide-slope state left by the previous cycle's arming step.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "instruments/flight_director.h"
#include "module/host_services.h"
#include "module/numeric.h"

namespace zentavio {

namespace {

constexpr double degrees_per_radian = 180.0 / 3.1415927;
constexpr double fpm_per_host_unit = 3.281 * 60.0 / 256.0;
constexpr double host_units_per_fpm = 1.30048;

SimVar<var::tick_counter> tick_counter;
SimVar<var::nav1_course_deviation> course_deviation;
SimVar<var::nav1_glideslope_deviation> glideslope_deviation;
SimVar<var::nav1_glideslope_received> glideslope_received;
SimVar<var::nav1_course_deg> nav1_course;
SimVar<var::nav1_signal_strength> nav1_signal;
SimVar<var::indicated_airspeed_kt> airspeed;
SimVar<var::vertical_speed> vertical_speed;
SimVar<var::pitch_deg> pitch;
SimVar<var::bank_deg> bank;
SimVar<var::heading_deg> heading;
SimVar<var::longitudinal_velocity> longitudinal_velocity;
SimVar<var::lateral_velocity> lateral_velocity;
SimVar<var::radio_height_m> radio_height;

double vertical_speed_fpm() { return refresh(vertical_speed) * fpm_per_host_unit; }

// --- Aircraft symbol and drift ---------------------------------------------------------

void set_aircraft_symbol(AircraftState& s) { s.adi_symbol_position = 10.0 - s.adi_symbol_knob / 2.0; }

// The angle between the track and the aircraft's axis; only asked for with a lateral speed
// of 1 or more, so the speed is never zero.
double drift_angle(double longitudinal, double lateral) {
    const double speed = std::hypot(longitudinal, lateral);
    return std::acos(std::clamp(longitudinal / speed, -1.0, 1.0)) * degrees_per_radian;
}

void correct_course_for_drift(AircraftState& s) {
    const double longitudinal = refresh(longitudinal_velocity);
    const double lateral = refresh(lateral_velocity);
    const double course = refresh(nav1_course);
    double corrected = course;
    if (lateral >= 1.0) {
        const double drift = drift_angle(longitudinal, lateral);
        corrected = course - drift;
        if (course < drift) corrected += 360.0;
    } else if (lateral <= -1.0) {
        const double drift = drift_angle(longitudinal, lateral);
        corrected = course + drift;
        if (course >= 360.0 - drift) corrected -= 360.0;
    }
    s.fd_drift_corrected_course = corrected;
}

// --- Target vertical speed -------------------------------------------------------------

void sample_descent(AircraftState& s, double height, double vs) {
    if (height > 240.0) s.fd_vs_sample_240 = vs;
    if (height > 220.0) s.fd_vs_sample_220 = vs;
    if (height > 202.0) s.fd_vs_sample_202 = vs;
    s.fd_vs_sample_mean = (s.fd_vs_sample_240 + s.fd_vs_sample_220 + s.fd_vs_sample_202) / 3.0;
}

double glide_path_target(const AircraftState& s, double deviation) {
    if (deviation <= -15.0) return 0.0;  // far above the path: level off
    if (deviation >= 15.0) return -1500.0;
    return s.fd_nominal_approach_vs - 10.0 * deviation;
}

// Captured: the target follows the deviation every 20 ticks, each update due 20 ticks after
// the one before, so a late cycle catches up one update at a time.
void follow_glide_path(AircraftState& s, double tick, double deviation) {
    if (s.fd_gs_update_due == 0.0) {
        s.fd_gs_update_due = tick + 20.0;
        return;
    }
    if (!(tick >= s.fd_gs_update_due)) return;
    s.fd_vertical_speed_command = glide_path_target(s, deviation);
    s.fd_gs_update_due += 20.0;
}

void compute_target_vertical_speed(AircraftState& s) {
    const double vs = refresh(vertical_speed);
    const double height = refresh(radio_height);
    const double deviation = refresh(glideslope_deviation);
    const double tick = refresh(tick_counter);
    s.fd_nominal_approach_vs = -(refresh(airspeed) / 2.0 * 10.0 * host_units_per_fpm);
    sample_descent(s, height, vs);
    if (height > 200.0) {
        switch (s.fd_glideslope_state) {
            case glideslope::idle: s.fd_vertical_speed_command = 0.0; break;
            case glideslope::armed: s.fd_vertical_speed_command = s.fd_nominal_approach_vs; break;
            case glideslope::captured: follow_glide_path(s, tick, deviation); break;
            default: break;
        }
    } else if (height > 21.0) {
        s.fd_vertical_speed_command = s.fd_vs_sample_mean;  // the descent flown on the path before 200 m
    } else {
        s.fd_vertical_speed_command = s.fd_nominal_approach_vs;
    }
}

// --- Pitch commands: one unit a quarter degree of pitch or 50 ft/min --------------------

void compute_pitch_commands(AircraftState& s) {
    const double vs_fpm = vertical_speed_fpm();
    const double pitch_nose_down = refresh(pitch);
    switch (s.fd_mode) {
        case fd_mode::altitude_hold: s.fd_pitch_command = vs_fpm / 50.0; break;
        case fd_mode::go_around: s.fd_pitch_command = -(pitch_nose_down + 10.0) * 4.0; break;
        default: s.fd_pitch_command = -(s.fd_pitch_reference + pitch_nose_down) * 4.0; break;
    }
    s.fd_glideslope_pitch_command = -(s.fd_vertical_speed_command / host_units_per_fpm - vs_fpm) / 50.0;
}

// --- Heading and NAV laws ----------------------------------------------------------------

bool is_heading(double h) { return h >= 0.0 && h <= 360.0; }

// a - b brought into -180..+180, however far apart they are. A difference already within
// it is its own remainder (the usual case: the library call is left for the others).
double wrapped_difference(double a, double b) {
    const double d = a - b;
    return std::fabs(d) <= 180.0 ? d : std::remainder(d, 360.0);
}

// The error towards a target heading; nothing changes while the heading is not one.
double heading_error(double target, double heading_deg, double previous, double dead_band) {
    if (!is_heading(heading_deg)) return previous;
    const double error = wrapped_difference(target, heading_deg);
    return std::fabs(error) <= dead_band ? 0.0 : error;
}

// The bank to the right commanded for a heading error, the same on both sides.
struct BankStep {
    double error_up_to;
    int32_t bank;
};

constexpr int32_t largest_bank_step = 25;

constexpr BankStep heading_bank_steps[] = {{2.0, 0}, {3.0, 1}, {5.0, 5}, {10.0, 10}, {15.0, 15}};
constexpr BankStep nav_bank_steps[] = {{2.0, 0}, {3.0, 1}, {5.0, 2}, {10.0, 5}, {15.0, 10}};

template <size_t N>
int32_t bank_step(double error, const BankStep (&steps)[N]) {
    const double size = std::fabs(error);
    int32_t bank_deg = largest_bank_step;
    for (const BankStep& s : steps) {
        if (size <= s.error_up_to) {
            bank_deg = s.bank;
            break;
        }
    }
    return error < 0.0 ? -bank_deg : bank_deg;
}

// Small errors are the command themselves; beyond, the desired bank to the right minus
// the present bank to the right (host bank is positive left wing down).
double roll_command(double error, int32_t step, double proportional_up_to) {
    if (error >= -proportional_up_to && error <= proportional_up_to) return error;
    return step + refresh(bank);
}

void run_heading_law(AircraftState& s) {
    s.fd_heading_error = heading_error(s.selected_heading_deg, refresh(heading), s.fd_heading_error, 0.5);
    s.fd_heading_bank_step = bank_step(s.fd_heading_error, heading_bank_steps);
    s.fd_heading_roll_command = roll_command(s.fd_heading_error, s.fd_heading_bank_step, 3.0);
}

void run_nav_law(AircraftState& s) {
    s.fd_nav_heading_error =
        heading_error(s.fd_heading_command_deg, refresh(heading), s.fd_nav_heading_error, 0.2);
    s.fd_nav_bank_step = bank_step(s.fd_nav_heading_error, nav_bank_steps);
    if (s.fd_nav_bank_step != 0) s.fd_course_steering_active = 1;
    if (refresh(nav1_signal) <= 0.0) s.fd_course_steering_active = 0;
    s.fd_nav_roll_command = roll_command(s.fd_nav_heading_error, s.fd_nav_bank_step, 5.0);
}

// --- Capture band and course interception --------------------------------------------------

double capture_band(const AircraftState& s, double signal) {
    if (is_on(s.nav_localizer_tuned) || is_on(s.nav_glideslope_available)) return 99.0;
    return signal <= 300.0 ? signal / 15.0 : signal / 30.0 + 30.0;
}

// The two innermost limits of the band are hysteretic. Each keeps a state: 0 beyond it,
// 1 within, 2 beyond again after having been within (the limit is then lowered), 3 within
// again.
uint8_t beyond_limit(uint8_t h) { return h == 1 || h == 2 ? 2 : 0; }
uint8_t within_limit(uint8_t h) { return h == 2 || h == 3 ? 3 : 1; }

struct BandLimits {
    double band, l1, l2, l3, l4, l5;
};

BandLimits band_limits(const AircraftState& s, double band) {
    const double l1 = band / 3.0;
    const double l2 = l1 / 1.5;
    const double l3 = l2 / 1.5;
    const double l4 = s.fd_band_hysteresis_outer == 2 ? l3 / 2.5 : l3 / 2.0;
    const double l5 = s.fd_band_hysteresis_inner == 2 ? l4 / 2.0 : l4 / 1.5;
    return {band, l1, l2, l3, l4, l5};
}

// The intercept angle: the farther from the course within the band, the steeper.
void compute_intercept_angle(AircraftState& s) {
    const double deviation = refresh(course_deviation);
    s.fd_capture_band = capture_band(s, refresh(nav1_signal));
    const BandLimits l = band_limits(s, s.fd_capture_band);  // with the states of the last cycle
    const double size = std::fabs(deviation);
    const auto between = [size](double low, double high) { return size > low && size <= high; };
    uint8_t& outer = s.fd_band_hysteresis_outer;
    uint8_t& inner = s.fd_band_hysteresis_inner;
    int32_t& angle = s.fd_nav_intercept_angle;
    if (between(l.l1, l.band)) {
        angle = 20;
    } else if (between(l.l2, l.l1)) {
        angle = 15;
    } else if (between(l.l3, l.l2)) {
        angle = 10;
        inner = 0;
    } else if (between(l.l4, l.l3)) {
        angle = 5;
        outer = beyond_limit(outer);
    } else if (between(l.l5, l.l4)) {
        angle = 1;
        inner = beyond_limit(inner);
        outer = within_limit(outer);
    } else if (between(0.0, l.l5)) {
        angle = 0;
        inner = within_limit(inner);
    } else {
        angle = 0;  // on the course, or beyond the band
    }
}

void compute_heading_command(AircraftState& s) {
    const double deviation = refresh(course_deviation);
    const double course = s.fd_drift_corrected_course;
    const double band = s.fd_capture_band;
    double command = 0.0;
    if (deviation > 0.0 && deviation <= band) {
        command = course + s.fd_nav_intercept_angle;
        if (command > 360.0) command -= 360.0;
    } else if (deviation < 0.0 && deviation >= -band) {
        command = course - s.fd_nav_intercept_angle;
        if (command < 0.0) command += 360.0;
    } else {
        command = refresh(heading);
    }
    s.fd_heading_command_deg = to_integer<int32_t>(command);
}

// --- Glide slope -------------------------------------------------------------------------

int32_t whole(double degrees) { return to_integer<int32_t>(degrees); }

// Strictly between the whole-degree bounds course - 90 and course + 90, around the circle.
bool heading_toward_course(double heading_deg, double course) {
    if (course < 90.0) return heading_deg > whole(course + 270.0) || heading_deg < whole(course + 90.0);
    if (course >= 270.0) return heading_deg < whole(course - 270.0) || heading_deg > whole(course - 90.0);
    return heading_deg > whole(course - 90.0) && heading_deg < whole(course + 90.0);
}

void arm_and_capture_glide_slope(AircraftState& s) {
    const double heading_deg = refresh(heading);
    const double course = refresh(nav1_course);
    const double deviation = refresh(glideslope_deviation);
    const bool received = refresh(glideslope_received) == 1.0;
    const double vs = refresh(vertical_speed);
    s.fd_heading_toward_course = heading_toward_course(heading_deg, course);
    uint8_t& gs = s.fd_glideslope_state;
    if (!is_on(s.fd_heading_toward_course) || !received) {
        gs = glideslope::idle;
        s.fd_gs_update_due = 0.0;
        s.fd_approach_pitch_command = 0.0;
        return;
    }
    if (deviation > -15.0 && gs == glideslope::idle && vs > -250.0) {
        gs = glideslope::armed;  // the approach command keeps its value this cycle
    } else if (deviation < 0.0 && gs == glideslope::armed) {
        s.fd_approach_pitch_command = s.fd_glideslope_pitch_command;
    } else if (deviation >= 0.0 && gs == glideslope::armed) {
        s.fd_approach_pitch_command = s.fd_glideslope_pitch_command;
        gs = glideslope::captured;
    } else if (gs == glideslope::captured) {
        s.fd_approach_pitch_command = s.fd_glideslope_pitch_command;
    } else {
        s.fd_approach_pitch_command = 0.0;
    }
}

}  // namespace

void run_flight_director_computer(AircraftState& s) {
    set_aircraft_symbol(s);
    correct_course_for_drift(s);
    compute_target_vertical_speed(s);
    compute_pitch_commands(s);
    run_heading_law(s);
    compute_intercept_angle(s);
    compute_heading_command(s);
    run_nav_law(s);
    arm_and_capture_glide_slope(s);
}

}  // namespace zentavio
