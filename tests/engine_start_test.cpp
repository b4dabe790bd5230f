// The start panel and the HP/LP levers through the stand-in host, with no aircraft model:
// the test is the simulator, so the simulator's variables move only when it sets them.
#include <cmath>

#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

class EngineStartTest : public CockpitTest {
protected:
    void SetUp() override {
        load(Layout::only_these({"toggle_pan_start", "elec_ext_pwr_tz", "elec_bus_bat_tz", "elec_mas_sw_tz", "commut_batt_tz",
                                 "fuel_pumps_lh_tz", "engstart_tz", "engstart_lights_tz", "engstart_volt_tz",
                                 "eng_relight_tz", "thr_hpbp_left_tz", "thr_hpbp_right_tz"}));
        host().set_var(60, 1.0);
        host().set_var(604, 8 * 3600.0);
        host().set_var(307, 4);  // both engines fed from their aux tanks
        host().set_var(906, 5);
        host().set_var(560, 1.0);
        host().set_var(570, 1.0);
    }

    void ground_power() {
        host().click("elec_ext_pwr_tz", 20, 20);
        host().click("elec_mas_sw_tz", 10, 20);
        host().cycles(2);
    }
    void battery_switch_down() {
        host().click("commut_batt_tz", 40, 150);
        host().click("commut_batt_tz", 40, 280);
    }
    void selector(int engine) { host().click("engstart_tz", engine == 1 ? 10 : engine == 0 ? 40 : 70, 20); }
    void master(bool on) { host().click("engstart_tz", 30, on ? 60 : 85); }
    void press_start() { host().click("engstart_tz", 80, 70); }
    void relight(int engine) { host().click("engstart_tz", engine == 1 ? 130 : 170, 35); }

    // Start lamps: left column engine 1, right column engine 2.
    bool lamps(int engine) {
        const size_t top = engine == 1 ? 1 : 2;
        const bool lit = host().shown("engstart_lights_tz", top);
        EXPECT_EQ(lit, host().shown("engstart_lights_tz", top + 2));
        return lit;
    }
    size_t sent(uint32_t id) { return host().events_since_mark(id); }
    size_t clicks_since_mark() {
        return host().sound_device().calls_since("CLICK", host().sound_mark_position()).played_once;
    }
    double volts() { return host().value("engstart_volt_tz", 1).value_or(-1); }

    void armed_on_ground_power(int engine) {
        ground_power();
        master(true);
        selector(engine);
        press_start();
        host().mark();
    }
};

TEST_F(EngineStartTest, AStartOnGroundPowerTurnsTheStarterUntilTheEnginePassesFortyPercent) {
    armed_on_ground_power(1);
    host().cycles(3);
    EXPECT_TRUE(lamps(1));
    EXPECT_FALSE(lamps(2));
    EXPECT_EQ(sent(0x102FC), 3u);
    host().set_var(625, 40.0);  // at 40 % it goes on
    host().cycles(1);
    EXPECT_EQ(sent(0x102FC), 4u);
    EXPECT_TRUE(lamps(1));
    host().set_var(625, 40.01);  // above: one last event, then over
    host().cycles(1);
    EXPECT_EQ(sent(0x102FC), 5u);
    EXPECT_FALSE(lamps(1));
    host().set_var(625, 0.0);
    host().cycles(2);
    EXPECT_EQ(sent(0x102FC), 5u);  // the request went with it
}

TEST_F(EngineStartTest, ASequenceRunsNineHundredNinetyTicksAtMost) {
    armed_on_ground_power(2);
    host().cycles(990);
    EXPECT_EQ(sent(0x102FD), 990u);
    EXPECT_TRUE(lamps(2));
    host().cycles(1);  // the deadline reached
    EXPECT_EQ(sent(0x102FD), 990u);
    EXPECT_FALSE(lamps(2));
}

TEST_F(EngineStartTest, WithoutFuelFeedTheLampsLightButTheStarterStaysDisengaged) {
    host().set_var(906, 0);  // engine 2's simulator selector off
    armed_on_ground_power(2);
    host().cycles(10);
    EXPECT_TRUE(lamps(2));
    EXPECT_EQ(sent(0x102FD), 0u);
}

TEST_F(EngineStartTest, TheStarterVoltageComesFromGroundPowerOrTheBatterySwitchDown) {
    host().cycles(1);
    EXPECT_EQ(volts(), 0.0);  // battery switch up
    battery_switch_down();
    host().cycles(1);
    EXPECT_EQ(volts(), 130.0);
    ground_power();
    EXPECT_EQ(volts(), 112.0);  // whatever the battery switch
}

TEST_F(EngineStartTest, OnTheBatteryTheStartNeedsTheSwitchDown) {
    master(true);
    selector(1);
    press_start();
    host().mark();
    host().cycles(2);
    EXPECT_EQ(sent(0x102FC), 0u);  // no starter voltage: the request is dropped
    battery_switch_down();
    host().cycles(2);
    EXPECT_EQ(sent(0x102FC), 0u);
    press_start();
    host().cycles(2);
    EXPECT_EQ(sent(0x102FC), 2u);
    EXPECT_TRUE(lamps(1));
}

TEST_F(EngineStartTest, TheSelectorIsReadAtThePressOnlyAndMasterOffEndsTheSequence) {
    ground_power();
    master(true);
    press_start();  // selector off: nothing
    host().mark();
    host().cycles(2);
    EXPECT_FALSE(lamps(1));
    EXPECT_FALSE(lamps(2));
    selector(1);
    press_start();
    selector(2);  // moving it afterwards changes nothing
    host().cycles(2);
    EXPECT_EQ(sent(0x102FC), 2u);
    EXPECT_EQ(sent(0x102FD), 0u);
    master(false);
    host().cycles(1);
    EXPECT_FALSE(lamps(1));
    master(true);
    host().cycles(2);
    EXPECT_EQ(sent(0x102FC), 2u);  // a new press is needed
}

TEST_F(EngineStartTest, SelectorAndMasterClickOnlyWhenTheyMoveAndTheButtonsAreSilent) {
    host().cycles(1);
    host().mark();
    selector(0);
    master(false);
    EXPECT_EQ(clicks_since_mark(), 0u);
    selector(1);
    selector(1);
    master(true);
    press_start();
    relight(1);
    host().cycles(1);
    EXPECT_TRUE(host().shown("engstart_tz", 1));
    EXPECT_TRUE(host().shown("engstart_tz", 4));
    EXPECT_TRUE(host().shown("thr_hpbp_left_tz", 1));  // the pedestal repeat
    EXPECT_TRUE(host().shown("thr_hpbp_left_tz", 4));
    EXPECT_EQ(clicks_since_mark(), 2u);
}

// Relight: 150 kt, the engine windmilling at 12 % or more, the other at 80 % or more.
TEST_F(EngineStartTest, RelightNeedsAirspeedWindmillAndTheOtherEngineAtTheirThresholds) {
    struct Case {
        double airspeed, own, other;
        bool relights;
    };
    const Case cases[] = {
        {150.0, 12.0, 80.0, true},  {149.9, 12.0, 80.0, false},
        {150.0, 11.9, 80.0, false}, {150.0, 12.0, 79.9, false},
    };
    for (const Case& c : cases) {
        host().set_var(61, c.airspeed);
        host().set_var(644, c.own);
        host().set_var(625, c.other);
        host().mark();
        relight(2);
        host().cycles(1);
        EXPECT_EQ(sent(0x102FD), c.relights ? 1u : 0u) << c.airspeed << " " << c.own << " " << c.other;
        EXPECT_FALSE(lamps(2));
        host().cycles(20);  // let the button run out
    }
}

TEST_F(EngineStartTest, ARelightLastsWhileTheButtonIsHeldAndRunsOutElevenCyclesAfter) {
    host().set_var(61, 200.0);
    host().set_var(625, 15.0);
    host().set_var(644, 90.0);
    host().mark();
    relight(1);
    host().cycles(12);
    EXPECT_EQ(sent(0x102FC), 11u);
    host().mark();
    for (int i = 0; i < 100; ++i) {  // held: the click repeats every cycle
        host().click("engstart_tz", 130, 35, MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT);
        host().cycles(1);
    }
    EXPECT_EQ(sent(0x102FC), 100u);
}

// --- HP/LP levers ------------------------------------------------------------------------

struct LeverSide {
    const char* gauge;
    uint32_t throttle, mixture;
    uint32_t increase, idle, mixture_on, cut_off;
    int throttle_x, hp_x, lp_open_x, lp_close_x;
    size_t lever, lp_closed, lp_open;  // day images
};
constexpr LeverSide left_lever{"thr_hpbp_left_tz", 558, 560, 0x101AC, 0x101AF, 0x101BF, 0x101C3, 70, 70, 20, 20, 11, 16, 17};
constexpr LeverSide right_lever{"thr_hpbp_right_tz", 568, 570, 0x101B1, 0x101B4, 0x101C4, 0x101C8, 20, 20, 80, 80, 3, 8, 9};

class LeverTest : public EngineStartTest, public ::testing::WithParamInterface<LeverSide> {
protected:
    const LeverSide& side() { return GetParam(); }
    void hp_open() { host().click(side().gauge, side().hp_x, 240); }
    void hp_close() { host().click(side().gauge, side().hp_x, 280); }
    void lp_open() { host().click(side().gauge, side().lp_open_x, 260); }
    void lp_close() { host().click(side().gauge, side().lp_close_x, 20); }
    double travel() { return host().value(side().gauge, side().lever, ValueAxis::y).value_or(-1); }
};

TEST_P(LeverTest, TheHpCockClosesOnlyWithTheThrottleAtIdleAndThenCutsTheMixture) {
    host().set_var(side().throttle, 0.5);
    host().cycles(1);
    EXPECT_EQ(travel(), 50.0);
    host().mark();
    hp_close();
    host().cycles(1);
    EXPECT_EQ(sent(side().idle), 1u);  // the first click pulls the throttle to idle only
    EXPECT_EQ(sent(side().cut_off), 0u);
    host().set_var(side().throttle, 0.021);  // not yet at idle
    hp_close();
    host().cycles(1);
    EXPECT_EQ(sent(side().idle), 2u);
    EXPECT_EQ(sent(side().cut_off), 0u);
    host().set_var(side().throttle, 0.02);
    hp_close();
    host().cycles(1);
    EXPECT_EQ(sent(side().idle), 2u);
    EXPECT_EQ(sent(side().cut_off), 1u);  // every cycle while the simulator's mixture is on
    EXPECT_EQ(travel(), 110.0);
    host().set_var(side().mixture, 0.0);
    host().cycles(1);
    EXPECT_EQ(sent(side().cut_off), 1u);
}

TEST_P(LeverTest, TheThrottleAreasRepeatWhileHeldAndDoNothingBehindAClosedHpCock) {
    host().mark();
    for (int i = 0; i < 3; ++i) host().click(side().gauge, side().throttle_x, 100, MOUSE_DOWN_REPEAT);
    EXPECT_EQ(sent(side().increase), 3u);
    hp_close();  // throttle at idle: closes
    host().click(side().gauge, side().throttle_x, 100);
    host().click(side().gauge, side().throttle_x, 200);
    EXPECT_EQ(sent(side().increase), 3u);
    EXPECT_EQ(sent(side().increase + 2), 0u);  // decrease
    EXPECT_EQ(clicks_since_mark(), 0u);
}

TEST_P(LeverTest, TheLpCockClosesOnlyBehindAClosedHpCockAndBothCutTheMixture) {
    host().mark();
    lp_close();
    host().cycles(1);
    EXPECT_TRUE(host().shown(side().gauge, side().lp_open));
    EXPECT_EQ(sent(side().cut_off), 0u);
    hp_close();
    lp_close();
    host().cycles(1);
    EXPECT_TRUE(host().shown(side().gauge, side().lp_closed));
    EXPECT_FALSE(host().shown(side().gauge, side().lp_open));
    EXPECT_EQ(sent(side().cut_off), 2u);  // the HP and the LP cock, both in one cycle
    hp_open();  // the LP cock still closed: the mixture stays cut, the lever where it was
    host().set_var(side().mixture, 0.0);
    host().set_var(side().throttle, 0.25);
    host().cycles(1);
    EXPECT_EQ(sent(side().mixture_on), 0u);
    EXPECT_EQ(travel(), 110.0);
    lp_open();
    host().cycles(1);
    EXPECT_EQ(sent(side().mixture_on), 1u);
    EXPECT_EQ(travel(), 100.0);  // one cycle at idle coming back from cut-off
    host().cycles(1);
    EXPECT_EQ(travel(), 75.0);
}

TEST_P(LeverTest, TheDrawnLeverStaysWithinItsForwardTravel) {
    const std::pair<double, double> throttle_travel[] = {
        {1.0, 0.0}, {0.999, 0.0}, {0.0, 100.0}, {-0.5, 100.0}, {1.5, 0.0}, {std::nan(""), 0.0}};
    for (const auto& [throttle, expected] : throttle_travel) {
        host().set_var(side().throttle, throttle);
        host().cycles(1);
        EXPECT_EQ(travel(), expected) << throttle;
    }
}

INSTANTIATE_TEST_SUITE_P(BothEngines, LeverTest, ::testing::Values(left_lever, right_lever),
                         [](const auto& info) { return info.index == 0 ? "Left" : "Right"; });

TEST_F(EngineStartTest, OnTheLeftLeverTheHpAreasWinWhereTheLpOpenAreaOverlapsThem) {
    host().click("thr_hpbp_left_tz", 60, 280);  // HP close, the throttle at idle
    host().click("thr_hpbp_left_tz", 20, 20);   // LP close
    host().cycles(1);
    host().click("thr_hpbp_left_tz", 52, 240);  // both HP open and LP open hold the point
    host().cycles(1);
    EXPECT_TRUE(host().shown("thr_hpbp_left_tz", 16));                    // the LP cock still closed
    EXPECT_EQ(host().value("thr_hpbp_left_tz", 11, ValueAxis::y), 110.0);  // and holding the lever
    host().mark();
    host().click("thr_hpbp_left_tz", 60, 100);
    EXPECT_EQ(sent(0x101AC), 1u);  // the HP cock is open
}

TEST_F(EngineStartTest, TheRightLeverRepeatsTheStartLamps) {
    armed_on_ground_power(2);
    host().cycles(1);
    EXPECT_FALSE(host().shown("thr_hpbp_right_tz", 1));
    EXPECT_TRUE(host().shown("thr_hpbp_right_tz", 2));
}

}  // namespace
}  // namespace zentavio::testing
