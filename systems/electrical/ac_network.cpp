// AC network: the converters fed by the generator bus, the static inverter fed by PP.11,
// the AC meter selectors and the DC voltmeter selector.
#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/state.h"
#include "systems/shown_images.h"

namespace zentavio {

namespace {

// Converter selector: 1 converter 1, 0 off, 2 converter 2.
constexpr uint8_t select_converter_1 = 1;
// Any selector value other than 1 or 2 falls to the default branches of run_converters and
// inverter_output, which treat it like 0.
constexpr uint8_t select_none = 0;
constexpr uint8_t select_converter_2 = 2;

// Inverter switch: 1 up (automatic), 0 centre (off), 2 down (on).
constexpr uint8_t inverter_automatic = 1;
constexpr uint8_t inverter_off = 0;
constexpr uint8_t inverter_on = 2;

// Converter 2 output: 2 running as the selected converter, 1 on standby only.
constexpr uint8_t converter_2_selected = 2;

// Highest DC voltmeter selector position: the dial table has entries for 0 to 5, and the up-click
// stops here.
constexpr uint8_t top_dc_selector_position = 5;

// Converter outputs are 0 (dead) or 1 (running), except selected converter 2, which reports 2 so
// later checks can tell it from converter 2 on standby. The standby output copies the generator
// bus only while the standby switch is on. Example: selector at 1, bus powered, standby on gives
// outputs 1 and 1.
void run_converters(AircraftState& s) {
    const uint8_t generator_bus = is_on(s.generator_bus_powered) ? 1 : 0;
    const uint8_t standby = is_on(s.converter_2_standby_switch) ? generator_bus : 0;
    switch (s.converter_selector_pos) {
        case select_converter_1:
            s.converter_1_output = generator_bus;
            s.converter_2_output = standby;
            break;
        case select_converter_2:
            s.converter_1_output = 0;
            // The standby switch plays no part here: selected converter 2 gives 2 whenever the
            // generator bus is powered.
            s.converter_2_output = generator_bus ? converter_2_selected : 0;
            break;
        // Selector at 0 or an unexpected value: converter 1 is dead, while converter 2 can still
        // run on standby with output 1.
        default:
            s.converter_1_output = 0;
            s.converter_2_output = standby;
            break;
    }
}

// In automatic the inverter takes over when the selected converter gives nothing; with
// no converter selected it keeps what it was doing.
uint8_t inverter_output(const AircraftState& s) {
    // PP.11 is the DC bus flag here. Without it the inverter gives 0 in the on, off and automatic
    // positions.
    const bool pp11 = is_on(s.dc_bus_powered);
    switch (s.inverter_switch_pos) {
        // Output 2 marks the inverter forced on and 1 marks an automatic takeover; the callers
        // only test for 1 or more.
        case inverter_on: return pp11 ? 2 : 0;
        case inverter_off: return 0;
        case inverter_automatic:
            if (!pp11) return 0;
            if (s.converter_selector_pos == select_converter_1 && s.converter_1_output == 0) return 1;
            if (s.converter_selector_pos == select_converter_2 && s.converter_2_output == 0) return 1;
            // With selector 1 or 2 this is reached only when that converter runs, and the inverter
            // drops out. With selector 0, converter 1 is 0 and converter 2 is at most 1, so the
            // previous output is kept.
            if (s.converter_1_output == 1 || s.converter_2_output == converter_2_selected) return 0;
            return s.inverter_output;
        // An unexpected switch value freezes the previous output, even without PP.11.
        default: return s.inverter_output;
    }
}

// Converters run first because the inverter decision and the instrument bus both read their new
// outputs. Example: generator bus dead, selector at 1, inverter automatic, PP.11 powered:
// converter 1 gives 0, the inverter gives 1, the instrument bus is off, and both phase buses are
// powered by the inverter.
void step_ac_network(AircraftState& s) {
    run_converters(s);
    s.inverter_output = inverter_output(s);
    // Only a selected, running converter feeds the instrument bus. Neither converter 2 on standby
    // (output 1) nor the inverter feeds it.
    s.ac_instrument_bus_powered = s.converter_1_output == 1 || s.converter_2_output == converter_2_selected;
    // Both phase buses are fed alike, from the instrument bus or from any inverter output.
    const bool phases = is_on(s.ac_instrument_bus_powered) || s.inverter_output >= 1;
    s.ac_bus_1_powered = phases;
    s.ac_bus_2_powered = phases;
}

// Lit only with DC bus power, when the selected converter gives nothing. With the selector at 0 it
// also needs both outputs at 0 and a dead generator bus.
bool converter_lamp(const AircraftState& s) {
    if (!is_on(s.dc_bus_powered)) return false;
    switch (s.converter_selector_pos) {
        case select_converter_1: return s.converter_1_output == 0;
        case select_converter_2: return s.converter_2_output == 0;
        case select_none:
            return s.converter_1_output == 0 && s.converter_2_output == 0 && !is_on(s.generator_bus_powered);
        default: return false;
    }
}

// Elements of the converter panel: the day set 1..9, the night background 10, the night
// set 11..19, an image never shown 20, the converter lamp 21.
void show_converter_panel(GAUGEHDR& g, const AircraftState& s) {
    // A static, so it lasts from one cycle to the next; each panel function has its own.
    static constinit ImagesWritten<> written;
    ShownImages images;
    const bool night = is_on(s.panel_night_lighting);
    // Image 10, the night background, is shown at night over the day background.
    images.set(10, night);
    // The day set starts at 1 and the night set at 11, with three images each; the position's
    // index from image_of picks one of them.
    images.show_day_or_night(
        1, 11, 3, image_of(s.inverter_switch_pos, {inverter_automatic, inverter_off, inverter_on}), night);
    images.show_day_or_night(
        4, 14, 3, image_of(s.converter_selector_pos, {select_converter_1, select_none, select_converter_2}),
        night);
    images.show_day_or_night(7, 17, 2, image_of(s.converter_2_standby_switch, {1, 0}), night);
    // The lamp also needs DC power, so an inverter output frozen by an unexpected switch value
    // does not light it on a dead bus.
    const bool inverter_lamp = s.inverter_output >= 1 && is_on(s.dc_bus_powered);
    images.show_day_or_night(9, 19, 1, inverter_lamp ? 0 : -1, night);
    // Image 20 is hidden on every cycle.
    images.set(20, false);
    images.set(21, converter_lamp(s));
    written.write(g, images);
}

void show_ac_selectors(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    // Position 1 reads phase bus 1, and any other position reads phase bus 2.
    const bool phase_live = s.ac_phase_selector_pos == 1 ? is_on(s.ac_bus_1_powered) : is_on(s.ac_bus_2_powered);
    // The reading is written into the state here, so it changes only when this gauge updates.
    s.ac_voltmeter_volts = phase_live ? 115 : 0;
    images.show_only(1, 2, image_of(s.ac_phase_selector_pos, {1, 2}));
    // The 26 V transformer selector only changes its image; nothing is derived from it in this
    // function.
    images.show_only(3, 4, image_of(s.transfo_26v_selector_pos, {1, 2}));
    written.write(g, images);
}

constexpr uint32_t hidden_image = transparent | hidden;

// Each entry ties a selector value from 0 to 5 to a point on the dial. The needle callback returns
// the raw position.
constexpr NONLINEARITY dc_selector_dial[] = {
    {{41, 180}, 0, 0}, {{25, 140}, 1, 0}, {{42, 107}, 2, 0},
    {{80, 107}, 3, 0}, {{98, 140}, 4, 0}, {{80, 180}, 5, 0},
};

}  // namespace

ZV_GAUGE(elec_conv_tz,
         {.width_mm = 160,
          .callback = on_pre_update([](GAUGEHDR& g) {
              // The network is computed before drawing, so the panel shows this cycle's outputs.
              // The AC buses are recomputed only when this gauge updates.
              step_ac_network(state);
              show_converter_panel(g, state);
          })},
         elements({
             background(4944),
             icon(12624, {13, 42}),                // inverter switch up (day)
             icon(4976, {13, 50}, hidden_image),   //   centre
             icon(12608, {13, 55}, hidden_image),  //   down
             icon(5152, {43, 52}),                 // converter selector 1 (day)
             icon(4976, {55, 50}, hidden_image),   //   0
             icon(5184, {57, 52}, hidden_image),   //   2
             icon(12624, {134, 43}),               // standby switch up (day)
             icon(5120, {134, 55}, hidden_image),  //   down
             icon(21040, {11, 16}, hidden_image),  // inverter lamp (day)
             icon(4960, {0, 0}, hidden_image),     // night background
             icon(5232, {13, 42}, hidden_image),   // inverter switch up (night)
             icon(4992, {13, 50}, hidden_image),   //   centre
             icon(5136, {13, 55}, hidden_image),   //   down
             icon(5168, {43, 52}, hidden_image),   // converter selector 1 (night)
             icon(4992, {55, 50}, hidden_image),   //   0
             icon(5200, {57, 52}, hidden_image),   //   2
             icon(5232, {134, 43}, hidden_image),  // standby switch up (night)
             icon(5136, {134, 55}, hidden_image),  //   down
             icon(21040, {11, 16}, hidden_image),  // inverter lamp (night)
             icon(4912, {94, 16}, hidden_image),   // never shown
             icon(4880, {54, 16}, hidden_image),   // converter lamp
         }),
         areas({
             area({0, 31, 38, 17}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.inverter_switch_pos, inverter_automatic); }),
             area({0, 48, 38, 17}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.inverter_switch_pos, inverter_off); }),
             area({0, 65, 38, 17}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.inverter_switch_pos, inverter_on); }),
             area({38, 41, 17, 38}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.converter_selector_pos, select_converter_1); }),
             area({55, 41, 17, 38}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.converter_selector_pos, select_none); }),
             area({72, 41, 17, 38}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.converter_selector_pos, select_converter_2); }),
             area({121, 41, 38, 18}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.converter_2_standby_switch, 1); }),
             area({121, 59, 38, 18}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.converter_2_standby_switch, 0); }),
             area({91, 48, 19, 19}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] {}),
         }));

ZV_GAUGE(elec_ac_sw_tz,
         {.width_mm = 130, .callback = on_pre_update([](GAUGEHDR& g) { show_ac_selectors(g, state); })},
         elements({
             background(528),
             icon(1056, {41, 28}),                // phase selector on 1 (PHASE A)
             icon(1072, {56, 28}, hidden_image),  // on 2 (PHASE C)
             icon(1056, {41, 82}),                // TRANSFO. 26V on 1
             icon(1072, {56, 82}, hidden_image),  // on 2
         }),
         areas({
             area({14, 8, 45, 50}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.ac_phase_selector_pos, 1); }),
             area({59, 8, 45, 50}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.ac_phase_selector_pos, 2); }),
             area({14, 69, 45, 37}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.transfo_26v_selector_pos, 1); }),
             area({59, 69, 45, 37}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.transfo_26v_selector_pos, 2); }),
         }));

// The pre-update only lets the held reserve-volt button run out. While the button counts above
// zero, dc_voltmeter_reading returns 0.
ZV_GAUGE(elec_dcvolt_sel_tz,
         {.width_mm = 122, .callback = on_pre_update([](GAUGEHDR&) { run_out(state.reserve_volt_button); })},
         elements({
             background(1360),
             needle(1376, {.pivot = {59, 141}, .bitmap_pivot = {32, 31}, .table = table(dc_selector_dial)},
                    [] { return state.dc_volt_selector_pos; }),
         }),
         areas({
             area({2, 100, 57, 83}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] {
                 // Stops at 0 here and at the top position in the other area, so the needle stays
                 // within the table's range.
                 if (state.dc_volt_selector_pos > 0) --state.dc_volt_selector_pos;
             }),
             area({59, 100, 57, 83}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] {
                 if (state.dc_volt_selector_pos < top_dc_selector_position) ++state.dc_volt_selector_pos;
             }),
             area({46, 22, 30, 30}, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT,
                  [] { press_held_button(state.reserve_volt_button); }),
         }));

}  // namespace zentavio
