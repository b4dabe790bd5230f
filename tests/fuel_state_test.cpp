// Fuel values published for systems not built yet (the fuel pumps read the main-tank
// contents, the warning panel the fuel temperature test values), read from the state
// block after the gauges ran as the simulator runs them.
#include "tests/module_fixture.h"

namespace zentavio {

extern GAUGEHDR fuel_qtty_main_left_tz_gauge;
extern GAUGEHDR fuel_qtty_main_right_tz_gauge;
extern GAUGEHDR fuel_heat_tz_gauge;
extern GAUGEHDR fuel_temp_left_tz_gauge;

namespace {

class FuelStateTest : public testing::ModuleTest {};

TEST_F(FuelStateTest, TheMainTankContentsArePublishedWithoutTheInstrumentSupply) {
    host.vars[306] = 6.7;
    host.vars[292] = 1000;
    host.vars[291] = 4194304;
    host.vars[298] = 10;  // the right side's larger tank is its auxiliary one
    host.vars[300] = 500;
    host.vars[299] = 8388608;
    pre_update(fuel_qtty_main_left_tz_gauge);
    pre_update(fuel_qtty_main_right_tz_gauge);
    EXPECT_NEAR(state.main_tank_1_kg, 1517.55, 1e-9);
    EXPECT_NEAR(state.fuel_main_1_litres, 1920, 1e-9);
    EXPECT_NEAR(state.main_tank_2_kg, 6.7 / 3.84 * 0.453 * 1920, 1e-9);
    EXPECT_EQ(state.fuel_main_1_shown, 0.0);  // the needle waits for the AC instrument bus
}

TEST_F(FuelStateTest, TheLeftColdTestTogglesAndTheRightOneCountsDownFromTen) {
    const auto press = [](int x) { click(fuel_heat_tz_gauge, x, 60); };
    press(20);
    EXPECT_EQ(state.fuel_heat_left_a, 1);
    pre_update(fuel_heat_tz_gauge);
    EXPECT_EQ(state.fuel_heat_left_a, 1);  // held until pressed again or reset
    press(20);
    EXPECT_EQ(state.fuel_heat_left_a, 0);

    press(80);
    EXPECT_EQ(state.fuel_heat_right_a, 10);
    int cycles_at_one = 0;
    for (int i = 0; i < 12; ++i) {
        pre_update(fuel_heat_tz_gauge);
        cycles_at_one += state.fuel_heat_right_a == 1;
    }
    EXPECT_EQ(cycles_at_one, 1);
    EXPECT_EQ(state.fuel_heat_right_a, 0);

    press(80);
    pre_update(fuel_heat_tz_gauge);
    press(80);  // pressed again within the ten cycles: off
    EXPECT_EQ(state.fuel_heat_right_a, 0);

    press(20);
    press(50);   // left hot
    press(110);  // right hot
    EXPECT_EQ(state.fuel_heat_left_b, 1);
    EXPECT_EQ(state.fuel_heat_right_b, 1);
    click(fuel_heat_tz_gauge, 20, 180);
    EXPECT_EQ(state.fuel_heat_left_a, 0);
    EXPECT_EQ(state.fuel_heat_left_b, 0);
    EXPECT_EQ(state.fuel_heat_right_b, 1);
}

TEST_F(FuelStateTest, TheFuelTemperatureIsComputedAlsoWithoutDc) {
    host.vars[561] = 626.67;
    pre_update(fuel_temp_left_tz_gauge);
    EXPECT_FLOAT_EQ(state.fuel_temperature_left, 50.0004f);
    EXPECT_EQ(state.fuel_temp_1_shown, -100.0);  // falling; the needle's clamp holds it at -80
}

}  // namespace
}  // namespace zentavio
