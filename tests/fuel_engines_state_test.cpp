// Fuel feed and engine behaviour that only other systems' variables can start (the main
// tank contents, an engine fire, the night lighting, cocks and pumps set by the easy-start
// function), with this test in those systems' place: it writes the state block and drives
// the gauges as the simulator would.
#include "tests/module_fixture.h"

namespace zentavio {

extern GAUGEHDR fuel_press_tz_gauge;
extern GAUGEHDR fuel_pumps_lh_tz_gauge;
extern GAUGEHDR fuel_pumps_rh_tz_gauge;
extern GAUGEHDR thr_hpbp_left_tz_gauge;
extern GAUGEHDR thr_hpbp_right_tz_gauge;
extern GAUGEHDR engstart_volt_tz_gauge;

namespace {

class FuelEnginesStateTest : public testing::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        state.dc_bus_powered = 1;
        state.emergency_battery_bus_powered = 1;
        host.vars[307] = 4;
        host.vars[906] = 5;
        host.vars[560] = 1.0;
        host.vars[570] = 1.0;
    }
    static double value(GAUGEHDR& g, int k) {
        ELEMENT_HEADER* e = element(g, k);
        if (e->element_type == ELEMENT_KIND_MOVING_IMAGE) {
            auto* m = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e);
            return m->y.update_cb(e);
        }
        return reinterpret_cast<ELEMENT_NEEDLE*>(e)->update_cb(e);
    }
};

// Main tank below 200 kg: the amber lamp (with the DC bus) and the main emergency pump in auto.
TEST_F(FuelEnginesStateTest, ALowMainTankLightsTheAmberLampAndStartsTheMainEmergencyPumpInAuto) {
    for (const double kg : {200.0, 199.9}) {
        state.main_tank_2_kg = kg;
        pre_update(fuel_pumps_rh_tz_gauge);
        const bool low = kg < 200.0;
        EXPECT_EQ(shown(fuel_pumps_rh_tz_gauge, 21), low) << kg;
        EXPECT_EQ(state.main_emergency_pump_2_running, low) << kg;
    }
    state.dc_bus_powered = 0;
    pre_update(fuel_pumps_rh_tz_gauge);
    EXPECT_FALSE(shown(fuel_pumps_rh_tz_gauge, 21));
    EXPECT_EQ(state.main_emergency_pump_2_running, 1);  // on the emergency battery bus
    state.emergency_battery_bus_powered = 0;
    pre_update(fuel_pumps_rh_tz_gauge);
    EXPECT_EQ(state.main_emergency_pump_2_running, 0);
}

// In auto the aux pump starts at 10 psi; it stops at 24 psi unless the aux emergency
// pump is switched on; a closed HP cock stops it.
TEST_F(FuelEnginesStateTest, TheAuxPumpInAutoStartsOnLowPressureAndStopsOnRegainedPressure) {
    state.fuel_pressure_1 = 101;
    pre_update(fuel_pumps_lh_tz_gauge);
    EXPECT_EQ(state.aux_pump_1_running, 0);
    state.fuel_pressure_1 = 100;
    pre_update(fuel_pumps_lh_tz_gauge);
    EXPECT_EQ(state.aux_pump_1_running, 1);
    state.fuel_pressure_1 = 250;
    pre_update(fuel_pumps_lh_tz_gauge);
    EXPECT_EQ(state.aux_pump_1_running, 1);  // the aux emergency switch is on
    state.aux_emergency_pump_1_switch = 0;
    state.fuel_pressure_1 = 239;
    pre_update(fuel_pumps_lh_tz_gauge);
    EXPECT_EQ(state.aux_pump_1_running, 1);
    state.fuel_pressure_1 = 240;
    pre_update(fuel_pumps_lh_tz_gauge);
    EXPECT_EQ(state.aux_pump_1_running, 0);
    state.fuel_pressure_1 = 50;
    state.hp_cock_open_1 = 0;
    pre_update(fuel_pumps_lh_tz_gauge);
    EXPECT_EQ(state.aux_pump_1_running, 0);
}

TEST_F(FuelEnginesStateTest, ThePressureNeedlesClampIntoTheDialAndWriteItBack) {
    state.fuel_pressure_1_shown = 600;
    state.fuel_pressure_2_shown = -40;
    EXPECT_EQ(value(fuel_press_tz_gauge, 1), 500.0);
    EXPECT_EQ(value(fuel_press_tz_gauge, 5), 0.0);
    EXPECT_EQ(state.fuel_pressure_1_shown, 500);
    EXPECT_EQ(state.fuel_pressure_2_shown, 0);
    state.starter_supply_voltage = 200;
    EXPECT_EQ(value(engstart_volt_tz_gauge, 1), 130.0);
    EXPECT_EQ(state.starter_supply_voltage, 130);
}

TEST_F(FuelEnginesStateTest, WithoutTheAcInstrumentBusTheNeedlesFreeze) {
    state.ac_instrument_bus_powered = 1;
    pre_update(fuel_press_tz_gauge);
    EXPECT_EQ(state.fuel_pressure_1_shown, state.fuel_pressure_1);
    const int16_t frozen = state.fuel_pressure_1_shown;
    state.ac_instrument_bus_powered = 0;
    pre_update(fuel_press_tz_gauge);
    EXPECT_NE(state.fuel_pressure_1, frozen);
    EXPECT_EQ(state.fuel_pressure_1_shown, frozen);
}

TEST_F(FuelEnginesStateTest, AtNightThePanelsShowTheirNightImages) {
    state.panel_night_lighting = 1;
    pre_update(fuel_press_tz_gauge);
    pre_update(fuel_pumps_lh_tz_gauge);
    pre_update(thr_hpbp_left_tz_gauge);
    for (int k : {3, 4, 5}) EXPECT_TRUE(shown(fuel_press_tz_gauge, k)) << k;
    EXPECT_TRUE(shown(fuel_pumps_lh_tz_gauge, 4));    // aux pump auto, night
    EXPECT_FALSE(shown(fuel_pumps_lh_tz_gauge, 1));
    EXPECT_TRUE(shown(fuel_pumps_lh_tz_gauge, 20));   // aux emergency on, night
    for (int k = 18; k <= 22; ++k) EXPECT_TRUE(shown(thr_hpbp_left_tz_gauge, k)) << k;
    for (int k = 11; k <= 15; ++k) EXPECT_FALSE(shown(thr_hpbp_left_tz_gauge, k)) << k;
    EXPECT_TRUE(shown(thr_hpbp_left_tz_gauge, 24));   // LP open, night
    EXPECT_FALSE(shown(thr_hpbp_left_tz_gauge, 17));
    EXPECT_TRUE(shown(thr_hpbp_left_tz_gauge, 7));    // start selector off, night
    EXPECT_TRUE(shown(thr_hpbp_left_tz_gauge, 10));   // master switch down, night
    state.panel_night_lighting = 0;
    pre_update(thr_hpbp_left_tz_gauge);
    EXPECT_TRUE(shown(thr_hpbp_left_tz_gauge, 11));
    EXPECT_FALSE(shown(thr_hpbp_left_tz_gauge, 18));
}

// During a fire the HP cock closes in one click whatever the throttle.
TEST_F(FuelEnginesStateTest, DuringAFireTheHpCockClosesInOneClick) {
    host.vars[558] = 0.8;
    state.engine_1_fire = 1;
    click(thr_hpbp_left_tz_gauge, 60, 280);
    EXPECT_EQ(state.hp_cock_open_1, 0);
    EXPECT_EQ(host.sent(0x101AF), 1u);
    host.vars[568] = 0.8;
    state.engine_2_fire = 0;
    click(thr_hpbp_right_tz_gauge, 20, 280);
    EXPECT_EQ(state.hp_cock_open_2, 1);  // no fire: the idle event only
    EXPECT_EQ(host.sent(0x101B4), 1u);
}

// The drawn lever during a fire follows the other engine's throttle while its own is open.
TEST_F(FuelEnginesStateTest, DuringAFireTheDrawnLeverFollowsTheOtherThrottleWithinItsTravel) {
    struct Case {
        double own, other, travel;
    };
    const Case cases[] = {{0.5, 0.25, 75.0}, {0.01, 0.25, 75.0}, {0.0, 0.25, 0.0}, {0.5, -0.5, 100.0}};
    state.engine_2_fire = 1;
    for (const Case& c : cases) {
        host.vars[568] = c.own;
        host.vars[558] = c.other;
        pre_update(thr_hpbp_right_tz_gauge);
        EXPECT_EQ(value(thr_hpbp_right_tz_gauge, 3), c.travel) << c.own << " " << c.other;
    }
}

// Set from outside (the easy-start function), a closed LP cock behind an open HP cock
// still cuts the mixture, and the drawn lever stays where it was.
TEST_F(FuelEnginesStateTest, AnLpCockClosedFromOutsideCutsTheMixtureAndHoldsTheLever) {
    host.vars[558] = 0.5;
    pre_update(thr_hpbp_left_tz_gauge);
    EXPECT_EQ(value(thr_hpbp_left_tz_gauge, 11), 50.0);
    state.lp_cock_open_1 = 0;
    host.vars[558] = 0.0;
    pre_update(thr_hpbp_left_tz_gauge);
    EXPECT_EQ(host.sent(0x101C3), 1u);
    EXPECT_EQ(host.sent(0x101BF), 0u);
    EXPECT_EQ(value(thr_hpbp_left_tz_gauge, 11), 50.0);
    EXPECT_TRUE(shown(thr_hpbp_left_tz_gauge, 16));
}

}  // namespace
}  // namespace zentavio
