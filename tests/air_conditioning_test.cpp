// Air supply and conditioning through the panels: bleed valves, air-conditioning valves,
// ventilation, temperature controller and indicators.
#include "tests/air_fixture.h"

namespace zentavio::testing {
namespace {

// Names of the gauges these tests read through lit and value and drive through clicks.
constexpr const char* bleed = "air_mainvalves_tz";
constexpr const char* valve_left = "airc_valve_left_tz";
constexpr const char* valve_right = "airc_valve_right_tz";
constexpr const char* controller = "aircondtemp_ctrl_tz";

// Counts the played_once calls of `sound` logged after the position `since`, taken from
// log_position before the actions under test.
size_t played(AirTest& t, const char* sound, size_t since) {
    return t.host().sound_device().calls_since(sound, since).played_once;
}

// --- Bleed valves -----------------------------------------------------------------------------

TEST_F(AirTest, BleedValvesOpenInOneHundredCyclesOnceDcIsPowered) {
    using namespace bleed_panel;
    // Starts with DC off, so the bleed travel counts from the cycle the batteries come on.
    master_off();
    cycles(1);
    EXPECT_FALSE(lit(bleed, flow_closed_left));  // no indicator without DC
    click("elec_mas_sw_tz", 90, 20);           // on the batteries
    cycles(1);
    EXPECT_FALSE(lit(bleed, flow_closed_left));  // travel 1
    EXPECT_TRUE(lit(bleed, guard_closed_left));
    EXPECT_TRUE(lit(bleed, switch_o_right));
    EXPECT_FALSE(lit(bleed, switch_f_right));
    // One step of travel a cycle with DC: 1 after the first cycle, 99 here, so no open indicator
    // yet on either side.
    cycles(98);  // travel 99
    EXPECT_FALSE(lit(bleed, flow_open_left));
    EXPECT_FALSE(lit(bleed, flow_open_right));
    // The hundredth cycle lights both open indicators together.
    cycles(1);
    EXPECT_TRUE(lit(bleed, flow_open_left));
    EXPECT_TRUE(lit(bleed, flow_open_right));
    EXPECT_FALSE(lit(bleed, red_lamp));

    // Without DC the indicators go dark; the next test shows the travel itself is kept.
    master_off();
    cycles(1);
    EXPECT_FALSE(lit(bleed, flow_open_left));  // dark without DC
}

TEST_F(AirTest, ClosingABleedValveTakesTheGuardAndTheSwitchAndTheGuardClanksShutOverO) {
    using namespace bleed_panel;
    // Both valves fully open first.
    cycles(100);
    size_t before = host().sound_device().log_position();
    bleed_lower_left();  // guard closed over O: nothing
    lift_bleed_guard_left();
    cycles(1);
    EXPECT_TRUE(lit(bleed, guard_lifted_left));
    EXPECT_FALSE(lit(bleed, guard_closed_left));
    EXPECT_TRUE(lit(bleed, switch_o_left));
    // Lowering while the guard is closed over O made no click, and lifting the guard made none
    // either.
    EXPECT_EQ(played(*this, "CLICK", before), 0u);

    bleed_upper_left();  // to F
    bleed_upper_left();  // already at F: nothing
    EXPECT_EQ(played(*this, "CLICK", before), 1u);
    // Closing runs at 2 a cycle: 49 cycles take 100 down to 2, so the closed indicator waits for
    // one more cycle.
    cycles(49);  // 100 - 2 x 49 = 2
    EXPECT_TRUE(lit(bleed, switch_f_left));
    EXPECT_FALSE(lit(bleed, flow_closed_left));
    EXPECT_TRUE(lit(bleed, flow_open_right));  // the other side stays open
    cycles(1);
    EXPECT_TRUE(lit(bleed, flow_closed_left));

    // New baseline, so the counts below cover only the moves back to O.
    before = host().sound_device().log_position();
    bleed_lower_left();  // back to O, guard still lifted
    EXPECT_EQ(played(*this, "CLICK", before), 1u);
    EXPECT_EQ(played(*this, "CACHEMETAL", before), 0u);
    cycles(1);
    EXPECT_TRUE(lit(bleed, guard_lifted_left));
    // With the switch already at O, a second lower closes the guard, and the only new sound is
    // CACHEMETAL.
    bleed_lower_left();  // the guard closes over O
    EXPECT_EQ(played(*this, "CACHEMETAL", before), 1u);
    EXPECT_EQ(played(*this, "CLICK", before), 1u);
    cycles(1);
    EXPECT_TRUE(lit(bleed, guard_closed_left));
    EXPECT_FALSE(lit(bleed, guard_lifted_left));
}

TEST_F(AirTest, WithoutDcTheBleedTravelHolds) {
    using namespace bleed_panel;
    cycles(50);
    master_off();
    // The 50 steps of travel are held through 200 cycles without DC; back on the batteries 49 more
    // give 99, and the next cycle gives 100.
    cycles(200);
    click("elec_mas_sw_tz", 90, 20);  // back on the batteries
    cycles(49);
    EXPECT_FALSE(lit(bleed, flow_open_left));  // 50 + 49
    cycles(1);
    EXPECT_TRUE(lit(bleed, flow_open_left));
}

// --- Air-conditioning valves ------------------------------------------------------------------

TEST_F(AirTest, OnTheGroundTheAirConditioningValvesOpenInFiftyOneCycles) {
    using namespace valve_gauge;
    // On the ground a valve opens 5 a cycle: 250 after 50 cycles, 255 and green on the 51st.
    cycles(1);
    EXPECT_FALSE(lit(valve_left, amber));  // 5 after the first cycle
    cycles(49);                            // 250
    EXPECT_FALSE(lit(valve_left, green));
    EXPECT_FALSE(lit(valve_right, green));
    EXPECT_TRUE(lit(valve_left, switch_m));
    cycles(1);
    EXPECT_TRUE(lit(valve_left, green));
    EXPECT_TRUE(lit(valve_right, green));

    // Back down at A: 50 cycles take 255 to 5, the 51st closes it and lights amber, while the
    // right valve stays green.
    aircond_left_to_a();
    cycles(50);
    EXPECT_TRUE(lit(valve_left, switch_a));
    EXPECT_FALSE(lit(valve_left, amber));  // 5
    cycles(1);
    EXPECT_TRUE(lit(valve_left, amber));
    EXPECT_TRUE(lit(valve_right, green));
}

TEST_F(AirTest, TakeOffPowerClosesTheValvesAboveNinetyFivePercentOfThrottle) {
    using namespace valve_gauge;
    cycles(51);
    // At exactly 0.95 the valves stay open; the limit is strictly above it.
    throttles(0.95);
    cycles(1);
    EXPECT_TRUE(lit(valve_left, green));
    throttles(0.9501);
    cycles(1);
    EXPECT_FALSE(lit(valve_left, green));
    EXPECT_FALSE(lit(valve_right, green));
    // Both valves close at once and reach amber after 51 cycles in all.
    cycles(50);
    EXPECT_TRUE(lit(valve_left, amber));
    EXPECT_TRUE(lit(valve_right, amber));
}

TEST_F(AirTest, AfterTouchdownTheValvesHoldOneCycleThenCloseUntilBelow25Knots) {
    using namespace valve_gauge;
    // Both valves fully open before the latch is set.
    cycles(51);
    host().set_var(60, 0.0);  // airborne: the latch is set, the valves hold in flight
    cycles(20);
    EXPECT_TRUE(lit(valve_left, green));
    host().set_var(60, 1.0);
    host().set_var(61, 120.0);
    cycles(1);
    EXPECT_TRUE(lit(valve_left, green));   // the left gauge turns the latch: hold
    EXPECT_FALSE(lit(valve_right, green)); // the right one, after it, already closes
    cycles(1);
    EXPECT_FALSE(lit(valve_left, green));
    // At 25.0 the valves stay closed through 60 cycles; only 24.9 releases them, so the limit is
    // strictly below 25.
    host().set_var(61, 25.0);
    cycles(60);
    EXPECT_TRUE(lit(valve_left, amber));
    EXPECT_TRUE(lit(valve_right, amber));
    host().set_var(61, 24.9);
    cycles(1);
    EXPECT_FALSE(lit(valve_left, amber));
    EXPECT_FALSE(lit(valve_right, amber));
    // Released at 24.9, they take the usual 51 cycles back to green.
    cycles(50);
    EXPECT_TRUE(lit(valve_left, green));
}

TEST_F(AirTest, TheOverheatButtonLightsItsLampUntilItsSwitchIsSetToA) {
    using namespace valve_gauge;
    const size_t before = host().sound_device().log_position();
    overheat_left();
    overheat_right();
    // The overheat buttons make no CLICK, unlike the valve switches.
    EXPECT_EQ(played(*this, "CLICK", before), 0u);
    cycles(1);
    EXPECT_TRUE(lit(valve_left, overheat));
    EXPECT_TRUE(lit(valve_right, overheat));
    // 60 cycles are more than the 51 an opening takes, so green shows the valve opened with the
    // overheat lamp lit.
    cycles(60);
    EXPECT_TRUE(lit(valve_left, green));  // the overheat does not close the valve

    aircond_right_to_a();
    cycles(1);
    EXPECT_FALSE(lit(valve_right, overheat));
    EXPECT_TRUE(lit(valve_left, overheat));
    aircond_left_to_m();  // already at M: the lamp stays
    master_off();
    cycles(1);
    // The overheat indication outlives the loss of DC: dark here, lit again once the batteries are
    // back.
    EXPECT_FALSE(lit(valve_left, overheat));  // dark without DC, still indicated
    click("elec_mas_sw_tz", 90, 20);
    cycles(1);
    EXPECT_TRUE(lit(valve_left, overheat));
    // Only an actual move to A clears the left lamp.
    aircond_left_to_a();
    cycles(1);
    EXPECT_FALSE(lit(valve_left, overheat));
}

TEST_F(AirTest, ValveSwitchesClickOnlyWhenTheyMove) {
    const size_t before = host().sound_device().log_position();
    aircond_left_to_m();
    aircond_left_to_a();
    aircond_left_to_a();
    aircond_left_to_m();
    // The first M and the second A find the switch already there, so only M to A and A to M click:
    // 2.
    EXPECT_EQ(played(*this, "CLICK", before), 2u);
}

// --- Ventilation --------------------------------------------------------------------------------

TEST_F(AirTest, VentilationLampsLightOnTheGeneratorBusUntilTheValvesAreFullyOpen) {
    click("vent_indiv_tz", 110, 50);  // M
    cycles(1);
    EXPECT_TRUE(lit("vent_indiv_tz", 2));
    // Lamp 2 lights at M on the batteries, while lamp 3 waits for ground power.
    EXPECT_FALSE(lit("vent_indiv_tz", 3));  // on batteries: no PP.31
    ground_power();
    EXPECT_TRUE(lit("vent_indiv_tz", 3));
    EXPECT_TRUE(lit("vent_indiv_tz", 4));
    // Once both valves reach 255 lamps 3 and 4 go out.
    cycles(49);  // both valves at 255
    EXPECT_FALSE(lit("vent_indiv_tz", 3));
    EXPECT_FALSE(lit("vent_indiv_tz", 4));
    // The right valve moving off full open lights lamp 4 again.
    aircond_right_to_a();
    cycles(1);
    EXPECT_TRUE(lit("vent_indiv_tz", 4));
    // Clicking lower on the same switch selects A: lamp 1 lights and lamp 4 goes out.
    click("vent_indiv_tz", 110, 20);  // A
    cycles(1);
    EXPECT_TRUE(lit("vent_indiv_tz", 1));
    EXPECT_FALSE(lit("vent_indiv_tz", 4));
}

TEST_F(AirTest, TheAntiFogSwitchMovesWithAClick) {
    const size_t before = host().sound_device().log_position();
    click("vent_fog_tz", 40, 50);
    click("vent_fog_tz", 40, 50);
    cycles(1);
    EXPECT_TRUE(lit("vent_fog_tz", 2));
    EXPECT_FALSE(lit("vent_fog_tz", 1));
    click("vent_fog_tz", 40, 20);
    cycles(1);
    EXPECT_TRUE(lit("vent_fog_tz", 1));
    // The second click at the same place finds the switch already moved, so two sounds: the first
    // move and the move back.
    EXPECT_EQ(played(*this, "CLICK", before), 2u);
}

// --- Temperature controller and indicators ------------------------------------------------------

TEST_F(AirTest, AManualClickThrowsTheLeverForTwelveCyclesThenItRestsAtArret) {
    using namespace temperature_controller;
    const size_t before = host().sound_device().log_position();
    press_cockpit_froid();
    press_cockpit_froid();  // held: no second click
    // The repeated press while held adds no click, so one in all.
    EXPECT_EQ(played(*this, "CLICK", before), 1u);
    // The thrown lever holds 12 cycles: FROID after 11, ARRET after the 12th; the cabin channel
    // stays in AUTO throughout.
    cycles(11);
    EXPECT_TRUE(lit(controller, cockpit_froid));
    EXPECT_FALSE(lit(controller, cockpit_auto));
    EXPECT_TRUE(lit(controller, cabin_auto));
    cycles(1);
    EXPECT_TRUE(lit(controller, cockpit_arret));
    EXPECT_FALSE(lit(controller, cockpit_froid));

    press_cockpit_chaud();
    cycles(1);
    EXPECT_TRUE(lit(controller, cockpit_chaud));
    EXPECT_EQ(played(*this, "CLICK", before), 2u);  // it left ARRET
    select_cockpit_auto();
    select_cockpit_auto();
    select_cockpit_arret();
    // Of the three selections only two move the lever, so the count goes from 2 to 4.
    EXPECT_EQ(played(*this, "CLICK", before), 4u);
}

TEST_F(AirTest, HoldingTheButtonKeepsTheLeverThrown) {
    using namespace temperature_controller;
    press_cockpit_froid();
    for (int i = 0; i < 40; ++i) {
        cycles(1);
        press_cockpit_froid();  // the area repeats while the button is held
    }
    // The 12-cycle count starts from the last press: still FROID 11 cycles after it, ARRET one
    // cycle later.
    cycles(11);
    EXPECT_TRUE(lit(controller, cockpit_froid));
    cycles(1);
    EXPECT_TRUE(lit(controller, cockpit_arret));
}

TEST_F(AirTest, SelectorsTurnOneMarkPerClickWithinTheirDial) {
    using namespace temperature_controller;
    cycles(1);
    // The cabin selector starts at 30 and moves one mark a click: 45 up gives 75, 10 more stop at
    // the dial's top of 80, 100 down stops at 0; the cockpit selector stays at 30.
    EXPECT_EQ(value(controller, cabin_selector), 30.0);
    cabin_selector_up(45);
    cycles(1);
    EXPECT_EQ(value(controller, cabin_selector), 75.0);
    cabin_selector_up(10);
    cycles(1);
    EXPECT_EQ(value(controller, cabin_selector), 80.0);
    cabin_selector_down(100);
    cycles(1);
    EXPECT_EQ(value(controller, cabin_selector), 0.0);
    EXPECT_EQ(value(controller, cockpit_selector), 30.0);
}

TEST_F(AirTest, InAutoTheDuctRunsWarmAndFallsAsTheCompartmentApproachesTheSelection) {
    regulating();  // once: compartment 15.001, duct 15.5
    cycles(60);
    // The compartment rises 0.001 a cycle: 15.001 plus 60 cycles gives 15.061.
    EXPECT_EQ(cabin_duct(), 41.0);  // 22 - 15.061 + 35
    EXPECT_EQ(value("airductemp_cockpit_tz", 1), 41.0);
    // Worked on: after 1060 cycles the compartment is 16.061, read as 16, and the duct 22 - 16.061
    // + 35 = 40.939, read as 40; after 6060 cycles 21.061 and 35.939 give 21 and 35.
    cycles(1000);
    EXPECT_EQ(cabin_temperature(), 16.0);
    EXPECT_EQ(cabin_duct(), 40.0);
    cycles(5000);
    EXPECT_EQ(cabin_temperature(), 21.0);
    EXPECT_EQ(cabin_duct(), 35.0);
}

TEST_F(AirTest, BleedAirNeedsThirtyPercentOfTurbineSpeed) {
    ground_power();
    host().set_var(625, 29.99);
    cycles(110);
    // Just under 30 the duct stays at 15 even after 110 cycles; at 30.0 it rises to 17 within four
    // cycles.
    EXPECT_EQ(cabin_duct(), 15.0);  // no air supply: the duct holds
    host().set_var(625, 30.0);
    cycles(4);
    EXPECT_EQ(cabin_duct(), 17.0);
}

TEST_F(AirTest, RegulationNeedsTheAcInstrumentBus) {
    ground_power();
    engines(35);
    click("elec_conv_tz", 60, 50);  // no converter selected: the inverter feeds no instruments
    cycles(120);
    // The duct holds at 15 without the AC instrument bus, while the cabin drifts to 14.
    EXPECT_EQ(cabin_duct(), 15.0);
    EXPECT_EQ(cabin_temperature(), 14.0);  // drifting to an outside air at 0
}

TEST_F(AirTest, WithoutAirSupplyTheCompartmentsTakeTheOutsideAirTemperature) {
    host().set_var(341, -5.0);
    cycles(5500);
    // The drift is 0.001 a cycle: 5.5 degrees over 5500 cycles.
    EXPECT_EQ(cabin_temperature(), 9.0);  // 15 - 5.5
    EXPECT_EQ(cockpit_temperature(), 9.0);
    EXPECT_EQ(cabin_duct(), 15.0);
}

TEST_F(AirTest, ArretKeepsCoolingInTheLastManualDirection) {
    regulating();
    press_cabin_froid();
    cycles(12);
    EXPECT_TRUE(lit(controller, temperature_controller::cabin_arret));
    // After the 12-cycle throw, ARRET keeps cooling: 15.001 - 0.0025 x 2012 = 9.971, read as 9.
    cycles(2000);  // 15.001 - 0.0025 x 2012
    EXPECT_EQ(cabin_temperature(), 9.0);
    EXPECT_EQ(cabin_duct(), 15.0);
}

TEST_F(AirTest, AManualClickOnOneChannelTurnsTheOtherHeldLeverToChaud) {
    using namespace temperature_controller;
    regulating();
    press_cockpit_froid();
    cycles(3);
    EXPECT_TRUE(lit(controller, cockpit_froid));
    press_cabin_froid();
    cycles(1);
    EXPECT_TRUE(lit(controller, cockpit_chaud));
    EXPECT_TRUE(lit(controller, cabin_froid));
    cycles(20);
    EXPECT_TRUE(lit(controller, cockpit_arret));
    cycles(1000);  // warming since the cabin click
    // The cockpit has warmed to 17 while the cabin has cooled to 12.
    EXPECT_EQ(cockpit_temperature(), 17.0);
    EXPECT_EQ(cabin_temperature(), 12.0);
    EXPECT_EQ(value("airductemp_cockpit_tz", 1), 55.0);
}

TEST_F(AirTest, IndicatorsShowWholeDegreesAndRestAtTheBottomWithoutTheEmergencyBus) {
    host().set_var(341, -80.0);
    cycles(1);
    // At -80 outside the same 0.001 a cycle applies: 15 - 0.001 x 15501 = -0.501 after the longer
    // run.
    EXPECT_EQ(cabin_temperature(), 14.0);  // 14.999: the whole number
    cycles(15500);
    EXPECT_EQ(cabin_temperature(), -0.0);  // -0.501 truncates toward zero
    EXPECT_EQ(value("airductemp_cabin_tz", 1), 15.0);
    master_off();
    cycles(1);
    // Without the emergency bus the indicators rest at their bottom stops: -70 for a duct, -20 for
    // a compartment.
    EXPECT_EQ(value("airductemp_cabin_tz", 1), -70.0);
    EXPECT_EQ(value("aircondtemp_cockpit_tz", 1), -20.0);
}

}  // namespace
}  // namespace zentavio::testing
