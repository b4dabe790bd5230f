// Cabin pressurisation through the panels: the controller, the cabin altimeter, the climb
// and differential indicators, REGUL. MANU., the ground valve and the excess-altitude lamp.
#include "tests/air_fixture.h"

namespace zentavio::testing {
namespace {

// Gauge names shared by every test in this file.
constexpr const char* ctrl = "pressu_cabinctrl_tz";
constexpr const char* alti = "pressu_alti_tz";
constexpr const char* panel = "pressu_cabinxs_tz";

using host::ValueAxis;

// --- Controller -------------------------------------------------------------------------------

TEST_F(AirTest, TheAltitudeSettingTurnsTheMaxDiffDiscWithinItsDial) {
    cycles(1);
    EXPECT_EQ(value(ctrl, controller::setting_needle), 0.0);
    EXPECT_EQ(value(ctrl, controller::disc, ValueAxis::rotation), 0.0);  // 21 000 ft at a setting of 0
    // Ten steps of 100 ft take the setting from 0 to 1000 ft.
    cabin_altitude_setting_up(10);
    cycles(1);
    EXPECT_EQ(value(ctrl, controller::setting_needle), 1000.0);
    // The disc turns 28.744 degrees per 1000 ft of setting; 9000 ft gives 9 × 28.744 = 258.696
    // further down.
    EXPECT_NEAR(value(ctrl, controller::disc, ValueAxis::rotation), 28.744, 1e-4);
    EXPECT_NEAR(value(ctrl, controller::second_disc, ValueAxis::rotation), 28.744, 1e-4);
    cabin_altitude_setting_up(80);  // 9000: dial 390, the top of the disc
    cycles(1);
    EXPECT_NEAR(value(ctrl, controller::disc, ValueAxis::rotation), 258.696, 1e-3);
    cabin_altitude_setting_up(1);  // 9100: beyond the dial, the disc stays
    cycles(1);
    EXPECT_EQ(value(ctrl, controller::setting_needle), 9100.0);
    EXPECT_NEAR(value(ctrl, controller::disc, ValueAxis::rotation), 258.696, 1e-3);
    // 9100 + 20 × 100 would be 11100, but the setting stops at 10000 ft.
    cabin_altitude_setting_up(20);
    cycles(1);
    EXPECT_EQ(value(ctrl, controller::setting_needle), 10000.0);
    // 200 steps down from 10000 would reach -10000; the setting stops at -1000 ft and the disc
    // turns the same 28.744 degrees the other way.
    cabin_altitude_setting_down(200);
    cycles(1);
    EXPECT_EQ(value(ctrl, controller::setting_needle), -1000.0);
    EXPECT_NEAR(value(ctrl, controller::disc, ValueAxis::rotation), -28.744, 1e-4);
}

TEST_F(AirTest, TheRateSettingStepsBy50Between50And2000) {
    cycles(1);
    EXPECT_EQ(value(ctrl, controller::rate_needle), 500.0);
    // 40 clicks up from 500 would give 2500; the rate stops at 2000.
    for (int i = 0; i < 40; ++i) click(ctrl, 60, 150);
    cycles(1);
    EXPECT_EQ(value(ctrl, controller::rate_needle), 2000.0);
    // 50 clicks down from 2000 would go below zero; the rate stops at 50, never 0.
    for (int i = 0; i < 50; ++i) click(ctrl, 20, 150);
    cycles(1);
    EXPECT_EQ(value(ctrl, controller::rate_needle), 50.0);
}

TEST_F(AirTest, TheSecondDiscShowsFor50TicksAfterTheLastClick) {
    cycles(3);
    EXPECT_FALSE(lit(ctrl, controller::second_disc));
    // The tick is read before the click, so the count of 50 is measured from this value.
    const double clicked = tick();
    click(ctrl, 150, 150);  // the window area alone
    cycles(1);
    EXPECT_TRUE(lit(ctrl, controller::second_disc));
    cycles(25);
    cabin_altitude_setting_up();  // restarts the count
    const double restarted = tick();
    // One cycle plus 25 cycles passed since the first click, so the restart is 26 ticks later.
    ASSERT_EQ(restarted, clicked + 26);
    cycles(50);  // through tick restarted + 49
    cycles(1);   // restarted + 50: still shown
    EXPECT_TRUE(lit(ctrl, controller::second_disc));
    cycles(1);
    // At restarted + 51 the disc is gone: it stays through the 50th tick after the last click.
    EXPECT_FALSE(lit(ctrl, controller::second_disc));
}

// --- Cabin altimeter ------------------------------------------------------------------------------

TEST_F(AirTest, OnTheGroundTheCabinAltimeterReadsTheFieldElevation) {
    struct Case {
        double field_ft, long_pointer, short_pointer;
    };
    // The long pointer reads the remainder of the field elevation over 10000 in thousands and the
    // short one the remainder over 1000 in hundreds, keeping the sign: 12345 gives 2.345 and 3.45,
    // -23456 gives -3.456 and -4.56.
    const Case cases[] = {
        {3450, 3.45, 4.5},      {0, 0, 0},           {-500, -0.5, -5},
        {12345, 2.345, 3.45},   {-23456, -3.456, -4.56}, {9999, 9.999, 9.99},
    };
    for (const Case& c : cases) {
        host().set_var(74, c.field_ft);
        cycles(1);
        EXPECT_NEAR(value(alti, cabin_altimeter::long_pointer), c.long_pointer, 1e-6) << c.field_ft;
        EXPECT_NEAR(value(alti, cabin_altimeter::short_pointer), c.short_pointer, 1e-6) << c.field_ft;
        EXPECT_NEAR(value(alti, cabin_altimeter::night_short_pointer), c.short_pointer, 1e-6) << c.field_ft;
    }
}

TEST_F(AirTest, TheBaroSettingSlidesTheScaleAndOpensItsWindowFor100Ticks) {
    using namespace cabin_altimeter;
    cycles(1);
    // The scale rests at -2 before any setting.
    EXPECT_EQ(value(alti, scale, ValueAxis::y), -2.0);
    EXPECT_FALSE(lit(alti, setting_window));
    click(alti, 25, 170);  // + 0.5 hPa
    cycles(1);
    // Each click moves the scale by 0.5 × 85: -2 + 42.5 = 40.5.
    EXPECT_EQ(value(alti, scale, ValueAxis::y), 40.5);
    EXPECT_EQ(value(alti, setting_window, ValueAxis::y), 40.5);
    EXPECT_TRUE(lit(alti, setting_window));
    EXPECT_FALSE(lit(alti, night_setting_window));
    cycles(100);  // through the tick of the click + 100
    // The window stays open through the 100th tick after the click and closes on the next.
    EXPECT_TRUE(lit(alti, setting_window));
    cycles(1);
    EXPECT_FALSE(lit(alti, setting_window));

    for (int i = 0; i < 200; ++i) click(alti, 25, 170);
    cycles(1);
    // 201 half steps would be 100.5 hPa above the start, but the scale stops at 37 hPa up.
    EXPECT_EQ(value(alti, scale, ValueAxis::y), 37 * 85 - 2);  // 1050
    for (int i = 0; i < 300; ++i) click(alti, 5, 170);
    cycles(1);
    // 300 clicks down pass the lower stop of 63 hPa below the start.
    EXPECT_EQ(value(alti, scale, ValueAxis::y), -63 * 85 - 2);  // 950
}

TEST_F(AirTest, AtNightTheCabinInstrumentsShowTheirNightImages) {
    using namespace cabin_altimeter;
    night_lighting_on();
    cycles(2);
    // The loop relies on the night images being numbered without gaps from night_face to
    // night_short_pointer.
    for (size_t k = night_face; k <= night_short_pointer; ++k) EXPECT_TRUE(lit(alti, k)) << k;
    // The night setting window stays hidden until a setting click opens it.
    EXPECT_FALSE(lit(alti, night_setting_window));
    EXPECT_TRUE(lit("pressu_vsi_tz", 2));
    EXPECT_TRUE(lit("pressu_vsi_tz", 3));
    EXPECT_TRUE(lit("pressu_psi_tz", 2));
    EXPECT_TRUE(lit("pressu_psi_tz", 3));
    click(alti, 5, 170);
    cycles(1);
    EXPECT_TRUE(lit(alti, night_setting_window));
    EXPECT_FALSE(lit(alti, setting_window));
    master_off();  // the lighting goes out with the DC
    cycles(2);
    EXPECT_FALSE(lit(alti, night_face));
    EXPECT_FALSE(lit("pressu_vsi_tz", 2));
    // The setting window opened three cycles earlier is still within its 100 ticks, so with the
    // lighting out its day image shows.
    EXPECT_TRUE(lit(alti, setting_window));
}

// --- The cabin in flight ----------------------------------------------------------------------------

TEST_F(AirTest, AfterTakeOffTheCabinClimbsAtTheSelectedRateAndHoldsItsSetting) {
    air_supplied_on_the_ground();
    cabin_altitude_setting_up(20);  // 2000 ft
    take_off_to(5000);
    cycles(1);  // the first cycle uses the rate of the ground: 0
    // From the second cycle the cabin climbs at the default selected rate of 500.
    EXPECT_EQ(cabin_rate(), 500.0);
    cycles(100);
    // 100 cycles at 0.5 ft per cycle give 50 ft.
    EXPECT_NEAR(cabin_altitude(), 50.0, 1e-3);
    EXPECT_EQ(differential_thousandths(), 1885.0);  // (5000 - 50) x 0.000381
    cycles(4000);
    // 50 + 4000 × 0.5 would pass 2000; the cabin stops just below its setting and its rate falls
    // to 0.
    EXPECT_NEAR(cabin_altitude(), 1999.0, 1e-3);
    EXPECT_EQ(cabin_rate(), 0.0);
    // (5000 - 1999) × 0.381 = 1143.4; at the earlier check 1885.95 gave 1885, so the thousandths
    // are truncated.
    EXPECT_EQ(differential_thousandths(), 1143.0);
}

TEST_F(AirTest, AnOpenExitBringsTheCabinToTheAircraftAltitudeAtOnce) {
    air_supplied_on_the_ground();
    take_off_to(4000);
    cycles(10);
    // With a setting of 0 the cabin stays at 0 ft, so the differential is 4000 × 0.381 = 1524.
    EXPECT_EQ(differential_thousandths(), 1524.0);
    host().set_var(868, 1.0);
    cycles(1);
    EXPECT_EQ(cabin_altitude(), 4000.0);
    EXPECT_EQ(differential_thousandths(), 0.0);
    EXPECT_EQ(cabin_rate(), 0.0);
}

TEST_F(AirTest, WithoutAirTheCabinReturnsToTheAircraftAltitudeAt500FeetPerMinute) {
    air_supplied_on_the_ground();
    take_off_to(4000);
    cycles(10);
    engines(25);  // generators on line, no bleed air
    cycles(1);
    EXPECT_EQ(cabin_rate(), 500.0);
    cycles(2000);  // 0.5 ft per cycle
    // 2000 cycles at 0.5 ft per cycle bring the cabin from 0 to 1000 ft.
    EXPECT_NEAR(cabin_altitude(), 1000.0, 0.5);
    cycles(6000);
    // 8000 cycles would give 4000 ft; the cabin stops at the aircraft altitude and its rate falls
    // to 0.
    EXPECT_EQ(cabin_altitude(), 4000.0);
    EXPECT_EQ(cabin_rate(), 0.0);
}

TEST_F(AirTest, NearTheMaximumDifferentialTheCabinClimbsWithTheAircraft) {
    air_supplied_on_the_ground();
    take_off_to(25000);  // 8.83 psi over a cabin at the field
    cycles(2);
    EXPECT_EQ(cabin_rate(), 0.0);  // the cabin holds its setting of 0 ft
    cycles(38);
    EXPECT_EQ(cabin_rate(), 500.0);  // confirmed: at least the selected rate
    EXPECT_EQ(cabin_altitude(), 0.0);  // but the cabin does not move while V is 0
}

// --- Panel ----------------------------------------------------------------------------------------

TEST_F(AirTest, ManualRegulationHeldAtOSpringsBackToAAfterTenCycles) {
    using namespace cabin_panel;
    cycles(1);
    EXPECT_TRUE(lit(panel, manual_f));
    EXPECT_TRUE(lit(panel, manual_closed));
    // The sound log position is taken first, so only clicks made by this test are counted.
    const size_t before = host().sound_device().log_position();
    click(panel, 230, 75);  // O
    click(panel, 230, 75);  // held already: nothing
    EXPECT_EQ(host().sound_device().calls_since("CLICK", before).played_once, 1u);
    // After 9 cycles the selector is still held at O and the valve shows open.
    cycles(9);
    EXPECT_TRUE(lit(panel, manual_o));
    EXPECT_TRUE(lit(panel, manual_open));
    // On the tenth cycle the selector springs back to A while the valve stays open.
    cycles(1);
    EXPECT_TRUE(lit(panel, manual_a));
    EXPECT_FALSE(lit(panel, manual_o));
    EXPECT_TRUE(lit(panel, manual_open));  // open until F
    master_off();
    cycles(1);
    // Without DC the open indicator goes out.
    EXPECT_FALSE(lit(panel, manual_open));
    // The master selector is set back on before F is clicked.
    click("elec_mas_sw_tz", 90, 20);
    const size_t at_f = host().sound_device().log_position();
    click(panel, 230, 35);  // F
    cycles(1);
    EXPECT_TRUE(lit(panel, manual_f));
    EXPECT_TRUE(lit(panel, manual_closed));
    EXPECT_EQ(host().sound_device().calls_since("CLICK", at_f).played_once, 1u);
}

TEST_F(AirTest, TheGroundValveTakes150TicksAndEndsAsTheConditionThenSays) {
    using namespace cabin_panel;
    master_off();
    cycles(1);
    EXPECT_FALSE(lit(panel, ground_closed));  // no indicator without DC
    // Restoring DC starts the valve moving, which shows neither image.
    click("elec_mas_sw_tz", 90, 20);
    const double started = tick();
    cycles(1);
    EXPECT_FALSE(lit(panel, ground_closed));  // moving: no image
    EXPECT_FALSE(lit(panel, ground_open));
    cycles(150);  // through tick started + 150
    EXPECT_FALSE(lit(panel, ground_open));
    // One cycle plus 150 cycles make 151 ticks since the start, and the valve is still moving.
    ASSERT_EQ(tick(), started + 151);
    cycles(1);
    // The open image appears on the 152nd tick after the start.
    EXPECT_TRUE(lit(panel, ground_open));

    throttles(0.96);  // take-off power: it closes, but ends open if the power is off again
    cycles(100);
    EXPECT_FALSE(lit(panel, ground_open));
    throttles(0.5);
    cycles(52);
    // 52 cycles after the throttles come back the valve shows open again.
    EXPECT_TRUE(lit(panel, ground_open));
    host().set_var(60, 0.0);
    cycles(152);
    // After the variable is cleared, 152 cycles end with the valve closed.
    EXPECT_TRUE(lit(panel, ground_closed));
}

TEST_F(AirTest, AboveTenThousandFiveHundredFeetOfCabinTheExcessLampLights) {
    host().set_var(74, 10500.0);
    cycles(2);
    // 10500 ft itself does not light the lamp: the lamp needs the cabin strictly above it.
    EXPECT_FALSE(lit(panel, cabin_panel::excess_lamp));
    host().set_var(74, 10500.5);
    cycles(2);  // the panel, before the altimeter, sees the cabin altitude of the cycle before
    EXPECT_TRUE(lit(panel, cabin_panel::excess_lamp));
    master_off();
    cycles(1);
    // The lamp goes out with DC.
    EXPECT_FALSE(lit(panel, cabin_panel::excess_lamp));
}

}  // namespace
}  // namespace zentavio::testing
