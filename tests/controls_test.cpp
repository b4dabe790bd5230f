// The pedestal levers, the gear horn and the flight-control, gear and door indicators,
// driven through the stand-in host on batteries; the test plays the simulator's side
// (handles, legs, spoilers) itself.
#include <string>
#include <vector>

#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

constexpr uint32_t on_ground = 60, airspeed = 61, aileron = 313, elevator = 317, elevator_trim = 318,
                   parking_brake = 323, spoiler_handle = 325, left_spoiler = 326, right_spoiler = 327,
                   flap_handle = 328, gear_handle = 331, nose_leg = 332, left_leg = 333, right_leg = 334,
                   throttle_1 = 558, sim_hydraulics = 824, exit_open = 868, fuel_valve_1 = 895,
                   flap_angle = 907;

class ControlsTest : public CockpitTest {
public:
    void SetUp() override {
        load(
            Layout::only_these({"toggle_pan_start",   "tadg_sw_tz",        "elec_conv_tz", "elec_bus_bat_tz",
                                "elec_mas_sw_tz",     "elec_ext_pwr_tz",   "eclairsup_tz", "panelnight_tz",
                                "hydrau_gbvalves_tz", "emerg_lev_tz",      "warn_vno_tz",  "spdbrk_lev_tz",
                                "flaps_lev_tz",       "gear_lev_tz",       "parkb_lev_tz", "engstart_test_tz",
                                "airbrakes_ind_tz",   "airbrakes_warn_tz", "parachute_tz", "gearind_tz",
                                "doors_ind_tz",       "surf_elev_tz",      "surf_ail_tz",  "surf_rud_tz",
                                "flapsind_tz"}));
        host().set_var(on_ground, 1.0);
        gear_legs(16383);
        host().set_var(gear_handle, 1.0);
        host().set_var(sim_hydraulics, 1.0);
        host().set_var(fuel_valve_1, 1.0);
    }

    void gear_legs(double position) {
        for (uint32_t leg : {nose_leg, left_leg, right_leg}) host().set_var(leg, position);
    }
    // Engines at 60 % for five seconds: green and blue at 2500 psi. Stopped for four: green
    // below 1750.
    void green_up() {
        host().set_var(625, 60);
        host().set_var(644, 60);
        host().cycles(90);
    }
    void green_lost() {
        host().set_var(625, 0);
        host().set_var(644, 0);
        host().cycles(60);
    }
    void airborne() { host().set_var(on_ground, 0.0); }
    void dc_off() { host().click("elec_mas_sw_tz", 50, 20); }
    void night_lighting() {
        host().click("eclairsup_tz", 90, 40);
        host().cycles(2);
    }

    bool lit(const char* gauge, size_t k) { return host().shown(gauge, k); }
    // The elements of a gauge that are shown, from 1 on, as "1 4".
    std::string shown(const char* gauge) {
        std::string out;
        for (size_t k = 1; host().element(gauge, k); ++k) {
            if (!lit(gauge, k)) continue;
            if (!out.empty()) out.push_back(' ');
            out.append(std::to_string(k));
        }
        return out;
    }
    size_t events(uint32_t id) { return host().events_since_mark(id); }
    host::SoundCallCounts horn() {
        return host().sound_device().calls_since("KLAXONGEAR", host().sound_mark_position());
    }
};

// --- Levers -------------------------------------------------------------------------------------

TEST_F(ControlsTest, SpeedBrakeExtendedWithoutGreenShowsExtendedAndStaysSoWithoutSpoilers) {
    host().cycles(1);
    EXPECT_EQ(shown("spdbrk_lev_tz"), "3");  // retracted, by day
    host().mark();
    host().click("spdbrk_lev_tz", 20, 100);  // extend
    host().cycles(1);
    EXPECT_EQ(shown("spdbrk_lev_tz"), "1");
    EXPECT_EQ(events(0x10210), 0u);
    green_up();
    EXPECT_EQ(shown("spdbrk_lev_tz"), "1");  // still extended, the spoilers never told
    EXPECT_EQ(events(0x10210), 0u);

    host().click("spdbrk_lev_tz", 20, 10);  // retract, with green: the simulator hears it
    EXPECT_EQ(events(0x10211), 1u);
    host().click("spdbrk_lev_tz", 20, 100);
    EXPECT_EQ(events(0x10210), 1u);
    host().set_var(spoiler_handle, 16383);  // the simulator's handle goes
    host().cycles(1);
    EXPECT_EQ(shown("spdbrk_lev_tz"), "1");
    host().set_var(spoiler_handle, 0);  // retracted from the keyboard: the lever follows
    host().cycles(1);
    EXPECT_EQ(shown("spdbrk_lev_tz"), "3");
}

TEST_F(ControlsTest, FlapLeverWithoutGreenMovesAloneAndWithGreenFollowsTheHandle) {
    host().cycles(1);
    EXPECT_EQ(shown("flaps_lev_tz"), "1");
    host().mark();
    host().click("flaps_lev_tz", 30, 200);  // two notches down without green
    host().click("flaps_lev_tz", 30, 200);
    host().cycles(1);
    EXPECT_EQ(shown("flaps_lev_tz"), "5");  // notch 2, the simulator's flaps where they were
    EXPECT_EQ(events(0x100DE), 0u);
    host().click("flaps_lev_tz", 30, 50);  // one up
    host().cycles(1);
    EXPECT_EQ(shown("flaps_lev_tz"), "3");

    green_up();  // the handle at 0 brings the lever back
    EXPECT_EQ(shown("flaps_lev_tz"), "1");
    host().click("flaps_lev_tz", 30, 200);
    host().click("flaps_lev_tz", 30, 50);
    EXPECT_EQ(events(0x100DE), 1u);
    EXPECT_EQ(events(0x100DF), 1u);
    // Handle x 5 / 16000 against 0.95, 1.95, 2.95: the first detent still shows notch 0.
    const std::pair<double, std::string> handles[] = {{1820, "1"}, {3040, "1"}, {3041, "3"}, {6240, "3"},
                                                      {6241, "5"}, {9440, "5"}, {9441, ""},  {16383, ""}};
    for (const auto& [handle, images] : handles) {
        host().set_var(flap_handle, handle);
        host().cycles(1);
        EXPECT_EQ(shown("flaps_lev_tz"), images) << handle;
    }
    EXPECT_EQ(events(0x10305), 0u);  // the simulator's hydraulics are fine throughout
}

TEST_F(ControlsTest, GearLeverFollowsTheSimulatorOnTheGroundAndSendsOnlyWithGreen) {
    host().cycles(1);
    EXPECT_EQ(shown("gear_lev_tz"), "");  // down: the panel artwork shows it
    host().mark();
    host().click("gear_lev_tz", 20, 50);  // up, without green
    EXPECT_EQ(events(0x1021F), 0u);
    host().cycles(1);
    EXPECT_EQ(shown("gear_lev_tz"), "");  // back down with the simulator's handle
    green_up();
    host().click("gear_lev_tz", 20, 50);
    EXPECT_EQ(events(0x1021F), 1u);
    host().set_var(gear_handle, 0.0);  // the simulator raises it
    host().set_var(left_leg, 8000);
    host().cycles(1);
    EXPECT_EQ(shown("gear_lev_tz"), "1");  // up, a leg still travelling
    gear_legs(0);
    host().cycles(1);
    EXPECT_EQ(shown("gear_lev_tz"), "3");  // all up: neutral
    host().click("gear_lev_tz", 20, 200);  // down
    EXPECT_EQ(events(0x10220), 1u);
}

TEST_F(ControlsTest, InFlightWithoutGreenTheGearIsHeldAndTheEmergencyLeverLetsItFall) {
    airborne();
    host().set_var(gear_handle, 0.0);
    gear_legs(0);
    host().set_var(nose_leg, 100);
    host().set_var(left_leg, 4999);
    host().mark();
    host().cycles(2);
    EXPECT_EQ(events(0x1021F), 2u);  // held up, every cycle
    gear_legs(15001);
    host().mark();
    host().cycles(2);
    EXPECT_EQ(events(0x10220), 2u);  // held down
    gear_legs(15000);
    host().mark();
    host().cycles(1);
    EXPECT_EQ(events(0x10220), 0u);
    EXPECT_EQ(shown("gearind_tz"), "14 15 16");  // inhibited: only the green lamps

    gear_legs(0);
    host().click("emerg_lev_tz", 50, 300);  // emergency extension on red
    host().mark();
    for (double leg : {1000.0, 3000.0, 2500.0, 2600.0, 16299.0}) {
        host().set_var(left_leg, leg);
        host().cycles(1);
    }
    EXPECT_EQ(events(0x10220), 1u);  // once, when the leg went back
    EXPECT_EQ(events(0x1021F), 0u);
    host().set_var(left_leg, 5000);
    host().cycles(1);
    EXPECT_TRUE(lit("gearind_tz", 5));  // not inhibited while falling
    host().set_var(left_leg, 16300);
    host().cycles(1);
    EXPECT_FALSE(lit("gearind_tz", 11));  // complete: the indicator stays dark but for green
    EXPECT_TRUE(lit("gearind_tz", 14));
}

TEST_F(ControlsTest, ParkingBrakeSetFromTheKeyboardShowsSetAndOneClickReleasesIt) {
    host().set_var(parking_brake, 16383);
    host().cycles(1);
    EXPECT_EQ(shown("parkb_lev_tz"), "1 9 13");  // set; both fuel flow repeats open
    host().mark();
    host().click("parkb_lev_tz", 10, 50);  // towards released: red releases it
    EXPECT_EQ(events(0x100D8), 1u);
    host().cycles(1);
    EXPECT_EQ(shown("parkb_lev_tz"), "1 9 13");  // the brake still on until the simulator acts
    host().set_var(parking_brake, 0.0);
    host().cycles(1);
    EXPECT_EQ(shown("parkb_lev_tz"), "3 9 13");  // intermediate stays
    host().click("parkb_lev_tz", 10, 50);
    host().cycles(1);
    EXPECT_EQ(shown("parkb_lev_tz"), "5 9 13");
    EXPECT_EQ(events(0x100D8), 1u);

    host().click("parkb_lev_tz", 10, 150);  // two steps towards set
    EXPECT_EQ(events(0x100D8), 1u);
    host().click("parkb_lev_tz", 10, 150);
    EXPECT_EQ(events(0x100D8), 2u);
    host().click("parkb_lev_tz", 10, 150);  // already set
    EXPECT_EQ(events(0x100D8), 2u);
    host().set_var(parking_brake, 16383);  // the simulator applies it
    host().cycles(1);
    EXPECT_EQ(shown("parkb_lev_tz"), "1 9 13");
    EXPECT_TRUE(lit("doors_ind_tz", 4));  // its lamp on the door panel

    host().set_var(fuel_valve_1, 0.0);
    host().cycles(1);
    EXPECT_EQ(shown("parkb_lev_tz"), "1 7 11");  // closed
    dc_off();
    host().cycles(1);
    EXPECT_EQ(shown("parkb_lev_tz"), "1");
}

// --- Gear horn ----------------------------------------------------------------------------------

TEST_F(ControlsTest, GearHornLoopsWithFlapsBeyondTwentyAndTheGearUpUntilSilenced) {
    gear_legs(0);
    host().set_var(gear_handle, 0.0);
    host().set_var(flap_angle, 20.0);
    host().cycles(2);
    host().mark();
    host().cycles(1);
    EXPECT_EQ(horn().played_looping, 0u);
    EXPECT_EQ(horn().stopped, 1u);
    host().set_var(flap_angle, 25.0);
    host().cycles(3);
    EXPECT_EQ(horn().played_looping, 3u);  // decided every cycle
    EXPECT_EQ(horn().stopped, 1u);

    host().click("engstart_test_tz", 10, 10);  // silence
    host().mark();
    host().cycles(2);
    EXPECT_EQ(horn().played_looping, 0u);
    EXPECT_EQ(horn().stopped, 2u);
    host().set_var(flap_angle, 20.0);  // the warning ends and takes the silence with it
    host().cycles(1);
    host().set_var(flap_angle, 25.0);
    host().mark();
    host().cycles(1);
    EXPECT_EQ(horn().played_looping, 1u);
    gear_legs(16300);  // down and locked
    host().mark();
    host().cycles(1);
    EXPECT_EQ(horn().played_looping, 0u);
}

TEST_F(ControlsTest, OverspeedHornCannotBeSilencedAndTheTestNeedsDc) {
    host().set_var(airspeed, 310);  // overspeed warning
    host().cycles(2);
    host().click("engstart_test_tz", 10, 10);  // silence: refused
    host().mark();
    host().cycles(1);
    EXPECT_EQ(horn().played_looping, 1u);
    host().set_var(airspeed, 250);
    host().cycles(1);

    host().click("engstart_test_tz", 40, 10);  // test on
    host().mark();
    host().cycles(2);
    EXPECT_EQ(horn().played_looping, 2u);
    host().click("engstart_test_tz", 40, 10);  // test off
    host().mark();
    host().cycles(1);
    EXPECT_EQ(horn().played_looping, 0u);
    EXPECT_EQ(horn().stopped, 1u);

    dc_off();
    host().cycles(1);
    host().click("engstart_test_tz", 40, 10);  // ignored without DC
    host().click("elec_mas_sw_tz", 90, 20);    // power back
    host().mark();
    host().cycles(2);
    EXPECT_EQ(horn().played_looping, 0u);
}

// --- Indicators ---------------------------------------------------------------------------------

TEST_F(ControlsTest, AirbrakeLampsUseTheGreenThresholdAndTheWarningWantsAThrottleUp) {
    green_up();
    host().set_var(left_spoiler, 1500);
    host().set_var(right_spoiler, 8000);
    host().cycles(1);
    EXPECT_EQ(shown("airbrakes_ind_tz"), "1 4");  // left moving, right extended
    green_lost();
    EXPECT_EQ(shown("airbrakes_ind_tz"), "4");  // moving now above 2000

    host().set_var(left_spoiler, 1001);
    host().set_var(right_spoiler, 0);
    host().set_var(throttle_1, 0.95);
    host().cycles(1);
    EXPECT_FALSE(lit("airbrakes_warn_tz", 0));
    host().set_var(throttle_1, 0.96);
    host().cycles(1);
    EXPECT_TRUE(lit("airbrakes_warn_tz", 0));
    dc_off();
    host().cycles(1);
    EXPECT_FALSE(lit("airbrakes_warn_tz", 0));
    EXPECT_EQ(shown("airbrakes_ind_tz"), "");
}

TEST_F(ControlsTest, ParachuteDeploysOnlyOnTheGroundWithTheParkingBrakeOff) {
    host().set_var(on_ground, 0.0);
    host().click("parachute_tz", 20, 100);
    host().set_var(on_ground, 1.0);
    host().set_var(parking_brake, 1.0);
    host().click("parachute_tz", 20, 100);
    host().cycles(1);
    EXPECT_TRUE(lit("parachute_tz", 0));
    EXPECT_EQ(host().named("Chute_deploy"), 0.0);

    host().set_var(parking_brake, 0.0);
    host().click("parachute_tz", 20, 100);
    EXPECT_EQ(host().named("Chute_deploy"), 1.0);
    host().cycles(1);
    EXPECT_FALSE(lit("parachute_tz", 0));
    EXPECT_EQ(shown("parachute_tz"), "1");
    host().set_var(on_ground, 0.0);  // stowed whatever the conditions
    host().click("parachute_tz", 20, 100);
    EXPECT_EQ(host().named("Chute_deploy"), 0.0);
}

TEST_F(ControlsTest, GearLampsByLeftLegPositionAndTheDoorsWindowNearTheTravelEnds) {
    struct Case {
        double leg;
        std::string lamps;
        size_t window_opens;
    };
    const Case cases[] = {
        {0, "", 0},          {1, "", 1},          {500, "", 1},        {700, "11", 1},
        {1000, "11", 0},     {4500, "11", 0},     {5000, "5 11", 0},   {11699, "5 11", 0},
        {11700, "11 14", 0}, {12000, "11 14", 0}, {15000, "11 14", 0}, {15001, "11 14", 1},
        {16000, "11 14", 0},
    };
    gear_legs(0);
    for (const Case& c : cases) {
        host().set_var(left_leg, c.leg);
        host().mark();
        host().cycles(2);
        EXPECT_EQ(shown("gearind_tz"), c.lamps) << c.leg;
        EXPECT_EQ(host().events_since_mark(0x103CB, 10150), 2 * c.window_opens) << c.leg;
    }
    dc_off();
    host().set_var(left_leg, 700);
    host().mark();
    host().cycles(1);
    EXPECT_EQ(shown("gearind_tz"), "");
    EXPECT_EQ(host().events_since_mark(0x103CB, 10150), 1u);  // with or without DC
}

TEST_F(ControlsTest, ForwardDoorFollowsItsSwitchOnTheGroundAndTheSwitchDropsAboveSixtyKnots) {
    host().click("doors_ind_tz", 20, 40);  // door switch on
    host().cycles(1);
    EXPECT_EQ(host().named("forward_door_open"), 1.0);
    EXPECT_FALSE(lit("doors_ind_tz", 2));  // the lamp reads the value before the write
    host().cycles(1);
    EXPECT_TRUE(lit("doors_ind_tz", 2));

    host().set_var(airspeed, 60);
    host().cycles(1);
    EXPECT_TRUE(lit("doors_ind_tz", 2));
    host().set_var(airspeed, 61);  // the door step still runs with the switch on, then it drops
    host().cycles(1);
    EXPECT_EQ(host().named("forward_door_open"), 1.0);
    host().cycles(1);
    EXPECT_EQ(host().named("forward_door_open"), 0.0);

    host().set_var(airspeed, 0);
    host().set_var(on_ground, 0.0);
    host().click("doors_ind_tz", 20, 40);  // airborne: nothing
    host().set_var(on_ground, 1.0);
    host().cycles(2);
    EXPECT_EQ(host().named("forward_door_open"), 0.0);
    host().set_var(exit_open, 0.11);  // another exit open lights the cabin lamp too
    host().cycles(1);
    EXPECT_TRUE(lit("doors_ind_tz", 2));
}

TEST_F(ControlsTest, StairsComeToAParkedAircraftWithGroundPowerAndTheRequestDropsOtherwise) {
    host().click("doors_ind_tz", 90, 40);  // stairs requested, parking brake off
    host().cycles(1);
    EXPECT_EQ(host().named("airport_stairs_available"), 0.0);
    host().click("doors_ind_tz", 90, 40);  // the request dropped: this click asks again
    host().set_var(parking_brake, 16383);
    host().cycles(1);
    EXPECT_EQ(host().named("airport_stairs_available"), 1.0);
    host().click("doors_ind_tz", 90, 40);  // switch off: the stairs go
    host().cycles(1);
    EXPECT_EQ(host().named("airport_stairs_available"), 0.0);
}

TEST_F(ControlsTest, DoorPanelTestButtonsKeepTheirLampsLitElevenCyclesAfterRelease) {
    const std::pair<int, size_t> buttons[] = {{10, 2}, {45, 3}, {150, 5}};
    for (const auto& [x, lamp] : buttons) {
        host().click("doors_ind_tz", x, x == 150 ? 40 : 10);
        host().cycles(11);
        EXPECT_TRUE(lit("doors_ind_tz", lamp)) << lamp;
        host().cycles(1);
        EXPECT_FALSE(lit("doors_ind_tz", lamp)) << lamp;
    }
    host().click("elec_ext_pwr_tz", 20, 20);  // ground power plugged
    host().cycles(2);
    EXPECT_TRUE(lit("doors_ind_tz", 5));
}

TEST_F(ControlsTest, SurfaceIndicatorsShowAndHideTogetherAndTheirNeedlesScaleAndClamp) {
    green_up();  // the engines' generators feed the AC instruments, their pumps the controls
    for (const char* g : {"surf_elev_tz", "surf_ail_tz", "surf_rud_tz"}) EXPECT_FALSE(lit(g, 0)) << g;
    host().click("surf_ail_tz", 60, 60);
    host().cycles(1);
    EXPECT_EQ(shown("surf_elev_tz"), "1 2");
    EXPECT_TRUE(lit("surf_elev_tz", 0));
    EXPECT_EQ(shown("surf_rud_tz"), "1");

    const std::pair<double, double> elevator_cases[] = {
        {-10000, -7500}, {10000, 18750}, {20000, 30000}, {-20000, -12000}};
    for (const auto& [position, needle] : elevator_cases) {
        host().set_var(elevator, position);
        host().cycles(1);
        EXPECT_EQ(host().value("surf_elev_tz", 2).value_or(-1), needle) << position;
    }
    host().set_var(aileron, 20000);
    host().cycles(1);
    EXPECT_EQ(host().value("surf_ail_tz", 1).value_or(-1), 25000.0);

    host().set_var(elevator_trim, 8000);
    host().set_named("TRIM_CORR", 1.0);
    host().cycles(1);
    EXPECT_EQ(host().value("surf_elev_tz", 1, ValueAxis::y).value_or(-1), 13.5);
    EXPECT_EQ(host().value("surf_elev_tz", 1, ValueAxis::x).value_or(-1), 1.0);
    host().set_var(elevator_trim, 12000);
    host().cycles(1);
    EXPECT_EQ(host().value("surf_elev_tz", 1, ValueAxis::y).value_or(-1), 15.0);
    host().set_named("TRIM_CORR", 0.0);
    host().cycles(1);
    EXPECT_EQ(host().value("surf_elev_tz", 1, ValueAxis::y).value_or(-1), 14.0);

    host().click("surf_rud_tz", 60, 60);
    host().cycles(1);
    for (const char* g : {"surf_elev_tz", "surf_ail_tz", "surf_rud_tz"}) {
        EXPECT_FALSE(lit(g, 0)) << g;
        EXPECT_EQ(shown(g), "") << g;
    }
}

// Every lever and indicator through the lighting knob: the night set in place of the day set.
TEST_F(ControlsTest, AtNightEveryLeverAndIndicatorShowsItsNightSet) {
    host().set_var(parking_brake, 16383);
    host().set_var(fuel_valve_1, 1.0);
    host().set_var(flap_angle, 25.0);
    gear_legs(16383);
    host().click("surf_elev_tz", 60, 60);
    host().cycles(1);
    EXPECT_EQ(shown("surf_elev_tz"), "1 2");
    night_lighting();
    EXPECT_EQ(shown("spdbrk_lev_tz"), "4");
    EXPECT_EQ(shown("flaps_lev_tz"), "2");
    EXPECT_EQ(shown("parkb_lev_tz"), "2 10 14");
    EXPECT_EQ(shown("parachute_tz"), "2");
    EXPECT_FALSE(lit("parachute_tz", 0));
    EXPECT_EQ(shown("gearind_tz"), "1 11 12 14 15 16");  // the door lamps stay lit with the gear down
    EXPECT_EQ(shown("doors_ind_tz"), "1 4");
    EXPECT_EQ(shown("surf_elev_tz"), "1 2 3 4 5");  // the day elements keep their state
    EXPECT_EQ(shown("surf_ail_tz"), "1 2 3");
    EXPECT_EQ(shown("flapsind_tz"), "1 2 3 4 5");
    host().click("gear_lev_tz", 20, 150);  // neutral: shown at night while the handle is up
    host().set_var(gear_handle, 0.0);
    host().set_var(spoiler_handle, 16383);
    host().cycles(1);
    EXPECT_EQ(shown("gear_lev_tz"), "2");  // up, a leg not up
    EXPECT_EQ(shown("spdbrk_lev_tz"), "2");

    host().click("eclairsup_tz", 130, 40);  // lighting off: the day sets again
    host().cycles(2);
    EXPECT_EQ(shown("spdbrk_lev_tz"), "1");
    EXPECT_EQ(shown("gearind_tz"), "11 12 14 15 16");
    EXPECT_EQ(shown("flapsind_tz"), "1 2");
    EXPECT_EQ(shown("surf_elev_tz"), "1 2");
}

}  // namespace
}  // namespace zentavio::testing
