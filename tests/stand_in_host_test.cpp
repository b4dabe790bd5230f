// The stand-in simulator: windows create and kill their gauges, window requests take
// effect at the end of the cycle, the clocks advance, and every host is a fresh load.
#include <algorithm>
#include <cstring>

#include "module/host_services.h"
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

using Kind = host::JournalEntry::Kind;

// Fixture that counts the host's journal entries of one kind with one exact text.
class StandInHostTest : public CockpitTest {
protected:
    size_t count(Kind kind, const std::string& text) const {
        // The const_cast is there because host() is a non-const fixture accessor and count is
        // const.
        const auto& j = const_cast<StandInHostTest*>(this)->host().journal();
        return static_cast<size_t>(std::count_if(j.begin(), j.end(), [&](const host::JournalEntry& e) {
            return e.kind == kind && e.text == text;
        }));
    }
};

TEST_F(StandInHostTest, ShippedPanelOpensTheMainPanelOnly) {
    load(Layout::shipped());
    EXPECT_TRUE(host().window_open(host::main_panel_id));
    // testgauge2k is on the main panel and elec_mas_sw_tz is in the electrical window, so only the
    // first is live after the shipped load.
    EXPECT_TRUE(host().is_live("testgauge2k"));
    EXPECT_FALSE(host().window_open(window::electrical));
    EXPECT_FALSE(host().is_live("elec_mas_sw_tz"));
}

TEST_F(StandInHostTest, OpeningAndClosingAWindowCreatesAndKillsItsGauges) {
    load(Layout::shipped());
    host().open_window(window::electrical);
    EXPECT_TRUE(host().is_live("elec_mas_sw_tz"));
    EXPECT_EQ(count(Kind::gauge_created, "elec_mas_sw_tz"), 1u);
    // Opening an open window neither recreates its gauges nor adds a journal entry.
    host().open_window(window::electrical);  // already open: nothing new
    EXPECT_EQ(count(Kind::gauge_created, "elec_mas_sw_tz"), 1u);
    host().close_window(window::electrical);
    EXPECT_FALSE(host().is_live("elec_mas_sw_tz"));
    EXPECT_EQ(count(Kind::gauge_killed, "elec_mas_sw_tz"), 1u);
    // Once its window closes, the gauge is no longer live, and clicking it throws like clicking an
    // unknown gauge.
    EXPECT_THROW(host().click("elec_mas_sw_tz", 10, 10), std::invalid_argument);
}

// Window requests queue until the end of the cycle and are applied in order. Overview opens;
// gear_indicator is toggled once through panel_window_toggle and once through a key event, so it
// opens and closes within one cycle and is journaled once each way.
TEST_F(StandInHostTest, WindowRequestsTakeEffectAtTheEndOfTheCycle) {
    load(Layout::shipped());  // windows the load sequence leaves alone in its first cycles
    host().trigger_key_event(event::window_open, window::overview);
    host().panel_window_toggle(window::gear_indicator);
    host().trigger_key_event(event::window_toggle, window::gear_indicator);
    EXPECT_FALSE(host().window_open(window::overview));
    host().cycles(1);
    EXPECT_TRUE(host().window_open(window::overview));
    EXPECT_FALSE(host().window_open(window::gear_indicator));  // toggled twice
    EXPECT_EQ(count(Kind::window_opened, "Gear indicator"), 1u);
    EXPECT_EQ(count(Kind::window_closed, "Gear indicator"), 1u);
    host().trigger_key_event(event::window_close, window::overview);
    host().cycles(1);
    EXPECT_FALSE(host().window_open(window::overview));
}

// Each queued request is compared with the window's state at its turn, not when it was asked. An
// open of an open window does nothing. A close followed by an open within one cycle first kills
// the gauges and then creates them again, which gives one kill and two creations.
TEST_F(StandInHostTest, ARequestForAWindowAsAskedChangesNothingUnlessOneBeforeItChangesTheWindow) {
    load(Layout::shipped());
    host().trigger_key_event(event::window_open, window::overview);
    host().cycles(1);
    host().trigger_key_event(event::window_open, window::overview);  // open already
    host().cycles(1);
    EXPECT_EQ(count(Kind::gauge_created, "panel_overview"), 1u);
    host().trigger_key_event(event::window_close, window::overview);
    host().trigger_key_event(event::window_open, window::overview);  // open now, closed before its turn
    host().cycles(1);
    EXPECT_TRUE(host().window_open(window::overview));
    EXPECT_EQ(count(Kind::gauge_killed, "panel_overview"), 1u);
    EXPECT_EQ(count(Kind::gauge_created, "panel_overview"), 2u);
}

// With every_gauge, all gauges are live from the load. Window toggles are still tracked but never
// create or kill a gauge, while explicit kill and create still work and unload ends them all.
TEST_F(StandInHostTest, AllLayoutTracksWindowsButCreatesNoGauges) {
    load(Layout::every_gauge());
    EXPECT_TRUE(host().is_live("elec_mas_sw_tz"));
    host().panel_window_toggle(window::overview);
    host().cycles(1);
    EXPECT_TRUE(host().window_open(window::overview));
    host().panel_window_toggle(window::overview);
    host().cycles(1);
    EXPECT_FALSE(host().window_open(window::overview));
    EXPECT_TRUE(host().is_live("elec_mas_sw_tz"));
    host().kill_gauge("elec_mas_sw_tz");
    EXPECT_FALSE(host().is_live("elec_mas_sw_tz"));
    host().create_gauge("elec_mas_sw_tz");
    EXPECT_TRUE(host().is_live("elec_mas_sw_tz"));
    host().unload();
    EXPECT_FALSE(host().is_live("testgauge2k"));
}

TEST_F(StandInHostTest, TickCounterAndTimeOfDayAdvanceWithTheCycles) {
    host().set_var(var::time_of_day_s, 3600.0);
    host().set_var(var::tick_counter, 100.0);
    host().wait(2.0);
    // Two seconds of waiting is 36 cycles, so the host runs 18 cycles a second. The tick counter
    // gains one per cycle (100 to 136) and the time of day gains the 2.0 s waited.
    EXPECT_EQ(host().cycle_count(), 36u);
    EXPECT_DOUBLE_EQ(host().var(var::tick_counter), 136.0);
    EXPECT_NEAR(host().var(var::time_of_day_s), 3602.0, 1e-9);
}

TEST_F(StandInHostTest, IntegerValuedIdsAreDeliveredAsIntegersInTheFirstHalf) {
    auto first_half = [](const MODULE_VAR& v) {
        int32_t n = 0;
        // memcpy reads the first four bytes as an int32_t without reinterpreting the union through
        // a pointer.
        std::memcpy(&n, v.var_value.bytes, sizeof n);
        return n;
    };
    MODULE_VAR v = sim_var(var::failure_state);
    host().set_var(var::failure_state, 1.9);
    host().lookup_var(v);
    // An integer-valued id arrives truncated, so 1.9 reads as 1, while on_ground is still read as
    // the double.
    EXPECT_EQ(first_half(v), 1);
    MODULE_VAR flags = sim_var(var::nav1_receiver_flags);
    host().set_var(var::nav1_receiver_flags, 0xC0);
    host().lookup_var(flags);
    EXPECT_EQ(first_half(flags), 0xC0);
    MODULE_VAR on_ground = sim_var(var::on_ground);
    host().set_var(var::on_ground, 1.0);
    host().lookup_var(on_ground);
    EXPECT_EQ(on_ground.var_value.d, 1.0);
}

TEST_F(StandInHostTest, HeaderRoutinesDrawTheirOwnGaugeOnly) {
    // With the diagnostic gauge on no panel, drawing the others never reaches its strings.
    load(Layout::only_these({"toggle_pan_clock", "elec_mas_sw_tz"}));
    host().cycles(2);
    // Value 2 of testgauge2k only appears once that gauge's own routines draw it, so the other two
    // gauges leave it empty.
    EXPECT_FALSE(host().value("testgauge2k", 2).has_value());
    load(Layout::only_these({"testgauge2k"}));
    host().cycles(1);
    EXPECT_TRUE(host().value("testgauge2k", 2).has_value());
}

TEST_F(StandInHostTest, EveryLoadStartsAFreshFlight) {
    load(Layout::only_these({"testgauge2k"}));
    host().click("testgauge2k", 1, 1);  // page 1
    host().cycles(1);
    // Page 1 of testgauge2k shows 1800 in value 2. After a reload, page 0 shows the nav1 course
    // deviation there instead, so the page did not survive the load.
    ASSERT_EQ(host().value("testgauge2k", 2), 1800.0);
    load(Layout::only_these({"testgauge2k"}));
    host().set_var(var::nav1_course_deviation, 7.0);
    host().cycles(1);
    EXPECT_EQ(host().value("testgauge2k", 2), 7.0);  // page 0 again
}

TEST_F(StandInHostTest, UnknownGaugesAndEmptyClicksAreTold) {
    EXPECT_THROW(host().click("no_such_gauge", 0, 0), std::invalid_argument);
    // A click on a live gauge where no area answers returns false rather than throwing.
    EXPECT_FALSE(host().click("elec_bus_gen_tz", 5, 5));
    EXPECT_THROW(load(Layout::only_these({"no_such_gauge"})), std::invalid_argument);
}

TEST_F(StandInHostTest, ForgottenJournalKeepsWhatHappenedSinceTheMarkAsCounts) {
    // Every gauge live without the aircraft: the simulator switch events go out every cycle,
    // the fire bell is stopped every cycle.
    constexpr uint32_t switch_364_on = 0x102C1;
    load();
    host().cycles(3);
    host().mark();
    host().cycles(5);
    host().forget_journal();
    // Forgetting clears the entries and moves the mark position to 0, but the counts since the
    // mark survive. Five cycles before forgetting plus two after gives 7.
    EXPECT_TRUE(host().journal().empty());
    EXPECT_EQ(host().mark_position(), 0u);
    host().cycles(2);
    EXPECT_FALSE(host().journal().empty());
    EXPECT_EQ(host().events_since_mark(switch_364_on), 7u);
    // A value filter of 0 matches each of the 7 events, and a filter of 1 matches none, so the
    // switch event always carries 0.
    EXPECT_EQ(host().events_since_mark(switch_364_on, 0), 7u);
    EXPECT_EQ(host().events_since_mark(switch_364_on, 1), 0u);
    EXPECT_EQ(host().sounds_since_mark("SONNERIE").stopped, 7u);
    host().forget_journal();
    // The new mark restarts the counts, so only the one cycle after it is counted.
    host().mark();  // a new window: what was forgotten counts no more
    host().cycles(1);
    EXPECT_EQ(host().events_since_mark(switch_364_on), 1u);
    EXPECT_EQ(host().sounds_since_mark("SONNERIE").stopped, 1u);
}

TEST_F(StandInHostTest, WithoutEntriesTheRecordStillCountsEventsAndSoundsSinceTheMark) {
    // The runner without a timeline keeps no entry: the counts answer as with them.
    constexpr uint32_t switch_364_on = 0x102C1;
    load();
    // With entries off, neither the journal nor the device log grows, yet events and sounds are
    // still counted: 5 after five cycles and 6 after one more with entries back on.
    host().set_keeping_entries(false);
    // Forgetting here drops the entries the load made while keeping was still on, so the emptiness
    // checks below see only what happened with keeping off.
    host().forget_journal();  // the load's entries
    host().cycles(3);
    host().mark();
    host().cycles(5);
    EXPECT_TRUE(host().journal().empty());
    EXPECT_TRUE(host().sound_device().log().empty());
    EXPECT_EQ(host().events_since_mark(switch_364_on), 5u);
    EXPECT_EQ(host().sounds_since_mark("SONNERIE").stopped, 5u);
    host().set_keeping_entries(true);
    host().cycles(1);
    EXPECT_FALSE(host().journal().empty());
    EXPECT_FALSE(host().sound_device().log().empty());
    EXPECT_EQ(host().events_since_mark(switch_364_on), 6u);
    EXPECT_EQ(host().sounds_since_mark("SONNERIE").stopped, 6u);
}

TEST_F(StandInHostTest, CalculatorAnswersFollowTheTextAtAnAddressAskedBefore) {
    // The host remembers where an expression was asked; a later answer, a changed one, or
    // another text in the same buffer is still what the calculator gives.
    char expression[32] = "(A:Some thing,bool)";
    double result = -1.0;
    host().execute_calculator_code(expression, &result);
    // With no answer registered, the result pointer is left untouched.
    EXPECT_EQ(result, -1.0);  // no answer yet
    host().answer("(A:Some thing,bool)", 5.0);
    host().execute_calculator_code(expression, &result);
    EXPECT_EQ(result, 5.0);
    host().answer("(A:Some thing,bool)", 7.0);
    host().execute_calculator_code(expression, &result);
    EXPECT_EQ(result, 7.0);
    // Same buffer, new text: the host answers by the text it now holds, not by the address.
    std::strcpy(expression, "(A:Other thing,bool)");
    host().answer("(A:Other thing,bool)", 2.0);
    host().execute_calculator_code(expression, &result);
    EXPECT_EQ(result, 2.0);
    std::strcpy(expression, "(A:Unknown,bool)");
    result = -1.0;
    host().execute_calculator_code(expression, &result);
    // Text that has no answer again leaves the result untouched.
    EXPECT_EQ(result, -1.0);
}

TEST_F(StandInHostTest, EventCountsHoldManyDistinctValuesAndStartAgainAtTheMark) {
    constexpr uint32_t some_event = 0x1F000;  // events nothing answers
    constexpr uint32_t other = 0x1F001;
    host().mark();
    // This loop sends one some_event for each value 0 to 299 and one other for every third value.
    // That gives 100 other events; the extra 7 below makes 301 some_event events, two of them with
    // value 7, and none with 300.
    for (uint32_t v = 0; v < 300; ++v) {
        host().trigger_key_event(some_event, v);
        if (v % 3 == 0) host().trigger_key_event(other, v);
    }
    host().trigger_key_event(some_event, 7);
    EXPECT_EQ(host().events_since_mark(some_event), 301u);
    EXPECT_EQ(host().events_since_mark(some_event, 7), 2u);
    EXPECT_EQ(host().events_since_mark(some_event, 299), 1u);
    EXPECT_EQ(host().events_since_mark(some_event, 300), 0u);
    EXPECT_EQ(host().events_since_mark(other), 100u);
    // The other events only carry multiples of 3, so value 7 never occurs among them.
    EXPECT_EQ(host().events_since_mark(other, 7), 0u);
    // The mark resets every event's count, including those of other, which is not sent again.
    host().mark();
    host().trigger_key_event(some_event, 7);
    EXPECT_EQ(host().events_since_mark(some_event), 1u);
    EXPECT_EQ(host().events_since_mark(other), 0u);
}

TEST_F(StandInHostTest, ANamedVariableIsFoundByItsTextWhereverTheTextLies) {
    char name[32] = "leftTurbineRPM";
    const int32_t left = host().register_named_variable(name);
    std::strcpy(name, "rightTurbineRPM");  // the same address, another text
    // The same buffer is registered again after its text changes, and that new text gets its own
    // id.
    const int32_t right = host().register_named_variable(name);
    EXPECT_NE(left, right);
    // Registering from a literal at another address returns the first id, so lookup goes by text
    // alone.
    EXPECT_EQ(host().register_named_variable("leftTurbineRPM"), left);
    EXPECT_EQ(host().register_named_variable(name), right);
}

TEST_F(StandInHostTest, AListHandedOverOutsideItsGaugesRoutinesIsDrawnToo) {
    load(Layout::only_these({"testgauge2k"}));
    host().set_var(var::nav1_course_deviation, 7.0);
    // Handing over the gauge's first element list outside any gauge routine still draws it, so
    // value 2 picks up the course deviation.
    host().element_list_update(host().gauge("testgauge2k").elements.front());
    EXPECT_EQ(host().value("testgauge2k", 2), 7.0);
}

}  // namespace
}  // namespace zentavio::testing
