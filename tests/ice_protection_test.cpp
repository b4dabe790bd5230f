// The ice-protection panels through the stand-in host, supplied by the electrical panels:
// pitot heat and its lamps, the engine anti-ice valves and their indicators, the
// partial-opening lamps, the icing detector with its lamp, warning and gong, the wing
// heating knob, the wing valve panel and the wing temperature gauges. What needs bleed
// air is tested below the host (ice_protection_state_test.cpp).
#include <limits>
#include <optional>

#include "module/host_services.h"
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

class IceProtectionTest : public CockpitTest {
public:
    void SetUp() override {
        // Only the electrical supply, the ice-protection panels, the ice warning and the listed
        // support gauges are loaded, so every indicator checked below belongs to one of them.
        load(Layout::only_these({"toggle_pan_start", "elec_ext_pwr_tz", "elec_mas_sw_tz", "elec_bus_bat_tz",
                                 "elec_conv_tz", "deice_pitotsw_tz", "deice_pitotlights_tz", "deice_stall_tz",
                                 "deice_watersep_tz", "deice_win_in_tz", "deice_win_out_tz", "deice_eng_fort_tz",
                                 "deice_eng_sw1_tz", "deice_eng_sw2_tz", "deice_eng_vm1_tz", "deice_eng_vm2_tz",
                                 "deice_eng_light_tz", "deice_eng_half1_tz", "deice_eng_half2_tz", "deice_wing_sw_tz",
                                 "deice_wing_valves_tz", "deice_wing_ctrl_tz", "deice_wing_ductemp_tz",
                                 "deice_wing_temp_tz", "warn_ice_tz", "omi_tz"}));
        // total_air_temp is written as degrees divided by 256 (15 / 256 here), the same scale
        // in_icing uses, while outside_air_temp_c takes plain degrees; both start at 15 so the
        // wing gauges have a settled reading.
        host().set_var(var::on_ground, 1.0);
        host().set_var(var::total_air_temp, 15.0 / 256.0);
        host().set_var(var::outside_air_temp_c, 15.0);
        host().set_var(var::tick_counter, 1000.0);
    }

    // External power is clicked before the master switch, and two cycles are run so the buses are
    // powered before any test reads a supplied indicator.
    void on_ground_power() {
        host().click("elec_ext_pwr_tz", 20, 20);
        host().click("elec_mas_sw_tz", 10, 20);
        host().cycles(2);
    }
    // No cycle is run here, so the test's next cycle() or cycles() is the first one without DC.
    void master_off() { host().click("elec_mas_sw_tz", 50, 20); }
    // The ground power unit was never unplugged, so only the master switch is clicked again before
    // the same two cycles.
    void master_back_on_ground_power() {
        host().click("elec_mas_sw_tz", 10, 20);
        host().cycles(2);
    }

    // In icing conditions: T 2 degrees at altitude 1000, airborne (the ground power unit
    // stays plugged in, as a test may have it).
    void in_icing(double celsius = 2.0) {
        // The default 2 degrees at 1000 sits inside the band tested below: 2.0 latches and 2.01
        // does not; altitudes from 500.5 to 4999 latch, 500 and 5000 do not.
        host().set_var(var::on_ground, 0.0);
        host().set_var(var::altitude_as_delivered, 1000.0);
        host().set_var(var::total_air_temp, celsius / 256.0);
    }

    // Both engine switches take the same click: x 40, with y 60 for on and y 30 for off.
    void engine_anti_ice(int engine, bool on) { host().click(engine == 1 ? "deice_eng_sw1_tz" : "deice_eng_sw2_tz", 40, on ? 60 : 30); }

    // mark() sets the point from which sent() and sounds() count, so after cycle() they report
    // only what that one cycle produced.
    void cycle() {
        host().mark();
        host().cycles(1);
    }
    // With no value given, every event with this id since the mark is counted; with a value, only
    // events that carried it.
    size_t sent(uint32_t id, std::optional<uint32_t> value = std::nullopt) {
        return host().events_since_mark(id, value);
    }
    size_t sounds(const char* name) {
        return host().sound_device().calls_since(name, host().sound_mark_position()).played_once;
    }
    bool shown(const char* gauge, size_t k) { return host().shown(gauge, k); }
    bool icing_lamp() { return shown("deice_eng_light_tz", 1); }
    // A missing value comes back as -999, which fails every expectation in these tests instead of
    // throwing.
    double value(const char* gauge, size_t k) { return host().value(gauge, k).value_or(-999.0); }
};

// --- Pitot heat --------------------------------------------------------------------------------

TEST_F(IceProtectionTest, PitotLampsStayDarkOnTheCycleThatSendsTheHeatAndLightOnceTheSimulatorHasIt) {
    // Two clicks at the same point play CLICK once, because the second leaves the switch where the
    // first put it.
    on_ground_power();
    host().mark();
    host().click("deice_pitotsw_tz", 50, 60);
    host().click("deice_pitotsw_tz", 50, 60);
    EXPECT_EQ(sounds("CLICK"), 1u);
    // The cycle that sends 0x10218 leaves the lamps dark while sim_pitot_heat still reads 0. The
    // event goes out again on each later cycle until that variable reads 1; then nothing is sent
    // and lamps 1 and 2 light.
    cycle();
    EXPECT_EQ(sent(0x10218), 1u);
    EXPECT_FALSE(shown("deice_pitotlights_tz", 1) || shown("deice_pitotlights_tz", 2));
    EXPECT_TRUE(shown("deice_pitotsw_tz", 2));
    cycle();
    EXPECT_EQ(sent(0x10218), 1u);  // still off in the simulator: again
    host().set_var(var::sim_pitot_heat, 1.0);
    cycle();
    EXPECT_EQ(sent(0x10218), 0u);
    EXPECT_TRUE(shown("deice_pitotlights_tz", 1) && shown("deice_pitotlights_tz", 2));
    EXPECT_FALSE(shown("deice_pitotlights_tz", 3));

    host().click("deice_pitotsw_tz", 120, 60);  // co-pilot: lamps only
    cycle();
    EXPECT_TRUE(shown("deice_pitotlights_tz", 3) && shown("deice_pitotlights_tz", 4));
    EXPECT_EQ(sent(0x10218) + sent(0x10219), 0u);

    master_off();  // without DC the simulator's pitot heat is turned off
    cycle();
    EXPECT_EQ(sent(0x10219), 1u);
    EXPECT_FALSE(shown("deice_pitotlights_tz", 1) || shown("deice_pitotlights_tz", 3));
}

// While pitot_failure_state is 1, neither 0x10218 nor 0x10219 is sent, and the lamps stay dark
// even though the simulator reports the heat on. Clearing the failure lets the pending off, from
// the switch now at y 30, go out on the very next cycle.
TEST_F(IceProtectionTest, AFailedPitotHeatIsNeitherSwitchedOnNorOffAndItsLampsStayDark) {
    on_ground_power();
    host().set_var(var::pitot_failure_state, 1.0);
    host().click("deice_pitotsw_tz", 50, 60);
    cycle();
    EXPECT_EQ(sent(0x10218), 0u);
    host().set_var(var::sim_pitot_heat, 1.0);
    cycle();
    EXPECT_FALSE(shown("deice_pitotlights_tz", 1));
    host().click("deice_pitotsw_tz", 50, 30);
    cycle();
    EXPECT_EQ(sent(0x10219), 0u);
    host().set_var(var::pitot_failure_state, 0.0);
    cycle();
    EXPECT_EQ(sent(0x10219), 1u);
}

// On the batteries alone, the position indicators show (win_in 1, win_out 3, wing_sw 2, eng_fort
// 2). The stall vane and the supplied lamps (win_in and win_out 4 and 5, wing_sw 3) wait for
// ground power. Moving win_in to A swaps element 1 for 2 and drops lamp 4.
TEST_F(IceProtectionTest, StallVaneWindshieldAndWingModeLampsWithTheirSupplies) {
    host().click("deice_pitotsw_tz", 160, 60);
    host().click("deice_win_in_tz", 110, 10);   // FORT
    host().click("deice_win_out_tz", 10, 50);   // NORMAL
    host().click("deice_wing_sw_tz", 130, 50);  // FORT
    host().click("deice_eng_fort_tz", 40, 10);  // FORT
    host().cycles(1);  // on the batteries: no generator bus, no AC instruments
    EXPECT_FALSE(shown("deice_stall_tz", 0));
    EXPECT_FALSE(shown("deice_win_in_tz", 4));
    EXPECT_TRUE(shown("deice_win_in_tz", 1) && !shown("deice_win_in_tz", 2));
    EXPECT_TRUE(shown("deice_win_out_tz", 3));
    EXPECT_TRUE(shown("deice_wing_sw_tz", 2) && shown("deice_eng_fort_tz", 2));
    on_ground_power();
    EXPECT_TRUE(shown("deice_stall_tz", 0));
    EXPECT_TRUE(shown("deice_win_in_tz", 4) && shown("deice_win_in_tz", 5));
    EXPECT_TRUE(shown("deice_win_out_tz", 4) && shown("deice_win_out_tz", 5));
    EXPECT_TRUE(shown("deice_wing_sw_tz", 3));
    host().click("deice_win_in_tz", 110, 30);  // A
    host().cycles(1);
    EXPECT_FALSE(shown("deice_win_in_tz", 4));
    EXPECT_TRUE(shown("deice_win_in_tz", 2));
}

// --- Engine anti-ice valves ---------------------------------------------------------------------

TEST_F(IceProtectionTest, AValveTakesAHundredCyclesToOpenAndFiftyToClose) {
    // Elements 1 and 3 mark a closed valve and 2 and 4 a fully open one; in between, none of the
    // four shows. Opening takes one step per cycle: 99 cycles fall short and the 100th shows it
    // open. Closing takes steps of two: 49 cycles leave 100 - 98 = 2, and the 50th reaches 0.
    on_ground_power();
    EXPECT_TRUE(shown("deice_eng_vm1_tz", 1) && shown("deice_eng_vm1_tz", 3));
    engine_anti_ice(1, true);
    host().cycles(1);
    for (size_t k = 1; k <= 4; ++k) EXPECT_FALSE(shown("deice_eng_vm1_tz", k)) << k;
    host().cycles(98);  // 99
    EXPECT_FALSE(shown("deice_eng_vm1_tz", 2));
    host().cycles(1);  // 100
    EXPECT_TRUE(shown("deice_eng_vm1_tz", 2) && shown("deice_eng_vm1_tz", 4));
    EXPECT_TRUE(shown("deice_eng_vm2_tz", 1));  // engine 2 stayed closed

    engine_anti_ice(1, false);
    host().cycles(49);  // 2
    EXPECT_FALSE(shown("deice_eng_vm1_tz", 1) || shown("deice_eng_vm1_tz", 2));
    host().cycles(1);
    EXPECT_TRUE(shown("deice_eng_vm1_tz", 1));
}

// The valve stops at 60 when DC goes. While sim_engine_2_anti_ice reads 1, value 0 of 0x103B9 is
// sent once per cycle. A hundred unpowered cycles do not move the valve. Counting the helper's own
// two cycles, 38 powered cycles leave it short of open and 42 are enough.
TEST_F(IceProtectionTest, WithoutDcTheValveStopsAndTheSimulatorsAntiIceIsTurnedOff) {
    on_ground_power();
    engine_anti_ice(2, true);
    host().cycles(60);
    master_off();
    host().set_var(var::sim_engine_2_anti_ice, 1.0);
    cycle();
    EXPECT_EQ(sent(0x103B9, 0), 1u);
    cycle();
    EXPECT_EQ(sent(0x103B9, 0), 1u);  // on every cycle the simulator disagrees
    host().set_var(var::sim_engine_2_anti_ice, 0.0);
    host().cycles(100);
    master_back_on_ground_power();  // from where it stopped, 60: open within 40 cycles, not within 36
    host().cycles(36);
    EXPECT_FALSE(shown("deice_eng_vm2_tz", 2));
    host().cycles(4);
    EXPECT_TRUE(shown("deice_eng_vm2_tz", 2));
}

// The press-to-test lamp makes no CLICK and lights only half1, for cycles 1 to 11; it is dark on
// the 12th. With valve 1 open, REDUIT lights the lamp. In FORT the lamp stays dark at throttle
// 0.95 and lights at 0.9501.
TEST_F(IceProtectionTest, PartialOpeningLampTestsForElevenCyclesAndShowsAnOpenValveInReduit) {
    on_ground_power();
    host().mark();
    host().click("deice_eng_half1_tz", 20, 20);
    EXPECT_EQ(sounds("CLICK"), 0u);
    host().cycles(11);
    EXPECT_TRUE(shown("deice_eng_half1_tz", 1));
    EXPECT_FALSE(shown("deice_eng_half2_tz", 1));
    host().cycles(1);
    EXPECT_FALSE(shown("deice_eng_half1_tz", 1));

    engine_anti_ice(1, true);
    host().cycles(100);
    EXPECT_TRUE(shown("deice_eng_half1_tz", 1));  // REDUIT
    host().click("deice_eng_fort_tz", 40, 10);    // FORT: only with the throttle nearly full
    host().set_var(var::throttle_1, 0.95);
    host().cycles(1);
    EXPECT_FALSE(shown("deice_eng_half1_tz", 1));
    host().set_var(var::throttle_1, 0.9501);
    host().cycles(1);
    EXPECT_TRUE(shown("deice_eng_half1_tz", 1));
}

// --- Icing detector -----------------------------------------------------------------------------

TEST_F(IceProtectionTest, IcingWithBothSwitchesOffLatchesTheLampAndGongsOnce) {
    // Three cycles in icing with both switches off latch the lamp and the warning and play
    // GONGMONO once. Turning both switches on clears the warning on the next cycle, but the lamp
    // waits until well after the valves are open. No second gong is played.
    on_ground_power();
    in_icing();
    host().mark();
    host().cycles(3);
    EXPECT_TRUE(icing_lamp());
    EXPECT_TRUE(shown("warn_ice_tz", 0));
    EXPECT_EQ(sounds("GONGMONO"), 1u);

    engine_anti_ice(1, true);
    engine_anti_ice(2, true);
    host().cycles(1);
    EXPECT_FALSE(shown("warn_ice_tz", 0));  // the warning clears at once
    EXPECT_TRUE(icing_lamp());
    host().cycles(99);  // both valves at 100: the deadline is 400 ticks on
    host().cycles(400);
    EXPECT_TRUE(icing_lamp());  // the deadline is reached on this cycle, after the lamp is drawn
    host().cycles(1);
    EXPECT_FALSE(icing_lamp());
    EXPECT_EQ(sounds("GONGMONO"), 1u);
}

// celsius goes through in_icing (and so the /256 scale), altitude overrides its 1000, and latched
// is the lamp state after one cycle.
struct IcingCase {
    double celsius;
    double altitude;
    bool latched;
};

// Each case reloads a minimal layout and starts from fresh power, so a lamp latched by one case
// cannot carry into the next.
TEST_F(IceProtectionTest, TheIcingBandOnTemperatureAndAltitude) {
    const IcingCase cases[] = {
        {2.0, 1000.0, true},  {2.01, 1000.0, false}, {-4.99, 1000.0, true}, {-5.0, 1000.0, false},
        {0.0, 500.0, false},  {0.0, 500.5, true},    {0.0, 4999.0, true},   {0.0, 5000.0, false},
    };
    for (const IcingCase& c : cases) {
        load(Layout::only_these({"elec_ext_pwr_tz", "elec_mas_sw_tz", "elec_bus_bat_tz", "deice_eng_light_tz"}));
        on_ground_power();
        in_icing(c.celsius);
        host().set_var(var::altitude_as_delivered, c.altitude);
        host().cycles(1);
        EXPECT_EQ(icing_lamp(), c.latched) << c.celsius << " degrees at " << c.altitude;
    }
}

// The lamp holds at 2.99 degrees with the warning off, since that is outside the band, and clears
// at 3.0. Re-entering icing latches it again, and setting on_ground clears it within one cycle.
TEST_F(IceProtectionTest, TheLampStaysLatchedUntilTheAirWarmsToThreeDegreesOrTheAircraftLands) {
    on_ground_power();
    in_icing();
    host().cycles(1);
    host().set_var(var::total_air_temp, 2.99 / 256.0);
    host().cycles(1);
    EXPECT_TRUE(icing_lamp());
    EXPECT_FALSE(shown("warn_ice_tz", 0));  // not in icing conditions: no warning
    host().set_var(var::total_air_temp, 3.0 / 256.0);
    host().cycles(1);
    EXPECT_FALSE(icing_lamp());

    in_icing();
    host().cycles(1);
    ASSERT_TRUE(icing_lamp());
    host().set_var(var::on_ground, 1.0);
    host().cycles(1);
    EXPECT_FALSE(icing_lamp());
}

// With both valves open first, icing raises nothing. After switch 1 goes off, 49 cycles leave its
// valve at 2 with no gong or warning. Within the next three cycles it reaches 0, and the lamp, the
// warning and a single gong follow.
TEST_F(IceProtectionTest, ASwitchTurnedOffInIcingGongsOnceItsValveHasClosedNotWhileItCloses) {
    on_ground_power();
    engine_anti_ice(1, true);
    engine_anti_ice(2, true);
    host().cycles(100);
    in_icing();
    host().cycles(2);
    ASSERT_FALSE(icing_lamp());  // both valves open: nothing to warn of
    host().mark();
    engine_anti_ice(1, false);
    host().cycles(49);  // the valve is closing
    EXPECT_EQ(sounds("GONGMONO"), 0u);
    EXPECT_FALSE(shown("warn_ice_tz", 0));
    host().cycles(3);
    EXPECT_TRUE(icing_lamp());
    EXPECT_TRUE(shown("warn_ice_tz", 0));
    EXPECT_EQ(sounds("GONGMONO"), 1u);
}

// Ground power is never connected here, and the master is off, so two cycles in icing latch
// neither the lamp nor the warning.
TEST_F(IceProtectionTest, WithoutDcTheIcingLampCannotLatch) {
    in_icing();
    master_off();
    host().cycles(2);
    EXPECT_FALSE(icing_lamp());
    EXPECT_FALSE(shown("warn_ice_tz", 0));
}

// --- Wing ----------------------------------------------------------------------------------------

TEST_F(IceProtectionTest, FroidFromAutoShowsForElevenCyclesThenArret) {
    // From AUTO, a click at x 10 throws the knob to FROID (element 3). The held click with the
    // extra flags plays no second CLICK. FROID shows for 11 cycles, then the knob rests on ARRET
    // (element 2) with elements 1 and 3 dark. CHAUD (x 50) shows element 4, and AUTO (x 30)
    // returns to element 1.
    host().mark();
    host().click("deice_wing_ctrl_tz", 10, 20);
    host().click("deice_wing_ctrl_tz", 10, 20, 0x20200000);  // held: stays thrown, silent
    EXPECT_EQ(sounds("CLICK"), 1u);
    host().cycles(11);
    EXPECT_TRUE(shown("deice_wing_ctrl_tz", 3));
    host().cycles(1);
    EXPECT_TRUE(shown("deice_wing_ctrl_tz", 2));
    EXPECT_FALSE(shown("deice_wing_ctrl_tz", 1) || shown("deice_wing_ctrl_tz", 3));

    host().click("deice_wing_ctrl_tz", 50, 20);  // CHAUD from ARRET
    host().cycles(11);
    EXPECT_TRUE(shown("deice_wing_ctrl_tz", 4));
    host().mark();
    host().click("deice_wing_ctrl_tz", 30, 60);  // AUTO
    host().click("deice_wing_ctrl_tz", 30, 60);
    EXPECT_EQ(sounds("CLICK"), 1u);
    host().cycles(1);
    EXPECT_TRUE(shown("deice_wing_ctrl_tz", 1));
}

// On ground power, the closed indicators 5 and 7 show. Selecting left M lights 2, but 5 stays lit
// because the valve cannot open on the ground without bleed air. 0x10321 is sent once on a cycle
// where sim_structural_deice reads 1 against the closed valves, and not once it reads 0.
TEST_F(IceProtectionTest, WingValvePanelIndicatorsAndTheSimulatorsStructuralDeIce) {
    host().cycles(1);
    on_ground_power();
    EXPECT_TRUE(shown("deice_wing_valves_tz", 5) && shown("deice_wing_valves_tz", 7));
    host().click("deice_wing_valves_tz", 20, 50);  // left M: no bleed air, on the ground
    host().cycles(5);
    EXPECT_TRUE(shown("deice_wing_valves_tz", 2) && shown("deice_wing_valves_tz", 5));
    host().set_var(var::sim_structural_deice, 1.0);
    cycle();
    EXPECT_EQ(sent(0x10321), 1u);
    host().set_var(var::sim_structural_deice, 0.0);
    cycle();
    EXPECT_EQ(sent(0x10321), 0u);
}

// Unsupplied, the gauges read their lowest: -20 for the duct and -50 for the skin. Once powered,
// both read SetUp's 15 at once. After the air changes, one cycle brings the duct to a truncated 14
// and the skin to about 14.999. A NaN outside temperature leaves the duct at 14 through 100
// cycles.
TEST_F(IceProtectionTest, WingTemperaturesFollowTheAirAndReadTheirLowestWithoutSupply) {
    master_off();
    host().cycles(1);
    EXPECT_EQ(value("deice_wing_ductemp_tz", 1), -20.0);
    EXPECT_EQ(value("deice_wing_temp_tz", 1), -50.0);
    on_ground_power();
    EXPECT_EQ(value("deice_wing_ductemp_tz", 1), 15.0);
    EXPECT_NEAR(value("deice_wing_temp_tz", 1), 15.0, 1e-4);
    host().set_var(var::outside_air_temp_c, 14.5);
    host().set_var(var::total_air_temp, 14.0 / 256.0);
    host().cycles(1);
    EXPECT_EQ(value("deice_wing_ductemp_tz", 1), 14.0);  // 14.99, truncated
    EXPECT_NEAR(value("deice_wing_temp_tz", 1), 14.999, 1e-4);
    host().set_var(var::outside_air_temp_c, std::numeric_limits<double>::quiet_NaN());
    host().cycles(100);
    EXPECT_EQ(value("deice_wing_ductemp_tz", 1), 14.0);  // no number: the duct holds
}

}  // namespace
}  // namespace zentavio::testing
