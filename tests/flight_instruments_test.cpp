// The vertical speed, turn, Mach and temperature instruments, the flap face and the panel
// clock in the stand-in host, on batteries with the inverter feeding both AC buses.
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "host/aircraft_model.h"
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

namespace tat {
// Element indices in the temperature gauge: the day needle, the night needle, the day flap dial
// with its right and left needles, and the night flap dial with its own pair. flap_face and
// night_flap_face check each dial against its two needles.
inline constexpr size_t needle = 1, night_needle = 3, flap_dial = 4, right = 5, left = 6,
                        night_flap_dial = 7, night_right = 8, night_left = 9;
}
namespace clock {
// Element indices in the clock gauge. The set lever is drawn as two elements, one for each
// position, so its state is read from which one is shown.
inline constexpr size_t lever_up = 3, lever_down = 4, bezel = 5, chrono_minutes = 6, hours = 7, minutes = 8,
                        seconds = 9;
}

// Fed into host variables to check that an input which is not a number leaves a needle or a count
// where it was.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Each test starts from a fresh load of the listed gauges on batteries. Tests that need AC call
// ground_power, and tests that reload a smaller layout inside a loop get a clean gauge state for
// each case.
class FlightInstrumentsTest : public CockpitTest {
public:
    void SetUp() override {
        // Only these gauges are loaded, so the electrics, the night lighting, the emergency levers
        // and the instruments under test act together without the rest of the panel.
        load(Layout::only_these({"elec_ext_pwr_tz", "elec_mas_sw_tz", "tadg_sw_tz",
                                 "elec_bus_bat_tz", "elec_bus_gen_tz", "elec_conv_tz", "elec_panlight_tz",
                                 "panelnight_tz", "emerg_lev_tz", "vsi_tz", "testgauge2k", "turn_tz", "mach_tz",
                                 "tat_tz", "montre_tz"}));
        host().set_var(60, 1.0);
    }

    // --- The electrics ---
    void ground_power() {
        host().click("elec_ext_pwr_tz", 20, 20);  // ask for it
        host().click("elec_mas_sw_tz", 10, 20);   // PRISE PARC
        host().cycles(2);
    }
    void master_off() { host().click("elec_mas_sw_tz", 50, 20); }  // COUPE
    void inverter_off() { host().click("elec_conv_tz", 10, 55); }
    // Clicks the panel lighting switch; the tests run two cycles after it before checking the lit
    // faces.
    void night() { host().click("elec_panlight_tz", 60, 30); }

    // A missing element or axis reads as -9999, so it fails any numeric expectation instead of
    // passing as zero.
    double value(const char* gauge, size_t k, ValueAxis axis = ValueAxis::value) {
        return host().value(gauge, k, axis).value_or(-9999.0);
    }
    bool shown(const char* gauge, size_t k) { return host().shown(gauge, k); }

    // Samples after each cycle, so entry i of the result is the value drawn on cycle i+1. For
    // example, over(3, ...) right after the inverter is switched off returns the first three
    // wind-back steps.
    std::vector<double> over(int cycles, const char* gauge, size_t k) {
        std::vector<double> seen;
        for (int i = 0; i < cycles; ++i) {
            host().cycles(1);
            seen.push_back(value(gauge, k));
        }
        return seen;
    }

    // --- The temperature indicator and its flap face ---
    void flaps(double left, double right) {
        // Both flap angles are written and one cycle is run, so the gauge has read them before the
        // test looks.
        host().set_var(907, left);
        host().set_var(908, right);
        host().cycles(1);
    }
    void flaps(double both) { flaps(both, both); }
    void click_flap_face() { host().click("tat_tz", 90, 90); }
    // Checks that both flap needles are shown exactly when the flap dial is, so a face with a
    // missing or stray needle fails. Returns whether the face is up.
    bool flap_face() {
        const bool dial = shown("tat_tz", tat::flap_dial);
        EXPECT_EQ(shown("tat_tz", tat::right), dial);
        EXPECT_EQ(shown("tat_tz", tat::left), dial);
        return dial;
    }
    bool night_flap_face() {
        const bool dial = shown("tat_tz", tat::night_flap_dial);
        EXPECT_EQ(shown("tat_tz", tat::night_right), dial);
        EXPECT_EQ(shown("tat_tz", tat::night_left), dial);
        return dial;
    }

    // --- The clock ---
    void at(double time_of_day) { host().set_var(604, time_of_day); }
    // The click points pick the chronograph's start/stop, reset and set-lever areas of the clock
    // face.
    void start_stop() { host().click("montre_tz", 120, 240); }
    void reset() { host().click("montre_tz", 30, 210); }
    void set_lever() { host().click("montre_tz", 210, 210); }
    double seconds() { return value("montre_tz", clock::seconds); }
    double chrono_minutes() { return value("montre_tz", clock::chrono_minutes); }
    // The bezel is read from its rotation axis, in degrees, not from its value.
    double bezel() { return value("montre_tz", clock::bezel, ValueAxis::rotation); }
};

// --- Vertical speed ---------------------------------------------------------------------------------

TEST_F(FlightInstrumentsTest, TheVsiShowsFeetPerMinuteAndStopsAtSixThousandWrittenBack) {
    // Pairs of host value and expected feet per minute at a scale of 984.3/1280. So 7802 gives
    // 5999.616 and stays under the limit, while 7803 would give about 6000.4 and is cut to 6000.
    const std::pair<double, double> cases[] = {
        {1280.0, 984.3},  {-1280.0, -984.3}, {0.0, 0.0},           {7802.0, 5999.61609375},
        {7803.0, 6000.0}, {-7803.0, -6000.0}, {1e6, 6000.0},
    };
    for (const auto& [host_units, fpm] : cases) {
        host().set_var(65, host_units);
        host().cycles(1);
        EXPECT_NEAR(value("vsi_tz", 1), fpm, 1e-9) << host_units;
        EXPECT_NEAR(value("vsi_tz", 3), fpm, 1e-9) << host_units;
        EXPECT_NEAR(value("testgauge2k", 5), fpm, 1e-9) << host_units;  // the published value, drawn after
    }
    // After the 1e6 case the written-back 6000 is what stays when NaN arrives.
    host().set_var(65, nan);
    host().cycles(1);
    EXPECT_EQ(value("vsi_tz", 1), 6000.0);  // no number: the needle stays
}

TEST_F(FlightInstrumentsTest, AtNightTheLitFacesAndNeedlesCoverTheDayOnes) {
    host().cycles(1);
    // By day the night needle and face of the VSI and the Mach meter are hidden; after night()
    // they appear within two cycles.
    EXPECT_FALSE(shown("vsi_tz", 2));
    EXPECT_FALSE(shown("mach_tz", 3));
    night();
    host().cycles(2);
    for (const char* gauge : {"vsi_tz", "mach_tz", "tat_tz"}) {
        EXPECT_TRUE(shown(gauge, 2)) << gauge;
        EXPECT_TRUE(shown(gauge, 3)) << gauge;
        EXPECT_TRUE(shown(gauge, 0)) << gauge;
    }
    // On the turn gauge the lit elements are 4 to 7, element 7 being the needle that mirrors
    // element 3.
    for (size_t k = 4; k <= 7; ++k) EXPECT_TRUE(shown("turn_tz", k)) << k;
    EXPECT_FALSE(night_flap_face());  // the flap face waits for the flaps
}

// --- Turn needle and ball -----------------------------------------------------------------------

TEST_F(FlightInstrumentsTest, TheTurnNeedleFollowsTheRateWithinTwelveHundredAndWindsBackWithoutAc) {
    // -700 is inside the ±1200 range, so both the day and night needles show it unchanged; 1500 is
    // then cut to 1200.
    host().set_var(70, -700.0);
    host().cycles(1);
    EXPECT_EQ(value("turn_tz", 3), -700.0);
    EXPECT_EQ(value("turn_tz", 7), -700.0);
    host().set_var(70, 1500.0);
    host().cycles(1);
    EXPECT_EQ(value("turn_tz", 3), 1200.0);
    // Switching the inverter off removes AC. The needle then winds toward the centre 100 a cycle,
    // starting from the clamped 1200 rather than the 1500 input, and 20 more cycles bring it to
    // zero.
    inverter_off();
    EXPECT_EQ(over(3, "turn_tz", 3), (std::vector<double>{1100.0, 1000.0, 900.0}));  // from the written-back 1200
    host().cycles(20);
    EXPECT_EQ(value("turn_tz", 3), 0.0);
}

TEST_F(FlightInstrumentsTest, WithoutAcTheNeedleWindsToTheCentreAHundredACycle) {
    // Each case reloads the gauges so the needle starts fresh. From 250 the steps are 150, 50,
    // then 0, because 50 is not above 100; 100.5 takes one step to 0.5 and then snaps to the
    // centre.
    const std::pair<double, std::vector<double>> cases[] = {
        {250.0, {150.0, 50.0, 0.0}},
        {-250.0, {-150.0, -50.0, 0.0}},
        {100.0, {0.0}},     // not above 100: to the centre at once
        {100.5, {0.5, 0.0}},
        {-100.5, {-0.5, 0.0}},
    };
    for (const auto& [rate, seen] : cases) {
        load(Layout::only_these({"elec_bus_bat_tz", "elec_conv_tz", "turn_tz"}));
        host().set_var(70, rate);
        host().cycles(1);
        inverter_off();
        EXPECT_EQ(over(static_cast<int>(seen.size()), "turn_tz", 3), seen) << rate;
    }
}

TEST_F(FlightInstrumentsTest, TheBallMovesOutAndRidesUpTheTube) {
    // The rise is the square of the ball offset over 300: 30 gives 900/300 = 3, and -60 gives
    // 3600/300 = 12. Elements 1 and 5 are the day and night balls.
    const std::pair<double, double> cases[] = {{30.0, 3.0}, {-60.0, 12.0}, {0.0, 0.0}};
    for (const auto& [ball, rise] : cases) {
        host().set_var(69, ball);
        host().cycles(1);
        for (size_t k : {1, 5}) {
            EXPECT_EQ(value("turn_tz", k, ValueAxis::x), ball);
            EXPECT_EQ(value("turn_tz", k, ValueAxis::y), rise);
        }
    }
    host().set_var(69, 1e300);  // too far out to square
    host().cycles(1);
    // When the square overflows, the ball is put back at the centre.
    EXPECT_EQ(value("turn_tz", 1, ValueAxis::x), 0.0);
}

// --- Mach meter -----------------------------------------------------------------------------------

TEST_F(FlightInstrumentsTest, TheMachPointerClimbsTenACycleAndFallsAtOnce) {
    // The target is the host value over 20, less 5, so 14100 gives 700; seventy cycles at ten a
    // cycle climb from zero to it.
    host().set_var(64, 14100.0);  // 700
    host().cycles(70);
    ASSERT_EQ(value("mach_tz", 1), 700.0);
    host().set_var(64, 15600.0);  // 775
    // A rise of 75 takes seven steps of ten and a final step of five, and the night pointer
    // (element 3) ends with the day one.
    EXPECT_EQ(over(8, "mach_tz", 1), (std::vector<double>{710, 720, 730, 740, 750, 760, 770, 775}));
    EXPECT_EQ(value("mach_tz", 3), 775.0);
    host().set_var(64, 10000.0);
    host().cycles(1);
    // 10000 gives 495; a fall is taken in one cycle.
    EXPECT_EQ(value("mach_tz", 1), 495.0);
}

TEST_F(FlightInstrumentsTest, BelowThreeThousandTheTargetIsTheStop) {
    // By the same rule 3000 would give 145, but at 3000 the target is 0. 3020 gives 146, reached
    // after one step of ten and fourteen more cycles.
    host().set_var(64, 3000.0);
    host().cycles(1);
    EXPECT_EQ(value("mach_tz", 1), 0.0);
    host().set_var(64, 3020.0);  // 146
    EXPECT_EQ(over(1, "mach_tz", 1), (std::vector<double>{10.0}));
    host().cycles(14);
    EXPECT_EQ(value("mach_tz", 1), 146.0);
}

TEST_F(FlightInstrumentsTest, AFailedMachMeterWindsDownTenACycleFromTheWrittenBackTop) {
    // 110 cycles at ten a cycle are enough to pass 1000. The pointer stops at 1000 and that value
    // is written back, so the wind-down starts from 1000, not 1495.
    host().set_var(64, 30000.0);  // 1495: beyond the dial
    host().cycles(110);
    ASSERT_EQ(value("mach_tz", 1), 1000.0);
    // A non-zero value here fails the meter and it winds down ten a cycle. Later, from 185,
    // seventeen such cycles leave 15, then 5, then the stop.
    host().set_var(274, 1);
    EXPECT_EQ(over(2, "mach_tz", 1), (std::vector<double>{990.0, 980.0}));
    host().set_var(274, 0);
    host().set_var(64, 3800.0);  // 185: a fall is at once
    host().cycles(1);
    EXPECT_EQ(value("mach_tz", 1), 185.0);
    host().set_var(274, 1);
    host().cycles(17);
    EXPECT_EQ(value("mach_tz", 1), 15.0);
    EXPECT_EQ(over(2, "mach_tz", 1), (std::vector<double>{5.0, 0.0}));  // 10 or less: onto the stop
}

// --- Total air temperature -----------------------------------------------------------------------------

TEST_F(FlightInstrumentsTest, TheTemperatureCreepsAtAFiftiethOfADegreeAndTakesTheTargetWithinOne) {
    // Each case reloads, so the needle starts at zero; the host value is degrees over 256. 1.0 is
    // within one degree, so it is taken at once. 1.05 is not, so the needle first moves 0.05 and
    // then, now exactly one degree away, takes the target.
    const std::pair<double, std::vector<double>> cases[] = {
        {1.0, {1.0}},
        {1.05, {0.05, 1.05}},
        {-1.05, {-0.05, -1.05}},
    };
    for (const auto& [celsius, seen] : cases) {
        load(Layout::only_these({"elec_bus_bat_tz", "tat_tz"}));
        host().set_var(350, celsius / 256.0);
        const std::vector<double> drawn = over(static_cast<int>(seen.size()), "tat_tz", tat::needle);
        ASSERT_EQ(drawn.size(), seen.size());
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(drawn[i], seen[i], 1e-9) << celsius << " #" << i;
    }
}

TEST_F(FlightInstrumentsTest, TheTemperatureNeedleStopsAtFiftyWrittenBack) {
    // 52 degrees lies past the stop. 1100 cycles at 0.05 a cycle exceed the 1000 needed to reach
    // 50, where both needles stop and 50 is written back.
    host().set_var(350, 52.0 / 256.0);
    host().cycles(1100);
    EXPECT_EQ(value("tat_tz", tat::needle), 50.0);
    EXPECT_EQ(value("tat_tz", tat::night_needle), 50.0);
    host().set_var(350, 49.2 / 256.0);
    host().cycles(1);
    EXPECT_NEAR(value("tat_tz", tat::needle), 49.2, 1e-9);  // within a degree of the written-back 50
}

TEST_F(FlightInstrumentsTest, WithoutTheBatteryBusTheTemperatureDriftsToZero) {
    // 200 cycles at 0.05 a cycle cover the 10 degrees.
    host().set_var(350, 10.0 / 256.0);
    host().cycles(200);
    ASSERT_EQ(value("tat_tz", tat::needle), 10.0);
    host().set_var(350, nan);
    host().cycles(1);
    EXPECT_EQ(value("tat_tz", tat::needle), 10.0);  // no number: it stays
    // Switching the master off drops the battery bus and the needle loses 0.05 a cycle. After 180
    // cycles it reads 10 − 180 × 0.05 = 1.0, and within two more it reaches zero.
    master_off();
    host().cycles(1);
    EXPECT_NEAR(value("tat_tz", tat::needle), 9.95, 1e-9);
    host().cycles(179);
    EXPECT_NEAR(value("tat_tz", tat::needle), 1.0, 1e-9);
    host().cycles(2);
    EXPECT_EQ(value("tat_tz", tat::needle), 0.0);
}

// --- Flap needles --------------------------------------------------------------------------------------

TEST_F(FlightInstrumentsTest, TheFlapNeedlesShowEachFlapWithinZeroToThirtyFiveOnTheAcInstrumentBus) {
    flaps(12.0, 14.0);
    EXPECT_EQ(value("tat_tz", tat::left), 0.0);  // on batteries the transmitters are dead
    // With ground power the AC instrument bus is live, and the needles follow each flap, day and
    // night alike.
    ground_power();
    flaps(12.0, 14.0);
    EXPECT_EQ(value("tat_tz", tat::left), 12.0);
    EXPECT_EQ(value("tat_tz", tat::night_left), 12.0);
    EXPECT_EQ(value("tat_tz", tat::right), 14.0);
    EXPECT_EQ(value("tat_tz", tat::night_right), 14.0);
    // Out-of-range angles are clamped to 0..35 and written back. So the next NaN for the left flap
    // leaves it at 35, while the right follows its valid 7.
    flaps(45.0, -3.0);
    EXPECT_EQ(value("tat_tz", tat::left), 35.0);
    EXPECT_EQ(value("tat_tz", tat::right), 0.0);
    flaps(nan, 7.0);
    EXPECT_EQ(value("tat_tz", tat::left), 35.0);
    EXPECT_EQ(value("tat_tz", tat::right), 7.0);
}

TEST_F(FlightInstrumentsTest, WithTheMotorHandlePulledAndNoGreenOnlyTheRedDriveKeepsTheNeedlesAlive) {
    // With the motor handle pulled and no green pressure the transmitters stop, so 8 degrees is
    // never shown. Moving the emergency lever to extension brings the red drive back and both
    // needles follow again.
    ground_power();
    flaps(5.0);
    host().click("emerg_lev_tz", 200, 30);  // pull the motor handle
    flaps(8.0);
    EXPECT_EQ(value("tat_tz", tat::left), 5.0);  // frozen: no green, lever at stop
    host().click("emerg_lev_tz", 150, 330);     // emergency extension on the red circuit
    flaps(9.0);
    EXPECT_EQ(value("tat_tz", tat::left), 9.0);
    EXPECT_EQ(value("tat_tz", tat::right), 9.0);
}

// --- The flap face ----------------------------------------------------------------------------------------

TEST_F(FlightInstrumentsTest, TheFlapFacePopsUpOncePerTravelAndAClickedAwayFaceWaitsForADetent) {
    // The face pops up as soon as the left flap leaves zero and stays through travel. Once clicked
    // away, it stays hidden until the flaps have rested at a detent (10 here) and travelled again.
    flaps(0.0);
    EXPECT_FALSE(flap_face());
    flaps(0.1);
    EXPECT_TRUE(flap_face());
    click_flap_face();
    flaps(7.0);
    EXPECT_FALSE(flap_face());
    flaps(9.9);
    EXPECT_FALSE(flap_face());
    flaps(10.0);  // at the detent: armed again
    EXPECT_FALSE(flap_face());
    flaps(10.1);
    EXPECT_TRUE(flap_face());
    flaps(20.0);
    EXPECT_TRUE(flap_face());  // stays until clicked away or the flaps are up
    flaps(0.0);
    EXPECT_FALSE(flap_face());
    click_flap_face();  // a click brings it back at any time
    flaps(0.0);
    EXPECT_TRUE(flap_face());
    click_flap_face();
    flaps(0.0);
    EXPECT_FALSE(flap_face());
}

TEST_F(FlightInstrumentsTest, TheDetentsAreWithinATenthAndTheTravelIntervalsInclusive) {
    struct Step {
        double flaps;
        bool face;
    };
    // The face is clicked away after popping up at 2; each case then passes its edge.
    const std::pair<double, double> edges[] = {
        {4.9, 4.95}, {5.1, 5.05}, {9.9, 9.95}, {10.1, 10.05}, {19.9, 19.95}, {20.1, 20.05}, {34.9, 34.95},
    };
    // An angle a tenth or more from a detent counts as travel; one within a tenth counts as rest.
    // So 4.9 is travelling and 4.95 is at the 5 detent.
    for (const auto& [travelling, at_rest] : edges) {
        load(Layout::only_these({"tat_tz"}));
        flaps(2.0);
        click_flap_face();
        // The first travelling step does not bring back the face clicked away at 2, since no
        // detent has been seen since then. The rest step arms it, and the second travelling step
        // shows it.
        const Step steps[] = {{travelling, false}, {at_rest, false}, {travelling, true}};
        for (const Step& s : steps) {
            flaps(s.flaps);
            EXPECT_EQ(flap_face(), s.face) << travelling << " then " << s.flaps;
        }
    }
}

// Arming needs a cycle that sees the flaps at rest. Both 9.8 and 10.2 are travel, so passing 10
// between cycles does nothing, while 38, past 34.9, is at rest and arms the face for 30.
TEST_F(FlightInstrumentsTest, FlapsThatPassADetentBetweenTwoCyclesDoNotArmTheFace) {
    flaps(3.0);
    click_flap_face();
    flaps(9.8);
    flaps(10.2);  // no cycle saw the detent
    EXPECT_FALSE(flap_face());
    flaps(38.0);  // beyond 34.9 counts as at rest
    flaps(30.0);
    EXPECT_TRUE(flap_face());
}

TEST_F(FlightInstrumentsTest, OnlyTheLeftFlapPopsTheFaceUp) {
    // The right flap at 8 with the left at 0 leaves the face down.
    flaps(0.0, 8.0);
    EXPECT_FALSE(flap_face());
    flaps(8.0, 0.0);
    EXPECT_TRUE(flap_face());
}

TEST_F(FlightInstrumentsTest, AtNightTheLitFlapFaceCoversWhateverTheDayFaceShowed) {
    // At night the lit face follows the flaps and the day face is left untouched underneath. A
    // face that pops up at night shows only on the lit dial.
    flaps(2.0);
    ASSERT_TRUE(flap_face());
    night();
    host().cycles(2);
    EXPECT_TRUE(night_flap_face());
    EXPECT_TRUE(flap_face());  // left as it was underneath
    flaps(0.0);
    EXPECT_FALSE(night_flap_face());
    EXPECT_FALSE(flap_face());
    flaps(2.0);  // popping up at night
    EXPECT_TRUE(night_flap_face());
    EXPECT_FALSE(flap_face());
}

// --- Clock -----------------------------------------------------------------------------------------------

TEST_F(FlightInstrumentsTest, TheHourHandShowsHoursAndMinutesOnTheTwelveHourDial) {
    struct Case {
        double hour, minute, hand;
    };
    // The hand is the hour modulo 12 plus minutes over 60: 13:30 gives 1.5, 23:45 gives 11.75 and
    // 9:06 gives 9.1, while both 0:00 and 12:00 give 0.
    const Case cases[] = {{13, 30, 1.5}, {0, 0, 0}, {12, 0, 0}, {11, 59, 11.9833353}, {23, 45, 11.75}, {9, 6, 9.1}};
    for (const Case& c : cases) {
        host().set_var(3, c.hour);
        host().set_var(4, c.minute);
        host().cycles(1);
        EXPECT_NEAR(value("montre_tz", clock::hours), c.hand, 1e-4) << c.hour << ":" << c.minute;
        EXPECT_EQ(value("montre_tz", clock::minutes), c.minute);  // the simulator's own value
    }
}

TEST_F(FlightInstrumentsTest, TheChronographCountsSecondsAndMovesItsMinuteOnAfterSixty) {
    // Starting at 1000.4 and reading at 1059.9 gives 59.5 seconds elapsed, shown as 59: only whole
    // seconds are shown.
    at(1000.4);
    start_stop();
    host().cycles(1);
    at(1059.9);
    host().cycles(1);
    EXPECT_EQ(seconds(), 59.0);
    at(1060.0);
    host().cycles(1);
    EXPECT_EQ(seconds(), 60.0);  // for one cycle
    EXPECT_EQ(chrono_minutes(), 0.0);
    // On the next cycle the 60 becomes a minute and the seconds restart at 0. The new reference is
    // 1060, so waiting one second shows 1.
    host().cycles(1);
    EXPECT_EQ(seconds(), 0.0);
    EXPECT_EQ(chrono_minutes(), 1.0);
    host().wait(1.0);
    EXPECT_EQ(seconds(), 1.0);  // counted from 1060
}

TEST_F(FlightInstrumentsTest, StoppedTheChronographKeepsItsSecondsAndCarriesOnFromThem) {
    // Stopping at 12 seconds keeps them through a jump in the time of day. Restarting at 2000
    // takes a new reference, so 2001 shows 13 rather than a count from 500.
    at(500.0);
    start_stop();
    host().cycles(1);
    at(512.5);
    host().cycles(1);
    ASSERT_EQ(seconds(), 12.0);
    start_stop();
    host().cycles(1);
    at(2000.0);
    host().cycles(5);
    EXPECT_EQ(seconds(), 12.0);
    start_stop();
    host().cycles(1);
    EXPECT_EQ(seconds(), 12.0);
    at(2001.0);
    host().cycles(1);
    EXPECT_EQ(seconds(), 13.0);
}

TEST_F(FlightInstrumentsTest, AResetClearsTheChronographAndARunningOneStartsAgainFromZero) {
    // 130 seconds elapsed show as 2 minutes 10 after six cycles. A reset while running zeroes both
    // and takes 235 as the new start, so 240 shows 5.
    at(100.0);
    start_stop();
    host().cycles(1);
    at(230.0);  // 2 minutes 10
    host().cycles(6);
    ASSERT_EQ(chrono_minutes(), 2.0);
    ASSERT_EQ(seconds(), 10.0);
    reset();
    host().cycles(1);
    EXPECT_EQ(seconds(), 0.0);
    EXPECT_EQ(chrono_minutes(), 0.0);
    at(235.0);
    host().cycles(1);
    EXPECT_EQ(seconds(), 0.0);  // the reference is taken again
    at(240.0);
    host().cycles(1);
    EXPECT_EQ(seconds(), 5.0);
}

TEST_F(FlightInstrumentsTest, TheChronographMinutesGoFourteenFifteenZero) {
    // The jump of 16 minutes 10 seconds is worked off a minute every other cycle. The minute hand
    // counts to 15 and then wraps to 0, and the seconds end below 60.
    at(100.0);
    start_stop();
    host().cycles(1);
    at(100.0 + 16 * 60 + 10);  // jumped forward: it catches up a minute every other cycle
    std::vector<double> minutes;
    for (int i = 0; i < 40; ++i) {
        host().cycles(1);
        if (minutes.empty() || minutes.back() != chrono_minutes()) minutes.push_back(chrono_minutes());
    }
    const std::vector<double> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
    EXPECT_EQ(minutes, expected);
    EXPECT_LT(seconds(), 60.0);  // caught up
}

TEST_F(FlightInstrumentsTest, WhenTheTimeOfDayGoesBackTheChronographCarriesOnFromItsSeconds) {
    // From 40000 to 40150 reads 2:30. Setting the time of day an hour back does not make the count
    // negative: over 100 cycles it carries on from 30 to 35, with the minute staying at 2.
    at(40000.0);
    start_stop();
    host().cycles(1);
    at(40150.0);  // 2 minutes 30
    host().cycles(6);
    ASSERT_EQ(chrono_minutes(), 2.0);
    ASSERT_EQ(seconds(), 30.0);
    at(40150.0 - 3600.0);  // the clock set back an hour
    host().cycles(100);
    EXPECT_EQ(seconds(), 35.0);  // 100 cycles on from 30
    EXPECT_EQ(chrono_minutes(), 2.0);
}

TEST_F(FlightInstrumentsTest, ThroughMidnightTheChronographMinutesStay) {
    // From 86330 to 86399.5 is 69.5 seconds, shown as 1:09. When the time of day wraps to 0.5, the
    // minute stays at 1 and the seconds never pass 60 over 200 cycles.
    at(86330.0);
    start_stop();
    host().cycles(1);
    at(86399.5);  // 1 minute 9
    host().cycles(4);
    ASSERT_EQ(chrono_minutes(), 1.0);
    ASSERT_EQ(seconds(), 9.0);
    at(0.5);
    std::set<double> minutes;
    for (int i = 0; i < 200; ++i) {
        host().cycles(1);
        minutes.insert(chrono_minutes());
        EXPECT_LE(seconds(), 60.0);
    }
    EXPECT_EQ(minutes, std::set<double>{1.0});
}

TEST_F(FlightInstrumentsTest, ATimeOfDayThatIsNotANumberStopsTheCountWhereItIs) {
    // Running from 10 to 25 shows 15. While the time of day is NaN the count holds at 15, and at
    // 26 it reads 16, still measured from the reference at 10.
    at(10.0);
    start_stop();
    host().cycles(1);
    at(25.0);
    host().cycles(1);
    at(nan);
    host().cycles(3);
    EXPECT_EQ(seconds(), 15.0);
    at(26.0);
    host().cycles(1);
    EXPECT_EQ(seconds(), 16.0);
}

TEST_F(FlightInstrumentsTest, TheBezelTurnsSixDegreesAClickAndWrapsBothWays) {
    // Each click moves the bezel six degrees, a left click down and a right click up, and the
    // angle wraps so 0 minus 6 is 354. Held repeats count as clicks too, and three clicks at the
    // lower right take 0 to 18.
    host().cycles(1);
    EXPECT_EQ(bezel(), 0.0);
    host().click("montre_tz", 10, 100);  // left: down
    host().cycles(1);
    EXPECT_EQ(bezel(), 354.0);
    host().click("montre_tz", 200, 100, MOUSE_DOWN_REPEAT);  // right, held: up
    host().cycles(1);
    EXPECT_EQ(bezel(), 0.0);
    for (int i = 0; i < 3; ++i) host().click("montre_tz", 255, 186);
    host().cycles(1);
    EXPECT_EQ(bezel(), 18.0);
}

TEST_F(FlightInstrumentsTest, TheSettingKnobsSendTheirEventsAtOnceOnlyWithTheSetLeverDown) {
    // Four setting-knob click points, each paired with the event the clock is expected to send for
    // it.
    const std::pair<std::pair<int, int>, uint32_t> knobs[] = {
        {{80, 240}, 0x10079}, {{160, 240}, 0x1007A}, {{80, 280}, 0x1007B}, {{160, 280}, 0x1007C}};
    host().cycles(1);
    EXPECT_TRUE(shown("montre_tz", clock::lever_up));
    EXPECT_FALSE(shown("montre_tz", clock::lever_down));
    // With the set lever up, no click on the knobs sends any event.
    host().mark();
    for (const auto& [point, event] : knobs) host().click("montre_tz", point.first, point.second);
    for (const auto& [point, event] : knobs) EXPECT_EQ(host().events_since_mark(event), 0u) << event;

    set_lever();
    host().cycles(1);
    EXPECT_FALSE(shown("montre_tz", clock::lever_up));
    EXPECT_TRUE(shown("montre_tz", clock::lever_down));
    // With the lever down, each click sends its event once, counted before any cycle runs, and a
    // held repeat sends it again.
    for (const auto& [point, event] : knobs) {
        host().mark();
        host().click("montre_tz", point.first, point.second);
        EXPECT_EQ(host().events_since_mark(event, 0), 1u) << event;  // before any cycle
        host().click("montre_tz", point.first, point.second, MOUSE_DOWN_REPEAT);
        EXPECT_EQ(host().events_since_mark(event, 0), 2u) << event;
    }
}

TEST_F(FlightInstrumentsTest, WithTheStandInAircraftTheClockShowsTheSimulatedTimeAndTheKnobsSetIt) {
    // With the aircraft model attached, the knob events change the host time, so their effect
    // shows on the hands.
    host::AircraftModel model(host());
    at(13 * 3600.0 + 30 * 60.0 + 10.0);
    host().cycles(1);
    EXPECT_NEAR(value("montre_tz", clock::hours), 1.5, 1e-4);
    EXPECT_EQ(value("montre_tz", clock::minutes), 30.0);
    set_lever();
    // An hour forward and a minute back take 13:30 to 14:29. The hour hand then reads 2 plus
    // 29/60, about 2.4833, and the minute hand 29.
    host().click("montre_tz", 160, 240);  // an hour forward
    host().click("montre_tz", 80, 280);   // a minute back
    host().cycles(1);
    EXPECT_NEAR(value("montre_tz", clock::hours), 2.4833, 1e-4);
    EXPECT_EQ(value("montre_tz", clock::minutes), 29.0);
}

}  // namespace
}  // namespace zentavio::testing
