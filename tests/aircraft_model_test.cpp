// The stand-in aircraft answers the module's events: switches flip, starters spool the
// engines, gear and levers move; switched off, it leaves every variable alone.
#include <cmath>

#include "host/aircraft_model.h"
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

class AircraftModelTest : public CockpitTest {
protected:
    void SetUp() override { model_ = std::make_unique<host::AircraftModel>(load(Layout::only_these({}))); }
    void TearDown() override { model_.reset(); }
    // The module's side: an event as trigger_key_event sends it.
    void send(uint32_t id) { host().trigger_key_event(id, 0); }
    std::unique_ptr<host::AircraftModel> model_;
};

TEST_F(AircraftModelTest, SwitchEventsPutTheirSimulatorSwitchesOn) {
    const std::pair<uint32_t, uint32_t> switches[] = {
        {0x102C1, 364}, {0x102C2, 363}, {0x102F5, 740}, {0x1033B, 565}, {0x1033C, 575}};
    for (const auto& [event, var] : switches) {
        send(event);
        EXPECT_EQ(host().var(var), 1.0) << var;
    }
    send(0x10208);
    EXPECT_EQ(host().var(10), 1.0);
    send(0x10209);
    EXPECT_EQ(host().var(10), 0.0);
}

// The start system sends the starter event every cycle it wants the starter engaged.
TEST_F(AircraftModelTest, StarterCranksTheEngineWhichLightsOffWithFuelRunsAtIdleAndStopsWhenCut) {
    send(0x101BF);  // mixture on; the parked aircraft feeds engine 1 from its aux tank
    int cycles = 0;
    for (; cycles < 18 * 15 && host().var(625) <= 40.0; ++cycles) {
        send(0x102FC);
        host().cycles(1);
        if (cycles == 28) {
            EXPECT_DOUBLE_EQ(host().var(625), 14.5);  // cranking at 0.5 % a cycle
            EXPECT_FALSE(model_->engine_lit(0));
        }
        if (cycles == 30) {
            EXPECT_TRUE(model_->engine_lit(0));  // lit off at 15 %
        }
    }
    EXPECT_EQ(cycles, 30 + 63);  // then 0.4 % a cycle past 40 %
    host().cycles(50);
    EXPECT_NEAR(host().var(625), 60.0, 1e-9);  // idle, the starter released
    EXPECT_EQ(host().var(624), host().var(625));
    for (int i = 0; i < 20; ++i) send(0x101AC);
    host().cycles(100);
    EXPECT_NEAR(host().var(625), 100.0, 1e-9);  // full throttle
    EXPECT_FALSE(model_->engine_lit(1));

    send(0x101C3);  // cut-off: out at once, winding down 0.5 % a cycle
    host().cycles(1);
    EXPECT_FALSE(model_->engine_lit(0));
    EXPECT_DOUBLE_EQ(host().var(625), 99.5);
    host().cycles(199);
    EXPECT_EQ(host().var(625), 0.0);
}

TEST_F(AircraftModelTest, WithoutFuelTheStarterAloneNeverPassesTwentyEightPercent) {
    host().set_var(644, 30.0);  // above the cranking speed: the starter does not slow it
    send(0x102FD);
    host().cycles(1);
    EXPECT_EQ(host().var(644), 30.0);
    host().cycles(10);
    EXPECT_EQ(host().var(644), 25.0);
    for (int i = 0; i < 18 * 30; ++i) {
        send(0x102FD);
        host().cycles(1);
    }
    EXPECT_EQ(host().var(644), 28.0);
    EXPECT_FALSE(model_->engine_lit(1));
}

// Light-off needs the starter, fuel and 15 %: a pair at the threshold and one step below.
TEST_F(AircraftModelTest, LightOffAtFifteenPercentNotBelow) {
    send(0x101BF);
    host().cycles(1);  // parked
    for (const double speed : {14.5, 15.0}) {
        host().set_var(625, speed);
        send(0x102FC);
        host().cycles(1);
        host().cycles(5);  // without the starter
        EXPECT_EQ(model_->engine_lit(0), speed == 15.0) << speed;
    }
}

// Each condition of fuel availability, missing alone, puts a running engine out.
TEST_F(AircraftModelTest, ALitEngineGoesOutAtOnceWithoutFuel) {
    struct Case {
        const char* what;
        uint32_t var;
        double value;
    };
    const Case cases[] = {
        {"mixture below 0.5", 570, 0.49}, {"selector off", 906, 0},        {"selector on no tank", 906, 1},
        {"valve closed", 896, 0.0},       {"engine failed", 574, 1.0},     {"selected tank empty", 299, 0.0},
    };
    for (const Case& c : cases) {
        model_.reset();
        model_ = std::make_unique<host::AircraftModel>(load(Layout::only_these({})));
        host().set_var(570, 1.0);
        host().set_var(644, 60.0);
        host().cycles(1);  // found turning with fuel: taken as lit
        ASSERT_TRUE(model_->engine_lit(1)) << c.what;
        host().set_var(c.var, c.value);
        host().cycles(1);
        EXPECT_FALSE(model_->engine_lit(1)) << c.what;
        EXPECT_DOUBLE_EQ(host().var(644), 59.5) << c.what;
    }
}

TEST_F(AircraftModelTest, AnUnlitEngineWindmillsAtATenthOfTheAirspeedUpToTwentyFivePercent) {
    host().set_var(61, 150.0);
    host().cycles(40);
    EXPECT_EQ(host().var(625), 15.0);
    EXPECT_EQ(host().var(643), 15.0);
    host().set_var(61, 400.0);
    host().cycles(40);
    EXPECT_EQ(host().var(644), 25.0);
    host().set_var(61, std::nan(""));
    host().cycles(60);
    EXPECT_EQ(host().var(644), 0.0);
}

TEST_F(AircraftModelTest, FirstCycleParksTheFuelSystemWhereNothingWasSet) {
    host().set_var(307, 0);    // a set wins
    host().set_var(896, 0.0);
    host().cycles(1);
    const std::pair<uint32_t, double> parked[] = {
        {307, 0},       {906, 5},      {895, 1.0},           {896, 0.0},    {306, 6.7},
        {292, 1500.0},  {298, 1500.0}, {291, 0.8 * 8388608}, {294, 300.0},  {300, 300.0},
        {293, 8388608}, {299, 8388608}, {297, 0.8 * 8388608},
    };
    for (const auto& [var, value] : parked) EXPECT_NEAR(host().var(var), value, 1e-6) << var;
    host().set_var(906, 2);
    host().cycles(1);
    EXPECT_EQ(host().var(906), 2);  // parked once only
}

TEST_F(AircraftModelTest, TheModuleFindsTheAircraftParkedInItsFirstCycle) {
    model_.reset();
    model_ = std::make_unique<host::AircraftModel>(load(Layout::only_these({"fuel_pumps_lh_tz"})));
    host().cycles(1);
    EXPECT_EQ(host().events_since_mark(0x101A7), 0u);  // engine 1 already on its aux tank
    EXPECT_EQ(host().events_since_mark(0x103D9), 0u);
}

TEST_F(AircraftModelTest, SelectorAndValveEventsMoveTheSimulatorsFuelSystem) {
    const std::pair<uint32_t, double> selector_1[] = {{0x101A3, 0}, {0x101A5, 2}, {0x101A6, 3}, {0x101A7, 4}, {0x101A8, 5}};
    const std::pair<uint32_t, double> selector_2[] = {{0x103D4, 0}, {0x103D6, 2}, {0x103D7, 3}, {0x103D8, 4}, {0x103D9, 5}};
    for (const auto& [event, code] : selector_1) {
        send(event);
        EXPECT_EQ(host().var(307), code);
    }
    for (const auto& [event, code] : selector_2) {
        send(event);
        EXPECT_EQ(host().var(906), code);
    }
    send(0x103BF);
    EXPECT_EQ(host().var(896), 1.0);
    send(0x103BF);
    EXPECT_EQ(host().var(896), 0.0);
    send(0x103BE);
    EXPECT_EQ(host().var(895), 1.0);
    for (int i = 0; i < 3; ++i) send(0x101B3);
    EXPECT_EQ(host().var(568), 0.0);  // the throttle stays within its travel
}

TEST_F(AircraftModelTest, GearMovesOverSecondsAndLeversStayInTheirTravel) {
    host().set_var(333, 16383);
    send(0x1021F);  // gear up
    host().wait(4);
    EXPECT_GT(host().var(333), 0.0);
    EXPECT_LT(host().var(333), 16383.0);
    host().wait(5);
    EXPECT_EQ(host().var(333), 0.0);
    EXPECT_EQ(host().var(331), 0.0);
    for (int i = 0; i < 30; ++i) send(0x101AC);
    EXPECT_EQ(host().var(558), 1.0);
    send(0x100D8);
    EXPECT_EQ(host().var(323), 1.0);
}

TEST_F(AircraftModelTest, AirborneTheAltitudeFollowsTheVerticalSpeedAndOnTheGroundItStays) {
    host().set_var(74, 1000.0);
    host().set_var(73, 1000.0);
    host().set_var(65, 256.0 * 5.08);  // 1000 ft/min
    host().wait(60);
    EXPECT_NEAR(host().var(74), 2000.0, 1e-3);
    EXPECT_NEAR(host().var(73), 2000.0, 1e-3);
    host().set_var(60, 1.0);
    host().wait(10);
    EXPECT_NEAR(host().var(74), 2000.0, 1e-3);
}

TEST_F(AircraftModelTest, SwitchedOffItLeavesVariablesToTheScenario) {
    model_->set_enabled(false);
    send(0x102C1);
    send(0x1021F);
    host().set_var(333, 16383);
    host().set_var(65, 256.0);
    host().wait(10);
    EXPECT_EQ(host().var(74), 0.0);
    EXPECT_EQ(host().var(364), 0.0);
    EXPECT_EQ(host().var(333), 16383.0);
    EXPECT_NEAR(host().var(604), 10.0, 1e-9);  // the clocks still run
    EXPECT_EQ(host().var(906), 0.0);           // nothing parked
    EXPECT_EQ(host().var(293), 0.0);
}

}  // namespace
}  // namespace zentavio::testing
