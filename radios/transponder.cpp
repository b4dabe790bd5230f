// Transponder control box.
//
// Four code knobs step the simulator's transponder code digit by digit, and four drums
// show the code it reports. The mode selector and the NORM/LO, TR1/TR2 and AR/OFF
// switches only move their images; IDENT lights the reply lamp for a moment in modes A
// and B with the DC bus.
#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/state.h"
#include "radios/radio_box.h"

namespace zentavio {

namespace {

constexpr uint8_t mode_off = 0;
constexpr uint8_t mode_a = 2;
constexpr uint8_t mode_b = 3;
constexpr uint8_t up = 1;    // NORM, TR1, AR
constexpr uint8_t down = 0;  // LO, TR2, OFF

// Elements.
constexpr int norm_image = 1, lo_image = 2, tr1_image = 3, tr2_image = 4, ar_image = 5, off_image = 6;
constexpr int reply_lamp = 7;

// Drums of the window, as the state block keeps them; the code's digits from the lowest.
constexpr size_t units = 0, tens = 1, hundreds = 2, thousands = 3;

SimVar<var::transponder_code> transponder_code;

// The counter runs out first: one IDENT click keeps the lamp lit for eleven cycles.
// What the switches and the reply lamp show.
struct BoxImages {
    int norm = 0, tr = 0, ar = 0;
    bool replying = false;
    bool operator==(const BoxImages&) const = default;
};

void write_box_images(GAUGEHDR& g, const BoxImages& shown) {
    set_shown(g, reply_lamp, shown.replying);
    show_only(g, norm_image, lo_image, shown.norm);
    show_only(g, tr1_image, tr2_image, shown.tr);
    show_only(g, ar_image, off_image, shown.ar);
}

// The switches and the lamp change far less often than the box is drawn: their images are
// written only when they do.
void show_box(GAUGEHDR& g, AircraftState& s) {
    static constinit LastShown<BoxImages> written;
    run_out(s.xpdr_ident_timer);
    const bool replying = s.xpdr_mode == mode_a || s.xpdr_mode == mode_b;
    const BoxImages shown{.norm = image_of(s.xpdr_norm_switch, {up, down}),
                          .tr = image_of(s.xpdr_tr_switch, {up, down}),
                          .ar = image_of(s.xpdr_ar_switch, {up, down}),
                          .replying = is_on(s.dc_bus_powered) && replying && s.xpdr_ident_timer != 0};
    if (written.changes(g, shown)) write_box_images(g, shown);
}

// The code is octal, one digit per 4-bit group (7700 is 0x7700).
void show_code(AircraftState& s) {
    const uint16_t code = packed_code(transponder_code);
    for (size_t digit : {units, tens, hundreds, thousands}) {
        aim(s.xpdr_drums[digit], digit_of(code, static_cast<int>(digit)));
    }
}

void step_transponder(GAUGEHDR& g) {
    show_box(g, state);
    show_code(state);
}

constexpr NONLINEARITY mode_dial[] = {{{17, 70}, 0, 0}, {{25, 58}, 1, 0}, {{41, 52}, 2, 0}, {{59, 56}, 3, 0}};

constexpr auto drums = &AircraftState::xpdr_drums;
constexpr double strip_range = 8;

}  // namespace

// clang-format off
ZV_GAUGE(radio_tsp_tz,
         {.width_mm = 224, .callback = on_pre_update([](GAUGEHDR& g) { step_transponder(g); })},
         elements({
             background(20512),
             icon(20560, {27, 3}),                         // NORM
             icon(20544, {27, 18}),                        // LO
             icon(20560, {54, 3}),                         // TR1
             icon(20544, {54, 18}),                        // TR2
             icon(20560, {76, 66}),                        // AR
             icon(20544, {76, 81}),                        // OFF
             icon(20592, {205, 75}, transparent | hidden),  // reply lamp
             needle(20528, {.pivot = {43, 78}, .table = table(mode_dial)}, [] { return state.xpdr_mode; }),
             drum<drums, units>(20576, {163, 26}, strip_range),
             drum<drums, tens>(20576, {151, 26}, strip_range),
             drum<drums, hundreds>(20576, {139, 26}, strip_range),
             drum<drums, thousands>(20576, {127, 26}, strip_range),
         }),
         areas({
             area({76, 10, 29, 24}, CURSOR_UPARROW, left_click_repeating, [] { send(event::transponder_thousands_up); }),
             area({76, 34, 29, 24}, CURSOR_DOWNARROW, left_click_repeating, [] { send(event::transponder_thousands_down); }),
             area({105, 10, 29, 24}, CURSOR_UPARROW, left_click_repeating, [] { send(event::transponder_hundreds_up); }),
             area({105, 34, 29, 24}, CURSOR_DOWNARROW, left_click_repeating, [] { send(event::transponder_hundreds_down); }),
             area({166, 10, 29, 24}, CURSOR_UPARROW, left_click_repeating, [] { send(event::transponder_tens_up); }),
             area({166, 34, 29, 24}, CURSOR_DOWNARROW, left_click_repeating, [] { send(event::transponder_tens_down); }),
             area({195, 10, 29, 24}, CURSOR_UPARROW, left_click_repeating, [] { send(event::transponder_units_up); }),
             area({195, 34, 29, 24}, CURSOR_DOWNARROW, left_click_repeating, [] { send(event::transponder_units_down); }),
             area({14, 58, 29, 41}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { turn_down(state.xpdr_mode, mode_off); }),
             area({43, 58, 29, 41}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { turn_up(state.xpdr_mode, mode_b); }),
             area({167, 69, 27, 27}, CURSOR_HAND, left_click_repeating, [] { press_held_button(state.xpdr_ident_timer); }),
             area({19, 0, 25, 20}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.xpdr_norm_switch, up); }),
             area({19, 20, 25, 20}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.xpdr_norm_switch, down); }),
             area({45, 0, 25, 20}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.xpdr_tr_switch, up); }),
             area({45, 20, 25, 20}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.xpdr_tr_switch, down); }),
             area({72, 59, 25, 20}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.xpdr_ar_switch, up); }),
             area({72, 79, 25, 20}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.xpdr_ar_switch, down); }),
         }));
// clang-format on

}  // namespace zentavio
