// The stand-in aircraft answers the module's events: switches flip, starters spool the
// engines, gear and levers move; switched off, it leaves every variable alone.
#include <tuple>

#include "host/aircraft_model.h"
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

class AircraftModelTest : public CockpitTest {
protected:
    void SetUp() override { model_ = std::make_unique<host::AircraftModel>(load(Layout::only_these({}))); }
    void TearDown() override { model_.reset(); }
    // The module's side: an event as trigger_key_event sends it.
    void send(uint32_t id, int32_t value = 0) { host().trigger_key_event(id, static_cast<uint32_t>(value)); }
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

TEST_F(AircraftModelTest, StarterSpoolsTheEngineWhichRunsOnWithFuelAndStopsWhenCut) {
    send(0x101BF);  // mixture on
    for (int i = 0; i < 18 * 15 && host().var(625) < 40.0; ++i) {
        send(0x102FC);  // the start system sends it every cycle
        host().cycles(1);
    }
    EXPECT_GE(host().var(625), 40.0);
    host().wait(20);  // starter released: the engine settles at idle
    EXPECT_NEAR(host().var(625), 60.0, 1e-6);
    EXPECT_EQ(host().var(624), host().var(625));
    send(0x101C3);  // cut-off
    host().wait(30);
    EXPECT_EQ(host().var(625), 0.0);
}

TEST_F(AircraftModelTest, WithoutFuelTheStarterAloneStaysBelowLightOff) {
    for (int i = 0; i < 18 * 30; ++i) {
        send(0x102FD);
        host().cycles(1);
    }
    EXPECT_NEAR(host().var(644), 45.0, 1e-9);
    host().wait(30);
    EXPECT_EQ(host().var(644), 0.0);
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

double rankine(double celsius) { return celsius * 1.8 + 491.67; }

TEST_F(AircraftModelTest, ALitEngineReportsItsInstrumentsAndBurnsFromTheSelectedTank) {
    host().set_var(307, 2);  // engine 1 feeds from the left main tank
    host().set_var(306, 6.7);
    host().set_var(292, 1000);
    host().set_var(291, 8388608);
    host().set_var(571, rankine(40));  // set by the scenario: not parked
    host().cycles(1);
    EXPECT_EQ(host().var(567), rankine(15));  // parked
    EXPECT_EQ(host().var(561), rankine(15));
    EXPECT_EQ(host().var(571), rankine(40) - 0.05);  // towards 15 degrees by 0.05 a cycle
    EXPECT_EQ(host().var(638), 0.0);
    EXPECT_EQ(host().var(291), 8388608);

    send(0x101BF);  // mixture on, then the starter until the engine runs on its own
    for (int i = 0; i < 18 * 15 && host().var(625) < 40.0; ++i) {
        send(0x102FC);
        host().cycles(1);
    }
    host().wait(60);
    EXPECT_EQ(host().var(638), 800.0);
    EXPECT_EQ(host().var(562), 2400 + 40 * 60.0);
    EXPECT_NEAR(host().var(567), rankine(300 + 4 * 60.0), 1e-9);
    EXPECT_EQ(host().named("leftTurbineRPM"), 60 * 90.0);
    EXPECT_EQ(host().var(657), 0.0);
    EXPECT_EQ(host().var(572), 0.0);  // engine 2 below 20 %
    const double level = host().var(291);
    host().cycles(1);
    EXPECT_NEAR(level - host().var(291), 800.0 / 64800 / (6.7 * 1000) * 8388608, 1e-6);

    send(0x10309);  // failed: no fuel
    host().cycles(1);
    EXPECT_EQ(host().var(564), 1.0);
    EXPECT_EQ(host().var(638), 0.0);
    const double failed_level = host().var(291);
    host().cycles(1);
    EXPECT_EQ(host().var(291), failed_level);
    EXPECT_LT(host().var(567), rankine(300 + 4 * 60.0));
}

TEST_F(AircraftModelTest, ThrottleAndFailureEventsOfTheFireProtection) {
    host().trigger_key_event(0x10309, 7);  // toggles whatever the value
    EXPECT_EQ(host().var(564), 1.0);
    host().trigger_key_event(0x10309, 0);
    EXPECT_EQ(host().var(564), 0.0);
    send(0x1030A);
    EXPECT_EQ(host().var(574), 1.0);

    host().trigger_key_event(0x1011C, 5600);
    EXPECT_EQ(host().var(128), 5600.0);
    EXPECT_EQ(host().var(558), 5600.0 / 16383);
    send(0x101B1);  // engine 2 throttle up
    EXPECT_EQ(host().var(163), host().var(568) * 16383);
    EXPECT_GT(host().var(163), 0.0);
    send(0x101AF);  // engine 1 to idle
    EXPECT_EQ(host().var(128), 0.0);

    host().cycles(18);
    EXPECT_NEAR(host().var(607), 1.0, 1e-9);  // the running clock
}

TEST_F(AircraftModelTest, AutopilotEventsSwitchModesAndSetAxesAndTheNav1Course) {
    const std::tuple<uint32_t, uint32_t, double> effects[] = {
        {0x10100, 103, 1.0}, {0x10111, 104, 1.0}, {0x1010F, 106, 1.0}, {0x10113, 105, 1.0}, {0x100BE, 108, 1.0},
        {0x1011B, 105, 0.0}, {0x1010D, 105, 1.0}, {0x10115, 105, 0.0}, {0x10119, 104, 0.0}, {0x10117, 106, 0.0},
        {0x100FF, 103, 0.0},
    };
    for (const auto& [event, var, value] : effects) {
        send(event);
        EXPECT_EQ(host().var(var), value) << std::hex << event;
    }
    host().set_var(111, 1.0);
    host().set_var(112, 1.0);
    send(0x10116);
    EXPECT_EQ(host().var(111) + host().var(112), 0.0);
    send(0x1009E, -730);  // values travel as two's complement
    EXPECT_EQ(host().var(317), -730.0);
    send(0x1009F, 8000);
    EXPECT_EQ(host().var(313), 8000.0);
    send(0x100A0, -200);
    EXPECT_EQ(host().var(316), -200.0);
    send(0x1009E, 16300);
    send(0x10048);  // one step down, within the travel
    EXPECT_EQ(host().var(317), 16383.0);
    send(0x10050);
    EXPECT_EQ(host().var(317), 16383.0 - 256.0);
    send(0x100B4, 275);
    EXPECT_EQ(host().var(45), 275.0);
}

TEST_F(AircraftModelTest, AirborneTheAutopilotTurnsLevelsRollsAndHoldsTheAltitude) {
    host().set_var(74, 1000.0);
    send(0x10100);
    send(0x1010F);
    send(0x101FA, 30);
    host().wait(1);
    EXPECT_NEAR(host().var(84), 3.0, 1e-9);
    EXPECT_NEAR(host().var(80), -25.0, 1e-9);  // a right turn: right wing down
    EXPECT_NEAR(host().var(79), 335.0, 1e-9);
    host().wait(10);
    EXPECT_NEAR(host().var(84), 30.0, 1e-9);
    EXPECT_NEAR(host().var(80), 0.0, 1e-9);

    send(0x10117);  // heading hold off: the aileron rolls the aircraft
    send(0x1009F, -8000);
    host().wait(2);
    EXPECT_NEAR(host().var(80), -16.0, 1e-6);
    send(0x10111);  // the wing leveller levels at 5 degrees a second
    host().wait(2);
    EXPECT_NEAR(host().var(80), -6.0, 1e-6);

    send(0x100BE);
    send(0x101F4, 1000);
    send(0x1024C, 1500);
    host().wait(2);
    EXPECT_NEAR(host().var(65) / 1.30048, 1000.0, 1e-6);
    EXPECT_NEAR(host().var(78), -2.0, 1e-6);  // nose up
    host().wait(60);
    EXPECT_NEAR(host().var(74), 1500.0, 1.0);  // levelled at the altitude reference
    EXPECT_NEAR(host().var(65), 0.0, 10.0);

    host().set_var(60, 1.0);  // on the ground nothing moves
    send(0x101F4, -1000);
    send(0x1024C, 0);
    const double altitude = host().var(74);
    host().wait(5);
    EXPECT_EQ(host().var(74), altitude);
}

TEST_F(AircraftModelTest, TheBarometricSettingEventSetsBothSettingsAndTheWeightIsAnswered) {
    send(0x101F8, 1013);
    EXPECT_EQ(host().var(75), 1013.0);
    EXPECT_NEAR(host().var(76), 29.91389, 1e-9);
    constexpr const char* weight = "(A:TOTAL WEIGHT,kilogram)";
    host().cycles(1);
    EXPECT_EQ(host().calculator_answer(weight), 44000.0);
    host().answer(weight, 52000.0);  // the scenario's own
    host().cycles(1);
    EXPECT_EQ(host().calculator_answer(weight), 52000.0);
}

TEST_F(AircraftModelTest, SwitchedOffItLeavesVariablesToTheScenario) {
    model_->set_enabled(false);
    send(0x102C1);
    send(0x1021F);
    send(0x10309);
    send(0x10100);
    send(0x101F8, 1013);
    host().set_var(333, 16383);
    host().set_var(65, 256.0);
    host().wait(10);
    EXPECT_EQ(host().var(74), 0.0);
    EXPECT_EQ(host().var(364), 0.0);
    EXPECT_EQ(host().var(103), 0.0);
    EXPECT_EQ(host().var(333), 16383.0);
    EXPECT_EQ(host().var(564), 0.0);
    EXPECT_EQ(host().var(567), 0.0);
    EXPECT_EQ(host().var(607), 0.0);
    EXPECT_EQ(host().var(75), 0.0);
    EXPECT_FALSE(host().calculator_answer("(A:TOTAL WEIGHT,kilogram)"));
    EXPECT_NEAR(host().var(604), 10.0, 1e-9);  // the clocks still run
}

}  // namespace
}  // namespace zentavio::testing
