// The airspeed indicators through the stand-in host: the displayed airspeed, the
// reference speeds by weight and flaps, the speed markers and their buttons, the
// reference-speed card, the take-off call-outs, the night images and the repeater.
#include <cmath>

#include "module/host_services.h"
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

namespace ias {
// Element indices inside the indicator gauges, used by value(), wheel() and shown(). The loops
// below walk the ranges card_vr..vrf_hundreds, second_units..vrf_hundreds and
// night_dial..night_high_marker, so these numbers must stay in order; the night loop also covers
// the unnamed 7 and 8.
inline constexpr size_t short_pointer = 1, long_pointer = 2, low_marker = 3, high_marker = 4, night_dial = 5,
                        night_short_pointer = 6, night_high_marker = 9, takeoff_placard = 10, landing_placard = 11,
                        card_vr = 12, card_vapp = 13, second_units = 14, second_tens = 15, second_hundreds = 16,
                        vrf_units = 17, vrf_tens = 18, vrf_hundreds = 19;
}

// The calculator expression that weight() makes the host answer, so the weight-driven reference
// speeds follow whatever kg a test sets.
constexpr const char* total_weight = "(A:TOTAL WEIGHT,kilogram)";

// Click points of the areas both indicators share.
struct Point {
    int x, y;
};
// Gauge-local click points, the same on both indicators; the repeater test shows iasmini_tz
// rejects card_button.
constexpr Point low_down{10, 20}, low_up{30, 20}, high_down{160, 20}, high_up{190, 20};
constexpr Point takeoff_button{30, 170}, landing_button{170, 170}, card_button{100, 80};

// The expected speeds in these tests come from SetUp's defaults of 40 t and 20° flaps: VRF 119.5,
// Vr 124.5 and V1 114.5. Across the cases VRF is 62 kt plus 1.4375 kt per tonne, and Vr is VRF
// plus 5.
class AirspeedTest : public CockpitTest {
public:
    void SetUp() override {
        // Only these gauges are loaded; elec_panlight_tz is the one the night test clicks.
        load(Layout::only_these({"toggle_pan_start", "elec_mas_sw_tz", "elec_bus_bat_tz", "elec_panlight_tz",
                                 "panelnight_tz", "ias_tz", "iasmini_tz"}));
        host().set_var(var::on_ground, 1.0);
        weight(40000.0);
        flaps(20.0);
    }

    void weight(double kg) { host().answer(total_weight, kg); }
    void flaps(double deg) { host().set_var(var::flap_angle_deg, deg); }
    void airspeed(double kt) { host().set_var(var::indicated_airspeed_kt, kt); }
    // ASSERT_TRUE in a void helper returns only from the helper, so a rejected click is reported
    // but the test keeps running.
    void click(Point p, const char* gauge = "ias_tz") { ASSERT_TRUE(host().click(gauge, p.x, p.y)); }
    void click_times(Point p, int n) {
        for (int i = 0; i < n; ++i) click(p);
    }

    // An element with no value reads as -9999, so an equality check fails instead of dereferencing
    // an empty optional.
    double value(size_t k, const char* gauge = "ias_tz") { return host().value(gauge, k).value_or(-9999.0); }
    // The card digits are wheels that move vertically, so they are read on the y axis.
    double wheel(size_t k) { return host().value("ias_tz", k, ValueAxis::y).value_or(-9999.0); }
    bool shown(size_t k, const char* gauge = "ias_tz") { return host().shown(gauge, k); }
    double markers_low() { return value(ias::low_marker); }
    double markers_high() { return value(ias::high_marker); }

    // The card's rows as the wheels draw them.
    double card_vrf() { return 100.0 * wheel(ias::vrf_hundreds) + 10.0 * wheel(ias::vrf_tens) + wheel(ias::vrf_units); }
    // For example, wheels 1, 2 and 4 read back as 124.
    double card_second() {
        return 100.0 * wheel(ias::second_hundreds) + 10.0 * wheel(ias::second_tens) + wheel(ias::second_units);
    }

    // The markers set through their knobs: both down to the stops, then up.
    void set_markers(int low, int high) {
        // A hundred clicks reaches the stops from any setting, since the travel tops out at 90.
        // With both markers at the bottom the high one sits at 3. Raising the low marker pushes
        // the high one to low + 3, and the remaining clicks lift only the high one. For example,
        // (85, 89) takes 85 low clicks and then 1 high click. If high is less than low + 3, the
        // count is negative, no high clicks happen, and the ASSERT fails.
        click_times(low_down, 100);
        click_times(high_down, 100);
        click_times(low_up, low);
        click_times(high_up, high - (low + 3));
        // Clicks show in the marker values only after a cycle.
        host().cycles(1);
        ASSERT_EQ(markers_low(), low);
        ASSERT_EQ(markers_high(), high);
    }

    // Only plays logged after the last mark_sounds() are counted, so each step sees just its own
    // cycle.
    host::SoundCallCounts sounds(const char* name) { return host().sound_device().calls_since(name, sound_mark_); }
    void mark_sounds() { sound_mark_ = host().sound_device().log_position(); }

private:
    size_t sound_mark_ = 0;
};

// With no airspeed set, both indicators rest at the 40 kt floor.
TEST_F(AirspeedTest, AtRestThePointersStayAtFortyKnots) {
    host().cycles(3);
    EXPECT_EQ(value(ias::short_pointer), 40.0);
    EXPECT_EQ(value(ias::long_pointer), 40.0);
    EXPECT_EQ(value(ias::short_pointer, "iasmini_tz"), 40.0);
}

// Rising, the display moves 10 kt a cycle: 50, 60 … 140. At 140 the long pointer reads 40, and a
// drop to 60 shows in one cycle on both gauges.
TEST_F(AirspeedTest, TheDisplayRisesTenKnotsACycleAndFallsAtOnce) {
    airspeed(140.0);
    for (int cycle = 1; cycle <= 10; ++cycle) {
        host().cycles(1);
        EXPECT_EQ(value(ias::short_pointer), 40.0 + 10.0 * cycle) << cycle;
    }
    EXPECT_EQ(value(ias::long_pointer), 40.0);
    airspeed(60.0);
    host().cycles(1);
    EXPECT_EQ(value(ias::short_pointer), 60.0);
    EXPECT_EQ(value(ias::long_pointer), 60.0);
    EXPECT_EQ(value(ias::short_pointer, "iasmini_tz"), 60.0);
    EXPECT_EQ(value(ias::long_pointer, "iasmini_tz"), 60.0);
}

// The long pointer reads the knots above the hundreds the short pointer shows, so while
// the short one catches up it reads past 100.
TEST_F(AirspeedTest, TheLongPointerFollowsTheHundredsOfTheDisplayedSpeed) {
    // After five cycles the display is 90. Its hundreds are 0, so the long pointer reads 140 − 0;
    // one cycle later it reads 140 − 100 = 40.
    airspeed(140.0);
    host().cycles(5);
    EXPECT_EQ(value(ias::short_pointer), 90.0);
    EXPECT_EQ(value(ias::long_pointer), 140.0);
    host().cycles(1);
    EXPECT_EQ(value(ias::short_pointer), 100.0);
    EXPECT_EQ(value(ias::long_pointer), 40.0);
}

// Above 38.5 kt plus a hundredth of the heading, strictly.
TEST_F(AirspeedTest, TheAirspeedMovesOnlyAboveItsThreshold) {
    // Heading 0 gives a threshold of 38.5, so 45 moves. Heading 350 gives 38.5 + 3.5 = 42, so 42
    // holds the pointer at 45, while 42.001 passes and shows at once because it is a fall.
    airspeed(45.0);
    host().cycles(1);
    EXPECT_EQ(value(ias::short_pointer), 45.0);
    host().set_var(var::heading_deg, 350.0);  // threshold 42
    airspeed(42.0);
    host().cycles(1);
    EXPECT_EQ(value(ias::short_pointer), 45.0);
    airspeed(42.001);
    host().cycles(1);
    EXPECT_EQ(value(ias::short_pointer), 42.001);
}

// NaN and infinity are each held for two cycles; both pointers keep 70.
TEST_F(AirspeedTest, AnAirspeedThatIsNotANumberLeavesThePointersWhereTheyWere) {
    airspeed(70.0);
    host().cycles(3);
    for (double bad : {NAN, INFINITY}) {
        airspeed(bad);
        host().cycles(2);
        EXPECT_EQ(value(ias::short_pointer), 70.0) << bad;
        EXPECT_EQ(value(ias::long_pointer), 70.0) << bad;
    }
}

// spoilers feeds spoiler_position, and only the bands at 34.01–39° set it.
struct FlapCase {
    double flaps_deg;
    double spoilers;
    double vr_whole_kt;  // on the ground's card
    double vapp_kt;      // in flight's card (whole knots)
};

class ReferenceSpeeds : public AirspeedTest, public ::testing::WithParamInterface<FlapCase> {};

// 40 t: VRF 119.5.
TEST_P(ReferenceSpeeds, FollowTheFlapTable) {
    // card_vrf() reads 119 here because the card shows the whole knots of VRF 119.5.
    const FlapCase c = GetParam();
    flaps(c.flaps_deg);
    host().set_var(var::spoiler_position, c.spoilers);
    click(card_button);
    host().cycles(1);
    EXPECT_EQ(card_vrf(), 119.0);
    EXPECT_EQ(card_second(), c.vr_whole_kt);
    host().set_var(var::on_ground, 0.0);
    host().cycles(1);
    EXPECT_EQ(card_second(), c.vapp_kt);
}

// Each band's upper edge is inclusive: 4.0 keeps the first row and 4.01 moves on. Vr is 134 up to
// 4°, 128 up to 9° and 124 above. Vapp steps 134, 129, 123, 121, 119 and then 114 above 39°. In
// the 34–39° band, airbrakes past 1000 give 124 instead of 119.
INSTANTIATE_TEST_SUITE_P(
    Flaps, ReferenceSpeeds,
    ::testing::Values(FlapCase{0.0, 0.0, 134.0, 134.0}, FlapCase{4.0, 0.0, 134.0, 134.0},
                      FlapCase{4.01, 0.0, 128.0, 134.0}, FlapCase{9.0, 0.0, 128.0, 134.0},
                      FlapCase{9.01, 0.0, 124.0, 129.0}, FlapCase{19.0, 0.0, 124.0, 129.0},
                      FlapCase{19.01, 0.0, 124.0, 123.0}, FlapCase{29.0, 0.0, 124.0, 123.0},
                      FlapCase{29.01, 0.0, 124.0, 121.0}, FlapCase{34.0, 0.0, 124.0, 121.0},
                      FlapCase{34.01, 1000.0, 124.0, 119.0}, FlapCase{39.0, 1000.0, 124.0, 119.0},
                      FlapCase{39.0, 1001.0, 124.0, 124.0}, FlapCase{39.01, 1001.0, 124.0, 114.0},
                      FlapCase{45.0, 0.0, 124.0, 114.0}));

// The card is hidden at start and card_button toggles it. The label and second row switch from Vr
// (124) on the ground to Vapp (123 at 20° flaps) in flight, and a second press hides every card
// element again.
TEST_F(AirspeedTest, TheCardShowsVrOnTheGroundAndVappInFlight) {
    host().cycles(1);
    for (size_t k = ias::card_vr; k <= ias::vrf_hundreds; ++k) EXPECT_FALSE(shown(k)) << k;
    click(card_button);
    host().cycles(1);
    EXPECT_TRUE(shown(ias::card_vr));
    EXPECT_FALSE(shown(ias::card_vapp));
    for (size_t k = ias::second_units; k <= ias::vrf_hundreds; ++k) EXPECT_TRUE(shown(k)) << k;
    EXPECT_EQ(card_vrf(), 119.0);
    EXPECT_EQ(card_second(), 124.0);
    host().set_var(var::on_ground, 0.0);
    host().cycles(1);
    EXPECT_FALSE(shown(ias::card_vr));
    EXPECT_TRUE(shown(ias::card_vapp));
    EXPECT_EQ(card_second(), 123.0);
    click(card_button);
    host().cycles(1);
    for (size_t k = ias::card_vr; k <= ias::vrf_hundreds; ++k) EXPECT_FALSE(shown(k)) << k;
}

// Below 100 kt the ground row's tens would wrap in unsigned arithmetic; the card is made
// for 100..199 kt, but its digits stay digits.
TEST_F(AirspeedTest, ALightAircraftsCardRowsAreComputedInSignedArithmetic) {
    // The expected wheel positions are 0, 5 and 0, each a single digit, rather than the plain
    // digits of 95 and 90.
    weight(20000.0);  // VRF 90.75, Vr 95.75
    click(card_button);
    host().cycles(1);
    EXPECT_EQ(wheel(ias::second_tens), 0.0);
    EXPECT_EQ(wheel(ias::second_units), 5.0);
    EXPECT_EQ(wheel(ias::vrf_tens), 0.0);
}

// The low marker is Vr − 100 in whole knots (124.5 gives 24) and the high marker is 50. The press
// on the first cycle is tick 1, so the placard is still shown after 1 + 34 + 1 = 36 cycles and
// gone on the 37th. The press made while it showed never reloaded the markers, since 25 survives;
// a press after it clears reloads 24.
TEST_F(AirspeedTest, TheTakeOffButtonLoadsTheMarkersAndShowsItsPlacardFor36Ticks) {
    click(takeoff_button);
    host().cycles(1);
    EXPECT_EQ(markers_low(), 24.0);  // Vr 124.5
    EXPECT_EQ(markers_high(), 50.0);
    EXPECT_TRUE(shown(ias::takeoff_placard));
    EXPECT_FALSE(shown(ias::landing_placard));
    click(low_up);  // 25
    click(takeoff_button);  // lost: the placard is timing
    host().cycles(34);
    EXPECT_TRUE(shown(ias::takeoff_placard));
    EXPECT_EQ(markers_low(), 25.0);
    host().cycles(1);  // the last tick before the deadline
    EXPECT_TRUE(shown(ias::takeoff_placard));
    host().cycles(1);
    EXPECT_FALSE(shown(ias::takeoff_placard));
    EXPECT_EQ(markers_low(), 25.0);
    click(takeoff_button);
    host().cycles(1);
    EXPECT_EQ(markers_low(), 24.0);
    EXPECT_TRUE(shown(ias::takeoff_placard));
}

// low and high are the expected marker positions after the landing button.
struct LandingCase {
    double weight_kg;
    double low;
    double high;
};

class LandingMarkers : public AirspeedTest, public ::testing::WithParamInterface<LandingCase> {};

// Low VRF - 100, high VRF - 75, within the markers' travel: light aircraft would give
// negative knots, heavy ones run past the scale.
TEST_P(LandingMarkers, SitWithinTheirTravel) {
    const LandingCase c = GetParam();
    weight(c.weight_kg);
    click(landing_button);
    host().cycles(1);
    EXPECT_EQ(markers_low(), c.low);
    EXPECT_EQ(markers_high(), c.high);
    EXPECT_TRUE(shown(ias::landing_placard));
    EXPECT_FALSE(shown(ias::takeoff_placard));
}

INSTANTIATE_TEST_SUITE_P(Weights, LandingMarkers,
                         ::testing::Values(LandingCase{40000.0, 19.0, 44.0},   // VRF 119.5
                                           LandingCase{30000.0, 5.0, 30.0},    // VRF 105.125
                                           LandingCase{20000.0, 0.0, 15.0},    // VRF 90.75
                                           LandingCase{0.0, 0.0, 3.0},         // VRF 62
                                           LandingCase{120000.0, 87.0, 90.0}));  // VRF 234.5

// 67 − 100 is negative, so the low marker stops at 0.
TEST_F(AirspeedTest, ALightAircraftsTakeOffMarkerStopsAtZero) {
    weight(0.0);  // Vr 67
    click(takeoff_button);
    host().cycles(1);
    EXPECT_EQ(markers_low(), 0.0);
    EXPECT_EQ(markers_high(), 50.0);
}

// The markers are first set to low and high, then knob is pressed once.
struct MarkerCase {
    int low;
    int high;
    Point knob;
    double low_after;
    double high_after;
};

class MarkerKnobs : public AirspeedTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerKnobs, KeepTheMarkersThreeKnotsApart) {
    const MarkerCase c = GetParam();
    set_markers(c.low, c.high);
    click(c.knob);
    host().cycles(1);
    EXPECT_EQ(markers_low(), c.low_after);
    EXPECT_EQ(markers_high(), c.high_after);
}

// A knob pushes the other marker only when the gap would fall under three: (86, 89) becomes (87,
// 90), while (85, 89) moves the low marker alone. At a stop the press changes nothing: (87, 90),
// (0, 3), (0, 50) and (10, 90) stay put.
INSTANTIATE_TEST_SUITE_P(
    Clicks, MarkerKnobs,
    ::testing::Values(MarkerCase{86, 89, low_up, 87, 90}, MarkerCase{87, 90, low_up, 87, 90},
                      MarkerCase{85, 89, low_up, 86, 89}, MarkerCase{40, 43, low_up, 41, 44},
                      MarkerCase{6, 10, high_down, 6, 9},
                      MarkerCase{7, 10, high_down, 6, 9}, MarkerCase{0, 3, high_down, 0, 3},
                      MarkerCase{0, 4, high_down, 0, 3}, MarkerCase{0, 50, low_down, 0, 50},
                      MarkerCase{1, 50, low_down, 0, 50}, MarkerCase{10, 90, high_up, 10, 90},
                      MarkerCase{10, 89, high_up, 10, 90}));

// The take-off button puts the high marker at 50 whatever the low one: closer than three
// knots, or below it with a heavy aircraft. The knobs still push the other marker along.
TEST_F(AirspeedTest, MarkersCloserThanThreeKnotsStillPushEachOther) {
    struct Case {
        double weight_kg;
        Point knob;
        double low_after, high_after;
    };
    // Markers loaded two apart, or crossed, move together one knot: 48/50 with high_down gives
    // 47/49, and 59/50 with low_up gives 60/51. The three-knot gap is not restored.
    const Case cases[] = {
        {56700.0, high_down, 47, 49},  // Vr 148.5: low 48, high 50
        {56700.0, low_up, 49, 51},
        {64000.0, low_up, 60, 51},  // Vr 159: low 59, high 50
        {64000.0, high_down, 58, 49},
    };
    for (const Case& c : cases) {
        weight(c.weight_kg);
        click(takeoff_button);
        // Forty cycles outlast the 36-tick placard, so the next iteration's take-off press is not
        // lost.
        host().cycles(40);  // loaded, and the placard gone
        click(c.knob);
        host().cycles(1);
        EXPECT_EQ(markers_low(), c.low_after) << c.weight_kg;
        EXPECT_EQ(markers_high(), c.high_after) << c.weight_kg;
    }
}

// One repeat event acts like a press: after a cycle the low marker reads 46.
TEST_F(AirspeedTest, TheMarkerKnobsRepeatWhileHeld) {
    host().cycles(1);
    ASSERT_TRUE(host().click("ias_tz", low_up.x, low_up.y, MOUSE_DOWN_REPEAT));
    host().cycles(1);
    EXPECT_EQ(markers_low(), 46.0);
}

// 40 t, flaps 20: V1 114.5, Vr 124 whole.
TEST_F(AirspeedTest, EachCallOutPlaysOnceOnATakeOffRun) {
    // Only throttle_1 is raised, and that alone arms the call-outs. Each one fires at its speed
    // inclusively, with Vr taken as the whole 124. V80 plays on the second step although the
    // display has only reached 60, so the call-outs follow the simulator airspeed.
    host().set_var(var::throttle_1, 0.8);
    struct Step {
        double airspeed;
        const char* sound;  // newly played, or none
    };
    const Step run[] = {{79.9, nullptr},  {80.0, "V80KTS"}, {100.0, nullptr}, {114.4, nullptr},
                        {114.5, "V1KTS"}, {123.9, nullptr}, {124.0, "VRKTS"}, {130.0, nullptr}};
    for (const Step& s : run) {
        mark_sounds();
        airspeed(s.airspeed);
        host().cycles(1);
        for (const char* name : {"V80KTS", "V1KTS", "VRKTS"}) {
            // Only the sound named for this step may have played, and only once; every other name
            // must be silent.
            const bool expected = s.sound && std::string_view(name) == s.sound;
            EXPECT_EQ(sounds(name).played_once, expected ? 1u : 0u) << s.airspeed << " " << name;
        }
    }
}

// One cycle airborne re-arms the call-outs, as does a cycle with throttle_2 at 0.79; each time the
// matching call-out plays again on the next cycle.
TEST_F(AirspeedTest, TheCallOutsArmAgainInTheAirOrWithBothThrottlesBack) {
    host().set_var(var::throttle_2, 0.8);  // either lever arms them
    airspeed(130.0);
    mark_sounds();
    host().cycles(2);
    EXPECT_EQ(sounds("V80KTS").played_once, 1u);  // all three in one cycle
    EXPECT_EQ(sounds("V1KTS").played_once, 1u);
    EXPECT_EQ(sounds("VRKTS").played_once, 1u);

    host().set_var(var::on_ground, 0.0);
    host().cycles(1);
    host().set_var(var::on_ground, 1.0);
    mark_sounds();
    host().cycles(1);
    EXPECT_EQ(sounds("VRKTS").played_once, 1u);

    host().set_var(var::throttle_2, 0.79);
    host().cycles(1);
    host().set_var(var::throttle_2, 0.8);
    mark_sounds();
    host().cycles(1);
    EXPECT_EQ(sounds("V80KTS").played_once, 1u);
}

// Take-off thrust lies between 0.79 and 0.8, so nothing is armed here.
TEST_F(AirspeedTest, BothThrottlesBelowTakeOffThrustCallNothing) {
    host().set_var(var::throttle_1, 0.79);
    host().set_var(var::throttle_2, 0.79);
    airspeed(130.0);
    mark_sounds();
    host().cycles(3);
    for (const char* name : {"V80KTS", "V1KTS", "VRKTS"}) EXPECT_EQ(sounds(name).played_once, 0u) << name;
}

// The night images appear two cycles after the panel light switch is clicked, on both indicators.
TEST_F(AirspeedTest, AtNightTheNightImagesShowOnBothIndicators) {
    host().cycles(1);
    EXPECT_FALSE(shown(ias::night_dial));
    ASSERT_TRUE(host().click("elec_panlight_tz", 60, 30));
    host().cycles(2);
    for (size_t k = ias::night_dial; k <= ias::night_high_marker; ++k) {
        EXPECT_TRUE(shown(k)) << k;
        EXPECT_TRUE(shown(k, "iasmini_tz")) << k;
    }
}

// The night short pointer keeps the displayed airspeed on its scale, in the state block:
// the display climbs again from 500 by ten knots a cycle.
TEST_F(AirspeedTest, TheNightShortPointerKeepsTheDisplayOnItsScale) {
    // Rising from 40, the display would reach 600 by cycle 56. The night pointer holds it at 500
    // in the state block, so each cycle climbs to 510 and is pulled back.
    airspeed(600.0);
    host().cycles(60);
    EXPECT_EQ(value(ias::night_short_pointer), 500.0);
    EXPECT_EQ(value(ias::short_pointer), 510.0);
    EXPECT_EQ(value(ias::night_high_marker), 90.0);
}

// The knob click on the repeater is overridden by the take-off load (24). The card click is
// refused, and the placard shows only on ias_tz.
TEST_F(AirspeedTest, TheRepeaterWorksTheSharedMarkersAndButtonsButHasNoCardAndNoPlacards) {
    click(low_up, "iasmini_tz");
    click(takeoff_button, "iasmini_tz");
    EXPECT_FALSE(host().click("iasmini_tz", card_button.x, card_button.y));
    host().cycles(1);
    EXPECT_EQ(markers_low(), 24.0);
    EXPECT_EQ(value(ias::low_marker, "iasmini_tz"), 24.0);
    EXPECT_TRUE(shown(ias::takeoff_placard));
    EXPECT_FALSE(shown(ias::takeoff_placard, "iasmini_tz"));
    EXPECT_FALSE(shown(ias::landing_placard, "iasmini_tz"));
}

}  // namespace
}  // namespace zentavio::testing
