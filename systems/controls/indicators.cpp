// Flight-control, gear and door indicators: the airbrake lamps and warning, the brake
// parachute handle, the trim lamp, the gear position lamps, the door panel with its door
// and stairs switches, and the flap position indicator.
//
// Every lamp here needs the DC bus. The door and stairs switches and the parachute work
// named variables shared with the other modules of the aircraft; the door and stairs are
// read first and written only when they differ from the switch.
#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/state.h"
#include "systems/controls/controls_gauges.h"
#include "systems/shown_images.h"

namespace zentavio {

using controls::lamp;
using controls::night;
using controls::night_image;

namespace {

MODULE_VAR on_ground = sim_var(var::on_ground);
MODULE_VAR parking_brake = sim_var(var::parking_brake);

bool grounded() { return refresh(on_ground) == 1.0; }

// --- Airbrakes ----------------------------------------------------------------------------------

constexpr uint16_t moving_above_with_green = 1000;
constexpr uint16_t moving_above_without_green = 2000;
constexpr double extended_from = 8000.0;
constexpr double warning_spoiler_above = 1000.0;
constexpr double warning_throttle_above = 0.95;

MODULE_VAR left_spoiler = sim_var(var::spoiler_position);
MODULE_VAR right_spoiler = sim_var(var::right_spoiler_position);
MODULE_VAR throttle_1 = sim_var(var::throttle_1);
MODULE_VAR throttle_2 = sim_var(var::throttle_2);

// One side's red (moving) and green (extended) lamps.
void show_airbrake(ShownImages& images, int moving_lamp, int extended_lamp, double position,
                   const AircraftState& s) {
    const bool powered = is_on(s.dc_bus_powered);
    images.set(moving_lamp, powered && position > s.airbrake_position_threshold && position < extended_from);
    images.set(extended_lamp, powered && position >= extended_from);
}

void airbrake_indicator_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    const double left = refresh(left_spoiler);
    const double right = refresh(right_spoiler);
    s.airbrake_position_threshold =
        controls::green_available(s) ? moving_above_with_green : moving_above_without_green;
    show_airbrake(images, 1, 3, left, s);
    show_airbrake(images, 2, 4, right, s);
    written.write(g, images);
}

// Airbrakes out with a throttle near full.
void airbrake_warning_pre_update(GAUGEHDR& g, const AircraftState& s) {
    const double left = refresh(left_spoiler);
    const double right = refresh(right_spoiler);
    const double throttle_left = refresh(throttle_1);
    const double throttle_right = refresh(throttle_2);
    const bool spoiler_out = left > warning_spoiler_above || right > warning_spoiler_above;
    const bool throttle_up =
        throttle_left > warning_throttle_above || throttle_right > warning_throttle_above;
    set_shown(g, 0, is_on(s.dc_bus_powered) && spoiler_out && throttle_up);
}

// --- Brake parachute ----------------------------------------------------------------------------

constexpr const char* chute_named = "Chute_deploy";

// Deployed only on the ground with the parking brake off; stowed whatever the conditions.
void parachute_handle() {
    if (!is_on(state.chute_deployed)) {
        const bool on_the_ground = grounded();
        if (!on_the_ground || refresh(parking_brake) != 0.0) return;
        state.chute_deployed = 1;
        write_named(chute_named, 1.0);
    } else {
        state.chute_deployed = 0;
        write_named(chute_named, 0.0);
    }
}

// Images: stowed, deployed by day (the background is the stowed one), then at night.
void parachute_pre_update(GAUGEHDR& g, const AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    const int deployed = is_on(s.chute_deployed) ? 1 : 0;
    images.show_only(0, 3, (s.panel_night_lighting != 0 ? 2 : 0) + deployed);
    written.write(g, images);
}

// --- Trim lamp ----------------------------------------------------------------------------------

// The trim lamp's gauge also carries the click area that shows and hides the panel
// window buttons; showing them while the overview strip works normally keeps the
// overview open after a choice.
void toggle_window_buttons() {
    state.panel_buttons_visible = state.panel_buttons_visible == 0 ? 1 : 0;
    if (state.overview_state == 0) state.overview_state = 1;
}

void trim_lamp_pre_update(GAUGEHDR& lamp_gauge) {
    run_out(state.trim_lamp_test_count);
    set_shown(lamp_gauge, 0, state.trim_lamp_test_count >= 1 && state.dc_bus_powered == 1);
}

// --- Gear position lamps ------------------------------------------------------------------------

constexpr double door_open_above = 500.0;
constexpr double moving_above = 4500.0;
constexpr double down_from = 11700.0;
constexpr uint8_t doors_window_step_opened = 2;

MODULE_VAR left_leg = sim_var(var::gear_position);
MODULE_VAR nose_leg = sim_var(var::nose_gear_position);
MODULE_VAR right_leg = sim_var(var::right_gear_position);

// A lamp drawn dim and bright: the dim one while the navigation lights are on.
struct DimmableLamp {
    int dim, bright;
};

template <DimmableLamp l>
void light(ShownImages& images, bool lit, const AircraftState& s) {
    const bool dim = s.nav_lights_switch_pos != 0;
    images.set(l.dim, lit && dim);
    images.set(l.bright, lit && !dim);
}

// One leg's lamps; the nose has a door lamp of its own, the right leg shares it.
struct GearLegLamps {
    DimmableLamp door;
    int moving;
    DimmableLamp down;
};
constexpr int no_lamp = -1;
constexpr GearLegLamps left_leg_lamps{{2, 11}, 5, {8, 14}};
constexpr GearLegLamps nose_leg_lamps{{3, 12}, 6, {9, 15}};
constexpr GearLegLamps right_leg_lamps{{no_lamp, no_lamp}, 7, {10, 16}};

// The door and red lamps go dark while the gear is not under normal control; the
// gear-down lamps ignore that. Made for each leg, so its lamps' places are constants.
template <const GearLegLamps& lamps>
void show_leg(ShownImages& images, double leg, const AircraftState& s) {
    const bool powered = is_on(s.dc_bus_powered);
    const bool indicated = powered && !is_on(s.gear_indication_inhibit);
    if constexpr (lamps.door.dim != no_lamp) light<lamps.door>(images, indicated && leg > door_open_above, s);
    images.set(lamps.moving, indicated && leg > moving_above && leg < down_from);
    light<lamps.down>(images, powered && leg >= down_from, s);
}

// While the left leg is near either end of its travel, the gear doors panel is opened,
// every cycle, powered or not.
void open_doors_window_near_travel_ends(double left, AircraftState& s) {
    const bool near_up = left > 0.0 && left < 1000.0;
    const bool near_down = left > 15000.0 && left < 16000.0;
    if (!near_up && !near_down) return;
    send(event::window_open, window::doors_indicator);
    s.gear_doors_window_step = doors_window_step_opened;
}

void gear_indicator_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    images.set(1, night(s));
    const double left = refresh(left_leg);
    const double nose = refresh(nose_leg);
    const double right = refresh(right_leg);
    show_leg<left_leg_lamps>(images, left, s);
    show_leg<nose_leg_lamps>(images, nose, s);
    show_leg<right_leg_lamps>(images, right, s);
    open_doors_window_near_travel_ends(left, s);
    written.write(g, images);
}

// --- Door panel ---------------------------------------------------------------------------------

constexpr const char* forward_door_named = "forward_door_open";
constexpr const char* stairs_named = "airport_stairs_available";
constexpr double door_switch_drops_above_kt = 60.0;
constexpr double exit_open_above = 0.1;
constexpr double stairs_usable_up_to_m = 2.0;

MODULE_VAR airspeed = sim_var(var::indicated_airspeed_kt);
MODULE_VAR exit_open = sim_var(var::exit_open);
MODULE_VAR radio_height = sim_var(var::radio_height_m);

void toggle(uint8_t& sw) { sw = is_on(sw) ? 0 : 1; }

void toggle_on_the_ground(uint8_t& sw) {
    if (grounded()) toggle(sw);
}

// The forward door follows its switch on the ground; rolling above 60 kt the switch drops.
void step_forward_door(AircraftState& s, bool on_the_ground) {
    if (on_the_ground) {
        s.forward_door_position = read_named(forward_door_named);
        if (is_on(s.forward_door_switch) && s.forward_door_position == 0.0) {
            write_named(forward_door_named, 1.0);
        } else if (!is_on(s.forward_door_switch) && s.forward_door_position > 0.0) {
            write_named(forward_door_named, 0.0);
        }
    }
    if (refresh(airspeed) > door_switch_drops_above_kt) s.forward_door_switch = 0;
}

// The stairs come only to a parked aircraft with ground power at hand; when that fails
// the request drops.
void step_stairs(AircraftState& s, bool on_the_ground, double brake) {
    if (!(refresh(radio_height) <= stairs_usable_up_to_m) && !on_the_ground) return;
    s.stairs_position = read_named(stairs_named);
    const bool stairs_there = s.stairs_position > 0.0;
    if (is_on(s.stairs_switch) && is_on(s.ground_power_available) && on_the_ground && brake > 0.0) {
        if (s.stairs_position == 0.0) write_named(stairs_named, 1.0);
        return;
    }
    s.stairs_switch = 0;
    if (stairs_there) write_named(stairs_named, 0.0);
}

void doors_indicator_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    run_out(s.cabin_door_lamp_test);
    run_out(s.hold_door_lamp_test);
    run_out(s.ground_power_lamp_test);
    images.set(1, night(s));
    const bool on_the_ground = grounded();
    step_forward_door(s, on_the_ground);
    const bool powered = is_on(s.dc_bus_powered);
    const bool cabin_door_open = refresh(exit_open) > exit_open_above || s.forward_door_position > 0.0;
    images.set(2, powered && (cabin_door_open || s.cabin_door_lamp_test > 0));
    images.set(3, powered && s.hold_door_lamp_test > 0);
    const double brake = refresh(parking_brake);
    images.set(4, powered && (brake > 0.0 || s.parking_brake_lever_pos >= 1));
    step_stairs(s, on_the_ground, brake);
    images.set(5, powered && (is_on(s.ground_power_plugged) || s.ground_power_lamp_test > 0));
    written.write(g, images);
}

// --- Flap position indicator ----------------------------------------------------------------------

constexpr NONLINEARITY flap_scale[] = {
    {{12, 113}, 0, 0}, {{109, 11}, 5, 0}, {{167, 64}, 10, 0}, {{151, 152}, 20, 0}, {{71, 172}, 35, 0},
};
constexpr PIXPOINT flap_needle_pivot{90, 90};
constexpr PIXPOINT needle_bitmap_pivot{4, 4};
constexpr uint32_t needle_image = transparent | erase | filtered;

void flap_indicator_pre_update(GAUGEHDR& g, const AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    for (int k : {3, 4, 5}) images.set(k, night(s));
    written.write(g, images);
}

template <class Value>
constexpr ElementSpec flap_needle(int32_t bitmap, uint32_t flags, Value value) {
    return needle(bitmap,
                  {.pivot = flap_needle_pivot,
                   .bitmap_pivot = needle_bitmap_pivot,
                   .flags = flags,
                   .table = table(flap_scale)},
                  value);
}

}  // namespace

// clang-format off
ZV_GAUGE(airbrakes_ind_tz,
         {.width_mm = 76, .callback = on_pre_update([](GAUGEHDR& g) { airbrake_indicator_pre_update(g, state); })},
         elements({
             background(10528),
             icon(4912, {12, 17}, lamp),  // left moving (red)
             icon(4912, {48, 17}, lamp),  // right moving
             icon(4896, {12, 52}, lamp),  // left extended (green)
             icon(4896, {48, 52}, lamp),  // right extended
         }));

ZV_GAUGE(airbrakes_warn_tz,
         {.width_mm = 35, .callback = on_pre_update([](GAUGEHDR& g) { airbrake_warning_pre_update(g, state); })},
         elements({background(10544, lamp)}));  // the red lamp is the gauge's only image

ZV_GAUGE(parachute_tz,
         {.width_mm = 52, .callback = on_pre_update([](GAUGEHDR& g) { parachute_pre_update(g, state); })},
         elements({
             background(10624),                     // stowed
             icon(12304, {0, 0}, transparent | hidden),  // deployed
             icon(12288, {0, 0}, night_image),      // stowed, night
             icon(12320, {0, 0}, night_image),      // deployed, night
         }),
         areas({area({0, 0, 52, 239}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { parachute_handle(); })}));

ZV_GAUGE(decal_trimpa_tz,
         {.width_mm = 106, .callback = on_pre_update([](GAUGEHDR& g) { trim_lamp_pre_update(g); })},
         elements({background(18480, transparent | hidden)}),  // the red lamp is the gauge's only image
         areas({
             area({5, 5, 25, 25}, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT,
                  [] { press_held_button(state.trim_lamp_test_count); }),
             area({52, 0, 54, 34}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { toggle_window_buttons(); }),
         }));

ZV_GAUGE(gearind_tz,
         {.width_mm = 186, .callback = on_pre_update([](GAUGEHDR& g) { gear_indicator_pre_update(g, state); }), .help_id = 43825},
         elements({
             background(21008),
             icon(21024, {0, 0}, night_image),  // night face
             icon(21056, {141, 27}, lamp),      // left door, dim
             icon(21056, {171, 27}, lamp),      // nose door, dim
             icon(21056, {171, 27}, lamp),      // never shown
             icon(512, {14, 27}, lamp),         // left gear moving (red)
             icon(512, {45, 27}, lamp),         // nose
             icon(512, {76, 27}, lamp),         // right
             icon(21072, {13, 59}, lamp),       // left gear down, dim
             icon(21072, {45, 59}, lamp),       // nose
             icon(21072, {76, 59}, lamp),       // right
             icon(21040, {141, 27}, lamp),      // left door, bright
             icon(21040, {171, 27}, lamp),      // nose door, bright
             icon(21040, {171, 27}, lamp),      // never shown
             icon(384, {13, 59}, lamp),         // left gear down, bright
             icon(384, {45, 59}, lamp),         // nose
             icon(384, {76, 59}, lamp),         // right
         }));

ZV_GAUGE(doors_ind_tz,
         {.width_mm = 186, .callback = on_pre_update([](GAUGEHDR& g) { doors_indicator_pre_update(g, state); })},
         elements({
             background(20864),
             icon(20992, {0, 0}, night_image),  // night face
             icon(512, {22, 35}, lamp),         // cabin door
             icon(512, {56, 35}, lamp),         // hold door
             icon(512, {91, 35}, lamp),         // parking brake
             icon(512, {124, 35}, lamp),        // ground power
         }),
         areas({
             area({17, 31, 24, 24},  CURSOR_HAND, MOUSE_LEFTSINGLE, [] { toggle_on_the_ground(state.forward_door_switch); }),
             area({86, 31, 24, 24},  CURSOR_HAND, MOUSE_LEFTSINGLE, [] { toggle_on_the_ground(state.stairs_switch); }),
             area({2, 6, 24, 24},    CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT, [] { press_held_button(state.cabin_door_lamp_test); }),
             area({37, 6, 24, 24},   CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT, [] { press_held_button(state.hold_door_lamp_test); }),
             area({143, 32, 24, 24}, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT, [] { press_held_button(state.ground_power_lamp_test); }),
         }));

ZV_GAUGE(flapsind_tz,
         {.width_mm = 181, .callback = on_pre_update([](GAUGEHDR& g) { flap_indicator_pre_update(g, state); })},
         elements({
             background(9584),
             flap_needle(9552, needle_image, [] { return state.flap_indicator_right_deg; }),
             flap_needle(9520, needle_image, [] { return state.flap_indicator_left_deg; }),
             icon(24672, {0, 0}, night_image),  // night face
             flap_needle(24656, needle_image | hidden, [] { return state.flap_indicator_right_deg; }),
             flap_needle(24640, needle_image | hidden, [] { return state.flap_indicator_left_deg; }),
         }),
         no_areas);
// clang-format on

}  // namespace zentavio
