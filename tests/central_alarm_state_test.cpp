// The marker-beacon unit with what runs in it, driven from the state block where the
// writers are other systems not built yet: the central-alarm sequencer (requests raised
// by the autopilot, cabin pressure, air conditioning and fire lamps), the cabin-air noise
// (the air valves) and the marker selector; and the receivers' switches as the RMIs and
// the DME see them.
#include <vector>

#include "module/host_services.h"
#include "tests/alarm_fixture.h"

namespace zentavio {

// Gauge headers defined in the module; each test drives one by calling pre_update on it once per
// simulated panel cycle, then reads its elements or the state block.
extern GAUGEHDR omi_tz_gauge;
extern GAUGEHDR vor_tz_gauge;
extern GAUGEHDR adf_tz_gauge;
extern GAUGEHDR dmeinst_tz_gauge;

namespace {

// Every request in priority order, with the code it announces.
struct Request {
    // Pointer to the request's byte in the state block: the tests raise a request by writing 1
    // there and expect 2 once it has been announced.
    uint8_t AircraftState::*request;
    // The value expected in master_warning_source when this request gongs; both fuel-temperature
    // sides share 4.
    uint8_t code;
};
// Array order is the expected announcement order, and the codes rise with it; there are 15 entries
// but only 14 distinct codes, because the two fuel-temperature requests share a gong.
constexpr Request every_request[] = {
    {&AircraftState::alarm_servo, 2},          {&AircraftState::alarm_generator, 3},
    {&AircraftState::alarm_fuel_temp_left, 4}, {&AircraftState::alarm_fuel_temp_right, 4},
    {&AircraftState::alarm_oil_press_1, 5},    {&AircraftState::alarm_oil_press_2, 6},
    {&AircraftState::alarm_red_brake, 7},      {&AircraftState::alarm_icing, 8},
    {&AircraftState::ap_off_alarm, 9},         {&AircraftState::alarm_hyd_level, 10},
    {&AircraftState::alarm_fuel_press_1, 11},  {&AircraftState::alarm_fuel_press_2, 12},
    {&AircraftState::cabin_excess_alarm, 13},  {&AircraftState::alarm_spare, 14},
    {&AircraftState::aircond_overheat_alarm, 15},
};

// The DC bus starts powered, since a request raised without it stays pending and never gongs.
class CentralAlarmTest : public testing::SoundingModuleTest {
protected:
    void SetUp() override {
        SoundingModuleTest::SetUp();
        state.dc_bus_powered = 1;
    }
    // One panel cycle of the marker-beacon gauge, which runs the sequencer, the cabin-air noise
    // and the marker lamps.
    static void omi() { pre_update(omi_tz_gauge); }
};

// mark() restarts the gong count each cycle, so gongs() counts only this cycle; 20 cycles is more
// than the 14 announcements, and the spare cycles show that nothing gongs again once every request
// reads 2.
TEST_F(CentralAlarmTest, RaisedAlarmsGongOneACycleInPriorityOrderEachOnceTheOneBeforeIsReleased) {
    for (const Request& r : every_request) state.*r.request = 1;
    std::vector<int> announced;
    for (int cycle = 0; cycle < 20; ++cycle) {
        mark();
        omi();
        omi();  // a second call in the same cycle: the alarm holds the central alarm
        EXPECT_LE(gongs(), 1u);
        if (gongs() == 1) announced.push_back(state.master_warning_source);
        state.master_warning_source = 0;  // its owner releases it
    }
    EXPECT_EQ(announced, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    for (const Request& r : every_request) EXPECT_EQ(state.*r.request, 2) << int(r.code);
}

// The right side is raised first, so the single gong with code 4 does not depend on which side was
// set first.
TEST_F(CentralAlarmTest, BothFuelTemperatureRequestsAreAnnouncedByOneGong) {
    state.alarm_fuel_temp_right = 1;
    state.alarm_fuel_temp_left = 1;
    omi();
    EXPECT_EQ(gongs(), 1u);
    EXPECT_EQ(state.master_warning_source, 4);
    EXPECT_EQ(state.alarm_fuel_temp_left, 2);
    EXPECT_EQ(state.alarm_fuel_temp_right, 2);
}

// Values 2 and 3 show that only exactly 1 is a request; while code 9 holds the central alarm, the
// raised request keeps its 1 and gongs at the first cycle after release.
TEST_F(CentralAlarmTest, OnlyARaisedRequestGongsAndNothingGongsWhileAnAlarmHoldsTheCentralAlarm) {
    state.cabin_excess_alarm = 2;  // announced already
    state.ap_off_alarm = 3;        // no request value
    omi();
    EXPECT_EQ(gongs(), 0u);
    state.aircond_overheat_alarm = 1;
    state.master_warning_source = 9;
    omi();
    EXPECT_EQ(gongs(), 0u);
    EXPECT_EQ(state.aircond_overheat_alarm, 1);
    state.master_warning_source = 0;
    omi();
    EXPECT_EQ(gongs(), 1u);
    EXPECT_EQ(state.master_warning_source, 15);
}

// Three unpowered cycles show the request is neither consumed nor announced; it gongs on the first
// powered cycle and then reads 2.
TEST_F(CentralAlarmTest, AnAlarmRaisedWithoutTheDcBusGongsWhenItReturns) {
    state.dc_bus_powered = 0;
    state.ap_off_alarm = 1;
    for (int i = 0; i < 3; ++i) omi();
    EXPECT_EQ(gongs(), 0u);
    EXPECT_EQ(state.ap_off_alarm, 1);
    EXPECT_EQ(state.master_warning_source, 0);
    state.dc_bus_powered = 1;
    omi();
    EXPECT_EQ(gongs(), 1u);
    EXPECT_EQ(state.ap_off_alarm, 2);
}

// play_looping is called on every cycle while the fire flag is set (3 calls in 3 cycles), and stop
// on every cycle after it clears; mark() resets the counters between the two phases.
TEST_F(CentralAlarmTest, TheFireBellIsPlayedLoopingEveryCycleOfAFireAndStoppedEveryOtherCycle) {
    state.alarm_engine_fire = 1;
    for (int i = 0; i < 3; ++i) omi();
    EXPECT_EQ(sounds("SONNERIE").played_looping, 3u);
    EXPECT_TRUE(device().looping("SONNERIE"));
    mark();
    state.alarm_engine_fire = 0;
    for (int i = 0; i < 2; ++i) omi();
    EXPECT_EQ(sounds("SONNERIE").stopped, 2u);
    EXPECT_EQ(sounds("SONNERIE").played_looping, 0u);
    EXPECT_FALSE(device().looping("SONNERIE"));
}

// The fire lamps clear the fire alarm as soon as they go dark, which they do with the bus
// lost: the bell must stop whether they ran before the sequencer or after it.
TEST_F(CentralAlarmTest, LosingTheDcBusSilencesTheBellAndClearsTheFireAlarmWhateverTheFlagHolds) {
    // Flag 1 models the lamps running after the sequencer, leaving the flag set when the bus goes;
    // flag 0 models them running before it, so both orders must end silent.
    for (uint8_t flag_when_the_bus_goes : {uint8_t{1}, uint8_t{0}}) {
        state.dc_bus_powered = 1;
        state.alarm_engine_fire = 1;
        omi();
        ASSERT_TRUE(device().looping("SONNERIE"));
        // Counters restart here, so exactly one stop and no play are expected from the bus-loss
        // cycle.
        mark();
        state.dc_bus_powered = 0;
        state.alarm_engine_fire = flag_when_the_bus_goes;
        omi();
        EXPECT_EQ(state.alarm_engine_fire, 0) << int(flag_when_the_bus_goes);
        EXPECT_FALSE(device().looping("SONNERIE")) << int(flag_when_the_bus_goes);
        EXPECT_EQ(sounds("SONNERIE").stopped, 1u);
        EXPECT_EQ(sounds("SONNERIE").played_looping, 0u);
    }
}

// A beacon value of 2.0 lights lamp element 2; selector 0 darkens elements 1 to 3 even with that
// beacon present, and selector 2 lights lamp 2 again.
TEST_F(CentralAlarmTest, MarkerLampsAreDarkWithTheMarkerSwitchInTheMiddle) {
    host.vars[var::marker_beacon] = 2.0;
    omi();
    EXPECT_TRUE(shown(omi_tz_gauge, 2));
    state.marker_selector = 0;
    omi();
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(shown(omi_tz_gauge, k)) << k;
    state.marker_selector = 2;  // FAIBLE
    omi();
    EXPECT_TRUE(shown(omi_tz_gauge, 2));
}

// --- Cabin-air noise ---------------------------------------------------------------------

class CabinAirNoiseTest : public CentralAlarmTest {
protected:
    // Only the left air-conditioning valve changes with the argument; the bleed valve and engine
    // bleed stay open, so the valve alone switches the airflow.
    static void air_flowing(bool on) {
        state.aircond_valve_left = on ? 255 : 0;
        state.bleed_valve_left = 100;
        state.engine_bleed_available_1 = 1;
    }
    // One panel cycle at this tick.
    void omi_at(double tick) {
        // Ticks are what the deadline is computed from: the expected deadlines, 608 after a start
        // at 500.7 and 118 after a start at 10.0, both fit the whole tick plus 108.
        set_tick(tick);
        omi();
    }
};

// The loop must not start at 607.9 but must start at 608.0, the deadline itself; after that the
// deadline reads 0 (none pending), and switching the air off stops the loop, plays the end sound
// once and returns the state to 0.
TEST_F(CabinAirNoiseTest, StartSoundThenTheLoopOnceItHasPlayedOutThenTheEndSound) {
    air_flowing(true);
    omi_at(500.7);  // deadline: 608
    EXPECT_EQ(sounds("AIRCONDENT").played_once, 1u);
    EXPECT_EQ(sounds("AIRCOND").played_looping, 0u);
    omi_at(501.7);
    omi_at(607.9);
    EXPECT_EQ(sounds("AIRCONDENT").played_once, 1u);
    EXPECT_EQ(sounds("AIRCOND").played_looping, 0u);
    omi_at(608.0);
    EXPECT_EQ(sounds("AIRCOND").played_looping, 1u);
    EXPECT_EQ(state.aircond_noise_deadline, 0u);
    omi_at(609.0);
    EXPECT_EQ(sounds("AIRCOND").played_looping, 1u);  // one play call, it loops by itself
    EXPECT_TRUE(device().looping("AIRCOND"));

    air_flowing(false);
    omi_at(610.0);
    EXPECT_FALSE(device().looping("AIRCOND"));
    EXPECT_EQ(sounds("AIRCONDSORT").played_once, 1u);
    omi_at(611.0);
    EXPECT_EQ(sounds("AIRCONDSORT").played_once, 1u);
    EXPECT_EQ(state.aircond_noise_state, 0);
}

// The air drops at 11 before the loop begins: no end sound, and the state stays at 2; when the air
// returns at 201, past the deadline of 118, the loop starts at once with no second start sound.
TEST_F(CabinAirNoiseTest, ALapseBeforeTheLoopChangesNothingAndTheLoopStartsAtOnceWhenTheAirReturnsLate) {
    air_flowing(true);
    omi_at(10.0);  // deadline 118
    air_flowing(false);
    omi_at(11.0);
    omi_at(200.0);
    EXPECT_EQ(sounds("AIRCONDSORT").played_once, 0u);
    EXPECT_EQ(state.aircond_noise_state, 2);
    air_flowing(true);
    omi_at(201.0);
    EXPECT_EQ(sounds("AIRCONDENT").played_once, 1u);
    EXPECT_EQ(sounds("AIRCOND").played_looping, 1u);
}

// Only the right-side valve, bleed and engine bleed are set; setting the bleed flag to 2 turns the
// air off before the loop, so at 200, past the deadline, no loop has started.
TEST_F(CabinAirNoiseTest, EitherSideGivesTheNoise) {
    state.aircond_valve_right = 255;
    state.bleed_valve_right = 100;
    state.engine_bleed_available_2 = 1;
    omi_at(0.0);
    EXPECT_EQ(sounds("AIRCONDENT").played_once, 1u);
    state.engine_bleed_available_2 = 2;  // a flag is on only at 1
    omi_at(1.0);
    omi_at(200.0);
    EXPECT_EQ(sounds("AIRCOND").played_looping, 0u);
}

// A tick the deadline cannot hold: no start sound, and the loop at once.
TEST_F(CabinAirNoiseTest, AHugeTickStartsTheLoopWithoutTheStartSound) {
    // 5e9 is beyond the 32-bit range (about 4.29e9), so the deadline saturates at UINT32_MAX; the
    // start sound is skipped and the loop starts on the next cycle.
    air_flowing(true);
    omi_at(5e9);
    EXPECT_EQ(state.aircond_noise_deadline, UINT32_MAX);
    EXPECT_EQ(sounds("AIRCONDENT").played_once, 0u);
    omi_at(5e9 + 1);
    EXPECT_EQ(sounds("AIRCOND").played_looping, 1u);
}

// --- Receiver switches as the RMIs and the DME see them ----------------------------------------

class ReceiverSwitchesTest : public testing::ModuleTest {
protected:
    // Every bus that feeds the receivers is powered, and the receivers start switched on; a 180°
    // relative bearing reads 90 in the needle variables, so a parked needle at 0 is
    // distinguishable.
    void SetUp() override {
        ModuleTest::SetUp();
        state.dc_bus_powered = 1;
        state.ac_bus_1_powered = 1;
        state.ac_bus_2_powered = 1;
        state.ac_instrument_bus_powered = 1;
        state.pp23_powered = 1;
        state.pp24_powered = 1;
        host.vars[var::nav1_relative_bearing_deg] = 180.0;
        host.vars[var::nav2_relative_bearing_deg] = 180.0;
        host.vars[var::adf1_relative_bearing_deg] = 180.0;
        host.vars[var::dme1_distance_nm] = 12.0;
        host.vars[var::dme2_distance_nm] = 34.0;
    }
    // Calls element k's vertical update callback, which returns the value the host would use to
    // position that moving image.
    static double moving_image_value(GAUGEHDR& g, int k) {
        auto* m = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(element(g, k));
        return m->y.update_cb(&m->header);
    }
};

// vor2 at position 1 shows that only 0 parks a needle; adf2's needle is preset to 45 so the later
// 0 proves a write, not a leftover value.
TEST_F(ReceiverSwitchesTest, AReceiverSwitchedOffParksItsNeedle) {
    pre_update(vor_tz_gauge);
    pre_update(adf_tz_gauge);
    EXPECT_EQ(state.vor_rmi_nav1_needle, 90.0);
    EXPECT_EQ(state.adf_rmi_adf1_needle, 90.0);
    state.vor1_selector = 0;
    state.vor2_selector = 1;  // any position but off
    state.adf1_function = 0;
    pre_update(vor_tz_gauge);
    pre_update(adf_tz_gauge);
    EXPECT_EQ(state.vor_rmi_nav1_needle, 0.0);
    EXPECT_EQ(state.vor_rmi_nav2_needle, 90.0);
    EXPECT_EQ(state.adf_rmi_adf1_needle, 0.0);
    state.adf2_function = 0;
    state.adf_rmi_adf2_needle = 45.0;
    pre_update(adf_tz_gauge);
    EXPECT_EQ(state.adf_rmi_adf2_needle, 0.0);
}

// DME2 reads 34 nm, so an unflagged tens wheel shows 3; positions 3 and 2 are live, while 1 and 0
// raise the flag and the wheel drops to 0.
TEST_F(ReceiverSwitchesTest, TheDmeFlagsAReceiverBelowItsSecondPositionAndShowsZero) {
    state.dme_selector = 2;
    const std::pair<uint8_t, bool> positions[] = {{3, false}, {2, false}, {1, true}, {0, true}};
    for (const auto& [position, flagged] : positions) {
        state.vor2_selector = position;
        pre_update(dmeinst_tz_gauge);
        EXPECT_EQ(state.dme_flag_in_view, flagged) << int(position);
        EXPECT_EQ(moving_image_value(dmeinst_tz_gauge, 3), flagged ? 0.0 : 3.0) << int(position);  // tens
    }
}

// Elements 8, 7 and 6 are the hundreds, tens and units wheels: 247 puts 2 on hundreds; for 4321,
// hundreds would be 43, so wheel 8 keeps its 2, while tens and units show 2 and 1.
TEST_F(ReceiverSwitchesTest, AReadoutWheelOutsideItsStripKeepsTheDigitItDrewLast) {
    state.selected_heading_deg = 247;
    pre_update(adf_tz_gauge);
    EXPECT_EQ(moving_image_value(adf_tz_gauge, 8), 2.0);
    state.selected_heading_deg = 4321;  // never from the knob: 43 hundreds
    pre_update(adf_tz_gauge);
    EXPECT_EQ(moving_image_value(adf_tz_gauge, 8), 2.0);
    EXPECT_EQ(moving_image_value(adf_tz_gauge, 7), 2.0);
    EXPECT_EQ(moving_image_value(adf_tz_gauge, 6), 1.0);
}

}  // namespace
}  // namespace zentavio
