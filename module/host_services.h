// The simulator operations the gauges use, and the names of the ids they use them with.
//
// Every operation goes through the function table the simulator writes into
// `ImportTable`; before it has done so, the operations do nothing and reads give 0.
#pragma once

#include <cstdint>

#include "module/gauges.h"

namespace zentavio {

HOST_FUNCTION_TABLE* host_table();

// --- Simulator variables ---------------------------------------------------------------

// Ids that deliver a 32-bit integer in the first half of the value field.
constexpr bool is_integer_valued(uint32_t id) {
    switch (id) {
        case 43: case 46: case 55: case 274: case 276: case 279: case 282: case 288: case 307: case 906:
            return true;
        default:
            return false;
    }
}

// A record the module keeps for one simulator variable; only the id is set at load.
// Two records of the same id are independent: each holds its own last lookup.
constexpr MODULE_VAR sim_var(uint32_t id) {
    MODULE_VAR v{};
    v.id = id;
    return v;
}

// lookup_var: refreshes the record from the simulator.
void lookup(MODULE_VAR& var);

// The record's last value, as a double; for an integer-valued id, its integer.
double value_of(const MODULE_VAR& var);
int32_t integer_value_of(const MODULE_VAR& var);

// Lookup, then the value: the usual "refresh host variable N and read it".
double refresh(MODULE_VAR& var);
int32_t refresh_integer(MODULE_VAR& var);

// --- Events and windows ---------------------------------------------------------------

void send(uint32_t event_id, uint32_t value = 0);
void toggle_window_directly(uint32_t window_id);  // panel_window_toggle

// --- Named variables and calculator expressions -----------------------------------------

// Each registers the name immediately before the get or set, every time.
double read_named(const char* name);
void write_named(const char* name, double value);

// Evaluates an expression into `result`; a failed evaluation leaves it as it was.
void calculate(const char* expression, double& result);

// --- Names of ids -----------------------------------------------------------------------

namespace var {
inline constexpr uint32_t tick_counter = 1;         // about 18 per second
inline constexpr uint32_t panel_lights = 10;
inline constexpr uint32_t dme1_distance_nm = 31;    // negative: no distance received
inline constexpr uint32_t dme2_distance_nm = 35;
inline constexpr uint32_t adf1_relative_bearing_deg = 39;
inline constexpr uint32_t nav1_course_deviation = 40;
inline constexpr uint32_t nav1_receiver_flags = 46;  // integer
inline constexpr uint32_t nav2_receiver_flags = 55;  // integer
inline constexpr uint32_t nav2_relative_bearing_deg = 59;
inline constexpr uint32_t on_ground = 60;           // 1.0 on the ground
inline constexpr uint32_t indicated_airspeed_kt = 61;
inline constexpr uint32_t mach_as_delivered = 64;
inline constexpr uint32_t vertical_speed = 65;      // metres per second x 256
inline constexpr uint32_t stall_warning = 67;       // 1.0 = stall
inline constexpr uint32_t altitude_ft = 74;
inline constexpr uint32_t pitch_deg = 78;
inline constexpr uint32_t bank_0_360_deg = 79;
inline constexpr uint32_t bank_deg = 80;
inline constexpr uint32_t heading_deg = 84;
inline constexpr uint32_t tadg_input = 85;
inline constexpr uint32_t autopilot_master = 103;
inline constexpr uint32_t failure_state = 279;      // integer, 1 = failed
inline constexpr uint32_t rmi_failure_state = 282;  // integer, 1 = failed
inline constexpr uint32_t wheel_brakes = 320;
inline constexpr uint32_t parking_brake = 323;
inline constexpr uint32_t spoiler_position = 326;
inline constexpr uint32_t gear_position = 333;
inline constexpr uint32_t marker_beacon = 354;      // 1.0 outer, 2.0 middle, 3.0 inner
inline constexpr uint32_t sim_battery_switch = 363;
inline constexpr uint32_t sim_avionics_switch = 364;
inline constexpr uint32_t nav1_relative_bearing_deg = 550;
inline constexpr uint32_t longitudinal_velocity = 551;
inline constexpr uint32_t lateral_velocity = 552;
inline constexpr uint32_t throttle_1 = 558;
inline constexpr uint32_t oil_pressure_1 = 562;
inline constexpr uint32_t sim_generator_1_switch = 565;
inline constexpr uint32_t throttle_2 = 568;
inline constexpr uint32_t oil_pressure_2 = 572;
inline constexpr uint32_t sim_generator_2_switch = 575;
inline constexpr uint32_t time_of_day_s = 604;
inline constexpr uint32_t radio_height_m = 614;
inline constexpr uint32_t light_620 = 620;
inline constexpr uint32_t light_622 = 622;
inline constexpr uint32_t turbine_speed_1 = 625;
inline constexpr uint32_t turbine_speed_2 = 644;
inline constexpr uint32_t sim_tadg_switch = 740;
inline constexpr uint32_t flap_angle_deg = 907;
// Autopilot and NAV 1.
inline constexpr uint32_t nav1_glideslope_deviation = 41;
inline constexpr uint32_t nav1_to_from = 43;             // integer: 1 TO, 2 FROM
inline constexpr uint32_t nav1_glideslope_received = 44;
inline constexpr uint32_t nav1_course_deg = 45;
inline constexpr uint32_t nav1_signal_strength = 49;
inline constexpr uint32_t inclinometer_ball = 69;       // -127..127
inline constexpr uint32_t wing_leveller = 104;
inline constexpr uint32_t nav1_hold = 105;
inline constexpr uint32_t heading_hold = 106;
inline constexpr uint32_t altitude_hold = 108;
inline constexpr uint32_t glideslope_hold = 111;
inline constexpr uint32_t approach_hold = 112;
inline constexpr uint32_t airspeed_hold = 115;
inline constexpr uint32_t aileron_position = 313;
inline constexpr uint32_t rudder_position = 316;
inline constexpr uint32_t elevator_position = 317;
inline constexpr uint32_t pointer_failure_state = 282;  // integer, 0 = not failed
inline constexpr uint32_t loc_vor_uses_nav1_hold = 848;
// Barometric altimeter.
inline constexpr uint32_t barometric_setting_mb = 75;
inline constexpr uint32_t barometric_setting_inhg = 76;
}  // namespace var

namespace event {
inline constexpr uint32_t window_toggle = 0x103CA;  // value: window id
inline constexpr uint32_t window_open = 0x103CB;
inline constexpr uint32_t window_close = 0x103CC;
inline constexpr uint32_t atc_window_open = 0x103D1;
inline constexpr uint32_t atc_window_close = 0x103D2;
// The simulator's own electrical switches, brought on once by the DC network.
inline constexpr uint32_t sim_avionics_on = 0x102C1;     // host variable 364
inline constexpr uint32_t sim_battery_on = 0x102C2;      // host variable 363
inline constexpr uint32_t sim_tadg_on = 0x102F5;         // host variable 740
inline constexpr uint32_t sim_generator_1_on = 0x1033B;  // host variable 565
inline constexpr uint32_t sim_generator_2_on = 0x1033C;  // host variable 575
inline constexpr uint32_t tadg = 0x10020;
inline constexpr uint32_t panel_lights_on = 0x10208;   // host variable 10
inline constexpr uint32_t panel_lights_off = 0x10209;
inline constexpr uint32_t light_620_switch_over = 0x10348;
inline constexpr uint32_t light_622_switch_over = 0x10349;
inline constexpr uint32_t cabin_light_switch_over = 0x10413;
// Engine fire: the burning engine's throttle is held, the extinguished engine failed.
inline constexpr uint32_t engine_1_throttle_set = 0x1011C;   // value: host units, variable 128
inline constexpr uint32_t engine_1_failure_toggle = 0x10309;  // host variable 564
inline constexpr uint32_t engine_2_failure_toggle = 0x1030A;  // host variable 574
// The simulator's autopilot: master, modes and references.
inline constexpr uint32_t autopilot_master_on = 0x10100;   // host variable 103
inline constexpr uint32_t autopilot_master_off = 0x100FF;
inline constexpr uint32_t wing_leveller_on = 0x10111;      // host variable 104
inline constexpr uint32_t wing_leveller_off = 0x10119;
inline constexpr uint32_t nav1_hold_on = 0x10113;          // host variable 105
inline constexpr uint32_t nav1_hold_off = 0x1011B;
inline constexpr uint32_t localizer_hold_on = 0x1010D;
inline constexpr uint32_t localizer_hold_off = 0x10115;
inline constexpr uint32_t heading_hold_on = 0x1010F;       // host variable 106
inline constexpr uint32_t heading_hold_off = 0x10117;
inline constexpr uint32_t approach_hold_off = 0x10116;     // host variables 111 and 112
inline constexpr uint32_t altitude_hold_on = 0x100BE;      // host variable 108
inline constexpr uint32_t heading_reference = 0x101FA;     // value: degrees
inline constexpr uint32_t vertical_speed_reference = 0x101F4;  // value: ft/min
inline constexpr uint32_t altitude_reference = 0x1024C;    // value: ft
inline constexpr uint32_t elevator_set = 0x1009E;          // value: elevator-axis units
inline constexpr uint32_t aileron_set = 0x1009F;
inline constexpr uint32_t rudder_set = 0x100A0;
inline constexpr uint32_t elevator_step_down = 0x10048;
inline constexpr uint32_t elevator_step_up = 0x10050;
inline constexpr uint32_t second_box_engaged = 0x101A1;
inline constexpr uint32_t second_box_disengaged = 0x101A0;
inline constexpr uint32_t nav1_course = 0x100B4;           // value: whole degrees 0..359
inline constexpr uint32_t barometric_setting = 0x101F8;    // value: whole millibars, host variables 75 and 76
}  // namespace event

namespace window {
inline constexpr uint32_t pedestal = 10040;
inline constexpr uint32_t autopilot = 10050;
inline constexpr uint32_t hydraulic = 10060;
inline constexpr uint32_t servo = 10070;
inline constexpr uint32_t electrical = 10080;
inline constexpr uint32_t start = 10090;
inline constexpr uint32_t tadg_battery = 10100;
inline constexpr uint32_t upper2 = 10110;
inline constexpr uint32_t upper3 = 10120;
inline constexpr uint32_t clock = 10130;
inline constexpr uint32_t gear_indicator = 10140;
inline constexpr uint32_t doors_indicator = 10150;
inline constexpr uint32_t cabin_pressure = 10160;
inline constexpr uint32_t failures = 10170;
inline constexpr uint32_t gps = 10180;
inline constexpr uint32_t overview = 10510;
inline constexpr uint32_t loading = 10520;
}  // namespace window

}  // namespace zentavio
