// The course deviation indicator on the aircraft's batteries, with the stand-in aircraft
// answering the course knobs.
#include <memory>
#include <vector>

#include "host/aircraft_model.h"
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

constexpr const char* pdi = "pdi_tz";

// Elements.
constexpr size_t card = 1, striped_flag = 2, vor_annunciator = 3, localizer_annunciator = 4, pointer = 5,
                 glideslope_pointer = 6, glideslope_off = 7, units_wheel = 8, tens_wheel = 9, hundreds_wheel = 10,
                 knob = 12, button = 13;

// Click points.
struct Point {
    int x, y;
};
// Click points for the single and ten-degree course steps and the reverse button.
constexpr Point minus_1{10, 150}, plus_1{40, 150}, minus_10{10, 180}, plus_10{40, 180}, reverse{180, 20};

class CourseDeviationTest : public CockpitTest {
public:
    void SetUp() override {
        // The aircraft model is built on what load returns and kept for the whole test so it can
        // answer the course events.
        model_ = std::make_unique<host::AircraftModel>(
            load(Layout::only_these({"elec_bus_bat_tz", "elec_conv_tz", "tadg_sw_tz", "pdi_tz"})));
        host().set_var(60, 1.0);
        signal(1.0);
        host().cycles(1);
    }
    // Releases the model at the end of each test.
    void TearDown() override { model_.reset(); }

    // Writes the strength to var 49; SetUp starts it at 1.0 and the flag test drops it to 0.
    void signal(double strength) { host().set_var(49, strength); }
    void steer(double heading, double course) {
        host().set_var(84, heading);
        host().set_var(45, course);
    }
    void press(Point p) { host().click(pdi, p.x, p.y); }
    // -9999 stands for no value, so a missing element fails the comparison rather than matching a
    // real angle or position.
    double value(size_t k, host::ValueAxis axis = host::ValueAxis::value) {
        return host().value(pdi, k, axis).value_or(-9999.0);
    }
    // The pointer angle is read from the striped flag element's value.
    double angle() { return value(striped_flag); }
    bool shown(size_t k) { return host().shown(pdi, k); }
    // Same point twice: the first click lifts the guard, the second moves the switch.
    void tadg_off() {
        host().click("tadg_sw_tz", 20, 70);  // lift the guard
        host().click("tadg_sw_tz", 20, 70);  // switch down
    }
    // The course events sent since the mark.
    std::vector<int32_t> courses_sent() {
        std::vector<int32_t> out;
        const auto& j = host().journal();
        for (size_t i = host().mark_position(); i < j.size(); ++i) {
            if (j[i].kind == host::JournalEntry::Kind::event && j[i].id == 0x100B4) {
                out.push_back(static_cast<int32_t>(j[i].value));
            }
        }
        return out;
    }

private:
    std::unique_ptr<host::AircraftModel> model_;
};

TEST_F(CourseDeviationTest, CardAndPointerTurnWithTheCourseAgainstTheHeading) {
    steer(10.0, 30.0);
    host().cycles(1);
    // Course 30 against heading 10 gives 30 - 10 + 360 = 380, and card and pointer turn by the
    // same amount.
    EXPECT_EQ(angle(), 380.0);
    EXPECT_EQ(value(card, host::ValueAxis::rotation), 380.0);
    EXPECT_EQ(value(pointer, host::ValueAxis::rotation), 380.0);
    EXPECT_TRUE(shown(vor_annunciator));
    EXPECT_FALSE(shown(striped_flag));
    host().set_var(40, 0.4);
    host().cycles(1);
    // Var 40 appears unchanged as the pointer's x offset.
    EXPECT_DOUBLE_EQ(value(pointer, host::ValueAxis::x), 0.4);
}

TEST_F(CourseDeviationTest, PassingAVorThePointerSlewsToTheReciprocalAndTheBarReverses) {
    steer(90.0, 90.0);
    host().set_var(43, 1);
    host().set_var(40, 0.3);
    host().cycles(1);
    ASSERT_EQ(angle(), 360.0);
    host().set_var(43, 2);
    host().cycles(1);
    // Slewing moves 5 per cycle: 365 after one cycle and 535 after 35, while the button element
    // reads 360.
    EXPECT_EQ(angle(), 365.0);
    EXPECT_EQ(value(button), 360.0);  // slewing
    host().cycles(34);
    EXPECT_EQ(angle(), 535.0);
    EXPECT_EQ(value(button), 360.0);
    // At 535 the pointer is within 6 of 540, so slewing ends, the button reads 0 and the bar flips
    // to -0.3; the next cycle lands on 540.
    host().cycles(1);  // within 6 degrees: settled on the reciprocal
    EXPECT_EQ(value(button), 0.0);
    EXPECT_DOUBLE_EQ(value(pointer, host::ValueAxis::x), -0.3);
    host().cycles(1);
    EXPECT_EQ(angle(), 540.0);

    host().set_var(43, 1);  // TO again: back to the course
    // 37 cycles bring the pointer back from 540 to 360 and the bar to 0.3.
    host().cycles(37);
    EXPECT_EQ(angle(), 360.0);
    EXPECT_DOUBLE_EQ(value(pointer, host::ValueAxis::x), 0.3);
}

TEST_F(CourseDeviationTest, OnALocalizerThePointerNeverShowsTheReciprocal) {
    steer(90.0, 90.0);
    // With var 46 at 0x80 the angle stays at 360 for ten cycles despite var 43 at 2, and the
    // localizer annunciator replaces the VOR one.
    host().set_var(46, 0x80);
    host().set_var(43, 2);
    host().cycles(10);
    EXPECT_EQ(angle(), 360.0);
    EXPECT_TRUE(shown(localizer_annunciator));
    EXPECT_FALSE(shown(vor_annunciator));
}

TEST_F(CourseDeviationTest, TheKnobsSetTheCourseWithinZeroTo359) {
    struct Case {
        double course;
        Point area;
        int32_t sent;
    };
    // Worked: 5 - 10 sends 355; 0.5 - 1 and 9.5 - 10 send 359; 359.5 + 1 and 350.5 + 10 send 0;
    // reverse adds 180, so 10 sends 190 and 200.7 sends 20.
    const Case cases[] = {
        {5.0, minus_10, 355}, {355.0, plus_10, 5},   {359.0, plus_1, 0},  {0.0, minus_1, 359},
        {0.5, minus_1, 359},  {359.5, plus_1, 0},   {350.0, plus_10, 0}, {350.5, plus_10, 0},
        {10.0, minus_10, 0},  {9.5, minus_10, 359}, {100.0, plus_1, 101}, {180.0, reverse, 0},
        {10.0, reverse, 190}, {200.7, reverse, 20},
    };
    for (const Case& c : cases) {
        host().set_var(45, c.course);
        host().cycles(1);
        host().mark();
        press(c.area);
        EXPECT_EQ(courses_sent(), std::vector<int32_t>{c.sent}) << c.course;
        // Var 45 ends at the sent value; each case sets its own course first.
        EXPECT_EQ(host().var(45), c.sent) << c.course;
    }
}

TEST_F(CourseDeviationTest, TheKnobImageWrapsAtItsEnds) {
    auto knob_after = [this](Point p) {
        press(p);
        host().cycles(1);
        return value(knob);
    };
    // The knob image moves 5 per single step and 50 per ten step, and wraps: a single step down
    // from below 6 goes to 360, one up from 355 goes to 0, and a ten step up from 300 goes to 0.
    EXPECT_EQ(knob_after(minus_1), 360.0);  // below 6
    EXPECT_EQ(knob_after(minus_1), 355.0);
    EXPECT_EQ(knob_after(plus_1), 0.0);  // from 355
    EXPECT_EQ(knob_after(plus_1), 5.0);
    EXPECT_EQ(knob_after(minus_1), 360.0);  // below 6 again
    EXPECT_EQ(knob_after(plus_1), 0.0);
    for (int i = 0; i < 6; ++i) knob_after(plus_10);
    EXPECT_EQ(value(knob), 300.0);
    EXPECT_EQ(knob_after(plus_10), 0.0);  // from 300
    EXPECT_EQ(knob_after(minus_10), 360.0);
    EXPECT_EQ(knob_after(minus_10), 310.0);
}

TEST_F(CourseDeviationTest, TheReadoutRollsLikeAnOdometer) {
    // From course 359, after 40 cycles the wheels read 3, 5 and 9.
    host().set_var(45, 359.0);
    host().cycles(40);
    EXPECT_EQ(value(hundreds_wheel, host::ValueAxis::y), 3.0);
    EXPECT_EQ(value(tens_wheel, host::ValueAxis::y), 5.0);
    EXPECT_EQ(value(units_wheel, host::ValueAxis::y), 9.0);

    host().set_var(45, 0.0);
    std::vector<double> units, hundreds;
    for (int i = 0; i < 5; ++i) {
        host().cycles(1);
        units.push_back(value(units_wheel, host::ValueAxis::y));
        hundreds.push_back(value(hundreds_wheel, host::ValueAxis::y));
    }
    // Going to 0, the units and hundreds roll forward 0.25 per cycle up to 10 and 4, then show 0,
    // while the tens roll back from 5 at the same rate.
    EXPECT_EQ(units, (std::vector<double>{9.25, 9.5, 9.75, 10.0, 0.0}));  // forward through the trailing 0
    EXPECT_EQ(hundreds, (std::vector<double>{3.25, 3.5, 3.75, 4.0, 0.0}));
    EXPECT_EQ(value(tens_wheel, host::ValueAxis::y), 3.75);  // the tens roll back from 5

    host().set_var(45, 9.0);  // 0 -> 9 comes down from the trailing 0
    units.clear();
    for (int i = 0; i < 5; ++i) {
        host().cycles(1);
        units.push_back(value(units_wheel, host::ValueAxis::y));
    }
    // The units start from the trailing 0 read as 10: 9.9 first, then down 0.25 a cycle to 9.15,
    // then 9.0.
    EXPECT_EQ(units, (std::vector<double>{9.9, 9.65, 9.4, 9.15, 9.0}));
    EXPECT_DOUBLE_EQ(value(units_wheel, host::ValueAxis::x), 1.0);  // fixed axis
}

TEST_F(CourseDeviationTest, FlagsShowTheSignalTheGlideSlopeAndFailures) {
    // With var 44 at 1.0 the glide-slope flag stays hidden.
    host().set_var(44, 1.0);
    host().cycles(1);
    EXPECT_FALSE(shown(glideslope_off));
    EXPECT_FALSE(shown(striped_flag));

    // Without signal only the striped flag shows, and the VOR annunciator goes dark.
    signal(0.0);
    host().cycles(1);
    EXPECT_TRUE(shown(striped_flag));
    EXPECT_FALSE(shown(vor_annunciator));
    EXPECT_FALSE(shown(glideslope_off));

    signal(1.0);
    host().set_var(279, 1);  // both flags at once, whatever the other tests say
    host().cycles(1);
    EXPECT_TRUE(shown(striped_flag));
    EXPECT_TRUE(shown(glideslope_off));
    host().set_var(279, 0);
    host().cycles(1);  // the glide-slope test still saw the failure of the last cycle
    EXPECT_TRUE(shown(glideslope_off));
    host().cycles(1);
    EXPECT_FALSE(shown(glideslope_off));
}

TEST_F(CourseDeviationTest, TheGlideSlopePointerFollowsTheBeamOrParksOutOfView) {
    // With var 46 at 0x40 and var 41 at 0, the pointer climbs one per cycle from 1 to 6 and stops.
    host().set_var(46, 0x40);
    host().set_var(41, 0.0);  // on the glide path: position 6 (parking had begun at load: 1)
    std::vector<double> path;
    for (int i = 0; i < 6; ++i) {
        host().cycles(1);
        path.push_back(value(glideslope_pointer, host::ValueAxis::y));
    }
    EXPECT_EQ(path, (std::vector<double>{2.0, 3.0, 4.0, 5.0, 6.0, 6.0}));
    host().set_var(41, 200.0);  // far below: 16, limited to 11 once within one step of it
    host().cycles(9);
    // After nine cycles it is at 15, one step short of 16, and the next cycle sets 11.
    EXPECT_EQ(value(glideslope_pointer, host::ValueAxis::y), 15.0);
    host().cycles(1);
    EXPECT_EQ(value(glideslope_pointer, host::ValueAxis::y), 11.0);
    // With var 46 cleared, five cycles leave the pointer at 13.
    host().set_var(46, 0);
    host().cycles(5);
    EXPECT_EQ(value(glideslope_pointer, host::ValueAxis::y), 13.0);
}

TEST_F(CourseDeviationTest, WithoutTheGyroEverythingFreezesButTheFlagsAndTheGlideSlopePointer) {
    steer(10.0, 30.0);
    host().set_var(46, 0x40);
    host().set_var(41, 120.0);  // position 12: 11 in view
    host().set_var(40, 0.5);
    host().cycles(20);
    ASSERT_EQ(value(glideslope_pointer, host::ValueAxis::y), 11.0);
    tadg_off();
    steer(50.0, 120.0);
    host().set_var(40, -0.5);
    host().cycles(1);
    // With the gyro off the angle stays 380 though heading and course changed; the glide-slope
    // pointer still moves and reaches 6 in 20 cycles.
    EXPECT_EQ(angle(), 380.0);
    EXPECT_EQ(value(pointer, host::ValueAxis::x), 0.0);  // the bar's source is cut
    EXPECT_TRUE(shown(striped_flag));
    EXPECT_TRUE(shown(glideslope_off));
    host().cycles(20);
    EXPECT_EQ(value(glideslope_pointer, host::ValueAxis::y), 6.0);
    EXPECT_EQ(value(tens_wheel, host::ValueAxis::y), 3.0);  // the readout keeps 030
}

}  // namespace
}  // namespace zentavio::testing
