// The captain's attitude director indicator: the flight-director computer behind it, the
// two command bars, the flight-director and attitude flags, and the gyro that feeds the
// sphere — toppling when its supply is lost and re-erecting one degree a cycle when it
// returns.
//
// Every displayed value lives in the state block: the co-pilot's small indicator draws the
// same sphere, bars, symbol and flags from it.
#include <algorithm>
#include <array>
#include <cmath>

#include "instruments/attitude_images.h"
#include "instruments/flight_director.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/state.h"

namespace zentavio {

namespace {

using namespace attitude_images;

// Elements beyond those the co-pilot's indicator shares.
constexpr int day_face = 0;
constexpr int day_knob_pointer = knob_pointer;
constexpr int night_face = 11;
constexpr int night_knob_pointer = 12;

SimVar<var::pitch_deg> pitch;
SimVar<var::bank_deg> bank;
SimVar<var::attitude_failure_1> failure_1;
SimVar<var::attitude_failure_2> failure_2;

bool powered(const AircraftState& s) { return is_on(s.ac_bus_1_powered) && is_on(s.tadg_supply_on); }

// --- Flags ---------------------------------------------------------------------------

void set_fd_flag(GAUGEHDR& g, AircraftState& s, bool in_view) {
    s.adi_fd_flag_in_view = in_view;
    show_flag_images(g, fd_flag, in_view);
}

void set_gyro_flag(GAUGEHDR& g, AircraftState& s, bool in_view) {
    s.adi_gyro_flag_in_view = in_view;
    show_flag_images(g, gyro_flag, in_view);
}

// --- Command bars ----------------------------------------------------------------------

// Capture states of the roll bar's laws.
constexpr uint8_t fresh = 0;
constexpr uint8_t tracking = 1;
constexpr uint8_t standby = 2;

// In each capture state a bar closes on its target by the step of the first band its
// distance lies beyond; within the last band it snaps onto the target and tracks.
struct Band {
    double farther_than = 0.0;
    double step = 0.0;  // 0: no band
};
using Bands = std::array<Band, 2>;

constexpr std::array<Bands, 3> heading_capture = {{
    {{{1.0, 1.0}}},     // fresh: sweeps in
    {{{0.05, 0.025}}},  // tracking
    {{{0.02, 0.01}}},   // standby: slides to the new law's command
}};
constexpr std::array<Bands, 3> nav_capture = {{
    {{{1.0, 1.0}, {0.1, 0.05}}},
    {{{0.01, 0.005}}},
    {{{0.02, 0.01}}},
}};
constexpr std::array<Bands, 2> pitch_capture = {{
    {{{1.0, 1.0}, {0.2, 0.1}}},  // not captured
    {{{0.2, 0.1}}},              // captured
}};

// One bar unit stands for 20 command units; a command of 0 centres the bar at 6.
double bar_target(double command) { return (command + 120.0) / 20.0; }

// One action towards the target; true when the bar snapped onto it.
bool close_on(double& position, double target, const Bands& bands) {
    const double distance = std::fabs(position - target);
    for (const Band& b : bands) {
        if (b.step > 0.0 && distance > b.farther_than) {
            position += position < target ? b.step : -b.step;
            return false;
        }
    }
    position = target;
    return true;
}

void fly_roll_bar(AircraftState& s, double command, uint8_t& capture, const std::array<Bands, 3>& law) {
    if (close_on(s.fd_roll_bar_position, bar_target(command), law[capture <= standby ? capture : fresh])) {
        capture = tracking;
    }
    s.fd_roll_bar_position = std::clamp(s.fd_roll_bar_position, 1.0, 11.0);
}

void fly_pitch_bar(AircraftState& s, double command, uint8_t& captured) {
    if (close_on(s.fd_pitch_bar_position, bar_target(command), pitch_capture[is_on(captured) ? 1 : 0])) {
        captured = 1;
    }
    s.fd_pitch_bar_position = std::clamp(s.fd_pitch_bar_position, 0.0, 11.0);
}

// Parked bars stand beyond their images' ranges, out of the pilot's view.
constexpr double roll_bar_parked = 14.0;
constexpr double pitch_bar_parked = -4.0;

void park_roll_bar(AircraftState& s) {
    s.fd_roll_bar_position = std::min(s.fd_roll_bar_position + 1.0, roll_bar_parked);
}
void park_pitch_bar(AircraftState& s) {
    s.fd_pitch_bar_position = std::max(s.fd_pitch_bar_position - 1.0, pitch_bar_parked);
}
void park_bars(AircraftState& s) {
    park_roll_bar(s);
    park_pitch_bar(s);
}

constexpr uint8_t AircraftState::*roll_captures[] = {
    &AircraftState::fd_roll_capture_heading,
    &AircraftState::fd_roll_capture_nav,
    &AircraftState::fd_roll_capture_nav_reversed,
    &AircraftState::fd_roll_capture_approach,
};

void reset_roll_captures(AircraftState& s) {
    for (auto capture : roll_captures) s.*capture = fresh;
}

// The law in use keeps its own state; the others stand by, so that switching to one of
// them slides the bar slowly to its command.
void stand_by_all_but(AircraftState& s, const uint8_t& in_use) {
    for (auto capture : roll_captures) {
        if (&(s.*capture) != &in_use) s.*capture = standby;
    }
}

void fly_heading_law(AircraftState& s) {
    fly_roll_bar(s, s.fd_heading_roll_command, s.fd_roll_capture_heading, heading_capture);
    stand_by_all_but(s, s.fd_roll_capture_heading);
}

void fly_nav_law(AircraftState& s, double command, uint8_t& capture) {
    fly_roll_bar(s, command, capture, nav_capture);
    stand_by_all_but(s, capture);
}

void fly_pitch_law(AircraftState& s) { fly_pitch_bar(s, s.fd_pitch_command, s.fd_pitch_capture); }

// Altitude hold keeps the lateral law it was entered with: HEADING, or the NAV command in
// the sense the lever gave.
void fly_altitude_hold_lateral(AircraftState& s) {
    if (is_on(s.fd_heading_select)) {
        fly_heading_law(s);
    } else if (s.fd_nav_sense == nav_sense::normal) {
        fly_nav_law(s, s.fd_nav_roll_command, s.fd_roll_capture_nav);
    } else if (s.fd_nav_sense == nav_sense::reversed) {
        fly_nav_law(s, -s.fd_nav_roll_command, s.fd_roll_capture_nav_reversed);
    } else {
        park_roll_bar(s);
        reset_roll_captures(s);
    }
}

// An unpowered instrument parks its bars a step a cycle here and another in the mode logic.
void check_supply(GAUGEHDR& g, AircraftState& s) {
    if (powered(s)) return;
    reset_roll_captures(s);
    show_flag_images(g, fd_flag, true);
    show_flag_images(g, gyro_flag, true);
    park_bars(s);
}

void show_flight_director_off(GAUGEHDR& g, AircraftState& s) {
    park_bars(s);
    reset_roll_captures(s);
    set_fd_flag(g, s, true);
    set_gyro_flag(g, s, true);
}

// ILS-VOR with the lever centred and without HEADING: the bars retract, the flight
// director's flag comes into view, the attitude stays valid.
void stand_by(GAUGEHDR& g, AircraftState& s) {
    park_bars(s);
    s.fd_nav_sense = nav_sense::none;
    reset_roll_captures(s);
    s.fd_pitch_capture = 0;
    s.fd_glideslope_pitch_capture = 0;
    set_fd_flag(g, s, true);
    set_gyro_flag(g, s, false);
}

void run_mode_logic(GAUGEHDR& g, AircraftState& s) {
    if (!powered(s)) {
        show_flight_director_off(g, s);
        return;
    }
    switch (s.fd_mode) {
        case fd_mode::go_around:
            fly_heading_law(s);
            fly_pitch_law(s);
            s.fd_nav_sense = nav_sense::none;
            break;
        case fd_mode::ils_vor:
            if (!is_on(s.fd_heading_select)) {
                stand_by(g, s);
                return;
            }
            fly_heading_law(s);
            fly_pitch_law(s);
            break;
        case fd_mode::ils_vor_left:
            fly_nav_law(s, -s.fd_nav_roll_command, s.fd_roll_capture_nav_reversed);
            fly_pitch_law(s);
            s.fd_nav_sense = nav_sense::reversed;
            break;
        case fd_mode::ils_vor_right:
            fly_nav_law(s, s.fd_nav_roll_command, s.fd_roll_capture_nav);
            fly_pitch_law(s);
            s.fd_nav_sense = nav_sense::normal;
            break;
        case fd_mode::approach:
            fly_nav_law(s, s.fd_nav_roll_command, s.fd_roll_capture_approach);
            fly_pitch_bar(s, s.fd_approach_pitch_command, s.fd_glideslope_pitch_capture);
            s.fd_nav_sense = nav_sense::normal;
            break;
        case fd_mode::altitude_hold:
            fly_altitude_hold_lateral(s);
            fly_pitch_law(s);
            break;
        default:  // no mode the selector can show
            show_flight_director_off(g, s);
            return;
    }
    set_fd_flag(g, s, false);
    set_gyro_flag(g, s, false);
}

// The simulator's own failures of the attitude instruments bring both flags into view;
// they do not stop the bars.
void show_failures(GAUGEHDR& g, AircraftState& s) {
    const bool failed_1 = refresh_integer(failure_1) == 1;
    const bool failed_2 = refresh_integer(failure_2) == 1;
    if (failed_1 || failed_2) {
        set_fd_flag(g, s, true);
        set_gyro_flag(g, s, true);
    } else if (is_on(s.tadg_supply_on)) {
        set_gyro_flag(g, s, false);
    }
}

// --- Gyro ------------------------------------------------------------------------------

// Without its supply the display drifts a degree a cycle to rest at 60° of bank.
void topple_bank(AircraftState& s) {
    s.adi_bank_erecting = 1;
    double& d = s.adi_bank_display;
    if (d >= -180.0 && d < -120.0) {
        d -= 1.0;
    } else if (d < -180.0) {
        d = 179.9;
    } else if (d > 62.0 && d < 180.0) {
        d -= 1.0;
    } else if (d >= -120.0 && d < 58.0) {
        d += 1.0;
    } else {
        d = 60.0;
    }
}

// One degree a cycle towards the attitude, or onto it (erect again) once close enough.
void step_or_snap(double& display, uint8_t& erecting, double attitude, bool close_enough, double step) {
    if (close_enough) {
        display = attitude;
        erecting = 0;
    } else {
        display += step;
    }
}

// Back on supply the display moves towards the bank and snaps onto it within 2°; towards
// a bank below -120 it climbs through +180 and wraps round to -180. At exactly 180 it waits.
void re_erect_bank(AircraftState& s, double b) {
    double& d = s.adi_bank_display;
    uint8_t& erecting = s.adi_bank_erecting;
    if (b >= 58.0 && b <= 62.0) {
        step_or_snap(d, erecting, b, true, 0.0);
    } else if (b >= -120.0 && b < 58.0) {
        step_or_snap(d, erecting, b, d <= b + 2.0, -1.0);
    } else if (b > 62.0 && b < 180.0) {
        step_or_snap(d, erecting, b, d >= b - 2.0, 1.0);
    } else if (b < -120.0) {
        if (d >= 179.9) {
            d = -180.0;
        } else if (d > 0.0) {
            d += 1.0;
        } else {
            step_or_snap(d, erecting, b, d < -180.0 || d >= b - 2.0, 1.0);
        }
    }
}

void topple_pitch(AircraftState& s) {
    s.adi_pitch_erecting = 1;
    double& d = s.adi_pitch_display;
    if (d > 2.0) {
        d -= 1.0;
    } else if (d < -2.0) {
        d += 1.0;
    } else {
        d = 0.0;
    }
}

// Within ±2.5° of level the display waits for the pitch to leave the band.
void re_erect_pitch(AircraftState& s, double p) {
    double& d = s.adi_pitch_display;
    if (p > 2.5) {
        step_or_snap(d, s.adi_pitch_erecting, p, d >= p - 2.0, 1.0);
    } else if (p < -2.5) {
        step_or_snap(d, s.adi_pitch_erecting, p, d <= p + 2.0, -1.0);
    }
}

void run_gyro(AircraftState& s) {
    const double b = refresh(bank);
    const double p = refresh(pitch);
    if (!is_on(s.tadg_supply_on)) {
        topple_bank(s);
        topple_pitch(s);
        return;
    }
    if (is_on(s.adi_bank_erecting)) {
        re_erect_bank(s, b);
    } else {
        s.adi_bank_display = b;
    }
    if (is_on(s.adi_pitch_erecting)) {
        re_erect_pitch(s, p);
    } else {
        s.adi_pitch_display = p;
    }
}

// The lighting changes far less often than the instrument is drawn: written only when it does.
void show_lighting(GAUGEHDR& g, const AircraftState& s) {
    static constinit LastShown<bool> written;
    const bool night = is_on(s.panel_night_lighting);
    if (!written.changes(g, night)) return;
    set_shown(g, night_face, night);
    set_shown(g, night_knob_pointer, night);
    set_shown(g, day_face, !night);
    set_shown(g, day_knob_pointer, !night);
}

void attitude_director_pre_update(GAUGEHDR& g) {
    run_flight_director_computer(state);
    check_supply(g, state);
    run_mode_logic(g, state);
    show_failures(g, state);
    run_gyro(state);
    show_lighting(g, state);
}

// --- Drawing and the knob ------------------------------------------------------------------

double sphere_pitch() {
    state.adi_pitch_display = std::clamp(state.adi_pitch_display, -43.0, 43.0);
    return state.adi_pitch_display;
}

double limited_knob_pointer() {
    state.adi_symbol_knob = std::clamp(state.adi_symbol_knob, -10.0f, 20.0f);
    return state.adi_symbol_knob;
}

// The decrement has no limit of its own: the pointer's limit keeps the knob at -10.
void knob_down() { state.adi_symbol_knob -= 0.5f; }
void knob_up() { state.adi_symbol_knob = std::min(state.adi_symbol_knob + 0.5f, 10.0f); }

constexpr Axis with_source(Axis axis, uint32_t source_var) {
    axis.source_var = source_var;
    return axis;
}

constexpr uint32_t night_image = transparent | erase | bright | hidden;

constexpr uint32_t repeating = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;

}  // namespace

ZV_GAUGE(fdadi_tz,
         {.width_mm = 188, .callback = on_pre_update([](GAUGEHDR& g) { attitude_director_pre_update(g); }),
          .help_id = 43789},
         elements({
             face,  // day
             sprite(sphere_bitmap, sphere_texture, fixed,
                    with_source(scaled([] { return sphere_pitch(); }, 1.0), var::pitch_deg),
                    with_source(sphere_bank, var::bank_deg)),
             bank_index,
             aircraft_symbol,
             fd_flag_striped,
             fd_flag_retracted,
             gyro_flag_striped,
             gyro_flag_retracted,
             pitch_bar,
             roll_bar,
             needle(5728, knob_needle(transparent | erase), [] { return limited_knob_pointer(); }),  // day
             icon(8288, {0, 0}, night_image),                                                      // knobs lit red
             needle(8304, knob_needle(night_image), [] { return limited_knob_pointer(); }),
         }),
         areas({
             area({235, 221, 42, 71}, CURSOR_UPARROW, repeating, [] { knob_down(); }),
             area({277, 221, 42, 71}, CURSOR_DOWNARROW, repeating, [] { knob_up(); }),
         }));

}  // namespace zentavio
