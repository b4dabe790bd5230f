// NAV/COM control boxes: box 1 tunes COM 1 and NAV 1, box 2 COM 2 and NAV 2.
//
// The frequencies live in the simulator: the knobs send its step events and the windows
// read the frequencies back every cycle, so limits and carry are the simulator's. The
// boxes add the rolling drums, a receiver selector per radio, the identification audio
// switch fed by the box's supply, and (box 2) the choice of the transmitting COM radio.
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/state.h"
#include "radios/radio_box.h"

namespace zentavio {

namespace {

constexpr uint8_t vhf_off = 0;
constexpr uint8_t vhf_on = 1;
constexpr uint8_t vor_off = 0;
constexpr uint8_t vor_on = 2;  // the initial 3 counts as on too
constexpr uint8_t ident_dc = 0;
constexpr uint8_t ident_sc = 1;

// Elements.
constexpr int dc_lever = 3;
constexpr int sc_lever = 4;

// Drums of a window, as the state block keeps them.
constexpr size_t last_digit = 0, tenths = 1, units = 2, tens = 3, leading_digit = 4;

struct Knobs {
    uint32_t whole_up;
    uint32_t whole_down;
    uint32_t fraction_up;
    uint32_t fraction_down;
};

struct NavComBox {
    uint8_t AircraftState::*vhf_selector;
    uint8_t AircraftState::*vor_selector;
    uint8_t AircraftState::*ident_switch;
    uint8_t AircraftState::*power;
    DigitDrum (AircraftState::*nav_drums)[5];
    DigitDrum (AircraftState::*com_drums)[5];
    Knobs com;
    Knobs nav;
    SimulatorSwitch ident_audio;
};

constexpr NavComBox boxes[] = {
    {.vhf_selector = &AircraftState::vhf1_selector,
     .vor_selector = &AircraftState::vor1_selector,
     .ident_switch = &AircraftState::nav1_ident_switch,
     .power = &AircraftState::pp23_powered,
     .nav_drums = &AircraftState::nav1_drums,
     .com_drums = &AircraftState::com1_drums,
     .com = {event::com1_whole_up, event::com1_whole_down, event::com1_fraction_up,
             event::com1_fraction_down},
     .nav = {event::nav1_whole_up, event::nav1_whole_down, event::nav1_fraction_up,
             event::nav1_fraction_down},
     .ident_audio = {event::nav1_ident_audio_on, event::nav1_ident_audio_off}},
    {.vhf_selector = &AircraftState::vhf2_selector,
     .vor_selector = &AircraftState::vor2_selector,
     .ident_switch = &AircraftState::nav2_ident_switch,
     .power = &AircraftState::pp24_powered,
     .nav_drums = &AircraftState::nav2_drums,
     .com_drums = &AircraftState::com2_drums,
     .com = {event::com2_whole_up, event::com2_whole_down, event::com2_fraction_up,
             event::com2_fraction_down},
     .nav = {event::nav2_whole_up, event::nav2_whole_down, event::nav2_fraction_up,
             event::nav2_fraction_down},
     .ident_audio = {event::nav2_ident_audio_on, event::nav2_ident_audio_off}},
};

// Each box reads the simulator through its own records.
struct SimulatorReadings {
    MODULE_VAR nav_frequency;
    MODULE_VAR com_frequency;
    MODULE_VAR ident_audio;
};
SimulatorReadings readings[] = {
    {sim_var(var::nav1_frequency), sim_var(var::com1_frequency), sim_var(var::nav1_ident_audio)},
    {sim_var(var::nav2_frequency), sim_var(var::com2_frequency), sim_var(var::nav2_ident_audio)},
};
SimVar<var::com1_transmit> com1_transmit;
SimVar<var::com2_transmit> com2_transmit;
SimVar<var::com_receive_both> com_receive_both;

// The last cell of the NAV strip shows 5 (0, 5); the COM strip shows 0, 2, 5, 7.
int nav_last_cell(uint16_t frequency) { return digit_of(frequency, 0) == 5 ? 1 : 0; }

int com_last_cell(uint16_t frequency) {
    switch (digit_of(frequency, 0)) {
        case 2:
            return 1;
        case 5:
            return 2;
        case 7:
            return 3;
        default:
            return 0;
    }
}

// The leading 1 of 1xx.xx MHz is not in the code: its drum always shows 1.
void show_frequency(DigitDrum (&drums)[5], uint16_t frequency, int last_cell) {
    aim(drums[last_digit], last_cell);
    aim(drums[tenths], digit_of(frequency, 1));
    aim(drums[units], digit_of(frequency, 2));
    aim(drums[tens], digit_of(frequency, 3));
    aim(drums[leading_digit], 1);
}

// The identification audio is on only at SC with the box's supply (PP.23 / PP.24).
void follow_ident_switch(GAUGEHDR& g, const NavComBox& box, MODULE_VAR& audio) {
    const double reads = refresh(audio);
    const bool at_sc = state.*box.ident_switch == ident_sc;
    set_shown(g, sc_lever, at_sc);
    set_shown(g, dc_lever, !at_sc);
    keep_in_step(reads, at_sc && is_on(state.*box.power), box.ident_audio);
}

// Both VHF on: receive on both COM radios. Only box 2's VHF on, with its supply: COM 2
// transmits. Otherwise (also with both off) COM 1 transmits.
void select_com_radios() {
    const bool receiving_both = refresh(com_receive_both) == 1.0;
    const bool vhf1 = state.vhf1_selector >= vhf_on;
    const bool vhf2 = state.vhf2_selector >= vhf_on;
    if (vhf1 && vhf2) {
        if (!receiving_both) send(event::com_receive_both_toggle);
        return;
    }
    const bool com2_alone = !vhf1 && vhf2 && is_on(state.pp24_powered);
    const bool transmitting = (com2_alone ? refresh(com2_transmit) : refresh(com1_transmit)) == 1.0;
    if (receiving_both) send(event::com_receive_both_toggle);
    if (!transmitting) send(com2_alone ? event::com2_transmit_select : event::com1_transmit_select);
}

template <size_t B>
void step_navcom_box(GAUGEHDR& g) {
    const NavComBox& box = boxes[B];
    SimulatorReadings& sim = readings[B];
    const uint16_t nav = packed_code(sim.nav_frequency);
    show_frequency(state.*box.nav_drums, nav, nav_last_cell(nav));
    const uint16_t com = packed_code(sim.com_frequency);
    show_frequency(state.*box.com_drums, com, com_last_cell(com));
    follow_ident_switch(g, box, sim.ident_audio);
    if constexpr (B == 1) select_com_radios();
}

constexpr NONLINEARITY vor_dial[] = {{{90, 104}, vor_off, 0}, {{69, 132}, vor_on, 0}};
constexpr NONLINEARITY vhf_dial[] = {{{90, 40}, vhf_off, 0}, {{69, 69}, vhf_on, 0}};

// clang-format off
template <size_t B>
constexpr GaugeParts<17, 14> navcom_box() {
    constexpr auto nav = boxes[B].nav_drums;
    constexpr auto com = boxes[B].com_drums;
    return {
        .info = {.width_mm = 243, .callback = on_pre_update([](GAUGEHDR& g) { step_navcom_box<B>(g); })},
        .elements = elements({
            background(18752),
            needle(18768, {.pivot = {68, 104}, .table = table(vor_dial)}, [] { return state.*boxes[B].vor_selector; }),
            needle(18768, {.pivot = {68, 40}, .table = table(vhf_dial)}, [] { return state.*boxes[B].vhf_selector; }),
            icon(20784, {25, 22}),                        // identification lever at DC
            icon(20736, {25, 38}, transparent | hidden),  //   at SC
            icon(20784, {204, 87}),                       // fixed levers at NORM.
            icon(20784, {204, 22}),
            drum<nav, last_digit>(29264, {143, 95}, 2),
            drum<nav, tenths>(29200, {131, 95}, 10),
            drum<nav, units>(29200, {116, 95}, 10),
            drum<nav, tens>(29200, {104, 95}, 10),
            drum<nav, leading_digit>(29200, {92, 95}, 10),
            drum<com, last_digit>(29232, {143, 31}, 4),
            drum<com, tenths>(29200, {131, 31}, 10),
            drum<com, units>(29200, {116, 31}, 10),
            drum<com, tens>(29200, {104, 31}, 10),
            drum<com, leading_digit>(29200, {92, 31}, 10),
        }),
        .areas = areas({
            area({150, 13, 29, 28}, CURSOR_UPARROW, left_click_repeating, [] { send(boxes[B].com.whole_up); }),
            area({150, 41, 29, 28}, CURSOR_DOWNARROW, left_click_repeating, [] { send(boxes[B].com.whole_down); }),
            area({179, 13, 29, 28}, CURSOR_UPARROW, left_click_repeating, [] { send(boxes[B].com.fraction_up); }),
            area({179, 41, 29, 28}, CURSOR_DOWNARROW, left_click_repeating, [] { send(boxes[B].com.fraction_down); }),
            area({150, 77, 29, 28}, CURSOR_UPARROW, left_click_repeating, [] { send(boxes[B].nav.whole_up); }),
            area({150, 105, 29, 28}, CURSOR_DOWNARROW, left_click_repeating, [] { send(boxes[B].nav.whole_down); }),
            area({179, 77, 29, 28}, CURSOR_UPARROW, left_click_repeating, [] { send(boxes[B].nav.fraction_up); }),
            area({179, 105, 29, 28}, CURSOR_DOWNARROW, left_click_repeating, [] { send(boxes[B].nav.fraction_down); }),
            area({47, 22, 22, 38}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { state.*boxes[B].vhf_selector = vhf_off; }),
            area({69, 22, 22, 38}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { state.*boxes[B].vhf_selector = vhf_on; }),
            area({47, 86, 22, 38}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { state.*boxes[B].vor_selector = vor_off; }),
            area({69, 86, 22, 38}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { state.*boxes[B].vor_selector = vor_on; }),
            area({18, 12, 26, 29}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { state.*boxes[B].ident_switch = ident_dc; }),
            area({18, 41, 26, 29}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { state.*boxes[B].ident_switch = ident_sc; }),
        }),
    };
}
// clang-format on

}  // namespace

ZV_GAUGE(radio_navcom1_tz, navcom_box<0>());
ZV_GAUGE(radio_navcom2_tz, navcom_box<1>());

}  // namespace zentavio
