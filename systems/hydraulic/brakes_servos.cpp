// The hydraulic consumers with panels of their own: the normal (green) and standby (red)
// brake gauges, the servo-control panel whose yellow selector commands the yellow
// pumps, and the emergency lever panel (gear extension, flap drive and its motor handle).
//
// Brake pressures follow the simulator's pedals and parking brake; the simulator's
// on-ground value is compared with 0.0 and 1.0 exactly, and any other value leaves the
// pressures as they were. The servo and emergency panels are silent.
#include <array>
#include <initializer_list>
#include <limits>

#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"
#include "sound/sound_bank.h"
#include "systems/hydraulic/hydraulic_gauges.h"
#include "systems/shown_images.h"

namespace zentavio {

using hydraulic::clamp_back;
using hydraulic::hidden_image;
using hydraulic::lamp;

namespace {

// --- Brakes -----------------------------------------------------------------------------------

constexpr uint16_t green_feeds_brakes_above = 1400;
constexpr uint16_t red_feeds_pedals_above = 1400;
constexpr double parking_brake_set_above = 0.1;
constexpr double brake_noise_from_kt = 30.0;
constexpr double brake_noise_pedal_above = 1000.0;

MODULE_VAR on_ground = sim_var(var::on_ground);
MODULE_VAR airspeed = sim_var(var::indicated_airspeed_kt);
MODULE_VAR left_brake = sim_var(var::wheel_brakes);
MODULE_VAR right_brake = sim_var(var::right_wheel_brake);
MODULE_VAR parking_brake = sim_var(var::parking_brake);

// The simulator's brake positions as one cycle reads them.
struct BrakeInputs {
    double on_ground, airspeed_kt, left, right, parking;
};

BrakeInputs read_brakes() {
    return {refresh(on_ground), refresh(airspeed), refresh(left_brake), refresh(right_brake),
            refresh(parking_brake)};
}

struct BrakePressures {
    uint16_t& left;
    uint16_t& right;
};

// Pressure from a host position (0..16383 gives 0..819 psi), saturating.
uint16_t brake_psi(double position) { return to_integer<uint16_t>(position / 20.0); }

void apply_pedals(BrakePressures p, const BrakeInputs& in) {
    p.left = brake_psi(in.left);
    p.right = brake_psi(in.right);
}

void apply_both(BrakePressures p, uint16_t psi) {
    p.left = psi;
    p.right = psi;
}

bool parking_brake_set(const BrakeInputs& in) { return in.parking > parking_brake_set_above; }

// True when the gauge's pressures are zeroed (airborne, or the wheel brakes lost);
// false leaves the step to its own rules.
bool brakes_cut_off(BrakePressures p, const BrakeInputs& in, const AircraftState& s) {
    if (in.on_ground != 0.0 && s.brake_loss_state != 1) return false;
    apply_both(p, 0);
    return true;
}

void step_normal_brakes(const BrakeInputs& in, AircraftState& s) {
    const BrakePressures p{s.normal_brake_pressure_1, s.normal_brake_pressure_2};
    if (brakes_cut_off(p, in, s)) return;
    if (in.on_ground != 1.0 || !is_on(s.dc_bus_powered)) return;
    if (s.hyd_green_pressure <= green_feeds_brakes_above) {
        apply_both(p, 0);
    } else if (parking_brake_set(in)) {
        apply_both(p, brake_psi(in.parking));
    } else {
        apply_pedals(p, in);
    }
}

// The standby brakes take the pedals when green cannot, or with the parking-brake lever
// set; the parking brake shows whatever the red pressure.
void step_standby_brakes(const BrakeInputs& in, AircraftState& s) {
    const BrakePressures p{s.standby_brake_pressure_1, s.standby_brake_pressure_2};
    if (brakes_cut_off(p, in, s)) return;
    if (in.on_ground != 1.0 || !is_on(s.emergency_battery_bus_powered)) return;
    const bool red_takes_pedals =
        s.hyd_red_pressure > red_feeds_pedals_above &&
        (s.parking_brake_lever_pos >= 1 || s.hyd_green_pressure < green_feeds_brakes_above);
    if (parking_brake_set(in)) {
        apply_both(p, brake_psi(in.parking));
    } else if (red_takes_pedals) {
        apply_pedals(p, in);
    } else {
        apply_both(p, 0);
    }
}

// Rolling on the wheel brakes, parking brake off.
void brake_noise(const BrakeInputs& in) {
    const bool braking = in.left > brake_noise_pedal_above || in.right > brake_noise_pedal_above;
    if (in.on_ground == 1.0 && in.parking == 0.0 && in.airspeed_kt >= brake_noise_from_kt && braking) {
        sound_play(Sound::brakes, true);
    } else {
        sound_stop(Sound::brakes);
    }
}

constexpr uint16_t brake_dial_top = 2000;
constexpr uint16_t supply_dial_top = 3000;

// Tables from 0 up.
constexpr NONLINEARITY left_brake_dial[] = {
    {{63, 171}, 0, 0}, {{36, 153}, 500, 0}, {{20, 124}, 1000, 0}, {{24, 90}, 1500, 0}, {{43, 63}, 2000, 0},
};
constexpr NONLINEARITY right_brake_dial[] = {
    {{96, 173}, 0, 0},     {{127, 161}, 500, 0}, {{146, 134}, 1000, 0},
    {{148, 101}, 1500, 0}, {{134, 70}, 2000, 0},
};
constexpr NONLINEARITY supply_dial[] = {
    {{32, 35}, 0, 0},
    {{64, 73}, 1000, 0},
    {{113, 76}, 2000, 0},
    {{149, 45}, 3000, 0},
};

constexpr uint32_t luminous_needle = hydraulic::needle_flags | luminous;

template <class Value>
constexpr ElementSpec brake_needle(PIXPOINT pivot, NonlinearityTable dial, Value value) {
    return needle(1568,
                  {.pivot = pivot,
                   .bitmap_pivot = hydraulic::needle_bitmap_pivot,
                   .flags = luminous_needle,
                   .table = dial,
                   .max_degrees_per_second = 6},
                  value);
}

template <class Left, class Right, class Supply>
constexpr std::array<ElementSpec, 4> brake_gauge(Left left, Right right, Supply supply) {
    return elements({
        background(1584, transparent | luminous),
        brake_needle({85, 112}, table(left_brake_dial), left),
        brake_needle({85, 112}, table(right_brake_dial), right),
        brake_needle({93, 16}, table(supply_dial), supply),
    });
}

// --- Servo-control panel ------------------------------------------------------------------------

constexpr uint8_t command_off = 0;
constexpr uint8_t command_running = 1;
constexpr uint8_t command_selected = 3;  // selected, waiting for power
constexpr uint16_t servo_low_pressure = 1400;

constexpr uint8_t main_centre = 0;
constexpr uint8_t yellow_pump_2_on = 2;
constexpr uint8_t yellow_pump_2_off = 1;
constexpr uint8_t yellow_centre = 0;
constexpr uint8_t yellow_pump_1_off = 3;
constexpr uint8_t yellow_pump_1_on = 4;

// Images of the legend box, in chain order.
constexpr int green_jam_legend = 1;
constexpr int blue_low_legend = 2;
constexpr int blue_jam_legend = 3;
constexpr int green_low_legend = 4;

// A low-pressure legend: its test lights it and leaves the warning as it was.
void show_low_pressure(ShownImages& images, int legend, uint8_t test, uint16_t pressure, uint8_t& warning,
                       bool powered) {
    if (is_on(test) && powered) {
        images.set(legend, true);
    } else if (pressure <= servo_low_pressure && powered) {
        warning = 1;
        images.set(legend, true);
    } else {
        warning = 0;
        images.set(legend, false);
    }
}

// Selected with power, a pump command passes through "selected" to running, so the pump
// starts on the second cycle; without power it waits at "selected".
void command_yellow_pump(uint8_t& run, bool selected, bool powered) {
    if (!selected) {
        run = command_off;
    } else if (!powered) {
        run = command_selected;
    } else if (run == command_selected) {
        run = command_running;
    } else if (run != command_running) {
        run = command_selected;
    }
}

void servo_panel_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    const bool powered = is_on(s.emergency_battery_bus_powered);
    images.show_only(5, 7, image_of(s.servo_main_selector, {1, main_centre, 2}));
    images.show_only(8, 12,
                     image_of(s.servo_selector_pos, {yellow_pump_2_on, yellow_pump_2_off, yellow_centre,
                                                     yellow_pump_1_off, yellow_pump_1_on}));
    images.show_only(13, 14, image_of(s.artificial_feel_switch, {1, 0}));
    images.set(green_jam_legend, is_on(s.servo_green_jam_test) && powered);
    show_low_pressure(images, blue_low_legend, s.servo_blue_low_test, s.hyd_blue_pressure, s.servo_warning_2,
                      powered);
    images.set(blue_jam_legend, is_on(s.servo_blue_jam_test) && powered);
    show_low_pressure(images, green_low_legend, s.servo_green_low_test, s.hyd_green_pressure,
                      s.servo_warning_1, powered);
    command_yellow_pump(s.yellow_pump_2_run, s.servo_selector_pos == yellow_pump_2_on, powered);
    command_yellow_pump(s.yellow_pump_1_run, s.servo_selector_pos == yellow_pump_1_on, powered);
    written.write(g, images);
}

// A selector that moves only from the listed positions.
void move_from(uint8_t& selector, std::initializer_list<uint8_t> from, uint8_t to) {
    for (uint8_t position : from) {
        if (selector == position) {
            selector = to;
            return;
        }
    }
}

void toggle(uint8_t& test) { test = is_on(test) ? 0 : 1; }

// --- Emergency lever panel ----------------------------------------------------------------------

constexpr uint8_t flap_lever_stop = 0;
constexpr uint8_t flap_lever_retract = 1;
constexpr uint8_t flap_lever_extend = 2;
constexpr uint16_t red_works_levers_above = 950;
constexpr uint16_t green_drives_flaps_from = 1750;

MODULE_VAR flap_angle = sim_var(var::flap_angle_deg);
MODULE_VAR flap_handle = sim_var(var::flap_handle);

// One band of flap angles and the handle detent that holds the flaps there: below the
// detent's range the handle goes a notch down, above it a notch up.
struct FlapHoldBand {
    double from_deg;
    bool from_included;
    double below_deg;
    double lowest_handle;
    double highest_handle;
};

constexpr double unbounded = std::numeric_limits<double>::infinity();

// clang-format off
// The first band that holds the angle decides; 10, 20 and 32 degrees exactly, and 45 and
// more, lie in no band.
constexpr FlapHoldBand flap_hold_bands[] = {
    // angle from   included  below   handle range
    {0.0,           true,     3.0,    -unbounded, 0.0},
    {3.0,           true,     5.0,    1820.0,  1821.0},
    {5.0,           false,    8.0,    1820.0,  1821.0},
    {5.0,           true,     10.0,   6553.0,  6554.0},
    {10.0,          false,    15.0,   6553.0,  6554.0},
    {15.0,          true,     20.0,   9830.0,  9831.0},
    {20.0,          false,    26.0,   9830.0,  9831.0},
    {26.0,          true,     32.0,   13107.0, 13108.0},
    {32.0,          false,    39.0,   13107.0, 13108.0},
    {39.0,          true,     45.0,   16384.0, unbounded},
};
// clang-format on

bool holds(const FlapHoldBand& band, double angle) {
    const bool above_start = band.from_included ? angle >= band.from_deg : angle > band.from_deg;
    return above_start && angle < band.below_deg;
}

// With the emergency drive at stop and the normal drive unable (motor handle pulled, or
// green too low), the simulator's flap handle is stepped to the detent of the flaps'
// present angle, one notch a cycle.
void hold_flaps(const AircraftState& s) {
    if (s.emergency_flap_lever != flap_lever_stop) return;
    if (!is_on(s.emergency_flap_motor_handle) && s.hyd_green_pressure >= green_drives_flaps_from) return;
    const double angle = refresh(flap_angle);
    const double handle = refresh(flap_handle);
    for (const FlapHoldBand& band : flap_hold_bands) {
        if (!holds(band, angle)) continue;
        if (handle < band.lowest_handle) send(event::flaps_notch_down);
        if (handle > band.highest_handle) send(event::flaps_notch_up);
        return;
    }
}

// Retract, stop, extend; any other position is drawn at stop.
int flap_lever_image(uint8_t lever) {
    if (lever == flap_lever_retract) return 0;
    if (lever == flap_lever_extend) return 2;
    return 1;
}

void emergency_panel_pre_update(GAUGEHDR& g, const AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    hold_flaps(s);
    images.show_only(1, 2, is_on(s.emergency_gear_lever) ? 1 : 0);
    images.show_only(3, 5, flap_lever_image(s.emergency_flap_lever));
    images.show_only(6, 7, is_on(s.emergency_flap_motor_handle) ? 0 : 1);
    written.write(g, images);
}

// The lever moves whatever the pressure; the simulator hears of it only while the red
// circuit can work it.
void send_if_red_works(uint32_t event_id) {
    if (state.hyd_red_pressure > red_works_levers_above) send(event_id);
}

void pull_gear_lever() {
    if (state.emergency_gear_lever == 1) return;
    state.emergency_gear_lever = 1;
    send_if_red_works(event::gear_down);
}

void move_flap_lever(uint8_t to, uint32_t event_id) {
    if (state.emergency_flap_lever != flap_lever_stop || !is_on(state.emergency_flap_motor_handle)) return;
    state.emergency_flap_lever = to;
    send_if_red_works(event_id);
}

// The stop area pulls a stowed motor handle and leaves the lever; with the handle
// pulled it stops the drive.
void flap_lever_to_stop() {
    if (!is_on(state.emergency_flap_motor_handle)) {
        state.emergency_flap_motor_handle = 1;
    } else {
        state.emergency_flap_lever = flap_lever_stop;
    }
}

void toggle_motor_handle() { toggle(state.emergency_flap_motor_handle); }

constexpr uint32_t legend = transparent | erase | bright | hidden;

}  // namespace

// clang-format off
ZV_GAUGE(hydrau_brakes_norm_tz,
         {.width_mm = 174,
          .callback = on_pre_update([](GAUGEHDR&) {
              state.brake_normal_supply_shown = state.hyd_green_pressure;
              const BrakeInputs in = read_brakes();
              step_normal_brakes(in, state);
              brake_noise(in);
          })},
         brake_gauge([] { return clamp_back<uint16_t>(state.normal_brake_pressure_1, 0, brake_dial_top); },
                     [] { return clamp_back<uint16_t>(state.normal_brake_pressure_2, 0, brake_dial_top); },
                     [] { return clamp_back<uint16_t>(state.brake_normal_supply_shown, 0, supply_dial_top); }),
         no_areas);

ZV_GAUGE(hydrau_brakes_stby_tz,
         {.width_mm = 174,
          .callback = on_pre_update([](GAUGEHDR&) {
              state.brake_standby_supply_shown = state.hyd_red_pressure;
              step_standby_brakes(read_brakes(), state);
          })},
         brake_gauge([] { return clamp_back<uint16_t>(state.standby_brake_pressure_1, 0, brake_dial_top); },
                     [] { return clamp_back<uint16_t>(state.standby_brake_pressure_2, 0, brake_dial_top); },
                     [] { return clamp_back<uint16_t>(state.brake_standby_supply_shown, 0, supply_dial_top); }),
         no_areas);

ZV_GAUGE(servos_tz,
         {.width_mm = 411, .callback = on_pre_update([](GAUGEHDR& g) { servo_panel_pre_update(g, state); })},
         elements({
             background(4176),
             icon(4368, {22, 2}, legend),             // green jam
             icon(4352, {126, 2}, legend),            // blue low pressure
             icon(4224, {22, 471}, legend),           // blue jam
             icon(4384, {126, 471}, legend),          // green low pressure
             icon(4416, {38, 47}, hidden_image),      // main selector 1 (blue)
             icon(4400, {38, 197}),                   //               0 (blue and green)
             icon(4432, {34, 346}, hidden_image),     //               2 (green)
             icon(4480, {114, 45}, hidden_image),     // yellow selector 2 (pump 2 on)
             icon(4464, {191, 45}, hidden_image),     //                 1 (pump 2 off)
             icon(4448, {209, 197}),                  //                 0 (centre)
             icon(4608, {178, 346}, hidden_image),    //                 3 (pump 1 off)
             icon(4624, {97, 346}, hidden_image),     //                 4 (pump 1 on)
             icon(4208, {302, 47}),                   // artificial feel on
             icon(4192, {302, 346}, hidden_image),    //                 off
         }),
         areas({
             area({36, 39, 77, 125},   CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_from(state.servo_main_selector, {main_centre}, 1); }),
             area({36, 170, 77, 125},  CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.servo_main_selector = main_centre; }),
             area({36, 303, 77, 125},  CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_from(state.servo_main_selector, {main_centre}, 2); }),
             area({309, 39, 77, 125},  CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_from(state.artificial_feel_switch, {0}, 1); }),
             area({309, 303, 77, 125}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.artificial_feel_switch = 0; }),
             area({131, 39, 77, 125},  CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_from(state.servo_selector_pos, {yellow_pump_2_off}, yellow_pump_2_on); }),
             area({208, 59, 77, 105},  CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_from(state.servo_selector_pos, {yellow_pump_2_on, yellow_centre}, yellow_pump_2_off); }),
             area({208, 170, 77, 125}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_from(state.servo_selector_pos, {yellow_pump_2_off, yellow_pump_1_off}, yellow_centre); }),
             area({208, 303, 77, 125}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_from(state.servo_selector_pos, {yellow_centre, yellow_pump_1_on}, yellow_pump_1_off); }),
             area({131, 303, 77, 125}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_from(state.servo_selector_pos, {yellow_pump_1_off}, yellow_pump_1_on); }),
             area({222, 28, 30, 30},   CURSOR_HAND, MOUSE_LEFTSINGLE, [] { toggle(state.servo_green_jam_test); }),
             area({255, 28, 30, 30},   CURSOR_HAND, MOUSE_LEFTSINGLE, [] { toggle(state.servo_blue_low_test); }),
             area({247, 489, 30, 30},  CURSOR_HAND, MOUSE_LEFTSINGLE, [] { toggle(state.servo_blue_jam_test); }),
             area({311, 489, 30, 30},  CURSOR_HAND, MOUSE_LEFTSINGLE, [] { toggle(state.servo_green_low_test); }),
         }));

ZV_GAUGE(emerg_lev_tz,
         {.width_mm = 339, .callback = on_pre_update([](GAUGEHDR& g) { emergency_panel_pre_update(g, state); })},
         elements({
             background(4640),
             icon(4864, {0, 68}),                   // gear lever stowed
             icon(4736, {30, 314}, hidden_image),   //            pulled
             icon(4688, {112, 98}, hidden_image),   // flap lever at retract
             icon(4672, {112, 98}),                 //            at stop
             icon(4656, {117, 314}, hidden_image),  //            at extend
             icon(4720, {119, 14}, hidden_image),   // motor handle pulled
             icon(4704, {119, 216}),                //              stowed
         }),
         areas({
             area({20, 103, 77, 125},  CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.emergency_gear_lever = 0; }),
             area({20, 273, 77, 91},   CURSOR_HAND, MOUSE_LEFTSINGLE, [] { pull_gear_lever(); }),
             area({116, 0, 218, 68},   CURSOR_HAND, MOUSE_LEFTSINGLE, [] { toggle_motor_handle(); }),
             area({185, 220, 218, 68}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { toggle_motor_handle(); }),
             area({116, 88, 69, 114},  CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_flap_lever(flap_lever_retract, event::flaps_up); }),
             area({116, 220, 69, 68},  CURSOR_HAND, MOUSE_LEFTSINGLE, [] { flap_lever_to_stop(); }),
             area({116, 302, 69, 62},  CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_flap_lever(flap_lever_extend, event::flaps_down); }),
         }));
// clang-format on

}  // namespace zentavio
