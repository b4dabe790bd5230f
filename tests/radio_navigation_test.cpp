// The radio navigation indicators through the stand-in host: the two RMIs with their
// cards, markers, needles, warning flags and SET knobs, the selected-heading readout, the
// marker lamps and the DME indicator.
#include <cmath>
#include <numbers>

#include "module/host_services.h"
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

// Elements of the two RMIs.
namespace rmi {
inline constexpr size_t card = 1, marker = 2, double_bar = 3, single_bar = 4, warning_flag = 5;
// From element 6 the two gauges differ: on vor_tz 6 and 7 are the day and night knobs, on adf_tz 6
// to 8 are the readout wheels and 9 and 10 the knobs, so each night knob is its day knob + 1.
inline constexpr size_t vor_day_knob = 6, vor_night_knob = 7;
inline constexpr size_t readout_units = 6, readout_tens = 7, readout_hundreds = 8, adf_day_knob = 9,
                        adf_night_knob = 10;
}  // namespace rmi

namespace dme {
// Elements 6 and 7 are the night tens and hundreds wheels, reached as night_units + 1 and + 2.
inline constexpr size_t night_face = 1, day_units = 2, day_tens = 3, day_hundreds = 4, night_units = 5,
                        day_off_flag = 8, night_off_flag = 9, day_miles = 10, night_miles = 11, day_dme2 = 12,
                        night_dme2 = 13;
}

// The ADF 2 needle takes its input from this query, answered in radians, so the tests convert
// degrees with pi / 180.
constexpr const char* adf2_radial = "(A:ADF Radial:2,radians)";

class RadioNavigationTest : public CockpitTest {
public:
    void SetUp() override {
        load(Layout::only_these({"toggle_pan_start", "elec_ext_pwr_tz", "tadg_sw_tz", "elec_bus_bat_tz",
                                 "elec_conv_tz", "elec_mas_sw_tz", "elec_panlight_tz", "panelnight_tz", "vor_tz",
                                 "adf_tz", "omi_tz", "dmeinst_tz"}));
        host().set_var(var::on_ground, 1.0);
        host().set_var(var::radio_height_m, 0.0);
    }

    // Everything powered: the unit plugged and the master selector on PRISE PARC.
    void on_ground_power() {
        host().click("elec_ext_pwr_tz", 20, 20);
        host().click("elec_mas_sw_tz", 10, 20);
        // Three cycles let the power reach every bus before the instruments are read.
        host().cycles(3);
    }
    void tadg_off() {
        host().click("tadg_sw_tz", 20, 70);  // lift the guard
        host().click("tadg_sw_tz", 20, 70);  // switch down
    }
    void night_lighting() {
        host().click("elec_panlight_tz", 60, 30);
        // Two cycles, since some night images follow the lighting only one cycle after the knob.
        host().cycles(2);
    }

    // Knob areas: (x, y) of each RMI's -1, +1, -10 and +10 boxes.
    void vor_knob(int step) { knob("vor_tz", step, 159, 180); }
    void adf_knob(int step) { knob("adf_tz", step, 151, 176); }
    void knob(const char* gauge, int step, int ones_y, int tens_y) {
        // The minus boxes are on the left (x = 5), the plus boxes on the right (x = 30); y is 5
        // into the ones or tens row, so adf_knob(+10) clicks (30, 181).
        const int x = step < 0 ? 5 : 30;
        const int y = std::abs(step) == 1 ? ones_y + 5 : tens_y + 5;
        ASSERT_TRUE(host().click(gauge, x, y));
    }

    double value(const char* gauge, size_t k, ValueAxis axis = ValueAxis::value) {
        // A missing element reads as -9999, so the EXPECTs fail with a value instead of crashing
        // on an empty optional.
        return host().value(gauge, k, axis).value_or(-9999.0);
    }
    bool shown(const char* gauge, size_t k) { return host().shown(gauge, k); }
};

struct BearingCase {
    double bearing_deg;
    double needle_deg;
};

class NeedleAngles : public RadioNavigationTest, public ::testing::WithParamInterface<BearingCase> {};

TEST_P(NeedleAngles, AreTheRelativeBearingLessNinetyOnEveryNeedle) {
    // The needle angle is the relative bearing less 90, kept within a turn: 45 gives 315, 0 gives
    // 270, 359.5 gives 269.5.
    const auto [bearing, angle] = GetParam();
    on_ground_power();
    host().set_var(var::nav1_relative_bearing_deg, bearing);
    host().set_var(var::nav2_relative_bearing_deg, bearing);
    host().set_var(var::adf1_relative_bearing_deg, bearing);
    // ADF 2 gets the same bearing through its query, converted to radians.
    host().answer(adf2_radial, bearing * std::numbers::pi / 180.0);
    host().cycles(1);
    EXPECT_NEAR(value("vor_tz", rmi::single_bar), angle, 1e-9);
    EXPECT_NEAR(value("vor_tz", rmi::double_bar), angle, 1e-9);
    EXPECT_NEAR(value("adf_tz", rmi::single_bar), angle, 1e-9);
    EXPECT_NEAR(value("adf_tz", rmi::double_bar), angle, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Bearings, NeedleAngles,
                         ::testing::Values(BearingCase{45.0, 315.0}, BearingCase{90.0, 0.0},
                                           BearingCase{89.9, 359.9}, BearingCase{359.5, 269.5},
                                           BearingCase{0.0, 270.0}, BearingCase{180.0, 90.0}));

TEST_F(RadioNavigationTest, ANavReceiverOnALocalizerOrGlideSlopeParksItsNeedle) {
    on_ground_power();
    host().set_var(var::nav1_relative_bearing_deg, 180.0);
    host().set_var(var::nav2_relative_bearing_deg, 180.0);
    // Either of bits 0x80 and 0x40, alone or together, parks the needle; 0x3F sets only the six
    // lower bits and parks nothing.
    const int flags[] = {0x80, 0x40, 0xC0};
    for (int f : flags) {
        host().set_var(var::nav1_receiver_flags, f);
        host().set_var(var::nav2_receiver_flags, 0);
        host().cycles(1);
        // The single bar follows receiver 1 and parks at 0, while the double bar shows 180 - 90 =
        // 90 from receiver 2.
        EXPECT_EQ(value("vor_tz", rmi::single_bar), 0.0) << f;
        EXPECT_EQ(value("vor_tz", rmi::double_bar), 90.0) << f;
        host().set_var(var::nav1_receiver_flags, 0x3F);  // other bits are no localizer
        host().set_var(var::nav2_receiver_flags, f);
        host().cycles(1);
        EXPECT_EQ(value("vor_tz", rmi::single_bar), 90.0) << f;
        EXPECT_EQ(value("vor_tz", rmi::double_bar), 0.0) << f;
    }
}

TEST_F(RadioNavigationTest, NavTwoReceiverFlagsAreAnInteger) {
    on_ground_power();
    host().set_var(var::nav2_relative_bearing_deg, 180.0);
    // 128 is 0x80, so the truncated value still parks the needle at 0.
    host().set_var(var::nav2_receiver_flags, 128.7);  // delivered as the integer 128: localizer
    host().cycles(1);
    EXPECT_EQ(host().var(var::nav2_receiver_flags), 128.0);
    EXPECT_EQ(value("vor_tz", rmi::double_bar), 0.0);
}

TEST_F(RadioNavigationTest, OnBatteriesTheSecondReceiversAreShedAndTheCardFreezesUnderItsFlag) {
    host().set_var(var::heading_deg, 120.0);
    host().set_var(var::nav1_relative_bearing_deg, 180.0);
    host().set_var(var::nav2_relative_bearing_deg, 180.0);
    host().set_var(var::adf1_relative_bearing_deg, 180.0);
    host().answer(adf2_radial, std::numbers::pi);
    host().cycles(3);
    // The inverter feeds AC buses 1 and 2, not the instrument bus; PP.24 is shed.
    EXPECT_EQ(value("vor_tz", rmi::single_bar), 90.0);
    EXPECT_EQ(value("vor_tz", rmi::double_bar), 0.0);
    EXPECT_EQ(value("adf_tz", rmi::single_bar), 90.0);
    EXPECT_EQ(value("adf_tz", rmi::double_bar), 0.0);
    // The marker is selected heading less heading plus 360: 0 - 120 + 360 = 240, while the card
    // has never turned.
    EXPECT_EQ(value("vor_tz", rmi::marker), 240.0);
    EXPECT_EQ(value("vor_tz", rmi::card, ValueAxis::rotation), 0.0);
    EXPECT_TRUE(shown("vor_tz", rmi::warning_flag));
    EXPECT_TRUE(shown("adf_tz", rmi::warning_flag));

    on_ground_power();
    // on_ground_power runs its own three cycles, after which the card turns to the heading of 120.
    EXPECT_EQ(value("vor_tz", rmi::card, ValueAxis::rotation), 120.0);
    EXPECT_EQ(value("adf_tz", rmi::card, ValueAxis::rotation), 120.0);
    EXPECT_EQ(value("vor_tz", rmi::double_bar), 90.0);
    EXPECT_FALSE(shown("vor_tz", rmi::warning_flag));
    EXPECT_FALSE(shown("adf_tz", rmi::warning_flag));
}

TEST_F(RadioNavigationTest, WithoutTadgCardAndMarkerFreezeTheFlagShowsAndTheNeedlesStillPoint) {
    on_ground_power();
    host().set_var(var::heading_deg, 90.0);
    host().set_var(var::nav1_relative_bearing_deg, 270.0);
    host().cycles(1);
    tadg_off();
    host().set_var(var::heading_deg, 100.0);
    host().cycles(2);
    // The card stays at the 90 it had when TADG went off, although the heading is now 100.
    EXPECT_EQ(value("vor_tz", rmi::card, ValueAxis::rotation), 90.0);
    // The marker stays at 0 - 90 + 360 = 270 instead of 260.
    EXPECT_EQ(value("vor_tz", rmi::marker), 270.0);
    EXPECT_EQ(value("adf_tz", rmi::marker), 270.0);
    EXPECT_TRUE(shown("vor_tz", rmi::warning_flag));
    // The needle still points: 270 - 90 = 180.
    EXPECT_EQ(value("vor_tz", rmi::single_bar), 180.0);
}

TEST_F(RadioNavigationTest, EitherSimulatorFailureStateRaisesTheFlags) {
    on_ground_power();
    for (uint32_t id : {var::failure_state, var::pointer_failure_state}) {
        host().set_var(id, 1);
        host().cycles(1);
        EXPECT_TRUE(shown("vor_tz", rmi::warning_flag)) << id;
        EXPECT_TRUE(shown("adf_tz", rmi::warning_flag)) << id;
        // 2 is not taken as a failure, so only the value 1 raises the flags.
        host().set_var(id, 2);  // only 1 is a failure
        host().cycles(1);
        EXPECT_FALSE(shown("vor_tz", rmi::warning_flag)) << id;
        // Reset before the next variable so that a flag raised next comes from that variable
        // alone.
        host().set_var(id, 0);
    }
}

TEST_F(RadioNavigationTest, TheMarkerIsTheSelectedHeadingAgainstTheHeadingAndMayPassATurn) {
    on_ground_power();
    vor_knob(+10);  // vor_tz marker: 10
    for (int i = 0; i < 35; ++i) adf_knob(+10);  // adf_tz selected heading: 350
    host().set_var(var::heading_deg, 350.0);
    host().cycles(1);
    // 10 - 350 + 360 = 20.
    EXPECT_EQ(value("vor_tz", rmi::marker), 20.0);
    host().set_var(var::heading_deg, 10.0);
    host().cycles(1);
    EXPECT_EQ(value("adf_tz", rmi::marker), 700.0);  // drawn at 340
    // 10 - 10 + 360 = 360; for the ADF, 350 - 10 + 360 = 700.
    EXPECT_EQ(value("vor_tz", rmi::marker), 360.0);
}

struct KnobCase {
    std::vector<int> clicks;
    double selected_heading;
    double knob_angle;
};

// Prints the click sequence, such as "+10 -1 -10", to name the failing case.
void PrintTo(const KnobCase& c, std::ostream* out) {
    for (int step : c.clicks) *out << (step > 0 ? "+" : "") << step << " ";
}

class SetKnob : public RadioNavigationTest, public ::testing::WithParamInterface<KnobCase> {};

// The selected heading is observed through the marker with the heading at 0 (marker =
// selected heading + 360).
TEST_P(SetKnob, StepsTheHeadingModuloATurnAndTurnsItsImage) {
    on_ground_power();
    // The same steps go to both knobs; each ones step turns the knob image by 5 degrees and each
    // tens step by 50, with the wraps the cases below trace.
    for (int step : GetParam().clicks) {
        vor_knob(step);
        adf_knob(step);
    }
    host().cycles(1);
    for (const auto& [gauge, knob_element] : {std::pair{"vor_tz", rmi::vor_day_knob}, {"adf_tz", rmi::adf_day_knob}}) {
        SCOPED_TRACE(gauge);
        EXPECT_EQ(value(gauge, rmi::marker), GetParam().selected_heading + 360.0);
        EXPECT_EQ(value(gauge, knob_element), GetParam().knob_angle);
        // knob_element + 1 is the night image, which must turn with the day one.
        EXPECT_EQ(value(gauge, knob_element + 1), GetParam().knob_angle);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Clicks, SetKnob, ::testing::Values(
    KnobCase{{-1}, 359, 360},                        // the image: -5 below 6 gives 360
    KnobCase{{+1}, 1, 5},
    KnobCase{{-10}, 350, 360},                       // -50 below 51 gives 360
    KnobCase{{+10}, 10, 50},
    KnobCase{{-1, -1}, 358, 355},                    // 360 is not below 6
    KnobCase{{-1, +1}, 0, 0},                        // +5 from 355 or more gives 0
    KnobCase{{+10, -10}, 0, 360},                    // 50 is below 51
    KnobCase{{+10, -1, -10}, 359, 360},              // 9 - 10
    KnobCase{{+10, +10, +10, +10, +10}, 50, 250},
    KnobCase{{+10, +10, +10, +10, +10, +10}, 60, 300},
    KnobCase{{+10, +10, +10, +10, +10, +10, +10}, 70, 0},  // +50 from 300 or more gives 0
    KnobCase{{-10, -10, +10, +10}, 0, 50},           // 360, 310, 0, 50
    KnobCase{{-10, +10}, 0, 0},                      // 350 + 10 is 0, never 360
    KnobCase{{-10, +10, +1}, 1, 5},
    KnobCase{{-10, +1, +1, +1, +1, +1, +10}, 5, 70}, // 355 + 10
    KnobCase{{+1, +1, +1, +1, +1, -10}, 355, 360}));  // 5 - 10
// clang-format on

TEST_F(RadioNavigationTest, AKnobClickShowsTheSelectedHeadingForThirtyTicks) {
    // The tick counter is set so that the readout timing can be traced from 1000.
    host().set_var(var::tick_counter, 1000.0);
    host().cycles(1);
    for (int i = 0; i < 24; ++i) adf_knob(+10);
    // 24 × 10 + 7 = 247.
    for (int i = 0; i < 7; ++i) adf_knob(+1);  // 247
    EXPECT_FALSE(shown("adf_tz", rmi::readout_units));
    host().cycles(1);  // shown at tick 1001
    for (size_t k : {rmi::readout_units, rmi::readout_tens, rmi::readout_hundreds}) EXPECT_TRUE(shown("adf_tz", k));
    // The three wheels show the digits of 247 on their y axis.
    EXPECT_EQ(value("adf_tz", rmi::readout_hundreds, ValueAxis::y), 2.0);
    EXPECT_EQ(value("adf_tz", rmi::readout_tens, ValueAxis::y), 4.0);
    EXPECT_EQ(value("adf_tz", rmi::readout_units, ValueAxis::y), 7.0);
    host().cycles(29);  // ticks 1002 to 1030
    EXPECT_TRUE(shown("adf_tz", rmi::readout_units));
    host().cycles(1);  // 1031: 30 ticks
    for (size_t k : {rmi::readout_units, rmi::readout_tens, rmi::readout_hundreds}) EXPECT_FALSE(shown("adf_tz", k));
}

TEST_F(RadioNavigationTest, AClickWhileTheReadoutIsShownStartsItAgain) {
    adf_knob(+1);
    host().cycles(1);  // shown at tick 0
    host().cycles(20);
    adf_knob(+1);
    host().cycles(1);  // tick 21: taken down (the wheels stay)
    EXPECT_TRUE(shown("adf_tz", rmi::readout_units));
    host().cycles(1);  // tick 22: shown again, start 22
    // After two +1 clicks the selected heading is 2.
    EXPECT_EQ(value("adf_tz", rmi::readout_units, ValueAxis::y), 2.0);
    host().cycles(29);  // tick 51
    EXPECT_TRUE(shown("adf_tz", rmi::readout_units));
    host().cycles(1);  // tick 52
    EXPECT_FALSE(shown("adf_tz", rmi::readout_units));
}

// Without on_ground_power, a click on the VOR knob must still leave the ADF readout hidden.
TEST_F(RadioNavigationTest, TheVorKnobShowsNoReadout) {
    vor_knob(+1);
    host().cycles(2);
    EXPECT_FALSE(shown("adf_tz", rmi::readout_units));
}

TEST_F(RadioNavigationTest, NightLightingSwapsTheKnobsAndTheDmeImages) {
    on_ground_power();
    EXPECT_TRUE(shown("vor_tz", rmi::vor_day_knob));
    EXPECT_FALSE(shown("vor_tz", rmi::vor_night_knob));
    EXPECT_TRUE(shown("dmeinst_tz", dme::day_units));
    EXPECT_TRUE(shown("dmeinst_tz", dme::day_miles));
    night_lighting();
    EXPECT_FALSE(shown("vor_tz", rmi::vor_day_knob));
    EXPECT_TRUE(shown("vor_tz", rmi::vor_night_knob));
    EXPECT_FALSE(shown("adf_tz", rmi::adf_day_knob));
    EXPECT_TRUE(shown("adf_tz", rmi::adf_night_knob));
    EXPECT_TRUE(shown("dmeinst_tz", dme::night_face));
    for (size_t k = dme::day_units; k <= dme::day_hundreds; ++k) EXPECT_FALSE(shown("dmeinst_tz", k)) << k;
    // Elements 5 to 7 are the night units, tens and hundreds wheels.
    for (size_t k = dme::night_units; k <= dme::night_units + 2; ++k) EXPECT_TRUE(shown("dmeinst_tz", k)) << k;
    EXPECT_FALSE(shown("dmeinst_tz", dme::day_miles));
    EXPECT_TRUE(shown("dmeinst_tz", dme::night_miles));
}

struct MarkerCase {
    double beacon;
    // Beacons 1, 2 and 3 light elements 1, 2 and 3; any other value, even 2.0000001, lights none.
    int lamp;  // element lit, 0 for none
};

class MarkerLamps : public RadioNavigationTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerLamps, ShowTheBeaconReceivedWithTheDcBus) {
    host().set_var(var::marker_beacon, GetParam().beacon);
    // No on_ground_power here: on batteries the DC bus feeds the lamps.
    host().cycles(2);
    for (size_t k = 1; k <= 3; ++k) EXPECT_EQ(shown("omi_tz", k), static_cast<int>(k) == GetParam().lamp) << k;
    host().click("elec_mas_sw_tz", 50, 20);  // COUPE: no DC bus
    host().cycles(2);
    for (size_t k = 1; k <= 3; ++k) EXPECT_FALSE(shown("omi_tz", k)) << k;
}

INSTANTIATE_TEST_SUITE_P(Beacons, MarkerLamps,
                         ::testing::Values(MarkerCase{1.0, 1}, MarkerCase{2.0, 2}, MarkerCase{3.0, 3},
                                           MarkerCase{0.0, 0}, MarkerCase{1.5, 0}, MarkerCase{2.0000001, 0},
                                           MarkerCase{4.0, 0}));

struct DmeCase {
    double distance;
    // The units wheel reads the distance modulo 10; the tens and hundreds wheels stay on their
    // digit and roll only during the last mile before they change, so 99.5 gives 0.5, 9.5 and 9.5.
    double hundreds, tens, units;
};

void PrintTo(const DmeCase& c, std::ostream* out) { *out << c.distance; }

class DmeWheels : public RadioNavigationTest, public ::testing::WithParamInterface<DmeCase> {};

TEST_P(DmeWheels, ReadLikeAnOdometer) {
    on_ground_power();
    host().set_var(var::dme1_distance_nm, GetParam().distance);
    host().cycles(1);
    EXPECT_NEAR(value("dmeinst_tz", dme::day_hundreds, ValueAxis::y), GetParam().hundreds, 1e-9);
    EXPECT_NEAR(value("dmeinst_tz", dme::day_tens, ValueAxis::y), GetParam().tens, 1e-9);
    EXPECT_NEAR(value("dmeinst_tz", dme::day_units, ValueAxis::y), GetParam().units, 1e-9);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Distances, DmeWheels, ::testing::Values(
    DmeCase{123.4, 1, 2, 3.4},
    DmeCase{99.5, 0.5, 9.5, 9.5},      // the last mile of a hundred rolls all three
    DmeCase{99.0, 0, 9, 9},            // hundreds at 0.99: still 0
    DmeCase{9.0, 0, 0, 9},             // tens at 0.9: still 0
    DmeCase{9.5, 0, 0.5, 9.5},
    DmeCase{190.0, 1, 9, 0},
    DmeCase{999.5, 9.5, 9.5, 9.5},
    DmeCase{1000.0, 0, 0, 0},
    DmeCase{1234.5, 0, 3, 4.5}));     // the thousands are not drawn
// clang-format on

TEST_F(RadioNavigationTest, DmeFlagIsDrawnOneCycleLateAndZeroesTheDistance) {
    on_ground_power();
    host().set_var(var::dme1_distance_nm, 42.0);
    host().cycles(2);
    EXPECT_FALSE(shown("dmeinst_tz", dme::day_off_flag));
    host().set_var(var::dme1_distance_nm, -1.0);  // no station
    host().cycles(1);
    EXPECT_FALSE(shown("dmeinst_tz", dme::day_off_flag));  // drawn from the previous cycle
    // The distance reads zero in the same cycle the station is lost, while the flag waits a cycle.
    EXPECT_EQ(value("dmeinst_tz", dme::day_units, ValueAxis::y), 0.0);
    host().cycles(1);
    EXPECT_TRUE(shown("dmeinst_tz", dme::day_off_flag));
    EXPECT_FALSE(shown("dmeinst_tz", dme::night_off_flag));
    night_lighting();
    EXPECT_FALSE(shown("dmeinst_tz", dme::day_off_flag));
    EXPECT_TRUE(shown("dmeinst_tz", dme::night_off_flag));
}

TEST_F(RadioNavigationTest, AClickSwitchesToDmeTwoWithItsOwnDistancePowerAndLabel) {
    on_ground_power();
    host().set_var(var::dme1_distance_nm, 12.0);
    host().set_var(var::dme2_distance_nm, 34.0);
    // A click at (60, 25) switches the display to DME 2; a click at (0, 0) brings back DME 1.
    host().click("dmeinst_tz", 60, 25);
    host().cycles(2);
    // 34 miles: tens wheel 3, units wheel 4.
    EXPECT_EQ(value("dmeinst_tz", dme::day_units, ValueAxis::y), 4.0);
    EXPECT_EQ(value("dmeinst_tz", dme::day_tens, ValueAxis::y), 3.0);
    EXPECT_TRUE(shown("dmeinst_tz", dme::day_dme2));
    EXPECT_FALSE(shown("dmeinst_tz", dme::day_miles));
    EXPECT_FALSE(shown("dmeinst_tz", dme::night_dme2));
    host().click("dmeinst_tz", 0, 0);
    host().cycles(2);
    EXPECT_EQ(value("dmeinst_tz", dme::day_units, ValueAxis::y), 2.0);
    EXPECT_TRUE(shown("dmeinst_tz", dme::day_miles));
    EXPECT_FALSE(shown("dmeinst_tz", dme::day_dme2));
}

TEST_F(RadioNavigationTest, OnBatteriesDmeTwoIsShedAndShowsZeroUnderItsFlag) {
    host().set_var(var::dme1_distance_nm, 12.0);
    host().set_var(var::dme2_distance_nm, 34.0);
    host().cycles(2);
    // Without on_ground_power, DME 1 reads 12 on power from the inverter.
    EXPECT_EQ(value("dmeinst_tz", dme::day_units, ValueAxis::y), 2.0);  // AC bus 1 from the inverter
    host().click("dmeinst_tz", 60, 25);
    host().cycles(2);
    EXPECT_TRUE(shown("dmeinst_tz", dme::day_off_flag));
    // DME 2 has no power here, so it shows zero under its flag.
    EXPECT_EQ(value("dmeinst_tz", dme::day_units, ValueAxis::y), 0.0);
}

TEST_F(RadioNavigationTest, WithoutTadgTheDmeFlagsButItsWheelsKeepTheLastDistance) {
    on_ground_power();
    host().set_var(var::dme1_distance_nm, 57.0);
    host().cycles(1);
    tadg_off();
    host().cycles(3);
    EXPECT_TRUE(shown("dmeinst_tz", dme::day_off_flag));
    // The wheels keep 57 from the cycle before TADG went off.
    EXPECT_EQ(value("dmeinst_tz", dme::day_tens, ValueAxis::y), 5.0);
    EXPECT_EQ(value("dmeinst_tz", dme::day_units, ValueAxis::y), 7.0);
}

}  // namespace
}  // namespace zentavio::testing
