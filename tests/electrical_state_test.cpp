// Electrical behaviour that only other systems' variables can start (a generator failure
// is set by the failures panel), with this test in that panel's place: it writes the
// state block and drives the gauges as the simulator would.
#include "tests/module_fixture.h"

namespace zentavio {

extern GAUGEHDR elec_breaker_tz_gauge;
extern GAUGEHDR elec_break_reset_tz_gauge;
extern GAUGEHDR elec_amp_batnorm_tz_gauge;
extern GAUGEHDR elec_amp_batstby_tz_gauge;
extern GAUGEHDR elec_amp_gen1_tz_gauge;

namespace {

class ElectricalStateTest : public testing::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        state.dc_bus_powered = 1;
    }
    static void cycle() {
        pre_update(elec_breaker_tz_gauge);
        pre_update(elec_break_reset_tz_gauge);
    }
    static double needle_value(GAUGEHDR& g) {
        auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(element(g, 1));
        return n->update_cb(&n->header);
    }
};

TEST_F(ElectricalStateTest, AGeneratorFailureIsShownAcknowledgedAndReset) {
    state.gen1_failed = 1;
    cycle();
    EXPECT_TRUE(shown(elec_breaker_tz_gauge, 9));      // SURCHAUFFE 1
    EXPECT_TRUE(shown(elec_break_reset_tz_gauge, 4));  // DECLENCHE 1
    EXPECT_EQ(state.generator_warning, 1);
    EXPECT_EQ(state.gen1_trip_memory, 2);

    click(elec_breaker_tz_gauge, 50, 60);  // lift the guard
    click(elec_breaker_tz_gauge, 50, 60);  // open the breaker: acknowledged
    pre_update(elec_breaker_tz_gauge);
    EXPECT_EQ(state.gen1_failed, 2);
    EXPECT_EQ(state.generator_warning, 0);
    EXPECT_FALSE(shown(elec_breaker_tz_gauge, 9));
    pre_update(elec_break_reset_tz_gauge);
    EXPECT_TRUE(shown(elec_break_reset_tz_gauge, 4));  // the trip memory keeps it lit

    click(elec_break_reset_tz_gauge, 90, 20);  // reset turned to generator 1
    cycle();
    EXPECT_EQ(state.gen1_trip_memory, 0);
    EXPECT_FALSE(shown(elec_break_reset_tz_gauge, 4));
}

TEST_F(ElectricalStateTest, AFailureSeenWithoutPowerLeavesNoTraceAndMemorySurvivesPowerLoss) {
    state.dc_bus_powered = 0;
    state.gen2_failed = 1;
    cycle();
    EXPECT_FALSE(shown(elec_breaker_tz_gauge, 10));
    EXPECT_FALSE(shown(elec_break_reset_tz_gauge, 5));
    EXPECT_EQ(state.gen2_trip_memory, 0);
    EXPECT_EQ(state.generator_warning, 0);
    EXPECT_EQ(state.gen2_failed, 1);

    state.dc_bus_powered = 1;
    cycle();
    state.gen2_failed = 0;  // the failures panel clears it
    state.dc_bus_powered = 0;
    cycle();
    EXPECT_FALSE(shown(elec_break_reset_tz_gauge, 5));
    state.dc_bus_powered = 1;
    cycle();
    EXPECT_TRUE(shown(elec_break_reset_tz_gauge, 5));  // back with the power until reset
}

TEST_F(ElectricalStateTest, AnOpenBreakerClearsTheWarningButTheOtherSidesLampRaisesItAgain) {
    state.gen2_failed = 1;
    click(elec_breaker_tz_gauge, 50, 60);
    click(elec_breaker_tz_gauge, 50, 60);  // generator 1 breaker open
    pre_update(elec_breaker_tz_gauge);
    // Lamp 2 raised it after switch 1 cleared it within the same pre-update.
    EXPECT_EQ(state.generator_warning, 1);
    pre_update(elec_break_reset_tz_gauge);
    EXPECT_EQ(state.generator_warning, 1);
    EXPECT_TRUE(shown(elec_breaker_tz_gauge, 10));
}

TEST_F(ElectricalStateTest, MeterNeedlesClampTheirVariablesAndWriteThemBack) {
    struct Case {
        GAUGEHDR* gauge;
        void (*set)(int);
        int (*get)();
        int in;
        int out;
    };
    const Case cases[] = {
        {&elec_amp_batstby_tz_gauge, [](int v) { state.standby_battery_current = v; },
         [] { return static_cast<int>(state.standby_battery_current); }, 300, 250},
        {&elec_amp_batstby_tz_gauge, [](int v) { state.standby_battery_current = v; },
         [] { return static_cast<int>(state.standby_battery_current); }, -300, -250},
        {&elec_amp_batnorm_tz_gauge, [](int v) { state.battery_ammeter_current = static_cast<int8_t>(v); },
         [] { return static_cast<int>(state.battery_ammeter_current); }, -128, -120},
        {&elec_amp_gen1_tz_gauge, [](int v) { state.gen1_current = static_cast<uint8_t>(v); },
         [] { return static_cast<int>(state.gen1_current); }, 200, 60},
        {&elec_amp_gen1_tz_gauge, [](int v) { state.gen1_current = static_cast<uint8_t>(v); },
         [] { return static_cast<int>(state.gen1_current); }, 45, 45},
    };
    for (const Case& c : cases) {
        c.set(c.in);
        EXPECT_EQ(needle_value(*c.gauge), c.out) << c.in;
        EXPECT_EQ(c.get(), c.out) << c.in;
    }
}

}  // namespace
}  // namespace zentavio
