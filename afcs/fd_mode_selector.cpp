// The flight director's mode selector: a drum (APPROACH, ILS-VOR, ALT HOLD, GO AROUND from
// top to bottom), a lever above it (LEFT, centre, RIGHT), the HEADING push-button and two
// pitch wheels. It only sets the selector's state; the flight-director computer in the
// attitude director reads it.
#include "instruments/flight_director.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/state.h"

namespace zentavio {

namespace {

constexpr double pitch_reference_limit = 23.0;

// A drum value below GO AROUND: the drum turns on to GO AROUND from either side.
constexpr uint8_t below_go_around = 0;

// Elements: the day drum images, wheels and face at 0..12, the night face at 13, the
// night images of 1..12 at 14..25 in the same order.
constexpr int night_face = 13;
constexpr int night_offset = 13;
constexpr int left_wheel = 7;   // flip 0; flip 1 follows
constexpr int right_wheel = 9;  // flip 0; flip 1 follows

// The drum images by day, and the one that shows each mode (and sense, in ALT HOLD).
constexpr int drum_images[] = {1, 2, 3, 4, 5, 6, 11, 12};

int drum_image(uint8_t mode, uint8_t sense) {
    switch (mode) {
        case fd_mode::ils_vor: return 1;
        case fd_mode::ils_vor_left: return 3;
        case fd_mode::approach: return 4;
        case fd_mode::altitude_hold:
            if (sense == nav_sense::reversed) return 11;
            if (sense == nav_sense::normal) return 12;
            return 5;
        case fd_mode::go_around: return 6;
        default: return 2;  // ILS-VOR RIGHT, and any value the selector cannot hold
    }
}

// What the selector's images show: the lighting, the drum's image and the wheels' flip.
struct SelectorImages {
    bool night = false;
    int drum = 0;
    int flip = 0;
    bool operator==(const SelectorImages&) const = default;
};

void write_selector_images(GAUGEHDR& g, const SelectorImages& shown) {
    set_shown(g, night_face, shown.night);
    for (int k : drum_images) {
        set_shown(g, k, !shown.night && k == shown.drum);
        set_shown(g, k + night_offset, shown.night && k == shown.drum);
    }
    show_day_or_night(g, left_wheel, left_wheel + night_offset, 2, shown.flip, shown.night);
    show_day_or_night(g, right_wheel, right_wheel + night_offset, 2, shown.flip, shown.night);
}

// The selector changes far less often than it is drawn: its images are written only when
// what they show changes.
void show_selector(GAUGEHDR& g, const AircraftState& s) {
    static constinit LastShown<SelectorImages> written;
    const SelectorImages shown{.night = is_on(s.panel_night_lighting),
                               .drum = drum_image(s.fd_mode, s.fd_nav_sense),
                               .flip = is_on(s.fd_wheel_flip) ? 1 : 0};
    if (written.changes(g, shown)) write_selector_images(g, shown);
}

// --- Controls ------------------------------------------------------------------------------

void turn_wheels(AircraftState& s) { s.fd_wheel_flip = is_on(s.fd_wheel_flip) ? 0 : 1; }

// Upper half: nose down a degree; the limit is checked before the step.
void wheel_down(AircraftState& s) {
    double& reference = s.fd_pitch_reference;
    reference = reference <= -pitch_reference_limit ? -pitch_reference_limit : reference - 1.0;
    turn_wheels(s);
}

void wheel_up(AircraftState& s) {
    double& reference = s.fd_pitch_reference;
    reference = reference >= pitch_reference_limit ? pitch_reference_limit : reference + 1.0;
    turn_wheels(s);
}

void set_mode(AircraftState& s, uint8_t mode) { s.fd_mode = mode; }

void heading_off(AircraftState& s) { s.fd_heading_select = 0; }

void lever_left(AircraftState& s) {
    switch (s.fd_mode) {
        case fd_mode::ils_vor: set_mode(s, fd_mode::ils_vor_left); break;
        case fd_mode::ils_vor_right: set_mode(s, fd_mode::ils_vor); break;
        case fd_mode::altitude_hold:
            s.fd_nav_sense = s.fd_nav_sense == nav_sense::normal ? nav_sense::none : nav_sense::reversed;
            break;
        default: return;
    }
    heading_off(s);
}

void lever_right(AircraftState& s) {
    switch (s.fd_mode) {
        case fd_mode::ils_vor: set_mode(s, fd_mode::ils_vor_right); break;
        case fd_mode::ils_vor_left: set_mode(s, fd_mode::ils_vor); break;
        case fd_mode::altitude_hold:
            s.fd_nav_sense = s.fd_nav_sense == nav_sense::reversed ? nav_sense::none : nav_sense::normal;
            break;
        default: return;
    }
    heading_off(s);
}

// Entering ALT HOLD keeps the lever's sense for the NAV command.
void enter_altitude_hold(AircraftState& s, uint8_t sense) {
    set_mode(s, fd_mode::altitude_hold);
    s.fd_nav_sense = sense;
}

void drum_toward_go_around(AircraftState& s) {
    switch (s.fd_mode) {
        case fd_mode::ils_vor_left: enter_altitude_hold(s, nav_sense::reversed); break;
        case fd_mode::ils_vor_right: enter_altitude_hold(s, nav_sense::normal); break;
        case fd_mode::ils_vor: enter_altitude_hold(s, nav_sense::none); break;
        case fd_mode::approach: set_mode(s, fd_mode::ils_vor_right); break;
        case fd_mode::altitude_hold:
            set_mode(s, fd_mode::go_around);
            heading_off(s);
            break;
        case below_go_around:
        case fd_mode::go_around: set_mode(s, fd_mode::go_around); break;
        default: break;
    }
}

void drum_toward_approach(AircraftState& s) {
    switch (s.fd_mode) {
        case fd_mode::approach:
        case fd_mode::ils_vor_left:
        case fd_mode::ils_vor_right: set_mode(s, fd_mode::approach); break;
        case fd_mode::altitude_hold:
            if (s.fd_nav_sense == nav_sense::normal) {
                set_mode(s, fd_mode::ils_vor_right);
            } else if (s.fd_nav_sense == nav_sense::reversed) {
                set_mode(s, fd_mode::ils_vor_left);
            } else {
                set_mode(s, fd_mode::ils_vor);
            }
            break;
        case fd_mode::go_around: enter_altitude_hold(s, nav_sense::none); break;
        case fd_mode::ils_vor:
            set_mode(s, fd_mode::approach);
            heading_off(s);
            break;
        case below_go_around:
            set_mode(s, fd_mode::go_around);
            heading_off(s);
            break;
        default: break;
    }
}

// HEADING acts only in ALT HOLD and ILS-VOR (centred).
void press_heading(AircraftState& s) {
    if (s.fd_mode != fd_mode::altitude_hold && s.fd_mode != fd_mode::ils_vor) return;
    s.fd_heading_select = is_on(s.fd_heading_select) ? 0 : 1;
}

constexpr uint32_t day_image = transparent;
constexpr uint32_t hidden_image = transparent | hidden;
constexpr uint32_t repeating = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;

}  // namespace

ZV_GAUGE(fd_frs_tz,
         {.width_mm = 132, .callback = on_pre_update([](GAUGEHDR& g) { show_selector(g, state); })},
         elements({
             background(16928),
             icon(16992, {26, 12}, day_image),     // ILS-VOR (day)
             icon(17408, {26, 12}, hidden_image),  // ILS-VOR RIGHT
             icon(17264, {26, 12}, hidden_image),  // ILS-VOR LEFT
             icon(16896, {26, 12}, hidden_image),  // APPROACH
             icon(16752, {26, 0}, hidden_image),   // ALT HOLD, lever centred
             icon(16960, {26, 10}, hidden_image),  // GO AROUND
             icon(17024, {8, 12}, day_image),      // left wheel, flip 0
             icon(17168, {8, 12}, hidden_image),   //   flip 1
             icon(17200, {109, 12}, day_image),    // right wheel, flip 0
             icon(17232, {109, 12}, hidden_image), //   flip 1
             icon(28688, {26, 0}, hidden_image),   // ALT HOLD, lever left
             icon(28720, {26, 0}, hidden_image),   // ALT HOLD, lever right
             icon(16944, {0, 0}, hidden_image),    // night face
             icon(17008, {26, 12}, hidden_image),  // ILS-VOR (night)
             icon(17424, {26, 12}, hidden_image),  // ILS-VOR RIGHT
             icon(17280, {26, 12}, hidden_image),  // ILS-VOR LEFT
             icon(16912, {26, 12}, hidden_image),  // APPROACH
             icon(16768, {26, 0}, hidden_image),   // ALT HOLD, lever centred
             icon(16976, {26, 10}, hidden_image),  // GO AROUND
             icon(17152, {8, 12}, hidden_image),   // left wheel, flip 0
             icon(17184, {8, 12}, hidden_image),   //   flip 1
             icon(17216, {109, 12}, hidden_image), // right wheel, flip 0
             icon(17248, {109, 12}, hidden_image), //   flip 1
             icon(28704, {26, 0}, hidden_image),   // ALT HOLD, lever left
             icon(28736, {26, 0}, hidden_image),   // ALT HOLD, lever right
         }),
         areas({
             area({3, 0, 26, 47}, CURSOR_DOWNARROW, repeating, [] { wheel_down(state); }),
             area({106, 0, 26, 47}, CURSOR_DOWNARROW, repeating, [] { wheel_down(state); }),
             area({3, 47, 26, 47}, CURSOR_UPARROW, repeating, [] { wheel_up(state); }),
             area({106, 47, 26, 47}, CURSOR_UPARROW, repeating, [] { wheel_up(state); }),
             area({29, 12, 17, 25}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { lever_left(state); }),
             area({89, 12, 17, 25}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { lever_right(state); }),
             area({46, 0, 43, 31}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { drum_toward_go_around(state); }),
             area({46, 31, 43, 31}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { drum_toward_approach(state); }),
             area({53, 54, 29, 29}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { press_heading(state); }),
         }));

}  // namespace zentavio
