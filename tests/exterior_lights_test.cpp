// The exterior lights through the stand-in host, supplied by the electrical panels: each
// panel sends its light's event on every cycle the simulator's light disagrees with the
// switch and its supply, the intake lamp, the navigation flasher on the tick counter,
// and the landing lights' extension lever, spring and rows.
#include "host/aircraft_model.h"
#include "module/host_services.h"
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

class ExteriorLightsTest : public CockpitTest {
public:
    void SetUp() override {
        load(Layout::only_these({"toggle_pan_start", "elec_ext_pwr_tz", "elec_mas_sw_tz", "elec_bus_bat_tz", "lights_nac_tz",
                                 "lights_taxi_tz", "lights_beacon_tz", "lights_nav_tz", "lights_land_tz"}));
        host().set_var(var::on_ground, 1.0);
    }

    // The generator bus (PP.31, PP.41, PP.42) from the ground power unit.
    void on_ground_power() {
        host().click("elec_ext_pwr_tz", 20, 20);
        host().click("elec_mas_sw_tz", 10, 20);
        host().cycles(2);
    }
    void master_off() { host().click("elec_mas_sw_tz", 50, 20); }

    // One cycle, with what it sent.
    void cycle() {
        host().mark();
        host().cycles(1);
    }
    size_t sent(uint32_t id) { return host().events_since_mark(id); }
    size_t clicks() { return host().sound_device().calls_since("CLICK", host().sound_mark_position()).played_once; }
    bool shown(const char* gauge, size_t k) { return host().shown(gauge, k); }
};

// --- Two-position panels ------------------------------------------------------------------------

struct TwoPositionPanel {
    const char* gauge;
    uint32_t light;
    uint32_t event;
    int on_x, on_y, off_x, off_y;
};

constexpr TwoPositionPanel two_position_panels[] = {
    {"lights_nac_tz", 621, 0x1034A, 60, 50, 60, 20},
    {"lights_taxi_tz", 369, 0x102C0, 60, 50, 15, 20},  // D on, G off
    {"lights_beacon_tz", 368, 0x102BF, 80, 50, 80, 20},
};

TEST_F(ExteriorLightsTest, EachPanelSendsItsEventOnEveryCycleTheSimulatorDisagrees) {
    on_ground_power();
    for (const TwoPositionPanel& p : two_position_panels) {
        SCOPED_TRACE(p.gauge);
        host().mark();
        host().click(p.gauge, p.on_x, p.on_y);
        host().click(p.gauge, p.on_x, p.on_y);  // already on: silent
        EXPECT_EQ(clicks(), 1u);
        cycle();
        EXPECT_EQ(sent(p.event), 1u);
        EXPECT_FALSE(shown(p.gauge, 1));  // lever down
        cycle();
        EXPECT_EQ(sent(p.event), 1u);  // the simulator has not followed: again
        host().set_var(p.light, 1.0);
        cycle();
        EXPECT_EQ(sent(p.event), 0u);

        host().click(p.gauge, p.off_x, p.off_y);
        cycle();
        EXPECT_EQ(sent(p.event), 1u);
        EXPECT_TRUE(shown(p.gauge, 1));
        host().set_var(p.light, 0.0);
        cycle();
        EXPECT_EQ(sent(p.event), 0u);
    }
}

TEST_F(ExteriorLightsTest, BeaconWaitsForItsSupplyAndPutsTheSimulatorsKeyRight) {
    host::AircraftModel model(host());
    host().click("lights_beacon_tz", 80, 50);
    cycle();  // on the batteries: no generator bus, no PP.41
    EXPECT_EQ(sent(0x102BF), 0u);
    host().mark();
    on_ground_power();
    EXPECT_EQ(host().events_since_mark(0x102BF), 1u);
    EXPECT_EQ(host().var(368), 1.0);

    host().set_var(368, 0.0);  // the simulator's own beacon key
    cycle();
    EXPECT_EQ(sent(0x102BF), 1u);
    EXPECT_EQ(host().var(368), 1.0);

    master_off();  // supply lost: out, and the switch keeps its position
    cycle();
    EXPECT_EQ(host().var(368), 0.0);
    EXPECT_FALSE(shown("lights_beacon_tz", 1));
}

TEST_F(ExteriorLightsTest, IntakeLampLightsOnTheCycleThatSendsTheOnEventAndOtherwiseHolds) {
    on_ground_power();
    host().click("lights_nac_tz", 60, 50);
    cycle();
    EXPECT_EQ(sent(0x1034A), 1u);
    EXPECT_TRUE(shown("lights_nac_tz", 3));
    host().set_var(621, 1.0);
    cycle();
    EXPECT_TRUE(shown("lights_nac_tz", 3));

    host().click("lights_nac_tz", 60, 20);
    cycle();
    EXPECT_FALSE(shown("lights_nac_tz", 3));

    host().click("lights_nac_tz", 60, 50);  // the light is still on: nothing is sent
    cycle();
    EXPECT_EQ(sent(0x1034A), 0u);
    EXPECT_FALSE(shown("lights_nac_tz", 3));
}

// --- Navigation lights ---------------------------------------------------------------------------

TEST_F(ExteriorLightsTest, FlashingAlternatesTheGroupsEveryThirtyTicks) {
    host::AircraftModel model(host());
    on_ground_power();
    host().set_var(var::tick_counter, 1000.5);
    host().click("lights_nav_tz", 60, 10);  // CLIGNOT.
    cycle();
    EXPECT_EQ(sent(0x10204), 1u);  // B at once
    EXPECT_TRUE(shown("lights_nav_tz", 1));

    struct Step {
        double tick;
        double a, b;
    };
    const Step steps[] = {
        {1029.9, 0.0, 1.0}, {1030.0, 1.0, 0.0}, {1059.9, 1.0, 0.0},
        {1060.0, 0.0, 1.0}, {1089.9, 0.0, 1.0}, {1090.0, 1.0, 0.0},
    };
    for (const Step& s : steps) {
        host().set_var(var::tick_counter, s.tick);
        host().cycles(1);
        EXPECT_EQ(host().var(619), s.a) << s.tick;
        EXPECT_EQ(host().var(11), s.b) << s.tick;
    }
}

TEST_F(ExteriorLightsTest, ATickCounterThatGoesBackRestartsTheSequenceOnTheNextCycle) {
    host::AircraftModel model(host());
    on_ground_power();
    host().set_var(var::tick_counter, 1000.0);
    host().click("lights_nav_tz", 60, 10);
    host().cycles(1);
    host().set_var(var::tick_counter, 1040.0);
    host().cycles(1);
    ASSERT_EQ(host().var(619), 1.0);

    host().set_var(var::tick_counter, 500.0);  // stopped: the groups stay as they are
    cycle();
    EXPECT_EQ(host().var(619), 1.0);
    host().set_var(var::tick_counter, 500.0);
    cycle();  // started again at 500: B on, A off
    EXPECT_EQ(host().var(619), 0.0);
    EXPECT_EQ(host().var(11), 1.0);
    host().set_var(var::tick_counter, 530.0);
    host().cycles(1);
    EXPECT_EQ(host().var(619), 1.0);
}

TEST_F(ExteriorLightsTest, SteadyLightsGroupAOnlyAndFlashingNeedsPp42) {
    host::AircraftModel model(host());
    host().click("lights_nav_tz", 60, 60);  // FIXE on the batteries: DC bus, no PP.42
    host().cycles(1);
    EXPECT_TRUE(shown("lights_nav_tz", 3));
    EXPECT_EQ(host().var(619), 1.0);
    EXPECT_EQ(host().var(11), 0.0);

    host().click("lights_nav_tz", 60, 10);  // CLIGNOT. without PP.42: both out
    host().cycles(1);
    EXPECT_EQ(host().var(619), 0.0);
    EXPECT_EQ(host().var(11), 0.0);

    host().click("lights_nav_tz", 60, 60);
    host().cycles(1);
    master_off();  // no DC: both out
    host().cycles(1);
    EXPECT_EQ(host().var(619), 0.0);
    host().click("lights_nav_tz", 60, 30);  // A
    host().cycles(1);
    EXPECT_TRUE(shown("lights_nav_tz", 2));
}

// --- Landing lights ---------------------------------------------------------------------------

namespace land {
constexpr size_t retract = 1, neutral = 3, extend = 5, off = 7, on = 9;
}

TEST_F(ExteriorLightsTest, AllumeExtendsAtOnceSendsTheOnEventAndHoldsTheLeverFiftyCycles) {
    on_ground_power();
    host().mark();
    host().click("lights_land_tz", 20, 130);  // ALLUME, left
    host().click("lights_land_tz", 60, 130);  // right: the switch is already on
    EXPECT_EQ(clicks(), 1u);
    cycle();
    EXPECT_EQ(sent(0x1020B), 1u);
    EXPECT_TRUE(shown("lights_land_tz", land::on) && shown("lights_land_tz", land::on + 1));
    EXPECT_FALSE(shown("lights_land_tz", land::off));
    EXPECT_TRUE(shown("lights_land_tz", land::extend) && shown("lights_land_tz", land::extend + 1));
    host().set_var(14, 1.0);
    host().cycles(48);
    EXPECT_TRUE(shown("lights_land_tz", land::extend));  // cycle 49: 2 left
    cycle();
    EXPECT_TRUE(shown("lights_land_tz", land::neutral));
    EXPECT_FALSE(shown("lights_land_tz", land::extend));
    EXPECT_EQ(sent(0x1020B) + sent(0x1020C), 0u);  // on, extended, powered and lit: nothing

    host().click("lights_land_tz", 20, 100);  // off: retracts
    cycle();
    EXPECT_EQ(sent(0x1020C), 1u);
    EXPECT_TRUE(shown("lights_land_tz", land::retract) && shown("lights_land_tz", land::off));
}

TEST_F(ExteriorLightsTest, RowSixtyFiveExtendsOnTheLeftAndAlsoSwitchesOnOnTheRight) {
    on_ground_power();
    host().mark();
    host().click("lights_land_tz", 20, 75);  // left SORTI ETEINT
    host().click("lights_land_tz", 60, 75);  // the lever is already at SORTI: nothing at all
    EXPECT_EQ(clicks(), 1u);
    cycle();
    EXPECT_EQ(sent(0x1020B), 0u);
    EXPECT_TRUE(shown("lights_land_tz", land::extend) && shown("lights_land_tz", land::off));

    host().mark();
    host().click("lights_land_tz", 60, 75);  // the lever has begun to spring back
    EXPECT_EQ(clicks(), 1u);
    cycle();
    EXPECT_EQ(sent(0x1020B), 1u);
    EXPECT_TRUE(shown("lights_land_tz", land::on));
}

TEST_F(ExteriorLightsTest, OverlappingRowsGiveTheClickToTheUpperRow) {
    on_ground_power();
    host().mark();
    host().click("lights_land_tz", 20, 42);  // rows 15 and 40 both hold y 42: RENTRE
    host().click("lights_land_tz", 20, 20);  // RENTRE again: nothing
    EXPECT_EQ(clicks(), 1u);
    host().cycles(1);
    EXPECT_TRUE(shown("lights_land_tz", land::retract));
    host().cycles(50);
    host().mark();
    host().click("lights_land_tz", 20, 50);  // back at neutral: row 40 does nothing
    EXPECT_EQ(clicks(), 0u);
}

TEST_F(ExteriorLightsTest, WithoutPp42TheLightsStayWhereTheyAreAndGoOut) {
    host().click("lights_land_tz", 20, 130);  // on the batteries
    host().set_var(14, 1.0);
    cycle();
    EXPECT_EQ(sent(0x1020B), 0u);
    EXPECT_EQ(sent(0x1020C), 1u);  // on, but neither powered nor extended
    host().set_var(14, 0.0);
    host().cycles(60);
    on_ground_power();  // the lever has sprung back: the lights were never extended
    cycle();
    EXPECT_EQ(sent(0x1020B), 0u);
    EXPECT_TRUE(shown("lights_land_tz", land::on));
}

}  // namespace
}  // namespace zentavio::testing
