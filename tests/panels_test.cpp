// Panel windows and cockpit lighting: the window buttons, the overview strip and panel,
// the ATC button, the loading panel and the night-lighting state machine.
#include <memory>

#include "host/aircraft_model.h"
#include "module/host_services.h"
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

// Fixture for the window tests: each test starts on the ground, after the load sequence has ended,
// with the event mark set, so events_since_mark counts only what the test itself does.
class PanelWindowsTest : public CockpitTest {
public:
    void SetUp() override {
        load(Layout::shipped());
        // The ground flag is set before any cycle runs, so the gear-and-doors button starts with
        // its on-ground cycle of gear, doors and none.
        host().set_var(var::on_ground, 1.0);
        let_the_load_sequence_end();
    }
    // Without a loading panel the load sequence assumes a cold start after thirteen cycles,
    // sets the cockpit over eight and closes its windows on the next, all but the electrical
    // panel, closed here so that every test starts with the panels closed.
    void let_the_load_sequence_end() {
        // The 22 cycles are 13 + 8 + 1: the cold-start wait, the cockpit setting and the cycle
        // that closes the windows.
        host().cycles(22);
        host().close_window(window::electrical);
        // The mark comes after the electrical panel is closed here, so that close is never counted
        // by a test.
        host().mark();
    }
    // Each click on this decal flips whether the buttons are drawn: the first shows them, the
    // second hides them again.
    void show_buttons() { host().click("decal_trimpa_tz", 60, 10); }
    // Counts window_toggle events for one window since the mark; buttons that open their windows
    // by panel_window_toggle leave this at 0, as the by_event field of each case expects.
    size_t toggles(uint32_t window) { return host().events_since_mark(event::window_toggle, window); }
    // A mouse move over the top strip of panel_display; the overview opens on the next cycle
    // unless a right click on the strip has disabled it.
    void hover_strip() { host().click("panel_display", 640, 5, MOUSE_MOVE); }
};

TEST_F(PanelWindowsTest, ButtonsAreDrawnOnlyWhileShownButAlwaysWork) {
    // One cycle draws the buttons in their default, hidden state before any click.
    host().cycles(1);
    EXPECT_FALSE(host().shown("toggle_pan_elec", 0));
    host().click("toggle_pan_elec", 10, 10);  // hidden, still works
    host().cycles(1);
    EXPECT_TRUE(host().window_open(window::electrical));
    show_buttons();
    host().cycles(1);
    EXPECT_TRUE(host().shown("toggle_pan_elec", 0));
    EXPECT_TRUE(host().shown("toggle_pan_start", 0));
    EXPECT_TRUE(host().shown("toggle_pan_elec2", 0));  // inside the electrical panel
    // A second click on the decal hides the buttons again.
    show_buttons();
    host().cycles(1);
    EXPECT_FALSE(host().shown("toggle_pan_elec", 0));
}

// One row per window button: the point clicked inside the gauge, the windows it controls and
// whether the toggle is seen as an event.
struct ButtonCase {
    const char* gauge;
    int x, y;
    std::vector<uint32_t> windows;  // opened by the first click, closed by the second
    bool by_event;                  // 0x103CA rather than panel_window_toggle
};

// gtest uses this overload to print a failing parameter, so a failure names the gauge instead of
// dumping the struct's bytes.
void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.gauge; }

class WindowButtons : public PanelWindowsTest, public ::testing::WithParamInterface<ButtonCase> {};

// Each button is clicked twice at the same point: the first click must open every listed window,
// the second must close every one; the event count is checked only after the opening click.
TEST_P(WindowButtons, OpenAndCloseTheirWindows) {
    const ButtonCase& c = GetParam();
    for (uint32_t w : c.windows) EXPECT_FALSE(host().window_open(w)) << w;
    host().click(c.gauge, c.x, c.y);
    host().cycles(1);
    for (uint32_t w : c.windows) {
        EXPECT_TRUE(host().window_open(w)) << w;
        // Since the mark in SetUp, a by_event button gives exactly one window_toggle per window,
        // e.g. toggle_pan_hyd one each for 10060 and 10070, and the other buttons give none.
        EXPECT_EQ(toggles(w), c.by_event ? 1u : 0u) << w;
    }
    host().click(c.gauge, c.x, c.y);
    host().cycles(1);
    for (uint32_t w : c.windows) EXPECT_FALSE(host().window_open(w)) << w;
}

const ButtonCase button_cases[] = {
    {"toggle_pan_start", 60, 60, {10090, 10100}, true},
    {"toggle_pan_clock", 69, 69, {10130}, false},
    {"toggle_pan_gps", 10, 10, {10180}, false},
    {"toggle_pan_ap", 10, 10, {10050}, false},
    {"toggle_pan_hyd", 76, 69, {10060, 10070}, true},
    {"toggle_pan_elec", 95, 69, {10080}, false},
    {"toggle_pan_up2", 10, 10, {10110}, false},
    {"toggle_pan_up3", 10, 10, {10120}, false},
    {"toggle_pan_pressu", 10, 10, {10160}, false},
    {"toggle_pan_fail", 69, 55, {10170}, true},
};

// Each instance is named after its gauge; the gauge strings hold only letters, digits and
// underscores, as gtest requires of test names.
INSTANTIATE_TEST_SUITE_P(Panels, WindowButtons, ::testing::ValuesIn(button_cases),
                         [](const auto& info) { return std::string(info.param.gauge); });

TEST_F(PanelWindowsTest, CloseButtonsInsideTheirWindowsCloseThem) {
    const std::pair<const char*, std::vector<uint32_t>> buttons[] = {{"toggle_pan_hyd2", {10060, 10070}},
                                                                     {"toggle_pan_elec2", {10080}},
                                                                     {"toggle_pan_up22", {10110}},
                                                                     {"toggle_pan_up32", {10120}},
                                                                     {"toggle_pan_ped2", {10040}}};
    // Every window a close button belongs to is opened directly, so the test does not depend on
    // the outer buttons.
    for (const auto& [gauge, windows] : buttons) {
        for (uint32_t w : windows) host().open_window(w);
        host().click(gauge, 5, 5);
        host().cycles(1);
        for (uint32_t w : windows) EXPECT_FALSE(host().window_open(w)) << gauge << " " << w;
        // The button lies inside the window it closes, so once that window is closed its gauge is
        // no longer live.
        EXPECT_FALSE(host().is_live(gauge));
    }
}

TEST_F(PanelWindowsTest, GearAndDoorsButtonCyclesOnTheGroundAndTogglesDoorsInFlight) {
    // Each pair is the expected (gear, doors) after one more click on the ground: gear alone,
    // doors alone, neither, then gear again, a cycle of three.
    const std::pair<bool, bool> on_ground[] = {{true, false}, {false, true}, {false, false}, {true, false}};
    for (const auto& [gear, doors] : on_ground) {
        host().click("toggle_pan_geardoors", 50, 50);
        host().cycles(1);
        EXPECT_EQ(host().window_open(window::gear_indicator), gear);
        EXPECT_EQ(host().window_open(window::doors_indicator), doors);
    }
    // The four clicks on the ground leave the gear indicator open; in flight the next click closes
    // it and opens the doors indicator, and the one after closes the doors only.
    host().set_var(var::on_ground, 0.0);
    host().click("toggle_pan_geardoors", 50, 50);
    host().cycles(1);
    EXPECT_FALSE(host().window_open(window::gear_indicator));
    EXPECT_TRUE(host().window_open(window::doors_indicator));
    host().click("toggle_pan_geardoors", 50, 50);
    host().cycles(1);
    EXPECT_FALSE(host().window_open(window::doors_indicator));
}

TEST_F(PanelWindowsTest, AtcButtonAndOverviewIconShareTheAtcWindow) {
    host().click("toggle_atc_tz", 50, 50);
    // The open event is counted right after the click, with no cycle run in between.
    EXPECT_EQ(host().events_since_mark(event::atc_window_open), 1u);
    hover_strip();
    host().cycles(1);
    host().click("panel_overview", 250, 410);  // ATC icon
    // The icon closes the window the button opened, so the two controls act on one shared open or
    // closed state.
    EXPECT_EQ(host().events_since_mark(event::atc_window_close), 1u);
    host().click("toggle_atc_tz", 50, 50);
    // Because the icon closed the window, the button's next click opens it again instead of
    // closing it.
    EXPECT_EQ(host().events_since_mark(event::atc_window_open), 2u);
}

TEST_F(PanelWindowsTest, StripOpensTheOverviewUntilARightClickDisablesIt) {
    hover_strip();
    host().cycles(1);
    EXPECT_TRUE(host().window_open(window::overview));
    host().click("panel_overview", 10, 10);  // close button
    host().cycles(1);
    EXPECT_FALSE(host().window_open(window::overview));

    host().click("panel_display", 640, 5, MOUSE_RIGHTSINGLE);  // disabled
    hover_strip();
    host().cycles(1);
    EXPECT_FALSE(host().window_open(window::overview));
    // A left click on the same spot enables the strip again but does not itself open the overview;
    // only the next hover does.
    host().click("panel_display", 640, 5, MOUSE_LEFTSINGLE);  // enabled again, opens nothing
    host().cycles(1);
    EXPECT_FALSE(host().window_open(window::overview));
    hover_strip();
    host().cycles(1);
    EXPECT_TRUE(host().window_open(window::overview));
}

TEST_F(PanelWindowsTest, OverviewHighlightsFollowTheMouseAndAChoiceClosesIt) {
    hover_strip();
    host().cycles(1);
    host().click("panel_overview", 470, 50, MOUSE_MOVE);  // over the electrical panel
    host().cycles(1);
    EXPECT_TRUE(host().shown("panel_overview", 1));
    // Elements 2 to 8 are the other highlights of the overview, none of which may be lit while
    // only the electrical area is hovered.
    for (size_t k = 2; k <= 8; ++k) EXPECT_FALSE(host().shown("panel_overview", k));
    host().click("panel_overview", 200, 5, MOUSE_MOVE);  // over the drawing around it
    host().cycles(1);
    EXPECT_FALSE(host().shown("panel_overview", 1));

    host().click("panel_overview", 470, 50, MOUSE_MOVE | MOUSE_LEFTSINGLE);  // several bits: hover, then act
    host().cycles(1);
    EXPECT_TRUE(host().window_open(window::electrical));
    EXPECT_FALSE(host().window_open(window::overview));
    EXPECT_FALSE(host().shown("panel_overview", 1));  // hover cleared after the click
}

TEST_F(PanelWindowsTest, WithButtonsShownTheOverviewStaysOpenUntilItsCloseButton) {
    hover_strip();  // unused -> normal
    show_buttons();  // normal -> kept open
    host().cycles(1);
    // Both icons are clicked before a cycle runs; with the buttons shown, neither choice closes
    // the overview.
    host().click("panel_overview", 310, 230);  // gear and doors
    host().click("panel_overview", 200, 410);  // clock icon
    host().cycles(1);
    EXPECT_TRUE(host().window_open(window::overview));
    EXPECT_TRUE(host().window_open(window::gear_indicator));
    EXPECT_TRUE(host().window_open(window::clock));
    host().click("panel_overview", 10, 10);  // close: back to normal behaviour
    host().cycles(1);
    EXPECT_FALSE(host().window_open(window::overview));
    hover_strip();
    host().cycles(1);
    // Back in normal mode, choosing an icon opens its window and closes the overview in the same
    // cycle.
    host().click("panel_overview", 310, 410);  // failures icon
    host().cycles(1);
    EXPECT_TRUE(host().window_open(window::failures));
    EXPECT_FALSE(host().window_open(window::overview));
}

TEST_F(PanelWindowsTest, LoadingPanelHighlightsAHalfAndClosesOnTheChoice) {
    host().open_window(window::loading);
    // At x = 400 the mouse is over the half drawn by element 2, so element 1 stays dark.
    host().click("panload", 400, 100, MOUSE_MOVE);
    host().cycles(1);
    EXPECT_FALSE(host().shown("panload", 1));
    EXPECT_TRUE(host().shown("panload", 2));
    host().click("panload", 100, 10, MOUSE_MOVE);  // the top strip
    host().cycles(1);
    EXPECT_FALSE(host().shown("panload", 2));
    host().click("panload", 100, 100, MOUSE_MOVE);
    host().cycles(1);
    EXPECT_TRUE(host().shown("panload", 1));
    // A left click on the half lit by element 1 makes the choice and the loading window closes.
    host().click("panload", 100, 100);  // cold start
    host().cycles(1);
    EXPECT_FALSE(host().window_open(window::loading));
    // Exactly one close event for the loading window: the choice closes it once.
    EXPECT_EQ(host().events_since_mark(event::window_close, window::loading), 1u);
}

// --- Night lighting -------------------------------------------------------------------------

class NightLightingTest : public CockpitTest {
public:
    void SetUp() override {
        load(Layout::only_these({"tadg_sw_tz", "elec_conv_tz", "elec_bus_bat_tz", "elec_mas_sw_tz",
                                 "elec_panlight_tz", "eclairsup_tz", "panelnight_tz", "pedestnight_tz",
                                 "pressunight_tz"}));
        // The aircraft model is built on the host after the layout is loaded and is released in
        // TearDown.
        model_ = std::make_unique<host::AircraftModel>(host());
        host().cycles(2);  // on batteries
        host().mark();
    }
    void TearDown() override { model_.reset(); }
    // The knob is clicked at the same height, on the right (x = 60) to switch on and on the left
    // (x = 10) to switch off.
    void knob(bool on) { host().click("elec_panlight_tz", on ? 60 : 10, 30); }
    size_t clock_toggles() { return host().events_since_mark(event::window_toggle, window::clock); }
    // All three overlays must be drawn; panelnight_tz lights in the first cycle, the other two
    // only in the next.
    bool overlays_lit() {
        return host().shown("panelnight_tz", 0) && host().shown("pedestnight_tz", 0) &&
               host().shown("pressunight_tz", 0);
    }
    std::unique_ptr<host::AircraftModel> model_;
};

TEST_F(NightLightingTest, SwitchingOnTogglesTheClockTwiceLightsTheOverlaysAndThePanelLights) {
    knob(true);
    host().cycles(1);
    // Two toggles leave the clock window in the state it was in, so the clock is redrawn without
    // being opened or closed.
    EXPECT_EQ(clock_toggles(), 2u);
    EXPECT_TRUE(host().shown("panelnight_tz", 0));
    EXPECT_EQ(host().events_since_mark(event::panel_lights_on), 1u);
    host().cycles(1);
    EXPECT_TRUE(overlays_lit());  // the followers see the published flag
    // The second cycle adds no toggle: the clock is toggled only in the cycle the state changes.
    EXPECT_EQ(clock_toggles(), 2u);
    EXPECT_EQ(host().var(var::panel_lights), 1.0);
    EXPECT_EQ(host().value("elec_panlight_tz", 1), 0.0);
    EXPECT_EQ(host().value("eclairsup_tz", 2), 0.0);  // all four knobs turn together

    host().mark();
    host().click("eclairsup_tz", 130, 40);  // off on the other panel
    host().cycles(2);
    // The mark was reset before switching off, so switching off also toggles the clock twice.
    EXPECT_EQ(clock_toggles(), 2u);
    EXPECT_FALSE(host().shown("panelnight_tz", 0));
    EXPECT_EQ(host().events_since_mark(event::panel_lights_off), 1u);
    // Switched off, this knob image reads 180; switched on, the other image read 0.
    EXPECT_EQ(host().value("elec_panlight_tz", 2), 180.0);
}

// A click on the state the lighting is already in still gives two clock toggles, both for on and
// for off.
TEST_F(NightLightingTest, ClickingTheStateItIsAlreadyInRedrawsTheClockAgain) {
    knob(true);
    host().cycles(1);
    host().mark();
    knob(true);
    host().cycles(1);
    EXPECT_EQ(clock_toggles(), 2u);
    knob(false);
    host().cycles(1);
    host().mark();
    knob(false);
    host().cycles(1);
    EXPECT_EQ(clock_toggles(), 2u);
}

TEST_F(NightLightingTest, ALossOfPowerKeepsTheRequestAndTheLightingReturnsWithThePower) {
    knob(true);
    host().cycles(1);
    host().click("elec_mas_sw_tz", 50, 20);  // COUPE
    host().cycles(2);
    EXPECT_FALSE(host().shown("panelnight_tz", 0));
    host().mark();
    host().cycles(5);
    EXPECT_EQ(clock_toggles(), 0u);  // settled in "on requested"
    host().click("elec_mas_sw_tz", 90, 20);
    host().cycles(2);
    // When the power returns the pending request completes as a fresh switch-on: two clock toggles
    // and the overlay lit again.
    EXPECT_EQ(clock_toggles(), 2u);
    EXPECT_TRUE(host().shown("panelnight_tz", 0));
}

TEST_F(NightLightingTest, WithTheGeneratorBusDeadLightsSwitchedOnAreSwitchedOff) {
    host().set_var(var::light_620, 1.0);
    host().set_var(var::light_622, 1.0);
    host().answer("(A:Light cabin,bool)", 1.0);
    host().cycles(1);
    // In the first cycle each of the three lights that is on gets exactly one switch-over event.
    EXPECT_EQ(host().events_since_mark(event::light_620_switch_over), 1u);
    EXPECT_EQ(host().events_since_mark(event::light_622_switch_over), 1u);
    EXPECT_EQ(host().events_since_mark(event::cabin_light_switch_over), 1u);
    host().cycles(3);  // the simulator has switched them off
    // The counts stay at 1, so a light already switched off is not switched again.
    EXPECT_EQ(host().events_since_mark(event::light_620_switch_over), 1u);
    EXPECT_EQ(host().events_since_mark(event::cabin_light_switch_over), 1u);

    host().set_var(625, 30);  // a generator on line: lights are left alone
    host().cycles(2);
    // The mark is set after the bus change, so only events caused by the light switched on next
    // are counted.
    host().mark();
    host().set_var(var::light_620, 1.0);
    host().cycles(3);
    EXPECT_EQ(host().events_since_mark(event::light_620_switch_over), 0u);
}

}  // namespace
}  // namespace zentavio::testing
