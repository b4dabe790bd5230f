// The stand-in aircraft answers the module's events: switches flip, starters spool the
// engines, gear and levers move; switched off, it leaves every variable alone.
#include <tuple>
#include <cmath>

#include "host/aircraft_model.h"

#include <cmath>

#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

// The model is built from the host that load returns, with no gauges loaded, so every variable
// change in these tests comes from the model answering sent events and cycles.
class AircraftModelTest : public CockpitTest {
protected:
    // The model takes the host from load; TearDown destroys it.
    void SetUp() override { model_ = std::make_unique<host::AircraftModel>(load(Layout::only_these({}))); }
    void TearDown() override { model_.reset(); }
    // The module's side: an event as trigger_key_event sends it.
    void send(uint32_t id, int32_t value = 0) { host().trigger_key_event(id, static_cast<uint32_t>(value)); }
    std::unique_ptr<host::AircraftModel> model_;
};

TEST_F(AircraftModelTest, SwitchEventsPutTheirSimulatorSwitchesOn) {
    // Each event sets its variable to 1; 0x10208 and 0x10209 then show a pair that sets and clears
    // the same variable.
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
    // The mixture event alone does not start the engine; the starter must also be sent on every
    // cycle.
    send(0x101BF);  // mixture on; the parked aircraft feeds engine 1 from its aux tank
    int cycles = 0;
    // Stops when engine 1 passes 40 %, or after 18 × 15 = 270 cycles if it never does.
    for (; cycles < 18 * 15 && host().var(625) <= 40.0; ++cycles) {
        send(0x102FC);
        host().cycles(1);
        if (cycles == 28) {
            // Index 28 is the 29th cycle: 29 × 0.5 = 14.5, still below the 15 % light-off.
            EXPECT_DOUBLE_EQ(host().var(625), 14.5);  // cranking at 0.5 % a cycle
            EXPECT_FALSE(model_->engine_lit(0));
        }
        if (cycles == 30) {
            EXPECT_TRUE(model_->engine_lit(0));  // lit off at 15 %
        }
    }
    // 30 cycles at 0.5 % reach 15 %; 63 more at 0.4 % give 15 + 25.2 = 40.2, the first value over
    // 40 (62 would give 39.8), so the loop ends at 93.
    EXPECT_EQ(cycles, 30 + 63);  // then 0.4 % a cycle past 40 %
    host().cycles(50);
    EXPECT_NEAR(host().var(625), 60.0, 1e-9);  // idle, the starter released
    EXPECT_EQ(host().var(624), host().var(625));
    for (int i = 0; i < 20; ++i) send(0x101AC);
    host().cycles(100);
    EXPECT_NEAR(host().var(625), 100.0, 1e-9);  // full throttle
    EXPECT_FALSE(model_->engine_lit(1));

    // 200 cycles at 0.5 % take the speed from 100 to 0: one cycle here, then 199 more.
    send(0x101C3);  // cut-off: out at once, winding down 0.5 % a cycle
    host().cycles(1);
    EXPECT_FALSE(model_->engine_lit(0));
    EXPECT_DOUBLE_EQ(host().var(625), 99.5);
    host().cycles(199);
    EXPECT_EQ(host().var(625), 0.0);
}

TEST_F(AircraftModelTest, WithoutFuelTheStarterAloneNeverPassesTwentyEightPercent) {
    // One starter event at 30 % leaves the speed there for that cycle. Ten cycles without the
    // starter bring it down 0.5 a cycle to 25, and 540 cycles of starter alone raise it only to 28
    // without lighting.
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
    // Each speed gets one cycle with the starter and then five without it: at 14.5 the engine
    // never lights, while at 15.0 it lights and keeps running on fuel alone.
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
        // A fresh model for each case, so the engine is again found turning at 60 % with the
        // mixture at 1 and taken as lit before one condition is broken.
        model_.reset();
        model_ = std::make_unique<host::AircraftModel>(load(Layout::only_these({})));
        host().set_var(570, 1.0);
        host().set_var(644, 60.0);
        host().cycles(1);  // found turning with fuel: taken as lit
        ASSERT_TRUE(model_->engine_lit(1)) << c.what;
        host().set_var(c.var, c.value);
        host().cycles(1);
        EXPECT_FALSE(model_->engine_lit(1)) << c.what;
        // Going out costs one cycle of wind-down, 60 → 59.5.
        EXPECT_DOUBLE_EQ(host().var(644), 59.5) << c.what;
    }
}

TEST_F(AircraftModelTest, AnUnlitEngineWindmillsAtATenthOfTheAirspeedUpToTwentyFivePercent) {
    // An unlit engine windmills at a tenth of the airspeed: 150 gives 15 and 400 is capped at 25.
    // A NaN airspeed drives the speed to 0 within the 60 cycles allowed.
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
    // Variables the scenario set before the first cycle keep their values, as 307 and 896 do in
    // the table; every other listed variable gets its parked value.
    host().set_var(307, 0);    // a set wins
    host().set_var(896, 0.0);
    host().cycles(1);
    const std::pair<uint32_t, double> parked[] = {
        {307, 0},       {906, 5},      {895, 1.0},           {896, 0.0},    {306, 6.7},
        {292, 1500.0},  {298, 1500.0}, {291, 0.8 * 8388608}, {294, 300.0},  {300, 300.0},
        {293, 8388608}, {299, 8388608}, {297, 0.8 * 8388608},
    };
    for (const auto& [var, value] : parked) EXPECT_NEAR(host().var(var), value, 1e-6) << var;
    // A change after the first cycle stays, so parking happens once only.
    host().set_var(906, 2);
    host().cycles(1);
    EXPECT_EQ(host().var(906), 2);  // parked once only
}

TEST_F(AircraftModelTest, TheModuleFindsTheAircraftParkedInItsFirstCycle) {
    model_.reset();
    model_ = std::make_unique<host::AircraftModel>(load(Layout::only_these({"fuel_pumps_lh_tz"})));
    host().cycles(1);
    // 0x101A7 and 0x103D9 are the selector events that set codes 4 and 5 in the next test. None
    // being sent shows the module read the parked selectors as already where it wanted them.
    EXPECT_EQ(host().events_since_mark(0x101A7), 0u);  // engine 1 already on its aux tank
    EXPECT_EQ(host().events_since_mark(0x103D9), 0u);
}

TEST_F(AircraftModelTest, SelectorAndValveEventsMoveTheSimulatorsFuelSystem) {
    // Each event writes its selector code directly; code 1 has no event in these tables.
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
    // 0x103BF toggles 896, while 0x103BE only sets 895. Three throttle-down events from 0 leave
    // 568 at 0.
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
    // Gear travel takes more than 4 and at most 9 seconds from 16383 to 0, and 331 follows to 0.
    host().set_var(333, 16383);
    send(0x1021F);  // gear up
    host().wait(4);
    EXPECT_GT(host().var(333), 0.0);
    EXPECT_LT(host().var(333), 16383.0);
    host().wait(5);
    EXPECT_EQ(host().var(333), 0.0);
    EXPECT_EQ(host().var(331), 0.0);
    // 30 throttle-up events cap 558 at 1.0; 0x100D8 toggles 323 between 16383 and 0.
    for (int i = 0; i < 30; ++i) send(0x101AC);
    EXPECT_EQ(host().var(558), 1.0);
    send(0x100D8);
    EXPECT_EQ(host().var(323), 16383.0);
    send(0x100D8);
    EXPECT_EQ(host().var(323), 0.0);
}

TEST_F(AircraftModelTest, FlapEventsStepTheHandleOverItsDetentsAndBothFlapsFollow) {
    // Five detents, with the last repeated to show that a sixth notch up stays at 16383.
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
    // One second at 3 degrees a second gives 45 − 3 = 42, on the way down to 32.
    EXPECT_NEAR(host().var(907), 42.0, 1e-9);  // 3 degrees a second towards 32
    host().set_var(328, 5000.0);  // between detents: a notch goes to the next one
    // From 5000, between the 1820 and 6553 detents, a notch down goes to the lower detent; at 0 a
    // further notch stays at 0.
    send(0x100DF);
    EXPECT_EQ(host().var(328), 1820.0);
    send(0x100DF);
    send(0x100DF);
    EXPECT_EQ(host().var(328), 0.0);
    send(0x10043);
    EXPECT_EQ(host().var(328), 16383.0);
    send(0x1003B);
    EXPECT_EQ(host().var(328), 0.0);
    // A NaN handle counts as 0, so a notch up lands on the first detent.
    host().set_var(328, std::nan(""));
    send(0x100DE);
    EXPECT_EQ(host().var(328), 1820.0);
}

TEST_F(AircraftModelTest, FlapAnglesOfTheDetentsAndBetweenThem) {
    // Between detents the angle is linear: 11468.5 is midway between 9830 and 13107, so 26 is
    // midway between 20 and 32. Handles outside 0..16383 clamp to 0 and 45.
    const std::pair<double, double> angles[] = {
        {0, 0}, {1820, 5}, {6553, 10}, {9830, 20}, {13107, 32}, {16383, 45}, {11468.5, 26}, {-50, 0}, {20000, 45},
    };
    for (const auto& [handle, angle] : angles) EXPECT_NEAR(host::flap_angle_for_handle(handle), angle, 1e-9) << handle;
}

TEST_F(AircraftModelTest, SpoilersTravelBehindTheirHandleOrAreSetAtOnce) {
    // The handle moves at once; the surfaces follow at about half the travel a second, so 16383 is
    // reached within 2.5 s.
    send(0x10210);
    EXPECT_EQ(host().var(325), 16383.0);
    host().wait(1);
    EXPECT_NEAR(host().var(326), 16383.0 / 2, 1.0);
    EXPECT_EQ(host().var(327), host().var(326));
    host().wait(1.5);
    EXPECT_EQ(host().var(326), 16383.0);
    // A value event sets the handle and both surfaces at once, and they stay there.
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
    // The two events centre 313 and 316 at once; 0x10306 toggles the wheel-brake failure.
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
    // 256 × 5.08 = 1300.48 is the setting for 1000 ft/min, so 60 s add 1000 ft to both altitude
    // variables. With var 60 at 1 the altitude is held.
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

// Celsius to Rankine, e.g. 15 °C → 15 × 1.8 + 491.67 = 518.67.
double rankine(double celsius) { return celsius * 1.8 + 491.67; }

TEST_F(AircraftModelTest, ALitEngineReportsItsInstrumentsAndBurnsFromTheSelectedTank) {
    host().set_var(307, 2);  // engine 1 feeds from the left main tank
    host().set_var(306, 6.7);
    host().set_var(292, 1000);
    host().set_var(291, 8388608);
    // Variables the scenario set before the first cycle are not parked; they move towards the
    // parked 15 °C instead.
    host().set_var(571, rankine(40));  // set by the scenario: not parked
    host().cycles(1);
    EXPECT_EQ(host().var(567), rankine(15));  // parked
    EXPECT_EQ(host().var(561), rankine(15));
    EXPECT_EQ(host().var(571), rankine(40) - 0.05);  // towards 15 degrees by 0.05 a cycle
    EXPECT_EQ(host().var(638), 0.0);
    EXPECT_EQ(host().var(291), 8388608);

    send(0x101BF);  // mixture on, then the starter until the engine runs on its own
    // The same start as the starter test: the starter is sent until the engine passes 40 %.
    for (int i = 0; i < 18 * 15 && host().var(625) < 40.0; ++i) {
        send(0x102FC);
        host().cycles(1);
    }
    host().wait(60);
    EXPECT_EQ(host().var(638), 800.0);
    // After 60 s, 562 has risen by 40 a second from 2400 and 567 by 4 degrees a second from 300
    // °C.
    EXPECT_EQ(host().var(562), 2400 + 40 * 60.0);
    EXPECT_NEAR(host().var(567), rankine(300 + 4 * 60.0), 1e-9);
    EXPECT_EQ(host().named("leftTurbineRPM"), 60 * 90.0);
    EXPECT_EQ(host().var(657), 0.0);
    EXPECT_EQ(host().var(572), 0.0);  // engine 2 below 20 %
    const double level = host().var(291);
    host().cycles(1);
    // 64800 = 18 × 3600. 6.7 and 1000 are the values this test wrote to 306 and 292, so one cycle
    // burns 800 / 64800 of 6.7 × 1000 units, scaled by 8388608.
    EXPECT_NEAR(level - host().var(291), 800.0 / 64800 / (6.7 * 1000) * 8388608, 1e-6);

    send(0x10309);  // failed: no fuel
    host().cycles(1);
    EXPECT_EQ(host().var(564), 1.0);
    EXPECT_EQ(host().var(638), 0.0);
    const double failed_level = host().var(291);
    host().cycles(1);
    EXPECT_EQ(host().var(291), failed_level);
    // After the failure, 567 starts falling below the running value.
    EXPECT_LT(host().var(567), rankine(300 + 4 * 60.0));
}

TEST_F(AircraftModelTest, ThrottleAndFailureEventsOfTheFireProtection) {
    // The value is ignored: sending 7 and then 0 toggles the variable twice.
    host().trigger_key_event(0x10309, 7);  // toggles whatever the value
    EXPECT_EQ(host().var(564), 1.0);
    host().trigger_key_event(0x10309, 0);
    EXPECT_EQ(host().var(564), 0.0);
    send(0x1030A);
    EXPECT_EQ(host().var(574), 1.0);

    // The axis event sets 128 raw and 558 as a fraction of 16383, so 5600 → 5600 / 16383.
    host().trigger_key_event(0x1011C, 5600);
    EXPECT_EQ(host().var(128), 5600.0);
    EXPECT_EQ(host().var(558), 5600.0 / 16383);
    send(0x101B1);  // engine 2 throttle up
    EXPECT_EQ(host().var(163), host().var(568) * 16383);
    EXPECT_GT(host().var(163), 0.0);
    send(0x101AF);  // engine 1 to idle
    EXPECT_EQ(host().var(128), 0.0);

    host().cycles(18);
    // 18 cycles advance 607 by 1.0.
    EXPECT_NEAR(host().var(607), 1.0, 1e-9);  // the running clock
}

TEST_F(AircraftModelTest, TheExitSelectionThenItsFirstExitClosesTheOpenExit) {
    host().set_var(868, 1.0);
    // With no exit selected, 0x10002 does nothing, and 0x101F5 with 125 changes no variable.
    send(0x10002);  // no selection: nothing
    send(0x101F5, 125);  // recorded only
    EXPECT_EQ(host().var(868), 1.0);
    send(0x10355);
    // The selection from 0x10355 is lost after one cycle, so only the pair sent without a cycle
    // between them closes the exit.
    host().cycles(1);  // a selection lasts one cycle
    send(0x10002);
    EXPECT_EQ(host().var(868), 1.0);
    send(0x10355);
    send(0x10002);
    EXPECT_EQ(host().var(868), 0.0);
}

TEST_F(AircraftModelTest, AutopilotEventsSwitchModesAndSetAxesAndTheNav1Course) {
    // Applied in order: 105 is set, cleared and set again, and later entries clear what earlier
    // ones set, so reordering rows changes the results.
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
    // From 16300, one step of 256 would give 16556, which is clamped to 16383; the next event then
    // moves 256 down.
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
    // One second in, the heading has reached 3 towards 30, with a right bank of 25 degrees. Ten
    // more seconds reach 30 and level the wings.
    EXPECT_NEAR(host().var(84), 3.0, 1e-9);
    EXPECT_NEAR(host().var(80), -25.0, 1e-9);  // a right turn: right wing down
    EXPECT_NEAR(host().var(79), 335.0, 1e-9);
    host().wait(10);
    EXPECT_NEAR(host().var(84), 30.0, 1e-9);
    EXPECT_NEAR(host().var(80), 0.0, 1e-9);

    send(0x10117);  // heading hold off: the aileron rolls the aircraft
    send(0x1009F, -8000);
    host().wait(2);
    // The aileron at −8000 rolls 8 degrees a second, reaching −16 in 2 s; the leveller then takes
    // 5 a second off, giving −6.
    EXPECT_NEAR(host().var(80), -16.0, 1e-6);
    send(0x10111);  // the wing leveller levels at 5 degrees a second
    host().wait(2);
    EXPECT_NEAR(host().var(80), -6.0, 1e-6);

    send(0x100BE);
    send(0x101F4, 1000);
    send(0x1024C, 1500);
    host().wait(2);
    // 1.30048 is 256 × 5.08 / 1000, so dividing var 65 by it gives ft/min.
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

TEST_F(AircraftModelTest, LightAndIceEventsSetTheirLightsAndHeatAtOnce) {
    const std::tuple<uint32_t, uint32_t, uint32_t> set[] = {
        {0x10218, 13, 1}, {0x10219, 13, 0}, {0x10204, 11, 1}, {0x10205, 11, 0}, {0x1020B, 14, 1},
        {0x1020C, 14, 0}, {0x103B8, 883, 1}, {0x103B9, 884, 1}, {0x103B8, 883, 0},
    };
    for (const auto& [event, var, expected] : set) {
        // Events from 0x103B8 on carry the expected value as their event value; the others are
        // sent with 0.
        send(event, event >= 0x103B8 ? static_cast<int32_t>(expected) : 0);
        EXPECT_EQ(host().var(var), static_cast<double>(expected)) << std::hex << event;
    }
    const std::pair<uint32_t, uint32_t> toggles[] = {
        {0x10321, 905}, {0x1034A, 621}, {0x102C0, 369}, {0x102BF, 368}, {0x1034B, 619}};
    for (const auto& [event, var] : toggles) {
        send(event);
        EXPECT_EQ(host().var(var), 1.0) << std::hex << event;
        send(event);
        EXPECT_EQ(host().var(var), 0.0) << std::hex << event;
    }
}

TEST_F(AircraftModelTest, TheBarometricSettingEventSetsBothSettingsAndTheWeightIsAnswered) {
    send(0x101F8, 1013);
    EXPECT_EQ(host().var(75), 1013.0);
    // 1013 hPa divided by 33.8639 gives 29.91389 inches of mercury.
    EXPECT_NEAR(host().var(76), 29.91389, 1e-9);
    constexpr const char* weight = "(A:TOTAL WEIGHT,kilogram)";
    host().cycles(1);
    // The weight is answered as 44000 until the scenario gives its own answer, which the model
    // then leaves in place.
    EXPECT_EQ(host().calculator_answer(weight), 44000.0);
    host().answer(weight, 52000.0);  // the scenario's own
    host().cycles(1);
    EXPECT_EQ(host().calculator_answer(weight), 52000.0);
}

TEST_F(AircraftModelTest, SwitchedOffItLeavesVariablesToTheScenario) {
    // With the model disabled, no event or wait changes aircraft variables. The time of day still
    // advances, 10 s from 0, but nothing is parked and the hour and minute variables stay as the
    // scenario left them.
    model_->set_enabled(false);
    send(0x102C1);
    send(0x1021F);
    send(0x10309);
    send(0x10100);
    send(0x102BF);
    send(0x10065);  // COM 1 whole megahertz up
    send(0x103A1);  // receive on both COM radios
    send(0x100DE);
    send(0x10210);
    send(0x100D8);
    send(0x101F8, 1013);
    send(0x1007A);  // clock an hour forward
    host().set_var(333, 16383);
    host().set_var(65, 256.0);
    host().wait(10);
    EXPECT_EQ(host().var(74), 0.0);
    EXPECT_EQ(host().var(364), 0.0);
    EXPECT_EQ(host().var(103), 0.0);
    EXPECT_EQ(host().var(333), 16383.0);
    EXPECT_EQ(host().var(564), 0.0);
    EXPECT_EQ(host().var(368), 0.0);
    EXPECT_EQ(host().var(567), 0.0);
    EXPECT_EQ(host().var(607), 0.0);
    EXPECT_EQ(host().var(23), 0.0);
    EXPECT_EQ(host().var(876), 0.0);
    for (uint32_t v : {323u, 325u, 326u, 328u, 907u}) EXPECT_EQ(host().var(v), 0.0) << v;
    EXPECT_EQ(host().var(75), 0.0);
    EXPECT_FALSE(host().calculator_answer("(A:TOTAL WEIGHT,kilogram)"));
    EXPECT_NEAR(host().var(604), 10.0, 1e-9);  // the clocks still run
    EXPECT_EQ(host().var(3), 0.0);             // and the clock variables are the scenario's
    EXPECT_EQ(host().var(4), 0.0);
    EXPECT_EQ(host().var(906), 0.0);           // nothing parked
    EXPECT_EQ(host().var(293), 0.0);
}

// Each knob's part wraps within its range and never carries into the next.
TEST_F(AircraftModelTest, RadioKnobsTuneInTheSimulatorsCodings) {
    struct Case {
        uint32_t var;
        double from;
        uint32_t event;
        double to;
    };
    // Each part wraps within its own range without carrying: 0x3697 steps to 0x3600 with the
    // megahertz unchanged, and 0x1234 moves only the digit each event addresses.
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
    // Without an answer the knob starts from 190, the bottom of the band, and one step of 100
    // gives 290.
    send(0x10070);  // unanswered: from the bottom of the band
    EXPECT_EQ(host().calculator_answer(adf1), 290.0);
    struct Case {
        const char* expression;
        double from;
        uint32_t event;
        double to;
    };
    // Steps keep the tenths, e.g. 415.3 + 10 = 425.3. Past either end the value wraps within
    // 190..1799.9: 1799.9 → 190, and 1750 + 100 → 240.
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
    // 874 and 875 are exclusive, each event setting one and clearing the other; 0x103A1 toggles
    // 876, and 0x103AE sets 881 to its event value.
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

TEST_F(AircraftModelTest, ClockEventsMoveTheTimeOfDayWithinTheDayAndTheClockVariablesFollowIt) {
    struct Case {
        double time_of_day;
        uint32_t event;
        double moved;
    };
    // Moves wrap within 86400 s: 84600 + 3600 = 88200 → 1800, and 1800 − 3600 → 84600. A value
    // already past a day is reduced too: 90000 + 60 → 3660. 0x10078 leaves the time unchanged.
    const Case cases[] = {
        {36000.0, 0x10079, 32400.0}, {36000.0, 0x1007A, 39600.0}, {36000.0, 0x1007B, 35940.0},
        {36000.0, 0x1007C, 36060.0}, {84600.0, 0x1007A, 1800.0},  {1800.0, 0x10079, 84600.0},
        {86370.0, 0x1007C, 30.0},    {90000.0, 0x1007C, 3660.0},  {36000.0, 0x10078, 36000.0},
    };
    for (const Case& c : cases) {
        host().set_var(604, c.time_of_day);
        send(c.event);
        EXPECT_DOUBLE_EQ(host().var(604), c.moved) << c.time_of_day << " " << c.event;
    }
    // 13:59:59.99 shows 13 and 59; the next cycle passes the minute and shows 14 and 0.
    host().set_var(604, 13 * 3600.0 + 59 * 60.0 + 59.99);
    host().cycles(1);
    EXPECT_EQ(host().var(3), 13.0);
    EXPECT_EQ(host().var(4), 59.0);
    host().cycles(1);  // past the minute
    EXPECT_EQ(host().var(3), 14.0);
    EXPECT_EQ(host().var(4), 0.0);
    // 86461 s is reduced within the day, showing 0 hours and 1 minute.
    host().set_var(604, 86400.0 + 61.0);  // the host's clock runs on past midnight
    host().cycles(1);
    EXPECT_EQ(host().var(3), 0.0);
    EXPECT_EQ(host().var(4), 1.0);
    // A NaN time is neither moved by the event nor used, so the hour and minute keep their last
    // values.
    host().set_var(604, std::nan(""));
    send(0x1007A);
    host().cycles(1);
    EXPECT_TRUE(std::isnan(host().var(604)));
    EXPECT_EQ(host().var(4), 1.0);  // as they were
}

TEST_F(AircraftModelTest, TheSimulatorsHydraulicFailureDrainsItsPressureAndHoldsTheFlaps) {
    host().cycles(1);
    EXPECT_EQ(host().var(824), 1.0);  // full at the start
    send(0x100DE);                    // flaps to the first detent, 5 degrees
    send(0x10305);                    // failed
    // Failed, the pressure drains 0.05 a cycle, 10 cycles → 0.5, and stops at 0 after 25; the
    // flaps do not move meanwhile.
    host().cycles(10);
    EXPECT_NEAR(host().var(824), 0.5, 1e-9);
    EXPECT_EQ(host().var(907), 0.0);  // held
    host().cycles(15);
    EXPECT_EQ(host().var(824), 0.0);  // not below

    send(0x10305);  // cleared: engines stopped, the pressure holds
    host().cycles(3);
    EXPECT_EQ(host().var(824), 0.0);
    EXPECT_GT(host().var(907), 0.0);  // the flaps move again
    // Pressure builds only with 643 at 20 or more, by 0.1 a cycle: 3 cycles → 0.3, capped at 1.
    host().set_var(643, 19.9);
    host().cycles(1);
    EXPECT_EQ(host().var(824), 0.0);
    host().set_var(643, 20.0);
    host().cycles(3);
    EXPECT_NEAR(host().var(824), 0.3, 1e-9);
    host().cycles(10);
    EXPECT_EQ(host().var(824), 1.0);  // not above
}

TEST_F(AircraftModelTest, GearUpIsRefusedOnTheGround) {
    // With var 60 at 1 the gear event is refused and the gear stays down; at 0 the same event
    // starts the travel.
    host().set_var(60, 1.0);
    host().set_var(333, 16383);
    host().set_var(331, 1.0);
    send(0x1021F);
    host().wait(2);
    EXPECT_EQ(host().var(333), 16383.0);
    EXPECT_EQ(host().var(331), 1.0);
    host().set_var(60, 0.0);
    send(0x1021F);
    host().wait(1);
    EXPECT_LT(host().var(333), 16383.0);
}

}  // namespace
}  // namespace zentavio::testing
