// The flight-director computer's results for the autopilot, and the readiness and
// disconnect warning, with this test in the place of the systems not built yet: it writes
// the NAV 1 receiver flags, the selected heading, the hydraulic pressures, the autopilot's
// flags and the alarm sequencer's answer into the state block, and drives the gauges as
// the simulator would.
#include <cmath>

#include "tests/module_fixture.h"

namespace zentavio {

// The module's gauge headers; the tests run their pre-update callbacks through pre_update, their
// click areas through click, and read their drawing elements through element and shown.
extern GAUGEHDR fdadi_tz_gauge;
extern GAUGEHDR fd_frs_tz_gauge;
extern GAUGEHDR ap_ready_tz_gauge;
extern GAUGEHDR ap_off_light_tzb_gauge;

namespace {

// Used for results that come out of floating-point arithmetic; values the code sets or copies
// directly are compared exactly.
constexpr double tolerance = 1e-9;

// Each test starts with AC bus 1 and the TADG supply on. cycle runs only the ADI gauge's
// pre-update, and every flight-director result these tests check is read from the state block
// after that one call.
class FlightDirectorComputerTest : public testing::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        state.ac_bus_1_powered = 1;
        state.tadg_supply_on = 1;
    }
    // Writes a host variable; the gauge reads it on its next cycle, so a set takes effect only
    // after cycle().
    void set(uint32_t id, double value) { host.vars[id] = value; }
    static void cycle() { pre_update(fdadi_tz_gauge); }

    // On the NAV 1 course with a localizer: the capture band is 99.
    void localizer(double course_deg, double heading_deg) {
        // With the flag set the capture band is 99 whatever the signal variable holds. Tests that
        // reset the state call this again, so each case starts from the same course, heading and
        // signal.
        state.nav_localizer_tuned = 1;
        set(45, course_deg);
        set(84, heading_deg);
        set(49, 1000);
    }
};

// --- Drift ---------------------------------------------------------------------------

struct DriftCase {
    // Course in degrees, the two speed components written to variables 551 and 552, and the course
    // expected once drift is taken out.
    double course, longitudinal, lateral, corrected;
};

TEST_F(FlightDirectorComputerTest, TheCourseIsCorrectedForTheDriftOnlyWithALateralSpeedOfOneOrMore) {
    // The results match the course less the drift angle of the lateral over the longitudinal
    // component, wrapped into 0..360. For example, 100 with 100 and 100 gives 45° of drift and 55;
    // 100 with -100 and -100 gives -135° and 235. Lateral 0.99 corrects nothing, while 1 and -1
    // do.
    const DriftCase cases[] = {
        {100, 0, 0, 100},          // at rest: no 0/0
        {100, 100, 0.99, 100},     // below 1
        {100, 0, 1, 10},           // 90° of drift to the right
        {10, 0, 1, 280},           // wraps below 0
        {100, 0, -1, 190},         // to the left
        {300, 0, -1, 30},          // wraps beyond 360
        {100, 100, 100, 55},       // 45°
        {100, -100, -100, 235},    // backwards: 135°
    };
    for (const DriftCase& c : cases) {
        set(45, c.course);
        set(551, c.longitudinal);
        set(552, c.lateral);
        cycle();
        EXPECT_NEAR(state.fd_drift_corrected_course, c.corrected, 1e-4) << c.course << " " << c.lateral;
    }
}

// --- Heading law -----------------------------------------------------------------------

struct HeadingCase {
    // Selected heading, present heading (variable 84), present bank (variable 80), and the
    // expected error, bank step and roll command.
    uint32_t selected;
    double heading, bank, error;
    int32_t step;
    double roll_command;
};

TEST_F(FlightDirectorComputerTest, TheHeadingLawStepsTheBankByTheWrappedError) {
    // The error is selected minus present, wrapped: 10 - 355 gives 15, and 3610 gives 10, not
    // 3610. Up to an error of 3 the roll command is the error itself (bank 4 ignored); at 3.1 it
    // is the step 5 plus the bank 4, so 9. An error of -0.5 is zeroed while 0.6 is kept. 15 still
    // steps 15, 15.1 steps 25.
    const HeadingCase cases[] = {
        {10, 355, 0, 15, 15, 15},        // through north
        {10, 355.5, 0, 14.5, 15, 15},
        {10, 354.9, 0, 15.1, 25, 25},
        {10, 7, 4, 3, 1, 3},              // 3 and below: the error itself
        {10, 6.9, 4, 3.1, 5, 9},          // beyond: the step plus the present bank
        {10, 8, 0, 2, 0, 2},
        {10, 12.5, 0, -2.5, -1, -2.5},
        {10, 14, 0, -4, -5, -5},
        {10, 20, 0, -10, -10, -10},
        {10, 25, 0, -15, -15, -15},
        {10, 25.1, 0, -15.1, -25, -25},
        {10, 10.5, 0, 0, 0, 0},           // within half a degree: none
        {10, 9.4, 0, 0.6, 0, 0.6},
        {3610, 0, 0, 10, 10, 10},         // any distance is wrapped, not one turn
        {190, 10, 0, 180, 25, 25},
    };
    for (const HeadingCase& c : cases) {
        state.selected_heading_deg = c.selected;
        set(84, c.heading);
        set(80, c.bank);
        cycle();
        EXPECT_NEAR(state.fd_heading_error, c.error, 1e-9) << c.selected << " " << c.heading;
        EXPECT_EQ(state.fd_heading_bank_step, c.step) << c.heading;
        EXPECT_NEAR(state.fd_heading_roll_command, c.roll_command, 1e-9) << c.heading;
    }
}

// An out-of-range heading must leave the previous cycle's results in place; NaN and infinity are
// included because they fail ordinary range comparisons differently from -0.1 and 360.1.
TEST_F(FlightDirectorComputerTest, AHeadingOutsideTheCircleLeavesTheErrorsAsTheyWere) {
    state.selected_heading_deg = 30;
    set(84, 10);
    cycle();
    // Error 20 lies beyond 15, so the step left behind is 25, which the odd headings below must
    // not change.
    ASSERT_EQ(state.fd_heading_error, 20.0);
    for (double odd : {-0.1, 360.1, double(NAN), double(INFINITY)}) {
        set(84, odd);
        cycle();
        EXPECT_EQ(state.fd_heading_error, 20.0) << odd;
        EXPECT_EQ(state.fd_heading_bank_step, 25);
    }
}

// --- Capture band and course interception --------------------------------------------------

struct InterceptCase {
    // Deviation written to variable 40 and the expected intercept angle.
    double deviation;
    int32_t angle;
};

TEST_F(FlightDirectorComputerTest, WithALocalizerTheBandIs99AndTheAngleFollowsTheDeviation) {
    // 33 gives 15 and 33.1 gives 20, so that limit is crossed only above 33. 100 lies beyond the
    // band of 99 and gets 0. Negative deviations give the same angles as positive ones.
    const InterceptCase cases[] = {{40, 20}, {33.1, 20}, {33, 15}, {30, 15}, {20, 10}, {14, 5},
                                   {6, 1},   {3, 0},     {100, 0}, {-40, 20}, {-6, 1}};
    for (const InterceptCase& c : cases) {
        // A fresh state for each case, because the innermost limits remember the deviation of the
        // previous cycle.
        state = AircraftState{};
        localizer(100, 123.7);
        set(40, c.deviation);
        cycle();
        EXPECT_EQ(state.fd_capture_band, 99.0);
        EXPECT_EQ(state.fd_nav_intercept_angle, c.angle) << c.deviation;
    }
    // The last case was deviation -6: angle 1 on the side of the deviation's sign, so 100 - 1.
    EXPECT_EQ(state.fd_heading_command_deg, 99);  // -6: course 100 less 1
    set(40, 100);
    cycle();
    EXPECT_EQ(state.fd_heading_command_deg, 123);  // beyond the band: the present heading, truncated
    set(40, 0);
    // Deviation 0 also leaves the command at the truncated present heading, not at the course.
    cycle();
    EXPECT_EQ(state.fd_heading_command_deg, 123);
}

TEST_F(FlightDirectorComputerTest, WithoutALocalizerTheBandComesFromTheSignalStrength) {
    const struct {
        double signal, band;
    } cases[] = {{0, 0}, {150, 10}, {300, 20}, {301, 301.0 / 30 + 30}, {2070, 99}, {-30, -2}};
    for (const auto& c : cases) {
        set(49, c.signal);
        set(40, 5);
        set(84, 77.9);
        cycle();
        EXPECT_NEAR(state.fd_capture_band, c.band, 1e-9) << c.signal;
    }
    // The last case left a band of -2, so deviation 5 lies beyond it and the command is heading
    // 77.9 truncated.
    EXPECT_EQ(state.fd_nav_intercept_angle, 0);  // no signal: every deviation lies beyond
    EXPECT_EQ(state.fd_heading_command_deg, 77);
}

// Coming in past a limit and going out again lowers it until it is crossed inwards again.
TEST_F(FlightDirectorComputerTest, TheTwoInnermostLimitsAreHysteretic) {
    localizer(100, 100);
    // Deviation 6 after 3 has crossed the innermost limit outwards, which lowers it; 4 then still
    // gives 1. Only crossing inwards (3) restores 4.89, after which 4 gives 0.
    const InterceptCase inner[] = {
        {6, 1}, {3, 0}, {6, 1},
        {4, 1},  // L5 lowered from 4.89 to 3.67
        {3, 0},  // crossed inwards
        {4, 0},  // the limit is 4.89 again
    };
    for (const InterceptCase& c : inner) {
        set(40, c.deviation);
        cycle();
        EXPECT_EQ(state.fd_nav_intercept_angle, c.angle) << "inner " << c.deviation;
    }
    // A fresh state so the inner limit's memory does not reach the outer sequence.
    state = AircraftState{};
    localizer(100, 100);
    // The same rule one limit further out: 10 then 6 then 10 lowers it to 5.87, so 6.5 keeps 5
    // until 5 crosses inwards.
    const InterceptCase outer[] = {
        {10, 5}, {6, 1}, {10, 5},
        {6.5, 5},  // L4 lowered from 7.33 to 5.87
        {5, 1},    // crossed inwards
        {6.5, 1},  // back to 7.33
    };
    for (const InterceptCase& c : outer) {
        set(40, c.deviation);
        cycle();
        EXPECT_EQ(state.fd_nav_intercept_angle, c.angle) << "outer " << c.deviation;
    }
    EXPECT_EQ(state.fd_band_hysteresis_outer, 3);
}

TEST_F(FlightDirectorComputerTest, TheInterceptHeadingIsTheCorrectedCoursePlusOrMinusTheAngle) {
    const struct {
        double course, deviation;
        int32_t command;
    } cases[] = {{352, 40, 12}, {3, -20, 353}, {100, 40, 120}, {100, -30, 85}, {359.9, 40, 19}};
    for (const auto& c : cases) {
        state = AircraftState{};
        localizer(c.course, 200);
        set(40, c.deviation);
        cycle();
        EXPECT_EQ(state.fd_heading_command_deg, c.command) << c.course << " " << c.deviation;
    }
    // Drifting 2.5° to the left of course 350: the course flown is 352.5.
    state = AircraftState{};
    // Lateral -4.37 against longitudinal 100 is a drift of -2.5°, so the corrected course is
    // 352.5; deviation 40 adds 20, giving 372.5, wrapped to 12.5 and truncated to 12.
    localizer(350, 200);
    set(551, 100);
    set(552, -100 * std::tan(2.5 * 3.1415927 / 180.0));
    set(40, 40);
    cycle();
    EXPECT_EQ(state.fd_heading_command_deg, 12);
}

// --- NAV law ---------------------------------------------------------------------------

TEST_F(FlightDirectorComputerTest, TheNavLawFliesTheInterceptHeadingAndRaisesCourseSteering) {
    // Deviation 40 gives intercept 120 against heading 100: error 20, step 25, and a roll command
    // of 25 plus the bank of -3.
    localizer(100, 100);
    set(40, 40);  // command 120, error +20
    set(80, -3);
    cycle();
    EXPECT_EQ(state.fd_nav_heading_error, 20.0);
    EXPECT_EQ(state.fd_nav_bank_step, 25);
    EXPECT_EQ(state.fd_nav_roll_command, 22.0);
    EXPECT_EQ(state.fd_course_steering_active, 1);

    const struct {
        double heading, error;
        int32_t step;
        double roll;
    } cases[] = {{115, 5, 2, 5}, {114.9, 5.1, 5, 2}, {117.5, 2.5, 1, 2.5}, {119.85, 0, 0, 0},
                 {119.7, 0.3, 0, 0.3}, {125, -5, -2, -5}, {131, -11, -10, -13}};
    for (const auto& c : cases) {
        set(84, c.heading);
        cycle();
        EXPECT_NEAR(state.fd_nav_heading_error, c.error, tolerance) << c.heading;
        EXPECT_EQ(state.fd_nav_bank_step, c.step) << c.heading;
        EXPECT_NEAR(state.fd_nav_roll_command, c.roll, tolerance) << c.heading;
    }
    set(84, 120);
    cycle();
    EXPECT_EQ(state.fd_course_steering_active, 1);  // kept on course
    set(49, 0);
    cycle();
    EXPECT_EQ(state.fd_course_steering_active, 0);  // only the signal's loss clears it
}

// --- Target vertical speed -------------------------------------------------------------------

TEST_F(FlightDirectorComputerTest, BelowTwoHundredMetresTheTargetIsTheDescentSampledOnThePath) {
    set(61, 130);  // N = -(130 / 2 x 10 x 1.30048)
    // The expected nominal vertical speed, -845.312 for the 130 written to variable 61.
    const double nominal = -(130.0 / 2 * 10 * 1.30048);
    const struct {
        double height, vs;
    } descent[] = {{260, -600}, {230, -700}, {210, -800}, {201, -900}};
    for (const auto& d : descent) {
        set(614, d.height);
        set(65, d.vs);
        cycle();
    }
    EXPECT_EQ(state.fd_vs_sample_240, -600.0);
    EXPECT_EQ(state.fd_vs_sample_220, -700.0);
    EXPECT_EQ(state.fd_vs_sample_202, -800.0);
    EXPECT_EQ(state.fd_vertical_speed_command, 0.0);  // above 200 m, glide slope idle
    set(614, 150);
    // At 150 m the command is -700, which is both sample_220 and the mean of the three samples.
    cycle();
    EXPECT_NEAR(state.fd_vertical_speed_command, -700.0, tolerance);
    set(614, 21.001);
    cycle();
    EXPECT_NEAR(state.fd_vertical_speed_command, -700.0, tolerance);
    set(614, 21);
    cycle();
    EXPECT_NEAR(state.fd_vertical_speed_command, nominal, tolerance);
    EXPECT_NEAR(state.fd_nominal_approach_vs, nominal, tolerance);
}

// Heading 90 on course 90, glide slope received, 500 m up.
class GlideSlopeTest : public FlightDirectorComputerTest {
protected:
    // Heading 90 on course 90, variable 44 at 1, 500 m, and 100 in variable 61, which gives N =
    // -(100 / 2 x 10 x 1.30048) = -650.24.
    void SetUp() override {
        FlightDirectorComputerTest::SetUp();
        set(84, 90);
        set(45, 90);
        set(44, 1);
        set(614, 500);
        set(61, 100);  // N = -650.24
        set(1, 1000);
    }
    // Advances the tick variable and runs one cycle.
    void at_tick(double tick) {
        set(1, tick);
        cycle();
    }
};

TEST_F(GlideSlopeTest, ArmsAboveThePathAndCapturesWhenItIsReached) {
    set(41, -10);  // above the path
    set(65, -100);
    // Arming takes effect on the pitch side one cycle later: the approach pitch command stays 0 on
    // the cycle that arms.
    cycle();
    EXPECT_EQ(state.fd_glideslope_state, 1);
    EXPECT_EQ(state.fd_approach_pitch_command, 0.0);  // kept this cycle
    cycle();
    EXPECT_NEAR(state.fd_vertical_speed_command, -650.24, tolerance);  // armed: N
    EXPECT_EQ(state.fd_approach_pitch_command, state.fd_glideslope_pitch_command);
    EXPECT_EQ(state.fd_glideslope_state, 1);
    set(41, 0);
    cycle();
    EXPECT_EQ(state.fd_glideslope_state, 2);
    set(84, 180.5);  // more than 90° off the course
    cycle();
    EXPECT_EQ(state.fd_glideslope_state, 0);
    EXPECT_EQ(state.fd_approach_pitch_command, 0.0);
}

TEST_F(GlideSlopeTest, NeitherArmsBelowTheLimitsNorWithoutReception) {
    const struct {
        double deviation, vs, received;
    } cases[] = {{-15, -100, 1}, {-10, -250, 1}, {-10, -100, 0.99}};
    for (const auto& c : cases) {
        set(41, c.deviation);
        set(65, c.vs);
        set(44, c.received);
        cycle();
        EXPECT_EQ(state.fd_glideslope_state, 0) << c.deviation << " " << c.vs;
    }
    set(41, -14.9);
    set(65, -249.9);
    set(44, 1);
    cycle();
    EXPECT_EQ(state.fd_glideslope_state, 1);
}

TEST_F(GlideSlopeTest, CapturedTheTargetIsRecomputedEveryTwentyTicksAndCatchesUpOneUpdateACycle) {
    set(41, 0);
    set(65, -100);
    // Deviation 0 arms on the first cycle and captures on the next.
    at_tick(1000);  // armed
    at_tick(1001);  // captured
    ASSERT_EQ(state.fd_glideslope_state, 2);
    set(41, 2);
    // The first captured cycle only schedules the first update, 20 ticks on.
    at_tick(1002);  // first cycle captured: scheduled only
    EXPECT_EQ(state.fd_gs_update_due, 1022.0);
    EXPECT_NEAR(state.fd_vertical_speed_command, -650.24, tolerance);  // as armed
    at_tick(1021);
    EXPECT_NEAR(state.fd_vertical_speed_command, -650.24, tolerance);
    at_tick(1022);
    // Deviation 2 moves the command 20 down from -650.24, and the next update is due 20 ticks
    // after the one just made.
    EXPECT_NEAR(state.fd_vertical_speed_command, -650.24 - 20, tolerance);
    EXPECT_EQ(state.fd_gs_update_due, 1042.0);
    set(41, -15);
    at_tick(1041);
    EXPECT_NEAR(state.fd_vertical_speed_command, -670.24, tolerance);
    // At 1100 three updates are overdue, but one is made and the due time advances by 20 from
    // 1042, not from 1100; the next cycle at the same tick makes the next one.
    at_tick(1100);  // late: one update now, the next due at 1062
    // At deviations of -15 and 15 the command goes to 0 and -1500, not 10 per unit from the
    // previous value.
    EXPECT_EQ(state.fd_vertical_speed_command, 0.0);  // far above: level off
    EXPECT_EQ(state.fd_gs_update_due, 1062.0);
    set(41, 15);
    at_tick(1100);
    EXPECT_EQ(state.fd_vertical_speed_command, -1500.0);
    EXPECT_EQ(state.fd_gs_update_due, 1082.0);
    set(44, 0);  // reception lost: idle and unscheduled
    at_tick(1101);
    EXPECT_EQ(state.fd_gs_update_due, 0.0);
}

struct TowardCase {
    double course, heading;
    bool toward;
};

// Toward means the heading lies strictly within 90° of the course truncated to whole degrees,
// wrapping round north: course 100.7 gives the open range 10..190, and 30.5 gives 300..120 across
// north.
TEST_F(FlightDirectorComputerTest, TheHeadingIsTowardTheCourseStrictlyWithinWholeDegreeBounds) {
    const TowardCase cases[] = {
        {100.7, 10, false}, {100.7, 10.1, true}, {100.7, 189.9, true}, {100.7, 190, false},
        {30.5, 300, false}, {30.5, 300.5, true}, {30.5, 119.9, true},  {30.5, 120, false}, {30.5, 200, false},
        {300.5, 29.9, true}, {300.5, 30, false}, {300.5, 210, false},
        {300.5, 210.1, true}, {300.5, 120, false},
    };
    for (const TowardCase& c : cases) {
        set(45, c.course);
        set(84, c.heading);
        cycle();
        EXPECT_EQ(state.fd_heading_toward_course, c.toward) << c.course << " " << c.heading;
    }
}

// --- Pitch commands ------------------------------------------------------------------------

TEST_F(FlightDirectorComputerTest, ThePitchCommandFollowsTheMode) {
    set(78, -3);     // 3° nose up
    set(65, 256.0);  // 1 m/s: 196.86 ft/min
    // Variable 78 and the pitch reference 5 give -8 in modes 3 to 6; mode 2 divides the present
    // vertical speed in ft/min by 50.
    state.fd_pitch_reference = 5;
    const struct {
        uint8_t mode;
        double command;
    } cases[] = {{2, 196.86 / 50}, {1, -28}, {3, -8}, {4, -8}, {5, -8}, {6, -8}};
    for (const auto& c : cases) {
        state.fd_mode = c.mode;
        cycle();
        EXPECT_NEAR(state.fd_pitch_command, c.command, tolerance) << int(c.mode);
    }
    state.fd_vertical_speed_command = -650.24;  // held at 200 m and below by the samples
    set(614, 100);
    state.fd_vs_sample_240 = state.fd_vs_sample_220 = state.fd_vs_sample_202 = -650.24;
    // With all three samples at -650.24 the vertical speed command below 200 m is held there, and
    // the glide slope pitch command follows the expected value.
    cycle();
    EXPECT_NEAR(state.fd_glideslope_pitch_command, -(-500 - 196.86) / 50, tolerance);
}

// --- Mode logic ------------------------------------------------------------------------------

TEST_F(FlightDirectorComputerTest, EachNavModeRemembersItsSenseAndStandsTheOtherLawsBy) {
    const struct {
        uint8_t mode, sense;
        uint8_t AircraftState::*own;
    } cases[] = {{5, 2, &AircraftState::fd_roll_capture_nav_reversed},
                 {6, 1, &AircraftState::fd_roll_capture_nav},
                 {4, 1, &AircraftState::fd_roll_capture_approach},
                 {1, 0, &AircraftState::fd_roll_capture_heading}};
    for (const auto& c : cases) {
        // A fresh state and the fixture's supplies for each mode; SetUp is called directly because
        // TEST_F runs it only once.
        state = AircraftState{};
        SetUp();
        // 7 is outside every sense the modes give, so the check proves the mode writes its own
        // sense.
        state.fd_nav_sense = 7;
        state.fd_mode = c.mode;
        cycle();
        EXPECT_EQ(state.fd_nav_sense, c.sense) << int(c.mode);
        EXPECT_EQ(state.*c.own, 1) << int(c.mode);  // centred at once: captured
        // The own capture flag is 1, so the other three flags must add up to 6.
        const uint8_t standing_by = state.fd_roll_capture_heading + state.fd_roll_capture_nav +
                                    state.fd_roll_capture_nav_reversed + state.fd_roll_capture_approach - 1;
        EXPECT_EQ(standing_by, 6) << int(c.mode);
        EXPECT_EQ(state.adi_fd_flag_in_view, 0);
    }
}

TEST_F(FlightDirectorComputerTest, ReversedNavSteersTheOtherWayAndAChangeOfLawSlidesTheBar) {
    // Intercept heading 120 gives a NAV roll command of 25 plus bank -5, so 20, and a bar target
    // of 7; thirty cycles let the bar settle there.
    localizer(100, 100);
    set(40, 40);  // intercept heading 120: NAV roll command 25 plus the bank
    set(80, -5);  // so 20: target 7
    state.fd_mode = 6;
    for (int i = 0; i < 30; ++i) cycle();
    EXPECT_EQ(state.fd_roll_bar_position, 7.0);
    // The switch to the reversed law moves the bar 0.01 a cycle toward its target of 5: 6.99 after
    // one cycle, 6 after a hundred, and 5 after 201, where it stops.
    state.fd_mode = 5;  // target 5, the law on standby: a hundredth a cycle
    cycle();
    EXPECT_NEAR(state.fd_roll_bar_position, 6.99, tolerance);
    for (int i = 0; i < 99; ++i) cycle();
    EXPECT_NEAR(state.fd_roll_bar_position, 6.0, 1e-6);
    for (int i = 0; i < 101; ++i) cycle();
    EXPECT_EQ(state.fd_roll_bar_position, 5.0);
    EXPECT_EQ(state.fd_roll_capture_nav_reversed, 1);
}

TEST_F(FlightDirectorComputerTest, AltitudeHoldKeepsTheLateralLawItWasEnteredWith) {
    localizer(100, 100);
    set(40, 40);
    set(80, -5);  // NAV target 7, reversed 5
    // The same inputs give three lateral targets: NAV 7, reversed NAV 5 and heading 6.
    state.selected_heading_deg = 100;  // heading target 6
    state.fd_mode = 2;
    const struct {
        uint8_t heading_select, sense;
        double roll_bar;
    } cases[] = {{0, 1, 7}, {0, 2, 5}, {1, 2, 6}, {0, 0, 14}};
    for (const auto& c : cases) {
        state.fd_heading_select = c.heading_select;
        state.fd_nav_sense = c.sense;
        // 300 cycles let the bar settle from whatever the previous case left.
        for (int i = 0; i < 300; ++i) cycle();
        EXPECT_NEAR(state.fd_roll_bar_position, c.roll_bar, 1e-6) << int(c.sense);
        EXPECT_EQ(state.fd_pitch_bar_position, 6.0);  // the pitch law flies on
        EXPECT_EQ(state.adi_fd_flag_in_view, 0);
    }
    EXPECT_EQ(state.fd_roll_capture_nav, 0);
}

TEST_F(FlightDirectorComputerTest, CodesOutsideTheirRangesFlyAsFreshOrShowTheFlightDirectorOff) {
    state.fd_mode = 3;
    state.fd_heading_select = 1;
    state.fd_roll_bar_position = 14;
    // 9 is not a capture flag value the other tests see; the bar moves from 14 to 11 in one cycle.
    state.fd_roll_capture_heading = 9;  // as fresh: sweeps in a unit a cycle
    cycle();
    EXPECT_EQ(state.fd_roll_bar_position, 11.0);
    // 7 leaves the bar moving one more unit, puts the pitch bar at 5, shows the FD flag and clears
    // the heading capture flag.
    state.fd_mode = 7;  // no mode the selector shows
    cycle();
    EXPECT_EQ(state.fd_roll_bar_position, 12.0);
    EXPECT_EQ(state.fd_pitch_bar_position, 5.0);
    EXPECT_EQ(state.adi_fd_flag_in_view, 1);
    EXPECT_EQ(state.adi_gyro_flag_in_view, 0);  // the gyro has its supply
    EXPECT_EQ(state.fd_roll_capture_heading, 0);
}

TEST_F(FlightDirectorComputerTest, AnUnpoweredInstrumentStillFeedsTheAutopilot) {
    // Without AC bus 1 the flag shows, yet the intercept heading and course steering are computed
    // as with power.
    state.ac_bus_1_powered = 0;
    localizer(100, 100);
    set(40, 40);
    cycle();
    EXPECT_EQ(state.fd_heading_command_deg, 120);
    EXPECT_EQ(state.fd_course_steering_active, 1);
    EXPECT_EQ(state.adi_fd_flag_in_view, 1);
    EXPECT_EQ(state.adi_gyro_flag_in_view, 0);  // the gyro has its supply
    EXPECT_EQ(state.fd_roll_bar_position, 8.0);
}

TEST_F(FlightDirectorComputerTest, TheSpherePitchAndTheKnobAreLimitedWhereTheyAreDrawn) {
    // Runs element k's own drawing callback: the y callback for a sprite, otherwise the needle's
    // callback.
    auto draw = [](int k) {
        ELEMENT_HEADER* e = element(fdadi_tz_gauge, k);
        if (e->element_type == ELEMENT_KIND_SPRITE) {
            auto* s = reinterpret_cast<ELEMENT_SPRITE*>(e);
            return s->y.update_cb(e);
        }
        return reinterpret_cast<ELEMENT_NEEDLE*>(e)->update_cb(e);
    };
    // The limits are applied inside the drawing callbacks: each call returns the limited value and
    // writes it back into the state field it reads.
    state.adi_pitch_display = -60;
    EXPECT_EQ(draw(1), -43.0);
    EXPECT_EQ(state.adi_pitch_display, -43.0);
    state.adi_symbol_knob = 25.0f;
    EXPECT_EQ(draw(10), 20.0);
    EXPECT_EQ(state.adi_symbol_knob, 20.0f);
    state.adi_symbol_knob = -11.0f;
    EXPECT_EQ(draw(12), -10.0);
    EXPECT_EQ(state.adi_symbol_knob, -10.0f);
}

// --- Mode selector ----------------------------------------------------------------------------

class SelectorTest : public testing::ModuleTest {
protected:
    // Each control is a click at fixed coordinates on the mode selector gauge.
    static void heading() { click(fd_frs_tz_gauge, 65, 70); }
    static void lever_left() { click(fd_frs_tz_gauge, 35, 20); }
    static void lever_right() { click(fd_frs_tz_gauge, 95, 20); }
    static void drum_toward_go_around() { click(fd_frs_tz_gauge, 60, 10); }
    static void drum_toward_approach() { click(fd_frs_tz_gauge, 60, 40); }
};

TEST_F(SelectorTest, HeadingWorksInIlsVorAndAltHoldOnly) {
    const struct {
        uint8_t mode;
        uint8_t after_press;
    } cases[] = {{1, 0}, {2, 1}, {3, 1}, {4, 0}, {5, 0}, {6, 0}};
    for (const auto& c : cases) {
        state.fd_mode = c.mode;
        state.fd_heading_select = 0;
        heading();
        EXPECT_EQ(state.fd_heading_select, c.after_press) << int(c.mode);
    }
    state.fd_mode = 3;
    heading();
    heading();
    EXPECT_EQ(state.fd_heading_select, 0);  // pressed again: off
}

TEST_F(SelectorTest, TheLeverAndSomeDrumStepsSwitchHeadingOff) {
    const struct {
        uint8_t mode;
        void (*control)();
        uint8_t heading_after;
    } cases[] = {
        {3, lever_left, 0},  {3, lever_right, 0}, {2, lever_left, 0}, {2, lever_right, 0},
        {3, drum_toward_approach, 0}, {2, drum_toward_go_around, 0},
        {3, drum_toward_go_around, 1},  // into ALT HOLD with HEADING
        {2, drum_toward_approach, 1},
        {5, lever_right, 0},           // back to ILS-VOR
        {4, lever_left, 1},            // the lever does nothing in APPROACH
    };
    for (const auto& c : cases) {
        state.fd_mode = c.mode;
        state.fd_heading_select = 1;
        c.control();
        EXPECT_EQ(state.fd_heading_select, c.heading_after) << int(c.mode);
    }
}

TEST_F(SelectorTest, ThePitchReferenceIsCheckedBeforeItIsStepped) {
    const struct {
        double from;
        bool up;
        double to;
    } cases[] = {{22, true, 23}, {23, true, 23}, {30, true, 23}, {-22, false, -23}, {-23, false, -23},
                 {-22.5, false, -23.5}, {22.5, true, 23.5}};
    for (const auto& c : cases) {
        state.fd_pitch_reference = c.from;
        click(fd_frs_tz_gauge, 110, c.up ? 60 : 10);
        EXPECT_EQ(state.fd_pitch_reference, c.to) << c.from;
    }
}

TEST_F(SelectorTest, ADrumValueBelowGoAroundTurnsOnToGoAround) {
    // Mode 0 turns to 1 in either drum direction and clears heading select.
    state.fd_mode = 0;
    state.fd_heading_select = 1;
    drum_toward_approach();
    EXPECT_EQ(state.fd_mode, 1);
    EXPECT_EQ(state.fd_heading_select, 0);
    state.fd_mode = 0;
    drum_toward_go_around();
    EXPECT_EQ(state.fd_mode, 1);
    // 9 is left as it is by both drum directions, yet the gauge draws it with element 2 shown.
    state.fd_mode = 9;
    drum_toward_go_around();
    drum_toward_approach();
    EXPECT_EQ(state.fd_mode, 9);
    pre_update(fd_frs_tz_gauge);
    EXPECT_TRUE(shown(fd_frs_tz_gauge, 2));  // drawn as ILS-VOR RIGHT
}

// --- Readiness -------------------------------------------------------------------------------

class ReadinessTest : public testing::ModuleTest {
protected:
    // All conditions for readiness are met; each case below breaks one.
    void SetUp() override {
        ModuleTest::SetUp();
        state.pp42_powered = 1;
        state.ac_instrument_bus_powered = 1;
        state.tadg_supply_on = 1;
        state.dc_bus_powered = 1;
        state.hyd_green_pressure = 2500;
        state.ap_ready_switch = 1;
    }
    static void ready_cycle() { pre_update(ap_ready_tz_gauge); }
};

TEST_F(ReadinessTest, ReadyNeedsTheSuppliesTheSwitchAndOneCircuitAbove1400Psi) {
    const struct {
        const char* name;
        void (*change)();
        bool ready;
    } cases[] = {
        {"all", [] {}, true},
        {"green 1401", [] { state.hyd_green_pressure = 1401; }, true},
        {"blue 1401", [] { state.hyd_green_pressure = 0; state.hyd_blue_pressure = 1401; }, true},
        {"both 1400", [] { state.hyd_green_pressure = 1400; state.hyd_blue_pressure = 1400; }, false},
        {"pp42", [] { state.pp42_powered = 0; }, false},
        {"instrument bus", [] { state.ac_instrument_bus_powered = 0; }, false},
        {"tadg", [] { state.tadg_supply_on = 0; }, false},
        {"switch off", [] { state.ap_ready_switch = 0; }, false},
        {"switch odd", [] { state.ap_ready_switch = 2; }, false},
    };
    for (const auto& c : cases) {
        // Restores every supply and the switch before the case's change, so each case breaks only
        // one condition.
        SetUp();
        c.change();
        ready_cycle();
        EXPECT_EQ(state.ap_ready, c.ready) << c.name;
        EXPECT_EQ(shown(ap_ready_tz_gauge, 1), c.ready) << c.name;  // the lamp, with the autopilot off
    }
}

TEST_F(ReadinessTest, TheLampGoesDarkOnceTheAutopilotIsEngaged) {
    ready_cycle();
    EXPECT_TRUE(shown(ap_ready_tz_gauge, 1));
    // Variable 103 at 1 is read as the autopilot engaged: element 1 goes dark and element 2 shows.
    host.vars[103] = 1.0;
    ready_cycle();
    EXPECT_FALSE(shown(ap_ready_tz_gauge, 1));
    EXPECT_TRUE(shown(ap_ready_tz_gauge, 2));
    // With night lighting and the autopilot off, elements 4 and 5 show in place of 1 and 2.
    state.panel_night_lighting = 1;
    host.vars[103] = 0.0;
    ready_cycle();
    EXPECT_FALSE(shown(ap_ready_tz_gauge, 1));
    EXPECT_FALSE(shown(ap_ready_tz_gauge, 2));
    EXPECT_TRUE(shown(ap_ready_tz_gauge, 4));
    EXPECT_TRUE(shown(ap_ready_tz_gauge, 5));
    EXPECT_FALSE(shown(ap_ready_tz_gauge, 6));
}

// --- Disconnect warning ------------------------------------------------------------------------

class DisconnectWarningTest : public testing::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        state.dc_bus_powered = 1;
        // The warning tests count from tick 100 unless they move it.
        at_tick(100);
    }
    void at_tick(double tick) { host.vars[1] = tick; }
    void light_cycle() { pre_update(ap_off_light_tzb_gauge); }
    // ENGAGE sets the flag; the simulator's master follows.
    void engaged() {
        // The flag and variable 103 are set together, then one cycle lets the light gauge see the
        // engagement.
        state.ap_engaged_by_button = 1;
        host.vars[103] = 1.0;
        light_cycle();
    }
    void master_lost() {
        host.vars[103] = 0.0;
        light_cycle();
    }
    // The sequencer's gong.
    static void announce() {
        // Stands in for the alarm sequencer: it takes a raised alarm (1), marks it announced (2)
        // and claims the master warning with source 9.
        ASSERT_EQ(state.ap_off_alarm, 1);
        state.ap_off_alarm = 2;
        state.master_warning_source = 9;
    }
};

TEST_F(DisconnectWarningTest, ALossOfTheMasterLightsTheWarningFor77TicksWithOneAlarm) {
    engaged();
    at_tick(200.7);
    master_lost();
    EXPECT_EQ(state.ap_off_lamp, 1);
    // Tick 200.7 plus 77 ticks gives 277 with the fraction dropped.
    EXPECT_EQ(state.ap_off_lamp_deadline, 277u);
    EXPECT_EQ(state.ap_off_alarm, 1);
    announce();
    at_tick(276.9);
    light_cycle();
    EXPECT_EQ(state.ap_off_lamp, 1);
    EXPECT_EQ(state.ap_off_alarm, 2);
    EXPECT_EQ(state.master_warning_source, 9);
    // At the deadline the lamp, the alarm, the claimed source 9 and the disconnect state are all
    // cleared, and the engagement flag too, so the later loss of nothing does not light it again.
    at_tick(277);
    light_cycle();
    EXPECT_EQ(state.ap_off_lamp, 0);
    EXPECT_EQ(state.ap_off_alarm, 0);
    EXPECT_EQ(state.master_warning_source, 0);
    EXPECT_EQ(state.ap_off_lamp_timer_running, 0);
    EXPECT_EQ(state.ap_disconnect_state, 0);
    EXPECT_EQ(state.ap_engaged_by_button, 0);
    at_tick(300);
    light_cycle();
    EXPECT_EQ(state.ap_off_lamp, 0);  // one warning per engagement
}

TEST_F(DisconnectWarningTest, DisengagingWithTheEngageButtonGivesNoWarning) {
    engaged();
    // Clearing the flag before the master drops marks a disengagement by the button, which raises
    // no warning.
    state.ap_engaged_by_button = 0;  // ENGAGE pressed again
    master_lost();
    at_tick(150);
    light_cycle();
    EXPECT_EQ(state.ap_off_lamp, 0);
    EXPECT_EQ(state.ap_off_alarm, 0);
}

TEST_F(DisconnectWarningTest, AnEngagementByAnyMeansCountsAndAnotherCodeIsLeftAlone) {
    // Variable 103 alone, without the button, sets the engagement flag after one cycle.
    host.vars[103] = 1.0;  // engaged by the simulator's own means
    light_cycle();
    EXPECT_EQ(state.ap_engaged_by_button, 1);
    state.master_warning_source = 5;
    master_lost();
    EXPECT_EQ(state.ap_off_lamp, 1);
    at_tick(177);
    light_cycle();
    EXPECT_EQ(state.ap_off_lamp, 0);
    // Source 5 is not the one this warning claims, so the end of the warning leaves it; the alarm
    // was never announced and is still raised.
    EXPECT_EQ(state.master_warning_source, 5);
    EXPECT_EQ(state.ap_off_alarm, 1);  // raised, waiting for the sequencer
}

TEST_F(DisconnectWarningTest, ReEngagingDuringTheWarningLetsItRunToItsEnd) {
    engaged();
    master_lost();
    announce();
    at_tick(130);
    engaged();
    EXPECT_EQ(state.ap_off_lamp, 1);
    at_tick(177);
    light_cycle();
    EXPECT_EQ(state.ap_off_lamp, 0);
    // The end of the warning releases source 9 even though the autopilot was engaged again during
    // it.
    EXPECT_EQ(state.master_warning_source, 0);  // released: later alarms can gong
    EXPECT_EQ(state.ap_off_alarm, 0);
    at_tick(178);
    // This cycle sees the autopilot still engaged and arms the warning again for the loss at 300.
    light_cycle();  // still engaged: armed again
    at_tick(300);
    master_lost();
    EXPECT_EQ(state.ap_off_lamp, 1);
    EXPECT_EQ(state.ap_off_alarm, 1);
}

TEST_F(DisconnectWarningTest, ADisconnectionDuringTheWarningJoinsIt) {
    engaged();
    master_lost();
    at_tick(150);
    engaged();
    master_lost();
    // The second loss keeps the first deadline, 100 + 77, instead of starting another 77 ticks.
    EXPECT_EQ(state.ap_off_lamp_deadline, 177u);
    at_tick(177);
    light_cycle();
    EXPECT_EQ(state.ap_off_lamp, 0);
}

TEST_F(DisconnectWarningTest, AfterAWarningThatEndedInGlidePTheNextIsSilentUntilGlidePIsClicked) {
    engaged();
    state.ap_glide_mode = 1;
    master_lost();
    announce();
    at_tick(177);
    light_cycle();
    // Glide mode at the time of loss leaves the warning state at 2 once the lamp goes out.
    EXPECT_EQ(state.ap_off_warning_state, 2);
    engaged();
    at_tick(200);
    master_lost();
    EXPECT_EQ(state.ap_off_lamp, 1);
    // In warning state 2 the lamp still lights but no alarm is raised; clearing the state lets the
    // next cycle raise it.
    EXPECT_EQ(state.ap_off_alarm, 0);
    state.ap_off_warning_state = 0;  // GLIDE P. clicked
    light_cycle();
    EXPECT_EQ(state.ap_off_alarm, 1);
}

TEST_F(DisconnectWarningTest, WithoutDcPowerTheWarningWaitsForIt) {
    engaged();
    state.dc_bus_powered = 0;
    master_lost();
    // Without DC the loss is remembered but neither the lamp nor the timer starts.
    EXPECT_EQ(state.ap_off_lamp, 0);
    EXPECT_EQ(state.ap_off_lamp_timer_running, 0);
    at_tick(400);
    state.dc_bus_powered = 1;
    light_cycle();
    EXPECT_EQ(state.ap_off_lamp, 1);
    // The 77 ticks count from the cycle DC returned, 400, not from the loss at 100.
    EXPECT_EQ(state.ap_off_lamp_deadline, 477u);
    EXPECT_EQ(state.ap_off_alarm, 1);
}

}  // namespace
}  // namespace zentavio
