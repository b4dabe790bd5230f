// The attitude director, its mode selector and the autopilot ready switch in the stand-in
// host, on batteries with the inverter feeding the AC buses.
#include <string>
#include <utility>
#include <vector>

#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

// Elements of the attitude director.
namespace adi {
// Image indices inside fdadi_tz, used by value() and shown(). Indices 5 and 7 have no name because
// flag_in_view reaches them as striped + 1, so each flag's two images must stay next to each
// other.
inline constexpr size_t day_face = 0, sphere = 1, bank_index = 2, symbol = 3, fd_flag = 4, gyro_flag = 6,
                        pitch_bar = 8, roll_bar = 9, day_knob = 10, night_face = 11, night_knob = 12;
}

// Keeps journal events whose id lies in the inclusive range or equals the one separate id. The
// ready-switch test expects seven ids in a fixed order, and every one of them passes this filter.
bool disconnection_event(uint32_t id) {
    return (id >= 0x100FF && id <= 0x1011B) || id == 0x1022E;
}

// The fixture loads a reduced panel and wraps the clicks and reads the tests need. Clicks take
// effect only when host().cycles() runs, so helpers that read positions always advance the host
// first.
class FlightDirectorTest : public CockpitTest {
public:
    void SetUp() override {
        // Only these gauges are loaded: batteries, inverter, gyro switch, lighting, selector,
        // ready switch and attitude director. The failure test reloads a smaller set with the same
        // call.
        load(Layout::only_these({"elec_bus_bat_tz", "elec_conv_tz", "tadg_sw_tz", "elec_panlight_tz",
                                 "panelnight_tz", "fd_frs_tz", "ap_ready_tz", "ap_off_light_tzb",
                                 "fdadi_tz"}));
        // Host variable 60 is set before any cycle runs, so every test starts with it at 1.
        host().set_var(60, 1.0);
    }

    // --- The selector ---
    void lever_left() { host().click("fd_frs_tz", 35, 20); }
    // Each selector control is a click at a fixed point of fd_frs_tz, and these points must fall
    // inside the gauge's hit boxes. The point (60, 58) used later lies in two boxes at once.
    void lever_right() { host().click("fd_frs_tz", 95, 20); }
    void drum_toward_go_around() { host().click("fd_frs_tz", 60, 10); }
    void drum_toward_approach() { host().click("fd_frs_tz", 60, 40); }
    void heading() { host().click("fd_frs_tz", 65, 70); }
    void wheel_down() { host().click("fd_frs_tz", 10, 10); }
    void wheel_up() { host().click("fd_frs_tz", 110, 60); }

    // --- The electrics ---
    void tadg_off() {
        host().click("tadg_sw_tz", 20, 70);  // lift the guard
        host().click("tadg_sw_tz", 20, 70);  // switch down
    }
    // Switching back on takes one click, while switching off takes two because the first click
    // only lifts the guard.
    void tadg_on() { host().click("tadg_sw_tz", 20, 30); }
    // The lighting test runs two cycles after this click before it expects the night images.
    void night() { host().click("elec_panlight_tz", 60, 30); }

    double adi_value(size_t k, ValueAxis axis = ValueAxis::value) {
        // A missing value reads as -999, so a wrong index fails the equality checks instead of
        // throwing.
        return host().value("fdadi_tz", k, axis).value_or(-999);
    }
    // The roll bar moves along x and the pitch bar along y. The sphere's rotation shows bank, and
    // its y offset shows pitch.
    double roll_bar() { return adi_value(adi::roll_bar, ValueAxis::x); }
    double pitch_bar() { return adi_value(adi::pitch_bar, ValueAxis::y); }
    double bank_shown() { return adi_value(adi::sphere, ValueAxis::rotation); }
    double pitch_shown() { return adi_value(adi::sphere, ValueAxis::y); }

    // Each flag is drawn as two adjacent images. Exactly one of them must be shown, and both
    // values must be 1 when the striped one is shown and 0 otherwise. The result says whether the
    // striped image is in view.
    bool flag_in_view(size_t striped) {
        const bool striped_shown = host().shown("fdadi_tz", striped);
        EXPECT_NE(striped_shown, host().shown("fdadi_tz", striped + 1)) << "one image of flag " << striped;
        EXPECT_EQ(adi_value(striped), striped_shown ? 1.0 : 0.0);
        EXPECT_EQ(adi_value(striped + 1), striped_shown ? 1.0 : 0.0);
        return striped_shown;
    }

    // The bars flown by HEADING in ILS-VOR, level on heading 0 with the selected heading 0.
    void bars_centred_by_heading() {
        heading();
        host().cycles(12);
        // ASSERT stops the calling test when the bars are not at 6, because its later expectations
        // count from that position.
        ASSERT_EQ(roll_bar(), 6.0);
        ASSERT_EQ(pitch_bar(), 6.0);
    }

    // Each sample is taken after its cycle, so element 0 is the position after the first cycle.
    std::vector<double> roll_bar_over(int cycles) {
        std::vector<double> seen;
        for (int i = 0; i < cycles; ++i) {
            host().cycles(1);
            seen.push_back(roll_bar());
        }
        return seen;
    }
    std::vector<double> pitch_bar_over(int cycles) {
        std::vector<double> seen;
        for (int i = 0; i < cycles; ++i) {
            host().cycles(1);
            seen.push_back(pitch_bar());
        }
        return seen;
    }

    // The drum images shown, day set 1..12 and night set 14..25.
    std::vector<size_t> drum_shown() {
        std::vector<size_t> shown;
        // Each day image k is paired with night image k + 13, and both are checked in list order.
        // Images 7 to 10 are wheel images and 13 is a separate night image, so they are left out
        // of the drum set.
        for (size_t k : {1, 2, 3, 4, 5, 6, 11, 12}) {
            if (host().shown("fd_frs_tz", k)) shown.push_back(k);
            if (host().shown("fd_frs_tz", k + 13)) shown.push_back(k + 13);
        }
        return shown;
    }
};

// --- Sphere, symbol and knob ---------------------------------------------------------------

TEST_F(FlightDirectorTest, TheSphereFollowsTheAttitudeWithThePitchLimitedTo43) {
    // Variable 78 drives the sphere's pitch and variable 80 its bank. One cycle is enough for
    // both, and the bank index turns with the bank.
    host().set_var(78, -12.5);
    host().set_var(80, 30.0);
    host().cycles(1);
    EXPECT_EQ(pitch_shown(), -12.5);
    EXPECT_EQ(bank_shown(), 30.0);
    EXPECT_EQ(adi_value(adi::bank_index, ValueAxis::rotation), 30.0);
    // 43 passes unchanged, 43.5 is cut to 43, and -90 is cut to -43, so the limit applies in both
    // directions.
    for (auto [pitch, shown] : {std::pair{43.0, 43.0}, {43.5, 43.0}, {-90.0, -43.0}}) {
        host().set_var(78, pitch);
        host().cycles(1);
        EXPECT_EQ(pitch_shown(), shown) << pitch;
    }
}

TEST_F(FlightDirectorTest, TheSymbolKnobStopsAtTenEitherWay) {
    host().cycles(1);
    EXPECT_EQ(adi_value(adi::symbol, ValueAxis::y), 10.0);  // 5 only until the first cycle
    // Each click moves the knob half a unit, and no cycle runs between them, so 25 clicks
    // overshoot before one cycle clamps the knob to 10. The symbol's y is 10 - knob / 2, which
    // gives 5 here and 15 at -10.
    for (int i = 0; i < 25; ++i) host().click("fdadi_tz", 290, 250);
    host().cycles(1);
    EXPECT_EQ(adi_value(adi::day_knob), 10.0);
    EXPECT_EQ(adi_value(adi::symbol, ValueAxis::y), 5.0);

    // A cycle after every click lets the limit apply each time, so 40 clicks stop at -10.
    for (int i = 0; i < 40; ++i) {
        host().click("fdadi_tz", 240, 250);
        host().cycles(1);
    }
    EXPECT_EQ(adi_value(adi::day_knob), -10.0);
    EXPECT_EQ(adi_value(adi::symbol, ValueAxis::y), 15.0);
}

TEST_F(FlightDirectorTest, ABurstOfClicksPassesMinusTenUntilThePointerIsDrawn) {
    host().cycles(1);
    for (int i = 0; i < 24; ++i) host().click("fdadi_tz", 240, 250);  // -12 before any drawing
    host().cycles(1);
    // The symbol still uses the unclamped knob: 10 + 12 / 2 = 16. The clamp to -10 happens when
    // the pointer is drawn, so one more cycle brings the symbol to 15.
    EXPECT_EQ(adi_value(adi::symbol, ValueAxis::y), 16.0);  // computed before the pointer's limit
    EXPECT_EQ(adi_value(adi::day_knob), -10.0);
    host().cycles(1);
    EXPECT_EQ(adi_value(adi::symbol, ValueAxis::y), 15.0);
}

// --- Command bars and flags -------------------------------------------------------------------

TEST_F(FlightDirectorTest, InIlsVorWithoutHeadingTheBarsRetractAStepACycleAndTheFlagShows) {
    // From 6, both bars move one unit a cycle, the roll bar up and the pitch bar down. Roll stops
    // at 14 after 8 cycles, and pitch reaches -2 then, and -4 after 10.
    EXPECT_EQ(roll_bar_over(8), (std::vector<double>{7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(pitch_bar(), -2.0);
    host().cycles(2);
    EXPECT_EQ(pitch_bar(), -4.0);
    EXPECT_EQ(roll_bar(), 14.0);
    EXPECT_TRUE(flag_in_view(adi::fd_flag));
    EXPECT_FALSE(flag_in_view(adi::gyro_flag));
}

TEST_F(FlightDirectorTest, HeadingSweepsTheParkedRollBarInThenLocksOnAndRetractsTheFlag) {
    // Ten cycles leave the roll bar parked at 14. It reaches 6 within six cycles of HEADING, and
    // the flag then shows neither image's striped side.
    host().cycles(10);  // parked
    heading();
    EXPECT_EQ(roll_bar_over(6), (std::vector<double>{11, 10, 9, 8, 7, 6}));
    EXPECT_FALSE(flag_in_view(adi::fd_flag));
    EXPECT_FALSE(flag_in_view(adi::gyro_flag));
}

TEST_F(FlightDirectorTest, ThePitchBarSweepsFromParkThenClosesSlowlyAndLocksOn) {
    host().cycles(10);
    // The bar target is (120 + command) / 20, where the command here is 4 per degree nose up: (120
    // + 10) / 20 = 6.5.
    host().set_var(78, -2.5);  // 2.5° nose up: command 10, target 6.5
    heading();
    // The bar sweeps one unit a cycle from park at -4 up to 6, then closes on the target in steps
    // of 0.1.
    const double expected[] = {0, 1, 2, 3, 4, 5, 6, 6.1, 6.2, 6.3};
    for (double position : expected) {
        host().cycles(1);
        EXPECT_NEAR(pitch_bar(), position, 1e-9);
    }
    host().cycles(2);
    // Two more cycles land exactly on 6.5.
    EXPECT_EQ(pitch_bar(), 6.5);  // within 0.2: locked on
}

TEST_F(FlightDirectorTest, GoAroundCommandsTenDegreesNoseUp) {
    bars_centred_by_heading();
    // The first step toward GO AROUND gives ALT HOLD.
    drum_toward_go_around();  // ALT HOLD, HEADING kept
    drum_toward_go_around();  // GO AROUND
    host().cycles(2);
    EXPECT_NEAR(pitch_bar(), 5.8, 1e-9);  // captured already: a tenth a cycle
    host().cycles(25);
    EXPECT_EQ(pitch_bar(), 4.0);  // -(0 + 10) x 4 = -40: two bar units down
    // With 10° nose up, the command is -(-10 + 10) × 4 = 0, so the target becomes 120 / 20 = 6.
    host().set_var(78, -10.0);
    host().cycles(25);
    EXPECT_EQ(pitch_bar(), 6.0);
}

TEST_F(FlightDirectorTest, UnpoweredBothBarsParkTwoStepsACycleAndBothFlagsShow) {
    bars_centred_by_heading();
    tadg_off();
    // Without gyro supply, both bars move two units a cycle. Roll goes from 6 to 14 in four
    // cycles, and pitch reaches -2 after four and its park at -4 after five.
    EXPECT_EQ(roll_bar_over(4), (std::vector<double>{8, 10, 12, 14}));
    EXPECT_EQ(pitch_bar(), -2.0);
    host().cycles(1);
    EXPECT_EQ(pitch_bar(), -4.0);
    EXPECT_EQ(roll_bar(), 14.0);
    EXPECT_TRUE(flag_in_view(adi::fd_flag));
    EXPECT_TRUE(flag_in_view(adi::gyro_flag));
}

TEST_F(FlightDirectorTest, TheSimulatorsAttitudeFailuresShowBothFlagsButLeaveTheBarsFlying) {
    // Each of the two host variables is set, then cleared, on a freshly loaded panel without
    // lighting or the ready switch.
    for (uint32_t failure : {276u, 288u}) {
        SCOPED_TRACE(failure);
        // Reloading replaces the layout loaded in SetUp.
        load(Layout::only_these({"elec_bus_bat_tz", "elec_conv_tz", "tadg_sw_tz", "fd_frs_tz", "fdadi_tz"}));
        bars_centred_by_heading();
        EXPECT_FALSE(flag_in_view(adi::fd_flag));
        host().set_var(failure, 1);
        host().set_var(78, -5.0);  // 5° nose up: command 20, target 7
        host().cycles(3);
        EXPECT_TRUE(flag_in_view(adi::fd_flag));
        EXPECT_TRUE(flag_in_view(adi::gyro_flag));
        // The bars keep flying while the flags show: three cycles at 0.1 each move the pitch bar
        // from 6 to 6.3 toward its target of 7.
        EXPECT_NEAR(pitch_bar(), 6.3, 1e-9);
        host().set_var(failure, 0);
        // Clearing the variable hides both flags after one cycle.
        host().cycles(1);
        EXPECT_FALSE(flag_in_view(adi::fd_flag));
        EXPECT_FALSE(flag_in_view(adi::gyro_flag));
    }
}

// --- Gyro ------------------------------------------------------------------------------------

TEST_F(FlightDirectorTest, WithoutItsSupplyTheGyroDriftsToSixtyDegreesOfBankAndLevel) {
    host().set_var(80, 30.0);
    host().set_var(78, -6.0);
    host().cycles(1);
    tadg_off();
    // Without supply, the bank drifts one degree a cycle from 30, so it reads 57 after 27 cycles.
    // Pitch has already reached 0 by then.
    host().cycles(27);
    EXPECT_EQ(bank_shown(), 57.0);
    EXPECT_EQ(pitch_shown(), 0.0);
    host().cycles(1);
    EXPECT_EQ(bank_shown(), 58.0);
    host().cycles(1);
    // From 58, the bank jumps the last two degrees to 60 and then holds there.
    EXPECT_EQ(bank_shown(), 60.0);
    host().cycles(5);
    EXPECT_EQ(bank_shown(), 60.0);
    EXPECT_TRUE(flag_in_view(adi::gyro_flag));
}

TEST_F(FlightDirectorTest, BackOnSupplyTheGyroClimbsThroughOneEightyToAStrongLeftBank) {
    tadg_off();
    // 70 cycles are enough to reach the toppled state of bank 60 and pitch 0.
    host().cycles(70);  // toppled: bank 60, pitch 0
    ASSERT_EQ(bank_shown(), 60.0);
    host().set_var(80, -150.0);
    host().set_var(78, 1.5);
    tadg_on();
    // Back on supply, the bank climbs one degree a cycle, from 60 to 179 in 119 cycles.
    host().cycles(119);
    EXPECT_EQ(bank_shown(), 179.0);
    host().cycles(1);
    EXPECT_EQ(bank_shown(), 180.0);
    host().cycles(1);
    // Past 180 the reading wraps to -180 and keeps climbing toward -150.
    EXPECT_EQ(bank_shown(), -180.0);
    host().cycles(28);
    EXPECT_EQ(bank_shown(), -152.0);
    host().cycles(1);
    EXPECT_EQ(bank_shown(), -150.0);  // within 2°: erect
    host().set_var(80, -140.0);
    host().cycles(1);
    // Once erect, the bank follows variable 80 directly, in a single cycle.
    EXPECT_EQ(bank_shown(), -140.0);
    EXPECT_FALSE(flag_in_view(adi::gyro_flag));

    EXPECT_EQ(pitch_shown(), 0.0);  // 1.5° nose down lies within the band where the pitch waits
    host().set_var(78, -5.0);
    host().cycles(3);
    // Outside the waiting band, pitch moves one degree a cycle and then jumps the last two
    // degrees, as bank does.
    EXPECT_EQ(pitch_shown(), -3.0);
    host().cycles(1);
    EXPECT_EQ(pitch_shown(), -5.0);
}

// --- Lighting ----------------------------------------------------------------------------------

TEST_F(FlightDirectorTest, TheNightLightingSwapsFacesKnobPointersAndSelectorImages) {
    host().cycles(1);
    EXPECT_TRUE(host().shown("fdadi_tz", adi::day_face));
    EXPECT_FALSE(host().shown("fdadi_tz", adi::night_face));
    // At load, the day face and drum image 1 are shown.
    EXPECT_EQ(drum_shown(), (std::vector<size_t>{1}));
    night();
    host().cycles(2);
    EXPECT_FALSE(host().shown("fdadi_tz", adi::day_face));
    EXPECT_FALSE(host().shown("fdadi_tz", adi::day_knob));
    EXPECT_TRUE(host().shown("fdadi_tz", adi::night_face));
    EXPECT_TRUE(host().shown("fdadi_tz", adi::night_knob));
    // Night swaps drum 1 for 14, wheel image 7 for 20, and ready-switch image 3 for 6.
    EXPECT_EQ(drum_shown(), (std::vector<size_t>{14}));
    EXPECT_TRUE(host().shown("fd_frs_tz", 13));
    EXPECT_TRUE(host().shown("fd_frs_tz", 20));  // left wheel, night
    EXPECT_FALSE(host().shown("fd_frs_tz", 7));
    EXPECT_TRUE(host().shown("ap_ready_tz", 6));  // switch off, night
    EXPECT_FALSE(host().shown("ap_ready_tz", 3));
}

// --- Selector ------------------------------------------------------------------------------------

struct DrumCase {
    const char* name;
    std::string controls;  // L lever left, R lever right, G drum toward GO AROUND, A toward APPROACH
    size_t image;
};

// Makes gtest print the case by its name.
void PrintTo(const DrumCase& c, std::ostream* out) { *out << c.name; }

class SelectorDrum : public FlightDirectorTest, public ::testing::WithParamInterface<DrumCase> {};

TEST_P(SelectorDrum, ShowsTheOneImageOfItsModeAndSense) {
    // Letters other than L, R, G and A are ignored. No cycle runs between clicks, only one after
    // all of them.
    for (char c : GetParam().controls) {
        switch (c) {
            case 'L': lever_left(); break;
            case 'R': lever_right(); break;
            case 'G': drum_toward_go_around(); break;
            case 'A': drum_toward_approach(); break;
        }
    }
    host().cycles(1);
    EXPECT_EQ(drum_shown(), (std::vector<size_t>{GetParam().image}));
}

// clang-format off
const DrumCase drum_cases[] = {
    {"ils_vor_at_load", "", 1},
    {"lever_right", "R", 2},
    {"lever_left", "L", 3},
    {"lever_back_to_centre", "LR", 1},
    {"lever_right_then_left_stops_at_centre", "RLL", 3},
    {"approach", "A", 4},
    {"approach_stays_approach", "AA", 4},
    {"alt_hold_lever_centred", "G", 5},
    {"go_around", "GG", 6},
    {"go_around_stays_go_around", "GGG", 6},
    {"alt_hold_from_the_left", "LG", 11},
    {"alt_hold_from_the_right", "RG", 12},
    {"alt_hold_lever_moved_left_twice", "GLL", 11},
    {"alt_hold_lever_left_then_right_centres", "GLR", 5},
    {"alt_hold_back_to_ils_vor_left", "LGA", 3},
    {"alt_hold_back_to_ils_vor_right", "RGA", 2},
    {"approach_to_ils_vor_right", "AG", 2},
    {"go_around_back_to_alt_hold_lever_centred", "RGGA", 5},
    {"lever_in_approach_does_nothing", "ALR", 4},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Selector, SelectorDrum, ::testing::ValuesIn(drum_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlightDirectorTest, EveryWheelClickTurnsBothWheels) {
    host().cycles(1);
    // Images 7/8 and 9/10 are the two wheels. One click swaps the images of both, and the opposite
    // click restores them.
    EXPECT_TRUE(host().shown("fd_frs_tz", 7));
    EXPECT_TRUE(host().shown("fd_frs_tz", 9));
    wheel_up();
    host().cycles(1);
    EXPECT_FALSE(host().shown("fd_frs_tz", 7));
    EXPECT_TRUE(host().shown("fd_frs_tz", 8));
    EXPECT_FALSE(host().shown("fd_frs_tz", 9));
    EXPECT_TRUE(host().shown("fd_frs_tz", 10));
    wheel_down();
    host().cycles(1);
    EXPECT_TRUE(host().shown("fd_frs_tz", 7));
    EXPECT_TRUE(host().shown("fd_frs_tz", 9));
}

// The pitch reference seen through the pitch bar: level, with HEADING in ILS-VOR, the
// command is -4 x reference, the bar target (120 - 4 x reference) / 20.
TEST_F(FlightDirectorTest, TheWheelsSetThePitchReferenceUpToTwentyThreeDegrees) {
    heading();
    // Each wheel_up click adds one degree, but the reference stops at 23: (120 - 4 × 23) / 20 =
    // 1.4, where 24° would give 1.2.
    for (int i = 0; i < 24; ++i) wheel_up();
    host().cycles(60);
    EXPECT_NEAR(pitch_bar(), 1.4, 1e-9);  // 23°, not 24° (target 1.2)
    for (int i = 0; i < 48; ++i) wheel_down();
    host().cycles(100);
    // 48 clicks down take the reference to -23: (120 + 92) / 20 = 10.6.
    EXPECT_NEAR(pitch_bar(), 10.6, 1e-9);  // -23°
}

TEST_F(FlightDirectorTest, TheHeadingButtonOverTheDrumsLowerHalfTurnsTheDrum) {
    host().click("fd_frs_tz", 60, 58);  // inside both boxes
    host().cycles(1);
    // A single click produces the APPROACH image 4, so the drum takes this point.
    EXPECT_EQ(drum_shown(), (std::vector<size_t>{4}));
}

// --- Ready switch ----------------------------------------------------------------------------------

TEST_F(FlightDirectorTest, TheReadySwitchGoesOnWithTheLampDarkWithoutHydraulics) {
    host().cycles(1);
    // Image 3 is the switch off and image 2 the switch on. Image 1, the lamp, stays hidden when
    // the switch is on.
    EXPECT_TRUE(host().shown("ap_ready_tz", 3));
    EXPECT_FALSE(host().shown("ap_ready_tz", 2));
    host().click("ap_ready_tz", 20, 20);
    host().cycles(1);
    EXPECT_TRUE(host().shown("ap_ready_tz", 2));
    EXPECT_FALSE(host().shown("ap_ready_tz", 3));
    EXPECT_FALSE(host().shown("ap_ready_tz", 1));
}

TEST_F(FlightDirectorTest, SwitchingReadyOffDisconnectsAnEngagedAutopilotWithSevenEvents) {
    host().click("ap_ready_tz", 20, 20);
    host().cycles(1);
    // The mark comes before the first off click, so any event from that click would be counted
    // too. This shows that switching off sends nothing while the autopilot is off.
    host().mark();
    host().click("ap_ready_tz", 20, 20);  // off, with the autopilot off: nothing sent
    host().cycles(1);
    EXPECT_TRUE(host().shown("ap_ready_tz", 3));
    host().click("ap_ready_tz", 20, 20);
    // Host variable 103 is set before the second switch-off, and that switch-off is what sends the
    // seven events.
    host().set_var(103, 1.0);
    host().cycles(1);
    host().click("ap_ready_tz", 20, 20);
    std::vector<std::pair<uint32_t, double>> sent;
    // Only entries recorded after the mark are scanned, keeping events whose ids pass the filter,
    // in order.
    for (size_t i = host().mark_position(); i < host().journal().size(); ++i) {
        const auto& e = host().journal()[i];
        if (e.kind != host::JournalEntry::Kind::event || !disconnection_event(e.id)) continue;
        sent.emplace_back(e.id, e.value);
    }
    const std::vector<std::pair<uint32_t, double>> expected = {
        {0x100FF, 0}, {0x10119, 0}, {0x10117, 0}, {0x1011B, 0}, {0x10115, 0}, {0x10116, 0}, {0x1022E, 0}};
    // The seven events must arrive in exactly this order, each with value 0.
    EXPECT_EQ(sent, expected);
    host().cycles(1);
    // After one cycle, the switch shows its off image again.
    EXPECT_TRUE(host().shown("ap_ready_tz", 3));
}

}  // namespace
}  // namespace zentavio::testing
