// Generator line breakers: the guarded NORMAL / COUPE switches with their SURCHAUFFE
// lamps, and the reset panel with the DECLENCHE lamps and the spring-loaded
// REENCLENCH. switch.
//
// `generator_warning` is written by both panels on every cycle; its value at the end of
// a cycle depends on which of the two the simulator updated last.
#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/state.h"
#include "sound/sound_bank.h"
#include "systems/shown_images.h"

namespace zentavio {

namespace {

// One generator's variables, so each rule is written once for both sides.
struct GeneratorSide {
    uint8_t& breaker_closed;
    uint8_t& guard_open;
    uint8_t& failed;
    uint8_t& overheat_test;
    uint8_t& trip_lamp_test;
    uint8_t& trip_memory;
};

constexpr uint8_t failed_unacknowledged = 1;
constexpr uint8_t failed_acknowledged = 2;
constexpr uint8_t trip_remembered = 2;

constexpr GeneratorSide bind_generator_1(AircraftState& s) {
    return {s.gen1_breaker_closed, s.gen1_switch_guard_open, s.gen1_failed,
            s.gen1_overheat_test,  s.gen1_trip_lamp_test,     s.gen1_trip_memory};
}
constexpr GeneratorSide bind_generator_2(AircraftState& s) {
    return {s.gen2_breaker_closed, s.gen2_switch_guard_open, s.gen2_failed,
            s.gen2_overheat_test,  s.gen2_trip_lamp_test,     s.gen2_trip_memory};
}

// Both sides bound to the state block once (a variable's place in it never changes), so a
// cycle reads the bindings instead of building them again.
constexpr GeneratorSide generator_1 = bind_generator_1(state);
constexpr GeneratorSide generator_2 = bind_generator_2(state);

// --- Breaker panel ------------------------------------------------------------------------

// The guard can be lowered only over a closed breaker; every switch action needs it lifted.
void breaker_upper_click(const GeneratorSide& g) {
    if (!is_on(g.guard_open)) {
        g.guard_open = 1;
    } else if (!is_on(g.breaker_closed)) {
        sound_play(Sound::click, false);
        g.breaker_closed = 1;
    } else {
        sound_play(Sound::cache_metal, false);
        g.guard_open = 0;
    }
}

void breaker_lower_click(const GeneratorSide& g) {
    if (!is_on(g.guard_open)) {
        g.guard_open = 1;
    } else if (is_on(g.breaker_closed)) {
        sound_play(Sound::click, false);
        g.breaker_closed = 0;
    }
}

// Images of one side: switch under the closed guard, guard lifted, switch at NORMAL with
// the guard lifted, switch at COUPE.
struct BreakerImages {
    int under_guard, guard_lifted, normal, cut, overheat_lamp;
};
constexpr BreakerImages generator_1_images{1, 3, 5, 7, 9};
constexpr BreakerImages generator_2_images{2, 4, 6, 8, 10};

// Made for each side, so its images' places are constants.
template <const BreakerImages& images>
void show_breaker_switch(ShownImages& shown, const GeneratorSide& g, AircraftState& s) {
    const bool closed = is_on(g.breaker_closed);
    const bool guarded = closed && !is_on(g.guard_open);
    shown.set(images.under_guard, guarded);
    shown.set(images.guard_lifted, !guarded);  // an open breaker is drawn with its guard lifted
    shown.set(images.normal, closed && !guarded);
    shown.set(images.cut, !closed);
    if (closed) return;
    if (g.failed == failed_unacknowledged) g.failed = failed_acknowledged;
    g.overheat_test = 0;
    s.generator_warning = 0;
}

template <const BreakerImages& images>
void show_overheat_lamp(ShownImages& shown, const GeneratorSide& g, AircraftState& s) {
    const bool lit = is_on(s.dc_bus_powered) && (is_on(g.overheat_test) || g.failed == failed_unacknowledged);
    shown.set(images.overheat_lamp, lit);
    if (lit) s.generator_warning = 1;
}

void breaker_panel_pre_update(GAUGEHDR& gauge, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages shown;
    show_breaker_switch<generator_1_images>(shown, generator_1, s);
    show_breaker_switch<generator_2_images>(shown, generator_2, s);
    show_overheat_lamp<generator_1_images>(shown, generator_1, s);
    show_overheat_lamp<generator_2_images>(shown, generator_2, s);
    written.write(gauge, shown);
}

// --- Reset panel ------------------------------------------------------------------------------

constexpr int8_t reset_throw = 10;
constexpr int8_t reset_step = 2;

// Turned towards generator 1 the switch goes negative, towards generator 2 positive;
// a click from the centre throws it to 12, a held button keeps it between 10 and 12, and
// it cannot be turned to the other side until it has sprung back.
void turn_reset_switch_to_generator_1(int8_t& sw) {
    if (sw == 0) sw = -reset_throw;
    if (sw >= -reset_throw && sw <= -1) sw = static_cast<int8_t>(sw - reset_step);
}

void turn_reset_switch_to_generator_2(int8_t& sw) {
    if (sw == 0) sw = reset_throw;
    if (sw >= 1 && sw <= reset_throw) sw = static_cast<int8_t>(sw + reset_step);
}

void spring_back(int8_t& sw) {
    if (sw > 0) --sw;
    if (sw < 0) ++sw;
}

void reset_side(const GeneratorSide& g, AircraftState& s) {
    g.trip_lamp_test = 0;
    g.trip_memory = 0;
    s.generator_warning = 0;
}

template <int lamp>
void show_trip_lamp(ShownImages& shown, const GeneratorSide& g, AircraftState& s) {
    const bool powered = is_on(s.dc_bus_powered);
    if (powered && is_on(g.trip_lamp_test)) {
        shown.set(lamp, true);
    } else if (powered && g.failed == failed_unacknowledged) {
        shown.set(lamp, true);
        s.generator_warning = 1;
        g.trip_memory = trip_remembered;
    } else if (g.trip_memory == trip_remembered && powered) {
        shown.set(lamp, true);
    } else {
        shown.set(lamp, false);
    }
}

void reset_panel_pre_update(GAUGEHDR& gauge, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages shown;
    spring_back(s.breaker_reset_switch);
    const int8_t sw = s.breaker_reset_switch;
    shown.show_only(1, 3, sw < 0 ? 0 : sw == 0 ? 1 : 2);
    if (sw < 0) reset_side(generator_1, s);
    if (sw > 0) reset_side(generator_2, s);
    show_trip_lamp<4>(shown, generator_1, s);
    show_trip_lamp<5>(shown, generator_2, s);
    written.write(gauge, shown);
}

constexpr uint32_t switch_image = transparent | erase | hidden;
constexpr uint32_t lamp = transparent | erase | bright | hidden;

}  // namespace

ZV_GAUGE(elec_breaker_tz,
         {.width_mm = 251, .callback = on_pre_update([](GAUGEHDR& g) { breaker_panel_pre_update(g, state); })},
         elements({
             background(784, transparent | erase | luminous),
             icon(1088, {56, 25}, switch_image),   // generator 1 at NORMAL under the closed guard
             icon(1088, {181, 25}, switch_image),  // generator 2
             icon(1392, {46, 0}, switch_image),    // generator 1 guard lifted
             icon(1408, {171, 0}, switch_image),   // generator 2
             icon(1104, {56, 25}, switch_image),   // generator 1 at NORMAL, guard lifted
             icon(1104, {181, 25}, switch_image),  // generator 2
             icon(1040, {55, 44}, switch_image),   // generator 1 at COUPE
             icon(1040, {181, 44}, switch_image),  // generator 2
             icon(512, {53, 138}, lamp),           // generator 1 SURCHAUFFE
             icon(512, {179, 138}, lamp),          // generator 2 SURCHAUFFE
         }),
         areas({
             area({38, 0, 50, 45}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { breaker_upper_click(generator_1); }),
             area({38, 45, 50, 45}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { breaker_lower_click(generator_1); }),
             area({162, 0, 50, 45}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { breaker_upper_click(generator_2); }),
             area({162, 45, 50, 45}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { breaker_lower_click(generator_2); }),
             area({48, 90, 30, 30}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.gen1_overheat_test = 1; }),
             area({174, 90, 30, 30}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.gen2_overheat_test = 1; }),
         }));

ZV_GAUGE(elec_break_reset_tz,
         {.width_mm = 237, .callback = on_pre_update([](GAUGEHDR& g) { reset_panel_pre_update(g, state); })},
         elements({
             background(768, transparent | luminous),
             icon(1056, {99, 22}, transparent | hidden),  // turned to generator 1
             icon(1024, {111, 23}),                       // centred
             icon(1072, {115, 22}, transparent | hidden), // turned to generator 2
             icon(512, {47, 19}, lamp),                   // generator 1 DECLENCHE
             icon(512, {173, 19}, lamp),                  // generator 2 DECLENCHE
         }),
         areas({
             area({73, 0, 45, 45}, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT,
                  [] { turn_reset_switch_to_generator_1(state.breaker_reset_switch); }),
             area({118, 0, 45, 45}, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT,
                  [] { turn_reset_switch_to_generator_2(state.breaker_reset_switch); }),
             area({3, 12, 30, 30}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.gen1_trip_lamp_test = 1; }),
             area({206, 12, 30, 30}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.gen2_trip_lamp_test = 1; }),
         }));

}  // namespace zentavio
