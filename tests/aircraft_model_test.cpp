// The stand-in aircraft answers the module's events: switches flip, starters spool the
// engines, gear and levers move; switched off, it leaves every variable alone.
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
    EXPECT_EQ(host().var(323), 16383.0);
    send(0x100D8);
    EXPECT_EQ(host().var(323), 0.0);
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
}

}  // namespace
}  // namespace zentavio::testing
