// Engine fire protection and the throttle readout.
//
// A fire of engine 1 (raised by the failures panel) lights its fire lamp, raises the fire
// bell's alarm and holds the burning engine's throttle at 35 % of the other one's. With
// both cocks closed and the extinguisher discharged the fire is out and the engine stays
// failed. Engine 2 has its lamp and extinguisher but no thrust reduction or failure.
//
// The throttle readout shows both throttle positions in percent for 36 ticks after a
// throttle moved; a click switches it off (OFF shown for 36 ticks) and on again.
#include <cmath>
#include <cstdint>

#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"
#include "systems/shown_images.h"

namespace zentavio {

extern GAUGEHDR th_val_tz_gauge;

namespace {

constexpr uint8_t fire_burning = 1;
constexpr uint8_t fire_extinguished = 3;

constexpr double reduced_thrust = 0.35;     // of the other engine's throttle
constexpr double throttle_tolerance = 2.0;  // host units

MODULE_VAR engine_1_failed = sim_var(564);   // 1.0 failed
MODULE_VAR throttle_1_units = sim_var(128);  // 0..16383
MODULE_VAR throttle_2_units = sim_var(163);

// Set from idle only: an alarm the central alarm has announced (2) stays as it is.
void raise_fire_alarm(AircraftState& s) {
    if (s.alarm_engine_fire == 0) s.alarm_engine_fire = 1;
}

void hold_burning_engine_throttle(AircraftState& s, double throttle_1, double throttle_2) {
    s.fire_throttle_1_target = to_integer<int32_t>(throttle_2 * reduced_thrust);
    const double target = s.fire_throttle_1_target;
    if (target - throttle_tolerance > throttle_1 || target + throttle_tolerance < throttle_1) {
        send(event::engine_1_throttle_set, static_cast<uint32_t>(s.fire_throttle_1_target));
    }
}

// The extinguished engine is kept failed; an engine failed otherwise than by the
// ENGINE 1 failure option comes back.
void keep_engine_1_failure(const AircraftState& s, double failed) {
    const bool discharged = is_on(s.extinguisher_1_fired);
    if (discharged && failed == 0.0) send(event::engine_1_failure_toggle, 0);
    if (s.extinguisher_1_fired == 0 && failed == 1.0 && s.opt_engine_1_fail == 0) {
        send(event::engine_1_failure_toggle, 0);
    }
}

void step_engine_1_fire_lamp(GAUGEHDR& g, AircraftState& s) {
    const double failed = refresh(engine_1_failed);
    const double throttle_1 = refresh(throttle_1_units);
    const double throttle_2 = refresh(throttle_2_units);
    if (s.engine_1_fire_state == fire_burning) {
        s.engine_1_fire = 1;
        hold_burning_engine_throttle(s, throttle_1, throttle_2);
    } else {
        s.engine_1_fire = 0;
        keep_engine_1_failure(s, failed);
    }
    s.fire_lamp_1_lit = is_on(s.engine_1_fire) && is_on(s.dc_bus_powered);
    if (is_on(s.fire_lamp_1_lit)) raise_fire_alarm(s);
    set_shown(g, 0, is_on(s.fire_lamp_1_lit) && is_on(s.dc_bus_powered));
    if (!is_on(s.fire_lamp_1_lit) && !is_on(s.fire_lamp_2_lit)) s.alarm_engine_fire = 0;
}

void step_engine_2_fire_lamp(GAUGEHDR& g, AircraftState& s) {
    s.fire_lamp_2_lit = is_on(s.engine_2_fire) && is_on(s.dc_bus_powered);
    if (is_on(s.fire_lamp_2_lit)) raise_fire_alarm(s);
    set_shown(g, 0, is_on(s.fire_lamp_2_lit) && is_on(s.dc_bus_powered));
}

void discharge_extinguisher(uint8_t fire, uint8_t& fired, const AircraftState& s) {
    if (is_on(fire) && is_on(s.extinguisher_bus_powered)) fired = 1;
}

void step_extinguisher_1(GAUGEHDR& g, AircraftState& s) {
    hide(g, 0);
    const bool cocks_closed = s.hp_cock_open_1 == 0 && s.lp_cock_open_1 == 0;
    if (cocks_closed && is_on(s.extinguisher_1_fired) && s.engine_1_fire_state == fire_burning) {
        s.engine_1_fire_state = fire_extinguished;
    }
}

void step_extinguisher_2(GAUGEHDR& g, AircraftState& s) {
    hide(g, 0);
    const bool cocks_closed = s.hp_cock_open_2 == 0 && s.lp_cock_open_2 == 0;
    if (is_on(s.engine_2_fire) && cocks_closed && is_on(s.extinguisher_2_fired)) s.engine_2_fire = 0;
    if (s.engine_2_fire == 0) s.extinguisher_2_fired = 0;
}

// --- Throttle readout -------------------------------------------------------------------

constexpr uint8_t readout_automatic = 0;
constexpr uint8_t readout_off = 1;
constexpr uint8_t readout_switching_off = 2;

constexpr uint32_t readout_ticks = 36;

enum ReadoutElement { first_digit = 1, last_digit = 6, off_label = 7 };

MODULE_VAR throttle_1_lever = sim_var(var::throttle_1);
MODULE_VAR throttle_2_lever = sim_var(var::throttle_2);
MODULE_VAR readout_ticks_now = sim_var(var::tick_counter);

enum Digit { hundreds = 0, tens = 1, units = 2 };

// Hundreds, tens and units of the lever in percent; reverse reads as forward thrust.
// The small margin keeps 0.57 from reading 56 in binary doubles.
void set_digits(int32_t (&digits)[3], double lever) {
    const int32_t percent = to_integer<int32_t>(std::abs(lever) * 100.0 + 1e-6);
    digits[hundreds] = percent / 100;
    digits[tens] = percent / 10 % 10;
    digits[units] = percent % 10;
}

void clear_digits(int32_t (&digits)[3]) { digits[hundreds] = digits[tens] = digits[units] = 0; }

// Engine 1 shows the lever the crew set: during a fire its thrust follows engine 2's.
void read_digits(AircraftState& s, double lever_1, double lever_2) {
    if (is_on(s.engine_1_fire)) {
        set_digits(s.throttle_digits_1, lever_2);
    } else if (is_on(s.extinguisher_1_fired)) {
        clear_digits(s.throttle_digits_1);
    } else {
        set_digits(s.throttle_digits_1, lever_1);
    }
    if (is_on(s.extinguisher_2_fired)) {
        clear_digits(s.throttle_digits_2);
    } else {
        set_digits(s.throttle_digits_2, lever_2);
    }
}

// Alternately stores both levers in whole percent and compares them on the next cycle.
void detect_throttle_movement(AircraftState& s, double lever_1, double lever_2) {
    const int32_t now[2] = {to_integer<int32_t>(lever_1 * 100.0), to_integer<int32_t>(lever_2 * 100.0)};
    if (s.throttle_sample_phase == 0) {
        s.throttle_stored_pct[0] = now[0];
        s.throttle_stored_pct[1] = now[1];
        s.throttle_sample_phase = 1;
        return;
    }
    s.throttle_read_pct[0] = now[0];
    s.throttle_read_pct[1] = now[1];
    const bool moved = now[0] != s.throttle_stored_pct[0] || now[1] != s.throttle_stored_pct[1];
    if (moved && s.throttle_readout_trigger < 2) ++s.throttle_readout_trigger;
    s.throttle_sample_phase = 0;
}

// The digits are written only when they change: this step alone shows or hides them.
void show_digits(GAUGEHDR& g, bool shown) {
    static constinit ImagesWritten<> written;
    ShownImages digits;
    digits.set_run(first_digit, last_digit, shown);
    written.write(g, digits);
}

void stop_off_label(GAUGEHDR& g, AircraftState& s) {
    hide(g, off_label);
    s.throttle_off_label_running = 0;
}

void run_automatic_readout(GAUGEHDR& g, AircraftState& s, uint32_t now) {
    stop_off_label(g, s);
    // A movement seen on the cycle the readout was switched back on finds the trigger
    // already at 1 and raises it to 2 with no timer running: that starts the timer too,
    // or the readout would never show again.
    if (s.throttle_readout_trigger >= 1 && !is_on(s.throttle_readout_running)) {
        s.throttle_readout_running = 1;
        s.throttle_readout_deadline = now + readout_ticks;
        s.throttle_readout_trigger = 1;
    }
    if (s.throttle_readout_trigger == 2 && is_on(s.throttle_readout_running)) {
        s.throttle_readout_deadline = now + readout_ticks;
        s.throttle_readout_trigger = 1;
    }
    const bool running = is_on(s.throttle_readout_running);
    const bool ahead = now < s.throttle_readout_deadline;
    show_digits(g, running && ahead);
    if (running && !ahead) {
        s.throttle_readout_trigger = 0;
        s.throttle_readout_running = 0;
    }
}

void run_switched_off_readout(GAUGEHDR& g, AircraftState& s, uint32_t now) {
    show_digits(g, false);
    s.throttle_readout_trigger = 0;
    s.throttle_readout_running = 0;
    if (s.throttle_readout_mode != readout_switching_off) {
        hide(g, off_label);
        return;
    }
    if (!is_on(s.throttle_off_label_running)) {
        s.throttle_off_label_running = 1;
        s.throttle_off_label_deadline = now + readout_ticks;
    }
    if (now < s.throttle_off_label_deadline) {
        show(g, off_label);
        return;
    }
    stop_off_label(g, s);
    s.throttle_readout_mode = readout_off;
}

void step_throttle_readout(GAUGEHDR& g, AircraftState& s) {
    const double lever_1 = refresh(throttle_1_lever);
    const double lever_2 = refresh(throttle_2_lever);
    const uint32_t now = to_integer<uint32_t>(refresh(readout_ticks_now));
    read_digits(s, lever_1, lever_2);
    detect_throttle_movement(s, lever_1, lever_2);
    if (s.throttle_readout_mode == readout_automatic) {
        run_automatic_readout(g, s, now);
    } else {
        run_switched_off_readout(g, s, now);
    }
}

void click_throttle_readout(AircraftState& s) {
    if (s.throttle_readout_mode == readout_automatic) {
        s.throttle_readout_mode = readout_switching_off;
        return;
    }
    s.throttle_readout_mode = readout_automatic;
    s.throttle_readout_trigger = 1;
    stop_off_label(th_val_tz_gauge, s);
}

constexpr uint32_t lamp = transparent | erase | bright;
constexpr uint32_t hidden_drum = transparent | hidden;

// One digit drum of the readout: the strip moved down to the digit.
template <size_t Engine, Digit D>
constexpr ElementSpec digit_drum(PIXPOINT at) {
    constexpr auto digit = [] {
        const int32_t(&digits)[3] = Engine == 1 ? state.throttle_digits_1 : state.throttle_digits_2;
        return digits[D];
    };
    return moving_image(25712, at, hidden_drum, ranged([] { return 1.0; }, 1.0), ranged(digit, 10.0));
}

}  // namespace

ZV_GAUGE(warn_lhengfire_tz,
         {.width_mm = 139, .callback = on_pre_update([](GAUGEHDR& g) { step_engine_1_fire_lamp(g, state); })},
         elements({background(25360, lamp | hidden)}), no_areas);

ZV_GAUGE(warn_rhengfire_tz,
         {.width_mm = 144, .callback = on_pre_update([](GAUGEHDR& g) { step_engine_2_fire_lamp(g, state); })},
         elements({background(25376, lamp | hidden)}), no_areas);

ZV_GAUGE(eng1_extinct_tz,
         {.width_mm = 32, .callback = on_pre_update([](GAUGEHDR& g) { step_extinguisher_1(g, state); })},
         elements({background(28672, transparent | hidden)}),
         areas({
             area({0, 0, 47, 45}, CURSOR_HAND, MOUSE_LEFTSINGLE,
                  [] { discharge_extinguisher(state.engine_1_fire, state.extinguisher_1_fired, state); }),
         }));

ZV_GAUGE(eng2_extinct_tz,
         {.width_mm = 32, .callback = on_pre_update([](GAUGEHDR& g) { step_extinguisher_2(g, state); })},
         elements({background(28672, transparent | hidden)}),
         areas({
             area({0, 0, 47, 45}, CURSOR_HAND, MOUSE_LEFTSINGLE,
                  [] { discharge_extinguisher(state.engine_2_fire, state.extinguisher_2_fired, state); }),
         }));

ZV_GAUGE(th_val_tz,
         {.width_mm = 123, .callback = on_pre_update([](GAUGEHDR& g) { step_throttle_readout(g, state); })},
         elements({
             background(25680),
             digit_drum<1, units>({24, 0}),
             digit_drum<1, tens>({12, 0}),
             digit_drum<1, hundreds>({0, 0}),
             digit_drum<2, units>({111, 0}),
             digit_drum<2, tens>({99, 0}),
             digit_drum<2, hundreds>({87, 0}),
             icon(25696, {36, 0}, transparent | hidden),  // OFF
         }),
         areas({
             area({0, 0, 123, 16}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { click_throttle_readout(state); }),
         }));

}  // namespace zentavio
