// The simulator operations the gauges use, and the names of the ids they use them with.
//
// Every operation goes through the function table the simulator writes into
// `ImportTable`; before it has done so, the operations do nothing and reads give 0.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "module/gauges.h"
#include "module/linkage.h"

namespace zentavio {

// The function table the simulator wrote into `ImportTable` (null before it has).
#if defined(_WIN32)
inline HOST_FUNCTION_TABLE* host_table() { return ImportTable.host_table; }
#else
inline HOST_FUNCTION_TABLE* host_table() {
    // The compiler takes the two names for two records: a write to `ImportTable` just
    // before (a test's) is made before the read. The read is followed by a call into
    // the host in every use, which holds the compiler back as much anyway.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    return zv_import_table.host_table;
}
#endif

// --- Simulator variables ---------------------------------------------------------------

// Ids that deliver a 32-bit integer in the first half of the value field (none above 906,
// where the table of flags below ends).
constexpr bool is_integer_valued(uint32_t id) {
    switch (id) {
        case 43: case 46: case 55: case 274: case 276: case 279: case 282: case 288: case 307: case 906:
            return true;
        default:
            return false;
    }
}

// The same as a table of one flag per id: a read of a variable tests one byte.
inline constexpr auto integer_valued_ids = [] {
    std::array<bool, 907> flags{};  // up to the highest integer-valued id
    for (uint32_t id = 0; id < flags.size(); ++id) flags[id] = is_integer_valued(id);
    return flags;
}();

// A record the module keeps for one simulator variable; only the id is set at load.
// Two records of the same id are independent: each holds its own last lookup.
constexpr MODULE_VAR sim_var(uint32_t id) {
    MODULE_VAR v{};
    v.id = id;
    return v;
}

// A record whose id is fixed where it is declared (`SimVar<var::altitude_ft> altitude;`):
// the same record, read without a look at the id, which the compiler knows.
template <uint32_t Id>
struct SimVar : MODULE_VAR {
    constexpr SimVar() : MODULE_VAR(sim_var(Id)) {}
};

// The gauges read a few hundred variables a cycle: these are inline, a table read and a
// call each.

// lookup_var: refreshes the record from the simulator.
inline void lookup(MODULE_VAR& var) {
    if (auto* t = host_table(); t && t->lookup_var) t->lookup_var(&var);
}

// Records refreshed in the order given, the function table read once for them all.
template <class... Records>
void lookup_all(Records&... vars) {
    auto* t = host_table();
    if (!t || !t->lookup_var) return;
    auto* const lookup_var = t->lookup_var;
    (lookup_var(&vars), ...);
}

// The record's last value, as a double; for an integer-valued id, its integer.
inline int32_t integer_value_of(const MODULE_VAR& var) {
    int32_t n = 0;
    std::memcpy(&n, var.var_value.bytes, sizeof n);
    return n;
}
inline double double_value_of(const MODULE_VAR& var) {
    double d = 0.0;
    std::memcpy(&d, var.var_value.bytes, sizeof d);
    return d;
}
inline double value_of(const MODULE_VAR& var) {
    if (var.id < integer_valued_ids.size() && integer_valued_ids[var.id]) return integer_value_of(var);
    return double_value_of(var);
}
template <uint32_t Id>
double value_of(const SimVar<Id>& var) {
    if constexpr (is_integer_valued(Id)) {
        return integer_value_of(var);
    } else {
        return double_value_of(var);
    }
}

// Lookup, then the value: the usual "refresh host variable N and read it".
inline double refresh(MODULE_VAR& var) {
    lookup(var);
    return value_of(var);
}
template <uint32_t Id>
double refresh(SimVar<Id>& var) {
    lookup(var);
    return value_of(var);
}
inline int32_t refresh_integer(MODULE_VAR& var) {
    lookup(var);
    return integer_value_of(var);
}

// --- Events and windows ---------------------------------------------------------------

inline void send(uint32_t event_id, uint32_t value = 0) {
    if (auto* t = host_table(); t && t->trigger_key_event) t->trigger_key_event(event_id, value);
}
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
inline constexpr uint32_t attitude_failure_1 = 276;  // integer, 1 = failed
inline constexpr uint32_t attitude_failure_2 = 288;  // integer, 1 = failed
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
// Ice protection.
inline constexpr uint32_t sim_pitot_heat = 13;            // 1.0 on
inline constexpr uint32_t altitude_as_delivered = 73;     // the icing detector's altitude (feet, like 74)
inline constexpr uint32_t pitot_failure_state = 286;      // 0 when not failed
inline constexpr uint32_t total_air_temp = 350;           // x 256 = degrees C
inline constexpr uint32_t sim_engine_1_anti_ice = 883;    // 1.0 on
inline constexpr uint32_t sim_engine_2_anti_ice = 884;
inline constexpr uint32_t sim_structural_deice = 905;     // above 0 when on
// Exterior lights: 1.0 on, 0.0 off.
inline constexpr uint32_t navigation_lights = 11;
inline constexpr uint32_t landing_lights = 14;
inline constexpr uint32_t beacon_light = 368;
inline constexpr uint32_t taxi_lights = 369;
inline constexpr uint32_t intake_lights = 621;
// Radios: frequencies and the transponder code in BCD nibbles, audio and COM selection 1.0 = on.
inline constexpr uint32_t com1_frequency = 23;
inline constexpr uint32_t nav1_frequency = 24;
inline constexpr uint32_t nav2_frequency = 27;
inline constexpr uint32_t transponder_code = 38;
inline constexpr uint32_t com2_frequency = 870;
inline constexpr uint32_t com1_transmit = 874;
inline constexpr uint32_t com2_transmit = 875;
inline constexpr uint32_t com_receive_both = 876;
inline constexpr uint32_t nav1_ident_audio = 877;
inline constexpr uint32_t nav2_ident_audio = 878;
inline constexpr uint32_t adf1_ident_audio = 880;
inline constexpr uint32_t marker_audio = 881;
// Engines and fuel feed.
inline constexpr uint32_t mixture_1 = 560;
inline constexpr uint32_t mixture_2 = 570;
inline constexpr uint32_t lamp_dimming = 619;        // 1.0 selects the dim lamp images
inline constexpr uint32_t fuel_selector_1 = 307;     // integer: 0 off, 2..5 the tanks
inline constexpr uint32_t fuel_selector_2 = 906;     // integer
inline constexpr uint32_t sim_fuel_valve_1 = 895;    // 1.0 open
inline constexpr uint32_t sim_fuel_valve_2 = 896;
// The flight controls as the hydraulic system sees them.
inline constexpr uint32_t right_wheel_brake = 321;   // 0..16383 (320 is the left one)
inline constexpr uint32_t spoiler_handle = 325;
inline constexpr uint32_t flap_handle = 328;         // detents 0, 1820, 6553, 9830, 13107, 16383
inline constexpr uint32_t outside_air_temp_c = 341;
inline constexpr uint32_t exit_open = 868;          // not 0.0: an exit is open
// Barometric altimeter.
inline constexpr uint32_t barometric_setting_mb = 75;
inline constexpr uint32_t barometric_setting_inhg = 76;
// The other flight instruments and the clock.
inline constexpr uint32_t clock_hour = 3;            // 0..23
inline constexpr uint32_t clock_minute = 4;          // 0..59
inline constexpr uint32_t turn_rate = 70;
inline constexpr uint32_t mach_failure = 274;        // integer, 1 = failed
inline constexpr uint32_t right_flap_angle_deg = 908;   // 907 is the left one
// The pedestal levers and the flight-control, gear and door indicators.
inline constexpr uint32_t right_spoiler_position = 327;  // 0..16383 (326 is the left one)
inline constexpr uint32_t gear_handle = 331;             // above 0: down
inline constexpr uint32_t nose_gear_position = 332;      // 0 up .. 16383 down (333 is the left leg)
inline constexpr uint32_t right_gear_position = 334;
inline constexpr uint32_t elevator_trim = 318;
inline constexpr uint32_t engine_speed_1 = 624;          // percent
inline constexpr uint32_t engine_speed_2 = 643;
inline constexpr uint32_t sim_hydraulic_pressure = 824;  // the simulator's own, 0..1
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
// Ice protection.
inline constexpr uint32_t pitot_heat_on = 0x10218;          // host variable 13
inline constexpr uint32_t pitot_heat_off = 0x10219;
inline constexpr uint32_t engine_1_anti_ice = 0x103B8;      // value 1 on, 0 off; host variable 883
inline constexpr uint32_t engine_2_anti_ice = 0x103B9;      // host variable 884
inline constexpr uint32_t structural_deice_toggle = 0x10321;  // host variable 905
// Exterior lights.
inline constexpr uint32_t intake_lights_toggle = 0x1034A;   // host variable 621
inline constexpr uint32_t taxi_lights_toggle = 0x102C0;     // host variable 369
inline constexpr uint32_t beacon_toggle = 0x102BF;          // host variable 368
inline constexpr uint32_t lamp_dimming_toggle = 0x1034B;    // host variable 619: the navigation lights group A
inline constexpr uint32_t navigation_lights_on = 0x10204;   // host variable 11
inline constexpr uint32_t navigation_lights_off = 0x10205;
inline constexpr uint32_t landing_lights_on = 0x1020B;      // host variable 14
inline constexpr uint32_t landing_lights_off = 0x1020C;
inline constexpr uint32_t autopilot_disconnect_last = 0x1022E;  // the ready switch's last disconnection event
// NAV/COM boxes: whole megahertz and fraction steps, identification audio, COM selection.
inline constexpr uint32_t com1_whole_up = 0x10065;
inline constexpr uint32_t com1_whole_down = 0x10064;
inline constexpr uint32_t com1_fraction_up = 0x10067;
inline constexpr uint32_t com1_fraction_down = 0x10066;
inline constexpr uint32_t com2_whole_up = 0x10385;
inline constexpr uint32_t com2_whole_down = 0x10384;
inline constexpr uint32_t com2_fraction_up = 0x10388;
inline constexpr uint32_t com2_fraction_down = 0x10386;
inline constexpr uint32_t nav1_whole_up = 0x10069;
inline constexpr uint32_t nav1_whole_down = 0x10068;
inline constexpr uint32_t nav1_fraction_up = 0x1006B;
inline constexpr uint32_t nav1_fraction_down = 0x1006A;
inline constexpr uint32_t nav2_whole_up = 0x1006D;
inline constexpr uint32_t nav2_whole_down = 0x1006C;
inline constexpr uint32_t nav2_fraction_up = 0x1006F;
inline constexpr uint32_t nav2_fraction_down = 0x1006E;
inline constexpr uint32_t nav1_ident_audio_on = 0x1012D;   // host variable 877
inline constexpr uint32_t nav1_ident_audio_off = 0x10128;
inline constexpr uint32_t nav2_ident_audio_on = 0x1012E;   // host variable 878
inline constexpr uint32_t nav2_ident_audio_off = 0x10129;
inline constexpr uint32_t com1_transmit_select = 0x1039F;  // host variables 874 / 875
inline constexpr uint32_t com2_transmit_select = 0x103A0;
inline constexpr uint32_t com_receive_both_toggle = 0x103A1;  // host variable 876
// ADF boxes: 100, 10, 1 and 0.1 kHz steps, identification audio of ADF 1.
inline constexpr uint32_t adf1_hundreds_up = 0x10070;
inline constexpr uint32_t adf1_hundreds_down = 0x10082;
inline constexpr uint32_t adf1_tens_up = 0x10071;
inline constexpr uint32_t adf1_tens_down = 0x10083;
inline constexpr uint32_t adf1_units_up = 0x10072;
inline constexpr uint32_t adf1_units_down = 0x10084;
inline constexpr uint32_t adf1_tenths_up = 0x1039E;
inline constexpr uint32_t adf1_tenths_down = 0x1039D;
inline constexpr uint32_t adf2_hundreds_up = 0x103F0;
inline constexpr uint32_t adf2_hundreds_down = 0x103F4;
inline constexpr uint32_t adf2_tens_up = 0x103F1;
inline constexpr uint32_t adf2_tens_down = 0x103F5;
inline constexpr uint32_t adf2_units_up = 0x103F2;
inline constexpr uint32_t adf2_units_down = 0x103F6;
inline constexpr uint32_t adf2_tenths_up = 0x103FA;
inline constexpr uint32_t adf2_tenths_down = 0x103FB;
inline constexpr uint32_t adf1_ident_audio_on = 0x10131;  // host variable 880
inline constexpr uint32_t adf1_ident_audio_off = 0x1012C;
// Transponder code digits.
inline constexpr uint32_t transponder_thousands_up = 0x10073;
inline constexpr uint32_t transponder_thousands_down = 0x10397;
inline constexpr uint32_t transponder_hundreds_up = 0x10074;
inline constexpr uint32_t transponder_hundreds_down = 0x10398;
inline constexpr uint32_t transponder_tens_up = 0x10075;
inline constexpr uint32_t transponder_tens_down = 0x10399;
inline constexpr uint32_t transponder_units_up = 0x10076;
inline constexpr uint32_t transponder_units_down = 0x1039A;
// Marker-beacon audio: value 1 on, 0 off (host variable 881).
inline constexpr uint32_t marker_audio_set = 0x103AE;
// Engines: starters, throttles and mixtures (the HP/LP cocks).
inline constexpr uint32_t engine_1_starter = 0x102FC;
inline constexpr uint32_t engine_2_starter = 0x102FD;
inline constexpr uint32_t throttle_1_increase = 0x101AC;
inline constexpr uint32_t throttle_1_decrease = 0x101AE;
inline constexpr uint32_t throttle_1_idle = 0x101AF;
inline constexpr uint32_t throttle_2_increase = 0x101B1;
inline constexpr uint32_t throttle_2_decrease = 0x101B3;
inline constexpr uint32_t throttle_2_idle = 0x101B4;
inline constexpr uint32_t mixture_1_on = 0x101BF;
inline constexpr uint32_t mixture_1_cut_off = 0x101C3;
inline constexpr uint32_t mixture_2_on = 0x101C4;
inline constexpr uint32_t mixture_2_cut_off = 0x101C8;
// Fuel feed: the simulator's fuel selectors (off, left main, right main, left aux,
// right aux) and its fuel valves.
inline constexpr uint32_t fuel_selector_1_off = 0x101A3;
inline constexpr uint32_t fuel_selector_1_left_main = 0x101A5;
inline constexpr uint32_t fuel_selector_1_right_main = 0x101A6;
inline constexpr uint32_t fuel_selector_1_left_aux = 0x101A7;
inline constexpr uint32_t fuel_selector_1_right_aux = 0x101A8;
inline constexpr uint32_t fuel_selector_2_off = 0x103D4;
inline constexpr uint32_t fuel_selector_2_left_main = 0x103D6;
inline constexpr uint32_t fuel_selector_2_right_main = 0x103D7;
inline constexpr uint32_t fuel_selector_2_left_aux = 0x103D8;
inline constexpr uint32_t fuel_selector_2_right_aux = 0x103D9;
inline constexpr uint32_t fuel_valve_1_toggle = 0x103BE;  // host variable 895
inline constexpr uint32_t fuel_valve_2_toggle = 0x103BF;  // host variable 896
// Gear, flaps and spoilers, and the flight controls held by the hydraulics.
inline constexpr uint32_t gear_down = 0x10220;
inline constexpr uint32_t flaps_up = 0x1003B;           // handle to 0
inline constexpr uint32_t flaps_down = 0x10043;         // handle to full
inline constexpr uint32_t flaps_notch_down = 0x100DE;   // handle to the next detent
inline constexpr uint32_t flaps_notch_up = 0x100DF;     // handle to the previous detent
inline constexpr uint32_t spoilers_set = 0x100FA;       // value: the spoiler position
inline constexpr uint32_t spoilers_extend = 0x10210;
inline constexpr uint32_t spoilers_retract = 0x10211;
inline constexpr uint32_t rudder_centre = 0x10099;
inline constexpr uint32_t wheel_brake_failure_switch_over = 0x10306;
inline constexpr uint32_t ailerons_centre = 0x1004C;
inline constexpr uint32_t barometric_setting = 0x101F8;    // value: whole millibars, host variables 75 and 76
// Setting the simulator's clock, value 0.
inline constexpr uint32_t clock_hour_back = 0x10079;
inline constexpr uint32_t clock_hour_forward = 0x1007A;
inline constexpr uint32_t clock_minute_back = 0x1007B;
inline constexpr uint32_t clock_minute_forward = 0x1007C;
inline constexpr uint32_t gear_up = 0x1021F;
inline constexpr uint32_t parking_brake_toggle = 0x100D8;         // host variable 323
inline constexpr uint32_t sim_hydraulic_failure_toggle = 0x10305;  // host variable 824 falls while failed
// The failures panel and the load sequence.
inline constexpr uint32_t exit_select = 0x10355;        // then exit_select_first: the open exit closes (host variable 868)
inline constexpr uint32_t exit_select_first = 0x10002;
inline constexpr uint32_t cold_cockpit = 0x101F5;       // value 125, sent while the load sequence sets a cold start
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
