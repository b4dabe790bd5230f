// After every simulator variable at an extreme and every click area pressed with every
// mouse action, each coded variable of the state block (switch positions, selector codes,
// flags, counters) still holds a value of its coding. The gauges are driven below the host
// interface so that the state block itself can be read; the host-level robustness test
// checks what the simulator sees.
#include <cmath>
#include <limits>

#include "tests/module_fixture.h"

namespace zentavio {
namespace {

// Drives the module's gauges directly through the null-terminated header array in Linkage. It
// forces every simulator variable to an extreme value and hits every click area, then checks that
// each listed variable of the state block is still within its coded range. coded_variables gives
// each variable a name, a reader made by ZV_CODED, and an inclusive lowest..highest range. For
// each extreme value the test writes host.vars, alternates three update passes with two rounds of
// clicks, and then reads every variable from state. Nothing resets state between values, so each
// extreme starts from whatever the previous one left.
struct CodedVariable {
    const char* name;
    int64_t (*read)(const AircraftState&);
    int64_t lowest;
    int64_t highest;
};

#define ZV_CODED(variable, lowest, highest) \
    CodedVariable { #variable, [](const AircraftState& s) { return static_cast<int64_t>(s.variable); }, lowest, highest }

// clang-format off
constexpr CodedVariable coded_variables[] = {
    // Diagnostic gauge and sound bank
    ZV_CODED(diagnostic_page, 0, 1),
    ZV_CODED(sound_volume_step, -15, 15),
    // Panel windows and lighting
    ZV_CODED(gear_doors_window_step, 0, 2),
    ZV_CODED(loading_panel_seen, 0, 1),
    ZV_CODED(panel_buttons_visible, 0, 1),
    ZV_CODED(start_choice, 0, 2),
    ZV_CODED(overview_hover, 0, 8),
    ZV_CODED(atc_window_open, 0, 1),
    ZV_CODED(loading_hover, 0, 2),
    ZV_CODED(panel_night_lighting, 0, 1),
    ZV_CODED(panel_light_state, 0, 5),
    // DC network
    ZV_CODED(battery_capacity, 0, 1800),
    ZV_CODED(battery_charge, 0, 1800),
    ZV_CODED(battery_switch_pos, 0, 2),
    ZV_CODED(dc_bus_powered, 0, 1),
    ZV_CODED(emergency_battery_bus_powered, 0, 1),
    ZV_CODED(emergency_selector_pos, 1, 2),
    ZV_CODED(extinguisher_bus_powered, 0, 1),
    ZV_CODED(gen1_current, 0, 60),
    ZV_CODED(gen2_current, 0, 60),
    ZV_CODED(generator_bus_powered, 0, 1),
    ZV_CODED(ground_power_available, 0, 1),
    ZV_CODED(ground_power_connected, 0, 1),
    ZV_CODED(ground_power_plugged, 0, 1),
    ZV_CODED(ground_power_requested, 0, 1),
    ZV_CODED(hyd_panel_powered, 0, 1),
    ZV_CODED(master_switch_pos, 0, 2),
    ZV_CODED(onboard_battery_bus_powered, 0, 1),
    ZV_CODED(pp21_powered, 0, 1),
    ZV_CODED(pp22_powered, 0, 1),
    ZV_CODED(pp23_powered, 0, 1),
    ZV_CODED(pp24_powered, 0, 1),
    ZV_CODED(pp31_powered, 0, 1),
    ZV_CODED(pp32_powered, 0, 1),
    ZV_CODED(pp33_powered, 0, 1),
    ZV_CODED(pp41_powered, 0, 1),
    ZV_CODED(pp42_powered, 0, 1),
    ZV_CODED(tadg_guard_open, 0, 1),
    ZV_CODED(tadg_supply_on, 0, 1),
    ZV_CODED(tadg_switch_on, 0, 1),
    ZV_CODED(battery_connected, 0, 1),
    ZV_CODED(emergency_battery_connected, 0, 1),
    ZV_CODED(gen1_online, 0, 1),
    ZV_CODED(gen2_online, 0, 1),
    // AC network
    ZV_CODED(ac_bus_1_powered, 0, 1),
    ZV_CODED(ac_bus_2_powered, 0, 1),
    ZV_CODED(ac_instrument_bus_powered, 0, 1),
    ZV_CODED(converter_2_standby_switch, 0, 1),
    ZV_CODED(converter_selector_pos, 0, 2),
    ZV_CODED(dc_volt_selector_pos, 0, 5),
    ZV_CODED(inverter_switch_pos, 0, 2),
    ZV_CODED(ac_phase_selector_pos, 1, 2),
    ZV_CODED(transfo_26v_selector_pos, 1, 2),
    // Circuit breakers and load shedding
    ZV_CODED(gen1_breaker_closed, 0, 1),
    ZV_CODED(gen1_switch_guard_open, 0, 1),
    ZV_CODED(gen2_breaker_closed, 0, 1),
    ZV_CODED(gen2_switch_guard_open, 0, 1),
    ZV_CODED(generator_warning, 0, 1),
    ZV_CODED(breaker_reset_switch, -12, 12),
    ZV_CODED(gen1_trip_memory, 0, 2),
    ZV_CODED(gen2_trip_memory, 0, 2),
    ZV_CODED(load_shed_selector, 0, 1),
    // Flight director, mode selector and autopilot readiness
    ZV_CODED(fd_mode, 0, 6),
    ZV_CODED(fd_nav_sense, 0, 2),
    ZV_CODED(fd_heading_select, 0, 1),
    ZV_CODED(fd_wheel_flip, 0, 1),
    ZV_CODED(fd_glideslope_state, 0, 2),
    ZV_CODED(fd_course_steering_active, 0, 1),
    ZV_CODED(fd_heading_toward_course, 0, 1),
    ZV_CODED(fd_band_hysteresis_outer, 0, 3),
    ZV_CODED(fd_band_hysteresis_inner, 0, 3),
    ZV_CODED(fd_nav_intercept_angle, 0, 20),
    ZV_CODED(fd_heading_bank_step, -25, 25),
    ZV_CODED(fd_nav_bank_step, -25, 25),
    ZV_CODED(fd_roll_capture_heading, 0, 2),
    ZV_CODED(fd_roll_capture_nav, 0, 2),
    ZV_CODED(fd_roll_capture_nav_reversed, 0, 2),
    ZV_CODED(fd_roll_capture_approach, 0, 2),
    ZV_CODED(fd_pitch_capture, 0, 1),
    ZV_CODED(fd_glideslope_pitch_capture, 0, 1),
    ZV_CODED(adi_fd_flag_in_view, 0, 1),
    ZV_CODED(adi_gyro_flag_in_view, 0, 1),
    ZV_CODED(adi_bank_erecting, 0, 1),
    ZV_CODED(adi_pitch_erecting, 0, 1),
    ZV_CODED(ap_ready_switch, 0, 1),
    ZV_CODED(ap_ready, 0, 1),
    ZV_CODED(ap_disconnect_state, 0, 1),
    ZV_CODED(ap_off_lamp, 0, 1),
    ZV_CODED(ap_off_lamp_timer_running, 0, 1),
    ZV_CODED(ap_off_alarm, 0, 2),
    ZV_CODED(ap_off_warning_state, 0, 2),
    ZV_CODED(fd_pitch_reference, -23, 23),
    // Autopilot and course deviation indicator
    ZV_CODED(ap_pitch_hold_engaged, 0, 1),
    ZV_CODED(ap_pitch_in_band, 0, 1),
    ZV_CODED(ap_alt_hold_selected, 0, 1),
    ZV_CODED(ap_alt_soft_selected, 0, 1),
    ZV_CODED(ap_alt_capture_state, 0, 2),
    ZV_CODED(ap_hdg_sel, 0, 1),
    ZV_CODED(ap_nav_mode, 0, 3),
    ZV_CODED(ap_glide_mode, 0, 1),
    ZV_CODED(ap_engaged_by_button, 0, 1),
    ZV_CODED(ap_go_around, 0, 1),
    ZV_CODED(ap_turn_knob_active, 0, 1),
    ZV_CODED(ap_selected_bank_deg, -30, 30),
    ZV_CODED(ap_coordination_active, 0, 1),
    ZV_CODED(ap_rudder_state, 0, 5),
    ZV_CODED(ap_wheel_up_clicked, 0, 1),
    ZV_CODED(ap_wheel_dn_clicked, 0, 1),
    ZV_CODED(ap_wheel_timer_running, 0, 1),
    ZV_CODED(ap2_wheel_up_clicked, 0, 1),
    ZV_CODED(ap2_wheel_dn_clicked, 0, 1),
    ZV_CODED(ap2_wheel_timer_running, 0, 1),
    ZV_CODED(nav_glideslope_available, 0, 1),
    ZV_CODED(nav_localizer_tuned, 0, 1),
    ZV_CODED(pdi_pointer_mode, 1, 4),
    ZV_CODED(pdi_slewing, 0, 360),
    ZV_CODED(pdi_course_knob_angle, 0, 360),
    ZV_CODED(pdi_glideslope_flag, 0, 1),
    ZV_CODED(pdi_nav_flag, 0, 1),
    ZV_CODED(pdi_digit_hundreds, 0, 3),
    ZV_CODED(pdi_digit_tens, 0, 9),
    // Radio navigation indicators
    ZV_CODED(selected_heading_deg, 0, 359),
    ZV_CODED(vor_rmi_selected_heading, 0, 359),
    ZV_CODED(vor_rmi_knob_angle, 0, 360),
    ZV_CODED(adf_rmi_knob_angle, 0, 360),
    ZV_CODED(heading_readout_request, 0, 1),
    ZV_CODED(heading_readout_shown, 0, 1),
    ZV_CODED(heading_readout_hundreds, 0, 3),
    ZV_CODED(heading_readout_tens, 0, 9),
    ZV_CODED(heading_readout_units, 0, 9),
    ZV_CODED(heading_readout_wheel_hundreds, 0, 3),
    ZV_CODED(heading_readout_wheel_tens, 0, 9),
    ZV_CODED(heading_readout_wheel_units, 0, 9),
    ZV_CODED(aircond_noise_state, 0, 3),
    ZV_CODED(dme_selector, 1, 2),
    ZV_CODED(dme_flag_in_view, 0, 1),
    // Radio boxes
    ZV_CODED(vhf1_selector, 0, 1),
    ZV_CODED(vhf2_selector, 0, 1),
    ZV_CODED(vor1_selector, 0, 3),
    ZV_CODED(vor2_selector, 0, 3),
    ZV_CODED(nav1_ident_switch, 0, 1),
    ZV_CODED(nav2_ident_switch, 0, 1),
    ZV_CODED(adf1_cw_switch, 0, 1),
    ZV_CODED(adf2_cw_switch, 0, 1),
    ZV_CODED(adf1_sharp_switch, 0, 1),
    ZV_CODED(adf2_sharp_switch, 0, 1),
    ZV_CODED(adf1_function, 0, 4),
    ZV_CODED(adf2_function, 0, 4),
    ZV_CODED(adf1_loop, -30, 30),
    ZV_CODED(adf2_loop, -30, 30),
    ZV_CODED(adf1_fine_tune, 0, 1),
    ZV_CODED(adf2_fine_tune, 0, 1),
    ZV_CODED(xpdr_mode, 0, 3),
    ZV_CODED(xpdr_norm_switch, 0, 1),
    ZV_CODED(xpdr_tr_switch, 0, 1),
    ZV_CODED(xpdr_ar_switch, 0, 1),
    ZV_CODED(xpdr_ident_timer, 0, 12),
    ZV_CODED(marker_selector, 0, 2),
    ZV_CODED(radar_range, 0, 4),
    ZV_CODED(radar_contour_switch, 0, 1),
    ZV_CODED(radar_stab_switch, 0, 1),
    ZV_CODED(pax_sign_upper, 0, 2),
    ZV_CODED(pax_sign_lower, 0, 1),
    ZV_CODED(nav1_drums[0].target, 0, 1),
    ZV_CODED(com1_drums[0].target, 0, 3),
    ZV_CODED(nav1_drums[3].target, 0, 9),
    ZV_CODED(adf1_drums[3].target, 0, 9),
    ZV_CODED(adf2_drums[4].target, 0, 1),
    ZV_CODED(xpdr_drums[0].target, 0, 7),
    ZV_CODED(xpdr_drums[3].target, 0, 7),
    // Engine start, HP/LP levers and fuel feed
    ZV_CODED(start_selector_pos, 0, 2),
    ZV_CODED(start_master_switch, 0, 1),
    ZV_CODED(starter_supply_voltage, 0, 130),
    ZV_CODED(starter_1_running, 0, 1),
    ZV_CODED(starter_2_running, 0, 1),
    ZV_CODED(start_request_1, 0, 1),
    ZV_CODED(start_request_2, 0, 1),
    ZV_CODED(start_timer_1_armed, 0, 1),
    ZV_CODED(start_timer_2_armed, 0, 1),
    ZV_CODED(relight_hold_1, 0, 12),
    ZV_CODED(relight_hold_2, 0, 12),
    ZV_CODED(hp_cock_open_1, 0, 1),
    ZV_CODED(hp_cock_open_2, 0, 1),
    ZV_CODED(lp_cock_open_1, 0, 1),
    ZV_CODED(lp_cock_open_2, 0, 1),
    ZV_CODED(throttle_lever_1_travel, 0, 110),
    ZV_CODED(throttle_lever_2_travel, 0, 110),
    ZV_CODED(aux_pump_1_switch, 0, 2),
    ZV_CODED(aux_pump_2_switch, 0, 2),
    ZV_CODED(main_emergency_pump_1_switch, 0, 2),
    ZV_CODED(main_emergency_pump_2_switch, 0, 2),
    ZV_CODED(main_pump_1_switch, 0, 1),
    ZV_CODED(main_pump_2_switch, 0, 1),
    ZV_CODED(aux_emergency_pump_1_switch, 0, 1),
    ZV_CODED(aux_emergency_pump_2_switch, 0, 1),
    ZV_CODED(fuel_valve_1_switch, 0, 1),
    ZV_CODED(fuel_valve_1_twin_switch, 0, 1),
    ZV_CODED(fuel_valve_2_switch, 0, 1),
    ZV_CODED(fuel_valve_2_twin_switch, 0, 1),
    ZV_CODED(fuel_crossfeed_open, 0, 1),
    ZV_CODED(fuel_demand_1, 0, 1),
    ZV_CODED(fuel_demand_2, 0, 1),
    ZV_CODED(aux_pump_1_running, 0, 1),
    ZV_CODED(aux_pump_2_running, 0, 1),
    ZV_CODED(main_emergency_pump_1_running, 0, 1),
    ZV_CODED(main_emergency_pump_2_running, 0, 1),
    ZV_CODED(main_pump_1_running, 0, 1),
    ZV_CODED(main_pump_2_running, 0, 1),
    ZV_CODED(aux_emergency_pump_1_running, 0, 1),
    ZV_CODED(aux_emergency_pump_2_running, 0, 1),
    ZV_CODED(fuel_low_pressure_lamp_1, 0, 1),
    ZV_CODED(fuel_low_pressure_lamp_2, 0, 1),
    ZV_CODED(engine_1_fuel_feed, 0, 6),
    ZV_CODED(engine_2_fuel_feed, 0, 6),
    ZV_CODED(fuel_pressure_1, 0, 500),
    ZV_CODED(fuel_pressure_2, 0, 500),
    ZV_CODED(fuel_pressure_1_shown, 0, 500),
    ZV_CODED(fuel_pressure_2_shown, 0, 500),
    // Engine instruments, fire protection, fuel quantity and heating
    ZV_CODED(nozzle_lamp_1_state, 0, 5),
    ZV_CODED(nozzle_lamp_2_state, 0, 5),
    ZV_CODED(synchro_selector, 20, 150),
    ZV_CODED(synchro_cycle_state, 0, 2),
    ZV_CODED(synchro_cycle_phase, 0, 2),
    ZV_CODED(synchro_half_period, 0, 24),
    ZV_CODED(jpt_regulator_switch, 0, 1),
    ZV_CODED(synchro_switch_on, 0, 1),
    ZV_CODED(engine_1_fire_state, 0, 3),
    ZV_CODED(engine_1_fire, 0, 1),
    ZV_CODED(engine_2_fire, 0, 1),
    ZV_CODED(extinguisher_1_fired, 0, 1),
    ZV_CODED(extinguisher_2_fired, 0, 1),
    ZV_CODED(fire_lamp_1_lit, 0, 1),
    ZV_CODED(fire_lamp_2_lit, 0, 1),
    ZV_CODED(throttle_readout_mode, 0, 2),
    ZV_CODED(throttle_readout_trigger, 0, 2),
    ZV_CODED(throttle_readout_running, 0, 1),
    ZV_CODED(throttle_sample_phase, 0, 1),
    ZV_CODED(throttle_off_label_running, 0, 1),
    ZV_CODED(fuel_main_1_test, 0, 1),
    ZV_CODED(fuel_main_2_test, 0, 1),
    ZV_CODED(fuel_main_1_test_phase, 0, 1),
    ZV_CODED(fuel_main_2_test_phase, 0, 1),
    ZV_CODED(fuel_aux_1_test, 0, 1),
    ZV_CODED(fuel_aux_2_test, 0, 1),
    ZV_CODED(fuel_aux_1_test_phase, 0, 1),
    ZV_CODED(fuel_aux_2_test_phase, 0, 1),
    ZV_CODED(fuel_used_1_armed, 0, 1),
    ZV_CODED(fuel_used_2_armed, 0, 1),
    ZV_CODED(fuel_used_1_reset, 0, 1),
    ZV_CODED(fuel_used_2_reset, 0, 1),
    ZV_CODED(fuel_used_1_knob_timer, 0, 10),
    ZV_CODED(fuel_used_2_knob_timer, 0, 10),
    ZV_CODED(fuel_heat_left_a, 0, 1),
    ZV_CODED(fuel_heat_left_b, 0, 1),
    ZV_CODED(fuel_heat_right_a, 0, 10),
    ZV_CODED(fuel_heat_right_b, 0, 1),
    ZV_CODED(fuel_heater_1_switch, -1, 10),
    ZV_CODED(fuel_heater_2_switch, -1, 10),
    // Hydraulic system
    ZV_CODED(hyd_valve_green_1_switch, 0, 1),
    ZV_CODED(hyd_valve_green_2_switch, 0, 1),
    ZV_CODED(hyd_valve_blue_1_switch, 0, 1),
    ZV_CODED(hyd_valve_blue_2_switch, 0, 1),
    ZV_CODED(hyd_valve_green_1_travel, 0, 30),
    ZV_CODED(hyd_valve_green_2_travel, 0, 30),
    ZV_CODED(hyd_valve_blue_1_travel, 0, 30),
    ZV_CODED(hyd_valve_blue_2_travel, 0, 30),
    ZV_CODED(hyd_valve_guard_open, 0, 1),
    ZV_CODED(hyd_pump_green_1_regulating, 0, 1),
    ZV_CODED(hyd_pump_green_2_regulating, 0, 1),
    ZV_CODED(hyd_pump_blue_1_regulating, 0, 1),
    ZV_CODED(hyd_pump_blue_2_regulating, 0, 1),
    ZV_CODED(hyd_green_alarm_switch, 0, 1),
    ZV_CODED(hyd_blue_alarm_switch, 0, 1),
    ZV_CODED(hyd_green_level_test, 0, 1),
    ZV_CODED(hyd_blue_level_test, 0, 1),
    ZV_CODED(hyd_green_low_level, 0, 1),
    ZV_CODED(hyd_blue_low_level, 0, 1),
    ZV_CODED(hyd_yellow_pump_1_state, 0, 2),
    ZV_CODED(hyd_yellow_pump_2_state, 0, 2),
    ZV_CODED(hyd_yellow_pump_1_latch, 0, 1),
    ZV_CODED(hyd_yellow_pump_2_latch, 0, 1),
    ZV_CODED(yellow_pump_selector, 1, 2),
    ZV_CODED(red_pump_selector, 0, 2),
    ZV_CODED(red_pump_spinup, 0, 30),
    ZV_CODED(red_pump_state, 0, 2),
    ZV_CODED(red_circuit_charged, 0, 1),
    ZV_CODED(red_brake_bleed, 0, 2),
    ZV_CODED(emergency_flaps_moving, 0, 1),
    ZV_CODED(flap_sampling, 0, 1),
    ZV_CODED(servo_main_selector, 0, 2),
    ZV_CODED(servo_selector_pos, 0, 4),
    ZV_CODED(artificial_feel_switch, 0, 1),
    ZV_CODED(servo_green_jam_test, 0, 1),
    ZV_CODED(servo_blue_low_test, 0, 1),
    ZV_CODED(servo_blue_jam_test, 0, 1),
    ZV_CODED(servo_green_low_test, 0, 1),
    ZV_CODED(servo_warning_1, 0, 1),
    ZV_CODED(servo_warning_2, 0, 1),
    ZV_CODED(yellow_pump_1_run, 0, 3),
    ZV_CODED(yellow_pump_2_run, 0, 3),
    ZV_CODED(emergency_gear_lever, 0, 1),
    ZV_CODED(emergency_flap_lever, 0, 2),
    ZV_CODED(emergency_flap_motor_handle, 0, 1),
    ZV_CODED(brake_loss_state, 0, 2),
    ZV_CODED(flight_controls_frozen, 0, 1),
    ZV_CODED(hyd_green_pressure, 0, 5000),
    ZV_CODED(hyd_blue_pressure, 0, 5000),
    ZV_CODED(hyd_red_pressure, 0, 5000),
    // Air conditioning and cabin pressurisation
    ZV_CODED(bleed_switch_left, 0, 1),
    ZV_CODED(bleed_switch_right, 0, 1),
    ZV_CODED(bleed_guard_open_left, 0, 1),
    ZV_CODED(bleed_guard_open_right, 0, 1),
    ZV_CODED(bleed_valve_left, 0, 100),
    ZV_CODED(bleed_valve_right, 0, 100),
    ZV_CODED(engine_bleed_available_1, 0, 1),
    ZV_CODED(engine_bleed_available_2, 0, 1),
    ZV_CODED(aircond_switch_left, 0, 1),
    ZV_CODED(aircond_switch_right, 0, 1),
    ZV_CODED(aircond_overheat_left, 0, 2),
    ZV_CODED(aircond_overheat_right, 0, 2),
    ZV_CODED(aircond_overheat_warning, 0, 1),
    ZV_CODED(aircond_overheat_alarm, 0, 2),
    ZV_CODED(aircond_landing_latch, 0, 2),
    ZV_CODED(temp_selector_cockpit, 0, 80),
    ZV_CODED(temp_selector_cabin, 0, 80),
    ZV_CODED(temp_mode_cockpit, 0, 100),
    ZV_CODED(temp_mode_cabin, 0, 100),
    ZV_CODED(temp_manual_cockpit, 2, 3),
    ZV_CODED(temp_manual_cabin, 4, 5),
    ZV_CODED(temp_manual_request, 0, 5),
    ZV_CODED(vent_indiv_switch, 0, 1),
    ZV_CODED(vent_fog_switch, 0, 1),
    ZV_CODED(duct_temp_cockpit_shown, -70, 150),
    ZV_CODED(duct_temp_cabin_shown, -70, 150),
    ZV_CODED(temp_cockpit_shown, -20, 70),
    ZV_CODED(temp_cabin_shown, -20, 70),
    ZV_CODED(cabin_alt_setting_ft, -1000, 10000),
    ZV_CODED(cabin_rate_setting_fpm, 50, 2000),
    ZV_CODED(cabin_regime, 0, 3),
    ZV_CODED(cabin_regime_timer_running, 0, 1),
    ZV_CODED(cabin_pressurised, 0, 1),
    ZV_CODED(cabin_baro_setting, 950, 1050),
    ZV_CODED(cabin_excess_altitude, 0, 1),
    ZV_CODED(cabin_excess_alarm, 0, 2),
    ZV_CODED(cabin_manual_regulation, 0, 100),
    ZV_CODED(cabin_manual_valve_indicator, 0, 1),
    ZV_CODED(cabin_ground_valve, 0, 2),
    ZV_CODED(cabin_ground_valve_timer_running, 0, 1),
    ZV_CODED(cabin_disc_window_running, 0, 1),
    ZV_CODED(cabin_alti_window_running, 0, 1),
    // Warning lights and the central alarm
    ZV_CODED(alarm_servo, 0, 2),
    ZV_CODED(alarm_generator, 0, 2),
    ZV_CODED(alarm_fuel_temp_left, 0, 2),
    ZV_CODED(alarm_fuel_temp_right, 0, 2),
    ZV_CODED(alarm_oil_press_1, 0, 2),
    ZV_CODED(alarm_oil_press_2, 0, 2),
    ZV_CODED(alarm_red_brake, 0, 2),
    ZV_CODED(alarm_icing, 0, 2),
    ZV_CODED(alarm_hyd_level, 0, 2),
    ZV_CODED(alarm_fuel_press_1, 0, 2),
    ZV_CODED(alarm_fuel_press_2, 0, 2),
    ZV_CODED(alarm_spare, 0, 2),
    ZV_CODED(alarm_engine_fire, 0, 1),
    ZV_CODED(master_warning_source, 0, 15),
    ZV_CODED(overspeed_warning_active, 0, 1),
    ZV_CODED(servo_lamp_1, 0, 2),
    ZV_CODED(servo_lamp_2, 0, 2),
    ZV_CODED(hyd_green_level_alarm, 0, 2),
    ZV_CODED(hyd_blue_level_alarm, 0, 2),
    ZV_CODED(stall_lamp, 0, 1),
    ZV_CODED(overspeed_lamp, 0, 1),
    ZV_CODED(oil_press_1_lamp, 0, 1),
    ZV_CODED(oil_press_2_lamp, 0, 1),
    ZV_CODED(fuel_press_1_lamp, 0, 1),
    ZV_CODED(fuel_press_2_lamp, 0, 1),
    ZV_CODED(fuel_temp_left_lamp, 0, 1),
    ZV_CODED(fuel_temp_right_lamp, 0, 1),
    ZV_CODED(icing_lamp, 0, 1),
    ZV_CODED(cabin_altitude_lamp, 0, 1),
    ZV_CODED(generator_lamp, 0, 1),
    ZV_CODED(red_brake_lamp, 0, 1),
};
// clang-format on

class StateRobustnessTest : public testing::ModuleTest {
protected:
    static void for_each_gauge(void (*action)(GAUGEHDR&)) {
        // The loop stops at the first null header pointer. A plain function pointer accepts only
        // captureless lambdas, which is why cycle and press_everything touch nothing of the test
        // object.
        for (GAUGEHDR** g = Linkage.gauge_header_ptr; *g; ++g) action(**g);
    }

    static void cycle() {
        for_each_gauge([](GAUGEHDR& g) {
            // One update pass: every gauge with a callback gets PANEL_SERVICE_PRE_UPDATE in header
            // order, and gauges without a callback are skipped.
            if (g.gauge_callback) g.gauge_callback(&g, PANEL_SERVICE_PRE_UPDATE, 0);
        });
    }

    // Every corner and the centre of every click area, with every mouse action.
    static void press_everything() {
        for_each_gauge([](GAUGEHDR& g) {
            // The last action has every bit set, so each handler also sees all its flag tests true
            // at once.
            const uint32_t actions[] = {MOUSE_LEFTSINGLE, MOUSE_RIGHTSINGLE, MOUSE_MOVE, 0xFFFFFFFF};
            for (MOUSERECT* r = g.mouse_rect; r && r->rect_type != MOUSE_RECT_EOL; ++r) {
                // Parent, tooltip and end entries, and children without a handler, are skipped, so
                // only real click handlers are called.
                if (r->rect_type != MOUSE_RECT_CHILD || !r->mouse_function.function) continue;
                const PIXBOX& b = r->relative_box;
                // Three points are used: the top-left corner, the bottom-right corner inside the
                // box, and the centre. A box at (10,20) of size 30×8 gives (10,20), (39,27) and
                // (25,24). A zero width puts the second point at x - 1.
                PIXPOINT points[] = {{b.x, b.y}, {b.x + b.width - 1, b.y + b.height - 1},
                                     {b.x + b.width / 2, b.y + b.height / 2}};
                for (PIXPOINT& p : points) {
                    // Each point is passed to the handler once for each of the four actions, which
                    // makes twelve calls per click area.
                    for (uint32_t action : actions) r->mouse_function.function(&p, action);
                }
            }
        });
    }

    void set_every_variable(double value) {
        // The same value is written under every id from 1 to 1000; id 0 is left as it was.
        for (uint32_t id = 1; id <= 1000; ++id) host.vars[id] = value;
    }

    static void expect_every_coded_variable_in_range() {
        for (const CodedVariable& v : coded_variables) {
            // Every variable is checked even after a failure, because EXPECT does not stop the
            // loop. A failure reads, for example, "battery_switch_pos = 3, coded 0..2".
            const int64_t value = v.read(state);
            EXPECT_TRUE(value >= v.lowest && value <= v.highest)
                << v.name << " = " << value << ", coded " << v.lowest << ".." << v.highest;
        }
    }
};

TEST_F(StateRobustnessTest, CodedVariablesKeepTheirCodingUnderExtremeValuesAndEveryClick) {
    // The values are NaN, both infinities, ±1e300 (too large for any integer type), 16383, -1, 0
    // and 1.
    const double odd[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), 1e300, -1e300, 16383.0, -1.0, 0.0, 1.0};
    for (double value : odd) {
        // The trace prints the extreme value, so a failure is tied to the value that caused it.
        SCOPED_TRACE(value);
        set_every_variable(value);
        // An update pass comes first, so the gauges take in the new values before any click.
        // Another pass follows each round of clicks, so the effects of the clicks run through the
        // update logic before the final check.
        cycle();
        press_everything();
        cycle();
        press_everything();
        cycle();
        expect_every_coded_variable_in_range();
    }
}

}  // namespace
}  // namespace zentavio
