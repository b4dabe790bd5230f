// Hydraulic behaviour that other systems' variables start (the failures panel, the level
// alarms, the parking-brake lever) or that needs pressures the pumps never settle at,
// with this test writing the state block where those systems will.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "tests/module_fixture.h"

namespace zentavio {

// Gauge headers from the module. Tests run their update and click handlers directly through the
// fixture's pre_update, click and element helpers.
extern GAUGEHDR toggle_pan_start_gauge;
extern GAUGEHDR hydrau_gbvalves_tz_gauge;
extern GAUGEHDR hydrau_level_tz_gauge;
extern GAUGEHDR hydrau_pump_yellow_tz_gauge;
extern GAUGEHDR hydrau_pump_red_tz_gauge;
extern GAUGEHDR hydrau_press_green_tz_gauge;
extern GAUGEHDR hydrau_press_red_tz_gauge;
extern GAUGEHDR hydrau_brakes_norm_tz_gauge;
extern GAUGEHDR hydrau_brakes_stby_tz_gauge;
extern GAUGEHDR emerg_lev_tz_gauge;
extern GAUGEHDR servos_tz_gauge;

namespace {

// Host variable ids under readable names. They are used only as keys into host.vars.
constexpr uint32_t on_ground = 60, airspeed = 61, ailerons = 313, rudder = 316, elevator = 317,
                   pedal_left = 320, pedal_right = 321, parking_brake = 323, spoilers = 326, gear = 333,
                   engine_1 = 625, engine_2 = 644, flaps = 907;

// Powers the DC bus, hydraulic panel and emergency battery bus and puts the aircraft on the
// ground, so each gauge takes its powered path unless a test or case clears one of these.
class HydraulicsStateTest : public testing::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        state.dc_bus_powered = 1;
        state.hyd_panel_powered = 1;
        state.emergency_battery_bus_powered = 1;
        host.vars[on_ground] = 1.0;
    }
    // Calls the needle element's update callback directly, as the host would. The clamp tests
    // below rely on it writing the clamped value back into the state block.
    static double needle_value(GAUGEHDR& g, int k) {
        auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(element(g, k));
        return n->update_cb(&n->header);
    }
    // The events sent since the last call, as "100FA=7000 10306".
    std::string events() {
        // Formats each event as its hex id, adding "=value" only for a non-zero value. For
        // example, id 0x100FA with 7000 gives "100FA=7000". Clearing the list afterwards makes the
        // next call see only newer events.
        std::string out;
        for (const auto& [id, value] : host.events) {
            char text[24];
            std::snprintf(text, sizeof text, value ? "%X=%u" : "%X", id, value);
            out += out.empty() ? text : std::string(" ") + text;
        }
        host.events.clear();
        return out;
    }
};

// --- Loss effects ----------------------------------------------------------------------------

struct LossCase {
    // Parameter row: a setup run after the common pressures, the expected event string in send
    // order, and the two state fields expected after one cycle.
    const char* name;
    void (*setup)(AircraftState&, std::map<uint32_t, double>&);
    const char* events;
    uint8_t brake_loss_state;
    uint8_t flight_controls_frozen;
};

// Found by googletest through argument-dependent lookup, so a failing parameter is printed by its
// name only.
void PrintTo(const LossCase& c, std::ostream* out) { *out << c.name; }

class LossEffects : public HydraulicsStateTest, public ::testing::WithParamInterface<LossCase> {};

// Every case starts on the ground, at rest, with every circuit up but yellow.
TEST_P(LossEffects, SendTheirEventsAndKeepTheirState) {
    // Red starts at 2500, above the 950 that the brake cases use. Only a case that lowers red
    // exercises brake loss.
    state.hyd_green_pressure = 2500;
    state.hyd_blue_pressure = 2500;
    state.hyd_red_pressure = 2500;
    GetParam().setup(state, host.vars);
    // One update of the start panel's gauge runs the loss logic. Events and state are compared
    // after that single cycle.
    pre_update(toggle_pan_start_gauge);
    EXPECT_EQ(events(), GetParam().events);
    EXPECT_EQ(state.brake_loss_state, GetParam().brake_loss_state);
    EXPECT_EQ(state.flight_controls_frozen, GetParam().flight_controls_frozen);
}

using S = AircraftState;
using V = std::map<uint32_t, double>;

// Each pressure sits one below the level that keeps the controls in the neighbouring cases: blue
// needs 1751 and either yellow pump needs 1900.
void all_servos_lost(S& s) {
    s.hyd_green_pressure = 1750;
    s.hyd_blue_pressure = 1750;
    s.hyd_yellow_pump_1_pressure = 1899;
    s.hyd_yellow_pump_2_pressure = 1899;
}

// clang-format off
const LossCase loss_cases[] = {
    {"green_available_keeps_red_loss_and_rudder_to_itself",
     [](S& s, V& v) { s.hyd_green_pressure = 1751; s.hyd_red_pressure = 0; v[rudder] = 0.3; v[airspeed] = 20; }, "", 0, 0},
    {"green_lost_alone_sends_nothing_at_rest", [](S& s, V&) { s.hyd_green_pressure = 1750; }, "", 0, 0},
    {"all_servos_lost_on_the_ground_centred", [](S& s, V&) { all_servos_lost(s); }, "", 0, 1},
    {"yellow_1_at_1900_keeps_the_controls", [](S& s, V&) { all_servos_lost(s); s.hyd_yellow_pump_1_pressure = 1900; }, "", 0, 0},
    {"yellow_2_at_1900_keeps_the_controls", [](S& s, V&) { all_servos_lost(s); s.hyd_yellow_pump_2_pressure = 1900; }, "", 0, 0},
    {"blue_at_1751_keeps_the_controls", [](S& s, V&) { all_servos_lost(s); s.hyd_blue_pressure = 1751; }, "", 0, 0},
    {"all_servos_lost_on_the_ground_deflected",
     [](S& s, V& v) { all_servos_lost(s); v[ailerons] = 0.2; v[elevator] = -0.1; v[rudder] = 0.4; }, "1004C 1009E", 0, 1},
    {"all_servos_lost_in_flight_whatever_the_positions",
     [](S& s, V& v) { all_servos_lost(s); v[on_ground] = 0.0; }, "1004C 100A0 1009E", 0, 1},
    {"spoilers_at_3500_stay_in_flight", [](S& s, V& v) { s.hyd_green_pressure = 0; v[spoilers] = 3500; v[airspeed] = 250; }, "", 0, 0},
    {"spoilers_at_4001_blow_back_above_60_kt",
     [](S& s, V& v) { s.hyd_green_pressure = 0; v[spoilers] = 4001; v[airspeed] = 60.1; }, "100FA=7000", 0, 0},
    {"spoilers_at_4000_stay", [](S& s, V& v) { s.hyd_green_pressure = 0; v[spoilers] = 4000; v[airspeed] = 61; }, "", 0, 0},
    {"spoilers_at_5000_at_60_kt_stay", [](S& s, V& v) { s.hyd_green_pressure = 0; v[spoilers] = 5000; v[airspeed] = 60; }, "", 0, 0},
    {"spoilers_at_6001_slow_run_out", [](S& s, V& v) { s.hyd_green_pressure = 0; v[spoilers] = 6001; v[airspeed] = 60; }, "10210", 0, 0},
    {"spoilers_at_6000_slow_stay", [](S& s, V& v) { s.hyd_green_pressure = 0; v[spoilers] = 6000; }, "", 0, 0},
    {"spoilers_at_16381_run_out", [](S& s, V& v) { s.hyd_green_pressure = 0; v[spoilers] = 16381; }, "10210", 0, 0},
    {"spoilers_at_16382_are_out", [](S& s, V& v) { s.hyd_green_pressure = 0; v[spoilers] = 16382; }, "", 0, 0},
    {"spoilers_at_2999_retract", [](S& s, V& v) { s.hyd_green_pressure = 0; v[spoilers] = 2999; v[airspeed] = 200; }, "10211", 0, 0},
    {"spoilers_at_1_retract", [](S& s, V& v) { s.hyd_green_pressure = 0; v[spoilers] = 1; }, "10211", 0, 0},
    {"spoilers_below_1_are_in", [](S& s, V& v) { s.hyd_green_pressure = 0; v[spoilers] = 0.9; }, "", 0, 0},
    {"red_lost_parking_brake_released_loses_the_brakes",
     [](S& s, V&) { s.hyd_green_pressure = 0; s.hyd_red_pressure = 949; }, "10306", 1, 0},
    {"red_lost_parking_brake_set_keeps_them",
     [](S& s, V& v) { s.hyd_green_pressure = 0; s.hyd_red_pressure = 949; v[parking_brake] = 0.5; }, "", 0, 0},
    {"red_at_950_brings_them_back",
     [](S& s, V&) { s.hyd_green_pressure = 0; s.hyd_red_pressure = 950; s.brake_loss_state = 2; }, "10306", 0, 0},
    {"red_lost_again_in_state_2_sends_nothing",
     [](S& s, V&) { s.hyd_green_pressure = 0; s.hyd_red_pressure = 0; s.brake_loss_state = 2; }, "", 2, 0},
    {"a_pedal_above_5000_with_the_brakes_lost",
     [](S& s, V& v) { s.hyd_green_pressure = 0; s.hyd_red_pressure = 0; s.brake_loss_state = 1; v[pedal_left] = 5001; }, "10306", 2, 0},
    {"a_pedal_at_5000_with_the_brakes_lost",
     [](S& s, V& v) { s.hyd_green_pressure = 0; s.hyd_red_pressure = 0; s.brake_loss_state = 1; v[pedal_left] = 5000; }, "", 1, 0},
    {"green_back_brings_the_brakes_back", [](S& s, V&) { s.hyd_green_pressure = 1751; s.brake_loss_state = 1; }, "10306", 0, 0},
    {"parked_with_green_switches_the_brakes_in", [](S&, V& v) { v[parking_brake] = 0.01; v[pedal_left] = 4999; }, "10306", 0, 0},
    {"parked_with_a_pedal_at_5000", [](S&, V& v) { v[parking_brake] = 0.01; v[pedal_left] = 5000; }, "", 0, 0},
    {"steering_lost_at_10_kt",
     [](S& s, V& v) { s.hyd_green_pressure = 0; s.hyd_red_pressure = 949; v[rudder] = -0.1; v[airspeed] = 10; }, "10099 10306", 1, 0},
    {"steering_at_9_9_kt",
     [](S& s, V& v) { s.hyd_green_pressure = 0; s.hyd_red_pressure = 949; v[rudder] = -0.1; v[airspeed] = 9.9; }, "10306", 1, 0},
    {"steering_lost_at_60_kt",
     [](S& s, V& v) { s.hyd_green_pressure = 0; s.hyd_red_pressure = 949; v[rudder] = 0.1; v[airspeed] = 60; }, "10099 10306", 1, 0},
    {"steering_at_60_1_kt",
     [](S& s, V& v) { s.hyd_green_pressure = 0; s.hyd_red_pressure = 949; v[rudder] = 0.1; v[airspeed] = 60.1; }, "10306", 1, 0},
    {"steering_with_red_at_950",
     [](S& s, V& v) { s.hyd_green_pressure = 0; s.hyd_red_pressure = 950; v[rudder] = 0.1; v[airspeed] = 30; }, "", 0, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Hydraulics, LossEffects, ::testing::ValuesIn(loss_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Green is at its fixture default at first, so the set parking brake produces nothing. Once green
// reads 2500, event 10306 is sent on each of the three cycles rather than once, and
// brake_loss_state stays 0.
TEST_F(HydraulicsStateTest, LossEventsRepeatOnEveryCycleTheirConditionHolds) {
    host.vars[parking_brake] = 16383;
    for (int i = 0; i < 3; ++i) pre_update(toggle_pan_start_gauge);
    EXPECT_EQ(events(), "");  // green not available yet
    state.hyd_green_pressure = 2500;
    for (int i = 0; i < 3; ++i) pre_update(toggle_pan_start_gauge);
    EXPECT_EQ(events(), "10306 10306 10306");
    EXPECT_EQ(state.brake_loss_state, 0);
}

// With red at 0: the first cycle sends 10306 and the next is quiet. Pressing the pedal to 6000,
// above the 5000 limit, sends 10306 once more. Holding it and releasing it send nothing, leaving
// state 2. Red back at 950 then sends 10306 and returns the state to 0.
TEST_F(HydraulicsStateTest, BrakesLostThenPedalThenRedBackSwitchOverOncePerChange) {
    state.hyd_red_pressure = 0;
    const std::pair<double, const char*> steps[] = {
        {0, "10306"}, {0, ""}, {6000, "10306"}, {6000, ""}, {0, ""},
    };
    for (const auto& [pedal, expected] : steps) {
        host.vars[pedal_left] = pedal;
        pre_update(toggle_pan_start_gauge);
        EXPECT_EQ(events(), expected) << pedal;
    }
    EXPECT_EQ(state.brake_loss_state, 2);
    state.hyd_red_pressure = 950;
    pre_update(toggle_pan_start_gauge);
    EXPECT_EQ(events(), "10306");
    EXPECT_EQ(state.brake_loss_state, 0);
}

// --- Brakes ----------------------------------------------------------------------------------

struct BrakeCase {
    // Expected pressures after one update of the normal and the standby brake gauges.
    const char* name;
    void (*setup)(AircraftState&, std::map<uint32_t, double>&);
    uint16_t normal_left, normal_right, standby_left, standby_right;
};

void PrintTo(const BrakeCase& c, std::ostream* out) { *out << c.name; }

class BrakePressures : public HydraulicsStateTest, public ::testing::WithParamInterface<BrakeCase> {};

// Pedal and parking-brake inputs appear divided by 20 and truncated in the cases: 16383 gives 819,
// 10000 gives 500, 4000 gives 200 and 100 gives 5.
TEST_P(BrakePressures, FollowPedalsAndParkingBrakeFromTheirCircuit) {
    // Seeded with 77 so that cases where the gauges must leave the values alone, with no supply or
    // an on-ground value of 0.5, can show it.
    state.normal_brake_pressure_1 = state.normal_brake_pressure_2 = 77;
    state.standby_brake_pressure_1 = state.standby_brake_pressure_2 = 77;
    GetParam().setup(state, host.vars);
    pre_update(hydrau_brakes_norm_tz_gauge);
    pre_update(hydrau_brakes_stby_tz_gauge);
    EXPECT_EQ(state.normal_brake_pressure_1, GetParam().normal_left);
    EXPECT_EQ(state.normal_brake_pressure_2, GetParam().normal_right);
    EXPECT_EQ(state.standby_brake_pressure_1, GetParam().standby_left);
    EXPECT_EQ(state.standby_brake_pressure_2, GetParam().standby_right);
}

// clang-format off
const BrakeCase brake_cases[] = {
    {"green_pedals", [](S& s, V& v) { s.hyd_green_pressure = 3000; v[pedal_left] = 16383; }, 819, 0, 0, 0},
    {"green_parking_brake", [](S& s, V& v) { s.hyd_green_pressure = 1401; v[parking_brake] = 20000; v[pedal_left] = 16383; },
     1000, 1000, 1000, 1000},
    {"green_at_1400_is_not_enough", [](S& s, V& v) { s.hyd_green_pressure = 1400; v[pedal_left] = 10000; v[pedal_right] = 10000; },
     0, 0, 0, 0},
    {"green_at_1400_parking_lever_set_gives_the_pedals_to_red",
     [](S& s, V& v) { s.hyd_green_pressure = 1400; s.parking_brake_lever_pos = 1; v[pedal_left] = 10000; }, 0, 0, 500, 0},
    {"green_1300_red_1500_standby_takes_the_pedals",
     [](S& s, V& v) { s.hyd_green_pressure = 1300; s.hyd_red_pressure = 1500; v[pedal_left] = 10000; v[pedal_right] = 10000; },
     0, 0, 500, 500},
    {"red_at_1400_cannot", [](S& s, V& v) { s.hyd_red_pressure = 1400; v[pedal_left] = 10000; }, 0, 0, 0, 0},
    {"red_40_still_shows_the_parking_brake", [](S& s, V& v) { s.hyd_red_pressure = 40; v[parking_brake] = 4000; }, 0, 0, 200, 200},
    {"parking_brake_at_0_1_is_released", [](S& s, V& v) { s.hyd_green_pressure = 2500; v[parking_brake] = 0.1; v[pedal_right] = 2000; },
     0, 100, 0, 0},
    {"airborne_zeroes_all", [](S& s, V& v) { s.hyd_green_pressure = 2500; v[on_ground] = 0.0; v[pedal_left] = 16383; }, 0, 0, 0, 0},
    {"wheel_brakes_lost_zeroes_all",
     [](S& s, V& v) { s.hyd_green_pressure = 2500; s.brake_loss_state = 1; v[pedal_left] = 16383; }, 0, 0, 0, 0},
    {"brake_loss_state_2_keeps_the_pedals",
     [](S& s, V& v) { s.hyd_green_pressure = 2500; s.brake_loss_state = 2; v[pedal_left] = 16383; }, 819, 0, 0, 0},
    {"an_on_ground_value_other_than_0_or_1_keeps_them",
     [](S& s, V& v) { s.hyd_green_pressure = 2500; v[on_ground] = 0.5; v[pedal_left] = 16383; }, 77, 77, 77, 77},
    {"without_supply_they_keep_their_values",
     [](S& s, V& v) { s.dc_bus_powered = 0; s.emergency_battery_bus_powered = 0; s.hyd_green_pressure = 2500; v[pedal_left] = 16383; },
     77, 77, 77, 77},
    {"a_huge_parking_brake_saturates", [](S& s, V& v) { s.hyd_green_pressure = 2500; v[parking_brake] = 1e300; },
     65535, 65535, 65535, 65535},
    {"a_nan_pedal_reads_0", [](S& s, V& v) { s.hyd_green_pressure = 2500; v[pedal_left] = std::nan(""); v[pedal_right] = 100; },
     0, 5, 0, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Hydraulics, BrakePressures, ::testing::ValuesIn(brake_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The normal brake needle clamps at 2000, the standby supply needle at 3000 and the red circuit
// needle at 5000. Each writes the clamped value back into its state field. Green at exactly 5000
// passes unchanged.
TEST_F(HydraulicsStateTest, NeedlesClampTheirVariablesAndWriteThemBack) {
    state.normal_brake_pressure_1 = 65535;
    state.brake_normal_supply_shown = 0;
    state.hyd_green_pressure = 2500;
    EXPECT_EQ(needle_value(hydrau_brakes_norm_tz_gauge, 1), 2000.0);
    EXPECT_EQ(state.normal_brake_pressure_1, 2000);
    state.standby_brake_pressure_2 = 2001;
    EXPECT_EQ(needle_value(hydrau_brakes_stby_tz_gauge, 2), 2000.0);
    EXPECT_EQ(state.standby_brake_pressure_2, 2000);
    state.brake_standby_supply_shown = 3001;
    EXPECT_EQ(needle_value(hydrau_brakes_stby_tz_gauge, 3), 3000.0);
    EXPECT_EQ(state.brake_standby_supply_shown, 3000);
    state.hyd_red_pressure = 5001;
    EXPECT_EQ(needle_value(hydrau_press_red_tz_gauge, 1), 5000.0);
    EXPECT_EQ(state.hyd_red_pressure, 5000);
    state.hyd_green_pressure = 5000;
    EXPECT_EQ(needle_value(hydrau_press_green_tz_gauge, 1), 5000.0);
}

// Green stays at 2500 through the loop, so only the blue warning, warning 2 with legend element 2,
// is exercised there.
TEST_F(HydraulicsStateTest, ServoLowPressureWarningsFromFourteenHundredAndTheirTests) {
    state.hyd_green_pressure = 2500;
    const struct {
        uint16_t blue;
        uint8_t test;
        bool powered;
        uint8_t warning;
        bool legend;
    } cases[] = {
        // clang-format off
        {1400, 0, true, 1, true},
        {1401, 0, true, 0, false},
        {1401, 1, true, 0, true},  // the test lights the legend and keeps the warning
        {1400, 0, true, 1, true},
        {0, 1, true, 1, true},
        {0, 1, false, 0, false},  // unpowered: all off
        // clang-format on
    };
    // Rows run in order on one state. The fourth row therefore checks that a warning returns once
    // the test flag drops. The last row checks that no power clears both warning and legend even
    // at 0 psi.
    for (const auto& c : cases) {
        state.hyd_blue_pressure = c.blue;
        state.servo_blue_low_test = c.test;
        state.emergency_battery_bus_powered = c.powered;
        pre_update(servos_tz_gauge);
        EXPECT_EQ(state.servo_warning_2, c.warning) << c.blue << " " << int(c.test);
        EXPECT_EQ(shown(servos_tz_gauge, 2), c.legend) << c.blue << " " << int(c.test);
    }
    // Power is still off from the last row, so green at 1400 only raises warning 1 and element 4
    // once the emergency battery bus is back.
    EXPECT_EQ(state.servo_warning_1, 0);
    state.hyd_green_pressure = 1400;
    pre_update(servos_tz_gauge);
    EXPECT_EQ(state.servo_warning_1, 0);  // without power
    state.emergency_battery_bus_powered = 1;
    pre_update(servos_tz_gauge);
    EXPECT_EQ(state.servo_warning_1, 1);
    EXPECT_TRUE(shown(servos_tz_gauge, 4));
}

// From 0 the command first reads 3, and it becomes 1 on a later powered cycle. Losing power drops
// it back to 3, and moving the selector to 3 clears it to 0. Pump 2's command stays 0 because the
// selector never reaches its position.
TEST_F(HydraulicsStateTest, AYellowPumpCommandWaitsForPowerAndDropsWhenDeselected) {
    state.servo_selector_pos = 4;
    state.emergency_battery_bus_powered = 0;
    const struct {
        bool powered;
        uint8_t selector;
        uint8_t run;
    } steps[] = {{false, 4, 3}, {false, 4, 3}, {true, 4, 1}, {true, 4, 1},
                 {false, 4, 3}, {true, 3, 0},  {true, 4, 3}};
    for (const auto& step : steps) {
        state.emergency_battery_bus_powered = step.powered;
        state.servo_selector_pos = step.selector;
        pre_update(servos_tz_gauge);
        EXPECT_EQ(state.yellow_pump_1_run, step.run);
        EXPECT_EQ(state.yellow_pump_2_run, 0);
    }
}

// --- Failures, alarms and the leak model ----------------------------------------------------------

TEST_F(HydraulicsStateTest, AFailedGreenPumpDecaysAndTheOtherHoldsTheCircuit) {
    // After 100 cycles at 60 % both green pumps hold 2500. The failed pump then loses 15 in a
    // cycle (2500 to 2485) while the circuit stays at 2500 from pump 1. A failure flag of 2 leaves
    // pump 1 at 2500.
    host.vars[engine_1] = host.vars[engine_2] = 60;
    for (int i = 0; i < 100; ++i) pre_update(hydrau_gbvalves_tz_gauge);
    ASSERT_EQ(state.hyd_green_pressure, 2500);
    state.hyd_pump_green_2_failed = 1;
    pre_update(hydrau_gbvalves_tz_gauge);
    EXPECT_EQ(state.hyd_pump_green_2_pressure, 2485);
    EXPECT_EQ(state.hyd_green_pressure, 2500);  // green 1
    state.hyd_pump_green_1_failed = 2;          // only 1 counts as failed
    pre_update(hydrau_gbvalves_tz_gauge);
    EXPECT_EQ(state.hyd_pump_green_1_pressure, 2500);
    EXPECT_EQ(state.hyd_blue_pressure, 2500);
}

// The loss failure sets the level to 15 at once, but the shown level lags one level update, 60 and
// then 15. Both green pumps stop, so green loses 15 on the next valve update while blue stays at
// 2500.
TEST_F(HydraulicsStateTest, FluidLossReadsFifteenAndStopsBothGreenPumps) {
    host.vars[engine_1] = host.vars[engine_2] = 60;
    host.vars[gear] = 16383;
    for (int i = 0; i < 100; ++i) {
        pre_update(hydrau_level_tz_gauge);
        pre_update(hydrau_gbvalves_tz_gauge);
    }
    ASSERT_EQ(state.hyd_green_pressure, 2500);
    state.hyd_green_loss_failure = 1;
    pre_update(hydrau_level_tz_gauge);
    EXPECT_EQ(state.hyd_green_level, 15);
    EXPECT_EQ(state.hyd_green_level_shown, 60);  // the needle shows the cycle before
    pre_update(hydrau_gbvalves_tz_gauge);
    EXPECT_EQ(state.hyd_green_pressure, 2485);
    EXPECT_EQ(state.hyd_blue_pressure, 2500);
    pre_update(hydrau_level_tz_gauge);
    EXPECT_EQ(state.hyd_green_level_shown, 15);
    EXPECT_TRUE(shown(hydrau_level_tz_gauge, 1));
    EXPECT_EQ(state.hyd_green_low_level, 1);
}

// Each rise of the flap angle into a higher band costs 3 from the base; a return to 0 costs
// nothing. Here 1.01, 2.01, 5, 10, 15, 20 and 32 each cost 3, and so does every later 45 after a
// 0. With the gear down the level reads base plus 10 capped at 60 (48 gives 58), until a base of
// 12 or less reads 15. At that level the first valve update leaves green at 0 while blue reaches
// 30.
TEST_F(HydraulicsStateTest, TheLeakLosesThreeUnitsPerFlapStepUntilTheLevelStopsThePumps) {
    state.hyd_green_leak_failure = 1;
    host.vars[gear] = 16383;
    // Flap angle, then the leak base and the level it leaves with the gear down.
    const struct {
        double flaps;
        uint32_t base;
        uint16_t level;
    } steps[] = {
        {0, 60, 60},  {1, 60, 60},  {1.01, 57, 60}, {2, 57, 60},  {2.01, 54, 60}, {5, 51, 60},  {10, 48, 58},
        {15, 45, 55}, {20, 42, 52}, {32, 39, 49},   {0, 39, 49},  {5, 36, 46},    {20, 33, 43}, {40, 30, 40},
        {0, 30, 40},  {45, 27, 37}, {0, 27, 37},    {45, 24, 34}, {0, 24, 34},    {45, 21, 31}, {0, 21, 31},
        {45, 18, 28}, {0, 18, 28},  {45, 15, 25},   {0, 15, 25},  {45, 12, 15},   {0, 12, 15},  {45, 9, 15},
    };
    for (const auto& step : steps) {
        host.vars[flaps] = step.flaps;
        pre_update(hydrau_level_tz_gauge);
        EXPECT_EQ(state.hyd_green_leak_base, step.base) << step.flaps;
        EXPECT_EQ(state.hyd_green_level, step.level) << step.flaps;
    }
    host.vars[engine_1] = 60;
    pre_update(hydrau_gbvalves_tz_gauge);
    EXPECT_EQ(state.hyd_green_pressure, 0);
    EXPECT_EQ(state.hyd_blue_pressure, 30);
}

// With a base of 40, the level rises with gear position: 2999 reads 40, 3000 reads 42, 12000 reads
// 49 and 12001 reads 50, the gear-down value. Spoilers above 16000 drop it to 15.
TEST_F(HydraulicsStateTest, WithTheLeakTheLevelFollowsGearAndSpoilers) {
    state.hyd_green_leak_failure = 1;
    state.hyd_green_leak_base = 40;
    const struct {
        double gear, spoilers;
        uint16_t level;
    } cases[] = {
        {2999, 0, 40}, {3000, 0, 42}, {12000, 0, 49}, {12001, 0, 50}, {16383, 16000, 50}, {16383, 16001, 15},
    };
    for (const auto& c : cases) {
        host.vars[gear] = c.gear;
        host.vars[spoilers] = c.spoilers;
        pre_update(hydrau_level_tz_gauge);
        EXPECT_EQ(state.hyd_green_level, c.level) << c.gear << " " << c.spoilers;
    }
    state.hyd_green_leak_base = 50;  // a full reservoir reads as with the gear down
    host.vars[spoilers] = 0;
    host.vars[gear] = 5000;
    pre_update(hydrau_level_tz_gauge);
    EXPECT_EQ(state.hyd_green_level, 60);
    state.hyd_green_leak_failure = 0;  // repaired: the base is full again
    pre_update(hydrau_level_tz_gauge);
    EXPECT_EQ(state.hyd_green_leak_base, 60u);
    EXPECT_EQ(state.hyd_green_level, 54);
}

// The blue test click lights element 2 and sets blue_low_level. Moving the blue switch down sets
// the alarm to 2, clears the test and puts out the lamp, while green's alarm is untouched. A
// second click at the down point does not move the switch, so the alarm re-set to 1 stays 1.
TEST_F(HydraulicsStateTest, TheAlarmSwitchCancelsTheAlarmAndTheTestLatch) {
    state.hyd_green_level_alarm = 1;
    state.hyd_blue_level_alarm = 1;
    click(hydrau_level_tz_gauge, 260, 160);  // blue test
    pre_update(hydrau_level_tz_gauge);
    EXPECT_TRUE(shown(hydrau_level_tz_gauge, 2));
    EXPECT_EQ(state.hyd_blue_low_level, 1);
    click(hydrau_level_tz_gauge, 250, 90);  // blue switch to cancel
    pre_update(hydrau_level_tz_gauge);
    EXPECT_EQ(state.hyd_blue_level_alarm, 2);
    EXPECT_EQ(state.hyd_blue_level_test, 0);
    EXPECT_FALSE(shown(hydrau_level_tz_gauge, 2));
    EXPECT_TRUE(shown(hydrau_level_tz_gauge, 5));  // switch down
    EXPECT_EQ(state.hyd_green_level_alarm, 1);     // the other circuit's alarm stands
    state.hyd_blue_level_alarm = 1;
    click(hydrau_level_tz_gauge, 250, 90);  // already at cancel: nothing
    EXPECT_EQ(state.hyd_blue_level_alarm, 1);
    click(hydrau_level_tz_gauge, 250, 40);  // back to normal
    pre_update(hydrau_level_tz_gauge);
    EXPECT_TRUE(shown(hydrau_level_tz_gauge, 6));
    EXPECT_EQ(state.hyd_blue_level_alarm, 1);
}

// --- Yellow and red pumps -----------------------------------------------------------------------

TEST_F(HydraulicsStateTest, AStoppedYellowPumpRestsAt500OnItsOffPositionAndOtherwiseFallsToZero) {
    // At its off position, selector 3, pump 1 settles at 500 when within 485..515, and falls to 0
    // from 484. From higher it loses 15 a cycle, so 2000 reads 1985, and stops at 500. On
    // selectors 0 and 4 it falls to 0, and 14 reaches 0 in one cycle. The latch is 0 after every
    // case.
    const struct {
        uint16_t from;
        uint8_t selector;
        uint16_t after_one, settles;
    } cases[] = {
        {515, 3, 500, 500},   {514, 3, 500, 500}, {485, 3, 500, 500}, {484, 3, 0, 0},
        {2000, 3, 1985, 500}, {2485, 0, 2470, 0}, {14, 0, 0, 0},      {1000, 4, 985, 0},
    };
    for (const auto& c : cases) {
        state.hyd_yellow_pump_1_pressure = c.from;
        state.hyd_yellow_pump_1_latch = 1;
        state.servo_selector_pos = c.selector;
        pre_update(hydrau_pump_yellow_tz_gauge);
        EXPECT_EQ(state.hyd_yellow_pump_1_pressure, c.after_one) << c.from;
        for (int i = 0; i < 200; ++i) pre_update(hydrau_pump_yellow_tz_gauge);
        EXPECT_EQ(state.hyd_yellow_pump_1_pressure, c.settles) << c.from;
        EXPECT_EQ(state.hyd_yellow_pump_1_latch, 0) << c.from;
    }
    state.hyd_yellow_pump_2_pressure = 1000;
    state.servo_selector_pos = 1;  // pump 2's off position
    for (int i = 0; i < 200; ++i) pre_update(hydrau_pump_yellow_tz_gauge);
    EXPECT_EQ(state.hyd_yellow_pump_2_pressure, 500);
    EXPECT_EQ(state.hyd_yellow_pressure, 500);
    state.hyd_green_pressure = 1750;  // a pressurised green circuit holds what they have
    state.servo_selector_pos = 0;
    pre_update(hydrau_pump_yellow_tz_gauge);
    EXPECT_EQ(state.hyd_yellow_pump_2_pressure, 500);
}

// Against green at 1750 a running pump reads 2500 at once. At 1749 it unloads and reloads between
// 2000 and 2495, never returning to 2500 over 400 cycles, and the yellow circuit reads the same as
// the pump.
TEST_F(HydraulicsStateTest, ARunningYellowPumpReadsFullAgainstGreenAndSawToothsAlone) {
    state.yellow_pump_2_run = 1;
    state.hyd_yellow_pump_2_pressure = 2471;
    state.hyd_green_pressure = 1750;
    pre_update(hydrau_pump_yellow_tz_gauge);
    EXPECT_EQ(state.hyd_yellow_pump_2_pressure, 2500);
    EXPECT_FALSE(shown(hydrau_pump_yellow_tz_gauge, 3));  // idle: the lamp stays out
    state.hyd_green_pressure = 1749;
    uint16_t lowest = 65535, highest = 0;
    for (int i = 0; i < 400; ++i) {
        pre_update(hydrau_pump_yellow_tz_gauge);
        lowest = std::min(lowest, state.hyd_yellow_pump_2_pressure);
        highest = std::max(highest, state.hyd_yellow_pump_2_pressure);
    }
    EXPECT_EQ(lowest, 2000);
    EXPECT_EQ(highest, 2495);  // the first unload starts from 2500
    EXPECT_EQ(state.hyd_yellow_pressure, state.hyd_yellow_pump_2_pressure);
}

// At 950 the lever still moves and shows element 2, but event 0x10220 waits for red above 950. It
// is sent once at 951, and a second pull adds nothing.
TEST_F(HydraulicsStateTest, TheEmergencyGearLeverTalksToTheSimulatorOnlyAbove950) {
    state.hyd_red_pressure = 950;
    click(emerg_lev_tz_gauge, 50, 300);  // pull
    EXPECT_EQ(host.sent(0x10220), 0u);
    pre_update(emerg_lev_tz_gauge);
    EXPECT_TRUE(shown(emerg_lev_tz_gauge, 2));
    click(emerg_lev_tz_gauge, 50, 150);  // stow
    state.hyd_red_pressure = 951;
    click(emerg_lev_tz_gauge, 50, 300);
    click(emerg_lev_tz_gauge, 50, 300);  // already pulled: nothing more
    EXPECT_EQ(host.sent(0x10220), 1u);
}

// Spin-up counts one per cycle, reaching 25 after 25 cycles, while red unloads from 2450 to 1500
// over the next 30. With the gear at 16100, one cycle raises red by 15, to 1515.
TEST_F(HydraulicsStateTest, TheRedCircuitHoldsAboutItsDemandWhileTheEmergencyGearRuns) {
    state.red_pump_selector = 1;
    state.emergency_gear_lever = 1;
    host.vars[gear] = 8000;
    for (int i = 0; i < 25; ++i) pre_update(hydrau_pump_red_tz_gauge);
    EXPECT_EQ(state.red_pump_spinup, 25);
    EXPECT_EQ(state.hyd_red_pressure, 2450);  // unloading towards the demand
    for (int i = 0; i < 30; ++i) pre_update(hydrau_pump_red_tz_gauge);
    EXPECT_EQ(state.hyd_red_pressure, 1500);
    EXPECT_TRUE(shown(hydrau_pump_red_tz_gauge, 4));  // the lamp stays lit at 1500
    host.vars[gear] = 16100;                          // down and locked
    pre_update(hydrau_pump_red_tz_gauge);
    EXPECT_EQ(state.hyd_red_pressure, 1515);
}

// Var 1 serves as the tick count. A sample taken at 1000 sets its deadline 30 later, at 1030. The
// flap change from 10.0 to 10.2 counts only once the tick passes that deadline, at 1031. The next
// cycle starts a new sample and red works down to 2400. Putting the lever back to 0 clears both
// moving and sampling.
TEST_F(HydraulicsStateTest, TheRedFlapSamplerSeesTheEmergencyDriveOverThirtyTicks) {
    state.red_pump_selector = 2;
    state.red_pump_spinup = 30;
    state.emergency_flap_lever = 2;
    host.vars[1] = 1000;
    host.vars[flaps] = 10.0;
    pre_update(hydrau_pump_red_tz_gauge);
    EXPECT_EQ(state.flap_sample_deadline, 1030u);
    host.vars[flaps] = 10.2;
    host.vars[1] = 1030;  // not yet passed
    pre_update(hydrau_pump_red_tz_gauge);
    EXPECT_EQ(state.emergency_flaps_moving, 0);
    host.vars[1] = 1031;
    pre_update(hydrau_pump_red_tz_gauge);
    EXPECT_EQ(state.emergency_flaps_moving, 1);
    EXPECT_EQ(state.flap_sampling, 0);
    pre_update(hydrau_pump_red_tz_gauge);  // a new sample, and the circuit works towards 1000
    EXPECT_EQ(state.hyd_red_pressure, 2400);
    state.emergency_flap_lever = 0;
    pre_update(hydrau_pump_red_tz_gauge);
    EXPECT_EQ(state.emergency_flaps_moving, 0);
    EXPECT_EQ(state.flap_sampling, 0);
}

}  // namespace
}  // namespace zentavio
