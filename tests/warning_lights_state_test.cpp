// The warning lamps and the central alarm, driven from the state block where the systems
// the lamps watch (fuel, hydraulics, brakes, servos, ice, cabin pressure) are not built
// yet: this test writes their variables as they would, and runs the lamp gauges and the
// marker-beacon unit (which runs the sequencer) as the simulator would.
#include "module/host_services.h"
#include "tests/alarm_fixture.h"

namespace zentavio {

// Gauge headers defined in the module; the tests run them only through pre_update, one call per
// simulated cycle.
extern GAUGEHDR omi_tz_gauge;
extern GAUGEHDR warn_stall_tz_gauge;
extern GAUGEHDR warn_vno_tz_gauge;
extern GAUGEHDR warn_servo_tz_gauge;
extern GAUGEHDR warn_hydlvl_tz_gauge;
extern GAUGEHDR warn_lhoilpress_tz_gauge;
extern GAUGEHDR warn_rhoilpress_tz_gauge;
extern GAUGEHDR warn_lhfuelpress_tz_gauge;
extern GAUGEHDR warn_rhfuelpress_tz_gauge;
extern GAUGEHDR warn_lhfueltemp_tz_gauge;
extern GAUGEHDR warn_ice_tz_gauge;
extern GAUGEHDR warn_cabinexcalt_tz_gauge;
extern GAUGEHDR warn_elec_tz_gauge;
extern GAUGEHDR warn_redbrake_tz_gauge;

namespace {

using S = AircraftState;

// Every supply is on and both oil pressures are high, so no lamp has a condition at the start, and
// each test then sets only what it checks.
class WarningLightsTest : public testing::SoundingModuleTest {
protected:
    void SetUp() override {
        SoundingModuleTest::SetUp();
        // The supply flags live in the shared state block, which is why all_supplies can be
        // static.
        all_supplies(1);
        // 3000 keeps the oil lamps dark; the threshold cases show that 2727.3, which becomes
        // 3000.03 after the 1.1 factor, is still dark.
        host.vars[var::oil_pressure_1] = 3000.0;  // both engines running
        host.vars[var::oil_pressure_2] = 3000.0;
    }
    static void all_supplies(uint8_t on) {
        state.dc_bus_powered = on;
        state.onboard_battery_bus_powered = on;
        state.emergency_battery_bus_powered = on;
        state.pp31_powered = on;
    }
    // A lamp, then the marker-beacon unit: the lamp gongs in the same cycle.
    static void cycle(GAUGEHDR& lamp) {
        // The order matters: updating the lamp first lets the marker-beacon unit see the new
        // request in the same cycle, whereas the reverse order delays the gong by one cycle.
        pre_update(lamp);
        pre_update(omi_tz_gauge);
    }
    // A lamp counts as lit when element 0 of its gauge is shown.
    static bool lit(GAUGEHDR& lamp) { return shown(lamp, 0); }
};

// --- Lamps of the common pattern -----------------------------------------------------------------

struct CommonLamp {
    const char* name;
    GAUGEHDR* gauge;
    // Pointer to the state flag of the bus the lamp needs; the tests switch it off through
    // state.*supply.
    uint8_t S::*supply;
    // Writes the watched variable so the lamp's condition holds (true) or is gone (false).
    void (*condition)(bool);
    // The lamp's request in the state block: 1 while raised but waiting for the central alarm, 2
    // once announced by a gong, 0 when released.
    uint8_t S::*request;
    // The code the lamp writes into master_warning_source while its alarm holds the central alarm.
    uint8_t code;
};

// Makes gtest print the lamp's name for a failing parameter instead of a dump of the struct's
// bytes.
void PrintTo(const CommonLamp& c, std::ostream* out) { *out << c.name; }

// clang-format off
const CommonLamp common_lamps[] = {
    {"lh_oil_press",  &warn_lhoilpress_tz_gauge,  &S::onboard_battery_bus_powered,   [](bool on) { testing::RecordingTable::current()->vars[var::oil_pressure_1] = on ? 0.0 : 3000.0; }, &S::alarm_oil_press_1,  5},
    {"rh_oil_press",  &warn_rhoilpress_tz_gauge,  &S::onboard_battery_bus_powered,   [](bool on) { testing::RecordingTable::current()->vars[var::oil_pressure_2] = on ? 0.0 : 3000.0; }, &S::alarm_oil_press_2,  6},
    {"lh_fuel_press", &warn_lhfuelpress_tz_gauge, &S::dc_bus_powered,                [](bool on) { state.fuel_pressure_1 = on ? 10 : 200; },                                                &S::alarm_fuel_press_1, 11},
    {"rh_fuel_press", &warn_rhfuelpress_tz_gauge, &S::dc_bus_powered,                [](bool on) { state.fuel_pressure_2 = on ? 10 : 200; },                                                &S::alarm_fuel_press_2, 12},
    {"icing",         &warn_ice_tz_gauge,         &S::pp31_powered,                  [](bool on) { state.engine_icing_warning = on; },                                                      &S::alarm_icing,        8},
    {"red_brake",     &warn_redbrake_tz_gauge,    &S::emergency_battery_bus_powered, [](bool on) { state.red_pump_selector = 1; state.standby_brake_pressure_2 = on ? 2500 : 0; },         &S::alarm_red_brake,    7},
};
// clang-format on

class CommonLamps : public WarningLightsTest, public ::testing::WithParamInterface<CommonLamp> {};

TEST_P(CommonLamps, RaiseOnceGongOnceAndReleaseWhenTheConditionHasGone) {
    const CommonLamp& l = GetParam();
    l.condition(true);
    // The condition holds for three cycles, yet it gongs only once; the request stays at 2 after
    // the first gong.
    for (int i = 0; i < 3; ++i) cycle(*l.gauge);
    EXPECT_TRUE(lit(*l.gauge));
    EXPECT_EQ(gongs(), 1u);
    EXPECT_EQ(state.*l.request, 2);
    EXPECT_EQ(state.master_warning_source, l.code);

    // Once the condition is gone, one cycle puts the lamp out, clears the request and frees the
    // code.
    l.condition(false);
    cycle(*l.gauge);
    EXPECT_FALSE(lit(*l.gauge));
    EXPECT_EQ(state.*l.request, 0);
    EXPECT_EQ(state.master_warning_source, 0);

    // Raising the condition again after a release counts as a new alarm, so it gongs a second
    // time.
    l.condition(true);  // back again: a new alarm
    cycle(*l.gauge);
    EXPECT_EQ(gongs(), 2u);
}

TEST_P(CommonLamps, StayDarkAndSilentWithoutTheirSupply) {
    const CommonLamp& l = GetParam();
    l.condition(true);
    // With the supply off, the condition raises no request, so there is neither a lamp nor a gong.
    state.*l.supply = 0;
    for (int i = 0; i < 2; ++i) cycle(*l.gauge);
    EXPECT_FALSE(lit(*l.gauge));
    EXPECT_EQ(state.*l.request, 0);
    EXPECT_EQ(gongs(), 0u);
    // Restoring the supply while the condition still stands raises the alarm in that same cycle.
    state.*l.supply = 1;
    cycle(*l.gauge);
    EXPECT_TRUE(lit(*l.gauge));
    EXPECT_EQ(gongs(), 1u);
}

// Releasing needs the announcement: a request whose condition ends before its gong waits.
TEST_P(CommonLamps, ARequestWhoseConditionEndedBeforeItsGongGongsLater) {
    const CommonLamp& l = GetParam();
    // Code 14 is occupied, so this lamp's request cannot be announced and stays at 1.
    state.master_warning_source = 14;  // held by another alarm
    l.condition(true);
    cycle(*l.gauge);
    l.condition(false);
    cycle(*l.gauge);
    EXPECT_FALSE(lit(*l.gauge));
    // The condition has gone, but the unannounced request is kept at 1 rather than dropped.
    EXPECT_EQ(state.*l.request, 1);
    // Freeing the central alarm lets the marker unit announce the waiting request within this
    // cycle.
    state.master_warning_source = 0;
    cycle(*l.gauge);
    EXPECT_EQ(gongs(), 1u);
    EXPECT_EQ(state.master_warning_source, l.code);
    // With the condition gone and the gong given, the next cycle clears the code.
    cycle(*l.gauge);  // then it lets the central alarm go
    EXPECT_EQ(state.master_warning_source, 0);
}

// A code another alarm holds is never released by this lamp.
TEST_P(CommonLamps, LeaveAnotherAlarmsCodeAlone) {
    const CommonLamp& l = GetParam();
    // An announced request whose condition is absent is cleared, but master_warning_source is left
    // as it is, because the code belongs to another alarm.
    state.*l.request = 2;
    state.master_warning_source = 14;
    cycle(*l.gauge);
    EXPECT_EQ(state.*l.request, 0);
    EXPECT_EQ(state.master_warning_source, 14);
}

INSTANTIATE_TEST_SUITE_P(Lamps, CommonLamps, ::testing::ValuesIn(common_lamps),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Thresholds: at the threshold and one step before ----------------------------------------------

struct ThresholdCase {
    const char* name;
    GAUGEHDR* gauge;
    // Changes one variable from the fixture's defaults so that a single threshold is tested.
    void (*set)();
    bool lit;
};

void PrintTo(const ThresholdCase& c, std::ostream* out) { *out << c.name; }

// Writes a host variable directly, as the simulator would, instead of through the state block.
void oil_1(double p) { testing::RecordingTable::current()->vars[var::oil_pressure_1] = p; }
void airspeed_mach(double kt, double mach) {
    testing::RecordingTable::current()->vars[var::indicated_airspeed_kt] = kt;
    testing::RecordingTable::current()->vars[var::mach_as_delivered] = mach;
}

// clang-format off
const ThresholdCase threshold_cases[] = {
    {"fuel_pressure_50",        &warn_lhfuelpress_tz_gauge, [] { state.fuel_pressure_1 = 50; }, false},
    {"fuel_pressure_49",        &warn_lhfuelpress_tz_gauge, [] { state.fuel_pressure_1 = 49; }, true},
    {"fuel_pressure_hp_closed", &warn_lhfuelpress_tz_gauge, [] { state.fuel_pressure_1 = 0; state.hp_cock_open_1 = 0; }, false},
    {"fuel_pressure_2_49",      &warn_rhfuelpress_tz_gauge, [] { state.fuel_pressure_2 = 49; }, true},
    {"oil_2727_3",              &warn_lhoilpress_tz_gauge,  [] { oil_1(2727.3); }, false},   // x 1.1 = 3000.03
    {"oil_2727_2",              &warn_lhoilpress_tz_gauge,  [] { oil_1(2727.2); }, true},    // 2999.92
    {"oil_hp_closed",           &warn_lhoilpress_tz_gauge,  [] { oil_1(0); state.hp_cock_open_1 = 0; }, false},
    {"oil_hp_cock_2",           &warn_lhoilpress_tz_gauge,  [] { oil_1(0); state.hp_cock_open_1 = 2; }, false},
    {"red_brake_200_200",       &warn_redbrake_tz_gauge,    [] { state.red_pump_selector = 1; state.standby_brake_pressure_1 = 200; state.standby_brake_pressure_2 = 200; }, false},
    {"red_brake_201_left",      &warn_redbrake_tz_gauge,    [] { state.red_pump_selector = 1; state.standby_brake_pressure_1 = 201; }, true},
    {"red_brake_201_right",     &warn_redbrake_tz_gauge,    [] { state.red_pump_selector = 2; state.standby_brake_pressure_2 = 201; }, true},
    {"red_brake_selector_off",  &warn_redbrake_tz_gauge,    [] { state.red_pump_selector = 0; state.standby_brake_pressure_2 = 2500; }, false},
    {"icing_2",                 &warn_ice_tz_gauge,         [] { state.engine_icing_warning = 2; }, false},
    {"speed_below",             &warn_vno_tz_gauge,         [] { airspeed_mach(299.9, 15599); }, false},
    {"airspeed_300",            &warn_vno_tz_gauge,         [] { airspeed_mach(300.0, 0); }, true},
    {"mach_15600",              &warn_vno_tz_gauge,         [] { airspeed_mach(0, 15600); }, true},
    {"fuel_temp_53",            &warn_lhfueltemp_tz_gauge,  [] { state.fuel_temperature_left = 53.0f; }, false},
    {"fuel_temp_53_1",          &warn_lhfueltemp_tz_gauge,  [] { state.fuel_temperature_left = 53.1f; }, true},
    {"fuel_temp_3",             &warn_lhfueltemp_tz_gauge,  [] { state.fuel_temperature_left = 3.0f; }, false},
    {"fuel_temp_2_9",           &warn_lhfueltemp_tz_gauge,  [] { state.fuel_temperature_left = 2.9f; }, true},
    {"fuel_temp_heating_a",     &warn_lhfueltemp_tz_gauge,  [] { state.fuel_heat_left_a = 1; }, true},
    {"fuel_temp_heating_b",     &warn_lhfueltemp_tz_gauge,  [] { state.fuel_heat_left_b = 1; }, true},
    {"fuel_temp_heat_flag_2",   &warn_lhfueltemp_tz_gauge,  [] { state.fuel_heat_left_a = 2; }, false},
    {"fuel_temp_right_lights_no_lamp", &warn_lhfueltemp_tz_gauge, [] { state.fuel_temperature_right = 60.0f; }, false},
    {"stall_1",                 &warn_stall_tz_gauge,       [] { testing::RecordingTable::current()->vars[var::stall_warning] = 1.0; }, true},
    {"stall_0_99",              &warn_stall_tz_gauge,       [] { testing::RecordingTable::current()->vars[var::stall_warning] = 0.99; }, false},
};
// clang-format on

class Thresholds : public WarningLightsTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(Thresholds, LightTheLampExactlyWhenTheConditionHolds) {
    // A single cycle is enough: every case expects the lamp to follow its condition on its first
    // update.
    GetParam().set();
    cycle(*GetParam().gauge);
    EXPECT_EQ(lit(*GetParam().gauge), GetParam().lit);
}

INSTANTIATE_TEST_SUITE_P(Lamps, Thresholds, ::testing::ValuesIn(threshold_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The central alarm across lamps ---------------------------------------------------------------

TEST_F(WarningLightsTest, TwoLowOilPressuresGongForEngineOneAndEngineTwoWaitsForItToClear) {
    host.vars[var::oil_pressure_1] = 0.0;
    host.vars[var::oil_pressure_2] = 0.0;
    // Both requests are raised, but the central alarm holds one code at a time; engine 1's code 5
    // takes it and engine 2's request waits at 1.
    for (int i = 0; i < 5; ++i) {
        pre_update(warn_lhoilpress_tz_gauge);
        pre_update(warn_rhoilpress_tz_gauge);
        pre_update(omi_tz_gauge);
    }
    EXPECT_EQ(gongs(), 1u);
    EXPECT_EQ(state.master_warning_source, 5);
    EXPECT_EQ(state.alarm_oil_press_2, 1);
    // Engine 1 recovering frees code 5, and in the same cycle the marker unit announces engine 2
    // with code 6.
    host.vars[var::oil_pressure_1] = 3000.0;  // engine 1 started
    pre_update(warn_lhoilpress_tz_gauge);
    pre_update(warn_rhoilpress_tz_gauge);
    pre_update(omi_tz_gauge);
    EXPECT_EQ(gongs(), 2u);
    EXPECT_EQ(state.master_warning_source, 6);
}

// Whatever order the simulator updates the gauges in, each alarm gongs exactly once.
TEST_F(WarningLightsTest, ALampUpdatedAfterTheMarkerUnitGongsOneCycleLater) {
    host.vars[var::oil_pressure_1] = 0.0;
    // The marker unit runs before the lamp has raised anything, so this cycle has no gong; the
    // lamp's request is left waiting at 1.
    pre_update(omi_tz_gauge);
    pre_update(warn_lhoilpress_tz_gauge);
    EXPECT_EQ(gongs(), 0u);
    EXPECT_EQ(state.alarm_oil_press_1, 1);
    // The next marker-unit update picks the request up, and three more rounds still give only one
    // gong.
    for (int i = 0; i < 3; ++i) {
        pre_update(omi_tz_gauge);
        pre_update(warn_lhoilpress_tz_gauge);
    }
    EXPECT_EQ(gongs(), 1u);
}

TEST_F(WarningLightsTest, TheStallKlaxonLoopsEveryCycleOfAStallWithPp31AndStopsOtherwise) {
    host.vars[var::stall_warning] = 1.0;
    // Each cycle with a stall and supply plays the looping klaxon once more, so three cycles count
    // three plays.
    for (int i = 0; i < 3; ++i) pre_update(warn_stall_tz_gauge);
    EXPECT_EQ(sounds("KLAXONCONT").played_looping, 3u);
    EXPECT_TRUE(device().looping("KLAXONCONT"));
    EXPECT_EQ(state.stall_lamp, 1);
    mark();
    state.pp31_powered = 0;
    // Without the supply the klaxon is stopped on each cycle and the stall lamp stays dark.
    for (int i = 0; i < 2; ++i) pre_update(warn_stall_tz_gauge);
    EXPECT_EQ(sounds("KLAXONCONT").stopped, 2u);
    EXPECT_FALSE(device().looping("KLAXONCONT"));
    EXPECT_FALSE(lit(warn_stall_tz_gauge));
    EXPECT_EQ(gongs(), 0u);  // the stall raises no request
}

TEST_F(WarningLightsTest, TheOverspeedConditionIsPublishedEveryCycleAndZeroWithoutDc) {
    host.vars[var::indicated_airspeed_kt] = 320.0;
    // 320 kt is over the 300 kt threshold, so the overspeed flag is set for other gauges to read.
    pre_update(warn_vno_tz_gauge);
    EXPECT_EQ(state.overspeed_warning_active, 1);
    // Without the DC bus the flag is written as 0 in the same cycle, not left at its last value.
    state.dc_bus_powered = 0;
    pre_update(warn_vno_tz_gauge);
    EXPECT_EQ(state.overspeed_warning_active, 0);
    EXPECT_FALSE(lit(warn_vno_tz_gauge));
    EXPECT_EQ(state.master_warning_source, 0);
}

TEST_F(WarningLightsTest, GeneratorAlarmIsKeptWhileTheLampIsUnsuppliedAndReleasedWheneverTheWarningIsGone) {
    state.generator_warning = 1;
    cycle(warn_elec_tz_gauge);
    EXPECT_TRUE(lit(warn_elec_tz_gauge));
    EXPECT_EQ(state.master_warning_source, 3);
    // Losing the supply darkens the lamp but keeps the announced request and code 3.
    state.onboard_battery_bus_powered = 0;
    cycle(warn_elec_tz_gauge);
    EXPECT_FALSE(lit(warn_elec_tz_gauge));
    EXPECT_EQ(state.alarm_generator, 2);
    EXPECT_EQ(state.master_warning_source, 3);
    // With the warning gone, the request and code are released even though the supply is still
    // off; there was only one gong over the whole sequence.
    state.generator_warning = 0;
    cycle(warn_elec_tz_gauge);
    EXPECT_EQ(state.alarm_generator, 0);
    EXPECT_EQ(state.master_warning_source, 0);
    EXPECT_EQ(gongs(), 1u);
}

TEST_F(WarningLightsTest, CabinAltitudeLampShowsTheConditionAndFreesCodeThirteenWhenItIsGone) {
    state.cabin_excess_altitude = 1;
    state.cabin_excess_alarm = 1;  // raised by the cabin pressure panel
    cycle(warn_cabinexcalt_tz_gauge);
    EXPECT_TRUE(lit(warn_cabinexcalt_tz_gauge));
    EXPECT_EQ(state.master_warning_source, 13);
    // The DC bus off darkens the lamp, but code 13 stays held while the condition lasts.
    state.dc_bus_powered = 0;
    pre_update(warn_cabinexcalt_tz_gauge);
    EXPECT_FALSE(lit(warn_cabinexcalt_tz_gauge));
    EXPECT_EQ(state.master_warning_source, 13);
    // The condition ending frees code 13 even without the DC bus.
    state.cabin_excess_altitude = 0;
    pre_update(warn_cabinexcalt_tz_gauge);
    EXPECT_EQ(state.master_warning_source, 0);
    EXPECT_EQ(state.cabin_excess_alarm, 2);  // the panel that raised it lets it go
}

TEST_F(WarningLightsTest, ServoLampLightsUntilTheYellowPumpGivesPressureAndNeverRelights) {
    state.servo_warning_1 = 1;
    // At a pressure of 1900 the lamp stays in state 1 and holds code 2.
    state.hyd_yellow_pump_1_pressure = 1900;
    for (int i = 0; i < 2; ++i) cycle(warn_servo_tz_gauge);
    EXPECT_TRUE(lit(warn_servo_tz_gauge));
    EXPECT_EQ(state.servo_lamp_1, 1);
    EXPECT_EQ(state.master_warning_source, 2);
    // 1901 is the first pressure above the limit: the lamp state moves to 2, and the request and
    // code are released although the servo warning is still set.
    state.hyd_yellow_pump_1_pressure = 1901;
    cycle(warn_servo_tz_gauge);
    EXPECT_EQ(state.servo_lamp_1, 2);
    EXPECT_FALSE(lit(warn_servo_tz_gauge));  // the warning is still set
    EXPECT_EQ(state.alarm_servo, 0);
    EXPECT_EQ(state.master_warning_source, 0);
    // While the lamp state is 2, a falling pressure does not relight the lamp.
    state.hyd_yellow_pump_1_pressure = 1000;
    cycle(warn_servo_tz_gauge);
    EXPECT_FALSE(lit(warn_servo_tz_gauge));
    // Only clearing the warning returns the lamp state to 0, ready for a new alarm.
    state.servo_warning_1 = 0;
    cycle(warn_servo_tz_gauge);
    EXPECT_EQ(state.servo_lamp_1, 0);
    EXPECT_EQ(gongs(), 1u);
}

TEST_F(WarningLightsTest, AServoWarningWithThePumpAlreadyAtPressureLightsOneCycleAndGongs) {
    state.servo_warning_2 = 1;
    state.hyd_yellow_pump_2_pressure = 2500;
    // With the pump already at pressure, the lamp is lit and gongs for one cycle, then moves to
    // state 2 on the next.
    cycle(warn_servo_tz_gauge);
    EXPECT_TRUE(lit(warn_servo_tz_gauge));
    EXPECT_EQ(gongs(), 1u);
    cycle(warn_servo_tz_gauge);
    EXPECT_FALSE(lit(warn_servo_tz_gauge));
    EXPECT_EQ(state.master_warning_source, 0);
}

TEST_F(WarningLightsTest, ServoLampKeepsItsLastLookWhileUnsupplied) {
    state.servo_warning_1 = 1;
    cycle(warn_servo_tz_gauge);
    // Without the supply, state 1 keeps the lamp lit as it was.
    state.onboard_battery_bus_powered = 0;
    cycle(warn_servo_tz_gauge);
    EXPECT_TRUE(lit(warn_servo_tz_gauge));  // state 1 without supply: as it was
    state.hyd_yellow_pump_1_pressure = 3000;
    cycle(warn_servo_tz_gauge);
    EXPECT_EQ(state.servo_lamp_1, 1);  // without supply a standing warning changes nothing
    // Clearing the warning resets the lamp even without the supply.
    state.servo_warning_1 = 0;
    cycle(warn_servo_tz_gauge);
    EXPECT_EQ(state.servo_lamp_1, 0);
    EXPECT_FALSE(lit(warn_servo_tz_gauge));
}

TEST_F(WarningLightsTest, HydraulicLevelLampGoesOutWhenTheCrewCancelsAndARecoveredCircuitCanAlarmAgain) {
    state.hyd_green_low_level = 1;
    state.hyd_blue_low_level = 1;
    for (int i = 0; i < 2; ++i) cycle(warn_hydlvl_tz_gauge);
    EXPECT_TRUE(lit(warn_hydlvl_tz_gauge));
    EXPECT_EQ(state.hyd_green_level_alarm, 1);
    EXPECT_EQ(state.master_warning_source, 10);
    // Writing 2 to both circuit alarms puts the lamp out, clears the shared request and frees code
    // 10.
    state.hyd_green_level_alarm = 2;  // the crew's cancel switch
    state.hyd_blue_level_alarm = 2;
    cycle(warn_hydlvl_tz_gauge);
    EXPECT_FALSE(lit(warn_hydlvl_tz_gauge));
    EXPECT_EQ(state.hyd_green_level_alarm, 2);
    EXPECT_EQ(state.alarm_hyd_level, 0);
    EXPECT_EQ(state.master_warning_source, 0);
    // A refilled circuit resets its own alarm to 0, while blue's cancelled alarm stays at 2.
    state.hyd_green_low_level = 0;  // green refilled
    cycle(warn_hydlvl_tz_gauge);
    EXPECT_EQ(state.hyd_green_level_alarm, 0);
    EXPECT_EQ(state.hyd_blue_level_alarm, 2);
    // Green going low again raises a new alarm from 0, which lights the lamp and gives the second
    // gong.
    state.hyd_green_low_level = 1;
    cycle(warn_hydlvl_tz_gauge);
    EXPECT_TRUE(lit(warn_hydlvl_tz_gauge));
    EXPECT_EQ(gongs(), 2u);
}

TEST_F(WarningLightsTest, HydraulicLevelLampKeepsItsLastLookWhileUnsupplied) {
    state.hyd_blue_low_level = 1;
    cycle(warn_hydlvl_tz_gauge);
    // Unsupplied, the lamp keeps its lit look instead of going dark.
    state.onboard_battery_bus_powered = 0;
    cycle(warn_hydlvl_tz_gauge);
    EXPECT_TRUE(lit(warn_hydlvl_tz_gauge));
    // The level recovering puts the lamp out even without the supply.
    state.hyd_blue_low_level = 0;
    cycle(warn_hydlvl_tz_gauge);
    EXPECT_FALSE(lit(warn_hydlvl_tz_gauge));
    state.hyd_green_low_level = 1;  // arising without supply: nothing
    cycle(warn_hydlvl_tz_gauge);
    EXPECT_EQ(state.hyd_green_level_alarm, 0);
}

TEST_F(WarningLightsTest, FuelTemperatureFreesTheCentralAlarmTheCycleAfterItsGongWhileTheLampStaysLit) {
    state.fuel_temperature_left = 60.0f;
    // A red-brake request is already waiting at 1 when the fuel alarm takes the central alarm.
    state.alarm_red_brake = 1;  // waiting behind it
    cycle(warn_lhfueltemp_tz_gauge);
    EXPECT_EQ(state.master_warning_source, 4);
    // The lamp's own next update frees code 4 while the lamp stays lit, which lets the waiting red
    // brake through.
    pre_update(warn_lhfueltemp_tz_gauge);
    EXPECT_EQ(state.master_warning_source, 0);
    EXPECT_TRUE(lit(warn_lhfueltemp_tz_gauge));
    // The marker unit then announces the red brake with code 7, the second gong.
    pre_update(omi_tz_gauge);
    EXPECT_EQ(state.master_warning_source, 7);
    EXPECT_EQ(gongs(), 2u);
    EXPECT_EQ(state.alarm_fuel_temp_left, 2);  // announced while the temperature is out
    state.fuel_temperature_left = 20.0f;
    cycle(warn_lhfueltemp_tz_gauge);
    EXPECT_EQ(state.alarm_fuel_temp_left, 0);
    EXPECT_FALSE(lit(warn_lhfueltemp_tz_gauge));
}

TEST_F(WarningLightsTest, RightFuelTemperatureGongsWithoutALampAndHeatingHoldsTheRequest) {
    // The right tank has no lamp of its own, but its request still gongs through this gauge.
    state.fuel_temperature_right = 2.0f;
    cycle(warn_lhfueltemp_tz_gauge);
    EXPECT_FALSE(lit(warn_lhfueltemp_tz_gauge));
    EXPECT_EQ(gongs(), 1u);
    EXPECT_EQ(state.alarm_fuel_temp_right, 2);
    state.fuel_temperature_right = 15.0f;
    state.fuel_heat_right_b = 1;  // heated: still the alarm's condition
    cycle(warn_lhfueltemp_tz_gauge);
    EXPECT_EQ(state.alarm_fuel_temp_right, 2);
    // With the heating flag off and the temperature normal, the right request is released.
    state.fuel_heat_right_b = 0;
    cycle(warn_lhfueltemp_tz_gauge);
    EXPECT_EQ(state.alarm_fuel_temp_right, 0);
}

// The other tank's request raised on the very cycle that frees code 4 must not be left
// behind a code nobody releases any more: it gongs, and later alarms still can.
TEST_F(WarningLightsTest, AFuelTemperatureRaisedJustAfterTheOtherTanksGongStillGongsAndBlocksNothing) {
    state.fuel_temperature_left = 60.0f;
    cycle(warn_lhfueltemp_tz_gauge);
    ASSERT_EQ(state.master_warning_source, 4);
    // The right tank's condition is raised on the same update that frees code 4.
    state.fuel_temperature_right = 60.0f;
    pre_update(warn_lhfueltemp_tz_gauge);
    // The request waits at 1, and the marker unit running next announces it.
    EXPECT_EQ(state.alarm_fuel_temp_right, 1);
    pre_update(omi_tz_gauge);
    EXPECT_EQ(gongs(), 2u);
    EXPECT_EQ(state.alarm_fuel_temp_right, 2);
    // A later, unrelated request can still take the central alarm, with code 9, so no code has
    // been left stuck.
    state.ap_off_alarm = 1;
    cycle(warn_lhfueltemp_tz_gauge);
    EXPECT_EQ(gongs(), 3u);
    EXPECT_EQ(state.master_warning_source, 9);
}

TEST_F(WarningLightsTest, FuelTemperatureFlagsNeedTheDcBusAndTheLampTheOnboardBatteryBus) {
    state.fuel_temperature_left = 60.0f;
    // Without the DC bus an out-of-range temperature raises no request and lights nothing.
    state.dc_bus_powered = 0;
    cycle(warn_lhfueltemp_tz_gauge);
    EXPECT_FALSE(lit(warn_lhfueltemp_tz_gauge));
    EXPECT_EQ(state.alarm_fuel_temp_left, 0);
    state.fuel_heat_left_a = 1;  // a heating flag lights the lamp on the onboard battery bus alone
    cycle(warn_lhfueltemp_tz_gauge);
    EXPECT_TRUE(lit(warn_lhfueltemp_tz_gauge));
    // With the onboard battery bus off as well, even the heating flag leaves the lamp dark.
    state.onboard_battery_bus_powered = 0;
    cycle(warn_lhfueltemp_tz_gauge);
    EXPECT_FALSE(lit(warn_lhfueltemp_tz_gauge));
}

}  // namespace
}  // namespace zentavio
