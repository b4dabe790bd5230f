// The overview: a thin strip at the top of the screen that pops up the overview panel, a
// line drawing of the cockpit on which each panel can be clicked; the ATC window button;
// and the loading panel that asks once per flight for a cold or an easy start.
//
// Only these gauges test the mouse flags in their callbacks, bit by bit: movement sets a
// highlight, a left click acts, a right click (on the strip) disables it.
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/state.h"
#include "panels/panel_windows.h"

namespace zentavio {

void atc_button() {
    if (state.atc_window_open == 1) {
        send(event::atc_window_close);
        state.atc_window_open = 0;
    } else {
        send(event::atc_window_open);
        state.atc_window_open = 1;
    }
}

namespace {

// `overview_state`: how the strip behaves.
constexpr uint8_t overview_normal = 0;
constexpr uint8_t overview_unused = 2;
constexpr uint8_t overview_disabled = 10;

bool moved(uint32_t flags) { return (flags & MOUSE_MOVE) != 0; }
bool left_click(uint32_t flags) { return (flags & MOUSE_LEFTSINGLE) != 0; }
bool right_click(uint32_t flags) { return (flags & MOUSE_RIGHTSINGLE) != 0; }

// --- The strip ---------------------------------------------------------------------------

void strip_mouse(uint32_t flags) {
    uint8_t& s = state.overview_state;
    if (moved(flags)) {
        if (s != overview_disabled) open_window(window::overview);
        if (s == overview_unused) s = overview_normal;
    }
    if (right_click(flags)) s = overview_disabled;
    if (left_click(flags) && s == overview_disabled) s = overview_normal;
}

// --- The overview panel ----------------------------------------------------------------------

// After a choice the overview closes, unless it is kept open; the highlight goes.
void after_choice() {
    if (state.overview_state == overview_normal) close_window(window::overview);
    state.overview_hover = 0;
}

template <uint8_t Highlight, class Action>
void panel_area_mouse(uint32_t flags, Action action) {
    if (moved(flags)) state.overview_hover = Highlight;
    if (left_click(flags)) {
        action();
        after_choice();
    }
}

// A panel of the drawing: hovering lights its highlight, a left click opens or closes it.
template <uint8_t Highlight, class Action>
constexpr AreaSpec panel_area(PIXBOX box, Action) {
    return area(box, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_MOVE,
                [](uint32_t flags) { panel_area_mouse<Highlight>(flags, Action{}); });
}

// Drawing around the panels: hovering clears the highlight.
constexpr AreaSpec blank_area(PIXBOX box) {
    return area(box, CURSOR_NONE, MOUSE_MOVE, [](uint32_t flags) {
        if (moved(flags)) state.overview_hover = 0;
    });
}

template <class Action>
constexpr AreaSpec icon_button(PIXBOX box, Action) {
    return area(box, CURSOR_HAND, MOUSE_LEFTSINGLE, [](uint32_t flags) {
        if (!left_click(flags)) return;
        Action{}();
        after_choice();
    });
}

void close_overview(uint32_t flags) {
    if (!left_click(flags)) return;
    close_window(window::overview);
    if (state.overview_state != overview_disabled) state.overview_state = overview_normal;
    state.overview_hover = 0;
}

void show_highlight(GAUGEHDR& g) { show_only(g, 1, 8, state.overview_hover - 1); }

// --- The loading panel -----------------------------------------------------------------------

constexpr uint8_t cold_start = 1;
constexpr uint8_t easy_start = 2;

template <uint8_t Choice>
void loading_half_mouse(uint32_t flags) {
    if (moved(flags)) state.loading_hover = Choice;
    if (left_click(flags)) {
        state.start_choice = Choice;
        close_window(window::loading);
        state.loading_hover = 0;
    }
}

void loading_pre_update(GAUGEHDR& g) {
    state.loading_panel_seen = 1;
    show_only(g, 1, 2, state.loading_hover - 1);
}

constexpr uint32_t highlight = transparent | hidden;

}  // namespace

ZV_GAUGE(toggle_atc_tz, {.width_mm = 118, .tooltip = "toggle atc window"},
         elements({background(20832, transparent | hidden)}),  // never shown: only the click area counts
         areas({area({0, 0, 118, 124}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { atc_button(); })}));

ZV_GAUGE(panel_display, {.width_mm = 1280, .callback = does_nothing, .tooltip = "display overview panel"},
         elements({background(29520)}),
         areas({area({0, 0, 1280, 10}, CURSOR_HAND, MOUSE_RIGHTSINGLE | MOUSE_LEFTSINGLE | MOUSE_MOVE,
                     [](uint32_t flags) { strip_mouse(flags); })}));

// clang-format off
ZV_GAUGE(panel_overview, {.width_mm = 539, .callback = on_pre_update([](GAUGEHDR& g) { show_highlight(g); })},
         elements({
             background(29536, erase | luminous),
             icon(29552, {463, 22}, highlight),   // 1 electrical panel
             icon(29568, {246, 33}, highlight),   // 2 hydraulic and servo panels
             icon(29696, {247, 294}, highlight),  // 3 pedestal
             icon(29712, {304, 255}, highlight),  // 4 cabin pressure panel
             icon(29728, {147, 254}, highlight),  // 5 start panels
             icon(29744, {149, 82}, highlight),   // 6 Upper2 panel
             icon(29760, {167, 15}, highlight),   // 7 Upper3 panel
             icon(29776, {303, 222}, highlight),  // 8 gear and doors indicators
         }),
         join(join(areas({
             panel_area<1>({459, 15, 80, 161},  [] { toggle_window(window::electrical); }),
             panel_area<2>({340, 82, 119, 95},  [] { toggle_window(window::hydraulic); toggle_window(window::servo); }),
             panel_area<2>({353, 251, 120, 79}, [] { toggle_window(window::hydraulic); toggle_window(window::servo); }),
             panel_area<2>({243, 361, 64, 36},  [] { toggle_window(window::hydraulic); toggle_window(window::servo); }),
             panel_area<3>({243, 294, 64, 36},  [] { toggle_window(window::pedestal); }),
             panel_area<4>({307, 251, 46, 43},  [] { toggle_window(window::cabin_pressure); }),
             panel_area<5>({144, 251, 44, 79},  [] { toggle_window(window::start); toggle_window(window::tadg_battery); }),
             panel_area<5>({243, 280, 64, 14},  [] { toggle_window(window::start); toggle_window(window::tadg_battery); }),
             panel_area<6>({144, 81, 196, 95},  [] { toggle_window(window::upper2); }),
             panel_area<7>({144, 15, 221, 66},  [] { toggle_window(window::upper3); }),
             panel_area<8>({300, 220, 51, 31},  [] { gear_and_doors_step(); }),
         }), areas({
             blank_area({104, 0, 487, 15}),   blank_area({104, 15, 40, 38}),   blank_area({365, 15, 94, 66}),
             blank_area({0, 53, 144, 397}),   blank_area({144, 176, 156, 75}), blank_area({144, 330, 44, 120}),
             blank_area({188, 251, 55, 146}), blank_area({243, 330, 64, 30}),  blank_area({307, 294, 46, 103}),
             blank_area({353, 330, 186, 120}),blank_area({473, 251, 66, 79}),  blank_area({300, 176, 51, 44}),
             blank_area({351, 176, 188, 75}),
         })), areas({
             icon_button({188, 397, 55, 53}, [] { toggle_window(window::clock); }),
             icon_button({243, 397, 55, 53}, [] { atc_button(); }),
             icon_button({298, 397, 55, 53}, [] { toggle_window(window::failures); }),
             area({0, 0, 52, 53}, CURSOR_HAND, MOUSE_LEFTSINGLE, [](uint32_t flags) { close_overview(flags); }),
         })));
// clang-format on

ZV_GAUGE(panload, {.width_mm = 539, .callback = on_pre_update([](GAUGEHDR& g) { loading_pre_update(g); })},
         elements({
             background(29824, erase | bright),  // "Select one START config:", COLD START left, EASY START right
             icon(29952, {72, 43}, highlight),   // left half lit
             icon(29968, {309, 43}, highlight),  // right half lit
         }),
         areas({
             area({0, 45, 270, 199}, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_MOVE,
                  [](uint32_t flags) { loading_half_mouse<cold_start>(flags); }),
             area({270, 45, 269, 199}, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_MOVE,
                  [](uint32_t flags) { loading_half_mouse<easy_start>(flags); }),
             area({0, 0, 539, 45}, CURSOR_NONE, MOUSE_MOVE, [](uint32_t flags) {
                 if (moved(flags)) state.loading_hover = 0;
             }),
             area({0, 244, 539, 33}, CURSOR_NONE, MOUSE_MOVE, [](uint32_t flags) {
                 if (moved(flags)) state.loading_hover = 0;
             }),
         }));

}  // namespace zentavio
