// The radio boxes of the pedestal as the simulator drives them: windows that roll to the
// simulator's frequencies, knobs that send its step events, audio switches kept in step
// with the supply, switch sounds, the IDENT lamp and the master volume knob. Power comes
// from the electrical gauges.
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

// Both ADF boxes read their frequency through these expressions, which the host supplies with
// host().answer and not set_var; box 1 and box 2 differ only in the index after the colon.
constexpr const char* adf1_frequency = "(A:Adf active frequency:1,Kilohertz)";
constexpr const char* adf2_frequency = "(A:Adf active frequency:2,Kilohertz)";
// A click carrying both the single-click flag and the repeat flag, as the host sends while a
// button is held; the knob and selector cases use it to prove that a held button keeps stepping.
constexpr uint32_t repeat = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;

// The digits each strip carries, cell by cell (the spare 0 at the end).
constexpr std::string_view decimal_strip = "01234567890";
// A NAV last drum holds only 0 and 5, so cell 0 shows '0', cell 1 shows '5' and cell 2 is the
// spare 0; a y of 1 reads as 5.
constexpr std::string_view nav_last_strip = "050";
// On a COM last drum, cells 0 to 3 show 0, 2, 5 and 7, and cell 4 is the spare 0 that the 7 rolls
// into.
constexpr std::string_view com_last_strip = "02570";
// Transponder digits run only from 0 to 7, so a code drum has eight cells plus the spare, and 8 is
// its top position.
constexpr std::string_view octal_strip = "012345670";
// The ADF thousands drum shows only 0 or 1, which covers the window cases up to 1799.9.
constexpr std::string_view adf_thousands_strip = "010";

// Ties a drum's element index in a gauge to the strip printed on it, so reading() can turn the
// drum's y position into the character seen in the window.
struct WindowDrum {
    size_t element;
    std::string_view strip;
};

// Drums of a window, leftmost first.
const std::vector<WindowDrum> nav_window = {
    {11, decimal_strip}, {10, decimal_strip}, {9, decimal_strip}, {8, decimal_strip}, {7, nav_last_strip}};
// The COM window uses elements 16 down to 12 and the NAV window uses 11 down to 7, both on the
// same navcom gauges; the leftmost drum of each shows the leading 1, as in "11892".
const std::vector<WindowDrum> com_window = {
    {16, decimal_strip}, {15, decimal_strip}, {14, decimal_strip}, {13, decimal_strip}, {12, com_last_strip}};
// The ADF window reuses elements 11 down to 7 on its own gauges, with only the leftmost drum on
// the short thousands strip.
const std::vector<WindowDrum> adf_window = {{11, adf_thousands_strip},
                                            {10, decimal_strip},
                                            {9, decimal_strip},
                                            {8, decimal_strip},
                                            {7, decimal_strip}};
// Four octal drums, elements 12 down to 9, one for each digit of the code.
const std::vector<WindowDrum> xpdr_window = {
    {12, octal_strip}, {11, octal_strip}, {10, octal_strip}, {9, octal_strip}};

// Base fixture: SetUp loads the radio boxes along with the electrical gauges that power them and
// the sound bank gauge, and the helpers below count events and sounds logged after the last
// host().mark().
class RadiosTest : public CockpitTest {
public:
    void SetUp() override {
        // Only these gauges are created; toggle_pan_start is the gauge the volume-knob cases kill
        // and recreate to take the sound bank away and install it again.
        load(Layout::only_these({"elec_bus_bat_tz", "elec_mas_sw_tz", "elec_ext_pwr_tz", "radio_delest_tz",
                                 "radio_navcom1_tz", "radio_navcom2_tz", "radio_adf1_tz", "radio_adf2_tz",
                                 "radio_tsp_tz", "radio_selcal_tz", "radar_set_tz", "hfbox_tz",
                                 "callsigns_tz", "toggle_pan_start"}));
        // Every case starts with host variable 60 at 1, including the cases that call SetUp()
        // again to start afresh.
        host().set_var(60, 1.0);
    }

    // --- Power, as the electrical panel makes it ---------------------------------------------
    // On batteries the load-shedding selector keeps PP.23 (set 1) or PP.24 (set 2).
    void on_batteries_keeping_set(int set) {
        // With no click the selector stays where load left it, which keeps PP.23; the click at
        // (80, 20) makes it keep PP.24. One cycle then lets the new supply take effect before the
        // caller goes on.
        if (set == 2) host().click("radio_delest_tz", 80, 20);
        host().cycles(1);
    }
    void on_ground_power() {
        // External power is plugged in first and the master switch is then set at (10, 20); the
        // audio tables call this state 3, DC from ground power.
        host().click("elec_ext_pwr_tz", 20, 20);
        host().click("elec_mas_sw_tz", 10, 20);
        host().cycles(1);
    }
    void dark() {
        // With the master switch at COUPE the boxes lose DC: the cases below expect no chimes, no
        // IDENT lamp and a marker value of 0, while the windows keep turning.
        host().click("elec_mas_sw_tz", 50, 20);  // COUPE
        host().cycles(1);
    }

    // What a window reads once its drums have settled; '?' for a drum between two cells.
    std::string reading(const char* gauge, const std::vector<WindowDrum>& window) {
        // Each drum is read left to right; a missing value becomes -1, so it fails the >= 0 test
        // and prints '?'.
        std::string out;
        for (const WindowDrum& d : window) {
            const double at = host().value(gauge, d.element, ValueAxis::y).value_or(-1.0);
            // A drum counts only when it sits exactly on a whole cell inside its strip, so a
            // mid-roll 9.25 or a position past the spare cell gives '?', and a reading matches
            // only once every drum has stopped.
            const bool whole = at >= 0.0 && at == std::floor(at) && at < static_cast<double>(d.strip.size());
            out += whole ? d.strip[static_cast<size_t>(at)] : '?';
        }
        return out;
    }
    // Raw y position of drum element k, or -1 when the gauge has no value for it; the roll cases
    // compare it against quarter-cell steps.
    double drum(const char* gauge, size_t k) { return host().value(gauge, k, ValueAxis::y).value_or(-1.0); }

    // Counts the events with this id sent since host().mark(), either with any value or with one
    // exact value.
    size_t sent(uint32_t id) { return host().events_since_mark(id); }
    size_t sent(uint32_t id, uint32_t value) { return host().events_since_mark(id, value); }
    // Sums the count for each id, so an id listed twice is counted twice.
    size_t sent_among(std::initializer_list<uint32_t> ids) {
        size_t n = 0;
        for (uint32_t id : ids) n += sent(id);
        return n;
    }
    // Counts every event after the mark whatever its id, so a case can prove that a click sent
    // nothing beyond what it expected.
    size_t events_sent() {
        size_t n = 0;
        for (size_t i = host().mark_position(); i < host().journal().size(); ++i) {
            n += host().journal()[i].kind == host::JournalEntry::Kind::event;
        }
        return n;
    }
    // Calls made for one sound name since the sound mark, split by kind such as played_once.
    host::SoundCallCounts sounds(const char* name) {
        return host().sound_device().calls_since(name, host().sound_mark_position());
    }
    // Counts set_volume calls on any sound since the sound mark; a volume-knob step that applies
    // all sixteen sounds adds 16.
    size_t volumes_applied() {
        size_t n = 0;
        const auto& log = host().sound_device().log();
        for (size_t i = host().sound_mark_position(); i < log.size(); ++i) {
            n += log[i].kind == host::SoundCall::Kind::set_volume;
        }
        return n;
    }
};

// --- Windows -------------------------------------------------------------------------------

TEST_F(RadiosTest, WindowsRollToTheFrequenciesAndCodesTheSimulatorReports) {
    struct Case {
        uint32_t var;            // or 0 for an ADF expression
        const char* expression;  // ADF
        double value;
        const char* gauge;
        const std::vector<WindowDrum>* window;
        const char* reads;
    };
    // Each case writes one value and waits 45 cycles, enough for a drum to roll across a whole
    // strip at a quarter cell per cycle, since ten cells take 40. COM, NAV and code values hold
    // one hex digit per shown digit, so 0x1892 shows 1, 1, 8, 9, 2, the first 1 coming from the
    // window itself; ADF values are kilohertz, so 415.3 shows 0, 4, 1, 5, 3.
    const Case cases[] = {
        {23, nullptr, 0x1892, "radio_navcom1_tz", &com_window, "11892"},  // 118.925
        {23, nullptr, 0x3607, "radio_navcom1_tz", &com_window, "13607"},  // 136.075
        {870, nullptr, 0x2755, "radio_navcom2_tz", &com_window, "12755"},
        {870, nullptr, 0x1800, "radio_navcom2_tz", &com_window, "11800"},
        {24, nullptr, 0x1050, "radio_navcom1_tz", &nav_window, "11050"},
        {24, nullptr, 0x1055, "radio_navcom1_tz", &nav_window, "11055"},
        {27, nullptr, 0x1795, "radio_navcom2_tz", &nav_window, "11795"},
        {0, adf1_frequency, 1234.5, "radio_adf1_tz", &adf_window, "12345"},
        {0, adf1_frequency, 415.0, "radio_adf1_tz", &adf_window, "04150"},
        {0, adf1_frequency, 415.3, "radio_adf1_tz", &adf_window, "04153"},
        {0, adf2_frequency, 415.9, "radio_adf2_tz", &adf_window, "04159"},  // a tenth of .9 settles on 9
        {0, adf2_frequency, 1799.9, "radio_adf2_tz", &adf_window, "17999"},
        {38, nullptr, 0x7700, "radio_tsp_tz", &xpdr_window, "7700"},
        {38, nullptr, 0x1234, "radio_tsp_tz", &xpdr_window, "1234"},
    };
    // The cases run in order on the same gauges, so each roll starts from the drums the previous
    // case left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reads);
        if (c.expression) {
            host().answer(c.expression, c.value);
        } else {
            host().set_var(c.var, c.value);
        }
        host().cycles(45);
        EXPECT_EQ(reading(c.gauge, *c.window), c.reads);
    }
}

// A quarter cell per draw; the last digit and 0 meet through the spare cell at the end.
TEST_F(RadiosTest, DrumsRollAQuarterCellPerDrawAndWrapThroughTheSpareCell) {
    struct Case {
        const char* what;
        uint32_t var;
        double from;
        double to;
        const char* gauge;
        size_t drum;
        std::vector<double> positions;  // one per cycle after the change
    };
    // Each list holds the drum's position after each single cycle. Going forward, 9 climbs by
    // quarters to 10, the spare 0, then jumps to cell 0, which looks the same. Going backward from
    // 0, the first position is 9.9, just below the spare cell, and then it falls by 0.25 each
    // cycle to 9.0. Octal and short strips do the same around their own spare cell, 8 or 4 or 2.
    const Case cases[] = {
        {"units 9 to 0, forwards",
         24,
         0x1950,
         0x1050,
         "radio_navcom1_tz",
         9,
         {9.25, 9.5, 9.75, 10.0, 0.0, 0.0}},
        {"units 0 to 9, backwards",
         24,
         0x1050,
         0x1950,
         "radio_navcom1_tz",
         9,
         {9.9, 9.65, 9.4, 9.15, 9.0, 9.0}},
        {"units 0 to 2",
         24,
         0x1050,
         0x1250,
         "radio_navcom1_tz",
         9,
         {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0}},
        {"COM last 7 to 0", 23, 0x1897, 0x1890, "radio_navcom1_tz", 12, {3.25, 3.5, 3.75, 4.0, 0.0}},
        {"NAV last 0 to 5", 24, 0x1050, 0x1055, "radio_navcom1_tz", 7, {1.9, 1.65, 1.4, 1.15, 1.0}},
        {"code 7 to 0", 38, 0x7700, 0x0700, "radio_tsp_tz", 12, {7.25, 7.5, 7.75, 8.0, 0.0}},
        {"code 0 to 7", 38, 0x0000, 0x0007, "radio_tsp_tz", 9, {7.9, 7.65, 7.4, 7.15, 7.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Setting the from value and waiting 45 cycles settles the drum first, so the first
        // expected position is one cycle into the roll.
        host().set_var(c.var, c.from);
        host().cycles(45);
        host().set_var(c.var, c.to);
        for (double expected : c.positions) {
            host().cycles(1);
            EXPECT_NEAR(drum(c.gauge, c.drum), expected, 1e-9);
        }
    }
}

// Only radio_navcom2_tz is loaded, with no electrical gauges, so the drums turn without any
// supply. A fresh gauge starts its drums at 0, so even the fixed leading 1 of both windows
// (elements 16 and 11) rolls in over four cycles: 0.25, 0.5, 0.75, 1.0.
TEST_F(RadiosTest, TheLeadingOneRollsInAfterLoadAndTheDrumsShowWithoutPower) {
    const double rolled_in[] = {0.25, 0.5, 0.75, 1.0, 1.0};
    load(Layout::only_these({"radio_navcom2_tz"}));
    host().set_var(870, 0x1892);
    for (double expected : rolled_in) {
        host().cycles(1);
        EXPECT_DOUBLE_EQ(drum("radio_navcom2_tz", 16), expected);
        EXPECT_DOUBLE_EQ(drum("radio_navcom2_tz", 11), expected);
    }
    host().cycles(40);
    EXPECT_EQ(reading("radio_navcom2_tz", com_window), "11892");
}

TEST_F(RadiosTest, OddSimulatorValuesKeepEveryDrumOnItsStrip) {
    // These are values no radio reports: NaN, infinities, huge and negative numbers, hex digits
    // above 9 such as 0xFFFF and 0x1ABF, and a value above 16 bits. Each one is written to every
    // frequency variable and both ADF expressions at once.
    const double odd[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          1e300,
                          -1e300,
                          -1.0,
                          0xFFFF,
                          0x1ABF,
                          65536.0 * 7};
    struct Drum {
        const char* gauge;
        size_t k;
        double range;
    };
    // The range is the highest cell of that drum's strip, spare cell included: 2 for NAV last and
    // ADF thousands, 4 for COM last, 8 for octal and 10 for decimal.
    const Drum drums[] = {
        {"radio_navcom1_tz", 7, 2},   {"radio_navcom1_tz", 11, 10}, {"radio_navcom1_tz", 12, 4},
        {"radio_navcom2_tz", 14, 10}, {"radio_adf1_tz", 7, 10},     {"radio_adf1_tz", 10, 10},
        {"radio_adf2_tz", 11, 2},     {"radio_tsp_tz", 12, 8},      {"radio_tsp_tz", 9, 8}};
    for (double v : odd) {
        SCOPED_TRACE(v);
        for (uint32_t id : {23u, 24u, 27u, 870u, 38u}) host().set_var(id, v);
        host().answer(adf1_frequency, v);
        host().answer(adf2_frequency, v);
        // After 50 cycles each drum must sit on a whole cell within its strip, with no NaN, no
        // position past the spare cell and no mid-roll stop.
        host().cycles(50);
        for (const Drum& d : drums) {
            EXPECT_GE(drum(d.gauge, d.k), 0.0) << d.gauge << " " << d.k;
            EXPECT_LE(drum(d.gauge, d.k), d.range) << d.gauge << " " << d.k;
            EXPECT_EQ(drum(d.gauge, d.k), std::floor(drum(d.gauge, d.k))) << d.gauge << " " << d.k;
        }
    }
}

// Only box 1's expression is answered; box 2 keeps the all-zero window it loaded with, so box 1's
// answer does not reach box 2's drums.
TEST_F(RadiosTest, EachAdfBoxKeepsItsOwnAnswerAndAnUnansweredOneLeavesItsWindow) {
    host().answer(adf1_frequency, 415.0);
    host().cycles(45);
    EXPECT_EQ(reading("radio_adf1_tz", adf_window), "04150");
    EXPECT_EQ(reading("radio_adf2_tz", adf_window), "00000");
}

// --- Knobs ---------------------------------------------------------------------------------

TEST_F(RadiosTest, EveryKnobSendsItsStepEventOncePerClickAndPerRepeatSilently) {
    struct Knob {
        const char* gauge;
        int x, y;
        uint32_t event;
    };
    // Each entry is a click spot and the one event id that spot must send, with value 0.
    const Knob knobs[] = {
        {"radio_navcom1_tz", 160, 20, 0x10065}, {"radio_navcom1_tz", 160, 50, 0x10064},
        {"radio_navcom1_tz", 190, 20, 0x10067}, {"radio_navcom1_tz", 190, 50, 0x10066},
        {"radio_navcom1_tz", 160, 80, 0x10069}, {"radio_navcom1_tz", 160, 110, 0x10068},
        {"radio_navcom1_tz", 190, 80, 0x1006B}, {"radio_navcom1_tz", 190, 110, 0x1006A},
        {"radio_navcom2_tz", 160, 20, 0x10385}, {"radio_navcom2_tz", 160, 50, 0x10384},
        {"radio_navcom2_tz", 190, 20, 0x10388}, {"radio_navcom2_tz", 190, 50, 0x10386},
        {"radio_navcom2_tz", 160, 80, 0x1006D}, {"radio_navcom2_tz", 160, 110, 0x1006C},
        {"radio_navcom2_tz", 190, 80, 0x1006F}, {"radio_navcom2_tz", 190, 110, 0x1006E},
        {"radio_adf1_tz", 70, 80, 0x10070},     {"radio_adf1_tz", 40, 80, 0x10082},
        {"radio_adf1_tz", 130, 120, 0x10071},   {"radio_adf1_tz", 100, 120, 0x10083},
        {"radio_adf1_tz", 190, 80, 0x10072},    {"radio_adf1_tz", 160, 80, 0x10084},
        {"radio_adf2_tz", 70, 80, 0x103F0},     {"radio_adf2_tz", 40, 80, 0x103F4},
        {"radio_adf2_tz", 130, 120, 0x103F1},   {"radio_adf2_tz", 100, 120, 0x103F5},
        {"radio_adf2_tz", 190, 80, 0x103F2},    {"radio_adf2_tz", 160, 80, 0x103F6},
        {"radio_tsp_tz", 80, 20, 0x10073},      {"radio_tsp_tz", 80, 40, 0x10397},
        {"radio_tsp_tz", 110, 20, 0x10074},     {"radio_tsp_tz", 110, 40, 0x10398},
        {"radio_tsp_tz", 170, 20, 0x10075},     {"radio_tsp_tz", 170, 40, 0x10399},
        {"radio_tsp_tz", 200, 20, 0x10076},     {"radio_tsp_tz", 200, 40, 0x1039A},
    };
    // One plain click and one repeat click must send exactly two events, both the knob's own id
    // with value 0, and no CLICK sound; calling mark() before each knob keeps the counts separate
    // for each knob.
    for (const Knob& k : knobs) {
        SCOPED_TRACE(::testing::Message() << k.gauge << " " << k.x << "," << k.y);
        host().mark();
        host().click(k.gauge, k.x, k.y);
        host().click(k.gauge, k.x, k.y, repeat);
        EXPECT_EQ(sent(k.event, 0), 2u);
        EXPECT_EQ(events_sent(), 2u);
        EXPECT_EQ(sounds("CLICK").played_once, 0u);
    }
}

// The click at (140, 30) on box 2 turns its fine tuning on. While it is on, box 1's 1 kHz knob
// still sends 0x10072 and 0x10084, but box 2's sends 0x103FA and 0x103FB instead of 0x103F2 and
// 0x103F6; after the second toggle, box 2 sends 0x103F2 again.
TEST_F(RadiosTest, WithFineTuningThe1KcKnobStepsTheTenthsOfItsOwnBox) {
    host().click("radio_adf2_tz", 140, 30);  // box 2 only
    host().mark();
    host().click("radio_adf1_tz", 190, 80);
    host().click("radio_adf1_tz", 160, 80);
    host().click("radio_adf2_tz", 190, 80);
    host().click("radio_adf2_tz", 160, 80);
    EXPECT_EQ(sent(0x10072), 1u);
    EXPECT_EQ(sent(0x10084), 1u);
    EXPECT_EQ(sent(0x103FA), 1u);
    EXPECT_EQ(sent(0x103FB), 1u);
    host().click("radio_adf2_tz", 140, 30);  // off again
    host().mark();
    host().click("radio_adf2_tz", 190, 80);
    EXPECT_EQ(sent(0x103F2), 1u);
}

// --- Selectors -----------------------------------------------------------------------------

TEST_F(RadiosTest, SelectorsMoveBetweenTheirStopsAndTheirPointersFollow) {
    struct Selector {
        const char* gauge;
        size_t pointer;
        int down_x, down_y, up_x, up_y;
        double initial, lowest, highest;
    };
    // lowest and highest are the stops of the pointer element; the number of clicks between them
    // sets the travel, which is 60 for the loop running from -30 to 30.
    const Selector selectors[] = {
        {"radio_navcom1_tz", 1, 50, 100, 80, 100, 3, 0, 2},  // VOR: the initial 3 counts as on
        {"radio_navcom2_tz", 2, 50, 30, 80, 30, 1, 0, 1},    // VHF
        {"radio_adf1_tz", 5, 30, 140, 60, 140, 0, -30, 30},  // loop
        {"radio_adf2_tz", 6, 170, 140, 200, 140, 1, 0, 4},   // function
        {"radio_tsp_tz", 8, 20, 70, 50, 70, 2, 0, 3},        // mode
        {"radar_set_tz", 5, 30, 30, 60, 30, 0, 0, 4},        // range
    };
    // Each selector is driven to its top stop with travel - 1 repeat clicks and one plain click,
    // pushed once more to show it holds there, then walked down to its bottom stop and pushed
    // again.
    for (const Selector& s : selectors) {
        SCOPED_TRACE(s.gauge);
        host().cycles(1);
        EXPECT_EQ(host().value(s.gauge, s.pointer), s.initial);
        // The loop selector, for example, takes 59 repeat clicks and one plain click to go from
        // -30 to 30, and then 60 plain clicks to come back.
        const int travel = static_cast<int>(s.highest - s.lowest);
        for (int i = 0; i < travel - 1; ++i) host().click(s.gauge, s.up_x, s.up_y, repeat);
        host().click(s.gauge, s.up_x, s.up_y);
        host().cycles(1);
        EXPECT_EQ(host().value(s.gauge, s.pointer), s.highest);
        host().click(s.gauge, s.up_x, s.up_y);  // at the stop
        host().cycles(1);
        EXPECT_EQ(host().value(s.gauge, s.pointer), s.highest);
        for (int i = 0; i < travel; ++i) host().click(s.gauge, s.down_x, s.down_y);
        host().cycles(1);
        EXPECT_EQ(host().value(s.gauge, s.pointer), s.lowest);
        host().click(s.gauge, s.down_x, s.down_y);
        host().cycles(1);
        EXPECT_EQ(host().value(s.gauge, s.pointer), s.lowest);
    }
    // hfbox_tz is loaded but never clicked; its elements 1 and 2 must still read 90 after all the
    // selector moves.
    EXPECT_EQ(host().value("hfbox_tz", 1), 90.0);
    EXPECT_EQ(host().value("hfbox_tz", 2), 90.0);
}

// --- Simulator audio and COM selection -----------------------------------------------------

struct AudioCase {
    const char* what;
    int power;  // 0 dark, 1 batteries keeping set 1 (PP.23), 2 set 2 (PP.24), 3 ground power
    bool voice_or_sc;
    // simulator_reads is written to the box's audio variable; expect_on and expect_off say which
    // of the box's two events it must send on every cycle.
    double simulator_reads;
    bool expect_on;
    bool expect_off;
};

struct AudioBox {
    const char* gauge;
    int switch_x, sc_y, dc_y;
    // The audio switch is clicked at switch_x with sc_y or dc_y; var is the simulator variable the
    // box compares against, and on and off are the two events it may send.
    uint32_t var, on, off;
};

class IdentificationAudioTest : public RadiosTest {
public:
    // Maps AudioCase::power onto the fixture helpers; values 1 and 2 both go through the batteries
    // helper with that set number.
    void power(int state) {
        if (state == 0) dark();
        if (state == 1 || state == 2) on_batteries_keeping_set(state);
        if (state == 3) on_ground_power();
    }
    // Every cycle until the simulator follows, the box asks again.
    void check(const AudioBox& box, std::initializer_list<AudioCase> cases) {
        for (const AudioCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << box.gauge << ": " << c.what);
            // Each case reloads the layout through SetUp, so the switch positions and supply do
            // not carry over from the previous case.
            SetUp();
            host().set_var(876, 1.0);  // box 2's COM selection as it wants it
            power(c.power);
            // The click picks the switch position first, and the simulator value is written after
            // it, so the box compares its new position against that value.
            host().click(box.gauge, box.switch_x, c.voice_or_sc ? box.sc_y : box.dc_y);
            host().set_var(box.var, c.simulator_reads);
            host().mark();
            // Over three cycles with no reply from the simulator, a box that wants a change sends
            // its event once each cycle, giving 3, and sends 0 otherwise.
            host().cycles(3);
            EXPECT_EQ(sent(box.on), c.expect_on ? 3u : 0u);
            EXPECT_EQ(sent(box.off), c.expect_off ? 3u : 0u);
        }
    }
};

// on and off are both true and none is false; the column decides which event is meant, so {on,
// none} expects the on event and {none, off} expects the off event.
constexpr bool on = true, off = true, none = false;

// Box 1 wants NAV audio on only at SC with PP.23 powered. When the simulator reads 0 in that
// state, the box sends on; when the state does not hold and the simulator reads 1, it sends off.
// Dark at SC with a reading of 0 sends nothing. Box 2 follows the same rule with PP.24.
TEST_F(IdentificationAudioTest, NavAudioFollowsTheSwitchAndTheBoxSupply) {
    check({"radio_navcom1_tz", 30, 50, 20, 877, 0x1012D, 0x10128},
          {
              {"SC with PP.23, off", 1, true, 0.0, on, none},
              {"SC with PP.23, on", 1, true, 1.0, none, none},
              {"SC without PP.23, on", 2, true, 1.0, none, off},
              {"SC dark, off", 0, true, 0.0, none, none},
              {"DC, on", 3, false, 1.0, none, off},
              {"DC, off", 3, false, 0.0, none, none},
          });
    check({"radio_navcom2_tz", 30, 50, 20, 878, 0x1012E, 0x10129},
          {
              {"SC with PP.24, off", 2, true, 0.0, on, none},
              {"SC without PP.24, on", 1, true, 1.0, none, off},
              {"DC on ground power, on", 3, false, 1.0, none, off},
          });
}

// The same rule applies with VOICE in place of SC and PP.23 as the supply; at CW with the
// simulator on, box 1 sends off.
TEST_F(IdentificationAudioTest, AdfOneAudioFollowsVoiceAndPp23) {
    check({"radio_adf1_tz", 20, 30, 10, 880, 0x10131, 0x1012C},
          {
              {"VOICE with PP.23, off", 1, true, 0.0, on, none},
              {"VOICE with PP.23, on", 1, true, 1.0, none, none},
              {"VOICE without PP.23, on", 2, true, 1.0, none, off},
              {"CW, on", 3, false, 1.0, none, off},
              {"CW, off", 3, false, 0.0, none, none},
          });
}

// Box 2's switch is tried in both positions against both simulator values, with only the battery
// bus beside it; none of this may send ADF 1's audio events.
TEST_F(RadiosTest, AdfTwoSendsNoAudioEvents) {
    load(Layout::only_these({"elec_bus_bat_tz", "radio_adf2_tz"}));
    for (double reads : {0.0, 1.0}) {
        for (int y : {10, 30}) {  // CW, VOICE
            host().click("radio_adf2_tz", 20, y);
            host().set_var(880, reads);
            host().mark();
            host().cycles(2);
            EXPECT_EQ(sent_among({0x10131, 0x1012C}), 0u);
        }
    }
}

// Each lever shows the element for its position: navcom1 moves from element 3 to 4 at SC, ADF 1
// from 1 to 2 at VOICE, and ADF 2's BROAD lever from 3 to 4, while the unclicked navcom2 and ADF 2
// levers keep their first images.
TEST_F(RadiosTest, IdentificationLeversShowTheSwitchPosition) {
    host().cycles(1);
    EXPECT_TRUE(host().shown("radio_navcom1_tz", 3));
    EXPECT_FALSE(host().shown("radio_navcom1_tz", 4));
    host().click("radio_navcom1_tz", 30, 50);
    host().click("radio_adf1_tz", 20, 30);
    host().click("radio_adf2_tz", 200, 30);
    host().cycles(1);
    EXPECT_FALSE(host().shown("radio_navcom1_tz", 3));
    EXPECT_TRUE(host().shown("radio_navcom1_tz", 4));
    EXPECT_TRUE(host().shown("radio_navcom2_tz", 3));
    EXPECT_FALSE(host().shown("radio_adf1_tz", 1));
    EXPECT_TRUE(host().shown("radio_adf1_tz", 2));
    EXPECT_TRUE(host().shown("radio_adf2_tz", 1));
    EXPECT_FALSE(host().shown("radio_adf2_tz", 3));
    EXPECT_TRUE(host().shown("radio_adf2_tz", 4));
}

// Box 2 reads both VHF selectors and variables 876, 874 and 875, and sends whichever of 0x1039F,
// 0x103A0 and 0x103A1 bring the variables to what it wants, once per cycle until they match; a
// case with no events gives a simulator that already matches.
TEST_F(RadiosTest, BoxTwoChoosesTheComRadiosFromBothVhfSelectors) {
    struct Case {
        const char* what;
        bool vhf1, vhf2;
        int batteries_keeping_set;
        double receive_both, com1_transmits, com2_transmits;
        std::vector<uint32_t> events;  // each sent once per cycle
    };
    // In "only 2, with PP.24" the simulator reads receive-both with COM 1 transmitting, so two
    // events go each cycle; the settled case, with receive off and COM 2 transmitting, needs none.
    const Case cases[] = {
        {"both on, one receiving", true, true, 1, 0, 1, 0, {0x103A1}},
        {"both on, both receiving", true, true, 1, 1, 1, 0, {}},
        {"only 2, with PP.24", false, true, 2, 1, 1, 0, {0x103A1, 0x103A0}},
        {"only 2, with PP.24, settled", false, true, 2, 0, 0, 1, {}},
        {"only 2, without PP.24", false, true, 1, 0, 0, 1, {0x1039F}},
        {"only 1", true, false, 1, 1, 0, 1, {0x103A1, 0x1039F}},
        {"both off: COM 1 transmits", false, false, 2, 0, 0, 1, {0x1039F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        on_batteries_keeping_set(c.batteries_keeping_set);
        if (!c.vhf1) host().click("radio_navcom1_tz", 50, 30);
        if (!c.vhf2) host().click("radio_navcom2_tz", 50, 30);
        host().set_var(876, c.receive_both);
        host().set_var(874, c.com1_transmits);
        host().set_var(875, c.com2_transmits);
        host().mark();
        host().cycles(2);
        for (uint32_t e : c.events) EXPECT_EQ(sent(e), 2u) << std::hex << e;
        // The total over all three ids must equal twice the listed count, so no unlisted COM event
        // was sent.
        EXPECT_EQ(sent_among({0x1039F, 0x103A0, 0x103A1}), 2 * c.events.size());
    }
}

// With navcom2 absent, nothing sends the COM selection, even after navcom1's VHF selector moves.
TEST_F(RadiosTest, WithoutBoxTwoNoComSelectionIsSent) {
    load(Layout::only_these({"radio_navcom1_tz"}));
    host().click("radio_navcom1_tz", 50, 30);
    host().mark();
    host().cycles(2);
    EXPECT_EQ(sent_among({0x1039F, 0x103A0, 0x103A1}), 0u);
}

// The marker switch has three positions, FORT, ARRET and FAIBLE, shown by elements 1 to 3. Event
// 0x103AE carries 1 when FORT with DC finds the simulator at 0, carries 0 when the box wants the
// markers off and the simulator reads 1, and is not sent when the two agree.
TEST_F(RadiosTest, OnlyFortWithDcHearsTheMarkers) {
    struct Case {
        const char* what;
        int x;  // marker switch
        bool dc;
        double simulator_reads;
        int lever;  // element shown
        int value;  // of event 0x103AE, -1 none
    };
    const Case cases[] = {
        {"FORT with DC, off", 90, true, 0.0, 1, 1}, {"FORT with DC, on", 90, true, 1.0, 1, -1},
        {"FORT dark, on", 90, false, 1.0, 1, 0},    {"ARRET, on", 110, true, 1.0, 2, 0},
        {"FAIBLE, on", 140, true, 1.0, 3, 0},       {"FAIBLE, off", 140, true, 0.0, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (!c.dc) dark();
        host().click("radio_selcal_tz", c.x, 10);
        host().set_var(881, c.simulator_reads);
        host().mark();
        host().cycles(2);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(host().shown("radio_selcal_tz", k), k == c.lever) << k;
        EXPECT_EQ(sent(0x103AE), c.value < 0 ? 0u : 2u);
        if (c.value >= 0) {
            EXPECT_EQ(sent(0x103AE, static_cast<uint32_t>(c.value)), 2u);
        }
    }
}

// --- Sounds --------------------------------------------------------------------------------

struct Click {
    const char* gauge;
    int x, y;
};

// A switch plays CLICK once on a change and nothing when clicked at the position it already holds.
// The callsign levers also chime: HI for the upper lever going up and for the move at (50, 70), LO
// for both lower-lever moves, and nothing at (20, 70).
TEST_F(RadiosTest, SwitchesClickOnceOnAChangeAndTheSignsChimeWithDc) {
    struct Case {
        Click click;
        size_t clicks, hi, lo;
    };
    const Case cases[] = {
        {{"radio_adf1_tz", 20, 30}, 1, 0, 0},    {{"radio_adf1_tz", 20, 30}, 0, 0, 0},   // VOICE, again
        {{"radio_adf2_tz", 200, 30}, 1, 0, 0},   {{"radio_adf2_tz", 200, 10}, 1, 0, 0},  // BROAD, SHARP
        {{"radio_tsp_tz", 30, 30}, 1, 0, 0},     {{"radio_tsp_tz", 30, 10}, 1, 0, 0},    // LO, NORM
        {{"radio_tsp_tz", 50, 30}, 1, 0, 0},     {{"radio_tsp_tz", 80, 90}, 1, 0, 0},    // TR2, AR OFF
        {{"radio_selcal_tz", 140, 10}, 1, 0, 0}, {{"radio_selcal_tz", 140, 10}, 0, 0, 0},
        {{"radar_set_tz", 90, 60}, 1, 0, 0},     {{"radar_set_tz", 130, 60}, 1, 0, 0},  // CONTOUR, STAB up
        {{"callsigns_tz", 60, 40}, 1, 1, 0},     {{"callsigns_tz", 60, 40}, 0, 0, 0},   // upper up, again
        {{"callsigns_tz", 20, 70}, 1, 0, 0},     {{"callsigns_tz", 50, 70}, 1, 1, 0},   // third, down
        {{"callsigns_tz", 70, 95}, 1, 0, 1},     {{"callsigns_tz", 40, 110}, 1, 0, 1},  // lower up, down
    };
    // Keeping set 1 on batteries gives the DC the chimes need; the cases run in order, so a
    // repeated entry clicks the position just set.
    on_batteries_keeping_set(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.click.gauge << " " << c.click.x << "," << c.click.y);
        host().mark();
        host().click(c.click.gauge, c.click.x, c.click.y);
        EXPECT_EQ(sounds("CLICK").played_once, c.clicks);
        EXPECT_EQ(sounds("HI").played_once, c.hi);
        EXPECT_EQ(sounds("LO").played_once, c.lo);
    }
    // Without DC, the two lever moves still click but neither chimes.
    dark();
    host().mark();
    host().click("callsigns_tz", 60, 40);
    host().click("callsigns_tz", 70, 95);
    EXPECT_EQ(sounds("CLICK").played_once, 2u);
    EXPECT_EQ(sounds("HI").played_once + sounds("LO").played_once, 0u);
}

// Every listed click must be handled, with click returning true, yet play no sound.
TEST_F(RadiosTest, SelectorsKnobsButtonsAndTheVolumeKnobPlayNothing) {
    const Click silent[] = {
        {"radio_navcom1_tz", 50, 30},  {"radio_navcom1_tz", 80, 100}, {"radio_navcom1_tz", 30, 50},
        {"radio_navcom2_tz", 50, 100}, {"radio_navcom2_tz", 160, 20}, {"radio_adf1_tz", 140, 30},
        {"radio_adf1_tz", 60, 140},    {"radio_adf1_tz", 170, 140},   {"radio_adf1_tz", 70, 80},
        {"radio_tsp_tz", 20, 70},      {"radio_tsp_tz", 180, 80},     {"radio_tsp_tz", 200, 20},
        {"radio_selcal_tz", 80, 40},   {"radio_selcal_tz", 150, 40},  {"radar_set_tz", 60, 30},
        {"radar_set_tz", 190, 30},     {"radar_set_tz", 160, 30},
    };
    host().mark();
    for (const Click& c : silent) EXPECT_TRUE(host().click(c.gauge, c.x, c.y)) << c.gauge << " " << c.x;
    for (const char* sound : {"CLICK", "HI", "LO"}) EXPECT_EQ(sounds(sound).played_once, 0u) << sound;
    EXPECT_EQ(events_sent(), 3u);  // the three knobs, nothing from the RESET buttons
}

// After the first cycle each switch shows its default image, and the image follows the switch:
// transponder element 6 replaces 5 at AR OFF, radar element 3 replaces 4 at STAB up, and callsigns
// element 3 alone of 1 to 3 at the third position.
TEST_F(RadiosTest, ShowsTheImagesOfEverySwitchPosition) {
    host().cycles(1);
    EXPECT_TRUE(host().shown("radio_selcal_tz", 1));
    for (int k : {2, 4, 6}) EXPECT_FALSE(host().shown("radio_tsp_tz", k)) << k;
    for (int k : {1, 3}) EXPECT_FALSE(host().shown("radar_set_tz", k)) << k;
    for (int k : {2, 4}) EXPECT_TRUE(host().shown("radar_set_tz", k)) << k;
    EXPECT_TRUE(host().shown("callsigns_tz", 2));
    EXPECT_TRUE(host().shown("callsigns_tz", 5));
    host().click("radio_tsp_tz", 80, 90);   // AR OFF
    host().click("radar_set_tz", 130, 60);  // STAB up
    host().click("callsigns_tz", 20, 70);   // upper to its third position
    host().cycles(1);
    EXPECT_TRUE(host().shown("radio_tsp_tz", 6));
    EXPECT_FALSE(host().shown("radio_tsp_tz", 5));
    EXPECT_TRUE(host().shown("radar_set_tz", 3));
    EXPECT_FALSE(host().shown("radar_set_tz", 4));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(host().shown("callsigns_tz", k), k == 3) << k;
}

// Right after load, before any cycle, no callsign image is shown; the images are first set on the
// first cycle.
TEST_F(RadiosTest, SignImagesAreHiddenUntilTheFirstCycle) {
    load(Layout::only_these({"callsigns_tz"}));
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(host().shown("callsigns_tz", k)) << k;
}

// --- IDENT ----------------------------------------------------------------------------------

TEST_F(RadiosTest, OneIdentClickLightsTheReplyLampForElevenCyclesInModesAAndB) {
    on_batteries_keeping_set(1);
    // One IDENT press lights element 7 through cycles 1 to 11, and the 12th cycle turns it off.
    host().click("radio_tsp_tz", 180, 80);
    host().cycles(11);
    EXPECT_TRUE(host().shown("radio_tsp_tz", 7));
    host().cycles(1);
    EXPECT_FALSE(host().shown("radio_tsp_tz", 7));

    // In mode B, holding IDENT with repeat clicks keeps the lamp lit on each of 30 cycles, well
    // past the eleven of a single press.
    host().click("radio_tsp_tz", 50, 70);  // mode B
    host().click("radio_tsp_tz", 180, 80);
    for (int held = 0; held < 30; ++held) {  // held down: every repeat keeps it lit
        host().cycles(1);
        host().click("radio_tsp_tz", 180, 80, repeat);
        EXPECT_TRUE(host().shown("radio_tsp_tz", 7));
    }
}

TEST_F(RadiosTest, NoReplyLampInStandbyOffOrWithoutDc) {
    on_batteries_keeping_set(1);
    // Clicks at (20, 70) step the mode selector down, first to STBY and then to OFF; the two
    // clicks at (50, 70) bring it back up to A.
    host().click("radio_tsp_tz", 20, 70);  // STBY
    host().click("radio_tsp_tz", 180, 80);
    host().cycles(1);
    EXPECT_FALSE(host().shown("radio_tsp_tz", 7));
    host().click("radio_tsp_tz", 20, 70);  // OFF
    host().click("radio_tsp_tz", 180, 80);
    host().cycles(1);
    EXPECT_FALSE(host().shown("radio_tsp_tz", 7));
    host().click("radio_tsp_tz", 50, 70);
    host().click("radio_tsp_tz", 50, 70);  // A
    dark();
    host().click("radio_tsp_tz", 180, 80);
    host().cycles(1);
    EXPECT_FALSE(host().shown("radio_tsp_tz", 7));
}

// --- Volume knob ------------------------------------------------------------------------------

class VolumeKnobTest : public RadiosTest {
public:
    // Positive steps click (190, 30) and negative steps click (160, 30), one plain click per step;
    // one cycle then follows.
    void turn(int steps) {
        for (int i = 0; i < std::abs(steps); ++i) host().click("radar_set_tz", steps > 0 ? 190 : 160, 30);
        host().cycles(1);
    }
    // The knob position from element 6, or -99 when missing.
    double step() { return host().value("radar_set_tz", 6).value_or(-99); }
    // The volume last applied to that sound, or 1 when none was applied.
    int32_t volume(const char* sound) { return host().sound_device().volume(sound).value_or(1); }
};

// Each step moves every sound by 100, so CLICK is -2000 + 100 × step: -1900 at step 1 and -2200 at
// step -2. KLAXONCONT is -1000 at step -2, which puts it at -800 at step 0.
TEST_F(VolumeKnobTest, EachStepMovesAllSixteenByOneDecibelAndAppliesThem) {
    host().mark();
    turn(+1);
    EXPECT_EQ(step(), 1.0);
    EXPECT_EQ(volumes_applied(), 16u);
    EXPECT_EQ(volume("CLICK"), -1900);
    EXPECT_EQ(volume("HI"), -2500);
    EXPECT_EQ(volume("AIRCONDSORT"), -900);
    turn(-3);
    EXPECT_EQ(step(), -2.0);
    EXPECT_EQ(volume("CLICK"), -2200);
    EXPECT_EQ(volume("KLAXONCONT"), -1000);
}

// The settings pass 0 unclamped; the sound bank applies at most full volume.
TEST_F(VolumeKnobTest, AtTheTopStopClickPlaysAtMinus500AndKlaxonAtFull) {
    // At step 14, KLAXONCONT's setting is -800 + 1400 = +600, which the sound bank applies as 0.
    turn(+14);
    EXPECT_EQ(step(), 14.0);
    EXPECT_EQ(volume("KLAXONCONT"), 0);  // its setting is +600
    host().mark();
    turn(+1);
    EXPECT_EQ(step(), 15.0);
    EXPECT_EQ(volumes_applied(), 16u);
    // Step 15 is the top stop, where CLICK is -2000 + 1500 = -500.
    EXPECT_EQ(volume("CLICK"), -500);
    EXPECT_EQ(volume("KLAXONCONT"), 0);
    host().mark();
    turn(+1);  // holds, applies nothing
    EXPECT_EQ(step(), 15.0);
    EXPECT_EQ(volumes_applied(), 0u);
    turn(-1);  // the klaxon comes back below full only once its setting is below 0
    EXPECT_EQ(volume("KLAXONCONT"), 0);
    // Back at step 7, KLAXONCONT is -800 + 700 = -100 and CLICK is -2000 + 700 = -1300.
    turn(-7);
    EXPECT_EQ(volume("KLAXONCONT"), -100);
    EXPECT_EQ(volume("CLICK"), -1300);
}

// Step -15 is the bottom stop, where CLICK is -2000 - 1500 = -3500 and HI is -2600 - 1500 = -4100;
// one more step down applies nothing.
TEST_F(VolumeKnobTest, AtTheBottomStopItHolds) {
    turn(-14);
    EXPECT_EQ(volume("CLICK"), -3400);
    host().mark();
    turn(-1);
    EXPECT_EQ(step(), -15.0);
    EXPECT_EQ(volume("CLICK"), -3500);
    EXPECT_EQ(volume("HI"), -4100);
    host().mark();
    turn(-1);
    EXPECT_EQ(step(), -15.0);
    EXPECT_EQ(volumes_applied(), 0u);
}

// With the sound bank gauge killed, the knob still counts to 2; creating the gauge applies that
// step at once (CLICK -1800, KLAXONCONT -600), and a second kill and create keeps both the step
// and the volumes.
TEST_F(VolumeKnobTest, WithoutTheSoundBankTheKnobStillMovesAndInstallAppliesIt) {
    host().kill_gauge("toggle_pan_start");
    turn(+2);
    EXPECT_EQ(step(), 2.0);
    host().create_gauge("toggle_pan_start");
    EXPECT_EQ(volume("CLICK"), -1800);
    EXPECT_EQ(volume("KLAXONCONT"), -600);
    host().kill_gauge("toggle_pan_start");
    host().create_gauge("toggle_pan_start");
    EXPECT_EQ(volume("CLICK"), -1800);
    EXPECT_EQ(step(), 2.0);
}

}  // namespace
}  // namespace zentavio::testing
