// The course deviation indicator's supplies from systems built beside it (the VOR 1 box,
// the night lighting), with this test writing the state block in their place.
#include <utility>

#include "tests/module_fixture.h"

namespace zentavio {

extern GAUGEHDR pdi_tz_gauge;

namespace {

// Fixture with the supplies on and a glide slope received, starting at heading 10 and course 30.
class CourseDeviationStateTest : public testing::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        state.ac_bus_1_powered = 1;
        state.pp23_powered = 1;
        state.tadg_supply_on = 1;
        host.vars[var::nav1_signal_strength] = 1.0;
        host.vars[var::nav1_glideslope_received] = 1.0;
        host.vars[var::nav1_receiver_flags] = 0x40;
        host.vars[var::nav1_glideslope_deviation] = 120.0;  // position 12: 11 in view
        host.vars[var::nav1_course_deviation] = 0.5;
        steer(10.0, 30.0);
    }
    void steer(double heading, double course) {
        host.vars[var::heading_deg] = heading;
        host.vars[var::nav1_course_deg] = course;
    }
    static void cycles(int n) {
        for (int i = 0; i < n; ++i) pre_update(pdi_tz_gauge);
    }
};

TEST_F(CourseDeviationStateTest, WithoutPp23OrTheVorBoxTheFlagsShowWhilePointerAndReadoutFollow) {
    // Each pass loses one supply, pp23 or the VOR 1 selector. The lambdas take unary + to become
    // plain function pointers so both fit one list, and SetUp runs again to restore what the
    // previous pass removed.
    for (void (*lose)() : {+[] { state.pp23_powered = 0; }, +[] { state.vor1_selector = 0; }}) {
        SetUp();
        // Twelve cycles bring the glide-slope pointer to 11 with both flags down before the loss.
        cycles(12);
        ASSERT_EQ(state.pdi_glideslope_pointer, 11.0);
        ASSERT_EQ(state.pdi_nav_flag + state.pdi_glideslope_flag, 0);
        lose();
        steer(20.0, 40.0);
        host.vars[var::nav1_course_deviation] = -0.5;
        cycles(1);
        EXPECT_EQ(state.pdi_nav_flag, 1);
        EXPECT_EQ(state.pdi_glideslope_flag, 1);
        EXPECT_TRUE(shown(pdi_tz_gauge, 2));
        EXPECT_TRUE(shown(pdi_tz_gauge, 7));
        // Heading 20 and course 40 give 40 - 20 + 360 = 380 and a tens digit of 4, so pointer and
        // readout still follow after the loss.
        EXPECT_EQ(state.pdi_pointer_angle, 380u);
        EXPECT_EQ(state.pdi_digit_tens, 4u);
        EXPECT_EQ(state.pdi_lateral_deviation, 0.5);  // the bar keeps its last value
        // One step per cycle toward 6: 10 after one cycle, then 6 after ten more, where it stays.
        EXPECT_EQ(state.pdi_glideslope_pointer, 10.0);  // back toward the centre
        cycles(10);
        EXPECT_EQ(state.pdi_glideslope_pointer, 6.0);
    }
}

TEST_F(CourseDeviationStateTest, AFailedPointerStopsTheSlewAndByNightTheNightKnobsShow) {
    steer(90.0, 90.0);
    host.vars[var::nav1_receiver_flags] = 0;
    host.vars[var::nav1_to_from] = 1;
    cycles(1);
    host.vars[var::nav1_to_from] = 2;
    cycles(2);
    // Two cycles of slewing from 360 at 5 per cycle.
    EXPECT_EQ(state.pdi_pointer_angle, 370u);
    host.vars[var::pointer_failure_state] = 1;
    cycles(3);
    EXPECT_EQ(state.pdi_pointer_angle, 370u);
    // The failure freezes the angle at 370 and leaves pdi_slewing at 360.
    EXPECT_EQ(state.pdi_slewing, 360);

    // Night lighting swaps elements 12 and 13 for 14 and 15.
    state.panel_night_lighting = 1;
    cycles(1);
    EXPECT_TRUE(shown(pdi_tz_gauge, 14));
    EXPECT_TRUE(shown(pdi_tz_gauge, 15));
    EXPECT_FALSE(shown(pdi_tz_gauge, 12));
    EXPECT_FALSE(shown(pdi_tz_gauge, 13));
}

TEST_F(CourseDeviationStateTest, TheReciprocalOf180Is360) {
    // 180 maps to 360 rather than 0, while 180.5 maps to 0 and 179.5 to 359.
    const std::pair<double, uint32_t> cases[] = {{180.0, 360u}, {180.5, 0u}, {179.5, 359u}, {359.0, 179u}};
    for (const auto& [course, reciprocal] : cases) {
        steer(0.0, course);
        cycles(1);
        EXPECT_EQ(state.pdi_reciprocal_course, reciprocal) << course;
    }
}

}  // namespace
}  // namespace zentavio
