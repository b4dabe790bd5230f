// The five configurations as one table, a row per group of switches: the value each
// configuration writes, or `left` where it writes nothing. The HP cocks of the easy start
// and the autostart are opened by the engine start; `when_running` rows are set to 1 once
// both engines run.
#include "systems/failures/start_configurations.h"

#include <array>
#include <cstddef>

namespace zentavio {

namespace {

using Switch = uint8_t AircraftState::*;
using S = AircraftState;

// Negative values mark the cells that no pass writes directly: write_rows writes only values of 0
// or more on the normal pass.
constexpr int8_t left = -1;          // not written
// Neither pass of write_rows writes this cell, because it is below 0 and is not when_running. The
// switches are left as they stand.
constexpr int8_t start_step = -2;    // opened by the engine start
// This is the only value the engines-running pass acts on, and that pass writes 1 in its place.
// The normal pass skips it because it is negative.
constexpr int8_t when_running = -3;  // 1 once both engines run

// The number of value columns. It must equal the number of Configuration enumerators, because the
// enumerator's value is used directly as the column index. A new configuration needs a value in
// every row.
constexpr size_t configurations = 5;

// One group of switches that always receive the same value: each written cell is copied to every
// switch in the group.
struct ConfigurationRow {
    // Aggregate initialisation leaves the unlisted places as null pointers to members, and
    // write_rows skips them through its null check.
    std::array<Switch, 4> switches;             // unused places null
    // Indexed by the Configuration's underlying value, in declaration order.
    std::array<int8_t, configurations> values;  // easy, autostart, elec auto, cold, load-sequence cold
};

// clang-format off
constexpr ConfigurationRow configuration_table[] = {
    //  switches                                                                                          easy          autostart     elec  cold  load cold
    {{&S::emergency_selector_pos},                                                                      {1,            1,            1,    1,    1}},
    {{&S::ground_power_requested},                                                                      {1,            1,            1,    left, left}},
    {{&S::master_switch_pos},                                                                           {1,            1,            1,    0,    0}},
    {{&S::gen1_switch_guard_open, &S::gen2_switch_guard_open},                                          {0,            0,            0,    0,    0}},
    {{&S::gen1_breaker_closed, &S::gen2_breaker_closed},                                                {1,            1,            1,    1,    1}},
    {{&S::inverter_switch_pos, &S::converter_selector_pos, &S::converter_2_standby_switch},             {1,            1,            1,    0,    0}},
    {{&S::tadg_guard_open},                                                                             {0,            0,            0,    1,    1}},
    {{&S::tadg_switch_on},                                                                              {1,            1,            1,    0,    0}},
    {{&S::vent_indiv_switch},                                                                           {1,            left,         left, 0,    0}},
    {{&S::fuel_valve_1_twin_switch, &S::fuel_valve_1_switch, &S::fuel_valve_2_twin_switch, &S::fuel_valve_2_switch},
                                                                                                        {1,            1,            left, 1,    1}},
    {{&S::main_emergency_pump_1_switch, &S::main_emergency_pump_2_switch},                              {2,            2,            left, 0,    0}},
    {{&S::main_pump_1_switch, &S::main_pump_2_switch},                                                  {0,            0,            left, 0,    0}},
    {{&S::aux_emergency_pump_1_switch, &S::aux_emergency_pump_2_switch},                                {1,            1,            left, 0,    0}},
    {{&S::aux_pump_1_switch, &S::aux_pump_2_switch},                                                    {2,            2,            left, 0,    0}},
    {{&S::hp_cock_open_1, &S::hp_cock_open_2},                                                          {start_step,   start_step,   left, 0,    0}},
    {{&S::hyd_valve_blue_1_switch, &S::hyd_valve_blue_2_switch, &S::hyd_valve_green_1_switch, &S::hyd_valve_green_2_switch},
                                                                                                        {1,            1,            left, 1,    1}},
    {{&S::servo_selector_pos},                                                                          {0,            0,            left, 0,    0}},
    {{&S::nav_lights_switch_pos, &S::beacon_switch_on},                                                 {1,            left,         left, left, left}},
    {{&S::pax_sign_upper, &S::pax_sign_lower},                                                          {1,            left,         left, 0,    0}},
    {{&S::pitot_heat_switch_1, &S::pitot_heat_switch_2, &S::stall_vane_heat_switch},                    {1,            left,         left, 0,    0}},
    {{&S::aircond_switch_left, &S::aircond_switch_right},                                               {when_running, when_running, left, 0,    0}},
    {{&S::synchro_switch_on},                                                                           {when_running, when_running, left, 0,    0}},
    {{&S::radio_altimeter_switch_on},                                                                   {when_running, left,         left, 0,    left}},
    {{&S::ap_ready_switch},                                                                             {when_running, left,         left, left, left}},
};
// clang-format on

void write_rows(AircraftState& s, Configuration c, bool engines_running) {
    // The underlying value picks the column. For example, cold_start is 3, so each row's fourth
    // value is read.
    const auto column = static_cast<size_t>(c);
    for (const ConfigurationRow& row : configuration_table) {
        const int8_t value = row.values[column];
        // Normal pass: the main emergency pumps row with easy_start has value 2 and is written,
        // while the aircond row's when_running (-3) is skipped. Engines-running pass: only
        // when_running cells pass.
        const bool writes = engines_running ? value == when_running : value >= 0;
        // Skipping a row leaves all of its switches at whatever value they already hold.
        if (!writes) continue;
        for (Switch sw : row.switches) {
            // The engines-running pass writes 1 in place of the when_running marker. The normal
            // pass writes the cell itself, which is 0, 1 or 2 in this table.
            if (sw) s.*sw = engines_running ? 1 : static_cast<uint8_t>(value);
        }
    }
}

}  // namespace

// Rows marked left, start_step or when_running keep their previous values here.
void apply_configuration(AircraftState& s, Configuration c) { write_rows(s, c, false); }

// Only the easy_start and engines_autostart columns contain when_running cells. For the other
// three configurations this call writes nothing.
void apply_engines_running_rows(AircraftState& s, Configuration c) { write_rows(s, c, true); }

}  // namespace zentavio
