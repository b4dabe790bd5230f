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
        case 43: case 46: case 274: case 276: case 279: case 282: case 288: case 307: case 906:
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
inline constexpr uint32_t nav1_course_deviation = 40;
inline constexpr uint32_t nav1_receiver_flags = 46;  // integer
inline constexpr uint32_t on_ground = 60;           // 1.0 on the ground
inline constexpr uint32_t indicated_airspeed_kt = 61;
inline constexpr uint32_t vertical_speed = 65;      // metres per second x 256
inline constexpr uint32_t altitude_ft = 74;
inline constexpr uint32_t pitch_deg = 78;
inline constexpr uint32_t bank_0_360_deg = 79;
inline constexpr uint32_t bank_deg = 80;
inline constexpr uint32_t heading_deg = 84;
inline constexpr uint32_t tadg_input = 85;
inline constexpr uint32_t autopilot_master = 103;
inline constexpr uint32_t failure_state = 279;      // integer, 1 = failed
inline constexpr uint32_t wheel_brakes = 320;
inline constexpr uint32_t parking_brake = 323;
inline constexpr uint32_t spoiler_position = 326;
inline constexpr uint32_t gear_position = 333;
inline constexpr uint32_t sim_battery_switch = 363;
inline constexpr uint32_t sim_avionics_switch = 364;
inline constexpr uint32_t longitudinal_velocity = 551;
inline constexpr uint32_t lateral_velocity = 552;
inline constexpr uint32_t throttle_1 = 558;
inline constexpr uint32_t sim_generator_1_switch = 565;
inline constexpr uint32_t throttle_2 = 568;
inline constexpr uint32_t sim_generator_2_switch = 575;
inline constexpr uint32_t time_of_day_s = 604;
inline constexpr uint32_t radio_height_m = 614;
inline constexpr uint32_t light_620 = 620;
inline constexpr uint32_t light_622 = 622;
inline constexpr uint32_t turbine_speed_1 = 625;
inline constexpr uint32_t turbine_speed_2 = 644;
inline constexpr uint32_t sim_tadg_switch = 740;
inline constexpr uint32_t flap_angle_deg = 907;
inline constexpr uint32_t outside_air_temp_c = 341;
inline constexpr uint32_t exit_open = 868;          // not 0.0: an exit is open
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
