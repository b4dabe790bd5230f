// The aircraft state block: every variable through which the gauges communicate,
// and every other piece of mutable module data, in one record with one instance.
//
// Each variable has one owning system, which writes it; any system may read it. The
// initial values are those of a fresh flight: the module starts from them on load.
// Systems add their private variables to their own section.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zentavio {

inline constexpr size_t sound_count = 16;

struct AircraftState {
    // --- Diagnostic gauge
    uint8_t diagnostic_page = 0;  // page shown by testgauge2k: 0 or 1

    // --- Sound bank
    int16_t sound_volume_setting[sound_count] = {-2000, -2600, -2600, -1500, -800,  -1500, -1500, -1500,
                                                 -1500, -1000, -1000, -1000, -1000, -1000, -1000, -1000};
    int8_t sound_volume_step = 0;

    // --- Panel windows
    uint8_t gear_doors_window_step = 0;
    uint8_t loading_panel_seen = 0;
    uint8_t overview_state = 2;
    uint8_t panel_buttons_visible = 0;
    uint8_t start_choice = 0;
    uint8_t overview_hover = 0;  // overview highlight under the mouse: 0 none, 1..8
    uint8_t atc_window_open = 0;
    uint8_t loading_hover = 0;   // loading-panel highlight: 0 none, 1 left, 2 right

    // --- Cockpit night lighting
    uint8_t panel_night_lighting = 0;
    uint8_t panel_light_knob_angle = 180;  // all four knobs: 180 off (minus side), 0 on
    uint8_t panel_light_state = 0;
    double cabin_light_result = 0.0;

    // --- DC network
    int8_t battery_ammeter_current = 0;
    int32_t battery_capacity = 1800;
    int16_t battery_charge = 1800;
    int8_t battery_current = 0;
    uint8_t battery_switch_pos = 1;
    uint32_t battery_timer_elapsed_s = 0;
    uint8_t dc_bus_powered = 0;
    uint8_t dc_voltmeter_volts = 0;
    uint8_t emergency_battery_bus_powered = 0;
    uint8_t emergency_selector_pos = 1;
    uint8_t extinguisher_bus_powered = 0;
    uint8_t gen1_current = 0;
    uint8_t gen2_current = 0;
    uint8_t generator_bus_powered = 0;
    uint8_t ground_power_available = 0;
    uint8_t ground_power_connected = 0;
    uint8_t ground_power_plugged = 0;
    uint8_t ground_power_requested = 0;
    uint8_t hyd_panel_powered = 0;
    uint8_t master_switch_pos = 2;
    uint8_t onboard_battery_bus_powered = 0;
    uint8_t pp21_powered = 0;
    uint8_t pp22_powered = 0;
    uint8_t pp23_powered = 0;
    uint8_t pp24_powered = 0;
    uint8_t pp31_powered = 0;
    uint8_t pp41_powered = 0;
    uint8_t pp42_powered = 0;
    int32_t standby_battery_current = 0;
    uint8_t tadg_guard_open = 0;
    uint8_t tadg_supply_on = 1;
    uint8_t tadg_switch_on = 1;
    uint8_t battery_connected = 0;
    uint8_t emergency_battery_connected = 0;
    uint8_t gen1_online = 0;
    uint8_t gen2_online = 0;
    uint8_t pp32_powered = 0;
    uint8_t pp33_powered = 0;
    uint8_t host_switch_sync_done = 0;
    uint8_t battery_discharge_timing = 0;
    uint8_t battery_charge_timing = 0;
    int32_t battery_timer_start_s = 0;
    int32_t battery_charge_at_charge_start = 0;

    // --- AC network and converters
    uint8_t ac_bus_1_powered = 0;
    uint8_t ac_bus_2_powered = 0;
    uint8_t ac_instrument_bus_powered = 0;
    uint8_t ac_voltmeter_volts = 0;
    uint8_t converter_2_standby_switch = 1;
    uint8_t converter_selector_pos = 1;
    uint8_t dc_volt_selector_pos = 0;
    uint8_t inverter_switch_pos = 1;
    uint8_t reserve_volt_button = 0;
    uint8_t converter_1_output = 0;
    uint8_t converter_2_output = 0;
    uint8_t inverter_output = 0;
    uint8_t ac_phase_selector_pos = 1;
    uint8_t transfo_26v_selector_pos = 1;

    // --- Circuit breakers
    uint8_t gen1_breaker_closed = 1;
    uint8_t gen1_failed = 0;
    uint8_t gen1_switch_guard_open = 0;
    uint8_t gen2_breaker_closed = 1;
    uint8_t gen2_failed = 0;
    uint8_t gen2_switch_guard_open = 0;
    uint8_t generator_warning = 0;
    int8_t breaker_reset_switch = 0;
    uint8_t gen1_trip_lamp_test = 0;
    uint8_t gen2_trip_lamp_test = 0;
    uint8_t gen1_trip_memory = 0;
    uint8_t gen2_trip_memory = 0;
    uint8_t gen1_overheat_test = 0;
    uint8_t gen2_overheat_test = 0;

    // --- Electrical meters and recorder
    uint8_t recorder_test_timer = 0;

    // --- Load shedding
    uint8_t load_shed_selector = 1;

    // --- Attitude director and flight-director computer
    double adi_bank_display = 0.0;
    uint8_t adi_fd_flag_in_view = 0;
    uint8_t adi_gyro_flag_in_view = 0;
    double adi_pitch_display = 0.0;
    float adi_symbol_knob = 0.0f;
    double adi_symbol_position = 5.0;
    uint8_t fd_course_steering_active = 0;
    uint8_t fd_glideslope_state = 0;
    int32_t fd_heading_command_deg = 0;
    uint8_t fd_nav_sense = 0;
    double fd_pitch_bar_position = 6.0;
    double fd_roll_bar_position = 6.0;
    double fd_vertical_speed_command = -850.0;

    // --- Course deviation indicator
    uint8_t nav_glideslope_available = 0;
    uint8_t nav_localizer_tuned = 0;

    // --- Altimeters
    uint8_t radio_altimeter_switch_on = 0;

    // --- Radio navigation indicators
    uint32_t selected_heading_deg = 0;

    // --- Other flight instruments
    double flap_indicator_left_deg = 0.0;
    double flap_indicator_right_deg = 0.0;
    double vsi_vertical_speed_fpm = 0.0;

    // --- Autopilot
    uint8_t ap_engaged_by_button = 0;
    uint8_t ap_glide_mode = 0;

    // --- Flight-director mode selector
    uint8_t fd_heading_select = 0;
    uint8_t fd_mode = 3;
    double fd_pitch_reference = 0.0;

    // --- Autopilot readiness
    uint8_t ap_off_alarm = 0;
    uint8_t ap_off_warning_state = 0;
    uint8_t ap_ready = 0;
    uint8_t ap_ready_switch = 0;

    // --- NAV/COM boxes
    uint8_t vor1_selector = 3;
    uint8_t vor2_selector = 3;

    // --- ADF boxes
    uint8_t adf1_function = 1;
    uint8_t adf2_function = 1;

    // --- SELCAL, radar, HF, signs
    uint8_t marker_selector = 1;
    uint8_t pax_sign_lower = 0;
    uint8_t pax_sign_upper = 0;

    // --- Engine start
    uint8_t start_master_switch = 0;
    uint8_t start_selector_pos = 0;
    uint8_t starter_1_running = 0;
    uint8_t starter_2_running = 0;
    uint8_t starter_supply_voltage = 0;

    // --- HP/LP levers
    uint8_t hp_cock_open_1 = 1;
    uint8_t hp_cock_open_2 = 1;
    uint8_t lp_cock_open_1 = 1;

    // --- Engine instruments
    uint8_t synchro_switch_on = 0;

    // --- Fire protection
    uint8_t engine_1_fire = 0;
    uint8_t engine_1_fire_state = 0;
    uint8_t engine_2_fire = 0;

    // --- Fuel feed
    uint8_t aux_emergency_pump_1_switch = 1;
    uint8_t aux_emergency_pump_2_switch = 1;
    uint8_t aux_pump_1_switch = 2;
    uint8_t aux_pump_2_switch = 2;
    uint8_t engine_1_fuel_feed = 0;
    uint8_t engine_2_fuel_feed = 0;
    int16_t fuel_pressure_1 = 200;
    int16_t fuel_pressure_2 = 200;
    uint8_t fuel_valve_1_switch = 1;
    uint8_t fuel_valve_1_twin_switch = 1;
    uint8_t fuel_valve_2_switch = 1;
    uint8_t fuel_valve_2_twin_switch = 1;
    uint8_t main_emergency_pump_1_switch = 2;
    uint8_t main_emergency_pump_2_switch = 2;
    uint8_t main_pump_1_switch = 0;
    uint8_t main_pump_2_switch = 0;

    // --- Fuel quantity
    double main_tank_1_kg = 200.0;
    double main_tank_2_kg = 200.0;

    // --- Fuel heating
    uint8_t fuel_heat_left_a = 0;
    uint8_t fuel_heat_left_b = 0;
    uint8_t fuel_heat_right_a = 0;
    uint8_t fuel_heat_right_b = 0;
    float fuel_temperature_left = 15.0f;
    float fuel_temperature_right = 15.0f;

    // --- Hydraulic circuits
    uint8_t hyd_blue_low_level = 0;
    uint16_t hyd_blue_pressure = 0;
    uint8_t hyd_green_low_level = 0;
    uint16_t hyd_green_pressure = 0;
    uint16_t hyd_red_pressure = 2500;
    uint8_t hyd_valve_blue_1_switch = 1;
    uint8_t hyd_valve_blue_2_switch = 1;
    uint8_t hyd_valve_green_1_switch = 1;
    uint8_t hyd_valve_green_2_switch = 1;
    uint16_t hyd_yellow_pump_1_pressure = 0;
    uint16_t hyd_yellow_pump_2_pressure = 0;
    uint8_t red_pump_selector = 0;

    // --- Brakes, servos, emergency levers
    uint8_t emergency_flap_lever = 0;
    uint8_t emergency_flap_motor_handle = 0;
    uint8_t emergency_gear_lever = 0;
    uint8_t servo_selector_pos = 0;
    uint8_t servo_warning_1 = 0;
    uint8_t servo_warning_2 = 0;
    uint16_t standby_brake_pressure_1 = 0;
    uint16_t standby_brake_pressure_2 = 0;
    uint8_t yellow_pump_1_run = 0;
    uint8_t yellow_pump_2_run = 0;

    // --- Hydraulic loss effects
    uint8_t brake_loss_state = 0;
    uint8_t flight_controls_frozen = 0;

    // --- Levers
    uint8_t gear_indication_inhibit = 0;
    uint8_t parking_brake_lever_pos = 0;

    // --- Indicators
    uint8_t trim_lamp_test_count = 0;
    uint16_t airbrake_position_threshold = 1000;
    double forward_door_position = 0.0;
    uint8_t forward_door_switch = 0;
    uint8_t stairs_switch = 0;

    // --- Air supply and conditioning
    uint8_t aircond_overheat_alarm = 0;
    uint8_t aircond_switch_left = 1;
    uint8_t aircond_switch_right = 1;
    uint8_t aircond_valve_left = 0;
    uint8_t aircond_valve_right = 0;
    uint8_t bleed_valve_left = 0;
    uint8_t bleed_valve_right = 0;
    uint8_t engine_bleed_available_1 = 0;
    uint8_t engine_bleed_available_2 = 0;
    uint8_t vent_indiv_switch = 0;
    uint8_t bleed_switch_left = 1;   // 0 F, 1 O
    uint8_t bleed_switch_right = 1;
    uint8_t bleed_guard_open_left = 0;
    uint8_t bleed_guard_open_right = 0;
    uint8_t aircond_overheat_left = 0;   // 0 none, 2 indicated
    uint8_t aircond_overheat_right = 0;
    uint8_t aircond_overheat_warning = 0;
    uint8_t aircond_landing_latch = 0;   // 0 normal, 1 airborne or unpowered, 2 landed above 25 kt
    uint8_t temp_selector_cockpit = 30;  // 0..80
    uint8_t temp_selector_cabin = 30;
    uint8_t temp_mode_cockpit = 100;     // 100 AUTO, 0 ARRET, 1..12 manual position held
    uint8_t temp_mode_cabin = 100;
    uint8_t temp_manual_cockpit = 2;     // 2 FROID, 3 CHAUD
    uint8_t temp_manual_cabin = 4;       // 4 FROID, 5 CHAUD
    uint8_t temp_manual_request = 0;     // 2, 3 cockpit; 4, 5 cabin
    float temp_selected_cockpit = 15.0f;
    float temp_selected_cabin = 15.0f;
    float temp_cockpit = 15.0f;
    float temp_cabin = 15.0f;
    float duct_temp_cockpit = 15.0f;
    float duct_temp_cabin = 15.0f;
    uint8_t vent_fog_switch = 0;
    int16_t duct_temp_cockpit_shown = 0;  // what the four indicators show, whole degrees
    int16_t duct_temp_cabin_shown = 0;
    int16_t temp_cockpit_shown = 0;
    int16_t temp_cabin_shown = 0;

    // --- Cabin pressurisation
    float cabin_altitude_ft = 0.0f;
    float cabin_diff_psi = 0.0f;
    uint8_t cabin_excess_alarm = 0;
    uint8_t cabin_excess_altitude = 0;
    int16_t cabin_alt_setting_ft = 0;       // -1000..10000, steps of 100
    int16_t cabin_rate_setting_fpm = 500;   // 50..2000, steps of 50
    int16_t cabin_rate_fpm = 0;
    uint8_t cabin_regime = 0;               // 0 normal, 1 maximum differential, 2 at it, 3 minimum
    uint8_t cabin_regime_timer_running = 0;
    uint32_t cabin_regime_deadline = 0;
    uint8_t cabin_pressurised = 0;
    float cabin_max_diff_dial = 0.0f;
    float cabin_max_diff_angle = 0.0f;
    float cabin_baro_setting = 1013.0f;     // hPa, 950..1050, steps of 0.5
    uint8_t cabin_manual_regulation = 100;  // 100 F, 0 A, 1..10 held at O
    uint8_t cabin_manual_valve_indicator = 0;
    uint8_t cabin_ground_valve = 0;         // 0 closed, 1 open, 2 moving
    uint8_t cabin_ground_valve_timer_running = 0;
    uint32_t cabin_ground_valve_deadline = 0;
    uint8_t cabin_disc_window_running = 0;  // the controller's second disc, 50 ticks
    uint32_t cabin_disc_window_deadline = 0;
    uint8_t cabin_alti_window_running = 0;  // the altimeter's setting window, 100 ticks
    uint32_t cabin_alti_window_deadline = 0;
    double cabin_alti_long_pointer = 0.0;   // thousands of feet, -10..10
    double cabin_alti_short_pointer = 0.0;  // hundreds of feet, -10..10
    double cabin_alti_scale_offset = 0.0;
    int32_t cabin_diff_needle = 0;          // thousandths of psi

    // --- Ice protection
    uint8_t engine_icing_warning = 0;
    uint8_t pitot_heat_switch_1 = 0;
    uint8_t pitot_heat_switch_2 = 0;
    uint8_t stall_vane_heat_switch = 0;

    // --- Exterior lights
    uint8_t beacon_switch_on = 0;
    uint8_t nav_lights_switch_pos = 0;

    // --- Warning lights
    uint8_t alarm_engine_fire = 0;
    uint8_t alarm_fuel_press_1 = 0;
    uint8_t alarm_fuel_press_2 = 0;
    uint8_t alarm_fuel_temp_left = 0;
    uint8_t alarm_fuel_temp_right = 0;
    uint8_t alarm_generator = 0;
    uint8_t alarm_hyd_level = 0;
    uint8_t alarm_icing = 0;
    uint8_t alarm_oil_press_1 = 0;
    uint8_t alarm_oil_press_2 = 0;
    uint8_t alarm_red_brake = 0;
    uint8_t alarm_servo = 0;
    uint8_t alarm_spare = 0;
    uint8_t hyd_blue_level_alarm = 0;
    uint8_t hyd_green_level_alarm = 0;
    uint8_t master_warning_source = 0;
    uint8_t overspeed_warning_active = 0;

    // --- Failures and easy-start panel
    uint8_t hyd_green_leak_failure = 0;
    uint8_t hyd_green_loss_failure = 0;
    uint8_t hyd_pump_green_1_failed = 0;
    uint8_t hyd_pump_green_2_failed = 0;
    uint8_t load_sequence_step = 0;
    uint8_t opt_engine_1_fail = 0;
};

// The one instance.
extern AircraftState state;

// A flag is tested as equal to 1: any other value, also one outside the coding, is off.
constexpr bool is_on(uint8_t flag) { return flag == 1; }

}  // namespace zentavio
