// Ice protection where bleed air matters, below the host interface so that the valve
// positions and the wing temperatures can be read from the state block: the bleed valves
// and engine bleed flags set as the air-supply panel would leave them, the events from
// the recording table. (tests/scenarios/ice_protection_bleed.scn drives the same through
// the air-supply panel.)
#include <limits>

#include "tests/module_fixture.h"

namespace zentavio {

extern GAUGEHDR deice_eng_sw1_tz_gauge;
extern GAUGEHDR deice_eng_sw2_tz_gauge;
extern GAUGEHDR deice_wing_valves_tz_gauge;
extern GAUGEHDR deice_wing_ductemp_tz_gauge;
extern GAUGEHDR deice_wing_temp_tz_gauge;

namespace {

class IceProtectionStateTest : public testing::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        state.dc_bus_powered = 1;
        state.pp21_powered = 1;
        state.pp22_powered = 1;
        state.emergency_battery_bus_powered = 1;
        state.ac_instrument_bus_powered = 1;
        host.vars[60] = 0.0;  // airborne
        host.vars[341] = 15.0;
        host.vars[350] = 15.0 / 256.0;
    }
    static void bleed_air(bool left, bool right) {
        state.bleed_valve_left = left ? 100 : 0;
        state.engine_bleed_available_1 = left ? 1 : 0;
        state.bleed_valve_right = right ? 100 : 0;
        state.engine_bleed_available_2 = right ? 1 : 0;
    }
    static void cycles(GAUGEHDR& g, int n) {
        for (int i = 0; i < n; ++i) pre_update(g);
    }
};

TEST_F(IceProtectionStateTest, EngineAntiIceComesOnTheCycleAfterTheValveIsOpenAndOnlyWithBleedAir) {
    bleed_air(true, false);
    state.engine_anti_ice_switch_1 = 1;
    cycles(deice_eng_sw1_tz_gauge, 100);
    EXPECT_EQ(state.engine_anti_ice_valve_1, 100);
    EXPECT_EQ(host.sent(0x103B8), 0u);  // the valve reached 100 on this cycle
    pre_update(deice_eng_sw1_tz_gauge);
    EXPECT_EQ(host.sent(0x103B8, 1), 1u);
    pre_update(deice_eng_sw1_tz_gauge);
    EXPECT_EQ(host.sent(0x103B8, 1), 2u);  // the simulator has not followed: again
    host.vars[883] = 1.0;
    pre_update(deice_eng_sw1_tz_gauge);
    EXPECT_EQ(host.sent(0x103B8, 1), 2u);

    state.engine_bleed_available_1 = 0;  // no bleed air: off in the simulator, valve open
    pre_update(deice_eng_sw1_tz_gauge);
    EXPECT_EQ(host.sent(0x103B8, 0), 1u);
    EXPECT_EQ(state.engine_anti_ice_valve_1, 100);

    state.engine_bleed_available_1 = 1;
    state.bleed_valve_left = 99;
    pre_update(deice_eng_sw1_tz_gauge);
    EXPECT_EQ(host.sent(0x103B8, 0), 2u);
}

TEST_F(IceProtectionStateTest, EngineTwoUsesTheRightBleed) {
    bleed_air(true, false);
    state.engine_anti_ice_switch_2 = 1;
    state.engine_anti_ice_valve_2 = 100;
    pre_update(deice_eng_sw2_tz_gauge);
    EXPECT_EQ(host.sent(0x103B9), 0u);
    bleed_air(false, true);
    pre_update(deice_eng_sw2_tz_gauge);
    EXPECT_EQ(host.sent(0x103B9, 1), 1u);
}

TEST_F(IceProtectionStateTest, AClosingValveStepsByTwoAndEndsAtZero) {
    state.engine_anti_ice_valve_1 = 37;
    int expected = 37;
    while (expected > 0) {
        pre_update(deice_eng_sw1_tz_gauge);
        expected = expected < 3 ? 0 : expected - 2;
        ASSERT_EQ(state.engine_anti_ice_valve_1, expected);
    }
    EXPECT_EQ(expected, 0);
    pre_update(deice_eng_sw1_tz_gauge);
    EXPECT_EQ(state.engine_anti_ice_valve_1, 0);  // no wrap

    state.engine_anti_ice_valve_1 = 37;
    state.dc_bus_powered = 0;
    pre_update(deice_eng_sw1_tz_gauge);
    EXPECT_EQ(state.engine_anti_ice_valve_1, 37);  // holds without its bus
}

TEST_F(IceProtectionStateTest, WingValvesOpenOnlyInFlightWithBleedAirAndTheirBus) {
    bleed_air(true, true);
    state.wing_valve_switch_left = 1;
    state.wing_valve_switch_right = 1;
    host.vars[60] = 1.0;
    cycles(deice_wing_valves_tz_gauge, 5);
    EXPECT_EQ(state.wing_valve_left, 0);  // on the ground
    host.vars[60] = 0.0;
    state.pp22_powered = 0;
    cycles(deice_wing_valves_tz_gauge, 99);
    EXPECT_EQ(state.wing_valve_left, 99);
    EXPECT_EQ(state.wing_valve_right, 0);
    EXPECT_EQ(host.sent(0x10321), 0u);
    pre_update(deice_wing_valves_tz_gauge);
    EXPECT_EQ(state.wing_valve_left, 100);
    EXPECT_EQ(host.sent(0x10321), 1u);  // structural de-ice toggled on, the same cycle
    host.vars[905] = 1.0;
    EXPECT_FALSE(shown(deice_wing_valves_tz_gauge, 5));
    EXPECT_TRUE(shown(deice_wing_valves_tz_gauge, 6));

    state.bleed_valve_right = 0;
    state.pp22_powered = 1;
    cycles(deice_wing_valves_tz_gauge, 3);
    EXPECT_EQ(state.wing_valve_right, 0);  // no bleed air on that side

    state.wing_valve_switch_left = 0;
    state.pp21_powered = 0;
    host.vars[905] = 1.0;
    pre_update(deice_wing_valves_tz_gauge);
    EXPECT_EQ(state.wing_valve_left, 100);  // holds without its bus
    EXPECT_EQ(host.sent(0x10321), 2u);      // and no longer counts as open
    EXPECT_FALSE(shown(deice_wing_valves_tz_gauge, 6));
}

TEST_F(IceProtectionStateTest, HotBleedAirHeatsTheDuctToTwoHundredAndTheLeftWingToFifty) {
    bleed_air(false, true);
    state.wing_valve_right = 100;
    state.wing_duct_temperature = 198.5f;
    pre_update(deice_wing_ductemp_tz_gauge);
    EXPECT_EQ(state.wing_duct_temperature, 198.75f);
    pre_update(deice_wing_ductemp_tz_gauge);
    EXPECT_EQ(state.wing_duct_temperature, 200.0f);  // 199 or more
    EXPECT_EQ(state.wing_duct_temperature_shown, 200);

    pre_update(deice_wing_temp_tz_gauge);  // the right wing does not heat the gauge's skin
    EXPECT_FLOAT_EQ(state.wing_skin_temperature, 15.0f);
    bleed_air(true, false);
    state.wing_valve_left = 100;
    pre_update(deice_wing_temp_tz_gauge);
    EXPECT_FLOAT_EQ(state.wing_skin_temperature, 15.005f);
    state.wing_skin_temperature = 49.995f;
    pre_update(deice_wing_temp_tz_gauge);
    EXPECT_EQ(state.wing_skin_temperature, 50.0f);
}

TEST_F(IceProtectionStateTest, ShownTemperaturesAreLimitedToTheirDials) {
    struct Case {
        float duct;
        int16_t duct_shown;
        float skin;
        float skin_shown;
    };
    const Case cases[] = {
        {-25.0f, -20, -60.0f, -50.0f},
        {300.0f, 270, 160.0f, 150.0f},
        {-19.9f, -19, 149.5f, 149.5f},
    };
    host.vars[341] = std::numeric_limits<double>::quiet_NaN();
    host.vars[350] = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : cases) {
        state.wing_duct_temperature = c.duct;
        state.wing_skin_temperature = c.skin;
        pre_update(deice_wing_ductemp_tz_gauge);
        pre_update(deice_wing_temp_tz_gauge);
        EXPECT_EQ(state.wing_duct_temperature, c.duct);  // air that is no number: held
        EXPECT_EQ(state.wing_duct_temperature_shown, c.duct_shown);
        EXPECT_EQ(state.wing_skin_temperature_shown, c.skin_shown);
    }
    state.emergency_battery_bus_powered = 0;
    pre_update(deice_wing_ductemp_tz_gauge);
    pre_update(deice_wing_temp_tz_gauge);
    EXPECT_EQ(state.wing_duct_temperature_shown, -20);
    EXPECT_EQ(state.wing_skin_temperature_shown, -50.0f);
}

}  // namespace
}  // namespace zentavio
