// The pedestal levers (speed brake, flaps, landing gear, parking brake) and the gear
// warning horn with its silence and test buttons.
//
// A click sends the simulator's own control event while the circuit that moves the
// surface is pressurised, judged on the pressures published at that moment; otherwise
// the lever moves alone, or the emergency (red) circuit takes the gear and flaps over in
// a reduced way. Each pre-update brings the lever back in step with the simulator, so a
// control moved by other means moves the lever too; a speed brake moved without green
// and a parking brake at its intermediate notch stay where the crew put them. The levers
// make no sound.
#include <algorithm>
#include <cmath>

#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "sound/sound_bank.h"
#include "systems/controls/controls_gauges.h"

namespace zentavio {

using controls::day_image;
using controls::green_available;
using controls::night;
using controls::night_image;
using controls::red_available;
using controls::show_lever;

namespace {

MODULE_VAR on_ground = sim_var(var::on_ground);

// --- Speed brake ----------------------------------------------------------------------------

constexpr uint8_t speedbrake_retracted = 0;
constexpr uint8_t speedbrake_extended = 1;
constexpr uint8_t speedbrake_extended_without_green = 2;

MODULE_VAR spoiler_handle = sim_var(var::spoiler_handle);

void retract_speedbrake() {
    state.speedbrake_lever_pos = speedbrake_retracted;
    if (green_available(state)) send(event::spoilers_retract);
}

void extend_speedbrake() {
    if (green_available(state)) {
        state.speedbrake_lever_pos = speedbrake_extended;
        send(event::spoilers_extend);
    } else {
        state.speedbrake_lever_pos = speedbrake_extended_without_green;
    }
}

// A lever extended without green stays extended: the spoilers never heard of it.
void speedbrake_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    const double handle = refresh(spoiler_handle);
    if (handle > 0.0) {
        s.speedbrake_lever_pos = speedbrake_extended;
    } else if (handle == 0.0 && s.speedbrake_lever_pos == speedbrake_extended) {
        s.speedbrake_lever_pos = speedbrake_retracted;
    }
    show_lever(images, 1, 2, s.speedbrake_lever_pos == speedbrake_retracted ? 1 : 0,
               night(s));  // extended, retracted
    written.write(g, images);
}

// --- Flaps ------------------------------------------------------------------------------------

constexpr float flap_lever_last_notch = 5.0f;
constexpr double handle_per_notch = 16000.0 / 5.0;

MODULE_VAR flap_handle = sim_var(var::flap_handle);
MODULE_VAR sim_hydraulics = sim_var(var::sim_hydraulic_pressure);
MODULE_VAR engine_speed_1 = sim_var(var::engine_speed_1);
MODULE_VAR engine_speed_2 = sim_var(var::engine_speed_2);

void flap_notch_down() {
    if (green_available(state)) {
        send(event::flaps_notch_down);
    } else {
        state.flap_lever_pos = std::min(state.flap_lever_pos + 1.0f, flap_lever_last_notch);
    }
}

void flap_notch_up() {
    if (green_available(state)) {
        send(event::flaps_notch_up);
    } else {
        state.flap_lever_pos = std::max(state.flap_lever_pos - 1.0f, 0.0f);
    }
}

// The emergency drive pulses the simulator's own hydraulics so that its flaps creep:
// each 0x10305 switches the simulator's hydraulic failure over, and the simulator's
// pressure (824) decays while failed and recovers while not. 6 is the restoring state
// once green is back.
constexpr uint8_t pulse_idle = 0;
constexpr uint8_t pulse_failing = 1;
constexpr uint8_t pulse_failed = 2;
constexpr uint8_t pulse_recovering = 3;
constexpr uint8_t pulse_restoring = 6;
constexpr double drive_needs_engines_pct = 20.0;

void switch_sim_hydraulics(AircraftState& s, uint8_t to) {
    send(event::sim_hydraulic_failure_toggle);
    s.flap_hyd_pulse_state = to;
}

// The lever stays within its notches; a handle that is not a number leaves it where it was.
void follow_flap_handle(AircraftState& s, double handle, double sim_pressure) {
    if (!std::isnan(handle)) {
        s.flap_lever_pos =
            static_cast<float>(std::clamp(handle / handle_per_notch, 0.0, double{flap_lever_last_notch}));
    }
    if (sim_pressure < 0.09 && s.flap_hyd_pulse_state != pulse_restoring) {
        switch_sim_hydraulics(s, pulse_restoring);
    }
    if (sim_pressure > 0.7 && s.flap_hyd_pulse_state != pulse_idle) s.flap_hyd_pulse_state = pulse_idle;
}

void pulse_emergency_flaps(AircraftState& s, double sim_pressure) {
    const double engines_pct = refresh(engine_speed_1) + refresh(engine_speed_2);
    const uint8_t pulse = s.flap_hyd_pulse_state;
    if (!(engines_pct >= drive_needs_engines_pct)) {
        if (pulse == pulse_failing || pulse == pulse_failed) switch_sim_hydraulics(s, pulse_idle);
        return;
    }
    if (pulse == pulse_idle && sim_pressure >= 0.7) {
        switch_sim_hydraulics(s, pulse_failing);
    } else if (pulse == pulse_failing && sim_pressure < 0.7) {
        s.flap_hyd_pulse_state = pulse_failed;
    } else if (pulse == pulse_failed && sim_pressure <= 0.1) {
        switch_sim_hydraulics(s, pulse_recovering);
    } else if (pulse == pulse_recovering && sim_pressure >= 0.2) {
        switch_sim_hydraulics(s, pulse_failed);
    }
}

// Images for notches 0, 1 and 2 only; at exactly a threshold the lower notch shows.
int flap_lever_image(float lever) {
    if (lever <= 0.95f) return 0;
    if (lever <= 1.95f) return 1;
    if (lever <= 2.95f) return 2;
    return -1;
}

void flap_lever_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    const double handle = refresh(flap_handle);
    const double sim_pressure = refresh(sim_hydraulics);
    if (green_available(s)) {
        follow_flap_handle(s, handle, sim_pressure);
    } else if (red_available(s)) {
        pulse_emergency_flaps(s, sim_pressure);
    }
    show_lever(images, 1, 3, flap_lever_image(s.flap_lever_pos), night(s));
    written.write(g, images);
}

// --- Landing gear -------------------------------------------------------------------------------

constexpr uint8_t gear_lever_neutral = 0;
constexpr uint8_t gear_lever_down = 1;
constexpr uint8_t gear_lever_up = 2;

constexpr int32_t emergency_extension_done_from = 16300;
constexpr double held_up_below = 5000.0;
constexpr double held_down_above = 15000.0;
constexpr double fully_down = 16383.0;
constexpr double down_and_locked_from = 16300.0;
constexpr double horn_flaps_above_deg = 20.0;

MODULE_VAR gear_handle = sim_var(var::gear_handle);
MODULE_VAR left_leg = sim_var(var::gear_position);
MODULE_VAR nose_leg = sim_var(var::nose_gear_position);
MODULE_VAR right_leg = sim_var(var::right_gear_position);
MODULE_VAR flap_angle = sim_var(var::flap_angle_deg);

struct GearLegs {
    double left, nose, right;
};

void gear_lever_to_up() {
    state.gear_lever_pos = gear_lever_up;
    if (green_available(state)) send(event::gear_up);
}

void gear_lever_to_neutral() { state.gear_lever_pos = gear_lever_neutral; }

void gear_lever_to_down() {
    state.gear_lever_pos = gear_lever_down;
    if (green_available(state)) send(event::gear_down);
}

void follow_gear_handle(AircraftState& s, double handle, const GearLegs& legs) {
    s.gear_indication_inhibit = 0;
    if (handle > 0.0) {
        s.gear_lever_pos = gear_lever_down;
    } else if (legs.left == 0.0 && legs.nose == 0.0 && legs.right == 0.0) {
        s.gear_lever_pos = gear_lever_neutral;
    } else {
        s.gear_lever_pos = gear_lever_up;
    }
}

// The gear falls on the red circuit; the simulator, not knowing, would raise it again,
// so gear down is re-sent whenever the left leg goes backwards.
void extend_by_emergency(AircraftState& s) {
    const int32_t position = s.gear_position_int;
    if (position >= emergency_extension_done_from) {
        s.gear_indication_inhibit = 1;
        return;
    }
    if (position <= 0) return;
    s.gear_indication_inhibit = 0;
    if (position < s.gear_emergency_max_pos) send(event::gear_down);
    s.gear_emergency_max_pos = position;  // the highest seen, or where the leg fell back to
}

// In flight without green the gear stays where it is.
void hold_gear(AircraftState& s, const GearLegs& legs) {
    s.gear_indication_inhibit = 1;
    if (legs.nose > 0.0 && legs.left < held_up_below) send(event::gear_up);
    if (legs.left > held_down_above && legs.left < fully_down) send(event::gear_down);
}

// Decided once a cycle: the horn loops or stops. A silence lasts until the gear warning
// ends, and mutes an overspeed that comes meanwhile.
void sound_gear_horn(AircraftState& s, const GearLegs& legs) {
    const double flaps_deg = refresh(flap_angle);
    const bool leg_not_locked = legs.left < down_and_locked_from || legs.right < down_and_locked_from ||
                                legs.nose < down_and_locked_from;
    s.gear_warning_active = flaps_deg > horn_flaps_above_deg && leg_not_locked ? 1 : 0;
    if (!is_on(s.gear_warning_active)) s.gear_horn_silenced = 0;
    const bool called_for =
        is_on(s.gear_warning_active) || is_on(s.overspeed_warning_active) || is_on(s.gear_horn_test);
    if (is_on(s.dc_bus_powered) && !is_on(s.gear_horn_silenced) && called_for) {
        sound_play(Sound::klaxon_gear, true);
    } else {
        sound_stop(Sound::klaxon_gear);
    }
}

void gear_lever_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    const double handle = refresh(gear_handle);
    const GearLegs legs{.left = refresh(left_leg), .nose = refresh(nose_leg), .right = refresh(right_leg)};
    const bool grounded = refresh(on_ground) == 1.0;
    s.gear_position_int = to_integer<int32_t>(legs.left);
    if (green_available(s) || grounded) {
        follow_gear_handle(s, handle, legs);
    } else if (red_available(s) && is_on(s.emergency_gear_lever)) {
        extend_by_emergency(s);
    } else {
        hold_gear(s, legs);
    }
    show_lever(images, 1, 2, image_of(s.gear_lever_pos, {gear_lever_up, gear_lever_neutral}), night(s));
    sound_gear_horn(s, legs);
    written.write(g, images);
}

// The overspeed horn cannot be silenced.
void silence_horn() {
    if (!is_on(state.overspeed_warning_active)) state.gear_horn_silenced = 1;
}

void horn_test_button() {
    if (!is_on(state.dc_bus_powered)) return;
    if (!is_on(state.gear_horn_test)) {
        state.gear_horn_test = 1;
        return;
    }
    state.gear_horn_test = 0;
    silence_horn();
}

// --- Parking brake -------------------------------------------------------------------------------

constexpr uint8_t parking_released = 0;
constexpr uint8_t parking_intermediate = 1;
constexpr uint8_t parking_set = 2;

MODULE_VAR parking_brake = sim_var(var::parking_brake);
MODULE_VAR engine_1_fuel_valve = sim_var(var::sim_fuel_valve_1);

bool parking_brake_pressurised(const AircraftState& s) {
    return s.hyd_green_pressure > controls::green_holds_parking_brake_above || red_available(s);
}

void parking_brake_towards_released() {
    uint8_t& lever = state.parking_brake_lever_pos;
    if (lever == parking_set) {
        lever = parking_intermediate;
        if (parking_brake_pressurised(state)) send(event::parking_brake_toggle);
    } else if (lever == parking_intermediate) {
        lever = parking_released;
    }
}

void parking_brake_towards_set() {
    uint8_t& lever = state.parking_brake_lever_pos;
    if (lever == parking_released) {
        lever = parking_intermediate;
    } else if (lever == parking_intermediate) {
        lever = parking_set;
        if (parking_brake_pressurised(state)) send(event::parking_brake_toggle);
    }
}

// Images: set, intermediate, released. The set image shows whenever the brake is on.
int parking_brake_image(uint8_t lever, bool brake_on) {
    if (lever == parking_set || brake_on) return 0;
    if (lever == parking_intermediate) return 1;
    return 2;
}

// The two repeats of engine 1's fuel flow indicator: closed, open.
void show_fuel_flow_repeats(ShownImages& images, const AircraftState& s) {
    const bool open = refresh(engine_1_fuel_valve) == 1.0 && is_on(s.fuel_valve_1_switch);
    const int image = is_on(s.dc_bus_powered) ? (open ? 1 : 0) : -1;
    show_lever(images, 7, 2, image, night(s));
    show_lever(images, 11, 2, image, night(s));
}

void parking_brake_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    const double brake = refresh(parking_brake);
    uint8_t& lever = s.parking_brake_lever_pos;
    if (lever != parking_intermediate) {
        if (brake > 0.0) {
            lever = parking_set;
        } else if (brake == 0.0) {
            lever = parking_released;
        }
    }
    show_lever(images, 1, 3, parking_brake_image(lever, brake > 0.0), night(s));
    show_fuel_flow_repeats(images, s);
    written.write(g, images);
}

}  // namespace

// clang-format off
ZV_GAUGE(spdbrk_lev_tz,
         {.width_mm = 48, .callback = on_pre_update([](GAUGEHDR& g) { speedbrake_pre_update(g, state); })},
         elements({
             background(16672),
             icon(16720, {0, 96}, day_image),    // extended
             icon(16736, {0, 96}, night_image),
             icon(16688, {0, 0}, transparent),   // retracted
             icon(16704, {0, 0}, night_image),
         }),
         areas({
             area({0, 0, 48, 72},  CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { retract_speedbrake(); }),
             area({0, 72, 48, 72}, CURSOR_UPARROW,   MOUSE_LEFTSINGLE, [] { extend_speedbrake(); }),
         }));

ZV_GAUGE(flaps_lev_tz,
         {.width_mm = 65, .callback = on_pre_update([](GAUGEHDR& g) { flap_lever_pre_update(g, state); })},
         elements({
             background(14672),
             icon(14688, {0, 0}, transparent),   // notch 0
             icon(14704, {0, 0}, night_image),
             icon(14608, {0, 137}, day_image),   // notch 1
             icon(14624, {0, 137}, night_image),
             icon(14640, {0, 217}, day_image),   // notch 2
             icon(14656, {0, 217}, night_image),
         }),
         areas({
             area({0, 134, 65, 134}, CURSOR_UPARROW,   MOUSE_LEFTSINGLE, [] { flap_notch_down(); }),
             area({0, 0, 65, 134},   CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { flap_notch_up(); }),
         }));

ZV_GAUGE(gear_lev_tz,
         {.width_mm = 45, .callback = on_pre_update([](GAUGEHDR& g) { gear_lever_pre_update(g, state); })},
         elements({
             background(14720),
             icon(16416, {1, 0}, day_image),     // up
             icon(16432, {1, 0}, night_image),
             icon(16384, {3, 174}, transparent), // neutral; down has no image
             icon(16400, {3, 174}, night_image),
         }),
         areas({
             area({0, 0, 45, 126},  CURSOR_UPARROW,   MOUSE_LEFTSINGLE, [] { gear_lever_to_up(); }),
             area({0, 126, 45, 62}, CURSOR_HAND,      MOUSE_LEFTSINGLE, [] { gear_lever_to_neutral(); }),
             area({0, 188, 45, 61}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { gear_lever_to_down(); }),
         }));

ZV_GAUGE(parkb_lev_tz,
         {.width_mm = 71, .callback = on_pre_update([](GAUGEHDR& g) { parking_brake_pre_update(g, state); })},
         elements({
             background(16448),
             icon(16496, {0, 76}, day_image),    // set
             icon(16512, {0, 76}, night_image),
             icon(16640, {3, 0}, day_image),     // intermediate
             icon(16656, {3, 0}, night_image),
             icon(16464, {3, 14}, day_image),    // released
             icon(16480, {3, 14}, night_image),
             icon(26368, {9, 82}, day_image),    // engine 1 fuel flow closed
             icon(26384, {9, 82}, night_image),
             icon(26400, {9, 82}, day_image),    //                       open
             icon(26416, {9, 82}, night_image),
             icon(26368, {47, 82}, day_image),   // the same, second repeat
             icon(26384, {47, 82}, night_image),
             icon(26400, {47, 82}, day_image),
             icon(26416, {47, 82}, night_image),
         }),
         areas({
             area({0, 0, 34, 102},   CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { parking_brake_towards_released(); }),
             area({0, 114, 34, 102}, CURSOR_UPARROW,   MOUSE_LEFTSINGLE, [] { parking_brake_towards_set(); }),
         }));

ZV_GAUGE(engstart_test_tz, {.width_mm = 66, .callback = does_nothing},
         elements({background(18208)}),
         areas({
             area({0, 0, 32, 32},  CURSOR_HAND, MOUSE_LEFTSINGLE, [] { silence_horn(); }),
             area({34, 0, 32, 32}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { horn_test_button(); }),
         }));
// clang-format on

}  // namespace zentavio
