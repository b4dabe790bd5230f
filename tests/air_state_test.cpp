// Air conditioning and pressurisation behaviour that only other systems' variables can
// start (the HP cocks, the panel-load sequence, the vertical speed of the VSI, the
// central alarm's announcement), with this test in those systems' place: it writes the
// state block and drives the gauges as the simulator would.
#include "tests/module_fixture.h"

namespace zentavio {

// The module's own gauge headers; the tests call pre_update on them directly, so the order of
// updates within a cycle is chosen by each test.
extern GAUGEHDR air_mainvalves_tz_gauge;
extern GAUGEHDR airc_valve_left_tz_gauge;
extern GAUGEHDR airc_valve_right_tz_gauge;
extern GAUGEHDR airductemp_cabin_tz_gauge;
extern GAUGEHDR aircondtemp_cabin_tz_gauge;
extern GAUGEHDR pressu_alti_tz_gauge;
extern GAUGEHDR pressu_vsi_tz_gauge;
extern GAUGEHDR pressu_psi_tz_gauge;
extern GAUGEHDR pressu_cabinxs_tz_gauge;

namespace {

// Switch value that the tests write to turn a valve switch off; with it set, the valve travels
// towards 0.
constexpr uint8_t aircond_off = 0;

// Drives the module's gauges by hand on a shared state block; SetUp leaves the DC bus powered and
// the aircraft on the ground, and each test then writes only the fields it needs.
class AirStateTest : public testing::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        state.dc_bus_powered = 1;
        host.vars[var::on_ground] = 1.0;
    }
    void airborne() { host.vars[var::on_ground] = 0.0; }
    // Left before right, the order in which the touchdown test shows the latch advancing; updating
    // the right gauge alone leaves the latch unchanged.
    static void valves() {
        pre_update(airc_valve_left_tz_gauge);
        pre_update(airc_valve_right_tz_gauge);
    }
    // Takes element 1 of the gauge as a needle and calls its update callback, which returns the
    // value the needle would show; the gauge's pre_update must run first so the callback sees
    // current state.
    static double needle_value(GAUGEHDR& g) {
        auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(element(g, 1));
        return n->update_cb(&n->header);
    }
};

// --- Valves -----------------------------------------------------------------------------------

TEST_F(AirStateTest, ValveTravelStaysWithinItsRangeAtBothEnds) {
    // With the bleed switch off, the left valve goes from 1 to 0 in one update and stops there;
    // the right valve already at 100 holds at 100.
    state.bleed_switch_left = 0;
    state.bleed_valve_left = 1;
    state.bleed_valve_right = 100;
    pre_update(air_mainvalves_tz_gauge);
    EXPECT_EQ(state.bleed_valve_left, 0);
    EXPECT_EQ(state.bleed_valve_right, 100);

    // 254 reaches 255 and no further, and 3 reaches 0 in one update instead of wrapping round the
    // uint8, so both ends of the 0 to 255 travel are clamped.
    state.aircond_valve_left = 254;
    state.aircond_switch_right = aircond_off;
    state.aircond_valve_right = 3;
    valves();
    EXPECT_EQ(state.aircond_valve_left, 255);
    EXPECT_EQ(state.aircond_valve_right, 0);
}

// Airborne, load-sequence step 10 freezes both valves but still sets the landing latch to 1; step
// 11 lets them move; losing the DC bus freezes them again.
TEST_F(AirStateTest, InFlightTheValvesMoveOnlyOnceThePanelLoadSequenceIsComplete) {
    airborne();
    state.aircond_valve_left = 100;
    state.aircond_valve_right = 100;
    state.aircond_switch_right = aircond_off;
    // Step 10 is below the step at which the valves move; the next block sets 11, and that alone
    // lets them move.
    state.load_sequence_step = 10;
    valves();
    EXPECT_EQ(state.aircond_valve_left, 100);
    EXPECT_EQ(state.aircond_valve_right, 100);
    EXPECT_EQ(state.aircond_landing_latch, 1);

    state.load_sequence_step = 11;
    valves();
    EXPECT_EQ(state.aircond_valve_left, 101);  // M: one per cycle
    EXPECT_EQ(state.aircond_valve_right, 99);  // A

    state.dc_bus_powered = 0;
    valves();
    EXPECT_EQ(state.aircond_valve_left, 101);
}

TEST_F(AirStateTest, AShutHpCockOrTakeOffPowerClosesTheValveFiveACycleEverywhere) {
    struct Case {
        double on_ground;
        uint8_t hp_cock_open_1;
        double throttle_1;
        int left_after;
    };
    // Each row shows one path. On the ground the valve closes by 5 (100 → 95) with the HP cock
    // shut and opens by 5 (100 → 105) with it open. In flight it closes by 5 with the cock shut,
    // or open with the throttle at 0.96. At 0.95 it opens by only 1 (→ 101), so the take-off
    // threshold lies between 0.95 and 0.96.
    const Case cases[] = {
        {1.0, 0, 0.0, 95}, {1.0, 1, 0.0, 105}, {0.0, 0, 0.0, 95}, {0.0, 1, 0.96, 95}, {0.0, 1, 0.95, 101},
    };
    for (const Case& c : cases) {
        // The state is reset for each row so that one row's valve travel or latch does not carry
        // into the next.
        state = AircraftState{};
        state.dc_bus_powered = 1;
        state.load_sequence_step = 20;
        state.aircond_valve_left = 100;
        state.hp_cock_open_1 = c.hp_cock_open_1;
        host.vars[var::on_ground] = c.on_ground;
        host.vars[var::throttle_1] = c.throttle_1;
        pre_update(airc_valve_left_tz_gauge);
        EXPECT_EQ(state.aircond_valve_left, c.left_after)
            << c.on_ground << " " << int(c.hp_cock_open_1) << " " << c.throttle_1;
    }
}

TEST_F(AirStateTest, UpdatedBeforeTheLeftGaugeTheRightValveHoldsOnTheTouchdownCycle) {
    // Latch 1 at 100 kt: the right gauge updated alone holds at 255 and keeps the latch. Only the
    // left gauge's update moves the latch to 2, after which the right valve closes by 5, from 255
    // to 250.
    state.aircond_landing_latch = 1;
    state.aircond_valve_right = 255;
    host.vars[var::indicated_airspeed_kt] = 100.0;
    pre_update(airc_valve_right_tz_gauge);
    EXPECT_EQ(state.aircond_valve_right, 255);
    EXPECT_EQ(state.aircond_landing_latch, 1);
    pre_update(airc_valve_left_tz_gauge);
    pre_update(airc_valve_right_tz_gauge);
    EXPECT_EQ(state.aircond_landing_latch, 2);
    EXPECT_EQ(state.aircond_valve_right, 250);
}

// --- Overheat warning and its central-alarm request (code 15) ------------------------------------------

TEST_F(AirStateTest, EitherValvesOverheatRaisesTheRequestWhateverTheOtherSwitch) {
    // An overheat value of 2 on the left side sets the shared warning and raises the alarm request
    // to 1, even though the right switch is off; only the left lamp lights.
    state.aircond_overheat_left = 2;
    state.aircond_switch_right = aircond_off;
    valves();
    EXPECT_EQ(state.aircond_overheat_warning, 1);
    EXPECT_EQ(state.aircond_overheat_alarm, 1);
    EXPECT_TRUE(shown(airc_valve_left_tz_gauge, 5));
    EXPECT_FALSE(shown(airc_valve_right_tz_gauge, 5));

    // 2 with the central alarm showing code 15 means the request has been announced; a further
    // update keeps it at 2 rather than raising it again.
    state.aircond_overheat_alarm = 2;  // announced by the central alarm
    state.master_warning_source = 15;
    valves();
    EXPECT_EQ(state.aircond_overheat_alarm, 2);  // no second gong

    // Turning the last running side off clears the overheat, the warning and the request. It also
    // resets master_warning_source to 0 because it held this system's code 15; the next test shows
    // that another code is left alone.
    state.aircond_switch_left = aircond_off;
    valves();
    EXPECT_EQ(state.aircond_overheat_left, 0);
    EXPECT_EQ(state.aircond_overheat_warning, 0);
    EXPECT_EQ(state.aircond_overheat_alarm, 0);
    EXPECT_EQ(state.master_warning_source, 0);
}

TEST_F(AirStateTest, TheRequestIsRaisedOnlyWithDcAndClearedFromAnyValue) {
    state.aircond_overheat_right = 2;
    // Without DC the overheat stays indicated but no request is raised; it is raised on the first
    // update with DC.
    state.dc_bus_powered = 0;
    valves();
    EXPECT_EQ(state.aircond_overheat_alarm, 0);
    EXPECT_EQ(state.aircond_overheat_right, 2);  // still indicated

    state.dc_bus_powered = 1;
    valves();
    EXPECT_EQ(state.aircond_overheat_alarm, 1);
    // Another system's code 7 is showing, so when the overheat clears, the request at 1 drops
    // straight to 0 and code 7 is kept.
    state.master_warning_source = 7;  // another alarm announced
    state.aircond_switch_right = aircond_off;
    valves();
    EXPECT_EQ(state.aircond_overheat_alarm, 0);  // never announced, dropped
    EXPECT_EQ(state.master_warning_source, 7);
}

// --- Indicators ---------------------------------------------------------------------------------

TEST_F(AirStateTest, IndicatorsLimitWhatTheyShowNotTheTemperatures) {
    struct Case {
        float temperature;
        double duct_shown, compartment_shown;
    };
    // The duct needle clamps to −70..150 and the compartment needle to −20..70, and both drop the
    // fraction toward zero: 63.9 shows 63 and −12.7 shows −12. The last two checks confirm that
    // only the shown value is limited, never the stored temperature.
    const Case cases[] = {
        {200.0f, 150, 70}, {-80.0f, -70, -20}, {63.9f, 63, 63}, {-12.7f, -12, -12}, {150.9f, 150, 70},
    };
    // These indicators are checked with the emergency battery bus powered.
    state.emergency_battery_bus_powered = 1;
    for (const Case& c : cases) {
        state.duct_temp_cabin = c.temperature;
        state.temp_cabin = c.temperature;
        pre_update(airductemp_cabin_tz_gauge);
        pre_update(aircondtemp_cabin_tz_gauge);
        EXPECT_EQ(needle_value(airductemp_cabin_tz_gauge), c.duct_shown) << c.temperature;
        EXPECT_EQ(needle_value(aircondtemp_cabin_tz_gauge), c.compartment_shown) << c.temperature;
        EXPECT_EQ(state.duct_temp_cabin, c.temperature);
        EXPECT_EQ(state.temp_cabin, c.temperature);
    }
}

// --- Cabin pressure ------------------------------------------------------------------------------

class CabinStateTest : public AirStateTest {
protected:
    // Airborne, with the left valve fully open, its bleed valve at 100 and engine 1's bleed
    // available, so the cabin has air and the regime timer can start; the tick starts at 100 to
    // give deadlines a known base.
    void SetUp() override {
        AirStateTest::SetUp();
        airborne();
        state.aircond_valve_left = 255;  // air supply on the left side
        state.bleed_valve_left = 100;
        state.engine_bleed_available_1 = 1;
        host.vars[var::tick_counter] = 100.0;
    }
    static void climb_indicator() { pre_update(pressu_vsi_tz_gauge); }
    void next_tick() { host.vars[var::tick_counter] += 1.0; }
    // The regime after the differential has held `psi` past the 36-tick confirmation.
    uint8_t confirmed_regime(float psi) {
        // 38 updates, each followed by a tick, run the tick from 100 to 137 inside the loop, one
        // past a deadline of 136, so the regime is decided.
        state.cabin_diff_psi = psi;
        for (int i = 0; i < 38; ++i) {
            climb_indicator();
            next_tick();
        }
        return state.cabin_regime;
    }
};

TEST_F(CabinStateTest, TheRegimeChangesOnlyPastTheThirtySixTickDeadline) {
    state.cabin_diff_psi = 8.2f;
    // The deadline is the starting tick plus 36; the regime changes only when the tick is strictly
    // past it, at 137 and not at 136, and the timer then stops.
    climb_indicator();  // tick 100: deadline 136
    EXPECT_EQ(state.cabin_regime_deadline, 136u);
    host.vars[var::tick_counter] = 136.0;
    climb_indicator();
    EXPECT_EQ(state.cabin_regime, 0);
    host.vars[var::tick_counter] = 137.0;
    climb_indicator();
    EXPECT_EQ(state.cabin_regime, 1);
    EXPECT_EQ(state.cabin_regime_timer_running, 0);
}

TEST_F(CabinStateTest, TheDifferentialDecidesTheRegime) {
    struct Case {
        float psi;
        uint8_t regime;
    };
    // The preset regime 2 shows where nothing is decided. 8.10 and 8.11 leave it at 2, while
    // 8.1101 gives 1 and 8.085 gives 0. At the low end, 0.07 and −3 give 3 and 0.0801 gives 0.
    const Case cases[] = {
        {8.1101f, 1}, {8.11f, 2}, {8.10f, 2}, {8.085f, 0}, {0.07f, 3}, {0.0801f, 0}, {4.0f, 0}, {-3.0f, 3},
    };
    for (const Case& c : cases) {
        state.cabin_regime = 2;
        state.cabin_regime_timer_running = 0;
        EXPECT_EQ(confirmed_regime(c.psi), c.regime) << c.psi;
    }
}

TEST_F(CabinStateTest, BothLimitsShareOneTimerThatOnlyTheMiddleStops) {
    // 8.5 starts the timer at 100 with a deadline of 136; switching to 0.0 at 120 does not restart
    // it, so at 137 the regime of the new limit, 3, is decided on the old deadline.
    state.cabin_diff_psi = 8.5f;
    climb_indicator();  // started at 100
    host.vars[var::tick_counter] = 120.0;
    state.cabin_diff_psi = 0.0f;
    climb_indicator();
    host.vars[var::tick_counter] = 137.0;
    climb_indicator();
    EXPECT_EQ(state.cabin_regime, 3);  // the deadline of the first start

    state.cabin_diff_psi = 8.5f;
    climb_indicator();  // restarted at 137
    // A differential between the limits stops the timer, and the regime reads 0 after this single
    // update.
    state.cabin_diff_psi = 5.0f;
    climb_indicator();
    EXPECT_EQ(state.cabin_regime_timer_running, 0);
    EXPECT_EQ(state.cabin_regime, 0);

    // With the valve at 254 the cabin has no air supply, so even a differential at the limit
    // starts no timer.
    state.aircond_valve_left = 254;  // no air supply
    state.cabin_diff_psi = 8.5f;
    climb_indicator();
    EXPECT_EQ(state.cabin_regime_timer_running, 0);
}

TEST_F(CabinStateTest, AtTheDifferentialLimitsTheCabinFollowsTheAircraftAtLeastAtTheSelectedRate) {
    struct Case {
        uint8_t regime;
        double vertical_speed;
        int16_t rate;
    };
    // Regime 1 gives max(vertical speed, 500) capped at 2000, truncated: 1234.9 → 1234 and 300 →
    // 500. Regime 3 gives min(vertical speed, −500) floored at −2000, so a climb of 800 still
    // yields −500. Regime 2 yields 0.
    const Case cases[] = {
        {1, 1500.0, 1500}, {1, 500.0, 500},   {1, 300.0, 500},    {1, 3000.0, 2000},  {1, 1234.9, 1234},
        {3, -1500.0, -1500}, {3, -300.0, -500}, {3, -5000.0, -2000}, {3, 800.0, -500}, {2, 1500.0, 0},
    };
    for (const Case& c : cases) {
        state.cabin_regime = c.regime;
        // A running timer with a far deadline keeps the preset regime through the update, so each
        // row tests only the rate computed for it.
        state.cabin_regime_timer_running = 1;  // confirming: the regime stays
        state.cabin_regime_deadline = 1000;
        state.cabin_diff_psi = c.regime == 3 ? 0.0f : 8.2f;
        state.vsi_vertical_speed_fpm = c.vertical_speed;
        climb_indicator();
        EXPECT_EQ(state.cabin_rate_fpm, c.rate) << int(c.regime) << " " << c.vertical_speed;
    }
}

TEST_F(CabinStateTest, OutsideTheNormalRegimeTheCabinStandsStillWhileTheVerticalSpeedIsZero) {
    // One update moves the cabin by rate/1000 ft only while the vertical speed is non-zero: 500
    // gives 6000 → 6000.5, and −50 gives 6000.5 → 6000.45.
    state.cabin_altitude_ft = 6000.0f;
    state.cabin_regime = 1;
    state.cabin_rate_fpm = 500;
    state.vsi_vertical_speed_fpm = 0.0;
    pre_update(pressu_alti_tz_gauge);
    EXPECT_EQ(state.cabin_altitude_ft, 6000.0f);
    EXPECT_EQ(state.cabin_pressurised, 1);
    state.vsi_vertical_speed_fpm = 1.0;
    pre_update(pressu_alti_tz_gauge);
    EXPECT_EQ(state.cabin_altitude_ft, 6000.5f);

    // At the setting exactly, the normal regime holds the cabin even with a rate of −50; half a
    // foot above it, the rate applies again.
    state.cabin_regime = 0;  // in the normal regime, the setting reached exactly holds it
    state.cabin_alt_setting_ft = 6000;
    state.cabin_altitude_ft = 6000.0f;
    state.cabin_rate_fpm = -50;
    pre_update(pressu_alti_tz_gauge);
    EXPECT_EQ(state.cabin_altitude_ft, 6000.0f);
    state.cabin_altitude_ft = 6000.5f;
    pre_update(pressu_alti_tz_gauge);
    EXPECT_EQ(state.cabin_altitude_ft, 6000.45f);
}

TEST_F(CabinStateTest, TheDifferentialAboveTwentyOneThousandFeetAndWithoutDc) {
    // The needle shows the differential in thousandths, truncated: 8.0352 → 8035. A negative
    // differential is stored as it is but shown as 0, and without DC both read 0.
    state.cabin_altitude_ft = 6000.0f;
    host.vars[var::altitude_ft] = 33000.0;
    pre_update(pressu_psi_tz_gauge);
    EXPECT_NEAR(state.cabin_diff_psi, 8.0352f, 1e-4);  // 27000 x (0.000381 - 12000 x 6.95e-9)
    EXPECT_EQ(needle_value(pressu_psi_tz_gauge), 8035.0);

    host.vars[var::altitude_ft] = 5000.0;  // below the cabin
    pre_update(pressu_psi_tz_gauge);
    EXPECT_LT(state.cabin_diff_psi, 0.0f);
    EXPECT_EQ(needle_value(pressu_psi_tz_gauge), 0.0);

    host.vars[var::altitude_ft] = 33000.0;
    state.dc_bus_powered = 0;
    pre_update(pressu_psi_tz_gauge);
    EXPECT_EQ(state.cabin_diff_psi, 0.0f);
    EXPECT_EQ(needle_value(pressu_psi_tz_gauge), 0.0);
}

// --- Excess cabin altitude (code 13) -----------------------------------------------------------------

TEST_F(CabinStateTest, TheExcessAltitudeRequestIsRaisedOnceAndReleasedOnlyOnceAnnounced) {
    // Above the threshold, 11000 ft sets the excess flag, raises the request and lights the lamp.
    // At 9000 ft the flag and lamp go but the request stays at 1 until announced. Once announced
    // with code 13, the request clears and, unlike the overheat, code 13 is left for the warning
    // lamp to release.
    state.cabin_altitude_ft = 11000.0f;
    pre_update(pressu_cabinxs_tz_gauge);
    EXPECT_EQ(state.cabin_excess_altitude, 1);
    EXPECT_EQ(state.cabin_excess_alarm, 1);
    EXPECT_TRUE(shown(pressu_cabinxs_tz_gauge, 1));

    state.cabin_altitude_ft = 9000.0f;
    pre_update(pressu_cabinxs_tz_gauge);
    EXPECT_EQ(state.cabin_excess_altitude, 0);
    EXPECT_EQ(state.cabin_excess_alarm, 1);  // still waiting for its gong
    EXPECT_FALSE(shown(pressu_cabinxs_tz_gauge, 1));

    state.cabin_excess_alarm = 2;
    state.master_warning_source = 13;
    pre_update(pressu_cabinxs_tz_gauge);
    EXPECT_EQ(state.cabin_excess_alarm, 0);
    EXPECT_EQ(state.master_warning_source, 13);  // released by the warning lamp
}

}  // namespace
}  // namespace zentavio
