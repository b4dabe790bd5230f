// The levers and indicators where the test needs pressures the hydraulic pumps never
// settle at (the thresholds exactly), or variables whose writers are other systems being
// built alongside (the navigation lights switch, the flap position instrument), written
// here in the state block where those systems will write them.
#include <limits>
#include <utility>

#include "tests/module_fixture.h"

namespace zentavio {

// Gauge headers handed straight to click, pre_update, shown and element; each test drives its
// gauges one at a time.
extern GAUGEHDR spdbrk_lev_tz_gauge;
extern GAUGEHDR flaps_lev_tz_gauge;
extern GAUGEHDR gear_lev_tz_gauge;
extern GAUGEHDR parkb_lev_tz_gauge;
extern GAUGEHDR gearind_tz_gauge;
extern GAUGEHDR flapsind_tz_gauge;
extern GAUGEHDR surf_ail_tz_gauge;

namespace {

// Indexes into host.vars as the gauges read them; in the flap pulse test, engine_1 and engine_2
// each receive half of a step's engine figure.
constexpr uint32_t on_ground = 60, aileron = 313, flap_handle = 328, gear_handle = 331, nose_leg = 332,
                   left_leg = 333, right_leg = 334, engine_1 = 624, engine_2 = 643, sim_hydraulics = 824;

class ControlsStateTest : public testing::ModuleTest {
protected:
    // Every test starts with the DC bus powered and on the ground; a test that needs the air
    // clears on_ground after this runs.
    void SetUp() override {
        ModuleTest::SetUp();
        state.dc_bus_powered = 1;
        host.vars[on_ground] = 1.0;
    }
    // Reads element k as a needle and calls its update callback directly, so the value follows the
    // state block as written, with no pre_update in between.
    static double value_of_element(GAUGEHDR& g, int k) {
        auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(element(g, k));
        return n->update_cb(&n->header);
    }
};

// Green counts strictly above 1750 psi (1400 for the parking brake), red above 950.
TEST_F(ControlsStateTest, LeversCommandOnlyAboveTheirCircuitThresholds) {
    // At 1750 nothing is sent and at 1751 each lever sends one event, which pins the green
    // threshold as strictly greater.
    const std::pair<uint16_t, size_t> green_cases[] = {{1750, 0}, {1751, 1}};
    for (const auto& [green, events] : green_cases) {
        state.hyd_green_pressure = green;
        // Cleared each pass so host.sent counts only this pass's clicks.
        host.events.clear();
        click(spdbrk_lev_tz_gauge, 20, 100);
        click(flaps_lev_tz_gauge, 20, 200);
        click(gear_lev_tz_gauge, 20, 50);
        EXPECT_EQ(host.sent(0x10210), events) << green;
        EXPECT_EQ(host.sent(0x100DE), events) << green;
        EXPECT_EQ(host.sent(0x1021F), events) << green;
        // The lever settles at 1 when the command went out and at 2 when it did not.
        EXPECT_EQ(state.speedbrake_lever_pos, events == 1 ? 1 : 2) << green;
    }

    struct ParkingCase {
        uint16_t green, red;
        size_t events;
    };
    // Either circuit above its own threshold is enough: 1400/950 sends nothing, while 1401 on
    // green or 951 on red sends one event per click.
    const ParkingCase parking_cases[] = {{1400, 950, 0}, {1401, 950, 1}, {1400, 951, 1}};
    for (const ParkingCase& c : parking_cases) {
        state.hyd_green_pressure = c.green;
        state.hyd_red_pressure = c.red;
        // Reset to 1 so both clicks make the same round trip, 1 -> 2 -> 1, in every pass.
        state.parking_brake_lever_pos = 1;
        host.events.clear();
        click(parkb_lev_tz_gauge, 10, 150);  // 1 -> 2
        click(parkb_lev_tz_gauge, 10, 50);   // 2 -> 1
        // Two clicks, so twice the per-click count.
        EXPECT_EQ(host.sent(0x100D8), 2 * c.events) << c.green << " " << c.red;
    }
}

TEST_F(ControlsStateTest, EmergencyGearExtensionNeedsRedAboveNineHundredFifty) {
    // Airborne, with the emergency lever set and the left leg part way at 5000.
    host.vars[on_ground] = 0.0;
    state.emergency_gear_lever = 1;
    host.vars[left_leg] = 5000;
    for (const auto& [red, held] : {std::pair<uint16_t, bool>{950, true}, {951, false}}) {
        state.hyd_red_pressure = red;
        // Cleared before each pre_update so the expectation sees only what this pass wrote: held
        // at 1 with red at 950, left at 0 at 951.
        state.gear_indication_inhibit = 0;
        pre_update(gear_lev_tz_gauge);
        EXPECT_EQ(state.gear_indication_inhibit, held ? 1 : 0) << red;
    }
}

// The simulator's hydraulics pulsed so that its flaps creep on the red circuit; with green
// back, restored once and left alone.
TEST_F(ControlsStateTest, EmergencyFlapDrivePulsesTheSimulatorsHydraulics) {
    // Green at zero and red at 2500, so only the red circuit is available.
    state.hyd_green_pressure = 0;
    state.hyd_red_pressure = 2500;
    struct Step {
        double engines_pct, pressure;
        uint8_t state;
        size_t toggles;
    };
    // Traced: with the engines below 20 nothing happens; at 20 with 0.7 the failure is set (state
    // 1, one toggle); below 0.7 the state moves to 2; at 0.1 or less it clears (3, one toggle); at
    // 0.19 it holds, and at 0.2 it is set again (2, one toggle); with the engines at 10 it clears
    // back to 0.
    const Step steps[] = {
        {19.9, 1.0, 0, 0},                                          // engines too slow
        {20.0, 0.7, 1, 1},                                          // failure set
        {20.0, 0.7, 1, 0},                                          // waiting for the fall
        {20.0, 0.69, 2, 0}, {20.0, 0.11, 2, 0}, {20.0, 0.1, 3, 1},  // failure cleared
        {20.0, 0.19, 3, 0}, {20.0, 0.2, 2, 1},                      // set again
        {10.0, 0.5, 0, 1},                                          // engines gone: cleared
    };
    for (const Step& step : steps) {
        // Half the step's figure goes on each engine variable.
        host.vars[engine_1] = step.engines_pct / 2;
        host.vars[engine_2] = step.engines_pct / 2;
        host.vars[sim_hydraulics] = step.pressure;
        // Cleared so the toggle count is per step.
        host.events.clear();
        pre_update(flaps_lev_tz_gauge);
        EXPECT_EQ(state.flap_hyd_pulse_state, step.state) << step.engines_pct << " " << step.pressure;
        EXPECT_EQ(host.sent(0x10305), step.toggles) << step.engines_pct << " " << step.pressure;
    }

    // Only the pressure is written in the loop below, so the engine variables keep the last step's
    // 5 each.
    state.hyd_green_pressure = 2500;
    // Pressure 0.09 leaves the state at 0. At 0.08 it restores once (state 6, one toggle). State 6
    // holds through 0.0 and 0.7 with no further toggles, and 0.71 returns it to 0.
    const Step with_green[] = {
        {0, 0.09, 0, 0}, {0, 0.08, 6, 1}, {0, 0.0, 6, 0}, {0, 0.7, 6, 0}, {0, 0.71, 0, 0}};
    for (const Step& step : with_green) {
        host.vars[sim_hydraulics] = step.pressure;
        host.events.clear();
        pre_update(flaps_lev_tz_gauge);
        EXPECT_EQ(state.flap_hyd_pulse_state, step.state) << step.pressure;
        EXPECT_EQ(host.sent(0x10305), step.toggles) << step.pressure;
    }
}

TEST_F(ControlsStateTest, FlapLeverStaysWithinItsNotches) {
    state.hyd_green_pressure = 0;
    // Seven clicks past the end stop at notch 5, and seven back stop at 0.
    for (int i = 0; i < 7; ++i) click(flaps_lev_tz_gauge, 20, 200);
    EXPECT_EQ(state.flap_lever_pos, 5.0f);
    for (int i = 0; i < 7; ++i) click(flaps_lev_tz_gauge, 20, 50);
    EXPECT_EQ(state.flap_lever_pos, 0.0f);
    // With green and the simulator's hydraulics at 1.0 the lever follows the flap handle: 16383
    // lands on notch 5 and 3200 on notch 1.
    state.hyd_green_pressure = 2500;
    host.vars[sim_hydraulics] = 1.0;
    host.vars[flap_handle] = 16383;
    pre_update(flaps_lev_tz_gauge);
    EXPECT_EQ(state.flap_lever_pos, 5.0f);
    host.vars[flap_handle] = 3200;
    pre_update(flaps_lev_tz_gauge);
    EXPECT_EQ(state.flap_lever_pos, 1.0f);
    // A NaN handle leaves the lever where the previous update put it.
    host.vars[flap_handle] = std::numeric_limits<double>::quiet_NaN();
    pre_update(flaps_lev_tz_gauge);
    EXPECT_EQ(state.flap_lever_pos, 1.0f);  // not a number: where it was
}

// With the navigation lights on, the lit gear lamps use their dim images.
TEST_F(ControlsStateTest, GearLampsAreDimWhileTheNavigationLightsAreOn) {
    // Legs at three different positions with the gear handle at 1.0; only the navigation switch
    // changes between passes.
    host.vars[left_leg] = 12000;
    host.vars[nose_leg] = 600;
    host.vars[right_leg] = 16383;
    host.vars[gear_handle] = 1.0;
    // Both 1 and 2 count as on, so the lamps are dim for anything but 0.
    for (uint8_t nav : {0, 1, 2}) {
        state.nav_lights_switch_pos = nav;
        pre_update(gearind_tz_gauge);
        const bool dim = nav != 0;
        for (int k : {2, 3, 8, 10}) EXPECT_EQ(shown(gearind_tz_gauge, k), dim) << int{nav} << " " << k;
        for (int k : {11, 12, 14, 16}) EXPECT_EQ(shown(gearind_tz_gauge, k), !dim) << int{nav} << " " << k;
        // These stay hidden at every switch position.
        for (int k : {4, 6, 9, 13, 15}) EXPECT_FALSE(shown(gearind_tz_gauge, k)) << int{nav} << " " << k;
    }
}

TEST_F(ControlsStateTest, FlapIndicatorNeedlesShowThePublishedAnglesDayAndNight) {
    // No pre_update first: the needle callbacks read the published angles straight away, with
    // elements 4 and 5 repeating 1 and 2.
    state.flap_indicator_right_deg = 12.5;
    state.flap_indicator_left_deg = 35.0;
    EXPECT_EQ(value_of_element(flapsind_tz_gauge, 1), 12.5);
    EXPECT_EQ(value_of_element(flapsind_tz_gauge, 2), 35.0);
    EXPECT_EQ(value_of_element(flapsind_tz_gauge, 4), 12.5);
    EXPECT_EQ(value_of_element(flapsind_tz_gauge, 5), 35.0);
    // Night first, then day, so the second pass checks that elements 3 to 5 hide again while 0 to
    // 2 stay shown either way.
    for (uint8_t night : {1, 0}) {
        state.panel_night_lighting = night;
        pre_update(flapsind_tz_gauge);
        for (int k : {3, 4, 5}) EXPECT_EQ(shown(flapsind_tz_gauge, k), night == 1) << k;
        for (int k : {0, 1, 2}) EXPECT_TRUE(shown(flapsind_tz_gauge, k)) << k;
    }
}

// Without the AC instrument supply, or with the flight controls frozen, a needle stays.
TEST_F(ControlsStateTest, SurfaceNeedlesStayWithoutSupplyOrWhileTheControlsAreFrozen) {
    state.ac_instrument_bus_powered = 1;
    // With supply, an aileron of 4000 reads 5500 on the needle after one update.
    host.vars[aileron] = 4000;
    pre_update(surf_ail_tz_gauge);
    EXPECT_EQ(value_of_element(surf_ail_tz_gauge, 1), 5500.0);
    host.vars[aileron] = -4000;
    // Frozen: the needle keeps 5500 though the aileron now reads -4000.
    state.flight_controls_frozen = 1;
    pre_update(surf_ail_tz_gauge);
    EXPECT_EQ(value_of_element(surf_ail_tz_gauge, 1), 5500.0);
    state.flight_controls_frozen = 0;
    // Supply lost: the needle still shows 5500.
    state.ac_instrument_bus_powered = 0;
    pre_update(surf_ail_tz_gauge);
    EXPECT_EQ(value_of_element(surf_ail_tz_gauge, 1), 5500.0);
    // Supply back: one update catches up to -5500, the value held back the last two times.
    state.ac_instrument_bus_powered = 1;
    pre_update(surf_ail_tz_gauge);
    EXPECT_EQ(value_of_element(surf_ail_tz_gauge, 1), -5500.0);
}

}  // namespace
}  // namespace zentavio
