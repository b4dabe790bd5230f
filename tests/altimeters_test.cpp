// The altimeters through the stand-in host: the barometric altimeter's pointer, tape,
// setting counters and setting clicks; the radio altimeter's warm-up, tracking, self
// switch-off and power loss; the night images of both radio-altimeter gauges.
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "module/host_services.h"
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

namespace alti {
// Element indices in alti_old_tz. Each counter is four wheels starting at its first index, so the
// inches counter reads wheels 2 to 5 and the millibar counter reads wheels 6 to 9.
inline constexpr size_t tape = 1, inches_units = 2, millibar_units = 6, pointer = 10;
}
namespace ralt {
// The same indices serve both ralt_tz and raltmini_tz. The tests read the mini gauge's day pointer
// and check its dial and pointer images with them.
inline constexpr size_t day_dial = 0, day_pointer = 1, night_dial = 2, night_pointer = 3, day_knob = 4,
                        night_knob = 5;
}

// Converts the feet the tests are written in into the metres the radio-height variable takes.
constexpr double feet_per_metre = 3.281;

// Fixture over CockpitTest with only the electrical, lighting and altimeter gauges loaded and the
// aircraft on the ground. Each power helper ends with a few host cycles, so the gauges have
// updated before a test reads them.
class AltimetersTest : public CockpitTest {
public:
    void SetUp() override {
        load(Layout::only_these({"toggle_pan_start", "elec_ext_pwr_tz", "tadg_sw_tz", "elec_bus_bat_tz",
                                 "elec_conv_tz", "elec_mas_sw_tz", "elec_panlight_tz", "panelnight_tz",
                                 "alti_old_tz", "ralt_tz", "raltmini_tz"}));
        host().set_var(var::on_ground, 1.0);
    }

    // AC bus 2 and the AC instrument bus from the ground power unit.
    void on_ground_power() {
        host().click("elec_ext_pwr_tz", 20, 20);
        host().click("elec_mas_sw_tz", 10, 20);
        host().cycles(3);
    }
    // Only the master switch is clicked back to its ground-power position. The external power
    // clicked in by on_ground_power is not clicked again.
    void back_on_ground_power() {
        host().click("elec_mas_sw_tz", 10, 20);
        host().cycles(2);
    }
    // On batteries the inverter keeps AC bus 2; the AC instrument bus is lost.
    void on_batteries() {
        host().click("elec_mas_sw_tz", 90, 20);
        host().cycles(2);
    }
    // These helpers use x positions 10, 50 and 90 on the master switch for ground power, off and
    // batteries.
    void power_off() {
        host().click("elec_mas_sw_tz", 50, 20);
        host().cycles(2);
    }

    // A missing element reads as -9999, so any expectation on it fails.
    double value(const char* gauge, size_t k) { return host().value(gauge, k).value_or(-9999.0); }
    // Counter wheels are read on the y axis, where their roll shows.
    double wheel(size_t k) { return host().value("alti_old_tz", k, ValueAxis::y).value_or(-9999.0); }
    // Units, tens, hundreds and thousands wheels from `first`.
    std::array<double, 4> counter(size_t first) {
        return {wheel(first), wheel(first + 1), wheel(first + 2), wheel(first + 3)};
    }

    void radio_height_ft(double ft) { host().set_var(var::radio_height_m, ft / feet_per_metre); }
    // The least radio height in metres that the set reads as `ft` or more.
    void radio_height_reaching_ft(double ft) {
        // Dividing by 3.281 can round so that the metres, multiplied back, fall just short of ft.
        // Stepping up to the next double until the product reaches ft makes the set see the height
        // itself and not a hair below it.
        double m = ft / feet_per_metre;
        while (m * feet_per_metre < ft) m = std::nextafter(m, INFINITY);
        host().set_var(var::radio_height_m, m);
    }
    double radio_pointer() { return value("ralt_tz", ralt::day_pointer); }
    // The ASSERT stops the test if the click lands on nothing, since every later step assumes the
    // switch moved.
    void switch_radio_altimeter(bool on) { ASSERT_TRUE(host().click("ralt_tz", on ? 40 : 10, 150)); }
    // Switched on and through its warm-up.
    void radio_altimeter_warmed_up() {
        switch_radio_altimeter(true);
        // 180 cycles cover the whole warm-up: at its end the pointer is still at 0, and it first
        // moves on the next cycle.
        host().cycles(180);
    }

    size_t settings_sent(std::optional<uint32_t> value = std::nullopt) {
        // Counts barometric_setting events since the last host().mark(), either all of them or
        // only those carrying value.
        return host().events_since_mark(event::barometric_setting, value);
    }
};

struct AltitudeCase {
    double altitude_ft;
    double pointer;
    double tape;
};

class AltitudeReadings : public AltimetersTest, public ::testing::WithParamInterface<AltitudeCase> {};

TEST_P(AltitudeReadings, PointerAndTape) {
    const AltitudeCase c = GetParam();
    on_ground_power();
    host().set_var(var::altitude_ft, c.altitude_ft);
    host().cycles(1);
    EXPECT_NEAR(value("alti_old_tz", alti::pointer), c.pointer, 1e-9);
    EXPECT_NEAR(host().value("alti_old_tz", alti::tape, ValueAxis::y).value_or(-1), c.tape, 1e-9);
}

// Pointer: the altitude's remainder within the thousand, over ten, keeping its sign. So 12345
// gives 345 and 34.5, -345 gives -34.5, and whole thousands give 0. Tape: 50 less the altitude in
// thousands, held between 0 and 51. So 12345 gives 37.655, -1500 gives 51 instead of 51.5, and
// 80000 gives 0.
INSTANTIATE_TEST_SUITE_P(Altitudes, AltitudeReadings,
                         ::testing::Values(AltitudeCase{12345.0, 34.5, 37.655}, AltitudeCase{-345.0, -34.5, 50.345},
                                           AltitudeCase{-1500.0, -50.0, 51.0}, AltitudeCase{-1000.0, 0.0, 51.0},
                                           AltitudeCase{-999.0, -99.9, 50.999}, AltitudeCase{0.0, 0.0, 50.0},
                                           AltitudeCase{999.0, 99.9, 49.001}, AltitudeCase{1000.0, 0.0, 49.0},
                                           AltitudeCase{49999.0, 99.9, 0.001}, AltitudeCase{50000.0, 0.0, 0.0},
                                           AltitudeCase{80000.0, 0.0, 0.0}));

TEST_F(AltimetersTest, WithoutACBusTwoPointerAndTapeFreezeButTheCountersFollow) {
    on_ground_power();
    host().set_var(var::altitude_ft, 2500.0);
    host().cycles(1);
    // With AC bus 2 off, the pointer and tape keep the 2500 ft readings (50 and 47.5) while the
    // altitude moves to 7700. The millibar units wheel still turns to 3.25.
    power_off();
    host().set_var(var::altitude_ft, 7700.0);
    host().set_var(var::barometric_setting_mb, 1013.25);
    host().cycles(1);
    EXPECT_NEAR(value("alti_old_tz", alti::pointer), 50.0, 1e-9);
    EXPECT_NEAR(host().value("alti_old_tz", alti::tape, ValueAxis::y).value_or(-1), 47.5, 1e-9);
    EXPECT_NEAR(wheel(alti::millibar_units), 3.25, 1e-9);
    on_batteries();  // the inverter is enough
    // The two cycles inside on_batteries are enough for the pointer to reach the 7700 ft reading,
    // 70.
    EXPECT_NEAR(value("alti_old_tz", alti::pointer), 70.0, 1e-9);
}

TEST_F(AltimetersTest, AnAltitudeThatIsNotANumberLeavesPointerAndTape) {
    on_ground_power();
    host().set_var(var::altitude_ft, 2500.0);
    host().cycles(1);
    // NaN and both infinities are each tried after a good 2500 ft reading. Pointer and tape must
    // still show 50 and 47.5.
    for (double bad : {NAN, INFINITY, -INFINITY}) {
        host().set_var(var::altitude_ft, bad);
        host().cycles(1);
        EXPECT_NEAR(value("alti_old_tz", alti::pointer), 50.0, 1e-9) << bad;
        EXPECT_NEAR(host().value("alti_old_tz", alti::tape, ValueAxis::y).value_or(-1), 47.5, 1e-9) << bad;
    }
}

struct CounterCase {
    double setting;
    std::array<double, 4> wheels;  // units, tens, hundreds, thousands
};

class SettingCounter : public AltimetersTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(SettingCounter, RollsLikeAnOdometer) {
    const CounterCase c = GetParam();
    host().set_var(var::barometric_setting_mb, c.setting);
    // The inches counter takes the setting over a hundred, so 1013.25 becomes 10.1325, and it must
    // show the same four wheels as the millibar counter.
    host().set_var(var::barometric_setting_inhg, c.setting / 100.0);
    host().cycles(1);
    const std::array<double, 4> mb = counter(alti::millibar_units);
    const std::array<double, 4> inches = counter(alti::inches_units);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(mb[i], c.wheels[i], 1e-9) << i;
        EXPECT_NEAR(inches[i], c.wheels[i], 1e-9) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingCounter,
                         ::testing::Values(CounterCase{1013.25, {3.25, 1, 0, 1}}, CounterCase{1009.5, {9.5, 0.5, 0, 1}},
                                           CounterCase{999.6, {9.6, 9.6, 9.6, 0.6}},
                                           CounterCase{1009.0, {9.0, 0, 0, 1}}, CounterCase{2992.0, {2, 9, 9, 2}},
                                           CounterCase{1099.5, {9.5, 9.5, 0.5, 1}}));

// A digit outside 0..9 leaves its wheel where it was; a setting that is not a number
// leaves every wheel.
TEST_F(AltimetersTest, ACounterWheelWithoutADigitStaysWhereItWas) {
    host().set_var(var::barometric_setting_mb, 1013.25);
    host().cycles(1);
    // 12345 gives units 5, tens 4 and hundreds 3, but a thousands digit of 12, so the thousands
    // wheel keeps the 1 left by 1013.25.
    host().set_var(var::barometric_setting_mb, 12345.0);
    host().cycles(1);
    EXPECT_EQ(counter(alti::millibar_units), (std::array<double, 4>{5, 4, 3, 1}));
    host().set_var(var::barometric_setting_mb, NAN);
    host().cycles(1);
    EXPECT_EQ(counter(alti::millibar_units), (std::array<double, 4>{5, 4, 3, 1}));
}

struct ClickCase {
    double setting;
    int x, y;
    // The millibar value the click must send, or nullopt when the click must send nothing.
    std::optional<uint32_t> sent;
};

class SettingClicks : public AltimetersTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(SettingClicks, StepTheWholeMillibarsWithinTheRange) {
    const ClickCase c = GetParam();
    on_ground_power();
    host().set_var(var::barometric_setting_mb, c.setting);
    // The mark comes after the setting is written, so only the click's events are counted.
    host().mark();
    ASSERT_TRUE(host().click("alti_old_tz", c.x, c.y));
    if (c.sent) {
        EXPECT_EQ(settings_sent(), 1u);
        EXPECT_EQ(settings_sent(*c.sent), 1u);
    } else {
        EXPECT_EQ(settings_sent(), 0u);
    }
}

// Click points on alti_old_tz: x picks minus or plus, and y picks the ones or tens step.
constexpr int minus = 5, plus = 25, ones = 150, tens = 175;

INSTANTIATE_TEST_SUITE_P(
    Limits, SettingClicks,
    ::testing::Values(ClickCase{1013.25, minus, ones, 1012}, ClickCase{1013.25, plus, ones, 1014},
                      ClickCase{1013.25, minus, tens, 1003}, ClickCase{1013.25, plus, tens, 1023},
                      ClickCase{739.4, minus, ones, std::nullopt}, ClickCase{740.0, minus, ones, 739},
                      ClickCase{749.9, minus, tens, std::nullopt}, ClickCase{750.0, minus, tens, 740},
                      ClickCase{1052.9, plus, ones, 1053}, ClickCase{1053.0, plus, ones, std::nullopt},
                      ClickCase{1042.9, plus, tens, 1052}, ClickCase{1043.0, plus, tens, std::nullopt},
                      ClickCase{NAN, plus, ones, std::nullopt}, ClickCase{-INFINITY, plus, tens, std::nullopt}));

TEST_F(AltimetersTest, SettingClicksNeedACBusTwoAndRepeatWhileHeld) {
    host().set_var(var::barometric_setting_mb, 1013.0);
    power_off();
    host().mark();
    // Unpowered, the click's return value is not asserted; the test checks only that nothing is
    // sent.
    host().click("alti_old_tz", plus, ones);
    EXPECT_EQ(settings_sent(), 0u);
    on_batteries();
    host().mark();
    // Both repeats must hit the gauge, which accepts them now that the inverter has brought AC bus
    // 2 back.
    ASSERT_TRUE(host().click("alti_old_tz", plus, ones, MOUSE_DOWN_REPEAT));
    ASSERT_TRUE(host().click("alti_old_tz", plus, ones, MOUSE_DOWN_REPEAT));
    EXPECT_EQ(settings_sent(1014), 2u);  // the simulator has not moved: 1013 + 1 each time
}

// Switched on at 300 ft with the pointer at 0: 180 ticks of warm-up, then up by 50 a
// cycle and onto the radio height.
TEST_F(AltimetersTest, TheRadioAltimeterWarmsUpThenClimbsOntoTheRadioHeight) {
    on_ground_power();
    radio_height_ft(300.0);
    switch_radio_altimeter(true);
    host().cycles(180);
    // After the warm-up the knob shows on (90), but the pointer has not yet left 0.
    EXPECT_EQ(radio_pointer(), 0.0);
    EXPECT_EQ(value("ralt_tz", ralt::day_knob), 90.0);
    // The pointer climbs 50 a cycle from 0 toward 300 ft and stops on the height, as the extra
    // cycle below shows.
    for (double expected : {50.0, 100.0, 150.0, 200.0, 250.0, 300.0}) {
        host().cycles(1);
        EXPECT_NEAR(radio_pointer(), expected, 1e-9);
    }
    host().cycles(1);
    EXPECT_NEAR(radio_pointer(), 300.0, 1e-9);
    // The mini gauge's day pointer shows the same 300.
    EXPECT_NEAR(value("raltmini_tz", ralt::day_pointer), 300.0, 1e-9);
}

struct TrackCase {
    double height_ft;
    std::vector<double> pointer;  // from 300 ft, cycle by cycle
};

class RadioTracking : public AltimetersTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(RadioTracking, SlewsOntoTheRadioHeight) {
    const TrackCase c = GetParam();
    on_ground_power();
    radio_height_ft(300.0);
    radio_altimeter_warmed_up();
    // The eight extra cycles settle the pointer on 300 before the height changes.
    host().cycles(8);
    radio_height_ft(c.height_ft);
    for (double expected : c.pointer) {
        host().cycles(1);
        EXPECT_NEAR(radio_pointer(), expected, 1e-9);
    }
}

// From a pointer at 300: when it is more than 10 ft below the height it climbs 50 (320 gives 350;
// 800 gives 350, then 400). When it is more than 10 ft above it drops 10 (350 down to 320; 300 to
// 290 for 285). Within 10 ft either way it goes onto the height in one cycle, 310 and 290
// included.
INSTANTIATE_TEST_SUITE_P(Heights, RadioTracking,
                         ::testing::Values(TrackCase{320.0, {350, 340, 330, 320}},
                                           TrackCase{285.0, {290, 285}},     // within 10 ft above: down 10
                                           TrackCase{310.0, {310}},          // 10 ft apart: onto it
                                           TrackCase{290.0, {290}},
                                           TrackCase{0.0, {290, 280, 270}},
                                           TrackCase{800.0, {350, 400}}));

TEST_F(AltimetersTest, AtFiveThousandFeetTheRadioAltimeterSwitchesItselfOff) {
    on_ground_power();
    radio_height_ft(4999.0);
    radio_altimeter_warmed_up();
    // The pointer stops at 1000 even though the height is 4999.
    host().cycles(25);
    EXPECT_EQ(radio_pointer(), 1000.0);  // kept on its scale
    // The reaching helper makes sure the variable, read back in feet, is at least 5000 and not a
    // rounding short of it.
    radio_height_reaching_ft(5000.0);
    host().cycles(1);
    EXPECT_EQ(value("ralt_tz", ralt::day_knob), 90.0);  // the knob was set first
    // In this same cycle the pointer leaves 1000 by 50 while the knob still shows on. The knob
    // goes to off on the next cycle.
    EXPECT_EQ(radio_pointer(), 950.0);
    host().cycles(1);
    EXPECT_EQ(value("ralt_tz", ralt::day_knob), 0.0);
    radio_height_ft(100.0);
    // Sixty cycles at 100 ft bring neither a warm-up nor any movement off 0.
    host().cycles(60);
    EXPECT_EQ(radio_pointer(), 0.0);  // stays off: the crew switches on again
}

TEST_F(AltimetersTest, LosingTheInstrumentBusSwitchesTheRadioAltimeterOff) {
    on_ground_power();
    radio_height_ft(300.0);
    radio_altimeter_warmed_up();
    host().cycles(10);
    on_batteries();
    // Losing the instrument bus turns the knob off within the two cycles of on_batteries.
    EXPECT_EQ(value("ralt_tz", ralt::day_knob), 0.0);
    EXPECT_EQ(radio_pointer(), 280.0);  // 300, then down 10 a cycle below 500
    back_on_ground_power();
    // Thirty cycles at 10 ft a cycle bring the pointer from 280 to 0. Ground power alone does not
    // switch the set back on.
    host().cycles(30);
    EXPECT_EQ(radio_pointer(), 0.0);
    switch_radio_altimeter(true);  // a new warm-up
    // Switching on again costs the full 180-cycle warm-up.
    host().cycles(180);
    EXPECT_EQ(radio_pointer(), 0.0);
    host().cycles(1);
    EXPECT_NEAR(radio_pointer(), 50.0, 1e-9);
}

TEST_F(AltimetersTest, TheOffAreaSwitchesTheRadioAltimeterOff) {
    on_ground_power();
    radio_height_ft(300.0);
    radio_altimeter_warmed_up();
    host().cycles(10);
    switch_radio_altimeter(false);
    host().cycles(1);
    EXPECT_EQ(value("ralt_tz", ralt::day_knob), 0.0);
    // One cycle after the off click, the knob shows off and the pointer is 10 below 300.
    EXPECT_EQ(radio_pointer(), 290.0);
}

TEST_F(AltimetersTest, AtNightBothRadioAltimetersShowTheirNightImages) {
    on_ground_power();
    EXPECT_TRUE(host().shown("ralt_tz", ralt::day_dial));
    EXPECT_FALSE(host().shown("ralt_tz", ralt::night_dial));
    // This click on the panel-light switch brings in the night images.
    ASSERT_TRUE(host().click("elec_panlight_tz", 60, 30));
    host().cycles(2);
    for (size_t k : {ralt::day_dial, ralt::day_pointer, ralt::day_knob}) EXPECT_FALSE(host().shown("ralt_tz", k)) << k;
    for (size_t k : {ralt::night_dial, ralt::night_pointer, ralt::night_knob}) {
        EXPECT_TRUE(host().shown("ralt_tz", k)) << k;
    }
    // After the switch, the mini gauge shows its day and night dial and pointer together.
    for (size_t k : {ralt::day_dial, ralt::day_pointer, ralt::night_dial, ralt::night_pointer}) {
        EXPECT_TRUE(host().shown("raltmini_tz", k)) << k;
    }
}

// The drawing data the pointer rules rest on.
TEST_F(AltimetersTest, TheHundredsPointerTurnsAWholeTurnAndTheKnobTurnsSixDegreesASecond) {
    // The element is read as an ELEMENT_NEEDLE so its drawing table can be checked directly.
    const auto& pointer = reinterpret_cast<const ELEMENT_NEEDLE&>(*host().element("alti_old_tz", alti::pointer));
    ASSERT_EQ(pointer.nonlinearity_count, 21);
    // The first and last of the 21 points both carry a value of magnitude 100 at the same point
    // (94, 0). Both ends of the table therefore draw the pointer in one place.
    for (int end : {0, 20}) {
        EXPECT_EQ(std::abs(pointer.nonlinearity[end].value), 100.0);
        EXPECT_EQ(pointer.nonlinearity[end].pt.x, 94);
        EXPECT_EQ(pointer.nonlinearity[end].pt.y, 0);
    }
    for (size_t k : {ralt::day_knob, ralt::night_knob}) {
        // Both radio-altimeter knobs turn at most 6 degrees a second.
        EXPECT_EQ(reinterpret_cast<const ELEMENT_NEEDLE&>(*host().element("ralt_tz", k)).max_degrees_per_second, 6);
    }
}

}  // namespace
}  // namespace zentavio::testing
