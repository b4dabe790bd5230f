// Autopilot readiness and the disconnect warning.
//
// The ready switch decides whether the autopilot may be engaged and stay engaged
// (`ap_ready`); switching it off disconnects the autopilot. The disconnect light watches
// for the autopilot being lost other than by its ENGAGE button, and then holds a warning
// for 77 ticks with one gong of the central alarm (code 9).
#include <cstdint>

#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"

namespace zentavio {

namespace {

constexpr uint16_t readiness_pressure_psi = 1400;  // either circuit strictly above
constexpr double warning_ticks = 77.0;
constexpr uint8_t master_warning_code = 9;

// `ap_disconnect_state`
constexpr uint8_t lost_without_button = 1;

// `ap_off_warning_state`: a warning that ended with GLIDE P. engaged silences the next.
constexpr uint8_t normal_warning = 0;
constexpr uint8_t ended_in_glide = 2;

// Central-alarm request.
constexpr uint8_t alarm_idle = 0;
constexpr uint8_t alarm_raised = 1;
constexpr uint8_t alarm_announced = 2;

// What the ready switch sends, in this order, when it disconnects an engaged autopilot.
constexpr uint32_t disconnection_events[] = {
    event::autopilot_master_off, event::wing_leveller_off,  event::heading_hold_off,
    event::nav1_hold_off,        event::localizer_hold_off, event::approach_hold_off,
    event::autopilot_disconnect_last,
};

SimVar<var::autopilot_master> ready_switch_master;
SimVar<var::autopilot_master> warning_master;
SimVar<var::tick_counter> tick_counter;

// --- Ready switch --------------------------------------------------------------------------

void step_readiness(AircraftState& s) {
    const bool hydraulics =
        s.hyd_green_pressure > readiness_pressure_psi || s.hyd_blue_pressure > readiness_pressure_psi;
    s.ap_ready = is_on(s.pp42_powered) && is_on(s.ac_instrument_bus_powered) && is_on(s.tadg_supply_on) &&
                 hydraulics && is_on(s.ap_ready_switch);
}

// Elements: the lamp, the switch on and the switch off by day (1..3), then by night (4..6).
constexpr int day_set = 1;
constexpr int night_set = 4;

// What the switch's images show.
struct SwitchImages {
    bool on = false;
    bool lamp = false;
    bool night = false;
    bool operator==(const SwitchImages&) const = default;
};

// The green lamp says the autopilot is ready and not yet engaged. The switch and its lamp
// change far less often than they are drawn: written only when they do.
void show_ready_switch(GAUGEHDR& g, const AircraftState& s) {
    static constinit LastShown<SwitchImages> written;
    const bool on = is_on(s.ap_ready_switch);
    const bool lamp = on && is_on(s.ap_ready) && refresh(ready_switch_master) == 0.0;
    const bool night = is_on(s.panel_night_lighting);
    if (!written.changes(g, {.on = on, .lamp = lamp, .night = night})) return;
    for (int set : {day_set, night_set}) {
        const bool lit_set = (set == night_set) == night;
        set_shown(g, set, lit_set && lamp);
        set_shown(g, set + 1, lit_set && on);
        set_shown(g, set + 2, lit_set && !on);
    }
}

void click_ready_switch(AircraftState& s) {
    if (!is_on(s.ap_ready_switch)) {
        s.ap_ready_switch = 1;
        return;
    }
    if (refresh(ready_switch_master) == 1.0) {
        for (uint32_t id : disconnection_events) send(id, 0);
    }
    s.ap_ready_switch = 0;
}

// --- Disconnect warning ----------------------------------------------------------------------

// `ap_engaged_by_button` comes to mean "engaged, by any means, since the last ENGAGE
// disengagement or warning": losing the master while it is set is a disconnection.
void watch_for_disconnection(AircraftState& s) {
    const double master = refresh(warning_master);
    if (is_on(s.ap_engaged_by_button) && master == 0.0) s.ap_disconnect_state = lost_without_button;
    if (master == 1.0) {
        s.ap_engaged_by_button = 1;
        s.ap_disconnect_state = 0;
    }
}

void end_warning(AircraftState& s) {
    s.ap_off_lamp = 0;
    s.ap_off_lamp_timer_running = 0;
    s.ap_disconnect_state = 0;
    s.ap_off_warning_state = is_on(s.ap_glide_mode) ? ended_in_glide : normal_warning;
    s.ap_engaged_by_button = 0;
}

// A disconnection starts a warning period only when none runs (one during it joins it);
// once started, the period runs to its deadline, also when the autopilot is engaged again
// meanwhile. The timer needs DC power.
void run_warning_period(AircraftState& s) {
    if (!is_on(s.dc_bus_powered)) return;
    const bool running = is_on(s.ap_off_lamp_timer_running);
    if (!running && s.ap_disconnect_state != lost_without_button) return;
    const double tick = refresh(tick_counter);
    if (!running) {
        s.ap_off_lamp_timer_running = 1;
        s.ap_off_lamp_deadline = to_integer<uint32_t>(tick + warning_ticks);
    }
    if (tick < s.ap_off_lamp_deadline) {
        s.ap_off_lamp = 1;
    } else {
        end_warning(s);
    }
}

void request_alarm(AircraftState& s) {
    const bool lamp = is_on(s.ap_off_lamp);
    const bool may_gong = s.ap_off_warning_state == normal_warning;
    if (lamp && is_on(s.dc_bus_powered) && s.ap_off_alarm == alarm_idle && may_gong) {
        s.ap_off_alarm = alarm_raised;
    }
    if (s.ap_off_alarm == alarm_announced && !lamp) s.ap_off_alarm = alarm_idle;
    if (!lamp && s.master_warning_source == master_warning_code) s.master_warning_source = 0;
}

void disconnect_light_pre_update() {
    watch_for_disconnection(state);
    run_warning_period(state);
    request_alarm(state);
}

constexpr uint32_t hidden_image = transparent | hidden;

}  // namespace

ZV_GAUGE(ap_ready_tz,
         {.width_mm = 99, .callback = on_pre_update([](GAUGEHDR& g) {
              step_readiness(state);
              show_ready_switch(g, state);
          })},
         elements({
             background(17440),
             icon(17520, {77, 3}, hidden_image),   // green lamp (day)
             icon(17488, {19, 11}, hidden_image),  // switch on
             icon(17456, {18, 19}),                // switch off
             icon(17536, {77, 3}, hidden_image),   // green lamp (night)
             icon(17504, {19, 11}, hidden_image),  // switch on
             icon(17472, {18, 19}, hidden_image),  // switch off
         }),
         areas({
             area({0, 1, 46, 50}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { click_ready_switch(state); }),
         }));

// The light itself is never drawn: its output is the warning and the alarm request.
ZV_GAUGE(ap_off_light_tzb,
         {.width_mm = 47, .callback = on_pre_update([](GAUGEHDR&) { disconnect_light_pre_update(); })},
         elements({background(28672, hidden)}), no_areas);

}  // namespace zentavio
