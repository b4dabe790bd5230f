// ADF control boxes: box 1 tunes ADF 1, box 2 ADF 2.
//
// As with the NAV/COM boxes, the frequency lives in the simulator: three knobs send its
// step events and the window shows the frequency it answers every cycle. ADF 1's CW/VOICE
// switch also switches the station-identification audio, fed by PP.23. The function
// selector is read by the radio-magnetic indicator; the loop knob and the SHARP/BROAD
// switch (and ADF 2's CW/VOICE switch) only move their images.
#include <cmath>

#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"
#include "radios/radio_box.h"

namespace zentavio {

namespace {

constexpr uint8_t cw = 1;
constexpr uint8_t voice = 0;
constexpr uint8_t sharp = 1;
constexpr uint8_t broad = 0;
constexpr uint8_t function_off = 0;
constexpr uint8_t function_tfr = 4;
constexpr int8_t loop_left_stop = -30;
constexpr int8_t loop_right_stop = 30;

// Elements.
constexpr int cw_image = 1, voice_image = 2, sharp_image = 3, broad_image = 4;

// Drums of the window, as the state block keeps them.
constexpr size_t tenths = 0, units = 1, tens = 2, hundreds = 3, thousands = 4;

struct Knob {
    uint32_t up;
    uint32_t down;
};

struct AdfBox {
    const char* frequency_expression;
    double AircraftState::*frequency_khz;
    uint8_t AircraftState::*cw_switch;
    uint8_t AircraftState::*sharp_switch;
    uint8_t AircraftState::*function;
    int8_t AircraftState::*loop;
    uint8_t AircraftState::*fine_tune;
    DigitDrum (AircraftState::*drums)[5];
    Knob hundreds_knob;
    Knob tens_knob;
    Knob units_knob;
    Knob tenths_knob;  // the 1 KC knob while fine tuning
};

constexpr AdfBox boxes[] = {
    {.frequency_expression = "(A:Adf active frequency:1,Kilohertz)",
     .frequency_khz = &AircraftState::adf1_frequency_khz,
     .cw_switch = &AircraftState::adf1_cw_switch,
     .sharp_switch = &AircraftState::adf1_sharp_switch,
     .function = &AircraftState::adf1_function,
     .loop = &AircraftState::adf1_loop,
     .fine_tune = &AircraftState::adf1_fine_tune,
     .drums = &AircraftState::adf1_drums,
     .hundreds_knob = {event::adf1_hundreds_up, event::adf1_hundreds_down},
     .tens_knob = {event::adf1_tens_up, event::adf1_tens_down},
     .units_knob = {event::adf1_units_up, event::adf1_units_down},
     .tenths_knob = {event::adf1_tenths_up, event::adf1_tenths_down}},
    {.frequency_expression = "(A:Adf active frequency:2,Kilohertz)",
     .frequency_khz = &AircraftState::adf2_frequency_khz,
     .cw_switch = &AircraftState::adf2_cw_switch,
     .sharp_switch = &AircraftState::adf2_sharp_switch,
     .function = &AircraftState::adf2_function,
     .loop = &AircraftState::adf2_loop,
     .fine_tune = &AircraftState::adf2_fine_tune,
     .drums = &AircraftState::adf2_drums,
     .hundreds_knob = {event::adf2_hundreds_up, event::adf2_hundreds_down},
     .tens_knob = {event::adf2_tens_up, event::adf2_tens_down},
     .units_knob = {event::adf2_units_up, event::adf2_units_down},
     .tenths_knob = {event::adf2_tenths_up, event::adf2_tenths_down}},
};

SimVar<var::adf1_ident_audio> adf1_ident_audio;
constexpr SimulatorSwitch adf1_ident{event::adf1_ident_audio_on, event::adf1_ident_audio_off};

// ADF 1 only: VOICE with PP.23 puts the identification audio on, anything else off.
void follow_adf1_audio_switch() {
    const double reads = refresh(adf1_ident_audio);
    keep_in_step(reads, state.adf1_cw_switch == voice && is_on(state.pp23_powered), adf1_ident);
}

// The window reads 1 2 3 4 5 at 1234.5 kHz and 0 4 1 5 0 at 415 kHz. The simulator's
// tenths are never exact in a double (415.3 is a hair above or below): the tenths drum
// shows the nearest digit.
void show_frequency(DigitDrum (&drums)[5], double khz) {
    const int32_t whole = to_integer<int32_t>(khz);
    const int thousand = khz >= 1000.0 ? 1 : 0;
    const int32_t ten = (whole / 10) % 10;
    const int32_t unit = whole - (100 * (whole / 100) + 10 * ten);
    const double tenth = 10.0 * (khz - (100.0 * (whole / 100) + 10.0 * ten + unit));
    aim(drums[thousands], thousand);
    aim(drums[hundreds], whole / 100 - 10 * thousand);
    aim(drums[tens], ten);
    aim(drums[units], unit);
    aim(drums[tenths], to_integer<int>(std::round(tenth)));
}

// What the switches' images show.
struct SwitchImages {
    int cw_voice = 0;
    int sharp_broad = 0;
    bool operator==(const SwitchImages&) const = default;
};

template <size_t B>
void step_adf_box(GAUGEHDR& g) {
    const AdfBox& box = boxes[B];
    if constexpr (B == 0) follow_adf1_audio_switch();
    // The switches move far less often than the box is drawn: written only when they do.
    static constinit LastShown<SwitchImages> written;
    const SwitchImages shown{.cw_voice = image_of(state.*box.cw_switch, {cw, voice}),
                             .sharp_broad = image_of(state.*box.sharp_switch, {sharp, broad})};
    if (written.changes(g, shown)) {
        show_only(g, cw_image, voice_image, shown.cw_voice);
        show_only(g, sharp_image, broad_image, shown.sharp_broad);
    }
    calculate(box.frequency_expression, state.*box.frequency_khz);
    show_frequency(state.*box.drums, state.*box.frequency_khz);
}

template <size_t B>
void turn_1kc_knob(bool up) {
    const AdfBox& box = boxes[B];
    const Knob& knob = is_on(state.*box.fine_tune) ? box.tenths_knob : box.units_knob;
    send(up ? knob.up : knob.down);
}

constexpr NONLINEARITY loop_dial[] = {{{27, 139}, -30, 0}, {{49, 125}, 0, 0}, {{70, 139}, 30, 0}};
constexpr NONLINEARITY function_dial[] = {
    {{170, 145}, 0, 0}, {{175, 135}, 1, 0}, {{188, 126}, 2, 0}, {{203, 135}, 3, 0}, {{208, 143}, 4, 0},
};

// clang-format off
template <size_t B>
constexpr GaugeParts<12, 15> adf_box() {
    constexpr auto drums = boxes[B].drums;
    return {
        .info = {.width_mm = 243, .callback = on_pre_update([](GAUGEHDR& g) { step_adf_box<B>(g); })},
        .elements = elements({
            background(18560),
            icon(20784, {22, 4}),                          // left switch at CW
            icon(20736, {22, 20}, transparent | hidden),   //   at VOICE
            icon(20784, {204, 4}),                         // right switch at SHARP
            icon(20736, {204, 20}, transparent | hidden),  //   at BROAD
            needle(18688, {.pivot = {49, 148}, .table = table(loop_dial)}, [] { return state.*boxes[B].loop; }),
            needle(18704, {.pivot = {188, 148}, .table = table(function_dial)},
                   [] { return state.*boxes[B].function; }),
            drum<drums, tenths>(18800, {144, 17}, 10),
            drum<drums, units>(18800, {124, 17}, 10),
            drum<drums, tens>(18800, {108, 17}, 10),
            drum<drums, hundreds>(18800, {92, 17}, 10),
            drum<drums, thousands>(18720, {76, 17}, 2),
        }),
        .areas = areas({
            area({60, 68, 29, 47}, CURSOR_UPARROW, left_click_repeating, [] { send(boxes[B].hundreds_knob.up); }),
            area({31, 68, 29, 47}, CURSOR_DOWNARROW, left_click_repeating, [] { send(boxes[B].hundreds_knob.down); }),
            area({120, 112, 29, 47}, CURSOR_UPARROW, left_click_repeating, [] { send(boxes[B].tens_knob.up); }),
            area({91, 112, 29, 47}, CURSOR_DOWNARROW, left_click_repeating, [] { send(boxes[B].tens_knob.down); }),
            area({181, 68, 29, 47}, CURSOR_UPARROW, left_click_repeating, [] { turn_1kc_knob<B>(true); }),
            area({152, 68, 29, 47}, CURSOR_DOWNARROW, left_click_repeating, [] { turn_1kc_knob<B>(false); }),
            area({122, 11, 42, 37}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] {
                uint8_t& fine = state.*boxes[B].fine_tune;
                fine = is_on(fine) ? 0 : 1;
            }),
            area({20, 129, 29, 47}, CURSOR_DOWNARROW, left_click_repeating,
                 [] { turn_down(state.*boxes[B].loop, loop_left_stop); }),
            area({49, 129, 29, 47}, CURSOR_UPARROW, left_click_repeating,
                 [] { turn_up(state.*boxes[B].loop, loop_right_stop); }),
            area({160, 129, 29, 47}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE,
                 [] { turn_down(state.*boxes[B].function, function_off); }),
            area({189, 129, 29, 47}, CURSOR_UPARROW, MOUSE_LEFTSINGLE,
                 [] { turn_up(state.*boxes[B].function, function_tfr); }),
            area({6, 0, 45, 22}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.*boxes[B].cw_switch, cw); }),
            area({6, 22, 45, 22}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.*boxes[B].cw_switch, voice); }),
            area({187, 0, 45, 22}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.*boxes[B].sharp_switch, sharp); }),
            area({187, 22, 45, 22}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.*boxes[B].sharp_switch, broad); }),
        }),
    };
}
// clang-format on

}  // namespace

ZV_GAUGE(radio_adf1_tz, adf_box<0>());
ZV_GAUGE(radio_adf2_tz, adf_box<1>());

}  // namespace zentavio
