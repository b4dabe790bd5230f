// Course deviation indicator `pdi_tz`: the NAV 1 course on a card that turns with the
// course against the heading, the deviation bar, the glide-slope pointer, the NAV and
// glide-slope flags and the course readout on rolling wheels; two knobs set the course
// in the simulator and a push button reverses it.
//
// On the FROM side of a VOR the pointer slews to the reciprocal so that it keeps pointing
// the way the aircraft flies; on a localizer it never does. The gauge also publishes the
// NAV 1 receiver flags the flight director and the autopilot use.
#include <algorithm>
#include <cmath>

#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"

namespace zentavio {

namespace {

SimVar<var::nav1_receiver_flags> receiver_flags;
SimVar<var::nav1_to_from> to_from;
SimVar<var::nav1_course_deg> course;
SimVar<var::heading_deg> heading;
SimVar<var::pointer_failure_state> pointer_failure;
SimVar<var::nav1_glideslope_received> glideslope_received;
SimVar<var::nav1_signal_strength> signal_strength;
SimVar<var::failure_state> failure_state;
SimVar<var::nav1_glideslope_deviation> glideslope_deviation;
SimVar<var::nav1_course_deviation> course_deviation;

constexpr int32_t glideslope_bit = 0x40;
constexpr int32_t localizer_bit = 0x80;

// Pointer modes.
constexpr uint8_t on_course = 1;
constexpr uint8_t on_reciprocal = 2;
constexpr uint8_t slewing_to_course = 3;
constexpr uint8_t slewing_to_reciprocal = 4;

constexpr int32_t to_station = 1;
constexpr int32_t from_station = 2;

constexpr uint16_t slewing = 360;
constexpr double slew_step_deg = 5.0;
constexpr double slew_settle_deg = 6.0;

// Glide-slope pointer positions: centre, last in view, parked out of view.
constexpr double glideslope_centre = 6.0;
constexpr double glideslope_lowest_in_view = 11.0;
constexpr double glideslope_parked = 13.0;

// The gyro (TADG) and AC bus 1 drive the pointer and the readout.
bool gyro_powered(const AircraftState& s) { return is_on(s.ac_bus_1_powered) && is_on(s.tadg_supply_on); }

// The whole indicator: both of those, PP.23 and the VOR 1 box switched on.
bool powered(const AircraftState& s) {
    return gyro_powered(s) && is_on(s.pp23_powered) && s.vor1_selector >= 1;
}

bool receiver_on_a_beam(const AircraftState& s) {
    return is_on(s.nav_glideslope_available) || is_on(s.nav_localizer_tuned);
}

void read_receiver_flags(AircraftState& s) {
    s.nav_glideslope_available = (refresh_integer(receiver_flags) & glideslope_bit) != 0;
    s.nav_localizer_tuned = (refresh_integer(receiver_flags) & localizer_bit) != 0;
}

// The receiver's TO/FROM side asks for a slew; a settled slew ends it.
void request_pointer_mode(AircraftState& s) {
    const int32_t side = refresh_integer(to_from);
    if (!powered(s)) return;
    if (side == to_station && s.pdi_pointer_mode != on_course) {
        s.pdi_pointer_mode = slewing_to_course;
    } else if (side == from_station && s.pdi_pointer_mode != on_reciprocal) {
        s.pdi_pointer_mode = slewing_to_reciprocal;
    }
}

void update_reciprocal(AircraftState& s, double course_deg) {
    s.pdi_reciprocal_course = to_integer<uint32_t>(course_deg <= 180.0 ? course_deg + 180.0 : course_deg - 180.0);
    if (s.pdi_pointer_mode > on_reciprocal && s.pdi_slewing == 0) s.pdi_slewing = slewing;
}

// Angles are compared as doubles: the card angle is unsigned and its targets reach 720.
void move_pointer(AircraftState& s, double heading_deg, double course_deg) {
    const bool to_reciprocal_target = !receiver_on_a_beam(s);
    const double course_target = 360.0 - heading_deg + course_deg;
    const double reciprocal_target = s.pdi_reciprocal_course + 360.0 - heading_deg;
    const double angle = s.pdi_pointer_angle;
    if (s.pdi_slewing == slewing) {
        const bool reciprocal = s.pdi_pointer_mode == slewing_to_reciprocal && to_reciprocal_target;
        const double target = reciprocal ? reciprocal_target : course_target;
        if (angle > target + slew_settle_deg) {
            s.pdi_pointer_angle = to_integer<uint32_t>(angle - slew_step_deg);
        } else if (angle < target - slew_settle_deg) {
            s.pdi_pointer_angle = to_integer<uint32_t>(angle + slew_step_deg);
        } else {
            s.pdi_pointer_mode = reciprocal ? on_reciprocal : on_course;
            s.pdi_slewing = 0;
        }
        return;
    }
    const bool reciprocal = s.pdi_pointer_mode == on_reciprocal && to_reciprocal_target;
    s.pdi_pointer_angle = to_integer<uint32_t>(reciprocal ? reciprocal_target : course_target);
}

void update_course(AircraftState& s) {
    const double c = refresh(course);
    s.pdi_course_deg = to_integer<int32_t>(c);
    if (c < 10.0) s.pdi_course_wrap = to_integer<int32_t>(350.0 + c);
    if (c > 350.0) s.pdi_course_wrap = to_integer<int32_t>(c - 350.0);
}

// The failure state is read as it stood at the end of the previous cycle.
bool simulator_failed() { return integer_value_of(failure_state) != 0; }

void update_flags(AircraftState& s) {
    const bool glideslope = refresh(glideslope_received) == 1.0;
    s.pdi_glideslope_flag = glideslope && powered(s) && !simulator_failed() ? 0 : 1;
    const bool signal = refresh(signal_strength) > 0.0;
    s.pdi_nav_flag = !signal || !powered(s) || simulator_failed() ? 1 : 0;
}

double move_toward(double value, double target, double step) {
    return target > value ? value + step : value - step;
}

void move_glideslope_pointer(AircraftState& s) {
    double& y = s.pdi_glideslope_pointer;
    const double deviation = refresh(glideslope_deviation);
    if (powered(s) && is_on(s.nav_glideslope_available)) {
        const double target = (deviation + 120.0) / 20.0;
        y = std::abs(y - target) <= 1.0 ? std::clamp(target, 0.0, glideslope_lowest_in_view)
                                        : move_toward(y, target, 1.0);
    } else if (!powered(s)) {
        y = std::abs(y - glideslope_centre) <= 0.5 ? glideslope_centre : move_toward(y, glideslope_centre, 1.0);
    } else {
        y = std::min(y + 1.0, glideslope_parked);
    }
}

// Toward the reciprocal the needle's sense is reversed.
void update_lateral_deviation(AircraftState& s) {
    lookup(heading);
    const double needle = refresh(course_deviation);
    if (!powered(s) || !std::isfinite(needle)) return;
    const bool reversed = s.pdi_pointer_mode == on_reciprocal || s.pdi_pointer_mode == slewing_to_reciprocal;
    s.pdi_lateral_deviation = reversed ? -needle : needle;
}

void update_digits(AircraftState& s) {
    if (!gyro_powered(s)) return;
    const double c = refresh(course);
    if (!(c >= 0.0 && c <= 360.0)) return;  // a course that is no bearing leaves the drums where they are
    s.pdi_digit_hundreds = to_integer<uint32_t>(c / 100.0);
    s.pdi_digit_tens = to_integer<uint32_t>((c - 100.0 * s.pdi_digit_hundreds) / 10.0);
    s.pdi_digit_units = c - (100.0 * s.pdi_digit_hundreds + 10.0 * s.pdi_digit_tens);
}

void raise_flags_on_failure(AircraftState& s) {
    const int32_t failure = refresh_integer(failure_state);
    if (!is_on(s.ac_bus_1_powered) || failure == 1 || !is_on(s.tadg_supply_on)) {
        s.pdi_glideslope_flag = 1;
        s.pdi_nav_flag = 1;
    }
}

// Elements.
constexpr int striped_flag = 2;
constexpr int vor_annunciator = 3;
constexpr int localizer_annunciator = 4;
constexpr int glideslope_off_flag = 7;
constexpr int knob_day = 12;
constexpr int button_day = 13;
constexpr int knob_night = 14;
constexpr int button_night = 15;

// What the flags and the lighting show.
struct FlagImages {
    int annunciator = 0;
    bool glideslope_off = false;
    bool night = false;
    bool operator==(const FlagImages&) const = default;
};

void write_flag_images(GAUGEHDR& g, const FlagImages& shown) {
    show_only(g, striped_flag, localizer_annunciator, shown.annunciator - striped_flag);
    set_shown(g, glideslope_off_flag, shown.glideslope_off);
    set_shown(g, knob_night, shown.night);
    set_shown(g, button_night, shown.night);
    set_shown(g, knob_day, !shown.night);
    set_shown(g, button_day, !shown.night);
}

// Flags and lighting change far less often than the indicator is drawn: their images are
// written only when they do.
void show_flags_and_lighting(GAUGEHDR& g, const AircraftState& s) {
    static constinit LastShown<FlagImages> written;
    const FlagImages shown{.annunciator = is_on(s.pdi_nav_flag)     ? striped_flag
                                          : receiver_on_a_beam(s) ? localizer_annunciator
                                                                  : vor_annunciator,
                           .glideslope_off = is_on(s.pdi_glideslope_flag),
                           .night = is_on(s.panel_night_lighting)};
    if (written.changes(g, shown)) write_flag_images(g, shown);
}

void step_course_deviation(GAUGEHDR& g, AircraftState& s) {
    read_receiver_flags(s);
    request_pointer_mode(s);
    const double course_deg = refresh(course);
    const double heading_deg = refresh(heading);
    const int32_t pointer_failed = refresh_integer(pointer_failure);
    update_reciprocal(s, course_deg);
    if (gyro_powered(s) && pointer_failed == 0) move_pointer(s, heading_deg, course_deg);
    update_course(s);
    update_flags(s);
    move_glideslope_pointer(s);
    update_lateral_deviation(s);
    update_digits(s);
    raise_flags_on_failure(s);
    show_flags_and_lighting(g, s);
}

// --- Rolling digit wheels ---------------------------------------------------------------

// A wheel rolls its position p a quarter digit per draw toward the digit d (0..last); the
// strip carries a second 0 after `last`, so that last -> 0 rolls forward through it and
// 0 -> last rolls back from it, like an odometer.
double roll_wheel(double& p, double d, double last) {
    if (d >= 1.0 && p > d - 0.2 && p < d + 0.2) {
        p = d;
    } else if (d == 0.0 && p < 0.2) {
        p = 0.0;
    } else if (p < d - 0.2) {
        p = p < 0.2 && d > last - 0.1 ? last + 0.9 : p + 0.25;
    } else if (p > d + 0.2) {
        if (p > last - 0.1 && d < 0.2) {
            p = p >= last + 0.9 ? 0.0 : p + 0.25;
        } else {
            p -= 0.25;
        }
    }
    return p;
}

// --- Course knobs and reversal -------------------------------------------------------------

constexpr uint16_t knob_full_turn = 360;

// The knob image turns with every click: checked first, then stepped, so that it wraps
// to a full turn below its first step and back to 0 from its last.
void turn_knob_image_down(uint16_t step, uint16_t wraps_below) {
    uint16_t& a = state.pdi_course_knob_angle;
    a = a < wraps_below ? knob_full_turn : static_cast<uint16_t>(a - step);
}

void turn_knob_image_up(uint16_t step, uint16_t wraps_from) {
    uint16_t& a = state.pdi_course_knob_angle;
    a = a >= wraps_from ? 0 : static_cast<uint16_t>(a + step);
}

// The simulator takes whole degrees 0..359.
void send_course(int64_t deg) {
    const int64_t wrapped = ((deg % 360) + 360) % 360;
    send(event::nav1_course, static_cast<uint32_t>(wrapped));
}

void course_minus_1() {
    turn_knob_image_down(5, 6);
    const double c = refresh(course);
    send_course(c == 0.0 ? 359 : int64_t{state.pdi_course_deg} - 1);
}

void course_plus_1() {
    turn_knob_image_up(5, 355);
    const double c = refresh(course);
    send_course(c == 359.0 ? 0 : int64_t{state.pdi_course_deg} + 1);
}

void course_minus_10() {
    turn_knob_image_down(50, 51);
    const double c = refresh(course);
    send_course(c >= 10.0 ? int64_t{state.pdi_course_deg} - 10 : state.pdi_course_wrap);
}

void course_plus_10() {
    turn_knob_image_up(50, 300);
    const double c = refresh(course);
    send_course(c <= 350.0 ? int64_t{state.pdi_course_deg} + 10 : state.pdi_course_wrap);
}

void reverse_course() {
    state.pdi_slewing = slewing;
    const double c = refresh(course);
    const double reversed = c < 180.0 ? c + 180.0 : c == 180.0 ? 0.0 : c - 180.0;
    state.pdi_course_deg = to_integer<int32_t>(reversed);
    send_course(state.pdi_course_deg);
}

constexpr uint32_t card_flags = transparent | erase | filtered | luminous;  // 0x4083
constexpr uint32_t face_flags = transparent | erase | luminous;             // 0x4003
constexpr uint32_t knob_flags = transparent | erase | filtered;             // 0x0083

constexpr auto pointer_angle = [] { return static_cast<double>(state.pdi_pointer_angle); };

// A moving image's fixed axis.
constexpr Axis fixed_at_1 = ranged([] { return 1.0; }, 0.0);

constexpr NeedleSpec on_card{.pivot = {111, 115}, .bitmap_pivot = {22, 35}, .flags = card_flags};
constexpr NeedleSpec hidden_on_card{.pivot = {111, 115}, .bitmap_pivot = {22, 35}, .flags = card_flags | hidden};
constexpr NeedleSpec knob{.pivot = {35, 170}, .bitmap_pivot = {17, 17}, .flags = knob_flags};
constexpr NeedleSpec button{.pivot = {186, 21}, .bitmap_pivot = {18, 18}, .flags = knob_flags};

constexpr uint32_t repeating = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;

}  // namespace

ZV_GAUGE(pdi_tz, {.width_mm = 225, .callback = on_pre_update([](GAUGEHDR& g) { step_course_deviation(g, state); })},
         elements({
             background(5744, transparent | luminous),
             sprite(5760, {.at = {44, 46}, .texture_centre = {111, 115}, .flags = card_flags}, fixed, fixed,
                    scaled(pointer_angle, -1.0)),                                 // deviation card
             needle(5936, on_card, pointer_angle),                                // striped NAV warning flag
             needle(5952, hidden_on_card, pointer_angle),                         // VOR annunciator
             needle(5920, hidden_on_card, pointer_angle),                         // localizer annunciator
             sprite(5888, {.at = {44, 49}, .texture_centre = {111, 115}, .flags = card_flags},
                    scaled([] { return gyro_powered(state) ? state.pdi_lateral_deviation : 0.0; }, -0.35), fixed,
                    {.callback = element_callback(pointer_angle), .scale = -1.0,
                     .source_var = var::nav1_course_deg}),                        // course pointer and bar
             moving_image(5968, {44, 56}, face_flags, fixed_at_1,
                          ranged([] { return state.pdi_glideslope_pointer; }, 12.0)),  // glide-slope pointer
             icon(5904, {34, 76}, face_flags | hidden),                                // glide-slope OFF flag
             moving_image(6176, {125, 15}, face_flags, fixed_at_1, ranged([] {
                              return roll_wheel(state.pdi_wheel_units, state.pdi_digit_units, 9.0);
                          }, 10.0)),  // units wheel
             moving_image(6176, {103, 15}, face_flags, fixed_at_1, ranged([] {
                              return roll_wheel(state.pdi_wheel_tens, state.pdi_digit_tens, 9.0);
                          }, 10.0)),  // tens wheel
             moving_image(6160, {80, 15}, face_flags, fixed_at_1, ranged([] {
                              return roll_wheel(state.pdi_wheel_hundreds, state.pdi_digit_hundreds, 3.0);
                          }, 4.0)),  // hundreds wheel: 0, 1, 2, 3, 0
             icon(6192, {23, 13}, transparent | erase | bright | hidden),  // lamp, never shown
             needle(6016, knob, [] { return state.pdi_course_knob_angle; }),    // course knob
             needle(5984, button, [] { return state.pdi_slewing; }),            // reversal button
             needle(6144, {.pivot = {35, 170}, .bitmap_pivot = {17, 17}, .flags = knob_flags | bright | hidden},
                    [] { return state.pdi_course_knob_angle; }),  // course knob, night
             needle(6000, {.pivot = {186, 21}, .bitmap_pivot = {18, 18}, .flags = knob_flags | bright | hidden},
                    [] { return state.pdi_slewing; }),  // reversal button, night
         }),
         areas({
             area({0, 141, 35, 31}, CURSOR_DOWNARROW, repeating, [] { course_minus_1(); }),
             area({35, 141, 35, 31}, CURSOR_UPARROW, repeating, [] { course_plus_1(); }),
             area({0, 172, 35, 31}, CURSOR_DOWNARROW, repeating, [] { course_minus_10(); }),
             area({35, 172, 35, 31}, CURSOR_UPARROW, repeating, [] { course_plus_10(); }),
             area({161, 0, 51, 51}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { reverse_course(); }),
         }));

}  // namespace zentavio
