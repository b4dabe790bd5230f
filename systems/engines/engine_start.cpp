// Engine start system: the start panel (engine selector, master switch, start and relight
// buttons), the start lamps, the starter voltmeter and a blank plate.
//
// The simulator's engine does the cranking and light-up; the start system only decides
// when a starter is engaged and sends the engine's starter event every cycle it is. A
// sequence runs for 990 ticks after the press and ends early once the engine passes 40 %.
#include <algorithm>

#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"
#include "systems/shown_images.h"

namespace zentavio {

namespace {

constexpr uint8_t selector_off = 0;
constexpr uint8_t selector_engine_1 = 1;
constexpr uint8_t selector_engine_2 = 2;

constexpr uint8_t ground_power_volts = 112;
constexpr uint8_t battery_volts = 130;
constexpr uint8_t battery_down = 2;  // the battery switch position that feeds the starters

constexpr double sequence_ticks = 990.0;
constexpr double started_pct = 40.0;
constexpr double relight_min_airspeed_kt = 150.0;
constexpr double relight_min_windmill_pct = 12.0;
constexpr double relight_other_engine_pct = 80.0;

// One engine's start variables.
struct StartEngine {
    uint8_t& request;
    uint8_t& timer_armed;
    uint32_t& deadline;
    uint8_t& running;
    const uint8_t& fuel_feed;
    uint32_t starter_event;
};

constexpr StartEngine bind_start_engine_1(AircraftState& s) {
    return {s.start_request_1, s.start_timer_1_armed, s.start_deadline_1, s.starter_1_running,
            s.engine_1_fuel_feed, event::engine_1_starter};
}

constexpr StartEngine bind_start_engine_2(AircraftState& s) {
    return {s.start_request_2, s.start_timer_2_armed, s.start_deadline_2, s.starter_2_running,
            s.engine_2_fuel_feed, event::engine_2_starter};
}

// Both engines bound to the state block once (a variable's place in it never changes),
// so a cycle reads the bindings instead of building them again.
constexpr StartEngine start_engine_1 = bind_start_engine_1(state);
constexpr StartEngine start_engine_2 = bind_start_engine_2(state);

MODULE_VAR tick_counter = sim_var(var::tick_counter);
MODULE_VAR turbine_1 = sim_var(var::turbine_speed_1);
MODULE_VAR turbine_2 = sim_var(var::turbine_speed_2);
MODULE_VAR airspeed = sim_var(var::indicated_airspeed_kt);

uint8_t starter_supply_voltage(const AircraftState& s) {
    if (is_on(s.ground_power_connected)) return ground_power_volts;
    if (s.battery_switch_pos == battery_down && s.battery_charge > 0) return battery_volts;
    return 0;
}

void end_sequence(const StartEngine& e) {
    e.request = 0;
    e.timer_armed = 0;
    e.running = 0;
}

// The lamps light as soon as the sequence is armed; the starter turns only while fuel
// reaches the engine. The selector is not read again after the press.
void step_start_sequence(const StartEngine& e, const AircraftState& s, double tick, double engine_pct) {
    const bool enabled = s.starter_supply_voltage >= ground_power_volts && is_on(s.dc_bus_powered) &&
                         is_on(e.request) && is_on(s.start_master_switch);
    if (!enabled) {
        end_sequence(e);
        return;
    }
    if (!is_on(e.timer_armed)) {
        e.deadline = to_integer<uint32_t>(tick + sequence_ticks);
        e.timer_armed = 1;
        e.running = 1;
    }
    const bool deadline_ahead = static_cast<double>(e.deadline) > tick;
    if (e.fuel_feed != 0 && deadline_ahead) {
        e.running = 1;
        send(e.starter_event);
    }
    if (!deadline_ahead) end_sequence(e);
    if (engine_pct > started_pct) end_sequence(e);
}

// In flight, a windmilling engine is relit on its starter while its button is held and
// the other engine runs: no master switch, selector, starter voltage or fuel feed needed.
void relight_while_held(uint8_t hold, MODULE_VAR& own_speed, MODULE_VAR& other_speed, uint32_t starter_event) {
    if (hold < 1) return;
    const double own_pct = refresh(own_speed);
    const double other_pct = refresh(other_speed);
    if (own_pct >= relight_min_windmill_pct && other_pct >= relight_other_engine_pct) send(starter_event);
}

void step_relight(const AircraftState& s) {
    if (!(refresh(airspeed) >= relight_min_airspeed_kt) || !is_on(s.dc_bus_powered)) return;
    relight_while_held(s.relight_hold_1, turbine_1, turbine_2, event::engine_1_starter);
    relight_while_held(s.relight_hold_2, turbine_2, turbine_1, event::engine_2_starter);
}

void show_start_panel(ShownImages& images, const AircraftState& s) {
    const int selector_image = s.start_selector_pos == selector_engine_1   ? 0
                               : s.start_selector_pos == selector_engine_2 ? 2
                                                                           : 1;
    images.show_only(1, 3, selector_image);
    images.show_only(4, 5, is_on(s.start_master_switch) ? 0 : 1);
}

void start_panel_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    run_out(s.relight_hold_1);
    run_out(s.relight_hold_2);
    show_start_panel(images, s);
    s.starter_supply_voltage = starter_supply_voltage(s);
    const double tick = refresh(tick_counter);
    const double engine_1 = refresh(turbine_1);
    const double engine_2 = refresh(turbine_2);
    step_start_sequence(start_engine_1, s, tick, engine_1);
    step_start_sequence(start_engine_2, s, tick, engine_2);
    step_relight(s);
    written.write(g, images);
}

void press_start_button(AircraftState& s) {
    if (s.start_selector_pos == selector_engine_1) s.start_request_1 = 1;
    if (s.start_selector_pos == selector_engine_2) s.start_request_2 = 1;
}

void show_start_lamps(GAUGEHDR& g, const AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    const bool powered = is_on(s.dc_bus_powered);
    const bool engine_1 = powered && is_on(s.starter_1_running);
    const bool engine_2 = powered && is_on(s.starter_2_running);
    images.set(1, engine_1);
    images.set(3, engine_1);
    images.set(2, engine_2);
    images.set(4, engine_2);
    written.write(g, images);
}

double starter_voltmeter() {
    state.starter_supply_voltage = std::min(state.starter_supply_voltage, battery_volts);
    return state.starter_supply_voltage;
}

constexpr NONLINEARITY starter_volts_dial[] = {
    {{8, 50}, 0, 0}, {{43, 17}, 50, 0}, {{98, 20}, 100, 0}, {{126, 42}, 130, 0},
};

constexpr uint32_t lamp = transparent | erase | bright | hidden;
constexpr uint32_t held = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;

}  // namespace

ZV_GAUGE(engstart_tz,
         {.width_mm = 192, .callback = on_pre_update([](GAUGEHDR& g) { start_panel_pre_update(g, state); })},
         elements({
             background(17968),
             icon(18048, {27, 16}, transparent | hidden),  // selector on engine 1
             icon(18016, {40, 15}),                        // selector off
             icon(18176, {43, 16}, transparent | hidden),  // selector on engine 2
             icon(18192, {33, 56}, transparent | hidden),  // master switch on
             icon(18032, {33, 72}),                        // master switch off
         }),
         areas({
             area({0, 0, 30, 46}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE,
                  [] { move_switch(state.start_selector_pos, selector_engine_1); }),
             area({30, 0, 30, 46}, CURSOR_HAND, MOUSE_LEFTSINGLE,
                  [] { move_switch(state.start_selector_pos, selector_off); }),
             area({60, 0, 30, 46}, CURSOR_UPARROW, MOUSE_LEFTSINGLE,
                  [] { move_switch(state.start_selector_pos, selector_engine_2); }),
             area({17, 50, 42, 25}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.start_master_switch, 1); }),
             area({17, 75, 42, 25}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.start_master_switch, 0); }),
             area({63, 54, 42, 42}, CURSOR_HAND, held, [] { press_start_button(state); }),
             area({114, 21, 34, 34}, CURSOR_HAND, held, [] { press_held_button(state.relight_hold_1); }),
             area({156, 21, 34, 34}, CURSOR_HAND, held, [] { press_held_button(state.relight_hold_2); }),
         }));

ZV_GAUGE(engstart_lights_tz,
         {.width_mm = 60, .callback = on_pre_update([](GAUGEHDR& g) { show_start_lamps(g, state); })},
         elements({
             background(17984),
             icon(368, {0, 0}, lamp),    // engine 1
             icon(368, {44, 0}, lamp),   // engine 2
             icon(368, {0, 46}, lamp),   // engine 1
             icon(368, {44, 46}, lamp),  // engine 2
         }),
         no_areas);

ZV_GAUGE(eng_relight_tz, {.width_mm = 40, .callback = does_nothing}, elements({background(18000)}),
         areas({area({0, 0, 40, 40}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] {})}));

ZV_GAUGE(engstart_volt_tz, {.width_mm = 137},
         elements({
             background(18224, transparent | luminous),
             needle(544,
                    {.pivot = {67, 83},
                     .bitmap_pivot = {-1, 3},
                     .flags = transparent | erase | luminous,
                     .table = table(starter_volts_dial),
                     .max_degrees_per_second = 6},
                    [] { return starter_voltmeter(); }),
             icon(1328, {5, 75}, transparent | erase),
         }),
         no_areas);

}  // namespace zentavio
