// The stand-in aircraft answers the module's events: switches flip, starters spool the
// engines, gear and levers move; switched off, it leaves every variable alone.
#include "host/aircraft_model.h"

#include <cmath>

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

TEST_F(AircraftModelTest, FlapEventsStepTheHandleOverItsDetentsAndBothFlapsFollow) {
    const double detents[] = {1820, 6553, 9830, 13107, 16383, 16383};
    for (double d : detents) {
        send(0x100DE);
        EXPECT_EQ(host().var(328), d);
    }
    host().wait(20);
    EXPECT_EQ(host().var(907), 45.0);
    EXPECT_EQ(host().var(908), 45.0);
    send(0x100DF);
    EXPECT_EQ(host().var(328), 13107.0);
    host().wait(1);
    EXPECT_NEAR(host().var(907), 42.0, 1e-9);  // 3 degrees a second towards 32
    host().set_var(328, 5000.0);  // between detents: a notch goes to the next one
    send(0x100DF);
    EXPECT_EQ(host().var(328), 1820.0);
    send(0x100DF);
    send(0x100DF);
    EXPECT_EQ(host().var(328), 0.0);
    send(0x10043);
    EXPECT_EQ(host().var(328), 16383.0);
    send(0x1003B);
    EXPECT_EQ(host().var(328), 0.0);
    host().set_var(328, std::nan(""));
    send(0x100DE);
    EXPECT_EQ(host().var(328), 1820.0);
}

TEST_F(AircraftModelTest, FlapAnglesOfTheDetentsAndBetweenThem) {
    const std::pair<double, double> angles[] = {
        {0, 0}, {1820, 5}, {6553, 10}, {9830, 20}, {13107, 32}, {16383, 45}, {11468.5, 26}, {-50, 0}, {20000, 45},
    };
    for (const auto& [handle, angle] : angles) EXPECT_NEAR(host::flap_angle_for_handle(handle), angle, 1e-9) << handle;
}

TEST_F(AircraftModelTest, SpoilersTravelBehindTheirHandleOrAreSetAtOnce) {
    send(0x10210);
    EXPECT_EQ(host().var(325), 16383.0);
    host().wait(1);
    EXPECT_NEAR(host().var(326), 16383.0 / 2, 1.0);
    EXPECT_EQ(host().var(327), host().var(326));
    host().wait(1.5);
    EXPECT_EQ(host().var(326), 16383.0);
    host().trigger_key_event(0x100FA, 7000);
    for (uint32_t v : {325u, 326u, 327u}) EXPECT_EQ(host().var(v), 7000.0) << v;
    host().wait(1);
    EXPECT_EQ(host().var(326), 7000.0);  // it stays there
    send(0x10211);
    EXPECT_EQ(host().var(325), 0.0);
    host().wait(2);
    EXPECT_EQ(host().var(327), 0.0);
}

TEST_F(AircraftModelTest, HeldSurfacesCentreAndTheWheelBrakeFailureSwitchesOver) {
    host().set_var(313, 0.4);
    host().set_var(316, -0.2);
    send(0x1004C);
    send(0x10099);
    EXPECT_EQ(host().var(313), 0.0);
    EXPECT_EQ(host().var(316), 0.0);
    EXPECT_FALSE(model_->hydraulics().wheel_brakes_failed);
    send(0x10306);
    EXPECT_TRUE(model_->hydraulics().wheel_brakes_failed);
    send(0x10306);
    EXPECT_FALSE(model_->hydraulics().wheel_brakes_failed);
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
    send(0x100DE);
    send(0x10210);
    send(0x100D8);
    host().set_var(333, 16383);
    host().set_var(65, 256.0);
    host().wait(10);
    EXPECT_EQ(host().var(74), 0.0);
    EXPECT_EQ(host().var(364), 0.0);
    EXPECT_EQ(host().var(333), 16383.0);
    for (uint32_t v : {323u, 325u, 326u, 328u, 907u}) EXPECT_EQ(host().var(v), 0.0) << v;
    EXPECT_NEAR(host().var(604), 10.0, 1e-9);  // the clocks still run
}

}  // namespace
}  // namespace zentavio::testing
