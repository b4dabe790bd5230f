// Engine fire protection, with this test in the places of the systems that raise the fire
// and close the cocks (the failures panel and the HP/LP levers): it writes their state
// variables and drives the gauges as the simulator would.
#include "tests/module_fixture.h"

namespace zentavio {

extern GAUGEHDR warn_lhengfire_tz_gauge;
extern GAUGEHDR warn_rhengfire_tz_gauge;
extern GAUGEHDR eng1_extinct_tz_gauge;
extern GAUGEHDR eng2_extinct_tz_gauge;
extern GAUGEHDR th_val_tz_gauge;

namespace {

constexpr uint32_t throttle_set = 0x1011C;
constexpr uint32_t failure_toggle = 0x10309;

class FireProtectionTest : public testing::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        state.dc_bus_powered = 1;
        state.extinguisher_bus_powered = 1;
    }
    static void cycle() {
        pre_update(warn_lhengfire_tz_gauge);
        pre_update(warn_rhengfire_tz_gauge);
        pre_update(eng1_extinct_tz_gauge);
        pre_update(eng2_extinct_tz_gauge);
        pre_update(th_val_tz_gauge);
    }
    static void fire_extinguisher(GAUGEHDR& g) { click(g, 10, 10); }
    static void close_cocks_1() { state.hp_cock_open_1 = state.lp_cock_open_1 = 0; }
    static void close_cocks_2() { state.hp_cock_open_2 = state.lp_cock_open_2 = 0; }
    // Digit k (1..6) of the readout: what its drum shows.
    static double digit(int k) {
        auto* drum = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(element(th_val_tz_gauge, k));
        return drum->y.update_cb(&drum->header);
    }
};

TEST_F(FireProtectionTest, TheBurningEngineIsHeldAt35PercentOfTheOtherThrottleWithinTwoUnits) {
    struct Case {
        double throttle_1;
        size_t sent;
    };
    const Case cases[] = {{5600, 0}, {5602, 0}, {5598, 0}, {5603, 1}, {5597, 1}, {16000, 1}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.throttle_1);
        host.events.clear();
        state.engine_1_fire_state = 1;
        host.vars[163] = 16000;
        host.vars[128] = c.throttle_1;
        cycle();
        EXPECT_EQ(state.fire_throttle_1_target, 5600);
        EXPECT_EQ(host.sent(throttle_set, 5600), c.sent);
        EXPECT_EQ(host.sent(throttle_set), c.sent);
    }
}

TEST_F(FireProtectionTest, AFireLightsTheLampAndRaisesTheAlarmFromIdleOnly) {
    state.engine_1_fire_state = 1;
    cycle();
    EXPECT_TRUE(shown(warn_lhengfire_tz_gauge, 0));
    EXPECT_EQ(state.engine_1_fire, 1);
    EXPECT_EQ(state.alarm_engine_fire, 1);

    state.alarm_engine_fire = 2;  // announced by the central alarm
    cycle();
    EXPECT_EQ(state.alarm_engine_fire, 2);

    state.dc_bus_powered = 0;  // no lamp lit: the alarm is cleared
    cycle();
    EXPECT_FALSE(shown(warn_lhengfire_tz_gauge, 0));
    EXPECT_EQ(state.alarm_engine_fire, 0);
    EXPECT_EQ(state.engine_1_fire, 1);
}

TEST_F(FireProtectionTest, AnEngine2FireLampKeepsTheAlarmAndIsPutOutByItsOwnProcedure) {
    state.engine_2_fire = 1;
    cycle();
    EXPECT_TRUE(shown(warn_rhengfire_tz_gauge, 0));
    EXPECT_FALSE(shown(warn_lhengfire_tz_gauge, 0));
    cycle();
    EXPECT_EQ(state.alarm_engine_fire, 1);  // the engine 1 lamp sees the engine 2 lamp lit

    fire_extinguisher(eng2_extinct_tz_gauge);
    EXPECT_EQ(state.extinguisher_2_fired, 1);
    cycle();
    EXPECT_EQ(state.engine_2_fire, 1);  // cocks still open
    close_cocks_2();
    cycle();
    EXPECT_EQ(state.engine_2_fire, 0);
    EXPECT_EQ(state.extinguisher_2_fired, 0);  // ready for another fire
    cycle();
    EXPECT_FALSE(shown(warn_rhengfire_tz_gauge, 0));
    EXPECT_EQ(state.alarm_engine_fire, 1);  // the engine 1 lamp saw the other one lit last cycle
    cycle();
    EXPECT_EQ(state.alarm_engine_fire, 0);
    EXPECT_FALSE(shown(eng2_extinct_tz_gauge, 0));
}

TEST_F(FireProtectionTest, AnExtinguisherWithoutFireOrWithoutItsBusDoesNothing) {
    fire_extinguisher(eng1_extinct_tz_gauge);
    fire_extinguisher(eng2_extinct_tz_gauge);
    EXPECT_EQ(state.extinguisher_1_fired, 0);
    EXPECT_EQ(state.extinguisher_2_fired, 0);

    state.engine_1_fire_state = 1;
    cycle();
    state.extinguisher_bus_powered = 0;
    fire_extinguisher(eng1_extinct_tz_gauge);
    EXPECT_EQ(state.extinguisher_1_fired, 0);
}

TEST_F(FireProtectionTest, DischargedBeforeTheCocksCloseTheFireGoesOutWithBothAndTheEngineStaysFailed) {
    state.engine_1_fire_state = 1;
    cycle();
    fire_extinguisher(eng1_extinct_tz_gauge);
    EXPECT_EQ(state.extinguisher_1_fired, 1);
    state.hp_cock_open_1 = 0;
    cycle();
    EXPECT_EQ(state.engine_1_fire_state, 1);  // LP still open
    EXPECT_FALSE(shown(eng1_extinct_tz_gauge, 0));
    state.lp_cock_open_1 = 0;
    cycle();
    EXPECT_EQ(state.engine_1_fire_state, 3);

    host.events.clear();
    cycle();  // out: the lamp goes dark and the engine is failed, every cycle until it is
    cycle();
    EXPECT_FALSE(shown(warn_lhengfire_tz_gauge, 0));
    EXPECT_EQ(state.engine_1_fire, 0);
    EXPECT_EQ(state.alarm_engine_fire, 0);
    EXPECT_EQ(host.sent(failure_toggle, 0), 2u);
    host.vars[564] = 1.0;
    host.events.clear();
    state.engine_1_fire_state = 0;  // cleared by the failures panel: still failed
    cycle();
    EXPECT_EQ(host.sent(failure_toggle), 0u);
}

TEST_F(FireProtectionTest, AnEngineFailedOtherwiseComesBackUnlessTheFailureOptionHoldsIt) {
    host.vars[564] = 1.0;
    state.opt_engine_1_fail = 1;
    cycle();
    EXPECT_EQ(host.sent(failure_toggle), 0u);
    state.opt_engine_1_fail = 0;
    cycle();
    EXPECT_EQ(host.sent(failure_toggle, 0), 1u);
}

TEST_F(FireProtectionTest, TheReadoutShowsTheLeverTheCrewSetAndZerosOnceExtinguished) {
    host.vars[558] = 0.2;
    host.vars[568] = 0.57;
    cycle();
    EXPECT_EQ(digit(1), 0);  // engine 1: 020
    EXPECT_EQ(digit(2), 2);
    EXPECT_EQ(digit(3), 0);
    EXPECT_EQ(digit(4), 7);  // engine 2: 057
    EXPECT_EQ(digit(5), 5);

    state.engine_1_fire_state = 1;
    cycle();
    EXPECT_EQ(digit(1), 7);  // the burning engine reads engine 2's lever
    EXPECT_EQ(digit(2), 5);

    fire_extinguisher(eng1_extinct_tz_gauge);
    state.engine_1_fire_state = 3;
    cycle();
    EXPECT_EQ(digit(1), 0);
    EXPECT_EQ(digit(2), 0);
    EXPECT_EQ(digit(3), 0);
    EXPECT_EQ(digit(4), 7);

    state.engine_2_fire = 1;
    fire_extinguisher(eng2_extinct_tz_gauge);
    cycle();
    EXPECT_EQ(digit(4), 0);
    EXPECT_EQ(digit(5), 0);
}

}  // namespace
}  // namespace zentavio
