// The autopilot boxes over the simulator's autopilot. Readiness and the flight director's
// outputs come from systems built beside this one, so this test stands in for them: it
// writes the state block where they would, plays the simulator's variables itself, and
// drives the boxes as the simulator would.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/module_fixture.h"

namespace zentavio {

// Gauge headers of the main box and the second box. The tests call pre_update and click on them
// directly.
extern GAUGEHDR ap_tz_gauge;
extern GAUGEHDR apseul_tz_gauge;

namespace {

// Click points on either box.
struct Point {
    int x, y;
};
// The same points serve both boxes, since press() takes the box as a parameter.
constexpr Point wheel_dn{170, 15}, wheel_up{170, 45}, knob_left{70, 10}, knob_centre{100, 10},
    knob_right{130, 10}, engage_button{30, 20}, hdg_sel_button{30, 50}, loc_vor_button{60, 80},
    glide_button{90, 80}, alt_hold_button{150, 80}, alt_soft_button{180, 80};

// Lamps of ap_tz.
constexpr int alt_hold_lamp = 11, glide_lamp = 12, loc_vor_lamp = 13, hdg_sel_lamp = 14, engage_lamp = 15,
              alt_soft_lamp = 16;

// Scales ft/min into the units the tests write into the vertical-speed variable and into the
// flight director's vertical-speed command.
constexpr double host_units_per_fpm = 1.30048;

// The module's shared state and the host's variables and events are written and read directly.
// Every test starts ready and on the ground.
class AutopilotTest : public testing::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        state.ap_ready = 1;
        host.vars[var::on_ground] = 1.0;
    }

    // Only the main box's pre-update runs here. Tests that check the second box's images call
    // pre_update on it as well.
    void cycle() { pre_update(ap_tz_gauge); }
    void press(Point p, GAUGEHDR& box = ap_tz_gauge) { click(box, p.x, p.y); }

    // What the simulator's master does on the box's events (no aircraft model here).
    void engage() {
        press(engage_button);
        // The box only sends the master-on event; writing the variable is what a simulator would
        // do in answer.
        host.vars[var::autopilot_master] = 1.0;
    }
    void airborne_at(double altitude_ft, double vertical_speed_fpm, double pitch_up_deg) {
        host.vars[var::on_ground] = 0.0;
        host.vars[var::altitude_ft] = altitude_ft;
        host.vars[var::vertical_speed] = vertical_speed_fpm * host_units_per_fpm;
        // The host's pitch is negative when the nose is up, hence the sign.
        host.vars[var::pitch_deg] = -pitch_up_deg;
    }
    void fresh_flight() {
        // Resets the whole shared state so cases in one loop cannot see each other's modes, timers
        // or latched references. Readiness is set again after the reset.
        state = AircraftState{};
        state.ap_ready = 1;
        host.vars.clear();
        host.events.clear();
    }
    // Engaged in pitch hold, as the simulator reports once the master is on.
    void engaged_in_flight(double altitude_ft = 10000.0) {
        fresh_flight();
        // Level at two degrees nose up. The cycle below engages pitch hold with that pitch as its
        // reference, as the on-ground test shows.
        airborne_at(altitude_ft, 0.0, 2.0);
        engage();
        cycle();
        // This is what the simulator would report after altitude_hold_on. Events are cleared so
        // tests count only what follows.
        host.vars[var::altitude_hold] = 1.0;
        host.events.clear();
    }

    // The events sent, in order, leaving one out if asked.
    std::vector<uint32_t> ids(uint32_t except = 0) const {
        std::vector<uint32_t> out;
        for (const auto& [id, value] : host.events) {
            if (id != except) out.push_back(id);
        }
        return out;
    }
    // The values sent with one event, in order.
    std::vector<int32_t> values(uint32_t id) const {
        std::vector<int32_t> out;
        for (const auto& [e, v] : host.events) {
            // Values are read back as int32_t so negative references such as -1250 compare as
            // signed.
            if (e == id) out.push_back(static_cast<int32_t>(v));
        }
        return out;
    }
};

TEST_F(AutopilotTest, EngageIsRefusedUntilReadyAndEachBoxSendsItsOwnEvents) {
    state.ap_ready = 0;
    // Not ready: the press sends nothing.
    press(engage_button);
    EXPECT_TRUE(host.events.empty());

    state.ap_ready = 1;
    // From the second box the master comes on with its own second_box_engaged event, and
    // coordination stays off.
    press(engage_button, apseul_tz_gauge);
    EXPECT_EQ(ids(), (std::vector<uint32_t>{event::autopilot_master_on, event::second_box_engaged}));
    EXPECT_EQ(state.ap_coordination_active, 0);
    EXPECT_EQ(state.ap_engaged_by_button, 1);

    host.events.clear();
    // From the main box only master-on is sent, and coordination comes on.
    press(engage_button);
    EXPECT_EQ(ids(), std::vector<uint32_t>{event::autopilot_master_on});
    EXPECT_EQ(state.ap_coordination_active, 1);
}

TEST_F(AutopilotTest, EngageDisengagesEverythingAndTheSecondBoxLeavesCoordinationAlone) {
    const std::vector<uint32_t> off_events = {event::heading_reference, event::wing_leveller_off,
                                              event::heading_hold_off,  event::nav1_hold_off,
                                              event::localizer_hold_off, event::approach_hold_off};
    // Both boxes start from the same modes. Only the second box adds second_box_disengaged after
    // master-off, and only it leaves ap_coordination_active at 1.
    for (GAUGEHDR* box : {&ap_tz_gauge, &apseul_tz_gauge}) {
        state.ap_coordination_active = 1;
        state.ap_engaged_by_button = 1;
        state.ap_hdg_sel = 1;
        state.ap_nav_mode = 3;
        state.ap_alt_soft_selected = 1;
        state.ap_glide_mode = 1;
        state.ap_turn_knob_active = 1;
        state.ap_selected_bank_deg = -15;
        state.selected_heading_deg = 275;
        host.vars[var::autopilot_master] = 1.0;
        host.events.clear();
        press(engage_button, *box);
        const bool second = box == &apseul_tz_gauge;
        std::vector<uint32_t> expected = {event::autopilot_master_off};
        if (second) expected.push_back(event::second_box_disengaged);
        expected.insert(expected.end(), off_events.begin(), off_events.end());
        EXPECT_EQ(ids(), expected);
        // The heading reference goes out once, carrying the selected heading, 275.
        EXPECT_EQ(values(event::heading_reference), std::vector<int32_t>{275});
        EXPECT_EQ(state.ap_coordination_active, second ? 1 : 0);
        EXPECT_EQ(state.ap_engaged_by_button + state.ap_hdg_sel + state.ap_nav_mode + state.ap_alt_soft_selected +
                      state.ap_glide_mode + state.ap_turn_knob_active + state.ap_selected_bank_deg,
                  0);
    }
}

TEST_F(AutopilotTest, OnTheGroundTheMasterEngagesButPitchHoldWaitsUntilAirborne) {
    engage();
    cycle();
    EXPECT_EQ(state.ap_pitch_hold_engaged, 0);
    // On the ground the master comes on, but pitch hold stays off and no altitude_hold_on is sent.
    EXPECT_EQ(host.sent(event::altitude_hold_on), 0u);
    EXPECT_TRUE(shown(ap_tz_gauge, engage_lamp));
    EXPECT_EQ(host.sent(event::wing_leveller_on), 1u);  // no lateral mode: wings level

    // Once airborne at 3 degrees nose up, pitch hold engages and takes the present pitch as its
    // reference.
    airborne_at(5000.0, 700.0, 3.0);
    cycle();
    EXPECT_EQ(state.ap_pitch_hold_engaged, 1);
    EXPECT_EQ(host.sent(event::altitude_hold_on), 1u);
    EXPECT_DOUBLE_EQ(state.ap_pitch_reference_deg, 3.0);
    EXPECT_TRUE(shown(ap_tz_gauge, engage_lamp));
    cycle();
    EXPECT_EQ(host.sent(event::altitude_hold_on), 1u);  // once
}

TEST_F(AutopilotTest, PitchHoldCorrectsTheVerticalSpeedWithTheLargerGainAtEachBound) {
    struct Case {
        double error_deg;
        int32_t reference_fpm;
    };
    // V = 1000 ft/min; reference = V - k e, truncated toward zero.
    const Case cases[] = {
        {1.5, -1250},   {1.4999, -499}, {1.0, 0},    {0.9999, 500}, {0.5, 750},       {0.4999, 950},
        {0.1, 990},     {-0.1, 1010},   {-0.5, 1250}, {-1.0, 2000}, {-1.5, 3250},     {-2.0, 4000},
        {0.0999, 1000},  // within the band: the present rate is latched
    };
    // Reference = V - k*e, with V = 1000 ft/min and the gain k set by the size of the error e. An
    // error of 1.5 or more uses k 1500 (1000 - 2250 = -1250). From 1.0 to under 1.5 it uses 1000
    // (1.4999 gives -499.9, then -499). From 0.5 to under 1.0 it uses 500, and from 0.1 to under
    // 0.5 it uses 100 (0.4999 gives 950.01, then 950). Negative errors mirror these, so -0.5 gives
    // 1250.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error_deg);
        // Each case starts a fresh flight so a rate latched in the last case does not carry over.
        engaged_in_flight();
        state.ap_pitch_reference_deg = 2.0;
        // Out of the band, so the case is computed and not latched.
        state.ap_pitch_in_band = 0;
        airborne_at(10000.0, 1000.0, 2.0 + c.error_deg);
        cycle();
        EXPECT_EQ(state.ap_vs_reference_fpm, c.reference_fpm);
        EXPECT_EQ(values(event::vertical_speed_reference), std::vector<int32_t>{c.reference_fpm});
        EXPECT_EQ(values(event::altitude_reference), std::vector<int32_t>{69000});  // climbing
    }
}

TEST_F(AutopilotTest, AWithinBandRateIsLatchedAndTheAltitudeTargetFollowsTheMeasuredClimb) {
    engaged_in_flight();
    state.ap_pitch_reference_deg = 2.0;
    airborne_at(8000.7, 500.0, 2.5);
    cycle();
    // An error of 0.5 with k 500 gives 500 - 250 = 250, and the band is not entered.
    EXPECT_EQ(state.ap_vs_reference_fpm, 250);
    EXPECT_EQ(state.ap_pitch_in_band, 0);
    airborne_at(8000.7, 500.0, 2.05);
    cycle();
    // An error of 0.05 is within the band, so the present 500 is latched.
    EXPECT_EQ(state.ap_vs_reference_fpm, 500);
    EXPECT_EQ(state.ap_pitch_in_band, 1);
    airborne_at(8000.7, 650.0, 1.95);  // still in the band: the latched rate stays
    cycle();
    EXPECT_EQ(state.ap_vs_reference_fpm, 500);

    struct Case {
        double climb_fpm;
        int32_t target_ft;
    };
    // A climb sends 69000, a descent 0, and level flight the held altitude, 8000.7 truncated to
    // 8000. The stored reference stays 8000 in all three cases.
    for (const Case c : {Case{-300.0, 0}, Case{0.0, 8000}, Case{300.0, 69000}}) {
        host.events.clear();
        airborne_at(8000.7, c.climb_fpm, 2.0);
        cycle();
        EXPECT_EQ(values(event::altitude_reference), std::vector<int32_t>{c.target_ft}) << c.climb_fpm;
        EXPECT_EQ(state.ap_alt_reference_ft, 8000);
    }
}

TEST_F(AutopilotTest, AltitudeModesCaptureWithinTheirStrictBands) {
    struct Case {
        Point button;
        int lamp;
        double offset_ft;
        uint8_t state_after;
    };
    const Case cases[] = {
        {alt_soft_button, alt_soft_lamp, 1.5, 1}, {alt_soft_button, alt_soft_lamp, 1.49, 2},
        {alt_hold_button, alt_hold_lamp, -0.5, 1}, {alt_hold_button, alt_hold_lamp, 0.49, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset_ft);
        // At 10000.9 ft the reference is 10000, so the aircraft starts 0.9 ft off it.
        engaged_in_flight(10000.9);
        press(c.button);
        // 0.9 ft is inside SOFT's band but outside HOLD's, so SOFT captures (state 2) at once
        // while HOLD keeps capturing (state 1).
        cycle();
        EXPECT_EQ(state.ap_alt_reference_ft, 10000);  // the present altitude, truncated
        EXPECT_EQ(values(event::vertical_speed_reference), std::vector<int32_t>{0});
        EXPECT_TRUE(shown(ap_tz_gauge, c.lamp));
        EXPECT_EQ(state.ap_alt_capture_state, c.button.x == alt_soft_button.x ? 2 : 1);  // 0.9 ft off
        state.ap_alt_capture_state = 1;  // capturing again, to try the band's edge
        host.events.clear();
        host.vars[var::altitude_ft] = 10000.0 + c.offset_ft;
        cycle();
        EXPECT_EQ(values(event::altitude_reference), std::vector<int32_t>{10000});  // sent, then tested
        // Capture needs a strictly smaller distance: below 1.5 ft for SOFT (1.49 captures, 1.5
        // does not) and below 0.5 ft for HOLD (0.49 captures, -0.5 does not).
        EXPECT_EQ(state.ap_alt_capture_state, c.state_after);
        host.events.clear();
        cycle();
        // While capturing (state 1) the reference goes out every cycle; once captured (state 2) it
        // stops.
        EXPECT_EQ(host.sent(event::altitude_reference), c.state_after == 1 ? 1u : 0u);
    }
}

TEST_F(AutopilotTest, AltitudeHoldAfterACapturedSoftKeepsTheAltitudeSoftCaptured) {
    engaged_in_flight(10000.0);
    press(alt_soft_button);
    cycle();
    // Captured at once, since the aircraft sits on 10000.
    ASSERT_EQ(state.ap_alt_capture_state, 2);
    host.vars[var::altitude_ft] = 10100.0;
    press(alt_hold_button);
    cycle();
    // HOLD after a captured SOFT keeps 10000 even though the aircraft is now at 10100.
    EXPECT_EQ(state.ap_alt_reference_ft, 10000);
    EXPECT_TRUE(shown(ap_tz_gauge, alt_hold_lamp));
    EXPECT_FALSE(shown(ap_tz_gauge, alt_soft_lamp));
    press(alt_soft_button);  // SOFT always captures afresh
    cycle();
    EXPECT_EQ(state.ap_alt_reference_ft, 10100);

    host.vars[var::altitude_hold] = 0.0;  // the simulator's altitude hold dropped
    cycle();
    EXPECT_FALSE(shown(ap_tz_gauge, alt_soft_lamp));
}

TEST_F(AutopilotTest, ThePitchWheelMovesTheReferenceAndCancelsTheAltitudeModesAndGlidePath) {
    engaged_in_flight();
    state.ap_pitch_reference_deg = 2.0;
    // SOFT and glide path are set so the test can see the wheel clear them.
    press(alt_soft_button);
    state.ap_glide_mode = 1;
    press(wheel_up);
    press(wheel_up);
    press(wheel_dn, apseul_tz_gauge);
    EXPECT_NEAR(state.ap_pitch_reference_deg, 2.4, 1e-12);
    // A wheel click clears SOFT, glide path and altitude capture.
    EXPECT_EQ(state.ap_alt_soft_selected + state.ap_glide_mode + state.ap_alt_capture_state, 0);
    // The clicked flags are kept separately for each box and each direction.
    EXPECT_EQ(state.ap_wheel_up_clicked, 1);
    EXPECT_EQ(state.ap2_wheel_dn_clicked, 1);
    EXPECT_EQ(state.ap_wheel_dn_clicked, 0);
}

TEST_F(AutopilotTest, TheTurnKnobSelectsABankAndItsBiasWhichStaysAtZero) {
    engaged_in_flight();
    // Turning left drops every lateral simulator mode at once, in this order.
    press(knob_left);
    EXPECT_EQ(ids(), (std::vector<uint32_t>{event::wing_leveller_off, event::heading_hold_off, event::nav1_hold_off,
                                            event::approach_hold_off}));
    cycle();
    // One click is 5 degrees, giving -5 with a bias of -180.
    EXPECT_EQ(state.ap_selected_bank_deg, -5);
    EXPECT_EQ(state.ap_roll_bias, -180);
    press(knob_right);
    cycle();
    EXPECT_EQ(state.ap_selected_bank_deg, 0);
    // At zero bank the bias keeps its last value, -180.
    EXPECT_EQ(state.ap_roll_bias, -180);
    EXPECT_EQ(state.ap_turn_knob_active, 1);

    for (int i = 0; i < 8; ++i) press(knob_right);
    // Clicks are not limited: eight more give 40, which the next cycle brings back to 30 with a
    // bias of 370.
    EXPECT_EQ(state.ap_selected_bank_deg, 40);
    cycle();
    EXPECT_EQ(state.ap_selected_bank_deg, 30);
    EXPECT_EQ(state.ap_roll_bias, 370);

    host.events.clear();
    press(knob_centre);
    // Centring drops the lateral modes, levels the wings and leaves the knob inactive.
    EXPECT_EQ(ids(), (std::vector<uint32_t>{event::heading_hold_off, event::nav1_hold_off, event::approach_hold_off,
                                            event::wing_leveller_on}));
    EXPECT_EQ(state.ap_turn_knob_active, 0);
}

TEST_F(AutopilotTest, BiasTableCoversEachFiveDegreeBand) {
    engaged_in_flight();
    state.ap_turn_knob_active = 1;
    // The bias is set by 5-degree bands of bank, with its sign following the bank: up to 5 degrees
    // gives 180, up to 10 gives 200, up to 15 gives 280, up to 20 gives 310, up to 25 gives 340
    // and up to 30 gives 370. So 6 already takes 200.
    const std::pair<int32_t, int32_t> cases[] = {{-1, -180},  {-6, -200},  {-11, -280}, {-16, -310}, {-21, -340},
                                                 {-26, -370}, {5, 180},    {10, 200},   {15, 280},   {20, 310},
                                                 {25, 340},   {30, 370},   {-30, -370}, {6, 200}};
    for (const auto& [bank, bias] : cases) {
        state.ap_selected_bank_deg = bank;
        cycle();
        EXPECT_EQ(state.ap_roll_bias, bias) << bank;
    }
}

TEST_F(AutopilotTest, TheRollLawCommandsTheAileronAroundTheBias) {
    struct Case {
        double bank_0_360;  // host variable 79: left wing down below 180
        int32_t command;
    };
    // Selected bank 10 right, bias 200.
    const Case cases[] = {
        {350.0, 200},        {349.0, 200 + 1000}, {351.0, 200 - 1000}, {346.0, 200 + 1000},
        {345.0, 200 + 3000}, {355.0, 200 - 3000}, {0.0, 200 - 6000},   {340.0, 200 + 6000},
        {5.0, -8000},        {330.0, 8000},
        {359.5, 8000},  // above 359 the bank keeps its last value
    };
    engaged_in_flight();
    // Two right clicks select 10 degrees right, with a bias of 200.
    for (int i = 0; i < 2; ++i) press(knob_right);
    // The command sign follows how far the bank is right of the selected 10. At 350 the bank is on
    // it, and the command is the bias alone. Off by 1 to 4 degrees adds ±1000 (349 gives 1200).
    // Off by 5 to 9 adds ±3000, and off by 10 to 14 adds ±6000 (0 is 10 left, giving -5800). Off
    // by 15 or more commands ±8000 without the bias (5 gives -8000, 330 gives 8000).
    for (const Case& c : cases) {
        host.events.clear();
        host.vars[var::bank_0_360_deg] = c.bank_0_360;
        cycle();
        EXPECT_EQ(values(event::aileron_set), std::vector<int32_t>{c.command}) << c.bank_0_360;
    }
}

TEST_F(AutopilotTest, TurningLeftNeedsNoReadinessButRightAndCentreDo) {
    engaged_in_flight();
    // Without readiness, right and centre clicks send nothing, while a left click still selects -5
    // and drops the wing leveller.
    state.ap_ready = 0;
    press(knob_right);
    press(knob_centre);
    EXPECT_TRUE(host.events.empty());
    press(knob_left);
    EXPECT_EQ(state.ap_selected_bank_deg, -5);
    EXPECT_EQ(host.sent(event::wing_leveller_off), 1u);
}

TEST_F(AutopilotTest, HeadingSelectFliesTheSelectedHeadingEveryCycleUntilHeadingHoldDrops) {
    engaged_in_flight();
    state.selected_heading_deg = 123;
    press(hdg_sel_button);
    // The press turns on the simulator's heading hold and drops the wing leveller.
    EXPECT_EQ(ids(), (std::vector<uint32_t>{event::heading_hold_on, event::wing_leveller_off}));
    host.vars[var::heading_hold] = 1.0;
    for (int i = 0; i < 3; ++i) cycle();
    // The selected heading goes out on each cycle, not only on the press.
    EXPECT_EQ(values(event::heading_reference), (std::vector<int32_t>{123, 123, 123}));
    EXPECT_TRUE(shown(ap_tz_gauge, hdg_sel_lamp));
    EXPECT_EQ(host.sent(event::wing_leveller_off), 4u);  // a lateral mode is on

    host.vars[var::heading_hold] = 0.0;
    cycle();
    // The simulator's heading hold dropping ends HDG SEL and puts out its lamp.
    EXPECT_EQ(state.ap_hdg_sel, 0);
    EXPECT_FALSE(shown(ap_tz_gauge, hdg_sel_lamp));

    state.ap_turn_knob_active = 1;  // refused while the knob turns
    press(hdg_sel_button);
    EXPECT_EQ(state.ap_hdg_sel, 0);
}

TEST_F(AutopilotTest, LocVorChoosesNavLocalizerOrVorAndReSendsItsModeEveryCycle) {
    engaged_in_flight();
    state.fd_heading_command_deg = 47;
    press(loc_vor_button);
    // The press gives mode 1 and sends the flight director's 47 as the heading reference.
    EXPECT_EQ(state.ap_nav_mode, 1);
    EXPECT_EQ(ids(), (std::vector<uint32_t>{event::heading_reference, event::heading_hold_on,
                                            event::wing_leveller_off}));
    host.events.clear();
    state.fd_course_steering_active = 1;
    cycle();
    EXPECT_TRUE(shown(ap_tz_gauge, loc_vor_lamp));
    // With course steering active the lamp comes on, 47 goes out each cycle, and nav1_hold_off is
    // sent.
    EXPECT_EQ(values(event::heading_reference), std::vector<int32_t>{47});
    EXPECT_EQ(host.sent(event::nav1_hold_off), 1u);

    state.nav_localizer_tuned = 1;
    host.events.clear();
    cycle();
    cycle();
    // A tuned localizer switches the mode to 3 and re-sends localizer_hold_on and nav1_hold_off
    // every cycle, twice over two cycles.
    EXPECT_EQ(state.ap_nav_mode, 3);
    EXPECT_EQ(host.sent(event::localizer_hold_on), 2u);
    EXPECT_EQ(host.sent(event::nav1_hold_off), 2u);

    host.vars[var::loc_vor_uses_nav1_hold] = 1.0;
    cycle();
    // When the host reports LOC-VOR on nav1 hold, the mode becomes 2 and nav1_hold_on is sent.
    EXPECT_EQ(state.ap_nav_mode, 2);
    EXPECT_EQ(host.sent(event::nav1_hold_on), 1u);

    host.events.clear();
    press(loc_vor_button);  // off
    EXPECT_EQ(state.ap_nav_mode, 0);
    // A second press turns the mode off and drops nav1, localizer and heading hold.
    EXPECT_EQ(ids(), (std::vector<uint32_t>{event::nav1_hold_off, event::localizer_hold_off, event::heading_hold_off}));
}

TEST_F(AutopilotTest, TakeOffThrustOnALocalizerGoesAroundAndRaisesThePitchTowardTen) {
    engaged_in_flight();
    state.nav_localizer_tuned = 1;
    state.ap_nav_mode = 3;
    host.vars[var::throttle_1] = 0.95;
    cycle();
    // Throttle at 0.95 on a localizer starts a go-around, with heading select in place of nav.
    EXPECT_EQ(state.ap_go_around, 1);
    EXPECT_EQ(state.ap_hdg_sel, 1);
    EXPECT_EQ(state.ap_nav_mode, 0);

    struct Case {
        double from, to;
    };
    // Each cycle raises the pitch reference a little toward 10 but never past it (9.9995 ends on
    // 10.0). A reference at or above 10 is left alone.
    for (const Case c : {Case{1.0, 1.001}, Case{2.0, 2.01}, Case{7.5, 7.501}, Case{9.9995, 10.0}, Case{10.0, 10.0},
                         Case{12.0, 12.0}}) {
        state.ap_pitch_reference_deg = c.from;
        cycle();
        EXPECT_NEAR(state.ap_pitch_reference_deg, c.to, 1e-12) << c.from;
    }
    // Climbing at 2000 ft/min or more, the reference stays.
    for (const auto& c : {std::pair{1999.0, 5.01}, std::pair{2001.0, 5.0}}) {
        // This line writes the vertical speed with its own scale. At 1999 ft/min the reference
        // still rises; at 2001 it does not.
        host.vars[var::vertical_speed] = c.first / (3.281 * 60.0) * 256.0;
        state.ap_pitch_reference_deg = 5.0;
        cycle();
        EXPECT_NEAR(state.ap_pitch_reference_deg, c.second, 1e-12) << c.first;
    }

    // A throttle just under 0.95 ends the go-around.
    host.vars[var::throttle_1] = 0.9499;
    cycle();
    EXPECT_EQ(state.ap_go_around, 0);
}

class GlidePathTest : public AutopilotTest {
protected:
    // Engages, presses glide path and sets the radio height in metres. Events are cleared so each
    // case counts only its own cycle.
    void on_glide_path(double radio_height_ft) {
        engaged_in_flight();
        press(glide_button);
        host.vars[var::radio_height_m] = radio_height_ft / 3.281;
        host.events.clear();
    }
    // The flight director's vertical-speed command, in the same host units as the vertical-speed
    // variable.
    void command_fpm(double fpm) { state.fd_vertical_speed_command = fpm * host_units_per_fpm; }
};

TEST_F(GlidePathTest, TheReferenceIsSentInStepsOf100FeetPerMinute) {
    const std::pair<double, int32_t> cases[] = {{-730.0, -730}, {-750.0, -800}, {-749.0, -749},
                                                {-760.0, -800}, {730.0, 730},   {-30.0, -30}};
    // With the measured rate equal to the command at 800 ft, -750 and -760 are sent as -800, while
    // -749, -730, -30 and +730 go out unchanged. The altitude reference sent is 0.
    for (const auto& [command, sent] : cases) {
        on_glide_path(800.0);
        host.vars[var::vertical_speed] = command * host_units_per_fpm;
        command_fpm(command);
        cycle();
        EXPECT_EQ(values(event::vertical_speed_reference), std::vector<int32_t>{sent}) << command;
        EXPECT_EQ(values(event::altitude_reference), std::vector<int32_t>{0});
        EXPECT_TRUE(shown(ap_tz_gauge, glide_lamp));
    }
}

TEST_F(GlidePathTest, EachHeightBandHasItsOwnLaw) {
    struct Case {
        double height_ft;
        double climb_fpm;
        int32_t reference_fpm;
    };
    // Command -700 ft/min, glide-slope needle 3.
    const Case cases[] = {
        {100.0, -900.0, -700}, {100.1, -900.0, -730}, {499.9, -900.0, -730}, {500.1, -900.0, -600},
        {501.0, -680.0, -700}, {501.0, -679.0, -800}, {501.0, -720.0, -700}, {501.0, -721.0, -600},
    };
    // Command -700 with the needle at 3. At 100 ft or below the command goes out as it is. From
    // just above 100 to just below 500 ft it goes out as -730. Just above 500 ft the measured rate
    // counts: within 20 ft/min of the command (-680, -720) gives -700, a descent more than 20
    // slower (-679) gives -800, and one more than 20 faster (-721, -900) gives -600.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height_ft);
        on_glide_path(c.height_ft);
        command_fpm(-700.0);
        host.vars[var::nav1_glideslope_deviation] = 3.0;
        host.vars[var::vertical_speed] = c.climb_fpm * host_units_per_fpm;
        cycle();
        EXPECT_EQ(state.ap_vs_reference_fpm, c.reference_fpm) << c.climb_fpm;
    }
}

TEST_F(GlidePathTest, BelowAHundredFeetTheElevatorKeepsTheNoseInItsBand) {
    struct Case {
        double pitch_up_deg;
        uint32_t event;
    };
    // At 80 ft, a nose-up pitch of 1.2 or more steps the elevator down, 0.3 or less steps it up,
    // and anything in between sets it to 0.
    const Case cases[] = {{1.2, event::elevator_step_down}, {1.19, event::elevator_set}, {0.31, event::elevator_set},
                          {0.3, event::elevator_step_up}};
    for (const Case& c : cases) {
        on_glide_path(80.0);
        host.vars[var::pitch_deg] = -c.pitch_up_deg;
        cycle();
        EXPECT_EQ(host.sent(c.event), 1u) << c.pitch_up_deg;
        if (c.event == event::elevator_set) {
            EXPECT_EQ(values(event::elevator_set), std::vector<int32_t>{0});
        }
    }
}

TEST_F(GlidePathTest, AfterTouchdownTheNoseIsPushedDown) {
    // An elevator at or below 3000 is pushed to 3000; above that it gets 100 more, so 3001 gives
    // 3101.
    const std::pair<double, int32_t> cases[] = {{0.0, 3000}, {3000.0, 3000}, {3001.0, 3101}, {3500.0, 3600}};
    for (const auto& [elevator, push] : cases) {
        on_glide_path(0.0);
        host.vars[var::on_ground] = 1.0;
        host.vars[var::elevator_position] = elevator;
        cycle();
        // The last elevator_set of the cycle is the one checked.
        EXPECT_EQ(values(event::elevator_set).back(), push) << elevator;
    }
}

TEST_F(GlidePathTest, GlidePathClickClearsTheDisconnectWarningOnTheMainBoxOnly) {
    state.ap_off_warning_state = 2;
    // The second box's glide click leaves the warning state at 2.
    press(glide_button, apseul_tz_gauge);
    EXPECT_EQ(state.ap_off_warning_state, 2);
    press(glide_button);
    // The main box's click clears the warning but, while not engaged, does not arm glide path.
    EXPECT_EQ(state.ap_off_warning_state, 0);
    EXPECT_EQ(state.ap_glide_mode, 0);  // not engaged

    on_glide_path(800.0);
    EXPECT_EQ(state.ap_glide_mode, 1);
    // Glide path arms together with nav mode 3.
    EXPECT_EQ(state.ap_nav_mode, 3);
    state.fd_glideslope_state = 2;
    state.ap_alt_hold_selected = 1;
    cycle();
    // A glideslope state of 2 from the flight director clears a selected ALT HOLD.
    EXPECT_EQ(state.ap_alt_hold_selected, 0);
}

TEST_F(AutopilotTest, LossOfReadinessAndDisengagementDropEverySimulatorModeEachInItsStep) {
    engaged_in_flight();
    for (uint32_t mode : {var::wing_leveller, var::heading_hold, var::nav1_hold, var::glideslope_hold}) {
        host.vars[mode] = 1.0;
    }
    state.ap_ready = 0;
    cycle();  // (wings level: the rudder is re-centred every cycle)
    // In one cycle, losing readiness sends master-off and every lateral off event, in this order.
    EXPECT_EQ(ids(event::rudder_set), (std::vector<uint32_t>{event::autopilot_master_off, event::wing_leveller_off,
                                            event::heading_hold_off, event::nav1_hold_off,
                                            event::localizer_hold_off, event::approach_hold_off}));
    host.events.clear();
    host.vars[var::autopilot_master] = 0.0;
    cycle();  // the loss of readiness and the disengagement each send theirs
    // Over the two cycles, wing-leveller-off and approach-hold-off are each sent twice, while
    // master-off is not sent again.
    EXPECT_EQ(host.sent(event::wing_leveller_off), 2u);
    EXPECT_EQ(host.sent(event::approach_hold_off), 2u);
    EXPECT_EQ(host.sent(event::autopilot_master_off), 0u);
    EXPECT_EQ(state.ap_pitch_hold_engaged, 0);
    EXPECT_EQ(state.ap_coordination_active, 0);
    // Lamps 11 to 16 are every mode lamp of the main box.
    for (int lamp = alt_hold_lamp; lamp <= alt_soft_lamp; ++lamp) EXPECT_FALSE(shown(ap_tz_gauge, lamp));
}

TEST_F(AutopilotTest, ThePitchWheelImageRollsForThreeTicksOnEachBoxItsOwn) {
    engaged_in_flight();
    // The deadline is the tick truncated, plus 3, so 100.7 gives 103.
    host.vars[var::tick_counter] = 100.7;
    press(wheel_up);
    press(wheel_dn, apseul_tz_gauge);
    cycle();
    pre_update(apseul_tz_gauge);
    EXPECT_EQ(state.ap_wheel_timer_deadline, 103u);
    // While the wheel rolls the main box shows image 5 in place of 4, and the second box, clicked
    // down, shows 2.
    EXPECT_TRUE(shown(ap_tz_gauge, 5));
    EXPECT_FALSE(shown(ap_tz_gauge, 4));
    EXPECT_TRUE(shown(apseul_tz_gauge, 2));
    host.vars[var::tick_counter] = 102.9;
    cycle();
    // 102.9 is still before the deadline.
    EXPECT_TRUE(shown(ap_tz_gauge, 5));
    host.vars[var::tick_counter] = 103.0;
    cycle();
    pre_update(apseul_tz_gauge);
    // At 103 the image goes back to 4, the up flag is cleared, and the second box shows 3 again.
    EXPECT_TRUE(shown(ap_tz_gauge, 4));
    EXPECT_FALSE(shown(ap_tz_gauge, 5));
    EXPECT_EQ(state.ap_wheel_up_clicked, 0);
    EXPECT_TRUE(shown(apseul_tz_gauge, 3));

    state.panel_night_lighting = 1;  // by night the night images roll
    press(wheel_dn);
    cycle();
    // By night the down click rolls image 6 in place of 3.
    EXPECT_TRUE(shown(ap_tz_gauge, 6));
    EXPECT_FALSE(shown(ap_tz_gauge, 3));
    EXPECT_TRUE(shown(ap_tz_gauge, 1));   // night face
    EXPECT_TRUE(shown(ap_tz_gauge, 10));  // night pointer
    EXPECT_FALSE(shown(ap_tz_gauge, 9));

    host.vars[var::autopilot_master] = 0.0;  // disengaged: the wheel stays neutral
    press(wheel_up);
    press(wheel_up, apseul_tz_gauge);
    cycle();
    pre_update(apseul_tz_gauge);
    // Disengaged, the clicks leave image 7 on the main box and 3 on the second, and set no flag.
    EXPECT_TRUE(shown(ap_tz_gauge, 7));
    EXPECT_TRUE(shown(apseul_tz_gauge, 3));
    EXPECT_EQ(state.ap2_wheel_up_clicked, 0);
}

TEST_F(AutopilotTest, TheSecondBoxShowsTheFirstBoxesModes) {
    engaged_in_flight();
    state.ap_hdg_sel = 1;
    state.ap_alt_soft_selected = 1;
    // The second box lights its lamps from the first box's modes and the simulator's altitude
    // hold.
    pre_update(apseul_tz_gauge);
    EXPECT_TRUE(shown(apseul_tz_gauge, 10));  // ENGAGE
    EXPECT_TRUE(shown(apseul_tz_gauge, 9));   // HDG SEL
    EXPECT_TRUE(shown(apseul_tz_gauge, 11));  // ALTITUDE SOFT
    EXPECT_FALSE(shown(apseul_tz_gauge, 8));  // LOC-VOR
    host.vars[var::altitude_hold] = 0.0;
    pre_update(apseul_tz_gauge);
    EXPECT_FALSE(shown(apseul_tz_gauge, 11));
    // Without readiness all of the second box's lamps 6 to 11 go out, and no event is sent.
    state.ap_ready = 0;
    pre_update(apseul_tz_gauge);
    for (int lamp = 6; lamp <= 11; ++lamp) EXPECT_FALSE(shown(apseul_tz_gauge, lamp));
    EXPECT_TRUE(host.events.empty());
}

class RudderTest : public AutopilotTest {
protected:
    // The lambda below captures nothing, so the answer it gives lives in this static, which each
    // SetUp resets to 0.
    static double& auto_coordination() {
        static double answer = 0.0;
        return answer;
    }
    void SetUp() override {
        AutopilotTest::SetUp();
        auto_coordination() = 0.0;
        host.table.execute_calculator_code = [](const char* code, double* result, int32_t*, const char**) -> int32_t {
            if (std::string_view(code) == "(A:AUTO COORDINATION,bool)") *result = auto_coordination();
            return 0;
        };
        engaged_in_flight();
        // A bank of 10 degrees keeps the rudder law working; the next test brings in the
        // wings-level re-centring at 4.99.
        host.vars[var::bank_deg] = 10.0;
    }
};

TEST_F(RudderTest, TheRudderWorksAgainstTheBallWithinItsAuthority) {
    struct Case {
        double ball;
        int32_t from, to;
    };
    // With the ball beyond 5 degrees the command moves 100 against it (-5.01 from 0 gives 100).
    // Within 5 degrees it moves 100 toward 0 (300 gives 200), and from under 100 it lands on 0 (99
    // gives 0). With the ball up to 20 it moves only from 5000 or less, so 5001 stays; beyond 20
    // it moves from 12000 or less.
    const Case cases[] = {
        {-5.01, 0, 100},      {-5.0, 300, 200},     {5.0, -300, -200},     {5.01, 0, -100},
        {-20.0, 5000, 5100},  {-20.0, 5001, 5001},  {-20.01, 12000, 12100}, {-20.01, 12001, 12001},
        {20.0, -5000, -5100}, {20.01, -12001, -12001}, {0.0, 99, 0},       {0.0, -150, -50},
    };
    for (const Case& c : cases) {
        host.events.clear();
        state.ap_rudder_command = c.from;
        host.vars[var::inclinometer_ball] = c.ball;
        cycle();
        EXPECT_EQ(values(event::rudder_set), std::vector<int32_t>{c.to}) << c.ball << " from " << c.from;
        // State 1: the rudder law is working.
        EXPECT_EQ(state.ap_rudder_state, 1);
    }
}

TEST_F(RudderTest, WingsLevelRecentresOneEventACycleAndAutoCoordinationLetsItFinish) {
    state.ap_rudder_command = 250;
    host.vars[var::bank_deg] = 4.99;
    cycle();
    // Below 5 degrees of bank the rudder comes back 100 a cycle, and the state is 2.
    EXPECT_EQ(values(event::rudder_set), std::vector<int32_t>{150});
    EXPECT_EQ(state.ap_rudder_state, 2);
    auto_coordination() = 1.0;  // the simulator coordinates: the law stops, the re-centring goes on
    host.vars[var::bank_deg] = 20.0;
    host.vars[var::inclinometer_ball] = -30.0;
    cycle();
    cycle();
    cycle();
    // The re-centring goes on to 0 one event a cycle (150, 50, 0), and the state returns to 0.
    EXPECT_EQ(values(event::rudder_set), (std::vector<int32_t>{150, 50, 0}));
    EXPECT_EQ(state.ap_rudder_state, 0);
    cycle();
    // Once the rudder is at 0, no further rudder_set is sent.
    EXPECT_EQ(host.sent(event::rudder_set), 3u);
}

}  // namespace
}  // namespace zentavio
