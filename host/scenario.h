// The scenario language of zentavio-sim: `.scn` files that set up the stand-in host,
// act as the pilot and check what the cockpit did.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/stand_in_host.h"

namespace zentavio::host::scenario {

// A line that cannot be read or run: "file:line: message".
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Verb {
    layout, model, set, named, calc, open, close, kill, create, unload,
    click, cycles, wait, mark,
    expect_shown, expect_hidden, expect_value, expect_text, expect_var, expect_named,
    expect_window, expect_event, expect_sound, expect_volume,
    snapshot, trace,
};

enum class Compare { eq, ne, lt, le, gt, ge };
enum class SoundState { played, looping, stopped, loaded, unloaded };

// An element whose value is traced: "<gauge> <k>[:x|:y|:rot]".
struct TracedElement {
    std::string gauge{};
    size_t element = 0;
    ValueAxis axis = ValueAxis::value;

    std::string label() const;  // as written
    bool operator==(const TracedElement&) const = default;
};

struct Command {
    int line = 0;
    std::string source{};  // the line as written, without its comment
    Verb verb = Verb::mark;

    Layout layout{};                  // layout
    bool on = true;                   // model on/off; expect window open/closed
    std::string name{};               // gauge, named variable, expression or sound
    uint32_t id = 0;                  // variable, window or event id
    double number = 0.0;              // value to set or expect
    double tolerance = 1e-6;          // expect value
    size_t element = 0;               // expect shown/hidden/value/text
    ValueAxis axis = ValueAxis::value;
    std::string text{};               // expect text
    Compare compare = Compare::eq;    // expect var
    int x = 0, y = 0;                 // click
    uint32_t mouse_flags = MOUSE_LEFTSINGLE;
    int64_t cycles = 0;               // cycles, wait
    std::optional<uint32_t> event_value{};
    std::optional<uint64_t> count{};
    SoundState sound = SoundState::played;
    std::string path{};                  // snapshot: the file, relative to the scenario
    bool outline_click_areas = false;    // snapshot ... areas
    std::vector<TracedElement> traced{}; // trace
};

struct Scenario {
    std::string file;
    std::vector<Command> commands;
};

// The longest line a scenario may hold; a longer one is refused before it is read further.
inline constexpr size_t longest_line = 65536;

// Throws Error for an unknown command, a malformed number or a misplaced layout line.
Scenario parse(std::istream& in, const std::string& file);
Scenario parse_file(const std::string& path);

// A traced element's value after the last cycle; none before its trace line or before
// its element was drawn.
struct TraceValue {
    std::string label;
    std::optional<double> value;
};

// The scenario being played, as a live viewer sees it between two cycles.
class Session {
public:
    virtual const Host& host() const = 0;
    // Runs a command as if it were the scenario's next line (its timeline line included).
    // Throws Error when it cannot run (an unknown gauge, a click on a gauge not live).
    virtual void run_line(const Command& c) = 0;
    virtual std::vector<TraceValue> traces() const = 0;

protected:
    ~Session() = default;
};

struct RunOptions {
    std::ostream* timeline = nullptr;  // the readable timeline; null runs quietly
    std::ostream* failures = nullptr;  // failed checks (the timeline shows them too)
    bool trace = false;                // every host call in the timeline
    // One row per cycle: time_s, cycle, then each traced element's value (the columns
    // are the scenario's trace lines; a cell is empty before its line or before the
    // element is drawn).
    std::ostream* csv = nullptr;
    // Called after every cycle (the live view): cycles then run one at a time. Returning
    // false ends the run there.
    std::function<bool(Session&)> between_cycles{};
    // After the last line, cycles go on until between_cycles ends them.
    bool keep_running = false;
};

struct Outcome {
    size_t checks_passed = 0;
    size_t checks_failed = 0;
};

// Plays the scenario in a fresh stand-in host. Throws Error when a line cannot run
// (unknown gauge, a click on a gauge that is not live).
Outcome run(const Scenario& scenario, const RunOptions& options);

// A readable name for an event id, for the timeline ("engine 1 starter"); empty if none.
std::string event_name(uint32_t id);

}  // namespace zentavio::host::scenario
