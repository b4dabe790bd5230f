// The failures panel below the host interface, where the state it writes belongs to systems
// not built yet or is not drawn: the random failures' schedule, the HP cocks of the
// automatic start, the typical scenarios and the automatic options.
#include "tests/module_fixture.h"

namespace zentavio {

extern GAUGEHDR failures_tz_gauge;

namespace {

class FailuresPanelStateTest : public testing::ModuleTest {
protected:
    void cycle(double time_of_day) {
        host.vars[604] = time_of_day;
        pre_update(failures_tz_gauge);
    }
    void valid() { click(failures_tz_gauge, 910, 700); }
    void on(int x, int y, double time_of_day) {
        click(failures_tz_gauge, x, y);
        cycle(time_of_day);
        valid();
    }
};

TEST_F(FailuresPanelStateTest, RandomFailuresDrawTheirFirstType56SecondsAfterActivationThenEvery1080) {
    on(620, 745, 1000.0);  // RANDOM FAILURES
    cycle(1000.0);         // active: the counter leaves 0 at 1000 s
    EXPECT_EQ(state.random_counter, 1);
    double t = 1000.0;
    for (int i = 0; i < 3; ++i) cycle(t += 1.0 / 18);
    EXPECT_EQ(state.random_counter, 4);
    cycle(1055.99);
    EXPECT_EQ(state.random_failure_type, 0);
    cycle(1056.0);  // counter 6: gen 2
    EXPECT_EQ(state.random_failure_type, 6);
    EXPECT_EQ(state.gen2_failed, 1);
    for (int i = 0; i < 20; ++i) cycle(1057.0);
    EXPECT_EQ(state.random_failure_type, 6);  // one selection per due time
    cycle(1056.0 + 1079.0);
    EXPECT_EQ(state.random_failure_type, 6);
    cycle(1056.0 + 1080.0);
    EXPECT_NE(state.random_failure_type, 6);
    EXPECT_EQ(state.random_failure_type, state.random_counter);
    click(failures_tz_gauge, 690, 745);  // OFF: counter back to 0, schedule disarmed
    cycle(3000.0);
    EXPECT_EQ(state.random_counter, 0);
}

TEST_F(FailuresPanelStateTest, TheRandomScheduleRunsAcrossMidnight) {
    on(620, 745, 86380.0);
    cycle(86380.0);
    cycle(35.0);  // 55 s later
    EXPECT_EQ(state.random_failure_type, 0);
    cycle(36.0);
    EXPECT_NE(state.random_failure_type, 0);
}

TEST_F(FailuresPanelStateTest, TheAutomaticStartOpensEachHpCockFrom20Percent) {
    state.opt_engines_autostart = 1;
    state.hp_cock_open_1 = state.hp_cock_open_2 = 0;
    host.vars[644] = 19.99;
    host.vars[643] = 16.0;
    host.vars[625] = 19.99;
    cycle(0.0);
    EXPECT_EQ(state.hp_cock_open_2, 0);
    EXPECT_EQ(state.hp_cock_open_1, 0);
    host.vars[644] = 20.0;
    host.vars[625] = 20.0;
    cycle(0.0);
    EXPECT_EQ(state.hp_cock_open_2, 1);
    EXPECT_EQ(state.hp_cock_open_1, 1);
    EXPECT_EQ(host.sent(0x102FD), 0u);          // no ground power: no starter
    EXPECT_EQ(state.opt_engines_autostart, 1);  // kept on
    EXPECT_EQ(state.master_switch_pos, 1);
}

TEST_F(FailuresPanelStateTest, TypicalEvents2ArmTheFireOnceAbove130KnotsAndFailGenerator2WithFlaps) {
    on(620, 720, 0.0);
    host.vars[61] = 130.0;
    cycle(0.0);
    EXPECT_EQ(state.opt_engine_1_fire, 0);
    host.vars[61] = 130.01;
    host.vars[907] = 15.0;
    cycle(0.0);
    EXPECT_EQ(state.opt_engine_1_fire, 1);
    EXPECT_EQ(state.gen2_failed, 0);
    cycle(0.0);
    EXPECT_EQ(state.engine_1_fire_state, 1);  // 0 minutes, 0 knots: due at once
    click(failures_tz_gauge, 840, 235);       // ENGINE 1 fire OFF: not armed again
    state.engine_1_fire_state = 0;
    host.vars[907] = 15.01;
    cycle(0.0);
    EXPECT_EQ(state.opt_engine_1_fire, 0);
    EXPECT_EQ(state.gen2_failed, 1);
}

TEST_F(FailuresPanelStateTest, HydraulicAutoPutsTheServosOnRedWhileGreenFailIsSelected) {
    on(930, 615, 0.0);
    cycle(0.0);
    EXPECT_EQ(state.servo_selector_pos, 0);
    click(failures_tz_gauge, 770, 570);  // green fail ON, not validated
    cycle(0.0);
    EXPECT_EQ(state.servo_selector_pos, 2);
    EXPECT_EQ(state.red_pump_selector, 1);
    valid();
    cycle(0.0);  // active: hydr./air auto cancels itself
    EXPECT_EQ(state.opt_hyd_air_auto, 0);
    EXPECT_EQ(state.hyd_green_loss_failure, 1);
    click(failures_tz_gauge, 840, 570);
    cycle(0.0);
    EXPECT_EQ(state.hyd_green_loss_failure, 0);
}

TEST_F(FailuresPanelStateTest, TypicalEvents1LeaksGreenUntilCancelAll) {
    on(620, 690, 0.0);
    cycle(0.0);
    EXPECT_EQ(state.hyd_green_leak_failure, 1);
    click(failures_tz_gauge, 690, 690);  // OFF keeps the leak
    cycle(0.0);
    EXPECT_EQ(state.hyd_green_leak_failure, 1);
    on(620, 795, 0.0);
    cycle(0.0);
    EXPECT_EQ(state.hyd_green_leak_failure, 0);
    EXPECT_EQ(state.opt_cancel_all, 0);
}

}  // namespace
}  // namespace zentavio
