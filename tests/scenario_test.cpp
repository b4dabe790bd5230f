// The scenario language: what each line means, what a malformed line says, and how
// checks pass and fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

#include "host/scenario.h"
#include "tests/error_cases.h"

namespace zentavio::host::scenario {
namespace {

// Parses under the file name "test.scn", the prefix that every expected error and failure line in
// these tests carries, e.g. "test.scn:1: unknown command 'fly'".
Scenario parse_text(const std::string& text) {
    std::istringstream in(text);
    return parse(in, "test.scn");
}

// Holds what one run leaves behind: the outcome counters plus the timeline and failure text, so
// that tests can search them after the run.
struct Played {
    Outcome outcome;
    std::string timeline;
    std::string failures;
};

// Runs with trace off, capturing the timeline and failures streams into strings; errors that stop
// the scenario still propagate to the caller.
Played play(const std::string& text) {
    std::ostringstream timeline, failures;
    Played p;
    p.outcome = run(parse_text(text), {.timeline = &timeline, .failures = &failures, .trace = false});
    p.timeline = timeline.str();
    p.failures = failures.str();
    return p;
}

TEST(ScenarioParser, ReadsNumbersStringsAndComments) {
    const Scenario s = parse_text(
        "# a comment line\n"
        "\n"
        "set 0x28 -1.5e2   # hex id, signed exponent\n"
        "calc \"(A:Light cabin,bool)\" 1   # '#' inside a string is text\n"
        "click testgauge2k 3 4 0x20400000\n"
        "expect value fdadi_tz 7:rot 0.5 tol 0.01\n"
        "expect text testgauge2k 2 \"say \\\"hi\\\" #1\"\n"
        "expect event 0x102FC value 0 count 0\n"
        "wait 1.5\n");
    ASSERT_EQ(s.commands.size(), 7u);
    EXPECT_EQ(s.commands[0].id, 40u);
    // Hex ids and signed exponents are both read: 0x28 is id 40 and -1.5e2 is -150.
    EXPECT_EQ(s.commands[0].number, -150.0);
    EXPECT_EQ(s.commands[0].line, 3);
    EXPECT_EQ(s.commands[1].name, "(A:Light cabin,bool)");
    EXPECT_EQ(s.commands[2].mouse_flags, 0x20400000u);
    EXPECT_EQ(s.commands[3].axis, ValueAxis::rotation);
    EXPECT_EQ(s.commands[3].element, 7u);
    EXPECT_EQ(s.commands[3].tolerance, 0.01);
    // Escaped quotes become plain quotes, and a '#' inside the string stays text rather than
    // starting a comment.
    EXPECT_EQ(s.commands[4].text, "say \"hi\" #1");
    EXPECT_EQ(s.commands[5].count, 0u);
    EXPECT_EQ(s.commands[5].event_value, 0u);
    // A wait is turned into cycles: the CSV tests below step 0.0556 s per cycle, i.e. 18 cycles a
    // second, so 1.5 s gives 27.
    EXPECT_EQ(s.commands[6].cycles, 27);
}

TEST(ScenarioParser, MalformedLinesStopWithFileLineAndReason) {
    const testing::ErrorCase cases[] = {
        {"fly away\n", "test.scn:1: unknown command 'fly'"},
        {"cycles 2\nlayout all\n", "test.scn:2: layout must come before"},
        {"set 61 12x\n", "test.scn:1: malformed number"},
        {"set 279 1.5\n", "holds an integer"},
        {"cycles -1\n", "whole number"},
        {"cycles 1.5\n", "whole number"},
        {"wait -2\n", "seconds"},
        {"click testgauge2k 1\n", "missing y"},
        {"click testgauge2k 1 2 middle\n", "mouse action"},
        {"expect shown testgauge2k 1:x\n", "no axis"},
        {"expect value testgauge2k 1:z 0\n", "axis is"},
        {"expect var 61 ~ 3\n", "comparison"},
        {"expect window 10080 ajar\n", "open or closed"},
        {"expect sound CLICK hummed\n", "sound state"},
        {"expect text testgauge2k 2 unquoted\n", "double quotes"},
        {"calc \"unterminated 1\n", "unterminated string"},
        {"model maybe\n", "on or off"},
        {"layout sideways\n", "unknown layout"},
        {"layout only\n", "at least one gauge"},
        {"mark now\n", "unexpected 'now'"},
        {"expect frobnicated 1\n", "unknown check"},
        {"trace\n", "missing gauge"},
        {"trace testgauge2k\n", "missing element number"},
        {"trace testgauge2k 1 elec_mas_sw_tz\n", "missing element number"},
        {"trace testgauge2k 2:z\n", "axis is"},
        {"snapshot\n", "missing SVG file"},
        {"snapshot \"\"\n", "the SVG file name is empty"},
        {"snapshot a.svg lines\n", "unexpected 'lines'"},
    };
    testing::expect_refused<Error>(cases, [](const char* text) { parse_text(text); });
}

// Rows are written for every cycle. Columns are added by trace lines, and their cells fill only
// from the cycle the trace line is reached.
TEST(ScenarioTraces, OneCsvRowPerCycleWithEachTracedValueFromItsTraceLineOn) {
    std::ostringstream csv;
    run(parse_text("layout only elec_dcvolt_sel_tz testgauge2k\n"
                   "set 40 2.5\n"
                   "cycles 2\n"
                   "trace elec_dcvolt_sel_tz 1 testgauge2k 2\n"
                   "click elec_dcvolt_sel_tz 80 150   # one step up\n"
                   "cycles 2\n"
                   "trace elec_dcvolt_sel_tz 1   # again: still one column\n"
                   "wait 0.06\n"),
        {.csv = &csv});
    // Five rows: two cycles, two more, then wait 0.06 s counted as one cycle (0.06 × 18 ≈ 1.08).
    // Cycles 0 and 1 ran before the trace line, so their cells are empty. The repeated trace adds
    // no third column.
    EXPECT_EQ(csv.str(),
              "time_s,cycle,elec_dcvolt_sel_tz 1,testgauge2k 2\n"
              "0.0000,0,,\n"
              "0.0556,1,,\n"
              "0.1111,2,1,2.5\n"
              "0.1667,3,1,2.5\n"
              "0.2222,4,1,2.5\n");
}

// With nothing traced, the header keeps only time_s and cycle.
TEST(ScenarioTraces, WithoutTraceLinesTheCsvStillHasARowPerCycle) {
    std::ostringstream csv;
    run(parse_text("layout only testgauge2k\ncycles 3\n"), {.csv = &csv});
    EXPECT_EQ(csv.str(), "time_s,cycle\n0.0000,0\n0.0556,1\n0.1111,2\n");
}

// The directory is named after the process id so concurrent runs do not share it. The SVG is read
// into memory before the directory is removed, so cleanup comes before any check.
TEST(ScenarioSnapshots, WriteTheOpenWindowsBesideTheScenario) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("zentavio-snapshot-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::istringstream in("layout only commut_batt_tz\ncycles 1\nsnapshot cockpit.svg areas\n");
    std::ostringstream timeline;
    // The scenario's path sits in that directory, and the snapshot's relative file name resolves
    // beside it, as the full path in the timeline line shows.
    run(parse(in, (dir / "test.scn").string()), {.timeline = &timeline});
    std::ifstream file(dir / "cockpit.svg");
    const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    fs::remove_all(dir);
    // rfind from position 0 tests only whether the text starts with "<svg ".
    EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
    EXPECT_NE(svg.find("data-gauge=\"commut_batt_tz\""), std::string::npos);
    EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos) << "areas outlines the click areas";
    EXPECT_NE(timeline.str().find("snapshot " + (dir / "cockpit.svg").string()), std::string::npos);
}

TEST(ScenarioRunner, CountsPassedAndFailedChecksAndSaysWhatItSaw) {
    const Played p = play(
        "layout only testgauge2k\n"
        "set 40 2\n"
        "cycles 1\n"
        "expect value testgauge2k 2 2\n"
        "expect value testgauge2k 2 2.5 tol 0.4\n"  // fails: 0.5 away
        "expect text testgauge2k 2 \"2.0000\"\n"
        "expect var 40 >= 2\n"
        "expect var 40 < 2\n"                        // fails
        "expect window 10080 closed\n"
        "expect named nobody 0\n"
        "expect event 0x102FC count 0\n"
        "expect event 0x102FC\n");                   // fails: never sent
    EXPECT_EQ(p.outcome.checks_passed, 6u);
    EXPECT_EQ(p.outcome.checks_failed, 3u);
    EXPECT_NE(p.failures.find("test.scn:5: expect value testgauge2k 2 2.5 tol 0.4  -- seen: 2"), std::string::npos)
        << p.failures;
    EXPECT_NE(p.failures.find("test.scn:8:"), std::string::npos);
    EXPECT_NE(p.failures.find("test.scn:12:"), std::string::npos);
    EXPECT_NE(p.timeline.find("FAIL  test.scn:5"), std::string::npos);
}

// With the model off, the same event sent on ten consecutive cycles is printed as one line
// carrying its count and cycle range.
TEST(ScenarioRunner, TheTimelinePrintsAnEventRepeatedOnConsecutiveCyclesOnce) {
    const Played p = play("layout only elec_bus_bat_tz\nmodel off\ncycles 10\nclick elec_bus_bat_tz 60 50\n");
    EXPECT_NE(p.timeline.find("event 0x102C1 (simulator switch 364 on) value 0  x10 (cycles 0-9)"),
              std::string::npos)
        << p.timeline;
    EXPECT_NE(p.timeline.find("click elec_bus_bat_tz 60 50"), std::string::npos);
    EXPECT_NE(p.timeline.find("elec_bus_bat_tz: shown 3"), std::string::npos);  // PP.11 lit in the first cycles
}

// The 200 cycles run in slices, yet the event still appears as one line. Stamps are right-aligned
// to fixed widths: cycle 200 is 200 / 18 = 11.11 s.
TEST(ScenarioRunner, ALongRunPrintsItsRepeatedEventOnceWithTheCycleStamp) {
    // Played slice by slice, the run still reads as one line; the stamps keep their widths.
    const Played p = play("layout only elec_bus_bat_tz\nmodel off\ncycles 200\nmark\n");
    EXPECT_NE(p.timeline.find("[    0.00 s  cycle      0]  event 0x102C1 (simulator switch 364 on) value 0  x200 "
                              "(cycles 0-199)\n"),
              std::string::npos)
        << p.timeline;
    EXPECT_NE(p.timeline.find("\n[   11.11 s  cycle    200]  mark\n"), std::string::npos) << p.timeline;
}

// The expected text matches printf's %.10g: 0.1234567890123 keeps ten digits, 123456789012 has
// twelve and so switches to exponent form, and nan and -inf print as words.
TEST(ScenarioRunner, NumbersSeenAreWrittenWithTenSignificantDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"0.1234567890123", "0.123456789"}, {"123456789012", "1.23456789e+11"}, {"1e300", "1e+300"},
        {"2.5e-7", "2.5e-07"},              {"-0.5", "-0.5"},                   {"nan", "nan"},
        {"-inf", "-inf"},                   {"42", "42"},
    };
    for (const auto& [set, seen] : cases) {
        // The check is made to fail so that its failure line shows the value seen.
        const Played p = play(std::string("layout only testgauge2k\nset 31 ") + set + "\nexpect var 31 = 7\n");
        EXPECT_NE(p.failures.find(std::string("-- seen: ") + seen + "\n"), std::string::npos) << set << ": " << p.failures;
    }
}

// Before any cycle nothing has been drawn, so the value check counts as failed with "not drawn
// yet" rather than stopping the run.
TEST(ScenarioRunner, ValueBeforeAnyDrawingIsNotDrawnYet) {
    const Played p = play("layout only testgauge2k\nexpect value testgauge2k 2 0\n");
    EXPECT_EQ(p.outcome.checks_failed, 1u);
    EXPECT_NE(p.failures.find("not drawn yet"), std::string::npos);
}

TEST(ScenarioRunner, LinesThatCannotRunStopTheScenario) {
    const testing::ErrorCase cases[] = {
        {"layout only testgauge2k\nclick elec_mas_sw_tz 1 1\n", "test.scn:2: gauge 'elec_mas_sw_tz' is not live"},
        {"cycles 1\nexpect shown no_such_gauge 0\n", "test.scn:2: unknown gauge 'no_such_gauge'"},
        {"layout only testgauge2k\nexpect shown testgauge2k 9\n", "test.scn:2: testgauge2k has no element 9"},
        {"layout only testgauge2k\nexpect text testgauge2k 1 \"x\"\n", "not a string"},
        {"layout file no/such/panel.cfg\n", "test.scn:1: cannot open panel configuration"},
        {"layout only testgauge2k\ncreate elec_mas_sw_tz\n", "test.scn:2: gauge elec_mas_sw_tz is in no open window"},
        {"layout all\nunload\nclick testgauge2k 1 1\n", "test.scn:3: gauge 'testgauge2k' is not live"},
    };
    testing::expect_refused<Error>(cases, [](const char* text) { play(text); });
}

// "layout only" leaves window 10080 closed. With no layout line, the default layout starts 10510
// closed, and open then reports it by its title.
TEST(ScenarioRunner, LayoutsDecideWhatIsLive) {
    EXPECT_EQ(play("layout only testgauge2k elec_mas_sw_tz\nexpect window 10080 closed\n").outcome.checks_failed, 0u);
    const Played shipped = play("cycles 1\nexpect window 10510 closed\nopen 10510\nexpect window 10510 open\n");
    EXPECT_EQ(shipped.outcome.checks_failed, 0u);
    EXPECT_NE(shipped.timeline.find("window 10510 (Overview) opened"), std::string::npos);
}

}  // namespace
}  // namespace zentavio::host::scenario
