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
    send(0x10065);  // COM 1 whole megahertz up
    send(0x103A1);  // receive on both COM radios
    host().set_var(333, 16383);
    host().set_var(65, 256.0);
    host().wait(10);
    EXPECT_EQ(host().var(74), 0.0);
    EXPECT_EQ(host().var(364), 0.0);
    EXPECT_EQ(host().var(333), 16383.0);
    EXPECT_EQ(host().var(23), 0.0);
    EXPECT_EQ(host().var(876), 0.0);
    EXPECT_NEAR(host().var(604), 10.0, 1e-9);  // the clocks still run
}

// Each knob's part wraps within its range and never carries into the next.
TEST_F(AircraftModelTest, RadioKnobsTuneInTheSimulatorsCodings) {
    struct Case {
        uint32_t var;
        double from;
        uint32_t event;
        double to;
    };
    const Case cases[] = {
        {23, 0x1892, 0x10067, 0x1895},   // COM 1 118.925 -> 118.950
        {23, 0x3697, 0x10067, 0x3600},   // 136.975 -> 136.000
        {23, 0x3600, 0x10066, 0x3697},
        {23, 0x3650, 0x10065, 0x1850},   // 136 -> 118 MHz
        {23, 0x1800, 0x10064, 0x3600},
        {870, 0x2702, 0x10386, 0x2700},  // COM 2
        {870, 0x2702, 0x10385, 0x2802},
        {24, 0x1795, 0x1006B, 0x1700},   // NAV 1 117.95 -> 117.00
        {24, 0x1700, 0x10069, 0x0800},   // 117 -> 108 MHz
        {27, 0x0805, 0x1006E, 0x0800},   // NAV 2
        {27, 0x0800, 0x1006C, 0x1700},
        {38, 0x7707, 0x10076, 0x7700},   // transponder units 7 -> 0
        {38, 0x0000, 0x10397, 0x7000},   // thousands 0 -> 7
        {38, 0x1234, 0x10074, 0x1334},
        {38, 0x1234, 0x10399, 0x1224},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.event << " from " << c.from);
        host().set_var(c.var, c.from);
        send(c.event);
        EXPECT_EQ(host().var(c.var), c.to);
    }
}

TEST_F(AircraftModelTest, AdfKnobsStepTheAnswerInWholeTenthsWrappingAtTheBandEnds) {
    const char* adf1 = "(A:Adf active frequency:1,Kilohertz)";
    const char* adf2 = "(A:Adf active frequency:2,Kilohertz)";
    send(0x10070);  // unanswered: from the bottom of the band
    EXPECT_EQ(host().calculator_answer(adf1), 290.0);
    struct Case {
        const char* expression;
        double from;
        uint32_t event;
        double to;
    };
    const Case cases[] = {
        {adf1, 415.3, 0x10071, 425.3},  {adf1, 415.3, 0x10084, 414.3},  {adf1, 1799.9, 0x1039E, 190.0},
        {adf1, 190.0, 0x1039D, 1799.9}, {adf1, 1750.0, 0x10070, 240.0}, {adf2, 190.5, 0x103F4, 1700.5},
        {adf2, 415.0, 0x103FA, 415.1},  {adf2, 415.0, 0x103F2, 416.0},  {adf2, 415.0, 0x103F5, 405.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.event << " from " << c.from);
        host().answer(c.expression, c.from);
        send(c.event);
        EXPECT_EQ(host().calculator_answer(c.expression), c.to);
    }
}

TEST_F(AircraftModelTest, RadioAudioAndComSelectionEventsSetTheirSwitches) {
    const std::pair<uint32_t, uint32_t> on_off[][2] = {
        {{0x1012D, 877}, {0x10128, 877}}, {{0x1012E, 878}, {0x10129, 878}}, {{0x10131, 880}, {0x1012C, 880}}};
    for (const auto& [on, off] : on_off) {
        send(on.first);
        EXPECT_EQ(host().var(on.second), 1.0) << on.second;
        send(off.first);
        EXPECT_EQ(host().var(off.second), 0.0) << off.second;
    }
    send(0x103A0);
    EXPECT_EQ(host().var(875), 1.0);
    EXPECT_EQ(host().var(874), 0.0);
    send(0x1039F);
    EXPECT_EQ(host().var(874), 1.0);
    EXPECT_EQ(host().var(875), 0.0);
    send(0x103A1);
    EXPECT_EQ(host().var(876), 1.0);
    send(0x103A1);
    EXPECT_EQ(host().var(876), 0.0);
    host().trigger_key_event(0x103AE, 1);
    EXPECT_EQ(host().var(881), 1.0);
    host().trigger_key_event(0x103AE, 0);
    EXPECT_EQ(host().var(881), 0.0);
}

}  // namespace
}  // namespace zentavio::testing
