// The standby horizon and the co-pilot's attitude director indicator in the stand-in host,
// on batteries with the inverter feeding both AC buses.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

// Elements of the standby horizon.
namespace horizon {
// Element indices in horiz_sec_tz: the day images occupy 0 to 4, their lit night copies 5 to 9,
// and the pedestal button 10.
inline constexpr size_t bezel = 0, line = 1, bank_index = 2, symbol = 3, day_flag = 4, night_bezel = 5,
                        night_line = 6, night_bank_index = 7, night_symbol = 8, night_flag = 9, pedestal_button = 10;
}

// Elements of both attitude director indicators.
namespace adi {
// Indices shared by fdadimini_tz and fdadi_tz. Each flag has two images, k and k + 1, as
// mini_flag_in_view expects.
inline constexpr size_t sphere = 1, bank_index = 2, symbol = 3, fd_flag = 4, gyro_flag = 6, pitch_bar = 8,
                        roll_bar = 9, knob = 10;
}

class StandbyHorizonTest : public CockpitTest {
public:
    void SetUp() override {
        // The co-pilot's indicator before the captain's: it draws before the captain's
        // limits are written back, and shows his flags a cycle late.
        load(Layout::only_these({"elec_bus_bat_tz", "elec_conv_tz", "tadg_sw_tz", "elec_panlight_tz",
                                 "panelnight_tz", "decal_trimpa_tz", "fdadimini_tz", "fdadi_tz", "horiz_sec_tz"}));
        host().set_var(60, 1.0);
    }

    // The switch is guarded. The first click at (20, 70) lifts the guard and the second puts the
    // switch down; tadg_on needs a single click at (20, 30).
    void tadg_off() {
        host().click("tadg_sw_tz", 20, 70);  // lift the guard
        host().click("tadg_sw_tz", 20, 70);  // switch down
    }
    void tadg_on() { host().click("tadg_sw_tz", 20, 30); }
    void inverter_off() { host().click("elec_conv_tz", 10, 55); }
    void night() { host().click("elec_panlight_tz", 60, 30); }
    // The horizon's line shows pitch on its y axis and bank as its rotation; pitch() and bank()
    // below read them back.
    void attitude(double pitch, double bank) {
        host().set_var(78, pitch);
        host().set_var(80, bank);
    }

    // An element with no value reads as -999, so a missing value fails the equality checks instead
    // of throwing.
    double horizon_value(size_t k, ValueAxis axis) { return host().value("horiz_sec_tz", k, axis).value_or(-999); }
    double bank() { return horizon_value(horizon::line, ValueAxis::rotation); }
    double pitch() { return horizon_value(horizon::line, ValueAxis::y); }

    std::vector<double> bank_over(int cycles) {
        std::vector<double> seen;
        // seen[i] is the bank shown after cycle i + 1.
        for (int i = 0; i < cycles; ++i) {
            host().cycles(1);
            seen.push_back(bank());
        }
        return seen;
    }

    // Toppled from level flight: bank -30, pitch -14.7, both erecting.
    void toppled() {
        tadg_off();
        // Forty cycles is more than both topples need: a degree a cycle from 0 reaches -30 in bank
        // and -14.7 in pitch well before then.
        host().cycles(40);
        ASSERT_EQ(bank(), -30.0);
        ASSERT_EQ(pitch(), -14.7);
    }

    // Cycles until the display snaps onto the bank, and the display in the cycle before.
    std::pair<int, double> cycles_to_snap(double b) {
        // Steps up to 400 cycles until the shown bank equals the new bank exactly. It returns the
        // cycle of the snap with the display from the cycle before, or -1 if it never snaps.
        host().set_var(80, b);
        double before = bank();
        for (int cycle = 1; cycle <= 400; ++cycle) {
            host().cycles(1);
            if (bank() == b) return {cycle, before};
            before = bank();
        }
        return {-1, before};
    }

    double mini(size_t k, ValueAxis axis = ValueAxis::value) {
        return host().value("fdadimini_tz", k, axis).value_or(-999);
    }
    double captain(size_t k, ValueAxis axis = ValueAxis::value) {
        return host().value("fdadi_tz", k, axis).value_or(-999);
    }
    bool mini_flag_in_view(size_t striped) {
        const bool striped_shown = host().shown("fdadimini_tz", striped);
        // Exactly one of a flag's two images must be shown in every cycle checked.
        EXPECT_NE(striped_shown, host().shown("fdadimini_tz", striped + 1)) << "one image of flag " << striped;
        return striped_shown;
    }
};

// --- The standby horizon, powered -----------------------------------------------------------------

TEST_F(StandbyHorizonTest, PoweredItFollowsTheAttitudeAndTheLineStopsTwentyDegreesEitherWay) {
    attitude(-12.0, 25.0);
    host().cycles(1);
    for (size_t line : {horizon::line, horizon::night_line}) {
        EXPECT_EQ(horizon_value(line, ValueAxis::y), -12.0);
        EXPECT_EQ(horizon_value(line, ValueAxis::rotation), 25.0);
    }
    EXPECT_EQ(horizon_value(horizon::bank_index, ValueAxis::rotation), 25.0);
    EXPECT_EQ(horizon_value(horizon::night_bank_index, ValueAxis::rotation), 25.0);
    EXPECT_EQ(horizon_value(horizon::symbol, ValueAxis::y), 10.0);
    EXPECT_EQ(horizon_value(horizon::night_symbol, ValueAxis::y), 10.0);
    EXPECT_FALSE(host().shown("horiz_sec_tz", horizon::day_flag));
    EXPECT_FALSE(host().shown("horiz_sec_tz", horizon::night_flag));

    // Pitch is limited to ±20: 25 shows 20 and -31 shows -20, while ±20 pass unchanged.
    for (auto [p, shown] : {std::pair{20.0, 20.0}, {25.0, 20.0}, {-20.0, -20.0}, {-31.0, -20.0}}) {
        attitude(p, 0.0);
        host().cycles(1);
        EXPECT_EQ(pitch(), shown) << p;
    }
}

TEST_F(StandbyHorizonTest, TheLimitedPitchIsWrittenBackSoThatATopplingLineStartsFromIt) {
    attitude(25.0, 0.0);
    host().cycles(1);
    tadg_off();
    host().cycles(1);
    // After the limited 20 is written back, the first topple cycle shows 19 rather than 24.
    EXPECT_EQ(pitch(), 19.0);  // a degree below the written-back 20, not below 25
}

TEST_F(StandbyHorizonTest, AnAttitudeThatIsNotANumberLeavesThePoweredDisplayWhereItWas) {
    attitude(-5.0, 12.0);
    host().cycles(1);
    for (double odd : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        // Negating NaN gives NaN again, and infinity gives minus infinity, so both inputs reach
        // the bank too.
        attitude(odd, -odd);
        host().cycles(1);
        EXPECT_EQ(bank(), 12.0);
        EXPECT_EQ(pitch(), -5.0);
    }
    tadg_off();  // the gyro topples all the same
    host().cycles(1);
    // A topple step still runs from the last good bank of 12, so the display moves to 11.
    EXPECT_EQ(bank(), 11.0);
}

// --- Flag, lighting, pedestal ---------------------------------------------------------------------

TEST_F(StandbyHorizonTest, TheFlagShowsOnASimulatorFailureOrAnyLostSupplyInTheLightingOfTheMoment) {
    host().cycles(1);
    EXPECT_FALSE(host().shown("horiz_sec_tz", horizon::day_flag));
    for (uint32_t failure : {276u, 288u}) {
        // Ids 276 and 288 raise the flag only at 1: the value 2 that follows clears it again.
        host().set_var(failure, 1);
        host().cycles(1);
        EXPECT_TRUE(host().shown("horiz_sec_tz", horizon::day_flag)) << failure;
        EXPECT_FALSE(host().shown("horiz_sec_tz", horizon::night_flag)) << failure;
        host().set_var(failure, 2);  // only 1 is a failure
        host().cycles(1);
        EXPECT_FALSE(host().shown("horiz_sec_tz", horizon::day_flag)) << failure;
        host().set_var(failure, 0);
    }
    night();
    tadg_off();
    // With the night lighting on, a lost supply shows the night flag image and leaves the day
    // image hidden.
    host().cycles(2);
    EXPECT_FALSE(host().shown("horiz_sec_tz", horizon::day_flag));
    EXPECT_TRUE(host().shown("horiz_sec_tz", horizon::night_flag));
    tadg_on();
    host().cycles(1);
    EXPECT_FALSE(host().shown("horiz_sec_tz", horizon::night_flag));
    inverter_off();  // both AC buses
    // Switching the inverter off drops both AC buses, so the flag returns and the gyro starts to
    // topple.
    host().cycles(2);
    EXPECT_TRUE(host().shown("horiz_sec_tz", horizon::night_flag));
    EXPECT_NE(bank(), 0.0);  // and it topples
}

TEST_F(StandbyHorizonTest, AtNightTheLitImagesCoverTheDayOnesAndTheButtonShowsWithTheOthers) {
    host().cycles(1);
    for (size_t k = horizon::night_bezel; k <= horizon::night_symbol; ++k) EXPECT_FALSE(host().shown("horiz_sec_tz", k));
    EXPECT_FALSE(host().shown("horiz_sec_tz", horizon::pedestal_button));
    night();
    // This click brings up the window buttons, and the pedestal button among them appears with the
    // night images.
    host().click("decal_trimpa_tz", 60, 10);  // the window buttons appear
    host().cycles(2);
    for (size_t k = horizon::night_bezel; k <= horizon::night_symbol; ++k) EXPECT_TRUE(host().shown("horiz_sec_tz", k)) << k;
    for (size_t k = horizon::bezel; k <= horizon::symbol; ++k) EXPECT_TRUE(host().shown("horiz_sec_tz", k)) << k;
    EXPECT_TRUE(host().shown("horiz_sec_tz", horizon::pedestal_button));
}

TEST_F(StandbyHorizonTest, AClickOnTheRightOfTheInstrumentOpensAndClosesThePedestal) {
    // (206, 200) misses the area. (207, 139) opens window 10040 and (418, 343) closes it, each
    // taking effect at the end of the cycle.
    EXPECT_FALSE(host().click("horiz_sec_tz", 206, 200));
    EXPECT_TRUE(host().click("horiz_sec_tz", 207, 139));
    host().cycles(1);
    EXPECT_TRUE(host().window_open(10040));
    EXPECT_TRUE(host().click("horiz_sec_tz", 418, 343));
    host().cycles(1);
    EXPECT_FALSE(host().window_open(10040));
}

// --- The gyro without supply ------------------------------------------------------------------------

TEST_F(StandbyHorizonTest, WithoutSupplyTheBankDriftsADegreeACycleToRestAtThirtyRightWingDown) {
    attitude(0.0, 10.0);
    host().cycles(1);
    tadg_off();
    // From 10 the bank falls a degree a cycle, showing 9 after one cycle and -28 after 38. It then
    // jumps straight to -30, skipping -29, and stays there.
    const std::vector<double> seen = bank_over(42);
    EXPECT_EQ(seen[0], 9.0);
    EXPECT_EQ(seen[37], -28.0);
    EXPECT_EQ(seen[38], -30.0);
    EXPECT_EQ(seen[41], -30.0);
}

TEST_F(StandbyHorizonTest, FromAStrongLeftBankItDriftsOnThroughOneEighty) {
    attitude(0.0, 170.0);
    host().cycles(1);
    tadg_off();
    // From 170 the bank rises through 180 to -180 after ten cycles, so the display wraps and
    // carries on upward: -179, then -32 after 159 cycles, then straight to -30.
    const std::vector<double> seen = bank_over(162);
    EXPECT_EQ(seen[0], 171.0);
    EXPECT_EQ(seen[9], 180.0);
    EXPECT_EQ(seen[10], -180.0);
    EXPECT_EQ(seen[11], -179.0);
    EXPECT_EQ(seen[158], -32.0);
    EXPECT_EQ(seen[159], -30.0);
    EXPECT_EQ(seen[161], -30.0);
}

TEST_F(StandbyHorizonTest, WithoutSupplyThePitchDriftsToFourteenPointSevenNoseUpUnlessAlreadyNear) {
    struct Case {
        double pitch;
        std::vector<double> seen;  // cycle by cycle
    };
    // A pitch starting between -17 and -13 inclusive never moves. One starting outside that band
    // steps a degree a cycle towards it and, once inside, snaps to -14.7 the next cycle: 0 runs to
    // -13 and then -14.7, while -12.5 goes to -13.5 and then -14.7.
    const Case cases[] = {
        {0.0, {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -14.7, -14.7}},
        {-20.0, {-19, -18, -17, -14.7, -14.7}},
        {-15.0, {-15, -15, -15}},  // between 13 and 17 nose up nothing moves
        {-17.0, {-17, -17}},
        {-17.5, {-16.5, -14.7}},
        {-13.0, {-13, -13}},
        {-12.5, {-13.5, -14.7}},
    };
    for (const Case& c : cases) {
        // Each case reloads to start a fresh flight, with only the gauges the horizon needs.
        load(Layout::only_these({"elec_bus_bat_tz", "elec_conv_tz", "tadg_sw_tz", "horiz_sec_tz"}));
        attitude(c.pitch, 0.0);
        host().cycles(1);
        tadg_off();
        std::vector<double> seen;
        for (size_t i = 0; i < c.seen.size(); ++i) {
            host().cycles(1);
            seen.push_back(pitch());
        }
        EXPECT_EQ(seen, c.seen) << c.pitch;
    }
}

// --- Back on supply ---------------------------------------------------------------------------------

struct ErectionCase {
    double bank;
    int cycles;     // until the display snaps onto the bank
    double before;  // the display in the cycle before
};

TEST_F(StandbyHorizonTest, BackOnSupplyTheBankComesADegreeACycleAndSnapsWithinTwo) {
    // Starting from -30, a bank within 2.5 snaps in the first cycle. Otherwise the display moves a
    // degree a cycle and snaps from 2 away: 20 takes 48 cycles to reach 18 and snaps on the 49th,
    // and 185 takes 213 to reach 183. For 170 and 150 the display goes down through -180 to 179.9
    // and snaps from 171.9 or 151.9.
    const ErectionCase cases[] = {
        {-30.0, 1, -30.0},   {-27.5, 1, -30.0},  {-32.5, 1, -30.0},  // at rest: at once
        {-27.4, 2, -29.0},   {-32.6, 2, -31.0},                      // just beyond
        {20.0, 49, 18.0},    {-60.0, 29, -58.0}, {-170.0, 139, -168.0},
        {-190.0, 1, -30.0},  // beyond -180: at once
        {185.0, 214, 183.0},
        {170.0, 160, 171.9},  // down through -180, on from 179.9
        {150.0, 180, 151.9},
    };
    for (const ErectionCase& c : cases) {
        load(Layout::only_these({"elec_bus_bat_tz", "elec_conv_tz", "tadg_sw_tz", "horiz_sec_tz"}));
        toppled();
        tadg_on();
        const auto [cycles, before] = cycles_to_snap(c.bank);
        EXPECT_EQ(cycles, c.cycles) << c.bank;
        EXPECT_NEAR(before, c.before, 1e-9) << c.bank;
        // Once the display has snapped, it follows a new bank in the next cycle.
        host().set_var(80, c.bank + 5.0);  // erect again: the display follows at once
        host().cycles(1);
        EXPECT_EQ(bank(), c.bank + 5.0) << c.bank;
    }
}

TEST_F(StandbyHorizonTest, ReErectingTowardsOneSeventyTheDisplayWrapsFromMinusOneEightyTo179Point9) {
    toppled();
    tadg_on();
    host().set_var(80, 170.0);
    // Going down from -30, the display reaches -180 after 150 cycles, shows 179.9 on the next
    // cycle, and then goes on down a degree a cycle.
    const std::vector<double> seen = bank_over(152);
    EXPECT_EQ(seen[148], -179.0);
    EXPECT_EQ(seen[149], -180.0);
    EXPECT_EQ(seen[150], 179.9);
    EXPECT_NEAR(seen[151], 178.9, 1e-9);
}

TEST_F(StandbyHorizonTest, ADisplayAboveTheBankSnapsDownAtOnce) {
    attitude(0.0, 100.0);
    host().cycles(1);
    tadg_off();
    host().cycles(5);
    ASSERT_EQ(bank(), 95.0);
    tadg_on();
    host().set_var(80, 10.0);
    host().cycles(1);
    // A display above the bank snaps down to it at once, even 85 degrees away.
    EXPECT_EQ(bank(), 10.0);
}

TEST_F(StandbyHorizonTest, BackOnSupplyThePitchComesNoseDownADegreeACycleButSnapsUpAtOnce) {
    toppled();
    tadg_on();
    host().set_var(78, 0.0);
    host().cycles(13);
    // Pitch rises a degree a cycle from -14.7 towards 0, reaching -1.7 after 13 cycles, and snaps
    // onto 0 on the 14th.
    EXPECT_NEAR(pitch(), -1.7, 1e-9);
    host().cycles(1);
    EXPECT_EQ(pitch(), 0.0);

    load(Layout::only_these({"elec_bus_bat_tz", "elec_conv_tz", "tadg_sw_tz", "horiz_sec_tz"}));
    toppled();
    tadg_on();
    host().set_var(78, -20.0);  // 20° nose up: the display is within reach above it
    host().cycles(1);
    // A target of -20 is above the toppled display of -14.7, so it is shown in the first cycle.
    EXPECT_EQ(pitch(), -20.0);
}

TEST_F(StandbyHorizonTest, SupplyBackBeforeThePitchHasToppledTheDisplayFollowsAtOnce) {
    tadg_off();
    host().cycles(5);
    // After five topple cycles, pitch and bank both stand at -5.
    ASSERT_EQ(pitch(), -5.0);
    tadg_on();
    host().cycles(1);
    EXPECT_EQ(pitch(), 0.0);  // only the end of the topple asks for erection
    EXPECT_NE(bank(), 0.0);   // the bank display erects a degree a cycle
}

// --- The co-pilot's attitude director indicator ------------------------------------------------------

TEST_F(StandbyHorizonTest, TheCopilotIndicatorDrawsTheCaptainsValuesWithoutHisLimits) {
    attitude(-50.0, 33.0);
    host().cycles(2);
    // The co-pilot's sphere shows the unlimited -50 while the captain's stops at -43. The symbol
    // positions of the two agree.
    EXPECT_EQ(mini(adi::sphere, ValueAxis::y), -50.0);
    EXPECT_EQ(captain(adi::sphere, ValueAxis::y), -43.0);
    EXPECT_EQ(mini(adi::sphere, ValueAxis::rotation), 33.0);
    EXPECT_EQ(mini(adi::bank_index, ValueAxis::rotation), 33.0);
    EXPECT_EQ(mini(adi::symbol, ValueAxis::y), captain(adi::symbol, ValueAxis::y));
    // ILS-VOR without HEADING parks the bars beyond their images' ranges.
    host().cycles(10);
    // Both bars are read ten cycles later, once they are parked.
    EXPECT_EQ(mini(adi::roll_bar, ValueAxis::x), 14.0);
    EXPECT_EQ(mini(adi::pitch_bar, ValueAxis::y), -4.0);

    // The 24 clicks land before the next cycle, so the co-pilot's indicator shows the unlimited
    // -12 while the captain's shows -10.
    for (int i = 0; i < 24; ++i) host().click("fdadi_tz", 240, 250);  // knob to -12 before any drawing
    host().cycles(1);
    EXPECT_EQ(mini(adi::knob), -12.0);
    EXPECT_EQ(captain(adi::knob), -10.0);
}

TEST_F(StandbyHorizonTest, TheCopilotFlagsFollowTheCaptainsACycleLate) {
    host().cycles(2);
    EXPECT_TRUE(mini_flag_in_view(adi::fd_flag));  // ILS-VOR without HEADING
    EXPECT_FALSE(mini_flag_in_view(adi::gyro_flag));
    tadg_off();
    host().cycles(1);
    // The captain's gyro flag shows on the first cycle without supply. The co-pilot's indicator
    // draws first and only shows it on the cycle after.
    EXPECT_FALSE(mini_flag_in_view(adi::gyro_flag));
    EXPECT_TRUE(host().shown("fdadi_tz", adi::gyro_flag));
    host().cycles(1);
    EXPECT_TRUE(mini_flag_in_view(adi::gyro_flag));
    // Both images of the co-pilot's gyro flag carry the value 1.0.
    EXPECT_EQ(mini(adi::gyro_flag), 1.0);
    EXPECT_EQ(mini(adi::gyro_flag + 1), 1.0);
}

}  // namespace
}  // namespace zentavio::testing
