// The load sequence: on the first cycles it opens nearly every panel window so that the
// gauges behind them come alive, asks through the loading panel for a cold or an easy start
// (or, without a loading panel, assumes a cold start after about thirteen cycles), sets the
// cockpit for that start over eight cycles and closes the windows again.
#include <initializer_list>

#include "module/host_services.h"
#include "panels/panel_windows.h"
#include "systems/failures/start_configurations.h"

namespace zentavio {

namespace {

constexpr uint8_t waiting_for_a_choice = 0;
constexpr uint8_t first_step = 1;
constexpr uint8_t last_setting_step = 9;
constexpr uint8_t closing_step = 10;
constexpr uint8_t done = 11;

constexpr uint8_t cold_start = 1;
constexpr uint8_t easy_start = 2;
// Without a loading panel the choice counts down from here; reaching 3 it becomes a cold start.
constexpr uint8_t countdown_from = 15;
constexpr uint8_t countdown_ends_at = 3;

constexpr double in_flight_above_m = 100.0;
constexpr uint32_t cold_cockpit_value = 125;

using std::initializer_list;

// clang-format off
constexpr initializer_list<uint32_t> opened_while_waiting = {
    window::pedestal, window::autopilot, window::hydraulic, window::servo, window::electrical, window::start,
    window::tadg_battery, window::upper2, window::upper3, window::clock, window::doors_indicator,
    window::cabin_pressure, window::gps};
constexpr initializer_list<uint32_t> opened_for_easy_start = {
    window::pedestal, window::autopilot, window::hydraulic, window::servo, window::electrical, window::start,
    window::tadg_battery, window::upper2, window::upper3, window::clock, window::doors_indicator,
    window::cabin_pressure, window::failures, window::gps};
constexpr initializer_list<uint32_t> closed_at_the_end = {
    window::pedestal, window::autopilot, window::hydraulic, window::servo, window::start, window::tadg_battery,
    window::upper2, window::upper3, window::clock, window::gear_indicator, window::doors_indicator,
    window::cabin_pressure, window::failures, window::gps};
// clang-format on

MODULE_VAR radio_height = sim_var(var::radio_height_m);

void open_windows(initializer_list<uint32_t> windows) {
    for (uint32_t w : windows) open_window(w);
}

void close_windows(initializer_list<uint32_t> windows) {
    for (uint32_t w : windows) close_window(w);
}

// One rule a cycle: 0 starts the countdown, above 3 it falls by one, 1..3 is a cold start.
void count_down_to_cold_start(AircraftState& s) {
    if (s.start_choice == 0) {
        s.start_choice = countdown_from;
    } else if (s.start_choice > countdown_ends_at) {
        --s.start_choice;
    } else {
        s.start_choice = cold_start;
        s.load_sequence_step = first_step;
    }
}

void wait_for_a_choice(AircraftState& s) {
    open_windows(opened_while_waiting);
    if (!is_on(s.loading_panel_seen)) {
        count_down_to_cold_start(s);
    } else if (s.start_choice == cold_start || s.start_choice == easy_start) {
        s.load_sequence_step = first_step;
    } else {
        open_window(window::loading);
    }
}

void advance(AircraftState& s) {
    if (s.load_sequence_step >= first_step && s.load_sequence_step <= last_setting_step) {
        ++s.load_sequence_step;
    } else if (s.load_sequence_step >= closing_step && s.load_sequence_step != done) {
        s.load_sequence_step = closing_step;
    }
}

// In flight the air system is set as the climb would have left it.
void set_air_for_flight(AircraftState& s) {
    s.aircond_valve_left = s.aircond_valve_right = 255;
    s.bleed_valve_left = s.bleed_valve_right = 100;
    s.engine_bleed_available_1 = s.engine_bleed_available_2 = 1;
    s.cabin_altitude_ft = 0.0f;
}

void prepare_easy_start(AircraftState& s, bool in_flight) {
    if (s.load_sequence_step < last_setting_step) {
        open_windows(opened_for_easy_start);
    } else {
        close_window(window::electrical);
    }
    if (in_flight) set_air_for_flight(s);
    s.nav_lights_switch_pos = 1;
    s.beacon_switch_on = 1;
    s.opt_easy_start = 1;  // active at once, without VALID
}

void prepare_cold_start(AircraftState& s) {
    send(event::cold_cockpit, cold_cockpit_value);
    apply_configuration(s, Configuration::load_sequence_cold);
}

void prepare_start(AircraftState& s) {
    const bool in_flight = refresh(radio_height) > in_flight_above_m;
    if (in_flight || s.start_choice == easy_start) {
        prepare_easy_start(s, in_flight);
    } else {
        prepare_cold_start(s);
    }
}

void close_up(AircraftState& s) {
    close_windows(closed_at_the_end);
    if (is_on(s.loading_panel_seen)) close_window(window::loading);
    s.load_sequence_step = done;
}

}  // namespace

void step_load_sequence(AircraftState& s) {
    if (s.load_sequence_step == waiting_for_a_choice) wait_for_a_choice(s);
    advance(s);
    if (s.load_sequence_step > first_step && s.load_sequence_step <= last_setting_step) prepare_start(s);
    if (s.load_sequence_step == closing_step) close_up(s);
}

}  // namespace zentavio
