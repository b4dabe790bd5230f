// Air supply and conditioning: the engine bleed valves behind their guarded switches
// (PRELEVEMENT D'AIR), the two air-conditioning valves with their overheat lamps (VANNE G,
// VANNE D), the ventilation switches, the temperature controller (SELECT. TEMP.) with the
// regulation of the cockpit and the cabin, and the four temperature indicators.
//
// The bleed valves run in the pre-update of their panel, each air-conditioning valve in
// its own gauge's, the regulation in the controller's and each indicator in its own.
// `aircond_landing_latch` is written by the left valve's gauge and read by the right
// one: with the left gauge updated first, the right valve sees a touchdown in the same
// cycle.
#include <algorithm>
#include <cmath>

#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"
#include "sound/sound_bank.h"
#include "systems/air/air_supply.h"
#include "systems/shown_images.h"

namespace zentavio {

namespace {

// Bleed switch positions and travel.
constexpr uint8_t bleed_shut = 0;  // F
constexpr uint8_t bleed_open = 1;  // O
constexpr int bleed_travel_full = 100;
constexpr double bleed_air_turbine_pct = 30.0;

// Air-conditioning switch positions and opening.
constexpr uint8_t aircond_off = 0;  // A
constexpr uint8_t aircond_on = 1;   // M
constexpr int aircond_opening_full = 255;
constexpr int aircond_ground_rate = 5;  // per cycle
constexpr int aircond_flight_rate = 1;
constexpr uint8_t overheat_indicated = 2;
constexpr uint8_t load_sequence_complete_after = 10;

// `aircond_landing_latch`.
constexpr uint8_t latch_normal = 0;
constexpr uint8_t latch_airborne = 1;
constexpr uint8_t latch_landed = 2;
constexpr double latch_release_kt = 25.0;
constexpr double take_off_throttle = 0.95;

// Central-alarm request and the code of this alarm.
constexpr uint8_t request_idle = 0;
constexpr uint8_t request_raised = 1;
constexpr uint8_t overheat_alarm_code = 15;

// Ventilation switches.
constexpr uint8_t vent_off = 0;  // A
constexpr uint8_t vent_on = 1;   // M

// Temperature modes: AUTO, ARRET, or a manual position held for 1..12 cycles.
constexpr uint8_t mode_auto = 100;
constexpr uint8_t mode_arret = 0;
constexpr uint8_t mode_manual_longest = 12;
constexpr uint8_t selector_top = 80;

MODULE_VAR on_ground = sim_var(var::on_ground);
MODULE_VAR airspeed = sim_var(var::indicated_airspeed_kt);
MODULE_VAR outside_air = sim_var(var::outside_air_temp_c);
MODULE_VAR turbine_1 = sim_var(var::turbine_speed_1);
MODULE_VAR turbine_2 = sim_var(var::turbine_speed_2);
MODULE_VAR throttle_1 = sim_var(var::throttle_1);
MODULE_VAR throttle_2 = sim_var(var::throttle_2);

// A valve travel moved by `delta` within 0..full, computed wide so it never wraps.
uint8_t moved(uint8_t travel, int delta, int full) {
    return static_cast<uint8_t>(std::clamp(static_cast<int>(travel) + delta, 0, full));
}

// `value` one step toward `target`, or the target once within `snap` of it. A target that
// is not a number moves nothing.
double approach(double value, double target, double step, double snap) {
    if (std::abs(target - value) <= snap) return target;
    if (value < target) return value + step;
    if (value > target) return value - step;
    return value;
}

// --- Bleed valves ------------------------------------------------------------------------

struct BleedSide {
    uint8_t& switch_pos;
    uint8_t& guard_open;
    uint8_t& valve;
};

constexpr BleedSide bind_left_bleed(AircraftState& s) {
    return {s.bleed_switch_left, s.bleed_guard_open_left, s.bleed_valve_left};
}
constexpr BleedSide bind_right_bleed(AircraftState& s) {
    return {s.bleed_switch_right, s.bleed_guard_open_right, s.bleed_valve_right};
}
// Each side bound to the state block once (a variable's place in it never changes), so a
// cycle reads the binding instead of building it again; the same for the valves and the
// temperature channels below.
constexpr BleedSide left_bleed = bind_left_bleed(state);
constexpr BleedSide right_bleed = bind_right_bleed(state);

// The upper half of the switch: lift the guard, then throw the switch to F.
void bleed_upper_click(const BleedSide& b) {
    if (!is_on(b.guard_open)) {
        b.guard_open = 1;
    } else if (b.switch_pos == bleed_open) {
        move_switch(b.switch_pos, bleed_shut);
    }
}

// The lower half: back to O, then close the guard over it.
void bleed_lower_click(const BleedSide& b) {
    if (b.switch_pos == bleed_shut) {
        move_switch(b.switch_pos, bleed_open);
    } else if (b.switch_pos == bleed_open && is_on(b.guard_open)) {
        sound_play(Sound::cache_metal, false);
        b.guard_open = 0;
    }
}

void run_bleed_valve(const BleedSide& b) {
    if (b.switch_pos == bleed_open) b.valve = moved(b.valve, +1, bleed_travel_full);
    if (b.switch_pos == bleed_shut) b.valve = moved(b.valve, -2, bleed_travel_full);
}

// Elements of the bleed panel: each image of the left side is followed by the same image
// of the right side.
namespace bleed_panel {
constexpr int guard_lifted = 1, switch_f = 3, switch_o = 5, guard_closed = 7, flow_closed = 9, flow_open = 11,
              red_lamp = 13;
constexpr int left = 0, right = 1;
}  // namespace bleed_panel

template <int side>  // the element places are constants
void show_bleed_side(ShownImages& shown, const BleedSide& b, bool dc) {
    using namespace bleed_panel;
    const bool lifted = is_on(b.guard_open);
    shown.set(guard_lifted + side, lifted);
    shown.set(guard_closed + side, !lifted);
    shown.set(switch_f + side, b.switch_pos == bleed_shut);
    shown.set(switch_o + side, b.switch_pos == bleed_open);
    shown.set(flow_closed + side, dc && b.valve == 0);
    shown.set(flow_open + side, dc && b.valve == bleed_travel_full);
}

void bleed_panel_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages shown;
    s.engine_bleed_available_1 = refresh(turbine_1) >= bleed_air_turbine_pct;
    s.engine_bleed_available_2 = refresh(turbine_2) >= bleed_air_turbine_pct;
    const bool dc = is_on(s.dc_bus_powered);
    if (dc) {
        run_bleed_valve(left_bleed);
        run_bleed_valve(right_bleed);
    }
    show_bleed_side<bleed_panel::left>(shown, left_bleed, dc);
    show_bleed_side<bleed_panel::right>(shown, right_bleed, dc);
    shown.set(bleed_panel::red_lamp, false);
    written.write(g, shown);
}

// --- Air-conditioning valves -------------------------------------------------------------------

struct AircondSide {
    bool left;  // the left gauge also keeps the landing latch
    uint8_t& switch_pos;
    uint8_t& valve;
    uint8_t& overheat;
    const uint8_t& hp_cock_open;
    MODULE_VAR& throttle;
};

constexpr AircondSide bind_left_aircond(AircraftState& s) {
    return {true, s.aircond_switch_left, s.aircond_valve_left, s.aircond_overheat_left, s.hp_cock_open_1, throttle_1};
}
constexpr AircondSide bind_right_aircond(AircraftState& s) {
    return {false, s.aircond_switch_right, s.aircond_valve_right, s.aircond_overheat_right, s.hp_cock_open_2,
            throttle_2};
}
constexpr AircondSide left_aircond = bind_left_aircond(state);
constexpr AircondSide right_aircond = bind_right_aircond(state);

void open_by(const AircondSide& v, int step) { v.valve = moved(v.valve, +step, aircond_opening_full); }
void close_by(const AircondSide& v, int step) { v.valve = moved(v.valve, -step, aircond_opening_full); }

// On the ground the valves open fast, close after a touchdown until the aircraft is
// below 25 kt, and close at take-off power; in flight they move slowly, and only once
// the panel-load sequence is complete.
void run_aircond_valve(const AircondSide& v, AircraftState& s) {
    const bool dc = is_on(s.dc_bus_powered);
    const bool take_off_power = refresh(v.throttle) > take_off_throttle;
    const bool hp_cock_shut = !is_on(v.hp_cock_open);
    if (refresh(on_ground) == 1.0 && dc) {
        if (v.left && refresh(airspeed) < latch_release_kt) s.aircond_landing_latch = latch_normal;
        switch (s.aircond_landing_latch) {
            case latch_airborne:
                if (v.left) s.aircond_landing_latch = latch_landed;
                return;
            case latch_landed: close_by(v, aircond_ground_rate); return;
            case latch_normal:
                if (v.switch_pos == aircond_off || hp_cock_shut || take_off_power) {
                    close_by(v, aircond_ground_rate);
                } else {
                    open_by(v, aircond_ground_rate);
                }
                return;
            default: return;
        }
    }
    if (v.left) s.aircond_landing_latch = latch_airborne;
    if (!dc || s.load_sequence_step <= load_sequence_complete_after) return;
    if (hp_cock_shut || take_off_power) {
        close_by(v, aircond_ground_rate);
    } else if (v.switch_pos == aircond_off) {
        close_by(v, aircond_flight_rate);
    } else if (v.switch_pos == aircond_on) {
        open_by(v, aircond_flight_rate);
    }
}

// Elements of both valve gauges.
namespace valve_gauge {
constexpr int switch_a = 1, switch_m = 2, amber_lamp = 3, green_lamp = 4, overheat_lamp = 5;
}

// The warning stands while either valve shows an overheat, whichever gauge writes it last;
// switch A puts out its own valve's indication only.
void show_aircond_valve(ShownImages& shown, const AircondSide& v, AircraftState& s) {
    using namespace valve_gauge;
    const bool dc = is_on(s.dc_bus_powered);
    if (v.switch_pos == aircond_off) v.overheat = 0;
    shown.set(switch_a, v.switch_pos == aircond_off);
    shown.set(switch_m, v.switch_pos == aircond_on);
    shown.set(amber_lamp, dc && v.valve == 0);
    shown.set(green_lamp, dc && v.valve == aircond_opening_full);
    shown.set(overheat_lamp, dc && v.overheat != 0);
    s.aircond_overheat_warning = dc && (s.aircond_overheat_left != 0 || s.aircond_overheat_right != 0);
}

void request_overheat_alarm(AircraftState& s) {
    if (is_on(s.aircond_overheat_warning)) {
        if (s.aircond_overheat_alarm == request_idle && is_on(s.dc_bus_powered)) {
            s.aircond_overheat_alarm = request_raised;
        }
        return;
    }
    s.aircond_overheat_alarm = request_idle;
    if (s.master_warning_source == overheat_alarm_code) s.master_warning_source = 0;
}

// Made for each valve, so its variables are constants.
template <const AircondSide& v>
void aircond_valve_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages shown;
    run_aircond_valve(v, s);
    show_aircond_valve(shown, v, s);
    if (!v.left) request_overheat_alarm(s);
    written.write(g, shown);
}

void aircond_switch_to_a(const AircondSide& v) {
    move_switch(v.switch_pos, aircond_off);
    v.overheat = 0;
}

// --- Ventilation ---------------------------------------------------------------------------------

void show_ventilation_switch(ShownImages& shown, uint8_t position) {
    shown.show_only(1, 2, image_of(position, {vent_off, vent_on}));
}

void fog_ventilation_pre_update(GAUGEHDR& g, const AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages shown;
    show_ventilation_switch(shown, s.vent_fog_switch);
    written.write(g, shown);
}

void individual_ventilation_pre_update(GAUGEHDR& g, const AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages shown;
    show_ventilation_switch(shown, s.vent_indiv_switch);
    const bool on = s.vent_indiv_switch == vent_on && is_on(s.pp31_powered);
    shown.set(3, on && s.aircond_valve_left < aircond_opening_full);   // GAUCHE
    shown.set(4, on && s.aircond_valve_right < aircond_opening_full);  // DROIT
    written.write(g, shown);
}

// --- Temperature controller --------------------------------------------------------------------

struct TemperatureChannel {
    uint8_t& selector;
    uint8_t& mode;
    uint8_t& manual;  // last manual direction: `froid` or `chaud`
    float& selected;
    float& compartment;
    float& duct;
    uint8_t froid;
    uint8_t chaud;
};

constexpr TemperatureChannel bind_cockpit_channel(AircraftState& s) {
    return {s.temp_selector_cockpit, s.temp_mode_cockpit, s.temp_manual_cockpit, s.temp_selected_cockpit,
            s.temp_cockpit,          s.duct_temp_cockpit, 2,                     3};
}
constexpr TemperatureChannel bind_cabin_channel(AircraftState& s) {
    return {s.temp_selector_cabin, s.temp_mode_cabin, s.temp_manual_cabin, s.temp_selected_cabin,
            s.temp_cabin,          s.duct_temp_cabin, 4,                   5};
}
constexpr TemperatureChannel cockpit_channel = bind_cockpit_channel(state);
constexpr TemperatureChannel cabin_channel = bind_cabin_channel(state);

void turn_selector_down(const TemperatureChannel& c) {
    if (c.selector > 0) --c.selector;
}
void turn_selector_up(const TemperatureChannel& c) {
    if (c.selector < selector_top) ++c.selector;
}

// A manual click leaves AUTO or ARRET with a click and throws the lever to 12; held, the
// lever stays between 10 and 12; released, it runs back to ARRET.
void manual_click(const TemperatureChannel& c, uint8_t direction, AircraftState& s) {
    if (c.mode == mode_auto || c.mode == mode_arret) {
        sound_play(Sound::click, false);
        c.mode = mode_arret;
    }
    press_held_button(c.mode);
    s.temp_manual_request = direction;
}

void run_back(const TemperatureChannel& c) {
    if (c.mode != mode_auto && c.mode != mode_arret) --c.mode;
}

// The lever's images AUTO, ARRET, FROID, CHAUD from `first`. A held lever takes the
// direction of the last manual click, of either channel.
template <int first>
void show_mode_lever(ShownImages& shown, const TemperatureChannel& c, uint8_t request) {
    int image = -1;
    if (c.mode == mode_auto) {
        image = 0;
    } else if (c.mode == mode_arret) {
        image = 1;
    } else if (c.mode <= mode_manual_longest) {
        c.manual = request == c.froid ? c.froid : c.chaud;
        image = c.manual == c.froid ? 2 : 3;
    }
    shown.show_only(first, first + 3, image);
}

// AUTO brings the compartment to the selected temperature with the duct running warm or
// cool in proportion; otherwise the last manual direction keeps cooling or warming it.
void regulate(const TemperatureChannel& c) {
    const double selected = 16.0 + 0.2 * c.selector;
    c.selected = static_cast<float>(selected);
    if (c.mode == mode_auto) {
        c.compartment = static_cast<float>(approach(c.compartment, selected, 0.001, 0.1));
        c.duct = static_cast<float>(approach(c.duct, selected - c.compartment + 35.0, 0.5, 1.0));
    } else if (c.manual == c.froid) {
        c.compartment = static_cast<float>(c.compartment - 0.0025);
        c.duct = static_cast<float>(approach(c.duct, 15.0, 0.5, 1.0));
    } else if (c.manual == c.chaud) {
        c.compartment = static_cast<float>(c.compartment + 0.0025);
        c.duct = static_cast<float>(approach(c.duct, 55.0, 0.5, 1.0));
    }
}

// Unregulated, the compartment takes the outside air temperature; the duct holds.
void drift_to_outside_air(const TemperatureChannel& c, double outside_air_temp) {
    c.compartment = static_cast<float>(approach(c.compartment, outside_air_temp, 0.001, 0.1));
}

namespace controller {
constexpr int cockpit_lever = 1, cabin_lever = 5;
}

void temperature_controller_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages shown;
    run_back(cockpit_channel);
    run_back(cabin_channel);
    show_mode_lever<controller::cockpit_lever>(shown, cockpit_channel, s.temp_manual_request);
    show_mode_lever<controller::cabin_lever>(shown, cabin_channel, s.temp_manual_request);
    const double outside_air_temp = refresh(outside_air);
    if (air_supply_available(s) && is_on(s.dc_bus_powered) && is_on(s.ac_instrument_bus_powered)) {
        regulate(cabin_channel);
        regulate(cockpit_channel);
    } else {
        drift_to_outside_air(cabin_channel, outside_air_temp);
        drift_to_outside_air(cockpit_channel, outside_air_temp);
    }
    written.write(g, shown);
}

// --- Temperature indicators ----------------------------------------------------------------------

struct TemperatureScale {
    int16_t bottom, top;
};
constexpr TemperatureScale duct_scale{-70, 150};
constexpr TemperatureScale compartment_scale{-20, 70};

// Each cycle the indicator takes the whole number of the temperature within its scale;
// without the emergency battery bus the needle rests at the bottom of the scale. The
// temperature itself is left as it is.
void show_temperature(int16_t& shown, float temperature, TemperatureScale scale, const AircraftState& s) {
    shown = is_on(s.emergency_battery_bus_powered)
                ? to_integer<int16_t>(std::clamp<double>(temperature, scale.bottom, scale.top))
                : scale.bottom;
}

constexpr NONLINEARITY duct_dial[] = {
    {{0, 45}, -70, 0}, {{9, 38}, -50, 0}, {{32, 26}, 0, 0}, {{58, 23}, 50, 0}, {{83, 29}, 100, 0}, {{107, 46}, 150, 0},
};
constexpr NONLINEARITY compartment_dial[] = {
    {{0, 48}, -20, 0}, {{6, 40}, -10, 0}, {{20, 32}, 0, 0},  {{47, 24}, 20, 0},
    {{75, 26}, 40, 0}, {{102, 39}, 60, 0}, {{107, 49}, 70, 0},
};

// Every indicator: its face, the common needle over its own dial, and the fixed icon.
template <size_t N, class Value>
constexpr std::array<ElementSpec, 3> temperature_indicator(int32_t face, const NONLINEARITY (&dial)[N], Value value) {
    return elements({
        background(face, transparent | luminous),
        needle(22016, {.pivot = {54, 80}, .bitmap_pivot = {-20, 4}, .table = table(dial)}, value),
        icon(22144, {3, 57}),
    });
}

// --- Element data ----------------------------------------------------------------------------------

constexpr uint32_t panel_face = transparent | luminous;
constexpr uint32_t image = transparent;
constexpr uint32_t hidden_image = transparent | hidden;
constexpr uint32_t lamp = transparent | erase | bright | hidden;

constexpr NONLINEARITY cockpit_selector_dial[] = {
    {{39, 96}, 0, 0}, {{15, 43}, 20, 0}, {{61, 7}, 40, 0}, {{139, 45}, 60, 0}, {{84, 98}, 80, 0},
};
constexpr NONLINEARITY cabin_selector_dial[] = {
    {{150, 97}, 0, 0}, {{127, 44}, 20, 0}, {{173, 6}, 40, 0}, {{223, 44}, 60, 0}, {{196, 99}, 80, 0},
};

constexpr uint32_t held = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;

}  // namespace

ZV_GAUGE(airc_valve_left_tz,
         {.width_mm = 146,
          .callback = on_pre_update([](GAUGEHDR& g) { aircond_valve_pre_update<left_aircond>(g, state); })},
         elements({
             background(21264, panel_face),
             icon(20784, {106, 94}, hidden_image),  // switch at A
             icon(20736, {106, 107}, image),        // switch at M
             icon(368, {28, 103}, lamp),            // amber: closed
             icon(384, {64, 103}, lamp),            // green: open
             icon(512, {105, 50}, lamp),            // red: overheat
         }),
         areas({
             area({94, 81, 37, 29}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { aircond_switch_to_a(left_aircond); }),
             area({94, 110, 37, 29}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.aircond_switch_left, aircond_on); }),
             area({82, 22, 24, 24}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.aircond_overheat_left = overheat_indicated; }),
         }));

ZV_GAUGE(airc_valve_right_tz,
         {.width_mm = 135,
          .callback = on_pre_update([](GAUGEHDR& g) { aircond_valve_pre_update<right_aircond>(g, state); })},
         elements({
             background(21280, panel_face),
             icon(20784, {23, 94}, hidden_image),  // switch at A
             icon(20736, {23, 107}, image),        // switch at M
             icon(368, {99, 103}, lamp),           // amber: closed
             icon(384, {63, 103}, lamp),           // green: open
             icon(512, {21, 50}, lamp),            // red: overheat
         }),
         areas({
             area({11, 81, 37, 29}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { aircond_switch_to_a(right_aircond); }),
             area({11, 110, 37, 29}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.aircond_switch_right, aircond_on); }),
             area({37, 22, 24, 24}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.aircond_overheat_right = overheat_indicated; }),
         }));

ZV_GAUGE(vent_indiv_tz,
         {.width_mm = 232, .callback = on_pre_update([](GAUGEHDR& g) { individual_ventilation_pre_update(g, state); })},
         elements({
             background(22080, panel_face),
             icon(20784, {114, 26}, image),        // switch at A
             icon(20736, {114, 40}, hidden_image), // switch at M
             icon(384, {54, 36}, lamp),            // GAUCHE
             icon(384, {166, 36}, lamp),           // DROIT
         }),
         areas({
             area({102, 14, 37, 29}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.vent_indiv_switch, vent_off); }),
             area({102, 43, 37, 29}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.vent_indiv_switch, vent_on); }),
         }));

ZV_GAUGE(vent_fog_tz,
         {.width_mm = 114, .callback = on_pre_update([](GAUGEHDR& g) { fog_ventilation_pre_update(g, state); })},
         elements({
             background(22064, panel_face),
             icon(20784, {49, 25}, image),         // switch at A
             icon(20736, {49, 39}, hidden_image),  // switch at M
         }),
         areas({
             area({37, 14, 37, 29}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.vent_fog_switch, vent_off); }),
             area({37, 43, 37, 29}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.vent_fog_switch, vent_on); }),
         }));

ZV_GAUGE(airc_temp_light1_tz, {.width_mm = 232}, elements({background(23008)}));
ZV_GAUGE(airc_temp_light2_tz, {.width_mm = 109}, elements({background(23024)}));

ZV_GAUGE(aircondtemp_ctrl_tz,
         {.width_mm = 238, .callback = on_pre_update([](GAUGEHDR& g) { temperature_controller_pre_update(g, state); })},
         elements({
             background(21120, panel_face),
             icon(20736, {59, 140}, image),         // cockpit lever at AUTO
             icon(20608, {59, 136}, hidden_image),  //   ARRET
             icon(22032, {53, 127}, hidden_image),  //   FROID
             icon(22048, {62, 127}, hidden_image),  //   CHAUD
             icon(20736, {167, 140}, image),        // cabin lever at AUTO
             icon(20608, {168, 136}, hidden_image), //   ARRET
             icon(22032, {160, 127}, hidden_image), //   FROID
             icon(22048, {170, 127}, hidden_image), //   CHAUD
             needle(21248, {.pivot = {61, 54}, .bitmap_pivot = {4, 4}, .table = table(cockpit_selector_dial)},
                    [] { return state.temp_selector_cockpit; }),
             needle(21248, {.pivot = {173, 54}, .bitmap_pivot = {4, 4}, .table = table(cabin_selector_dial)},
                    [] { return state.temp_selector_cabin; }),
         }),
         areas({
             area({13, 9, 50, 87}, CURSOR_DOWNARROW, held, [] { turn_selector_down(cockpit_channel); }),
             area({124, 9, 50, 87}, CURSOR_DOWNARROW, held, [] { turn_selector_down(cabin_channel); }),
             area({63, 9, 50, 87}, CURSOR_UPARROW, held, [] { turn_selector_up(cockpit_channel); }),
             area({174, 9, 50, 87}, CURSOR_UPARROW, held, [] { turn_selector_up(cabin_channel); }),
             area({46, 153, 37, 20}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.temp_mode_cockpit, mode_auto); }),
             area({155, 153, 37, 20}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.temp_mode_cabin, mode_auto); }),
             area({46, 133, 37, 20}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.temp_mode_cockpit, mode_arret); }),
             area({155, 133, 37, 20}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.temp_mode_cabin, mode_arret); }),
             area({28, 113, 37, 20}, CURSOR_DOWNARROW, held, [] { manual_click(cockpit_channel, 2, state); }),
             area({137, 113, 37, 20}, CURSOR_DOWNARROW, held, [] { manual_click(cabin_channel, 4, state); }),
             area({65, 113, 37, 20}, CURSOR_UPARROW, held, [] { manual_click(cockpit_channel, 3, state); }),
             area({174, 113, 37, 20}, CURSOR_UPARROW, held, [] { manual_click(cabin_channel, 5, state); }),
         }));

// clang-format off
ZV_GAUGE(airductemp_cockpit_tz,
         {.width_mm = 108, .callback = on_pre_update([](GAUGEHDR&) {
              show_temperature(state.duct_temp_cockpit_shown, state.duct_temp_cockpit, duct_scale, state); })},
         temperature_indicator(21104, duct_dial, [] { return state.duct_temp_cockpit_shown; }), no_areas);
ZV_GAUGE(airductemp_cabin_tz,
         {.width_mm = 108, .callback = on_pre_update([](GAUGEHDR&) {
              show_temperature(state.duct_temp_cabin_shown, state.duct_temp_cabin, duct_scale, state); })},
         temperature_indicator(21104, duct_dial, [] { return state.duct_temp_cabin_shown; }), no_areas);
ZV_GAUGE(aircondtemp_cockpit_tz,
         {.width_mm = 108, .callback = on_pre_update([](GAUGEHDR&) {
              show_temperature(state.temp_cockpit_shown, state.temp_cockpit, compartment_scale, state); })},
         temperature_indicator(21088, compartment_dial, [] { return state.temp_cockpit_shown; }), no_areas);
ZV_GAUGE(aircondtemp_cabin_tz,
         {.width_mm = 108, .callback = on_pre_update([](GAUGEHDR&) {
              show_temperature(state.temp_cabin_shown, state.temp_cabin, compartment_scale, state); })},
         temperature_indicator(21088, compartment_dial, [] { return state.temp_cabin_shown; }), no_areas);
// clang-format on

ZV_GAUGE(air_mainvalves_tz,
         {.width_mm = 144, .callback = on_pre_update([](GAUGEHDR& g) { bleed_panel_pre_update(g, state); })},
         elements({
             background(21584, panel_face),
             icon(21632, {22, 153}, hidden_image),  // left guard lifted
             icon(21632, {99, 153}, hidden_image),  // right
             icon(20784, {30, 124}, hidden_image),  // left switch at F
             icon(20784, {107, 124}, hidden_image), // right
             icon(20736, {30, 139}, image),         // left switch at O
             icon(20736, {107, 139}, image),        // right
             icon(21600, {19, 91}, image),          // left guard closed
             icon(21616, {96, 91}, image),          // right
             icon(22288, {23, 194}, hidden_image),  // left flow indicator closed
             icon(22320, {99, 194}, hidden_image),  // right
             icon(22272, {23, 194}, hidden_image),  // left flow indicator open
             icon(22304, {99, 194}, hidden_image),  // right
             icon(512, {66, 84}, lamp),             // red lamp, never lit
         }),
         areas({
             area({18, 112, 37, 29}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { bleed_upper_click(left_bleed); }),
             area({94, 112, 37, 29}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { bleed_upper_click(right_bleed); }),
             area({18, 141, 37, 29}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { bleed_lower_click(left_bleed); }),
             area({94, 141, 37, 29}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { bleed_lower_click(right_bleed); }),
             area({64, 144, 24, 24}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] {}),  // REENCL.
         }));

}  // namespace zentavio
