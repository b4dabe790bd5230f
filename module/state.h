// The aircraft state block: every variable through which the gauges communicate,
// and every other piece of mutable module data, in one record with one instance.
//
// Each variable has one owning system, which writes it; any system may read it. The
// initial values are those of a fresh flight: the module starts from them on load.
// Systems add their private variables to their own section.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include "module/gauges.h"
#include "radios/digit_drum.h"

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
    // private to the flight-director computer
    double fd_nominal_approach_vs = -850.0;
    double fd_vs_sample_240 = -850.0;
    double fd_vs_sample_220 = -850.0;
    double fd_vs_sample_202 = -850.0;
    double fd_vs_sample_mean = -850.0;
    double fd_pitch_command = 6.0;
    double fd_glideslope_pitch_command = 0.0;
    double fd_approach_pitch_command = 0.0;
    double fd_heading_error = 6.0;
    int32_t fd_heading_bank_step = 0;
    double fd_heading_roll_command = 6.0;
    double fd_drift_corrected_course = 0.0;
    double fd_capture_band = 0.0;
    uint8_t fd_band_hysteresis_outer = 0;
    uint8_t fd_band_hysteresis_inner = 0;
    int32_t fd_nav_intercept_angle = 0;
    double fd_nav_heading_error = 6.0;
    int32_t fd_nav_bank_step = 0;
    double fd_nav_roll_command = 6.0;
    uint8_t fd_heading_toward_course = 0;
    double fd_gs_update_due = 0.0;
    uint8_t fd_roll_capture_heading = 0;
    uint8_t fd_roll_capture_nav = 0;
    uint8_t fd_roll_capture_nav_reversed = 0;
    uint8_t fd_roll_capture_approach = 0;
    uint8_t fd_pitch_capture = 0;
    uint8_t fd_glideslope_pitch_capture = 0;
    uint8_t adi_bank_erecting = 0;
    uint8_t adi_pitch_erecting = 0;

    // --- Course deviation indicator
    uint8_t nav_glideslope_available = 0;
    uint8_t nav_localizer_tuned = 0;
    uint8_t pdi_pointer_mode = 1;  // 1 course, 2 reciprocal, 3 slewing to the course, 4 to the reciprocal
    int32_t pdi_course_deg = 0;
    uint32_t pdi_reciprocal_course = 0;
    uint32_t pdi_pointer_angle = 0;
    uint16_t pdi_slewing = 0;  // 360 while the pointer slews
    uint16_t pdi_course_knob_angle = 0;
    int32_t pdi_course_wrap = 0;  // the course a 10 degree step across north reaches
    double pdi_glideslope_pointer = 0.0;
    double pdi_lateral_deviation = 0.0;
    uint8_t pdi_glideslope_flag = 0;
    uint8_t pdi_nav_flag = 0;
    uint32_t pdi_digit_hundreds = 0;
    uint32_t pdi_digit_tens = 0;
    double pdi_digit_units = 0.0;
    double pdi_wheel_hundreds = 0.0;
    double pdi_wheel_tens = 0.0;
    double pdi_wheel_units = 0.0;

    // --- Airspeed indicators
    double ias_display_kt = 40.0;
    double ias_display_units_kt = 40.0;
    int32_t ias_display_hundreds = 0;  // whole hundreds of the displayed airspeed
    uint32_t ias_marker_low = 45;      // 0..87, knots modulo 100
    uint32_t ias_marker_high = 90;     // 3..90
    double ias_vrf_kt = 131.0;
    double ias_vr_kt = 136.0;
    double ias_vapp_kt = 125.0;
    uint32_t ias_vr_whole_kt = 134;
    double ias_v1_kt = 122.0;
    uint8_t ias_takeoff_speeds_request = 0;
    uint8_t ias_landing_speeds_request = 0;
    uint8_t ias_takeoff_speeds_applied = 0;
    uint8_t ias_landing_speeds_applied = 0;
    uint32_t ias_takeoff_placard_until = 0;
    uint32_t ias_landing_placard_until = 0;
    uint8_t ias_callout_80_done = 0;
    uint8_t ias_callout_v1_done = 0;
    uint8_t ias_callout_vr_done = 0;
    uint8_t ias_speed_card_shown = 0;
    double ias_total_weight_kg = 0.0;
    uint8_t ias_card_vrf_tens = 0;  // the card's digit wheels
    uint8_t ias_card_vrf_units = 0;
    uint8_t ias_card_second_tens = 0;  // Vr on the ground, Vapp in flight
    uint8_t ias_card_second_units = 0;

    // --- Altimeters
    uint8_t radio_altimeter_switch_on = 0;
    double radio_altimeter_height_ft = 0.0;
    uint8_t radio_altimeter_knob_angle = 0;
    uint8_t radio_altimeter_warming = 0;
    uint32_t radio_altimeter_warmup_until = 0;
    double altimeter_hundreds_pointer = 0.0;
    double altimeter_thousands_tape = 50.0;
    double altimeter_inches_setting = 0.0;  // inches of mercury x 100
    double altimeter_millibar_setting = 0.0;
    double altimeter_inches_wheels[4] = {0.0, 0.0, 0.0, 0.0};  // units, tens, hundreds, thousands
    double altimeter_millibar_wheels[4] = {0.0, 0.0, 0.0, 0.0};
    // The settings the wheels were last set from (none yet: not a number).
    double altimeter_inches_wheels_from = std::numeric_limits<double>::quiet_NaN();
    double altimeter_millibar_wheels_from = std::numeric_limits<double>::quiet_NaN();

    // --- Radio navigation indicators
    uint32_t selected_heading_deg = 0;
    uint32_t vor_rmi_selected_heading = 0;
    uint16_t vor_rmi_knob_angle = 0;
    uint16_t adf_rmi_knob_angle = 0;
    double vor_rmi_card_heading = 0.0;
    double adf_rmi_card_heading = 0.0;
    double vor_rmi_marker_angle = 0.0;
    double adf_rmi_marker_angle = 0.0;
    double vor_rmi_nav1_needle = 0.0;
    double vor_rmi_nav2_needle = 0.0;
    double adf_rmi_adf1_needle = 0.0;
    double adf_rmi_adf2_needle = 0.0;
    double adf2_radial_rad = 0.0;
    uint8_t heading_readout_request = 0;
    uint8_t heading_readout_shown = 0;
    uint32_t heading_readout_start_tick = 0;
    uint32_t heading_readout_hundreds = 0;
    uint32_t heading_readout_tens = 0;
    uint32_t heading_readout_units = 0;
    uint32_t heading_readout_wheel_hundreds = 0;  // the digit each wheel drew last
    uint32_t heading_readout_wheel_tens = 0;
    uint32_t heading_readout_wheel_units = 0;
    uint8_t aircond_noise_state = 0;
    uint32_t aircond_noise_deadline = 0;
    uint8_t dme_selector = 1;
    uint8_t dme_flag_in_view = 0;
    double dme_distance = 0.0;
    double dme_hundreds = 0.0;
    double dme_tens = 0.0;
    double dme_units = 0.0;
    double dme_wheel_hundreds = 0.0;
    double dme_wheel_tens = 0.0;
    double dme_wheel_units = 0.0;

    // --- Standby horizon
    double standby_bank_display = 0.0;  // host sign: positive left wing down
    uint8_t standby_bank_erecting = 0;
    double standby_pitch_display = 0.0;  // host sign: positive nose down
    uint8_t standby_pitch_erecting = 0;

    // --- Other flight instruments
    double flap_indicator_left_deg = 0.0;
    double flap_indicator_right_deg = 0.0;
    double vsi_vertical_speed_fpm = 0.0;
    double turn_needle_value = 0.0;
    double inclinometer_ball_x = 0.0;
    double inclinometer_ball_y = 0.0;
    double mach_target = 0.0;
    double mach_display = 0.0;  // thousandths of the dial
    double tat_display_c = 0.0;
    uint8_t flap_face_shown = 0;
    uint8_t flap_face_popup_done = 0;
    uint8_t flap_face_retract_latch = 0;
    double clock_hour_hand = 0.0;
    uint32_t clock_bezel_angle = 0;  // 0..354 in steps of 6
    uint8_t clock_set_mode = 0;
    uint8_t chrono_running = 0;
    uint8_t chrono_reset_request = 0;
    uint32_t chrono_seconds = 0;  // 0..60
    uint32_t chrono_minutes = 0;  // 0..15
    uint32_t chrono_reference_s = 0;  // whole seconds of the day; 0 not set

    // --- Autopilot
    uint8_t ap_engaged_by_button = 0;
    uint8_t ap_glide_mode = 0;
    uint8_t ap_pitch_hold_engaged = 0;
    double ap_pitch_reference_deg = 0.0;
    double ap_pitch_error_deg = 0.0;
    uint8_t ap_pitch_in_band = 0;
    int32_t ap_vs_reference_fpm = 0;
    int32_t ap_alt_reference_ft = 0;
    uint8_t ap_alt_hold_selected = 0;
    uint8_t ap_alt_soft_selected = 0;
    uint8_t ap_alt_capture_state = 0;  // 0 idle, 1 capturing, 2 captured
    uint8_t ap_hdg_sel = 0;
    uint8_t ap_nav_mode = 0;  // LOC-VOR: 0 off, 1 VOR, 2 NAV, 3 LOC
    uint8_t ap_go_around = 0;
    uint8_t ap_turn_knob_active = 0;
    int32_t ap_selected_bank_deg = 0;  // -30..30, negative left
    int32_t ap_roll_bias = 0;
    int32_t ap_bank_deg = 0;  // right wing down positive
    int32_t ap_elevator_push = 0;
    uint8_t ap_coordination_active = 0;
    double ap_auto_coordination_result = 0.0;
    int32_t ap_rudder_command = 0;
    uint8_t ap_rudder_state = 5;  // 1 active, 2 re-centring, 0 idle, 5 idle without re-centring
    uint8_t ap_wheel_up_clicked = 0;
    uint8_t ap_wheel_dn_clicked = 0;
    uint8_t ap_wheel_timer_running = 0;
    uint32_t ap_wheel_timer_deadline = 0;
    uint8_t ap2_wheel_up_clicked = 0;
    uint8_t ap2_wheel_dn_clicked = 0;
    uint8_t ap2_wheel_timer_running = 0;
    uint32_t ap2_wheel_timer_deadline = 0;

    // --- Flight-director mode selector
    uint8_t fd_heading_select = 0;
    uint8_t fd_mode = 3;
    double fd_pitch_reference = 0.0;
    uint8_t fd_wheel_flip = 0;

    // --- Autopilot readiness
    uint8_t ap_off_alarm = 0;
    uint8_t ap_off_warning_state = 0;
    uint8_t ap_ready = 0;
    uint8_t ap_ready_switch = 0;
    uint8_t ap_disconnect_state = 0;
    uint8_t ap_off_lamp = 0;
    uint8_t ap_off_lamp_timer_running = 0;
    uint32_t ap_off_lamp_deadline = 0;

    // --- NAV/COM boxes
    uint8_t vor1_selector = 3;
    uint8_t vor2_selector = 3;
    uint8_t vhf1_selector = 1;      // 0 off, 1 on
    uint8_t vhf2_selector = 1;
    uint8_t nav1_ident_switch = 0;  // 0 DC (audio off), 1 SC (audio on)
    uint8_t nav2_ident_switch = 0;
    // Window drums: last digit, tenths, units, tens, leading digit.
    DigitDrum nav1_drums[5] = {{2}, {10}, {10}, {10}, {4}};
    DigitDrum com1_drums[5] = {{4}, {10}, {10}, {10}, {4}};
    DigitDrum nav2_drums[5] = {{2}, {10}, {10}, {10}, {4}};
    DigitDrum com2_drums[5] = {{4}, {10}, {10}, {10}, {4}};

    // --- ADF boxes
    uint8_t adf1_function = 1;
    uint8_t adf2_function = 1;
    uint8_t adf1_cw_switch = 1;     // 1 CW, 0 VOICE
    uint8_t adf2_cw_switch = 1;
    uint8_t adf1_sharp_switch = 1;  // 1 SHARP, 0 BROAD
    uint8_t adf2_sharp_switch = 1;
    int8_t adf1_loop = 0;           // -30..30
    int8_t adf2_loop = 0;
    uint8_t adf1_fine_tune = 0;
    uint8_t adf2_fine_tune = 0;
    double adf1_frequency_khz = 0.0;  // the simulator's last answer
    double adf2_frequency_khz = 0.0;
    // Window drums: tenths, units, tens, hundreds, thousands.
    DigitDrum adf1_drums[5] = {{10}, {10}, {10}, {10}, {2}};
    DigitDrum adf2_drums[5] = {{10}, {10}, {10}, {10}, {2}};

    // --- Transponder
    uint8_t xpdr_mode = 2;  // 0 OFF, 1 STBY, 2 A, 3 B
    uint8_t xpdr_norm_switch = 1;
    uint8_t xpdr_tr_switch = 1;
    uint8_t xpdr_ar_switch = 1;
    uint8_t xpdr_ident_timer = 0;
    // Window drums: units, tens, hundreds, thousands.
    DigitDrum xpdr_drums[4] = {{8}, {8}, {8}, {8}};

    // --- SELCAL, radar, HF, signs
    uint8_t marker_selector = 1;
    uint8_t pax_sign_lower = 0;
    uint8_t pax_sign_upper = 0;
    uint8_t radar_range = 0;           // 0 ARRET, 1 ATT, 2 20, 3 50, 4 150
    uint8_t radar_contour_switch = 0;  // 1 up, 0 down
    uint8_t radar_stab_switch = 0;

    // --- Engine start
    uint8_t start_master_switch = 0;
    uint8_t start_selector_pos = 0;
    uint8_t starter_1_running = 0;
    uint8_t starter_2_running = 0;
    uint8_t starter_supply_voltage = 0;
    uint8_t start_request_1 = 0;
    uint8_t start_request_2 = 0;
    uint8_t start_timer_1_armed = 0;
    uint8_t start_timer_2_armed = 0;
    uint32_t start_deadline_1 = 0;  // tick counter value at which the sequence ends
    uint32_t start_deadline_2 = 0;
    uint8_t relight_hold_1 = 0;
    uint8_t relight_hold_2 = 0;

    // --- HP/LP levers
    uint8_t hp_cock_open_1 = 1;
    uint8_t hp_cock_open_2 = 1;
    uint8_t lp_cock_open_1 = 1;
    uint8_t lp_cock_open_2 = 1;
    int32_t throttle_lever_1_travel = 0;  // drawn lever: 0 full forward .. 100 idle, 110 at HP cut-off
    int32_t throttle_lever_2_travel = 0;

    // --- Engine instruments
    uint8_t synchro_switch_on = 0;
    double rpm_1_shown = 0.0;
    double rpm_2_shown = 0.0;
    double rpm_1_hundreds = 0.0;
    double rpm_2_hundreds = 0.0;
    double egt_1_shown = 0.0;
    double egt_2_shown = 0.0;
    double fuel_flow_1_shown = 0.0;
    double fuel_flow_2_shown = 0.0;
    double oil_pressure_1_shown = 0.0;
    double oil_pressure_2_shown = 0.0;
    double oil_temp_1_shown = 15.0;
    double oil_temp_2_shown = 15.0;
    uint8_t nozzle_lamp_1_state = 0;  // 0..5, lit in 3..5
    uint8_t nozzle_lamp_2_state = 0;
    uint8_t synchro_selector = 90;    // 150, 90 (off) or 20
    int32_t synchro_speed_diff = 0;
    uint8_t synchro_half_period = 0;  // ticks
    int32_t synchro_phase_tick = 0;
    uint8_t synchro_cycle_state = 0;  // 0 idle or handed over, 1 lit, 2 dark
    uint8_t synchro_cycle_phase = 0;  // the same, on the alternate periods
    uint8_t jpt_regulator_switch = 1; // 1 up, 0 down

    // --- Fire protection
    uint8_t engine_1_fire = 0;
    uint8_t engine_1_fire_state = 0;  // 0 none, 1 burning, 3 extinguished
    uint8_t engine_2_fire = 0;
    uint8_t extinguisher_1_fired = 0;
    uint8_t extinguisher_2_fired = 0;
    int32_t fire_throttle_1_target = 0;  // host throttle units
    uint8_t fire_lamp_1_lit = 0;
    uint8_t fire_lamp_2_lit = 0;
    int32_t throttle_digits_1[3] = {0, 0, 0};  // hundreds, tens, units of the throttle in percent
    int32_t throttle_digits_2[3] = {0, 0, 0};
    uint8_t throttle_readout_mode = 0;  // 0 automatic, 2 being switched off, 1 off
    uint8_t throttle_readout_trigger = 0;  // 0, 1 movement seen, 2 seen again while shown
    uint8_t throttle_readout_running = 0;
    uint32_t throttle_readout_deadline = 0;  // ticks
    uint8_t throttle_sample_phase = 0;  // 0 store, 1 compare
    int32_t throttle_stored_pct[2] = {0, 0};
    int32_t throttle_read_pct[2] = {0, 0};
    uint8_t throttle_off_label_running = 0;
    uint32_t throttle_off_label_deadline = 0;  // ticks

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
    int16_t fuel_pressure_1_shown = 0;
    int16_t fuel_pressure_2_shown = 0;
    uint8_t fuel_demand_1 = 0;
    uint8_t fuel_demand_2 = 0;
    uint8_t fuel_crossfeed_open = 0;
    uint8_t aux_pump_1_running = 0;
    uint8_t aux_pump_2_running = 0;
    uint8_t main_emergency_pump_1_running = 0;
    uint8_t main_emergency_pump_2_running = 0;
    uint8_t main_pump_1_running = 0;
    uint8_t main_pump_2_running = 0;
    uint8_t aux_emergency_pump_1_running = 1;
    uint8_t aux_emergency_pump_2_running = 1;
    uint8_t fuel_low_pressure_lamp_1 = 0;
    uint8_t fuel_low_pressure_lamp_2 = 0;

    // --- Fuel quantity
    double main_tank_1_kg = 200.0;
    double main_tank_2_kg = 200.0;
    double fuel_main_1_litres = 0.0;
    double fuel_main_2_litres = 0.0;
    double fuel_main_1_shown = 0.0;  // kg
    double fuel_main_2_shown = 0.0;
    uint8_t fuel_main_1_test = 0;
    uint8_t fuel_main_2_test = 0;
    uint8_t fuel_main_1_test_phase = 0;  // 0 sweeping up, 1 sweeping down
    uint8_t fuel_main_2_test_phase = 0;
    double fuel_aux_1_litres = 0.0;  // tenths of a litre
    double fuel_aux_2_litres = 0.0;
    double fuel_aux_1_value = 0.0;  // tenths of a kg
    double fuel_aux_2_value = 0.0;
    double fuel_aux_1_shown = 0.0;
    double fuel_aux_2_shown = 0.0;
    uint8_t fuel_aux_1_test = 0;
    uint8_t fuel_aux_2_test = 0;
    uint8_t fuel_aux_1_test_phase = 0;
    uint8_t fuel_aux_2_test_phase = 0;
    double fuel_used_1_kg = 0.0;
    double fuel_used_2_kg = 0.0;
    double fuel_used_1_next_time = 0.0;  // host clock, s
    double fuel_used_2_next_time = 0.0;
    uint8_t fuel_used_1_armed = 0;
    uint8_t fuel_used_2_armed = 0;
    uint8_t fuel_used_1_reset = 0;
    uint8_t fuel_used_2_reset = 0;
    uint8_t fuel_used_1_knob_timer = 0;  // cycles
    uint8_t fuel_used_2_knob_timer = 0;
    double fuel_used_1_places[5] = {0, 0, 0, 0, 0};  // units .. ten-thousands
    double fuel_used_2_places[5] = {0, 0, 0, 0, 0};
    double fuel_used_1_drums[5] = {0, 0, 0, 0, 0};
    double fuel_used_2_drums[5] = {0, 0, 0, 0, 0};
    double fuel_used_1_places_kg = 0.0;  // the fuel used the places and drums were last worked out for
    double fuel_used_2_places_kg = 0.0;

    // --- Fuel heating
    uint8_t fuel_heat_left_a = 0;
    uint8_t fuel_heat_left_b = 0;
    uint8_t fuel_heat_right_a = 0;
    uint8_t fuel_heat_right_b = 0;
    float fuel_temperature_left = 15.0f;
    float fuel_temperature_right = 15.0f;
    double fuel_temp_1_shown = -80.0;
    double fuel_temp_2_shown = -80.0;
    int8_t fuel_heater_1_switch = 0;  // -1 closed, 0 auto, 1..10 open (cycles left)
    int8_t fuel_heater_2_switch = 0;

    // --- Hydraulic circuits
    uint8_t hyd_blue_low_level = 0;
    uint16_t hyd_blue_pressure = 0;
    uint8_t hyd_green_low_level = 0;
    uint16_t hyd_green_pressure = 0;
    uint16_t hyd_red_pressure = 2500;
    uint16_t hyd_yellow_pressure = 0;
    uint8_t hyd_valve_blue_1_switch = 1;
    uint8_t hyd_valve_blue_2_switch = 1;
    uint8_t hyd_valve_green_1_switch = 1;
    uint8_t hyd_valve_green_2_switch = 1;
    uint16_t hyd_yellow_pump_1_pressure = 0;
    uint16_t hyd_yellow_pump_2_pressure = 0;
    uint8_t red_pump_selector = 0;
    // Engine-driven pumps behind their isolation valves (travel 0 closed .. 30 open).
    uint16_t hyd_pump_green_1_pressure = 0;
    uint16_t hyd_pump_green_2_pressure = 0;
    uint16_t hyd_pump_blue_1_pressure = 0;
    uint16_t hyd_pump_blue_2_pressure = 0;
    uint8_t hyd_pump_green_1_regulating = 0;
    uint8_t hyd_pump_green_2_regulating = 0;
    uint8_t hyd_pump_blue_1_regulating = 0;
    uint8_t hyd_pump_blue_2_regulating = 0;
    uint8_t hyd_valve_green_1_travel = 30;
    uint8_t hyd_valve_green_2_travel = 30;
    uint8_t hyd_valve_blue_1_travel = 30;
    uint8_t hyd_valve_blue_2_travel = 30;
    uint8_t hyd_valve_guard_open = 0;
    // Reservoirs, in gauge units (below 20 is low), and the green leak model.
    uint16_t hyd_green_level = 60;
    uint16_t hyd_blue_level = 60;
    uint16_t hyd_green_level_shown = 60;
    uint16_t hyd_blue_level_shown = 60;
    uint32_t hyd_green_leak_base = 60;
    int32_t hyd_leak_flap_count = 0;
    uint8_t hyd_green_alarm_switch = 0;  // 0 normal (up), 1 cancel (down)
    uint8_t hyd_blue_alarm_switch = 0;
    uint8_t hyd_green_level_test = 0;
    uint8_t hyd_blue_level_test = 0;
    // Yellow electric pumps: state 0 idle, 1 charging, 2 unloading.
    uint8_t hyd_yellow_pump_1_state = 0;
    uint8_t hyd_yellow_pump_2_state = 0;
    uint8_t hyd_yellow_pump_1_latch = 0;
    uint8_t hyd_yellow_pump_2_latch = 0;
    uint8_t yellow_pump_selector = 1;
    // Red emergency pump and the emergency flap sampler.
    uint8_t red_pump_spinup = 0;          // 0..30
    uint8_t red_pump_state = 0;           // 0 regulated or idle, 1 charging, 2 unloading
    uint8_t red_circuit_charged = 0;
    uint8_t red_brake_bleed = 0;          // 0 released, 1 to be charged, 2 charged
    uint8_t emergency_flaps_moving = 0;
    uint8_t flap_sampling = 0;
    uint32_t flap_sample_deadline = 0;    // tick counter
    float flap_sample_angle = 0.0f;       // degrees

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
    uint16_t normal_brake_pressure_1 = 0;
    uint16_t normal_brake_pressure_2 = 0;
    uint16_t brake_normal_supply_shown = 0;
    uint16_t brake_standby_supply_shown = 0;
    uint8_t servo_main_selector = 0;     // 0 blue and green (centre), 1 blue (up), 2 green (down)
    uint8_t artificial_feel_switch = 1;  // 1 on (up), 0 off (down)
    uint8_t servo_green_jam_test = 0;
    uint8_t servo_blue_low_test = 0;
    uint8_t servo_blue_jam_test = 0;
    uint8_t servo_green_low_test = 0;

    // --- Hydraulic loss effects
    uint8_t brake_loss_state = 0;
    uint8_t flight_controls_frozen = 0;

    // --- Levers
    uint8_t gear_indication_inhibit = 0;
    uint8_t parking_brake_lever_pos = 0;  // 0 released, 1 intermediate, 2 set
    uint8_t speedbrake_lever_pos = 0;     // 0 retracted, 1 extended, 2 moved to extend without green
    float flap_lever_pos = 0.0f;          // notches, 0..5
    uint8_t flap_hyd_pulse_state = 0;     // emergency flap drive: 0, 1, 2, 3, or 6 restoring
    uint8_t gear_lever_pos = 0;           // 0 neutral, 1 down, 2 up
    int32_t gear_position_int = 0;
    int32_t gear_emergency_max_pos = 0;
    uint8_t gear_warning_active = 0;
    uint8_t gear_horn_silenced = 0;
    uint8_t gear_horn_test = 0;

    // --- Indicators
    uint8_t trim_lamp_test_count = 0;
    uint16_t airbrake_position_threshold = 1000;
    double forward_door_position = 0.0;
    uint8_t forward_door_switch = 0;
    uint8_t stairs_switch = 0;
    double stairs_position = 0.0;
    uint8_t chute_deployed = 0;
    uint8_t cabin_door_lamp_test = 0;
    uint8_t hold_door_lamp_test = 0;
    uint8_t ground_power_lamp_test = 0;
    uint8_t surface_indicators_shown = 0;
    double elevator_indicator_value = 0.0;  // host units
    double aileron_indicator_value = 0.0;
    double rudder_indicator_value = 0.0;
    double trim_strip_value = 8.0;  // 0..16, 8 neutral
    double trim_corr_value = 0.0;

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
    uint8_t water_separator_drain_switch = 0;
    uint8_t windshield_heat_front = 0;  // 0 A, 1 NORMAL, 2 FORT
    uint8_t windshield_heat_side = 0;
    uint8_t engine_anti_ice_mode = 1;   // 1 REDUIT, 2 FORT
    uint8_t engine_anti_ice_switch_1 = 0;
    uint8_t engine_anti_ice_switch_2 = 0;
    uint8_t engine_anti_ice_valve_1 = 0;  // 0 closed .. 100 open
    uint8_t engine_anti_ice_valve_2 = 0;
    uint8_t wing_anti_ice_mode = 1;       // 1 NORMAL, 2 FORT
    uint8_t wing_valve_switch_left = 0;
    uint8_t wing_valve_switch_right = 0;
    uint8_t wing_valve_left = 0;          // 0 closed .. 100 open
    uint8_t wing_valve_right = 0;
    int8_t wing_heat_control = 100;       // 100 AUTO, 0 ARRET, negative FROID, positive CHAUD
    uint8_t icing_conditions = 0;
    uint8_t engine_icing_lamp = 0;        // latched
    uint8_t engine_icing_timer_armed = 0;
    uint32_t engine_icing_timer_until = 0;  // tick
    uint8_t anti_ice_lamp_test_1 = 0;
    uint8_t anti_ice_lamp_test_2 = 0;
    float wing_duct_temperature = 15.0f;
    int16_t wing_duct_temperature_shown = 0;
    float wing_skin_temperature = 15.0f;
    float wing_skin_temperature_shown = 0.0f;

    // --- Exterior lights
    uint8_t beacon_switch_on = 0;
    uint8_t nav_lights_switch_pos = 0;  // 0 A, 1 FIXE, 2 CLIGNOT.
    uint8_t nacelle_lights_switch_on = 0;
    uint8_t taxi_lights_switch_on = 0;
    uint8_t nav_flasher_started = 0;
    uint32_t nav_flasher_start_tick = 0;
    uint32_t nav_flasher_period_tick = 0;
    int8_t landing_light_extend_switch = 0;  // -100 RENTRE, 0 A, +100 SORTI; springs back
    uint8_t landing_light_switch_on = 0;
    uint8_t landing_lights_extended = 0;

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
    uint8_t servo_lamp_1 = 0;  // 0 off, 1 lit, 2 pressure restored
    uint8_t servo_lamp_2 = 0;
    uint8_t stall_lamp = 0;    // each lamp's condition as last evaluated
    uint8_t overspeed_lamp = 0;
    uint8_t oil_press_1_lamp = 0;
    uint8_t oil_press_2_lamp = 0;
    uint8_t fuel_press_1_lamp = 0;
    uint8_t fuel_press_2_lamp = 0;
    uint8_t fuel_temp_left_lamp = 0;
    uint8_t fuel_temp_right_lamp = 0;
    uint8_t icing_lamp = 0;
    uint8_t cabin_altitude_lamp = 0;
    uint8_t generator_lamp = 0;
    uint8_t red_brake_lamp = 0;

    // --- Failures and easy-start panel
    uint8_t hyd_green_leak_failure = 0;
    uint8_t hyd_green_loss_failure = 0;
    uint8_t hyd_pump_green_1_failed = 0;
    uint8_t hyd_pump_green_2_failed = 0;
    uint8_t load_sequence_step = 0;  // 0 before the sequence, 1..10 running, 11 done
    // Options: 0 off, 2 selected (not validated yet), 1 active.
    uint8_t opt_easy_start = 0;
    uint8_t opt_cold_start = 0;
    uint8_t opt_engine_1_fail = 0;
    uint8_t opt_engine_1_fire = 0;
    uint8_t opt_engine_2_fail = 0;
    uint8_t opt_gen_1_fail = 0;
    uint8_t opt_gen_2_fail = 0;
    uint8_t opt_green_fail = 0;
    uint8_t opt_typical_events_1 = 0;
    uint8_t opt_typical_events_2 = 0;
    uint8_t opt_random_failures = 0;
    uint8_t opt_cancel_all = 0;
    uint8_t opt_engines_autostart = 0;
    uint8_t opt_elec_auto = 0;
    uint8_t opt_hyd_air_auto = 0;
    // Delays in minutes and airspeed thresholds in knots.
    uint8_t set_engine_1_fail_min = 0;
    uint8_t set_engine_1_fail_kt = 0;
    uint8_t set_engine_1_fire_min = 0;
    uint8_t set_engine_1_fire_kt = 0;
    uint8_t set_engine_2_fail_min = 0;
    uint8_t set_engine_2_fail_kt = 0;
    uint8_t set_gen_1_fail_min = 0;
    uint8_t set_gen_2_fail_min = 0;
    uint8_t set_green_fail_min = 0;
    // Minutes shown for the timed options.
    uint8_t left_engine_1_fail_min = 0;
    uint8_t left_engine_1_fire_min = 0;
    uint8_t left_engine_2_fail_min = 0;
    uint8_t left_gen_1_fail_min = 0;
    uint8_t left_gen_2_fail_min = 0;
    uint8_t left_green_fail_min = 0;
    // Time of day, whole seconds, at which each timed option was validated.
    uint32_t armed_at_engine_1_fail = 0;
    uint32_t armed_at_engine_1_fire = 0;
    uint32_t armed_at_engine_2_fail = 0;
    uint32_t armed_at_gen_1_fail = 0;
    uint32_t armed_at_gen_2_fail = 0;
    uint32_t armed_at_green_fail = 0;
    uint8_t validation_pending = 0;  // 2 while something waits for VALID
    uint8_t options_sum = 0;
    uint8_t options_sum_validated = 0;
    // Random failures: the type drawn is the counter's phase on the cycle a selection
    // falls due; the first one 56 s after the option turns active, then every 1080 s.
    uint8_t random_counter = 0;        // 1..9 while active, 0 otherwise
    uint8_t random_failure_type = 0;   // 0 none, 1..9
    uint8_t random_phase = 0;          // flips at every selection
    uint32_t random_schedule_from_s = 0;  // time of day, whole seconds, of activation or the last selection
    uint16_t random_next_delay_s = 56;    // seconds from then to the next selection
    uint8_t typical_2_fire_done = 0;
};

// The one instance.
ZV_INTERNAL extern AircraftState state;

// A flag is tested as equal to 1: any other value, also one outside the coding, is off.
constexpr bool is_on(uint8_t flag) { return flag == 1; }

}  // namespace zentavio
