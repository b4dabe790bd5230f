// The vertical speed indicator, the turn needle and ball, the Mach meter, the total air
// temperature indicator with the flap position face that covers it on demand, and the
// panel clock with its chronograph, turning bezel and clock-setting knobs.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"

namespace zentavio {

namespace {

constexpr uint32_t day = transparent | erase;
constexpr uint32_t night = transparent | erase | bright | hidden;
constexpr uint32_t lit = transparent | erase | luminous;

// A reading that is not a finite number leaves its instrument where it was.
void take_reading(double& shown, double reading) {
    if (std::isfinite(reading)) shown = reading;
}

// A needle's limit is written back into the state block, so that the next step starts
// from what the needle shows.
double limited(double& value, double lowest, double highest) {
    value = std::clamp(value, lowest, highest);
    return value;
}

// The lighting changes far less often than the instruments are drawn: their night
// images are written only when it does (images 2 and 3 serve three instruments).
template <int First, int Last>
void show_at_night(GAUGEHDR& g) {
    static constinit LastShown<bool, 3> written;
    const bool night = is_on(state.panel_night_lighting);
    if (written.changes(g, night)) set_run_shown(g, First, Last, night);
}

constexpr NeedleSpec dial_needle(PIXPOINT pivot, PIXPOINT bitmap_pivot, uint32_t flags, NonlinearityTable dial) {
    return {.pivot = pivot, .bitmap_pivot = bitmap_pivot, .flags = flags, .table = dial};
}

// --- Vertical speed ----------------------------------------------------------------------

SimVar<var::vertical_speed> vertical_speed;

constexpr double vsi_limit_fpm = 6000.0;

constexpr NONLINEARITY vsi_dial[] = {
    {{164, 101}, -6000, 0}, {{162, 116}, -5000, 0}, {{149, 138}, -4000, 0}, {{122, 160}, -3000, 0},
    {{83, 166}, -2000, 0},  {{35, 141}, -1000, 0},  {{16, 90}, 0, 0},       {{33, 39}, 1000, 0},
    {{82, 15}, 2000, 0},    {{121, 21}, 3000, 0},   {{149, 43}, 4000, 0},   {{161, 64}, 5000, 0},
    {{166, 79}, 6000, 0},
};

// Metres per second times 256, in feet per minute: published for the cabin instruments.
void vsi_pre_update(GAUGEHDR& g) {
    take_reading(state.vsi_vertical_speed_fpm, refresh(vertical_speed) / 256.0 * 3.281 * 60.0);
    show_at_night<2, 3>(g);
}

constexpr ElementSpec vsi_needle(int32_t bitmap, uint32_t flags) {
    return needle(bitmap, dial_needle({90, 90}, {27, 7}, flags, table(vsi_dial)),
                  [] { return limited(state.vsi_vertical_speed_fpm, -vsi_limit_fpm, vsi_limit_fpm); });
}

// --- Turn needle and ball ------------------------------------------------------------------

SimVar<var::turn_rate> turn_rate;
SimVar<var::inclinometer_ball> ball;

constexpr double turn_limit = 1200.0;
constexpr double wind_down_step = 100.0;

constexpr NONLINEARITY turn_dial[] = {
    {{44, 22}, -1200, 0}, {{67, 11}, -500, 0}, {{90, 7}, 0, 0}, {{113, 11}, 500, 0}, {{137, 22}, 1200, 0},
};

// Without either AC bus the needle winds back to the centre, 100 a cycle.
void run_turn_needle(AircraftState& s) {
    const double rate = refresh(turn_rate);
    if (is_on(s.ac_bus_1_powered) && is_on(s.ac_bus_2_powered)) {
        take_reading(s.turn_needle_value, rate);
    } else if (s.turn_needle_value > wind_down_step) {
        s.turn_needle_value -= wind_down_step;
    } else if (s.turn_needle_value < -wind_down_step) {
        s.turn_needle_value += wind_down_step;
    } else {
        s.turn_needle_value = 0.0;
    }
}

// The ball rides up the curved tube as it moves out. A reading too large to square leaves
// the ball where it was.
void run_ball(AircraftState& s) {
    const double x = refresh(ball);
    const double y = x * x / 300.0;
    if (!std::isfinite(y)) return;
    s.inclinometer_ball_x = x;
    s.inclinometer_ball_y = y;
}

void turn_pre_update(GAUGEHDR& g) {
    run_turn_needle(state);
    run_ball(state);
    show_at_night<4, 7>(g);
}

constexpr ElementSpec turn_ball(int32_t bitmap, uint32_t flags) {
    return slider(bitmap, {80, 122}, flags, scaled([] { return state.inclinometer_ball_x; }, 0.3),
                  scaled([] { return state.inclinometer_ball_y; }, -0.05));
}

constexpr ElementSpec turn_needle(int32_t bitmap, uint32_t flags) {
    return needle(bitmap, dial_needle({90, 154}, {-10, 5}, flags, table(turn_dial)),
                  [] { return limited(state.turn_needle_value, -turn_limit, turn_limit); });
}

// --- Mach meter ------------------------------------------------------------------------------

SimVar<var::mach_as_delivered> mach;
SimVar<var::mach_failure> mach_failure;

constexpr double mach_rate = 10.0;  // thousandths of the dial a cycle
constexpr double mach_dial_top = 1000.0;

// Values up to 150 rest on the stop at the top of the dial.
constexpr NONLINEARITY mach_dial[] = {
    {{93, 3}, 0, 0},     {{93, 3}, 150, 0},   {{127, 12}, 300, 0}, {{175, 60}, 400, 0}, {{175, 129}, 500, 0},
    {{127, 176}, 600, 0}, {{59, 177}, 700, 0}, {{10, 128}, 800, 0}, {{10, 60}, 900, 0},  {{59, 11}, 1000, 0},
};

double mach_target(double host_mach) { return host_mach > 3000.0 ? host_mach / 20.0 - 5.0 : 0.0; }

// The pointer climbs at most 10 a cycle and falls at once; failed, it winds down to its stop.
void run_mach_pointer(AircraftState& s) {
    s.mach_target = mach_target(refresh(mach));
    double& shown = s.mach_display;
    if (refresh_integer(mach_failure) == 1) {
        shown = shown > mach_rate ? shown - mach_rate : 0.0;
    } else if (shown >= s.mach_target - mach_rate) {
        shown = s.mach_target;
    } else {
        shown += mach_rate;
    }
}

void mach_pre_update(GAUGEHDR& g) {
    run_mach_pointer(state);
    show_at_night<2, 3>(g);
}

constexpr ElementSpec mach_needle(int32_t bitmap, uint32_t flags) {
    return needle(bitmap, dial_needle({93, 93}, {29, 10}, flags, table(mach_dial)),
                  [] { return limited(state.mach_display, 0.0, mach_dial_top); });
}

// --- Total air temperature and flap position ---------------------------------------------------

SimVar<var::total_air_temp> total_air_temperature;
SimVar<var::flap_angle_deg> left_flap;
SimVar<var::right_flap_angle_deg> right_flap;
SimVar<var::flap_angle_deg> popup_flap;

// Elements of the temperature indicator.
constexpr int first_day_flap_image = 4;  // dial, R needle, L needle
constexpr int first_night_flap_image = 7;

constexpr double tat_step_c = 0.05;
constexpr double tat_capture_c = 1.0;

constexpr NONLINEARITY tat_dial[] = {
    {{36, 146}, -70, 0}, {{19, 121}, -60, 0}, {{19, 61}, -40, 0},  {{60, 18}, -20, 0},
    {{120, 17}, 0, 0},   {{163, 59}, 20, 0},  {{163, 120}, 40, 0}, {{147, 145}, 50, 0},
};
constexpr NONLINEARITY flap_dial[] = {
    {{12, 113}, 0, 0}, {{109, 11}, 5, 0}, {{167, 64}, 10, 0}, {{151, 152}, 20, 0}, {{71, 172}, 35, 0},
};

// 0.05 degree a cycle towards the target, onto it within a degree; unpowered, towards 0.
void run_temperature(AircraftState& s) {
    const double reading = refresh(total_air_temperature) * 256.0;
    const bool powered = is_on(s.onboard_battery_bus_powered);
    if (powered && !std::isfinite(reading)) return;
    const double target = powered ? reading : 0.0;
    double& shown = s.tat_display_c;
    if (std::fabs(shown - target) <= tat_capture_c) {
        shown = target;
    } else {
        shown += shown < target ? tat_step_c : -tat_step_c;
    }
}

// The flap transmitters need the AC instrument bus, and the flaps move only with green
// pressure, or with the emergency motor handle in, or with red pressure behind the
// emergency lever: otherwise the needles freeze.
constexpr uint16_t flaps_green_pressure = 1750;
constexpr uint16_t flaps_red_pressure = 950;

bool flap_transmitters_live(const AircraftState& s) {
    const bool hydraulics = s.hyd_green_pressure > flaps_green_pressure || s.emergency_flap_motor_handle == 0 ||
                            (s.hyd_red_pressure > flaps_red_pressure && s.emergency_flap_lever != 0);
    return is_on(s.ac_instrument_bus_powered) && hydraulics;
}

void run_flap_values(AircraftState& s) {
    const double left = refresh(left_flap);
    const double right = refresh(right_flap);
    if (!flap_transmitters_live(s)) return;
    take_reading(s.flap_indicator_left_deg, left);
    take_reading(s.flap_indicator_right_deg, right);
}

// Between two detents, inclusive; within 0.1 of the 5, 10 or 20 detent, or beyond 34.9,
// the flaps are at rest.
bool travelling(double f) {
    return (f > 0.0 && f <= 4.9) || (f >= 5.1 && f <= 9.9) || (f >= 10.1 && f <= 19.9) || (f >= 20.1 && f <= 34.9);
}

// The flap face pops up once in each travel between detents and hides once the flaps are
// fully up. Only a cycle that finds the flaps at rest arms it for the next travel.
void run_flap_popup(AircraftState& s) {
    const double f = refresh(popup_flap);
    if (f <= 0.0) {
        if (s.flap_face_retract_latch == 0) {
            s.flap_face_shown = 0;
            s.flap_face_popup_done = 0;
            s.flap_face_retract_latch = 1;
        }
    } else if (f > 0.0) {  // a reading that is not a number changes nothing
        s.flap_face_retract_latch = 0;
        if (!travelling(f)) {
            s.flap_face_popup_done = 0;
        } else if (s.flap_face_popup_done == 0) {
            s.flap_face_shown = 1;
            s.flap_face_popup_done = 1;
        }
    }
}

// At night the lit flap face covers the day one, which stays as it was underneath.
// What the flap faces show: the face popped up, and the lighting.
struct FlapFaceImages {
    bool face = false;
    bool at_night = false;
    bool operator==(const FlapFaceImages&) const = default;
};

void show_flap_face(GAUGEHDR& g, const AircraftState& s) {
    static constinit LastShown<FlapFaceImages> written;  // written only when they change
    const bool face = is_on(s.flap_face_shown);
    const bool at_night = is_on(s.panel_night_lighting);
    if (!written.changes(g, {.face = face, .at_night = at_night})) return;
    for (int i = 0; i < 3; ++i) {
        if (!face || !at_night) set_shown(g, first_day_flap_image + i, face);
        set_shown(g, first_night_flap_image + i, face && at_night);
    }
}

void tat_pre_update(GAUGEHDR& g) {
    run_temperature(state);
    run_flap_values(state);
    run_flap_popup(state);
    show_flap_face(g, state);
    show_at_night<2, 3>(g);
}

constexpr ElementSpec tat_needle(int32_t bitmap, uint32_t flags) {
    return needle(bitmap, dial_needle({90, 90}, {-11, 5}, flags, table(tat_dial)),
                  [] { return limited(state.tat_display_c, -70.0, 50.0); });
}

template <double AircraftState::*flap>
constexpr ElementSpec flap_needle(int32_t bitmap, uint32_t flags) {
    return needle(bitmap, dial_needle({90, 90}, {-13, 7}, flags, table(flap_dial)),
                  [] { return limited(state.*flap, 0.0, 35.0); });
}

// --- Clock and chronograph ----------------------------------------------------------------

SimVar<var::clock_hour> clock_hour;
SimVar<var::clock_minute> clock_minute;
SimVar<var::time_of_day_s> time_of_day;

// Elements of the clock.
constexpr int set_lever_up = 3;
constexpr int set_lever_down = 4;

constexpr double hours_per_minute = 0.0166667;
constexpr uint32_t bezel_step_deg = 6;
constexpr uint32_t bezel_last_mark_deg = 354;
constexpr uint32_t chrono_dial_minutes = 15;

// The twelve marks of the dial clockwise from the top, and the top again to close it.
constexpr PIXPOINT dial_marks[] = {{128, 11}, {187, 27},  {230, 70},  {246, 128}, {230, 186}, {187, 229}, {128, 243},
                                   {70, 229}, {27, 186},  {10, 128},  {27, 70},   {70, 27},   {128, 11}};
constexpr size_t dial_entries = std::size(dial_marks);

constexpr std::array<NONLINEARITY, dial_entries> marks_every(double step) {
    std::array<NONLINEARITY, dial_entries> dial{};
    for (size_t i = 0; i < dial_entries; ++i) dial[i] = {dial_marks[i], step * static_cast<double>(i), 0};
    return dial;
}
constexpr auto hour_dial = marks_every(1.0);
constexpr auto minute_dial = marks_every(5.0);  // minutes and chronograph seconds
constexpr NONLINEARITY chrono_minute_dial[] = {
    {{128, 141}, 0, 0}, {{155, 186}, 5, 0}, {{103, 186}, 10, 0}, {{128, 141}, 15, 0},
};

constexpr NonlinearityTable dial_table(const std::array<NONLINEARITY, dial_entries>& dial) {
    return {dial.data(), static_cast<int32_t>(dial.size())};
}

void run_hour_hand(AircraftState& s) {
    const double hour = refresh(clock_hour);
    const double minute = refresh(clock_minute);
    const double hand = (hour >= 12.0 ? hour - 12.0 : hour) + minute * hours_per_minute;
    if (std::isfinite(hand)) s.clock_hour_hand = hand;
}

uint32_t saturated(int64_t seconds) {
    return static_cast<uint32_t>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<uint32_t>::max()));
}

// A reference the time of day has gone back past (midnight, or the clock set back): the
// count carries on from the seconds shown. Never 0, which means "not set".
uint32_t rebased_reference(double t, uint32_t seconds) {
    return saturated(std::max<int64_t>(1, to_integer<int64_t>(t) - seconds));
}

uint32_t reference_at(int64_t seconds, double t, const AircraftState& s) {
    return seconds < 0 ? rebased_reference(t, s.chrono_seconds) : saturated(seconds);
}

// Stopped, the reference follows the time so that a restart carries on from the seconds
// shown; running, the seconds count from it and each full minute moves the counter on.
void time_chronograph(AircraftState& s, double t) {
    if (!is_on(s.chrono_running)) {
        s.chrono_reference_s = reference_at(to_integer<int64_t>(t - s.chrono_seconds), t, s);
    } else if (s.chrono_reference_s == 0) {
        s.chrono_reference_s = reference_at(to_integer<int64_t>(t), t, s);
    } else if (s.chrono_seconds < 60) {
        const int64_t elapsed = to_integer<int64_t>(t - s.chrono_reference_s);
        if (elapsed < 0) {
            s.chrono_reference_s = rebased_reference(t, s.chrono_seconds);
        } else {
            s.chrono_seconds = saturated(elapsed);
        }
    } else {
        s.chrono_minutes = s.chrono_minutes >= chrono_dial_minutes ? 0 : s.chrono_minutes + 1;
        s.chrono_reference_s = saturated(int64_t{s.chrono_reference_s} + 60);
        s.chrono_seconds = 0;
    }
}

// The reset comes last: a running chronograph starts again from 0 on the next cycle. A time
// of day that is not a number stops the count where it is.
void run_chronograph(AircraftState& s) {
    const double t = refresh(time_of_day);
    if (std::isfinite(t)) time_chronograph(s, t);
    if (is_on(s.chrono_reset_request)) {
        s.chrono_seconds = 0;
        s.chrono_minutes = 0;
        s.chrono_reference_s = 0;
        s.chrono_reset_request = 0;
    }
}

void clock_pre_update(GAUGEHDR& g) {
    run_hour_hand(state);
    run_chronograph(state);
    set_shown(g, set_lever_down, is_on(state.clock_set_mode));
    set_shown(g, set_lever_up, !is_on(state.clock_set_mode));
}

void toggle(uint8_t& flag) { flag = is_on(flag) ? 0 : 1; }

void turn_bezel_down() {
    uint32_t& a = state.clock_bezel_angle;
    a = a >= bezel_step_deg ? a - bezel_step_deg : bezel_last_mark_deg;
}

void turn_bezel_up() {
    uint32_t& a = state.clock_bezel_angle;
    a = a >= bezel_last_mark_deg ? 0 : a + bezel_step_deg;
}

// The setting knobs reach the simulator's clock only with the set lever down.
template <uint32_t clock_event>
void set_clock() {
    if (is_on(state.clock_set_mode)) send(clock_event);
}

constexpr uint32_t repeating = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;

constexpr NeedleSpec clock_hand(NonlinearityTable dial, uint32_t source_var = no_variable) {
    return {.pivot = {128, 128}, .bitmap_pivot = {-6, 7}, .flags = lit, .table = dial, .source_var = source_var};
}

}  // namespace

ZV_GAUGE(vsi_tz, {.width_mm = 181, .callback = on_pre_update([](GAUGEHDR& g) { vsi_pre_update(g); })},
         elements({
             background(9024, day),  // CLIMB 1000 FT PER MIN
             vsi_needle(9040, day),
             icon(9056, {0, 0}, night),
             vsi_needle(9072, night),
         }));

ZV_GAUGE(turn_tz, {.width_mm = 181, .callback = on_pre_update([](GAUGEHDR& g) { turn_pre_update(g); })},
         elements({
             background(9088, day),  // BANK, L and R, the ball tube
             turn_ball(9248, day),
             icon(9216, {78, 116}, day),  // tube markings
             turn_needle(9232, day),
             icon(9264, {0, 0}, night),
             turn_ball(9312, night),
             icon(9280, {78, 116}, night),
             turn_needle(9296, night),
         }));

ZV_GAUGE(mach_tz, {.width_mm = 185, .callback = on_pre_update([](GAUGEHDR& g) { mach_pre_update(g); })},
         elements({
             background(9824, day),  // MACH NUMBER, .3 to 1.0
             mach_needle(9792, day),
             icon(9840, {0, 0}, night),
             mach_needle(9808, night),
         }));

ZV_GAUGE(tat_tz, {.width_mm = 181, .callback = on_pre_update([](GAUGEHDR& g) { tat_pre_update(g); })},
         elements({
             background(10496, day),  // temperature dial, -60..+40 °C
             tat_needle(10352, day),
             icon(10512, {0, 0}, night),
             tat_needle(10368, night),
             icon(9584, {0, 0}, day | hidden),  // flap dial 0, 5, 10, 20, 35
             flap_needle<&AircraftState::flap_indicator_right_deg>(9552, day | hidden),  // R
             flap_needle<&AircraftState::flap_indicator_left_deg>(9520, day | hidden),   // L
             icon(9600, {0, 0}, night),
             flap_needle<&AircraftState::flap_indicator_right_deg>(9568, night),
             flap_needle<&AircraftState::flap_indicator_left_deg>(9536, night),
         }),
         areas({
             area({0, 0, 181, 181}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { toggle(state.flap_face_shown); }),
         }));

ZV_GAUGE(montre_tz, {.width_mm = 256, .callback = on_pre_update([](GAUGEHDR& g) { clock_pre_update(g); })},
         elements({
             background(25728, transparent | luminous),  // dial with the 15-minute sub-dial
             icon(25856, {94, 243}, day),                 // large knob
             icon(25872, {25, 217}, day),                 // small knob
             icon(25888, {207, 193}, day),                // set lever up
             icon(25904, {207, 193}, day | hidden),       // set lever down
             sprite(25920, {.at = {12, 12}, .texture_centre = {128, 128}, .flags = lit}, fixed, fixed,
                    scaled([] { return state.clock_bezel_angle; }, -1.0)),  // bezel marked 0..55
             needle(25952, {.pivot = {128, 171}, .bitmap_pivot = {-5, 2}, .flags = lit, .table = table(chrono_minute_dial)},
                    [] { return state.chrono_minutes; }),
             needle(25968, clock_hand(dial_table(hour_dial)), [] { return state.clock_hour_hand; }),
             needle(25984, clock_hand(dial_table(minute_dial), var::clock_minute), nullptr),  // the simulator's own minute
             needle(26112, clock_hand(dial_table(minute_dial)), [] { return state.chrono_seconds; }),
         }),
         areas({
             area({0, 49, 67, 138}, CURSOR_DOWNARROW, repeating, [] { turn_bezel_down(); }),
             area({189, 49, 67, 138}, CURSOR_UPARROW, repeating, [] { turn_bezel_up(); }),
             area({22, 199, 40, 75}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.chrono_reset_request = 1; }),
             area({108, 228, 40, 75}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { toggle(state.chrono_running); }),
             area({196, 201, 40, 75}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { toggle(state.clock_set_mode); }),
             area({68, 228, 40, 38}, CURSOR_DOWNARROW, repeating, [] { set_clock<event::clock_hour_back>(); }),
             area({148, 228, 40, 38}, CURSOR_UPARROW, repeating, [] { set_clock<event::clock_hour_forward>(); }),
             area({68, 266, 40, 37}, CURSOR_DOWNARROW, repeating, [] { set_clock<event::clock_minute_back>(); }),
             area({148, 266, 40, 37}, CURSOR_UPARROW, repeating, [] { set_clock<event::clock_minute_forward>(); }),
         }));

}  // namespace zentavio
