// The fuel panels through the stand-in host, with no aircraft model: the test is the
// simulator, so its fuel selectors and valves move only when the test sets them.
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

// Pump panel click points, left panel; the right one mirrors the columns.
struct PumpPoint {
    int x, y;
};
namespace pump {
constexpr PumpPoint aux_on{45, 5}, aux_off{45, 20}, aux_auto{45, 35};
constexpr PumpPoint main_emergency_off{15, 65};
constexpr PumpPoint main_on{15, 10}, main_off{15, 30};
constexpr PumpPoint aux_emergency_on{45, 55}, aux_emergency_off{45, 75};
constexpr size_t amber_dim = 22, red_bright = 23, red_dim = 24;
}  // namespace pump

class FuelFeedTest : public CockpitTest {
protected:
    void SetUp() override {
        load(Layout::only_these({"toggle_pan_start", "elec_ext_pwr_tz", "elec_bus_bat_tz", "elec_conv_tz",
                                 "elec_mas_sw_tz", "fuel_press_tz", "fuel_valves_lh_tz", "fuel_valves_rh_tz",
                                 "fuel_crossfeed_tz", "fuel_pumps_lh_tz", "fuel_pumps_rh_tz"}));
        host().set_var(60, 1.0);
        host().set_var(604, 8 * 3600.0);
        host().set_var(307, 4);  // the simulator feeds each engine from its aux tank
        host().set_var(906, 5);
        host().set_var(895, 1.0);
        host().set_var(896, 1.0);
        // On ground power from the first cycle: the converters feed the pressure needles.
        host().click("elec_ext_pwr_tz", 20, 20);
        host().click("elec_mas_sw_tz", 10, 20);
    }

    const char* pumps(int side) { return side == 1 ? "fuel_pumps_lh_tz" : "fuel_pumps_rh_tz"; }
    void click_pump(int side, PumpPoint p) { host().click(pumps(side), side == 1 ? p.x : (p.x == 45 ? 15 : 45), p.y); }
    // Every pump of the side off.
    void pumps_off(int side) {
        for (PumpPoint p : {pump::aux_off, pump::main_emergency_off, pump::main_off, pump::aux_emergency_off}) {
            click_pump(side, p);
        }
    }
    double pressure(int side) { return host().value("fuel_press_tz", side == 1 ? 1 : 2).value_or(-1); }
    void engine(int side, double pct) { host().set_var(side == 1 ? 625 : 644, pct); }
    void valve(int side, bool open) { host().click(side == 1 ? "fuel_valves_lh_tz" : "fuel_valves_rh_tz", 50, open ? 40 : 80); }
    void crossfeed(bool open) { host().click("fuel_crossfeed_tz", 10, open ? 20 : 60); }
    size_t sent(uint32_t id) { return host().events_since_mark(id); }
    size_t clicks_since(size_t position) { return host().sound_device().calls_since("CLICK", position).played_once; }
};

TEST_F(FuelFeedTest, OnBatteriesTheAuxEmergencyPumpBuildsTenAndTheMainPumpFiveTenthsOfPsiACycle) {
    click_pump(2, pump::aux_emergency_off);
    click_pump(2, pump::main_on);
    host().cycles(1);  // the pressure model still sees the pumps of the load
    EXPECT_EQ(pressure(1), 210.0);
    EXPECT_EQ(pressure(2), 210.0);
    host().cycles(3);
    EXPECT_EQ(pressure(1), 240.0);
    EXPECT_EQ(pressure(2), 225.0);
    host().cycles(1);
    EXPECT_EQ(pressure(1), 250.0);
    host().cycles(3);
    EXPECT_EQ(pressure(2), 245.0);
    host().cycles(1);
    EXPECT_EQ(pressure(2), 250.0);
    host().cycles(5);
    EXPECT_EQ(pressure(1), 250.0);
    EXPECT_EQ(pressure(2), 250.0);
}

TEST_F(FuelFeedTest, UnpumpedThePressureFallsTenACycleWithDemandThreeWithoutAndNeverBelowZero) {
    pumps_off(1);
    host().cycles(2);
    EXPECT_EQ(pressure(1), 200.0 + 10.0 - 3.0);  // the pumps of the load ran one more cycle
    engine(1, 20.01);
    host().cycles(1);
    EXPECT_EQ(pressure(1), 197.0);
    engine(1, 20.0);  // not above 20 %: no demand
    host().cycles(1);
    EXPECT_EQ(pressure(1), 194.0);
    engine(1, 50.0);
    host().cycles(30);
    EXPECT_EQ(pressure(1), 0.0);
    EXPECT_EQ(pressure(2), 250.0);
}

// Low pressure: a running engine draws on its aux tank by suction below its ceiling.
TEST_F(FuelFeedTest, WithoutPressureARunningEngineFeedsFromItsAuxTankOnlyBelowItsCeiling) {
    struct Case {
        int side;
        double altitude_ft, engine_pct;
        uint32_t event;  // the selector event sent while the simulator is on the main tank
    };
    const Case cases[] = {
        {1, 16999.0, 50.0, 0x101A7}, {1, 17000.0, 50.0, 0x101A3}, {1, 0.0, 19.9, 0x101A3},
        {2, 19999.0, 50.0, 0x103D9}, {2, 20000.0, 50.0, 0x103D4}, {2, 0.0, 19.9, 0x103D4},
    };
    for (const Case& c : cases) {
        SetUp();
        pumps_off(c.side);
        engine(c.side, 50.0);
        host().cycles(30);
        engine(c.side, c.engine_pct);
        host().set_var(74, c.altitude_ft);
        host().set_var(c.side == 1 ? 307 : 906, c.side == 1 ? 2 : 3);
        host().mark();
        host().cycles(2);
        EXPECT_EQ(sent(c.event), 2u) << c.side << " " << c.altitude_ft << " " << c.engine_pct;
    }
}

TEST_F(FuelFeedTest, AMainTankPumpPutsTheEngineOnItsMainTankAndTheEventRepeatsUntilTheSimulatorFollows) {
    host().mark();
    host().cycles(2);
    EXPECT_EQ(sent(0x101A7), 0u);  // on its aux tank already
    click_pump(1, pump::main_on);
    host().cycles(2);
    EXPECT_EQ(sent(0x101A5), 2u);
    host().set_var(307, 2);
    host().cycles(2);
    EXPECT_EQ(sent(0x101A5), 2u);
    host().set_var(906, 7);  // an unknown simulator tank: engine 2 is put on its aux tank
    host().cycles(1);
    EXPECT_EQ(sent(0x103D9), 1u);
}

TEST_F(FuelFeedTest, ThroughTheCrossfeedAnUnpumpedSideTakesThePressureAndTheTankOfTheOtherSide) {
    engine(1, 50.0);
    host().set_var(74, 18000.0);
    pumps_off(1);
    crossfeed(true);
    host().cycles(2);
    EXPECT_EQ(pressure(1), 210.0);  // side 2's pressure of the last cycle
    EXPECT_EQ(pressure(2), 220.0);
    host().cycles(8);
    EXPECT_EQ(pressure(1), pressure(2));
    EXPECT_EQ(pressure(1), 250.0);

    host().mark();
    valve(1, false);
    host().cycles(2);
    EXPECT_EQ(sent(0x101A8), 2u);  // engine 1 on the right aux tank, engine 2's
    crossfeed(false);
    host().cycles(2);
    EXPECT_EQ(sent(0x101A3), 2u);  // the valve closed: off
}

// The simulator's engine 2 valve follows its switch, or stays open for the crossfeed.
TEST_F(FuelFeedTest, TheRightValvePanelTogglesTheSimulatorsEngine2ValveUntilItFollows) {
    struct Case {
        bool switch_open, crossfeed_open;
        double valve_1, valve_2;
        bool toggles;
    };
    const Case cases[] = {
        {true, false, 1.0, 0.0, true},  {true, false, 1.0, 1.0, false},
        {false, false, 1.0, 1.0, true}, {false, false, 1.0, 0.0, false},
        {false, true, 1.0, 0.0, true},  {false, true, 1.0, 1.0, false},
        {false, true, 0.0, 1.0, true},  {false, true, 0.0, 0.0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        valve(2, c.switch_open);
        crossfeed(c.crossfeed_open);
        host().set_var(895, c.valve_1);
        host().set_var(896, c.valve_2);
        host().mark();
        host().cycles(2);
        EXPECT_EQ(sent(0x103BF), c.toggles ? 2u : 0u)
            << c.switch_open << c.crossfeed_open << " " << c.valve_1 << " " << c.valve_2;
        EXPECT_EQ(sent(0x103BE), 0u);  // engine 1's valve is never operated
    }
}

TEST_F(FuelFeedTest, ValveSwitchesMoveInPairsAndTheFlowIndicatorsNeedPowerAndAnOpenValve) {
    host().cycles(1);
    EXPECT_TRUE(host().shown("fuel_valves_lh_tz", 6));  // A open
    EXPECT_TRUE(host().shown("fuel_valves_lh_tz", 8));  // B open
    size_t before = host().sound_device().log_position();
    host().click("fuel_valves_lh_tz", 10, 80);  // switch A down: both close
    host().click("fuel_valves_lh_tz", 50, 80);  // switch B already down: nothing
    EXPECT_EQ(clicks_since(before), 1u);
    host().cycles(1);
    EXPECT_TRUE(host().shown("fuel_valves_lh_tz", 1));
    EXPECT_TRUE(host().shown("fuel_valves_lh_tz", 3));
    EXPECT_TRUE(host().shown("fuel_valves_lh_tz", 5));  // closed indicators
    EXPECT_TRUE(host().shown("fuel_valves_lh_tz", 7));
    host().click("fuel_valves_lh_tz", 50, 40);
    host().set_var(895, 0.0);  // the simulator's valve closed: no flow
    host().cycles(1);
    EXPECT_TRUE(host().shown("fuel_valves_lh_tz", 2));
    EXPECT_TRUE(host().shown("fuel_valves_lh_tz", 4));
    EXPECT_TRUE(host().shown("fuel_valves_lh_tz", 5));
    EXPECT_FALSE(host().shown("fuel_valves_lh_tz", 6));

    before = host().sound_device().log_position();
    crossfeed(true);
    crossfeed(true);
    host().cycles(1);
    EXPECT_EQ(clicks_since(before), 1u);
    EXPECT_TRUE(host().shown("fuel_crossfeed_tz", 2));
    EXPECT_TRUE(host().shown("fuel_crossfeed_tz", 4));
}

TEST_F(FuelFeedTest, PumpSwitchesClickOnlyWhenTheyMoveAndShowTheirPosition) {
    host().cycles(1);
    const size_t before = host().sound_device().log_position();
    for (int side : {1, 2}) {
        click_pump(side, pump::aux_auto);  // already there
        click_pump(side, pump::aux_on);
        click_pump(side, pump::main_emergency_off);
        click_pump(side, pump::main_on);
        click_pump(side, pump::aux_emergency_on);  // already there
    }
    EXPECT_EQ(clicks_since(before), 6u);
    host().cycles(1);
    for (const char* g : {"fuel_pumps_lh_tz", "fuel_pumps_rh_tz"}) {
        EXPECT_TRUE(host().shown(g, 3)) << g;    // aux up
        EXPECT_FALSE(host().shown(g, 1)) << g;
        EXPECT_TRUE(host().shown(g, 8)) << g;    // main emergency centre
        EXPECT_TRUE(host().shown(g, 14)) << g;   // main up
        EXPECT_TRUE(host().shown(g, 18)) << g;   // aux emergency up
    }
}

TEST_F(FuelFeedTest, TheLowPressureLampLatchesAtElevenPsiAndShowsDimWhenTheSimulatorDimsLamps) {
    pumps_off(1);
    engine(1, 50.0);
    host().cycles(10);
    EXPECT_EQ(pressure(1), 120.0);
    EXPECT_FALSE(host().shown(pumps(1), pump::red_bright));
    host().cycles(1);
    EXPECT_EQ(pressure(1), 110.0);
    EXPECT_TRUE(host().shown(pumps(1), pump::red_bright));
    host().set_var(619, 1.0);
    host().cycles(1);
    EXPECT_FALSE(host().shown(pumps(1), pump::red_bright));
    EXPECT_TRUE(host().shown(pumps(1), pump::red_dim));
    EXPECT_FALSE(host().shown(pumps(1), pump::amber_dim));  // the main tank is not low

    click_pump(1, pump::aux_emergency_on);  // latched until the pump has run and the pressure is back
    host().cycles(2);
    EXPECT_TRUE(host().shown(pumps(1), pump::red_dim));
    host().cycles(2);
    EXPECT_FALSE(host().shown(pumps(1), pump::red_dim));
}

}  // namespace
}  // namespace zentavio::testing
