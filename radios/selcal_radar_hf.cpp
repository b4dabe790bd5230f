// The small boxes of the pedestal: SELCAL with the marker switch, the weather radar
// (whose antenna-tilt knob is the cockpit's master volume), the HF box and the
// passenger-sign switches, which chime.
#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/state.h"
#include "radios/radio_box.h"
#include "sound/sound_bank.h"

namespace zentavio {

namespace {

// --- SELCAL and marker ------------------------------------------------------------------

constexpr uint8_t marker_fort = 1;
constexpr uint8_t marker_arret = 0;
constexpr uint8_t marker_faible = 2;

SimVar<var::marker_audio> marker_audio;
constexpr SimulatorSwitch marker_audio_switch{event::marker_audio_set, event::marker_audio_set, 1, 0};

// Only FORT with the DC bus hears the markers: FAIBLE is as silent as ARRET.
void step_selcal(GAUGEHDR& g) {
    const double reads = refresh(marker_audio);
    show_only(g, 1, 3, image_of(state.marker_selector, {marker_fort, marker_arret, marker_faible}));
    keep_in_step(reads, state.marker_selector == marker_fort && is_on(state.dc_bus_powered),
                 marker_audio_switch);
}

// --- Weather radar and the volume knob --------------------------------------------------

constexpr uint8_t switch_up = 1;
constexpr uint8_t switch_down = 0;
constexpr uint8_t range_arret = 0;
constexpr uint8_t range_150 = 4;
constexpr int8_t quietest_step = -15;
constexpr int8_t loudest_step = 15;
constexpr int16_t volume_per_step = 100;  // hundredths of a decibel

// Every sound moves together; a setting may pass 0 (the sound bank applies at most full
// volume), so the knob turned back restores each sound's own balance.
void turn_volume_knob(int8_t steps) {
    state.sound_volume_step = static_cast<int8_t>(state.sound_volume_step + steps);
    for (const SoundRecording& r : sound_table) {
        int16_t& setting = state.sound_volume_setting[index_of(r.sound)];
        setting = static_cast<int16_t>(setting + steps * volume_per_step);
        sound_set_volume(r.sound, setting);
    }
}

void volume_down() {
    if (state.sound_volume_step > quietest_step) turn_volume_knob(-1);
}

void volume_up() {
    if (state.sound_volume_step < loudest_step) turn_volume_knob(+1);
}

void step_radar(GAUGEHDR& g) {
    show_only(g, 1, 2, image_of(state.radar_contour_switch, {switch_up, switch_down}));
    show_only(g, 3, 4, image_of(state.radar_stab_switch, {switch_up, switch_down}));
}

constexpr NONLINEARITY range_dial[] = {
    {{29, 65}, 0, 0}, {{26, 36}, 1, 0}, {{37, 22}, 2, 0}, {{56, 18}, 3, 0}, {{75, 23}, 4, 0},
};
constexpr NONLINEARITY tilt_dial[] = {
    {{158, 39}, -15, 0}, {{162, 27}, -10, 0}, {{171, 20}, -5, 0}, {{183, 17}, 0, 0},
    {{196, 21}, 5, 0},   {{206, 26}, 10, 0},  {{210, 39}, 15, 0},
};

// --- HF box -----------------------------------------------------------------------------

constexpr double hf_knob_angle = 90;

// --- Passenger signs --------------------------------------------------------------------

constexpr uint8_t sign_up = 1;
constexpr uint8_t sign_down = 0;
constexpr uint8_t sign_third = 2;

// A sign switch that changes clicks, and chimes with the DC bus when the switch has a chime.
void move_sign_switch(uint8_t& position, uint8_t to, const Sound* chime) {
    if (position == to) return;
    move_switch(position, to);
    if (chime && is_on(state.dc_bus_powered)) sound_play(*chime, false);
}

constexpr Sound high_chime = Sound::hi;
constexpr Sound low_chime = Sound::lo;

void step_signs(GAUGEHDR& g) {
    show_only(g, 1, 3, image_of(state.pax_sign_upper, {sign_up, sign_down, sign_third}));
    show_only(g, 4, 5, image_of(state.pax_sign_lower, {sign_up, sign_down}));
}

}  // namespace

// clang-format off
ZV_GAUGE(callsigns_tz,
         {.width_mm = 135, .callback = on_pre_update([](GAUGEHDR& g) { step_signs(g); })},
         elements({
             background(2352),
             icon(2400, {53, 59}, transparent | hidden),   // upper switch up
             icon(2368, {51, 63}, transparent | hidden),   //   down
             icon(2384, {47, 64}, transparent | hidden),   //   third position
             icon(2400, {64, 96}, transparent | hidden),   // lower switch up
             icon(2384, {58, 101}, transparent | hidden),  //   down
         }),
         areas({
             area({53, 38, 30, 24}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_sign_switch(state.pax_sign_upper, sign_up, &high_chime); }),
             area({46, 62, 30, 24}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_sign_switch(state.pax_sign_upper, sign_down, &high_chime); }),
             area({16, 69, 30, 24}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_sign_switch(state.pax_sign_upper, sign_third, nullptr); }),
             area({67, 92, 30, 24}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_sign_switch(state.pax_sign_lower, sign_up, &low_chime); }),
             area({37, 103, 30, 24}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_sign_switch(state.pax_sign_lower, sign_down, &low_chime); }),
         }));

ZV_GAUGE(radio_selcal_tz,
         {.width_mm = 239, .callback = on_pre_update([](GAUGEHDR& g) { step_selcal(g); })},
         elements({
             background(20480),
             icon(20752, {100, 15}),                        // marker lever at FORT
             icon(20608, {113, 13}, transparent | hidden),  //   at ARRET
             icon(20768, {118, 15}, transparent | hidden),  //   at FAIBLE
         }),
         areas({
             area({77, 1, 30, 35}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.marker_selector, marker_fort); }),
             area({107, 1, 25, 35}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.marker_selector, marker_arret); }),
             area({132, 1, 30, 35}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.marker_selector, marker_faible); }),
             area({71, 36, 23, 23}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] {}),   // SELCAL I RESET
             area({144, 36, 23, 23}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] {}),  // SELCAL II RESET
         }));

ZV_GAUGE(radar_set_tz,
         {.width_mm = 244, .callback = on_pre_update([](GAUGEHDR& g) { step_radar(g); })},
         elements({
             background(18512),
             icon(20784, {93, 63}),   // CONTOUR up
             icon(20736, {93, 79}),   //   down
             icon(20784, {139, 63}),  // STAB up
             icon(20736, {139, 79}),  //   down
             needle(18528, {.pivot = {57, 44}, .table = table(range_dial)}, [] { return state.radar_range; }),
             needle(18544, {.pivot = {184, 44}, .bitmap_pivot = {36, 20}, .table = table(tilt_dial)},
                    [] { return state.sound_volume_step; }),
         }),
         areas({
             area({85, 59, 30, 22}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.radar_contour_switch, switch_up); }),
             area({85, 81, 30, 22}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.radar_contour_switch, switch_down); }),
             area({124, 59, 30, 22}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.radar_stab_switch, switch_up); }),
             area({124, 81, 30, 22}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.radar_stab_switch, switch_down); }),
             area({27, 20, 29, 47}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { turn_down(state.radar_range, range_arret); }),
             area({56, 20, 29, 47}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { turn_up(state.radar_range, range_150); }),
             area({154, 20, 29, 47}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { volume_down(); }),
             area({183, 20, 29, 47}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { volume_up(); }),
         }));

// A fixed picture: no gauge callback, no mouse list.
ZV_GAUGE(hfbox_tz,
         {.width_mm = 243, .mouse = MouseList::absent},
         elements({
             background(29296),
             needle(18768, {.pivot = {68, 104}}, [] { return hf_knob_angle; }),
             needle(18768, {.pivot = {68, 40}}, [] { return hf_knob_angle; }),
             icon(20784, {204, 87}),
             icon(20784, {204, 22}),
         }));
// clang-format on

}  // namespace zentavio
