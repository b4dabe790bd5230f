// Panel and lighting behaviour that depends on other systems' variables in ways the
// electrical network cannot produce on its own, and what the failures panel will read.
#include "tests/module_fixture.h"

namespace zentavio {

extern GAUGEHDR panelnight_tz_gauge;
extern GAUGEHDR panload_gauge;

namespace {

class LightingStateTest : public testing::ModuleTest {
protected:
    void switch_on() {
        state.panel_light_state = 3;
        pre_update(panelnight_tz_gauge);
    }
};

TEST_F(LightingStateTest, OverlayFollowsPp42OrPp11AndPanelLightsFollowTheAcInstrumentBusOrPp11) {
    state.pp42_powered = 1;  // PP.11 dead, AC instruments dead
    host.vars[var::panel_lights] = 1.0;
    switch_on();
    EXPECT_TRUE(shown(panelnight_tz_gauge, 0));
    EXPECT_EQ(state.panel_night_lighting, 1);
    EXPECT_EQ(host.sent(event::panel_lights_off), 1u);

    state = AircraftState{};
    host.events.clear();
    state.ac_instrument_bus_powered = 1;  // PP.42 and PP.11 dead
    switch_on();
    EXPECT_FALSE(shown(panelnight_tz_gauge, 0));
    EXPECT_EQ(state.panel_light_state, 3);
    EXPECT_EQ(host.sent(event::panel_lights_off), 0u);  // the simulator's panel lights stay on
    EXPECT_EQ(host.sent(event::window_toggle), 0u);
}

TEST_F(LightingStateTest, TheStateSettlesInOneCycleAsItsTableSays) {
    struct Case {
        uint8_t from;
        bool powered;
        size_t toggles;
        uint8_t to;
    };
    const Case cases[] = {{3, true, 2, 5}, {3, false, 0, 3}, {5, true, 0, 5},
                          {5, false, 2, 3}, {1, true, 2, 0}, {1, false, 2, 0}, {0, true, 0, 0}};
    for (const Case& c : cases) {
        state = AircraftState{};
        host.events.clear();
        state.panel_light_state = c.from;
        state.dc_bus_powered = c.powered;
        state.generator_bus_powered = 1;
        pre_update(panelnight_tz_gauge);
        EXPECT_EQ(host.sent(event::window_toggle, window::clock), c.toggles) << int(c.from) << c.powered;
        EXPECT_EQ(state.panel_light_state, c.to) << int(c.from) << c.powered;
    }
}

class LoadingPanelStateTest : public testing::ModuleTest {};

TEST_F(LoadingPanelStateTest, TheAnswerAndTheSightingAreLeftForTheEasyStart) {
    pre_update(panload_gauge);
    EXPECT_EQ(state.loading_panel_seen, 1);
    EXPECT_EQ(state.start_choice, 0);
    click(panload_gauge, 400, 100, MOUSE_MOVE);
    EXPECT_EQ(state.start_choice, 0);
    click(panload_gauge, 400, 100);
    EXPECT_EQ(state.start_choice, 2);  // easy start
    click(panload_gauge, 10, 100);
    EXPECT_EQ(state.start_choice, 1);  // cold start
    EXPECT_EQ(host.sent(event::window_close, window::loading), 2u);
}

}  // namespace
}  // namespace zentavio
