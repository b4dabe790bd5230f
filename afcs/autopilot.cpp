// Autopilot: the control box `ap_tz`, which runs the mode logic and the control laws over
// the simulator's own autopilot, and its copy `apseul_tz` in the autopilot window, which
// only draws.
//
// The simulator's autopilot flies; this box decides what it flies. Every cycle it switches
// the simulator's modes on and off with events, feeds the simulator's altitude hold a
// vertical-speed and an altitude reference (pitch hold, altitude capture and the glide
// path are all made that way), and moves the controls directly with axis events for the
// turn knob, the rudder coordination and the flare. Nothing waits for a change: the
// references and the mode events go out on every cycle their condition holds.
#include <algorithm>
#include <cmath>
#include <utility>

#include "afcs/autopilot.h"
#include "module/elements.h"

namespace zentavio {

namespace {

using namespace autopilot;

// The simulator's variables the box reads. Each is refreshed once at the start of the
// cycle; the steps that say so refresh theirs again, the others read it as it stands.
struct SimulatorReadings {
    SimVar<var::tick_counter> tick;
    SimVar<var::nav1_glideslope_deviation> glideslope_deviation;
    SimVar<var::on_ground> on_ground;
    SimVar<var::vertical_speed> vertical_speed;
    SimVar<var::inclinometer_ball> ball;
    SimVar<var::altitude_ft> altitude;
    SimVar<var::pitch_deg> pitch;
    SimVar<var::bank_0_360_deg> bank_0_360;
    SimVar<var::bank_deg> bank;
    SimVar<var::autopilot_master> master;
    SimVar<var::wing_leveller> wing_leveller;
    SimVar<var::nav1_hold> nav1_hold;
    SimVar<var::heading_hold> heading_hold;
    SimVar<var::altitude_hold> altitude_hold;
    SimVar<var::glideslope_hold> glideslope_hold;
    SimVar<var::approach_hold> approach_hold;
    SimVar<var::airspeed_hold> airspeed_hold;
    SimVar<var::elevator_position> elevator;
    SimVar<var::throttle_1> throttle_1;
    SimVar<var::throttle_2> throttle_2;
    SimVar<var::radio_height_m> radio_height;
    SimVar<var::loc_vor_uses_nav1_hold> loc_vor_nav1;

    void refresh_all() {
        lookup_all(tick, glideslope_deviation, on_ground, vertical_speed, ball, altitude, pitch, bank_0_360, bank,
                   master, wing_leveller, nav1_hold, heading_hold, altitude_hold, glideslope_hold, approach_hold,
                   airspeed_hold, elevator, throttle_1, throttle_2, radio_height, loc_vor_nav1);
    }
};

SimulatorReadings sim;

// The second box reads its own records, so that drawing it never refreshes the first's.
struct SecondBoxReadings {
    SimVar<var::tick_counter> tick;
    SimVar<var::autopilot_master> master;
    SimVar<var::altitude_hold> altitude_hold;
};

SecondBoxReadings second_box;

constexpr const char* auto_coordination = "(A:AUTO COORDINATION,bool)";

// --- Units -----------------------------------------------------------------------------

constexpr double host_units_per_fpm = 1.30048;
constexpr double feet_per_metre = 3.281;

// Simulator booleans are compared with 1.0 and 0.0 exactly: any other value is neither.
bool reads_on(const auto& v) { return value_of(v) == 1.0; }
bool reads_off(const auto& v) { return value_of(v) == 0.0; }

bool engaged() { return reads_on(sim.master); }
bool disengaged() { return reads_off(sim.master); }
bool airborne() { return reads_off(sim.on_ground); }
bool ready(const AircraftState& s) { return is_on(s.ap_ready); }

double vertical_speed_fpm() { return value_of(sim.vertical_speed) / host_units_per_fpm; }
double pitch_up_deg() { return -value_of(sim.pitch); }

// --- Elements --------------------------------------------------------------------------

// The wheel's three images: rolled after DN, neutral, rolled after UP.
constexpr int wheel_rolled_down = 0;
constexpr int wheel_neutral = 1;
constexpr int wheel_rolled_up = 2;

struct BoxElements {
    int wheel_day;  // first of the three day images
    int alt_hold, glide, loc_vor, hdg_sel, engage, alt_soft;
};
constexpr BoxElements main_box{.wheel_day = 3, .alt_hold = 11, .glide = 12, .loc_vor = 13, .hdg_sel = 14,
                               .engage = 15, .alt_soft = 16};
constexpr BoxElements second_box_elements{.wheel_day = 2, .alt_hold = 6, .glide = 7, .loc_vor = 8, .hdg_sel = 9,
                                          .engage = 10, .alt_soft = 11};
constexpr int night_face = 1;
constexpr int wheel_night = 6;
constexpr int pointer_day = 9;
constexpr int pointer_night = 10;

void hide_lamps(GAUGEHDR& g, const BoxElements& e) {
    for (int lamp : {e.alt_hold, e.glide, e.loc_vor, e.hdg_sel, e.engage, e.alt_soft}) hide(g, lamp);
}

// --- Simulator modes ---------------------------------------------------------------------

// Switches off every simulator mode still on (and the master, when asked).
void drop_simulator_modes(bool master_too) {
    if (master_too && reads_on(sim.master)) send(event::autopilot_master_off);
    if (reads_on(sim.wing_leveller)) send(event::wing_leveller_off);
    if (reads_on(sim.heading_hold)) send(event::heading_hold_off);
    if (reads_on(sim.nav1_hold)) {
        send(event::nav1_hold_off);
        send(event::localizer_hold_off);
    }
    if (reads_on(sim.approach_hold) || reads_on(sim.glideslope_hold)) send(event::approach_hold_off);
}

// --- Pitch hold and altitude capture ----------------------------------------------------

void engage_pitch_hold(GAUGEHDR& g, AircraftState& s) {
    if (!engaged() || is_on(s.ap_pitch_hold_engaged) || !ready(s) || !airborne() ||
        is_on(s.ap_glide_mode)) {
        hide(g, main_box.engage);
        return;
    }
    show(g, main_box.engage);
    send(event::altitude_hold_on);
    s.ap_vs_reference_fpm = to_integer<int32_t>(vertical_speed_fpm());
    s.ap_pitch_reference_deg = pitch_up_deg();
    s.ap_pitch_in_band = 0;
    s.ap_pitch_hold_engaged = 1;
    s.ap_coordination_active = 1;
}

// ft/min of vertical-speed correction per degree of pitch error; each bound belongs to the
// larger gain.
double pitch_hold_gain(double error_deg) {
    const double e = std::abs(error_deg);
    if (e >= 1.5) return 1500.0;
    if (e >= 1.0) return 1000.0;
    if (e >= 0.5) return 500.0;
    return 100.0;
}

// The vertical speed is corrected toward the pitch reference; once the pitch is within
// 0.1 degree, the rate of that moment is latched and held.
void hold_pitch(GAUGEHDR& g, AircraftState& s) {
    hide(g, main_box.alt_hold);
    hide(g, main_box.alt_soft);
    const double v = vertical_speed_fpm();
    s.ap_pitch_error_deg = pitch_up_deg() - s.ap_pitch_reference_deg;
    const double e = s.ap_pitch_error_deg;
    if (!(std::abs(e) < 0.1)) {
        s.ap_pitch_in_band = 0;
        s.ap_vs_reference_fpm = to_integer<int32_t>(v - pitch_hold_gain(e) * e);
    } else if (!is_on(s.ap_pitch_in_band)) {
        s.ap_vs_reference_fpm = to_integer<int32_t>(v);
        s.ap_pitch_in_band = 1;
    }
    s.ap_alt_reference_ft = to_integer<int32_t>(refresh(sim.altitude));
    // An altitude beyond reach in the direction of the climb, so that the vertical speed rules.
    const int32_t target_ft = v > 0.0 ? 69000 : v < 0.0 ? 0 : s.ap_alt_reference_ft;
    send_signed(event::altitude_reference, target_ft);
    send_signed(event::vertical_speed_reference, s.ap_vs_reference_fpm);
}

void capture_altitude(GAUGEHDR& g, AircraftState& s, int lamp, double band_ft) {
    show(g, lamp);
    const double altitude = value_of(sim.altitude);
    if (s.ap_alt_capture_state == capture_idle) {
        s.ap_alt_reference_ft = to_integer<int32_t>(altitude);
        s.ap_vs_reference_fpm = 0;
        send(event::vertical_speed_reference, 0);
        s.ap_alt_capture_state = capturing;
    }
    // Pitch hold resumes from the present attitude when the mode is left.
    s.ap_pitch_reference_deg = pitch_up_deg();
    s.ap_pitch_in_band = 0;
    if (s.ap_alt_capture_state == capturing) {
        send_signed(event::altitude_reference, s.ap_alt_reference_ft);
        if (std::abs(altitude - s.ap_alt_reference_ft) < band_ft) s.ap_alt_capture_state = captured;
    }
}

void run_vertical_mode(GAUGEHDR& g, AircraftState& s) {
    const bool soft = is_on(s.ap_alt_soft_selected);
    const bool hold = is_on(s.ap_alt_hold_selected);
    if (is_on(s.ap_pitch_hold_engaged) && !soft && !hold && !is_on(s.ap_glide_mode) &&
        ready(s) && airborne()) {
        hold_pitch(g, s);
    } else if (soft && ready(s)) {
        capture_altitude(g, s, main_box.alt_soft, 1.5);
    } else if (hold && ready(s)) {
        capture_altitude(g, s, main_box.alt_hold, 0.5);
    }
}

void tidy_altitude_lamps(GAUGEHDR& g, AircraftState& s) {
    const bool soft = is_on(s.ap_alt_soft_selected);
    const bool hold = is_on(s.ap_alt_hold_selected);
    if (!hold) hide(g, main_box.alt_hold);
    if (!soft) hide(g, main_box.alt_soft);
    if (!soft && !hold) s.ap_alt_capture_state = capture_idle;
    if (reads_off(sim.altitude_hold)) {
        hide(g, main_box.alt_hold);
        hide(g, main_box.alt_soft);
    }
}

// --- Lateral modes -----------------------------------------------------------------------

void run_heading_select(GAUGEHDR& g, AircraftState& s) {
    const bool on = engaged() && is_on(s.ap_hdg_sel) && ready(s);
    set_shown(g, main_box.hdg_sel, on);
    if (on) send(event::heading_reference, s.selected_heading_deg);
}

constexpr double go_around_thrust = 0.95;
constexpr double go_around_top_pitch_deg = 10.0;

// Raises the pitch reference toward 10 degrees: slowly below 2, faster up to 7.5, slowly
// again up to 10, where it stays.
void raise_go_around_pitch(double& reference_deg) {
    if (!(reference_deg < go_around_top_pitch_deg)) return;
    const double step = reference_deg < 2.0 ? 0.001 : reference_deg < 7.5 ? 0.01 : 0.001;
    reference_deg = std::min(reference_deg + step, go_around_top_pitch_deg);
}

void run_go_around(AircraftState& s) {
    if (!is_on(s.ap_go_around) || !ready(s)) return;
    const double throttle_1 = refresh(sim.throttle_1);
    const double throttle_2 = refresh(sim.throttle_2);
    lookup(sim.pitch);
    lookup(sim.heading_hold);
    if (throttle_1 >= go_around_thrust || throttle_2 >= go_around_thrust) {
        if (reads_on(sim.wing_leveller)) send(event::wing_leveller_off);
        if (reads_on(sim.nav1_hold)) {
            send(event::nav1_hold_off);
            send(event::localizer_hold_off);
        }
        if (reads_on(sim.approach_hold) || reads_on(sim.glideslope_hold)) send(event::approach_hold_off);
        s.ap_nav_mode = nav_off;
        if (reads_on(sim.heading_hold)) send(event::heading_hold_on);
        s.ap_glide_mode = 0;
        const double climb_fpm = value_of(sim.vertical_speed) / 256.0 * feet_per_metre * 60.0;
        if (climb_fpm < 2000.0) raise_go_around_pitch(s.ap_pitch_reference_deg);
    } else if (throttle_1 < go_around_thrust && throttle_2 < go_around_thrust) {
        s.ap_go_around = 0;
    }
}

// Take-off thrust on an approach without airspeed hold: climb away on the selected heading.
void enter_go_around(AircraftState& s) {
    s.ap_go_around = 1;
    send(event::nav1_hold_off);
    send(event::localizer_hold_off);
    send(event::approach_hold_off);
    s.ap_nav_mode = nav_off;
    s.ap_hdg_sel = 1;
    send(event::heading_hold_on);
    send(event::wing_leveller_off);
    s.ap_glide_mode = 0;
}

void run_loc_vor(GAUGEHDR& g, AircraftState& s) {
    if (!engaged() || s.ap_nav_mode == nav_off || !ready(s)) {
        hide(g, main_box.loc_vor);
        return;
    }
    show(g, main_box.loc_vor);
    if (refresh(sim.loc_vor_nav1) == 1.0) {
        send(event::nav1_hold_on);
        s.ap_nav_mode = nav_nav;
    } else if (is_on(s.nav_localizer_tuned) || is_on(s.nav_glideslope_available)) {
        const double throttle_1 = refresh(sim.throttle_1);
        const double throttle_2 = refresh(sim.throttle_2);
        const double airspeed_hold = refresh(sim.airspeed_hold);
        if ((throttle_1 < go_around_thrust && throttle_2 < go_around_thrust) || airspeed_hold == 1.0) {
            send(event::nav1_hold_off);
            send(event::localizer_hold_on);
            s.ap_nav_mode = nav_loc;
        } else {
            enter_go_around(s);
        }
    } else {
        send(event::nav1_hold_off);
        s.ap_nav_mode = nav_vor;
    }
    if (s.ap_nav_mode == nav_vor && is_on(s.fd_course_steering_active)) {
        s.ap_hdg_sel = 0;
        send_signed(event::heading_reference, s.fd_heading_command_deg);
        send(event::heading_hold_on);
    }
}

// --- Glide path ------------------------------------------------------------------------------

// Below 100 ft the elevator is nudged to keep the nose between 0.3 and 1.2 degrees up.
void flare() {
    const double nose_up = -refresh(sim.pitch);
    if (nose_up >= 1.2) {
        send(event::elevator_step_down);
    } else if (nose_up <= 0.3) {
        send(event::elevator_step_up);
    } else {
        send(event::elevator_set, 0);
    }
}

double glide_path_reference_fpm(const AircraftState& s, double height_ft) {
    const double command = s.fd_vertical_speed_command / host_units_per_fpm;
    if (height_ft <= 100.0) {
        flare();
        return command;
    }
    if (height_ft <= 500.0) return command - 10.0 * value_of(sim.glideslope_deviation);
    const double v = vertical_speed_fpm();
    if (v > command + 20.0) return command - 100.0;
    if (v < command - 20.0) return command + 100.0;
    return command;
}

// The simulator takes the reference in steps of 100 ft/min: a descent more than 50 ft/min
// past a step is sent as the next step down.
int64_t vertical_speed_sent(int32_t reference_fpm) {
    const int64_t r = reference_fpm;
    const int64_t q = r / 100;
    return r > 100 * q - 50 ? r : 100 * q - 100;
}

// After touchdown the nose is pushed down, harder every cycle once past 3000.
int32_t touchdown_push() {
    const int64_t elevator = to_integer<int32_t>(refresh(sim.elevator));
    return elevator > 3000 ? to_integer<int32_t>(static_cast<double>(elevator + 100)) : 3000;
}

void run_glide_path(GAUGEHDR& g, AircraftState& s) {
    if (!engaged() || !is_on(s.ap_glide_mode) || !ready(s)) {
        hide(g, main_box.glide);
        return;
    }
    show(g, main_box.glide);
    if (s.fd_glideslope_state != 0) {
        s.ap_alt_hold_selected = 0;
        s.ap_alt_soft_selected = 0;
    }
    lookup(sim.vertical_speed);
    const double height_ft = refresh(sim.radio_height) * feet_per_metre;
    s.ap_vs_reference_fpm = to_integer<int32_t>(glide_path_reference_fpm(s, height_ft));
    send(event::altitude_reference, 0);
    send_signed(event::vertical_speed_reference, vertical_speed_sent(s.ap_vs_reference_fpm));
    if (reads_on(sim.on_ground)) {
        s.ap_elevator_push = touchdown_push();
        send_signed(event::elevator_set, s.ap_elevator_push);
    }
}

// --- Disengagement -----------------------------------------------------------------------------

void clear_when_disengaged(GAUGEHDR& g, AircraftState& s) {
    s.ap_pitch_hold_engaged = 0;
    s.ap_alt_hold_selected = 0;
    s.ap_alt_soft_selected = 0;
    s.ap_hdg_sel = 0;
    s.ap_nav_mode = nav_off;
    s.ap_glide_mode = 0;
    s.ap_turn_knob_active = 0;
    s.ap_selected_bank_deg = 0;
    s.ap_wheel_timer_running = 0;
    s.ap_wheel_dn_clicked = 0;
    s.ap_wheel_up_clicked = 0;
    if (s.ap_rudder_state == 1) s.ap_rudder_state = 2;
    drop_simulator_modes(false);
    hide_lamps(g, main_box);
    s.ap_coordination_active = 0;
}

// --- Roll -----------------------------------------------------------------------------------

// Whole degrees, right wing down positive, from the simulator's 0..360 bank.
void update_bank(AircraftState& s) {
    const double b = value_of(sim.bank_0_360);
    if (b >= 0.0 && b < 180.0) {
        s.ap_bank_deg = to_integer<int32_t>(-b);
    } else if (b >= 180.0 && b <= 359.0) {
        s.ap_bank_deg = to_integer<int32_t>(360.0 - b);
    }
}

// Without a lateral mode the simulator's wing leveller holds the wings; with one, it is off.
void level_wings_when_idle(AircraftState& s) {
    if (!engaged() || is_on(s.ap_turn_knob_active) || !ready(s)) return;
    if (reads_off(sim.heading_hold) && reads_off(sim.nav1_hold) && reads_off(sim.glideslope_hold)) {
        send(event::wing_leveller_on);
        s.ap_selected_bank_deg = 0;
    } else if (reads_on(sim.heading_hold) || reads_on(sim.nav1_hold) || reads_on(sim.glideslope_hold)) {
        send(event::wing_leveller_off);
        s.ap_selected_bank_deg = 0;
    }
}

constexpr int32_t max_selected_bank_deg = 30;

// Aileron bias that holds each selected bank; a centred knob keeps the last one.
struct RollBias {
    int32_t up_to_deg;
    int32_t bias;
};
constexpr RollBias roll_bias_table[] = {{5, 180}, {10, 200}, {15, 280}, {20, 310}, {25, 340}, {30, 370}};

void select_roll_bias(AircraftState& s) {
    s.ap_selected_bank_deg = std::clamp(s.ap_selected_bank_deg, -max_selected_bank_deg, max_selected_bank_deg);
    const int32_t bank = s.ap_selected_bank_deg;
    if (bank == 0) return;
    const int32_t magnitude = bank < 0 ? -bank : bank;
    for (const RollBias& row : roll_bias_table) {
        if (magnitude <= row.up_to_deg) {
            s.ap_roll_bias = bank < 0 ? -row.bias : row.bias;
            return;
        }
    }
}

// Aileron command for the selected bank s from the present bank b, around the bias.
int64_t aileron_command(int64_t s, int64_t b, int64_t bias) {
    if (b >= s + 15) return 8000;
    if (b <= s - 15) return -8000;
    if (b >= s + 10) return bias + 6000;
    if (b <= s - 10) return bias - 6000;
    if (b >= s + 5) return bias + 3000;
    if (b <= s - 5) return bias - 3000;
    if (b >= s + 1) return bias + 1000;
    if (b <= s - 1) return bias - 1000;
    return bias;
}

void run_roll_law(const AircraftState& s) {
    if (!is_on(s.ap_turn_knob_active) || !engaged()) return;
    send_signed(event::aileron_set, aileron_command(s.ap_selected_bank_deg, s.ap_bank_deg, s.ap_roll_bias));
}

// --- Pitch-wheel image ---------------------------------------------------------------------

constexpr uint32_t wheel_image_ticks = 3;

struct PitchWheelImage {
    uint8_t& up_clicked;
    uint8_t& down_clicked;
    uint8_t& timer_running;
    uint32_t& deadline;
};

// A click rolls the wheel's image for three ticks; UP is looked at first, DN after it.
int pitch_wheel_image(PitchWheelImage w, double tick) {
    int image = wheel_neutral;
    const std::pair<uint8_t*, int> clicks[] = {{&w.up_clicked, wheel_rolled_up}, {&w.down_clicked, wheel_rolled_down}};
    for (const auto& [clicked, rolled] : clicks) {
        if (!is_on(*clicked)) continue;
        if (!is_on(w.timer_running)) {
            w.timer_running = 1;
            w.deadline = to_integer<uint32_t>(std::trunc(tick) + wheel_image_ticks);
        }
        if (tick < w.deadline) {
            image = rolled;
        } else {
            image = wheel_neutral;
            *clicked = 0;
            w.timer_running = 0;
        }
    }
    return image;
}

// What the wheel's images show.
struct WheelImages {
    int image = 0;
    bool night = false;
    bool operator==(const WheelImages&) const = default;
};

// The wheel rolls far less often than the box is drawn: its images are written only when it does.
void show_wheel(GAUGEHDR& g, int image, bool night) {
    static constinit LastShown<WheelImages> written;
    if (written.changes(g, {.image = image, .night = night})) {
        show_day_or_night(g, main_box.wheel_day, wheel_night, 3, image, night);
    }
}

void animate_pitch_wheel(GAUGEHDR& g, AircraftState& s) {
    const double tick = refresh(sim.tick);
    const int image = pitch_wheel_image(
        {s.ap_wheel_up_clicked, s.ap_wheel_dn_clicked, s.ap_wheel_timer_running, s.ap_wheel_timer_deadline}, tick);
    show_wheel(g, image, is_on(s.panel_night_lighting));
}

// --- Rudder coordination ---------------------------------------------------------------------

constexpr uint8_t rudder_idle = 0;
constexpr uint8_t rudder_active = 1;
constexpr uint8_t rudder_recentring = 2;
constexpr int32_t rudder_step = 100;

// One step back toward centre; the last step short of it lands on it.
int32_t recentred(int32_t r) {
    if (r > -rudder_step && r < rudder_step) return 0;
    return r > 0 ? r - rudder_step : r + rudder_step;
}

// Rudder against the ball, within a wider authority the further the ball is out.
int32_t coordinated(int32_t r, double ball) {
    if (ball >= -20.0 && ball < -5.0) return r <= 5000 ? r + rudder_step : r;
    if (ball < -20.0) return r <= 12000 ? r + rudder_step : r;
    if (ball > 5.0 && ball <= 20.0) return r >= -5000 ? r - rudder_step : r;
    if (ball > 20.0) return r >= -12000 ? r - rudder_step : r;
    if (ball >= -5.0 && ball <= 5.0) return recentred(r);
    return r;
}

void coordinate_rudder(AircraftState& s) {
    calculate(auto_coordination, s.ap_auto_coordination_result);
    if (is_on(s.ap_coordination_active) && s.ap_auto_coordination_result != 1.0) {
        s.ap_rudder_state = rudder_active;
        if (std::abs(refresh(sim.bank)) >= 5.0) {
            s.ap_rudder_command = coordinated(s.ap_rudder_command, refresh(sim.ball));
            send_signed(event::rudder_set, s.ap_rudder_command);
        } else {
            s.ap_rudder_state = rudder_recentring;
        }
    }
    if (s.ap_rudder_state != rudder_recentring) return;
    if (s.ap_rudder_command > -rudder_step && s.ap_rudder_command < rudder_step) {
        s.ap_rudder_command = 0;
        send(event::rudder_set, 0);
        s.ap_rudder_state = rudder_idle;
        return;
    }
    s.ap_rudder_command = recentred(s.ap_rudder_command);
    send_signed(event::rudder_set, s.ap_rudder_command);
}

// --- The cycle --------------------------------------------------------------------------------

// The lighting changes far less often than the box is drawn: written only when it does.
void show_night_images(GAUGEHDR& g, const AircraftState& s) {
    static constinit LastShown<bool> written;
    const bool night = is_on(s.panel_night_lighting);
    if (!written.changes(g, night)) return;
    set_shown(g, night_face, night);
    set_shown(g, pointer_night, night);
    set_shown(g, pointer_day, !night);
}

void step_autopilot(GAUGEHDR& g, AircraftState& s) {
    show_night_images(g, s);
    sim.refresh_all();
    if (reads_off(sim.heading_hold)) s.ap_hdg_sel = 0;
    engage_pitch_hold(g, s);
    run_vertical_mode(g, s);
    tidy_altitude_lamps(g, s);
    if (is_on(s.fd_course_steering_active) && s.ap_nav_mode == nav_vor) s.ap_hdg_sel = 0;
    run_heading_select(g, s);
    run_go_around(s);
    run_loc_vor(g, s);
    run_glide_path(g, s);
    if (engaged() && ready(s)) show(g, main_box.engage);
    if (!ready(s)) drop_simulator_modes(true);
    if (disengaged()) clear_when_disengaged(g, s);
    update_bank(s);
    level_wings_when_idle(s);
    select_roll_bias(s);
    run_roll_law(s);
    animate_pitch_wheel(g, s);
    coordinate_rudder(s);
}

// What the second box's images show: the wheel's image and the lamps.
struct SecondBoxImages {
    int wheel = 0;
    bool engage = false, hdg_sel = false, loc_vor = false, glide = false, alt_hold = false, alt_soft = false;
    bool operator==(const SecondBoxImages&) const = default;
};

void write_second_box_images(GAUGEHDR& g, const SecondBoxImages& shown) {
    const BoxElements& e = second_box_elements;
    show_only(g, e.wheel_day, e.wheel_day + 2, shown.wheel);
    set_shown(g, e.engage, shown.engage);
    set_shown(g, e.hdg_sel, shown.hdg_sel);
    set_shown(g, e.loc_vor, shown.loc_vor);
    set_shown(g, e.glide, shown.glide);
    set_shown(g, e.alt_hold, shown.alt_hold);
    set_shown(g, e.alt_soft, shown.alt_soft);
}

// The second box draws what the first one decided: its own wheel image, and lamps on the
// same conditions as the first box's, written only when they change (they rarely do).
void draw_second_box(GAUGEHDR& g, AircraftState& s) {
    const double master = refresh(second_box.master);
    const bool on = master == 1.0;
    const bool altitude_hold = refresh(second_box.altitude_hold) != 0.0;
    if (master == 0.0) {
        s.ap2_wheel_up_clicked = 0;
        s.ap2_wheel_dn_clicked = 0;
        s.ap2_wheel_timer_running = 0;
    }
    const int image = pitch_wheel_image(
        {s.ap2_wheel_up_clicked, s.ap2_wheel_dn_clicked, s.ap2_wheel_timer_running, s.ap2_wheel_timer_deadline},
        refresh(second_box.tick));
    const bool working = on && ready(s);
    const SecondBoxImages shown{
        .wheel = image,
        .engage = working,
        .hdg_sel = working && is_on(s.ap_hdg_sel),
        .loc_vor = working && s.ap_nav_mode != nav_off,
        .glide = working && is_on(s.ap_glide_mode),
        .alt_hold = working && is_on(s.ap_alt_hold_selected) && altitude_hold,
        .alt_soft = working && is_on(s.ap_alt_soft_selected) && altitude_hold,
    };
    static constinit LastShown<SecondBoxImages> written;
    if (written.changes(g, shown)) write_second_box_images(g, shown);
}

// The turn-knob pointer's dial: selected bank against a point on the face.
constexpr NONLINEARITY turn_knob_dial[] = {
    {{88, 4}, -40, 0},  {{90, 2}, -25, 0},  {{93, 0}, -20, 0},  {{96, -2}, -15, 0}, {{99, -3}, -10, 0},
    {{102, -4}, -5, 0}, {{107, -5}, 0, 0},  {{112, -4}, 5, 0},  {{115, -3}, 10, 0}, {{118, -2}, 15, 0},
    {{121, 0}, 20, 0},  {{124, 2}, 25, 0},  {{126, 4}, 40, 0},
};

constexpr uint32_t hidden_image = transparent | hidden;
constexpr ElementSpec face = background(17664);
constexpr ElementSpec labels = icon(17680, {0, 0});
constexpr ElementSpec wheel_rolled_down_day = icon(17696, {174, 14}, hidden_image);
constexpr ElementSpec wheel_neutral_day = icon(17712, {174, 18});
constexpr ElementSpec wheel_rolled_up_day = icon(17728, {174, 33}, hidden_image);
constexpr ElementSpec turn_pointer_day =
    needle(17744, {.pivot = {108, 23}, .table = table(turn_knob_dial)}, [] { return state.ap_selected_bank_deg; });
constexpr ElementSpec lamp(PIXPOINT at) { return icon(17760, at, hidden_image); }

}  // namespace

ZV_GAUGE(ap_tz, {.width_mm = 216, .callback = on_pre_update([](GAUGEHDR& g) { step_autopilot(g, state); })},
         elements({
             face,
             icon(17776, {0, 0}, hidden_image),  // night face
             labels,
             wheel_rolled_down_day,
             wheel_neutral_day,
             wheel_rolled_up_day,
             icon(17792, {174, 14}, hidden_image),  // pitch wheel by night: rolled after DN
             icon(17920, {174, 18}, hidden_image),  //   neutral
             icon(17936, {174, 33}, hidden_image),  //   rolled after UP
             turn_pointer_day,
             needle(17952, {.pivot = {108, 23}, .flags = transparent | erase | hidden, .table = table(turn_knob_dial)},
                    [] { return state.ap_selected_bank_deg; }),  // turn-knob pointer by night
             lamp({147, 78}),  // ALTITUDE HOLD
             lamp({85, 78}),   // GLIDE P.
             lamp({56, 78}),   // LOC-VOR
             lamp({27, 48}),   // HDG SEL
             lamp({27, 18}),   // ENGAGE
             lamp({178, 78}),  // ALTITUDE SOFT
         }),
         control_box_areas<Box::main>());

ZV_GAUGE(apseul_tz, {.width_mm = 216, .callback = on_pre_update([](GAUGEHDR& g) { draw_second_box(g, state); })},
         elements({
             face,
             labels,
             wheel_rolled_down_day,
             wheel_neutral_day,
             wheel_rolled_up_day,
             turn_pointer_day,
             lamp({147, 78}),  // ALTITUDE HOLD
             lamp({85, 78}),   // GLIDE P.
             lamp({56, 78}),   // LOC-VOR
             lamp({27, 48}),   // HDG SEL
             lamp({27, 18}),   // ENGAGE
             lamp({178, 78}),  // ALTITUDE SOFT
         }),
         control_box_areas<Box::second>());

}  // namespace zentavio
