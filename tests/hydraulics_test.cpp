// The hydraulic circuits, brakes, servo and emergency panels and the loss effects,
// driven through the panels as the simulator would, on batteries.
#include <algorithm>

#include "tests/hydraulics_fixture.h"

namespace zentavio::testing {
namespace {

// With the engines stopped on batteries, only red holds pressure after two cycles. Green, blue and
// yellow read zero, and the green and blue low-flow lamps show their first two images.
TEST_F(HydraulicsTest, EnginesStoppedOnlyTheRedAccumulatorHoldsPressure) {
    host().cycles(2);
    EXPECT_EQ(green(), 0.0);
    EXPECT_EQ(blue(), 0.0);
    EXPECT_EQ(yellow(), 0.0);
    EXPECT_EQ(red(), 2500.0);
    for (const char* gauge : {"hydrau_lowflow_g_tz", "hydrau_lowflow_b_tz"}) {
        EXPECT_TRUE(lit(gauge, 1)) << gauge;
        EXPECT_TRUE(lit(gauge, 2)) << gauge;
        EXPECT_FALSE(lit(gauge, 3)) << gauge;  // never lit
    }
    EXPECT_EQ(needle("hydrau_level_tz", 8), 50.0);  // green, gear up: last cycle's level
    EXPECT_TRUE(lit("servos_tz", 2));               // blue low pressure
    EXPECT_TRUE(lit("servos_tz", 4));               // green low pressure
    EXPECT_FALSE(lit("servos_tz", 1));
    EXPECT_TRUE(lit("hydrau_gbvalves_tz", 2));   // every valve open, on DC
    EXPECT_TRUE(lit("hydrau_gbvalves_tz", 18));  // guard closed
    EXPECT_FALSE(lit("hydrau_pump_red_tz", 4));
}

// Both engine pumps raise green and blue by 30 a cycle. After 46 cycles green reads 46 × 30 = 1380
// and the low-flow lamp is still lit. The 47th cycle gives 1410 and puts the lamp out, so its
// threshold lies between those two values.
TEST_F(HydraulicsTest, EnginePumpsBuildThirtyACycleOvershootAndSettle) {
    engines(60);
    host().cycles(46);
    EXPECT_EQ(green(), 1380.0);
    EXPECT_TRUE(lit("hydrau_lowflow_g_tz", 1));
    host().cycles(1);
    EXPECT_EQ(green(), 1410.0);
    EXPECT_FALSE(lit("hydrau_lowflow_g_tz", 1));
    EXPECT_FALSE(lit("hydrau_lowflow_b_tz", 2));
    // This runs on to cycle 85, where 85 × 30 = 2550 overshoots the settled 2500 by 50.
    host().cycles(85 - 47);
    EXPECT_EQ(green(), 2550.0);
    // The overshoot bleeds off 15 a cycle, from 2550 down to 2490. The next cycle returns pressure
    // to 2500, where it holds, and green and blue move in step throughout.
    for (double expected : {2535.0, 2520.0, 2505.0, 2490.0, 2500.0, 2500.0}) {
        host().cycles(1);
        EXPECT_EQ(green(), expected);
        EXPECT_EQ(blue(), expected);
    }
}

// The engine threshold is inclusive: 20.0 runs its pump and 19.99 does not. After three cycles
// green and blue read 3 × 30 = 90 from the single pump, and the low-flow lamp stays lit.
TEST_F(HydraulicsTest, APumpNeedsItsEngineAtTwentyPercent) {
    host().set_var(625, 19.99);
    host().set_var(644, 20.0);
    host().cycles(3);
    EXPECT_TRUE(lit("hydrau_lowflow_g_tz", 1));
    EXPECT_EQ(green(), 90.0);  // green 2 alone
    EXPECT_EQ(blue(), 90.0);
}

// Valve 0 sits under a guard, so its first press only lifts the guard and makes no click. The next
// press on it and one press on valve 1 each click.
TEST_F(HydraulicsTest, ClosingAValveTakesTwoClicksAndItsPumpDecaysBelowTwentyTravel) {
    engines(60);
    host().cycles(100);
    size_t before = host().sound_device().log_position();
    valve_down(0);  // lifts the guard only
    host().cycles(1);
    EXPECT_TRUE(lit("hydrau_gbvalves_tz", 17));
    EXPECT_FALSE(lit("hydrau_gbvalves_tz", 18));
    EXPECT_TRUE(lit("hydrau_gbvalves_tz", 10));  // still up
    EXPECT_EQ(sounds("CLICK", before), 0u);
    valve_down(0);
    valve_down(1);
    EXPECT_EQ(sounds("CLICK", before), 2u);
    host().cycles(1);  // travel 29: between the two indicator images
    EXPECT_TRUE(lit("hydrau_gbvalves_tz", 9));
    EXPECT_FALSE(flow_open_shown(0));
    EXPECT_FALSE(flow_closed_shown(0));
    host().cycles(9);  // travel 20: the pumps still deliver
    EXPECT_EQ(green(), 2500.0);
    // One more cycle takes the travel to 19, below 20, so green starts bleeding 15 a cycle (2500
    // to 2485) while blue still reads 2500.
    host().cycles(1);
    EXPECT_EQ(green(), 2485.0);
    EXPECT_EQ(blue(), 2500.0);
    // Nineteen more cycles finish the travel: valve 0's indicator shows closed and index 2 still
    // shows open.
    host().cycles(19);
    EXPECT_TRUE(flow_closed_shown(0));
    EXPECT_TRUE(flow_open_shown(2));

    // Valve 1 reopens without a guard, and the first press on valve 0 reopens it. The second press
    // on valve 0 lowers its still-lifted guard with the metal sound rather than a click, and the
    // fourth press changes nothing. That makes two clicks and one guard sound.
    before = host().sound_device().log_position();
    valve_up(1);  // reopens without the guard
    valve_up(0);
    valve_up(0);  // open and guard lifted: the guard goes down
    valve_up(0);  // nothing left to do
    EXPECT_EQ(sounds("CLICK", before), 2u);
    EXPECT_EQ(sounds("CACHEMETAL", before), 1u);
    host().cycles(1);
    EXPECT_TRUE(lit("hydrau_gbvalves_tz", 18));
    EXPECT_TRUE(lit("hydrau_gbvalves_tz", 12));  // green 2 up
    EXPECT_FALSE(flow_closed_shown(1));
}

// Valve travel is only driven with DC. With the supply cut at travel 25, twenty cycles pass with
// green held at 2500 and valve images 1 to 8 and the low-flow lamp dark, while image 9 keeps
// showing the switch down.
TEST_F(HydraulicsTest, WithoutDcTheValvesStopWhereTheyAreAndTheIndicatorsGoBlank) {
    engines(60);
    host().cycles(100);
    valve_down(0);
    valve_down(0);
    valve_down(1);
    host().cycles(5);  // travel 25
    dc_off();
    host().cycles(20);
    EXPECT_EQ(green(), 2500.0);  // the pumps go on behind the stopped valves
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(lit("hydrau_gbvalves_tz", k)) << k;
    EXPECT_FALSE(lit("hydrau_lowflow_g_tz", 1));
    EXPECT_TRUE(lit("hydrau_gbvalves_tz", 9));  // the switches still show down
    // Once back on, travel resumes from 25 rather than restarting. Five cycles reach 20 with
    // pressure still 2500, and the sixth, at travel 19, gives the first 15 drop to 2485.
    host().click("elec_mas_sw_tz", 90, 20);     // back on the onboard network
    host().cycles(5);
    EXPECT_EQ(green(), 2500.0);
    host().cycles(1);
    EXPECT_EQ(green(), 2485.0);
    EXPECT_TRUE(flow_open_shown(2));  // the indicators are back with the supply
}

// Each gear value runs for two cycles because the needle shows the previous cycle's level. In the
// table, values up to 2999 read 50, 3000 reads 52, 12000 reads 59 and anything above 12000 reads
// 60.
TEST_F(HydraulicsTest, TheGreenLevelNeedleFollowsTheGearOneCycleLate) {
    const std::pair<double, double> cases[] = {
        {0, 50}, {2999, 50}, {3000, 52}, {12000, 59}, {12001, 60}, {16383, 60}, {6024, 54},
    };
    for (const auto& [gear, level] : cases) {
        host().set_var(333, gear);
        host().cycles(1);
        host().cycles(1);
        EXPECT_EQ(needle("hydrau_level_tz", 8), level) << gear;
    }
    // A single cycle after the gear goes to 0, the needle still shows 54, the level computed for
    // 6024 in the last case.
    host().set_var(333, 0);
    host().cycles(1);
    EXPECT_EQ(needle("hydrau_level_tz", 8), 54.0);  // the cycle before
    EXPECT_EQ(needle("hydrau_level_tz", 7), 60.0);  // blue never changes
    // With DC off, the needle keeps its last value of 54, even after three cycles with the gear at
    // 16383.
    dc_off();
    host().set_var(333, 16383);
    host().cycles(3);
    EXPECT_EQ(needle("hydrau_level_tz", 8), 54.0);  // frozen without the panel supply
}

// Clicking the green test area latches lamp 1. Clicking the alarm switch at its current normal
// position is silent, so only the cancel click is heard. Cancel clears lamp 1 and shows the switch
// at image 3.
TEST_F(HydraulicsTest, TheLevelTestLightsTheLampUntilTheAlarmSwitchCancels) {
    host().click("hydrau_level_tz", 60, 160);  // green test
    host().cycles(1);
    EXPECT_TRUE(lit("hydrau_level_tz", 1));
    EXPECT_FALSE(lit("hydrau_level_tz", 2));
    size_t before = host().sound_device().log_position();
    host().click("hydrau_level_tz", 50, 40);  // already normal: silent
    host().click("hydrau_level_tz", 50, 90);  // cancel
    EXPECT_EQ(sounds("CLICK", before), 1u);
    host().cycles(1);
    EXPECT_FALSE(lit("hydrau_level_tz", 1));
    EXPECT_TRUE(lit("hydrau_level_tz", 3));
    EXPECT_FALSE(lit("hydrau_level_tz", 4));
    // A later test click latches the lamp again even though the switch stays at cancel.
    host().click("hydrau_level_tz", 60, 160);
    host().cycles(1);
    EXPECT_TRUE(lit("hydrau_level_tz", 1));  // the test latches again, the switch at cancel
}

// Selecting yellow pump 1 on the servo panel makes no click. The pump's command is 3 on the first
// cycle, with no pressure, and 1 on the second, when pressure starts at 30.
TEST_F(HydraulicsTest, YellowPump1StartsOnTheSecondCycleAndSawToothsAlone) {
    const size_t before = host().sound_device().log_position();
    select_yellow_pump_1();
    EXPECT_EQ(sounds("CLICK", before), 0u);  // the servo panel is silent
    host().cycles(1);                        // command 3
    EXPECT_EQ(yellow(), 0.0);
    EXPECT_FALSE(lit("hydrau_pump_yellow_tz", 3));
    host().cycles(1);  // command 1: running
    EXPECT_EQ(yellow(), 30.0);
    EXPECT_TRUE(lit("hydrau_pump_yellow_tz", 3));
    // 83 running cycles × 30 = 2490. From there, pressure saws between 2000 and 2485 over the next
    // 300 cycles instead of settling like the engine pumps.
    host().cycles(82);
    EXPECT_EQ(yellow(), 2490.0);
    double lowest = 5000, highest = 0;
    for (int i = 0; i < 300; ++i) {
        host().cycles(1);
        lowest = std::min(lowest, yellow());
        highest = std::max(highest, yellow());
    }
    EXPECT_EQ(lowest, 2000.0);
    EXPECT_EQ(highest, 2485.0);
    yellow_selector_area(4);  // no: from 4 only back to 3
    yellow_selector_area(3);
    // Switched off, yellow rests at 500 after 300 cycles and the running lamp goes out.
    host().cycles(300);
    EXPECT_EQ(yellow(), 500.0);  // resting on its off position
    EXPECT_FALSE(lit("hydrau_pump_yellow_tz", 3));
}

// The yellow pump panel's own selector changes only its images. Clicking position 1 when already
// there is silent, and moving to 2 clicks once and shows image 2. Yellow stays at zero after five
// cycles.
TEST_F(HydraulicsTest, TheYellowPumpPanelSelectorMovesOnlyItsImages) {
    const size_t before = host().sound_device().log_position();
    host().click("hydrau_pump_yellow_tz", 10, 20);  // already 1
    host().click("hydrau_pump_yellow_tz", 50, 20);
    EXPECT_EQ(sounds("CLICK", before), 1u);
    host().cycles(5);
    EXPECT_FALSE(lit("hydrau_pump_yellow_tz", 1));
    EXPECT_TRUE(lit("hydrau_pump_yellow_tz", 2));
    EXPECT_EQ(yellow(), 0.0);
}

// Pedal values up to 8000 draw nothing. Crossing to 8001 draws 50 from red once, 2500 to 2450, and
// holding the pedal for three cycles draws no more. Releasing to 8000 and pressing to 16383 counts
// as a new application, 2450 to 2400.
TEST_F(HydraulicsTest, EachBrakeApplicationDrawsOnceOnRedAndTheRedPumpRechargesIt) {
    host().set_var(320, 8000);
    host().cycles(2);
    EXPECT_EQ(red(), 2500.0);
    host().set_var(320, 8001);
    host().cycles(3);
    EXPECT_EQ(red(), 2450.0);
    EXPECT_EQ(needle("hydrau_brakes_stby_tz", 1), 400.0);  // green is lost: red takes the pedals
    EXPECT_EQ(needle("hydrau_brakes_stby_tz", 3), 2450.0);
    EXPECT_EQ(needle("hydrau_brakes_norm_tz", 1), 0.0);
    host().set_var(320, 8000);
    host().cycles(1);
    host().set_var(320, 16383);
    host().cycles(1);
    EXPECT_EQ(red(), 2400.0);
    host().set_var(320, 0);

    const size_t before = host().sound_device().log_position();
    // With the red pump selected, 24 cycles pass without charging. On the 25th cycle it adds 30
    // (2400 to 2430) and lamp 4 shows it charging.
    host().click("hydrau_pump_red_tz", 60, 120);  // selector 1
    EXPECT_EQ(sounds("CLICK", before), 1u);
    host().cycles(24);
    EXPECT_EQ(red(), 2400.0);
    EXPECT_FALSE(lit("hydrau_pump_red_tz", 4));
    host().cycles(1);  // run up: the first charge, 30 a cycle
    EXPECT_EQ(red(), 2430.0);
    EXPECT_TRUE(lit("hydrau_pump_red_tz", 4));
    EXPECT_TRUE(lit("hydrau_pump_red_tz", 1));
    // Ten more cycles would add 300, but pressure stops at 2500 and lamp 4 goes out.
    host().cycles(10);
    EXPECT_EQ(red(), 2500.0);
    EXPECT_FALSE(lit("hydrau_pump_red_tz", 4));
    host().click("hydrau_pump_red_tz", 90, 120);  // off
    host().cycles(1);
    EXPECT_TRUE(lit("hydrau_pump_red_tz", 2));
}

// The expected needle values match the input divided by 20 with the fraction dropped: 16383 gives
// 819, 20000 gives 1000, and the 8001 pedal in the red case gave 400. With green pressurised, the
// standby pedal needle stays at zero.
TEST_F(HydraulicsTest, NormalBrakesFollowThePedalsOnGreenAndAirborneAllReadZero) {
    engines(60);
    host().cycles(100);
    host().set_var(320, 16383);
    host().cycles(1);
    EXPECT_EQ(needle("hydrau_brakes_norm_tz", 1), 819.0);
    EXPECT_EQ(needle("hydrau_brakes_norm_tz", 2), 0.0);
    EXPECT_EQ(needle("hydrau_brakes_norm_tz", 3), 2500.0);
    EXPECT_EQ(needle("hydrau_brakes_stby_tz", 1), 0.0);
    host().set_var(323, 20000);
    host().cycles(1);
    EXPECT_EQ(needle("hydrau_brakes_norm_tz", 2), 1000.0);
    EXPECT_EQ(needle("hydrau_brakes_stby_tz", 2), 1000.0);
    // In the air, every brake needle reads zero whatever the pedal and parking values.
    airborne();
    host().cycles(1);
    for (size_t k : {1, 2}) {
        EXPECT_EQ(needle("hydrau_brakes_norm_tz", k), 0.0);
        EXPECT_EQ(needle("hydrau_brakes_stby_tz", k), 0.0);
    }
}

// The loop plays when airspeed is at least 30, the pedal is above 1000 and the parking value is
// zero; otherwise the noise is stopped. Each cycle makes exactly one call, play or stop. Airspeed
// 30 with pedal 1001 loops, while 29.99, a pedal of exactly 1000 or a parking value of 0.5 each
// stop it.
TEST_F(HydraulicsTest, BrakeNoiseLoopsWhileRollingOnTheBrakesFromThirtyKnots) {
    const struct {
        double airspeed, pedal, parking;
        size_t looping, stopped;
    } cases[] = {
        {35, 1200, 0, 1, 0}, {30, 1001, 0, 1, 0},   {29.99, 1200, 0, 0, 1},
        {35, 1000, 0, 0, 1}, {35, 1200, 0.5, 0, 1},
    };
    for (const auto& c : cases) {
        host().set_var(61, c.airspeed);
        host().set_var(321, c.pedal);
        host().set_var(323, c.parking);
        const size_t before = host().sound_device().log_position();
        host().cycles(1);
        const auto calls = host().sound_device().calls_since("BRAKESSND", before);
        EXPECT_EQ(calls.played_looping, c.looping) << c.airspeed << " " << c.pedal;
        EXPECT_EQ(calls.stopped, c.stopped) << c.airspeed << " " << c.pedal;
    }
}

// Yellow selector area 0 straight from the centre is refused and image 10 remains. Stepping to 1
// and then to 0 is accepted, and pump 2 delivers 30 the cycle after it is selected.
TEST_F(HydraulicsTest, TheServoSelectorsMoveOneStepAtATime) {
    yellow_selector_area(0);  // pump 2 on, straight from the centre: nothing
    host().cycles(1);
    EXPECT_TRUE(lit("servos_tz", 10));
    yellow_selector_area(1);
    host().cycles(1);
    EXPECT_TRUE(lit("servos_tz", 9));
    yellow_selector_area(0);
    host().cycles(1);
    EXPECT_TRUE(lit("servos_tz", 8));
    EXPECT_FALSE(lit("servos_tz", 10));
    host().cycles(1);
    EXPECT_EQ(yellow(), 30.0);  // pump 2 runs

    // The main selector likewise refuses to jump from its top position straight to the bottom.
    // Going through the middle position first reaches the bottom, shown by image 7.
    host().click("servos_tz", 60, 100);  // main selector up
    host().click("servos_tz", 60, 350);  // not from 1 straight down
    host().cycles(1);
    EXPECT_TRUE(lit("servos_tz", 5));
    host().click("servos_tz", 60, 230);
    host().click("servos_tz", 60, 350);
    host().click("servos_tz", 330, 350);  // artificial feel off
    host().cycles(1);
    EXPECT_TRUE(lit("servos_tz", 7));
    EXPECT_FALSE(lit("servos_tz", 6));
    EXPECT_TRUE(lit("servos_tz", 14));
    EXPECT_FALSE(lit("servos_tz", 13));
}

// At full pressure the four legend lamps are dark, so only the test buttons light them here. One
// press of each button latches its lamp, and a second press clears it.
TEST_F(HydraulicsTest, TheLegendTestButtonsTogglePushOnPushOff) {
    engines(60);
    host().cycles(100);
    EXPECT_FALSE(lit("servos_tz", 2));
    const std::pair<int, int> buttons[] = {{230, 35}, {260, 35}, {250, 495}, {315, 495}};
    for (const auto& [x, y] : buttons) host().click("servos_tz", x, y);
    host().cycles(1);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(lit("servos_tz", k)) << k;
    for (const auto& [x, y] : buttons) host().click("servos_tz", x, y);
    host().cycles(1);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(lit("servos_tz", k)) << k;
}

// With the motor handle stowed, the lever ignores retract and extend. It stays at image 4, with
// the handle at image 7.
TEST_F(HydraulicsTest, TheEmergencyFlapLeverWorksOnlyWithTheMotorHandlePulled) {
    host().mark();
    flap_lever_retract();
    flap_lever_extend();
    host().cycles(1);
    EXPECT_TRUE(lit("emerg_lev_tz", 4));
    EXPECT_TRUE(lit("emerg_lev_tz", 7));
    flap_lever_stop();  // pulls the motor handle
    host().cycles(1);
    EXPECT_TRUE(lit("emerg_lev_tz", 6));
    EXPECT_TRUE(lit("emerg_lev_tz", 4));
    // Once the handle is pulled, the lever goes to retract (image 3, event 0x1003B sent once) but
    // cannot move from retract straight to extend. It reaches extend only via stop, which shows
    // image 5 and sends 0x10043 once.
    flap_lever_retract();
    flap_lever_extend();  // not from retract
    host().cycles(1);
    EXPECT_TRUE(lit("emerg_lev_tz", 3));
    EXPECT_EQ(host().events_since_mark(0x1003B), 1u);
    flap_lever_stop();
    flap_lever_extend();
    host().cycles(1);
    EXPECT_TRUE(lit("emerg_lev_tz", 5));
    EXPECT_EQ(host().events_since_mark(0x10043), 1u);

    // Each click on either motor-handle area toggles the handle, and the second pair of clicks
    // shows the upper area works too.
    host().click("emerg_lev_tz", 250, 250);  // the lower motor-handle area stows it
    host().cycles(1);
    EXPECT_TRUE(lit("emerg_lev_tz", 7));
    host().click("emerg_lev_tz", 250, 250);  // and pulls it again
    host().click("emerg_lev_tz", 200, 30);   // so does the upper one
    host().cycles(1);
    EXPECT_TRUE(lit("emerg_lev_tz", 7));
}

// One flap hold case: the flap angle, the handle value, and the event expected on each of three
// cycles.
struct FlapHoldCase {
    double angle, handle;
    uint32_t event;  // 0: none
};

TEST_F(HydraulicsTest, FlapHoldStepsTheHandleTowardsTheDetentOfTheFlapAngle) {
    // clang-format off
    const FlapHoldCase cases[] = {
        {4, 0, 0x100DE},   {4, 1820, 0},       {4, 1821, 0},       {4, 1822, 0x100DF},
        {2, 1820, 0x100DF},{2, 0, 0},          {2.99, 1, 0x100DF}, {3, 1, 0x100DE},
        {5, 1820, 0x100DE},{6, 6553, 0x100DF}, {8, 6554, 0},       {10, 0, 0},
        {12, 0, 0x100DE},  {12, 9830, 0x100DF},{20, 0, 0},         {25, 13107, 0x100DF},
        {32, 0, 0},        {33, 16383, 0x100DF},{40, 16383, 0x100DE},{45, 0, 0},
        {-1, 5000, 0},
    };
    // clang-format on
    pull_motor_handle();
    // Each case sends its event once a cycle, so three cycles give a count of 3 or 0. At angle 4,
    // handle 0 steps with 0x100DE, 1820 and 1821 sit in the detent, and 1822 steps with 0x100DF.
    // The 2.99 and 3 cases with handle 1 show a detent boundary at angle 3.
    for (const FlapHoldCase& c : cases) {
        host().set_var(907, c.angle);
        host().set_var(328, c.handle);
        host().mark();
        host().cycles(3);
        const size_t down = host().events_since_mark(0x100DE), up = host().events_since_mark(0x100DF);
        EXPECT_EQ(down, c.event == 0x100DE ? 3u : 0u) << c.angle << " " << c.handle;
        EXPECT_EQ(up, c.event == 0x100DF ? 3u : 0u) << c.angle << " " << c.handle;
    }
}

// Hold stays off while the emergency drive runs after extend. Once the lever is stopped and the
// handle stowed, green is low on batteries, so hold sends 0x100DE every cycle. With the engines at
// 60 and green built up over 100 cycles, it sends none.
TEST_F(HydraulicsTest, FlapHoldWaitsForTheStopAndForTheNormalDriveToFail) {
    host().set_var(907, 4);
    flap_lever_stop();  // pulls the handle
    flap_lever_extend();
    host().mark();
    host().cycles(2);
    EXPECT_EQ(host().events_since_mark(0x100DE), 0u);  // the emergency drive runs
    flap_lever_stop();
    pull_motor_handle();  // stowed again
    host().cycles(2);
    EXPECT_EQ(host().events_since_mark(0x100DE), 2u);  // green is low
    engines(60);
    host().cycles(100);
    host().mark();
    host().cycles(2);
    EXPECT_EQ(host().events_since_mark(0x100DE), 0u);
}

// On the ground, nothing is held. Airborne with every servo circuit unpressurised, three control
// events go out every cycle.
TEST_F(HydraulicsTest, InFlightWithEveryServoCircuitLostTheControlsAreHeldEveryCycle) {
    host().mark();
    host().cycles(3);  // on the ground, surfaces centred
    EXPECT_EQ(host().events_since_mark(0x1004C), 0u);
    airborne();
    host().mark();
    host().cycles(3);
    EXPECT_EQ(host().events_since_mark(0x1004C), 3u);
    EXPECT_EQ(host().events_since_mark(0x100A0), 3u);
    EXPECT_EQ(host().events_since_mark(0x1009E), 3u);
    // Yellow pump 1 starts on its second cycle, so 64 cycles give 63 × 30 = 1890. The next cycle
    // still holds because the check saw 1890; the cycle after sees 1920, above 1900, and stops
    // holding.
    select_yellow_pump_1();  // yellow alone frees them once it reaches 1900
    host().cycles(64);
    EXPECT_EQ(yellow(), 1890.0);
    host().mark();
    host().cycles(1);
    EXPECT_EQ(host().events_since_mark(0x1004C), 1u);  // the start button saw 1890
    host().mark();
    host().cycles(2);
    EXPECT_EQ(host().events_since_mark(0x1004C), 0u);  // then 1920
}

}  // namespace
}  // namespace zentavio::testing
