// Playing a scenario: the commands against a fresh stand-in host, the checks, and the
// timeline of what the cockpit did.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "host/aircraft_model.h"
#include "host/input_text.h"
#include "host/scenario.h"
#include "host/svg_renderer.h"

namespace zentavio::host::scenario {

namespace {

// A long run is played in slices of this many cycles; the record is taken after each, so
// what the host holds stays the size of a slice however long the run.
constexpr int64_t cycles_per_slice = 64;

// Writes one value with to_chars into the caller's buffer and returns a view of it. The view lasts
// only as long as the buffer.
template <class... Format>
std::string_view chars_of(std::array<char, 64>& buffer, auto value, Format... format) {
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...).ptr;
    return {buffer.data(), static_cast<size_t>(end - buffer.data())};
}

std::string hex(uint32_t n) {
    std::array<char, 64> buffer;
    std::string text = "0x";
    // to_chars prints hex digits in lower case; they are raised here, so 255 prints as 0xFF.
    for (const char c : chars_of(buffer, n, 16)) text += static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    return text;
}

// Ten significant digits, as a stream would print it with that precision.
std::string number_text(double v) {
    std::array<char, 64> buffer;
    // The general format gives at most ten significant digits with no trailing zeros. For example,
    // 0.1 prints as 0.1, and 1e20 prints in exponent form.
    return std::string(chars_of(buffer, v, std::chars_format::general, 10));
}

void pad_left(std::string& out, std::string_view text, size_t width) {
    // Right-aligns text in a field of the given width. Text longer than the width is appended
    // whole.
    if (text.size() < width) out.append(width - text.size(), ' ');
    out.append(text);
}

std::string event_text(uint32_t id, double value) {
    std::string name = event_name(id);
    std::string text = "event " + hex(id);
    if (!name.empty()) text += " (" + name + ")";
    return text + " value " + number_text(value);
}

bool compare(double seen, Compare op, double expected) {
    switch (op) {
        case Compare::eq: return seen == expected;
        case Compare::ne: return seen != expected;
        case Compare::lt: return seen < expected;
        case Compare::le: return seen <= expected;
        case Compare::gt: return seen > expected;
        case Compare::ge: return seen >= expected;
    }
    // Reached only if op holds a value outside the enum.
    return false;
}

std::string resolve_near(const std::string& path, const std::string& scenario_file) {
    namespace fs = std::filesystem;
    // Absolute paths and empty ones are left as they are.
    if (path.empty() || fs::path(path).is_absolute()) return path;
    const fs::path beside = fs::path(scenario_file).parent_path() / path;
    // A relative path is taken beside the scenario file when a file exists there. Otherwise it is
    // left to resolve against the working directory.
    return fs::exists(beside) ? beside.string() : path;
}

// Plays one scenario. It owns the host and aircraft model, counts checks, and turns the host's
// record into timeline lines. It also acts as the Session handed to the live view between cycles.
class Runner final : public Session {
public:
    Runner(const Scenario& scenario, const RunOptions& options) : scenario_(scenario), options_(options) {}

    Outcome run() {
        const auto& commands = scenario_.commands;
        // A layout can only be the first command, since parse() enforces this. Without one, the
        // host starts from a default-constructed layout.
        const bool has_layout = !commands.empty() && commands.front().verb == Verb::layout;
        start(has_layout ? commands.front() : Command{.verb = Verb::layout});
        // Stopping in between_cycles ends the loop before the next command.
        for (size_t i = has_layout ? 1 : 0; i < commands.size() && !stopped_; ++i) {
            execute(commands[i]);
            // Each command's record is printed right after it, so timeline lines follow the
            // scenario's order.
            print_new_journal_entries();
        }
        // Running on needs both options: without a between_cycles callback, nothing could ever set
        // stopped_.
        if (options_.keep_running && options_.between_cycles && !stopped_) {
            model_->set_enabled(true);
            note("end of the scenario: running on with the aircraft model");
            while (!stopped_) one_cycle();
        }
        note("end: " + std::to_string(outcome_.checks_passed) + " checks passed, " +
             std::to_string(outcome_.checks_failed) + " failed");
        return outcome_;
    }

    // --- The live view ------------------------------------------------------------------------

    const Host& host() const override { return *host_; }

    void run_line(const Command& c) override {
        // Layouts, unknown gauges and bad trace elements are refused before anything runs, just as
        // start() refuses them for the file's own lines.
        if (c.verb == Verb::layout) fail_line(c, "layout must come before any other command");
        check_gauge_names(c);
        if (c.verb == Verb::trace) check_traced(c);
        // Taken before the command, so print_visibility_changes reports what this line changed.
        snapshot_visibility();
        execute(c);
        print_new_journal_entries();
        print_visibility_changes();
    }

    std::vector<TraceValue> traces() const override {
        std::vector<TraceValue> values;
        for (size_t i = 0; i < traced_.size(); ++i) {
            // A column whose trace line has not run yet shows no value, even if its element has
            // been drawn.
            values.push_back({traced_[i].label(), tracing_[i] ? traced_value(traced_[i]) : std::nullopt});
        }
        return values;
    }

private:
    // --- Setting up ------------------------------------------------------------------------

    void start(const Command& c) {
        Layout layout = c.layout;
        if (layout.kind == Layout::Kind::panel_config) {
            // A relative configuration path is looked for beside the scenario first.
            layout.config_path = resolve_near(layout.config_path, scenario_.file);
        }
        try {
            host_ = std::make_unique<Host>(layout);
        } catch (const std::exception& e) {
            // A host that cannot be built becomes a scenario Error. When the layout was not
            // written in the file, the line number is 0.
            fail_line(c, e.what());
        }
        // The model is built on the host just created; execute and run depend on both existing.
        model_ = std::make_unique<AircraftModel>(*host_);
        // Without a timeline nothing reads the record's entries: the checks ask for counts.
        if (!options_.timeline) host_->set_keeping_entries(false);
        if (options_.trace && options_.timeline) {
            host_->set_trace([this](const std::string& call) { note("  host: " + call); });
        }
        // Every line is checked before the first cycle, so a misspelt gauge on the last line fails
        // at once rather than after a long run.
        for (const Command& command : scenario_.commands) {
            check_gauge_names(command);
            if (command.verb == Verb::trace) check_traced(command);
        }
        // The CSV header needs every column, so columns are made here for every trace line in the
        // file.
        start_traces();
        note("layout " + layout_text(layout) + ": " + std::to_string(live_gauge_count()) + " gauges live");
        print_new_journal_entries();
        snapshot_visibility();
    }

    void check_gauge_names(const Command& c) const {
        // Only these verbs take a gauge as c.name. For named, calc and sound lines, c.name is
        // something else and is not looked up.
        const bool names_gauge = c.verb == Verb::kill || c.verb == Verb::create || c.verb == Verb::click ||
                                 c.verb == Verb::expect_shown || c.verb == Verb::expect_hidden ||
                                 c.verb == Verb::expect_value || c.verb == Verb::expect_text;
        if (names_gauge && !host_->find_gauge(c.name)) fail_line(c, "unknown gauge " + quote_input(c.name));
    }

    static std::string layout_text(const Layout& l) {
        switch (l.kind) {
            case Layout::Kind::all: return "all";
            case Layout::Kind::only: return "only";
            // A panel configuration with no path is reported as the default layout.
            case Layout::Kind::panel_config: return l.config_path.empty() ? "default" : "file " + l.config_path;
        }
        return {};
    }

    size_t live_gauge_count() const {
        return static_cast<size_t>(std::count_if(host_->gauges().begin(), host_->gauges().end(),
                                                 [this](const GaugeEntry& g) { return host_->is_live(g.name); }));
    }

    // --- Commands ------------------------------------------------------------------------

    void execute(const Command& c) {
        switch (c.verb) {
            // fail_line throws, so this case never falls through into model.
            case Verb::layout: fail_line(c, "layout must come before any other command");
            case Verb::model:
                model_->set_enabled(c.on);
                break;
            case Verb::set:
                host_->set_var(c.id, c.number);
                break;
            case Verb::named:
                host_->set_named(c.name, c.number);
                break;
            case Verb::calc:
                host_->answer(c.name, c.number);
                break;
            case Verb::open:
                host_->open_window(c.id);
                break;
            case Verb::close:
                host_->close_window(c.id);
                break;
            case Verb::kill:
                host_->kill_gauge(c.name);
                break;
            case Verb::create:
                // A gauge that cannot be created becomes a line error rather than an uncaught
                // invalid_argument.
                guarded(c, [&] { host_->create_gauge(c.name); });
                break;
            case Verb::unload:
                host_->unload();
                note("unload: every gauge killed");
                break;
            case Verb::click: click(c); break;
            case Verb::cycles:
            case Verb::wait: run_cycles(c); break;
            case Verb::mark:
                host_->mark();
                note("mark");
                break;
            case Verb::snapshot: snapshot(c); break;
            case Verb::trace: trace(c); break;
            // Every expect verb ends up here.
            default: check(c); break;
        }
    }

    template <class F>
    void guarded(const Command& c, F&& action) {
        try {
            action();
        } catch (const std::invalid_argument& e) {
            fail_line(c, e.what());
        }
    }

    void click(const Command& c) {
        // Clicking a gauge that exists but is not live is a script error, not a failed check.
        if (!host_->is_live(c.name)) fail_line(c, "gauge " + quote_input(c.name) + " is not live");
        const bool taken = host_->click(c.name, c.x, c.y, c.mouse_flags);
        note(c.source + (taken ? "" : "  (no click area there)"));
    }

    void run_cycles(const Command& c) {
        // A trace row and the live view each need a turn after every cycle, so slices are not used
        // then.
        if (options_.csv || options_.between_cycles) {
            for (int64_t i = 0; i < c.cycles && !stopped_; ++i) one_cycle();
            return;
        }
        snapshot_visibility();
        // For example, 150 cycles run as 64, 64 and then 22, with the record taken after each
        // slice.
        for (int64_t left = c.cycles; left > 0; left -= cycles_per_slice) {
            host_->cycles(static_cast<int>(std::min(left, cycles_per_slice)));
            take_journal();
        }
        // Visibility is compared only between before and after the whole run, so an element hidden
        // and shown again within the run prints nothing.
        print_new_journal_entries();
        print_visibility_changes();
    }

    // One cycle with its timeline, its trace row and the live view's turn.
    void one_cycle() {
        snapshot_visibility();
        host_->cycles(1);
        print_new_journal_entries();
        print_visibility_changes();
        write_trace_row();
        // Any false answer ends the run. The outer loops all test stopped_.
        if (options_.between_cycles && !options_.between_cycles(*this)) stopped_ = true;
    }

    // --- Snapshots and traces --------------------------------------------------------------

    void snapshot(const Command& c) {
        namespace fs = std::filesystem;
        fs::path file = c.path;
        // Unlike a layout path, a relative snapshot path always goes beside the scenario, whether
        // the file exists there or not.
        if (file.is_relative()) file = fs::path(scenario_.file).parent_path() / file;
        std::ofstream out(file, std::ios::binary);
        out << render_svg(*host_, bitmaps_, {.outline_click_areas = c.outline_click_areas});
        // The stream is closed before it is tested, so a failure while flushing also counts as a
        // write error.
        out.close();
        if (!out) fail_line(c, "cannot write the snapshot " + quote_input(file.string()));
        note("snapshot " + file.string());
    }

    // The element exists and has the axis asked for.
    void check_traced(const Command& c) const {
        for (const TracedElement& t : c.traced) {
            const GaugeEntry* g = host_->find_gauge(t.gauge);
            if (!g) fail_line(c, "unknown gauge " + quote_input(t.gauge));
            // The gauge's element list decides whether the index exists; its element count is
            // given in the message.
            if (t.element >= g->elements.size()) {
                fail_line(c, t.gauge + " has no element " + std::to_string(t.element) + " (it has " +
                                 std::to_string(g->elements.size()) + ")");
            }
            if (!has_axis(g->elements[t.element]->element_type, t.axis)) {
                fail_line(c, t.label() + ": the element has no such value (needles and strings: no axis; "
                                         "moving images and sliders: :x or :y; sprites: :x, :y or :rot)");
            }
        }
    }

    static bool has_axis(int32_t kind, ValueAxis axis) {
        // The rule for each element kind matches the message in check_traced. Any other kind has
        // no traced value.
        switch (kind) {
            case ELEMENT_KIND_NEEDLE:
            case ELEMENT_KIND_STRING: return axis == ValueAxis::value;
            case ELEMENT_KIND_SLIDER:
            case ELEMENT_KIND_MOVING_IMAGE: return axis == ValueAxis::x || axis == ValueAxis::y;
            case ELEMENT_KIND_SPRITE: return axis != ValueAxis::value;
            default: return false;
        }
    }

    // Every trace line of the scenario is a column from the start.
    void start_traces() {
        for (const Command& c : scenario_.commands) {
            if (c.verb != Verb::trace) continue;
            // The same element on several trace lines shares one column.
            for (const TracedElement& t : c.traced) column_of(t);
        }
        if (!options_.csv) return;
        *options_.csv << "time_s,cycle";
        for (const TracedElement& t : traced_) *options_.csv << "," << t.label();
        *options_.csv << "\n";
    }

    size_t column_of(const TracedElement& t) {
        const auto it = std::find(traced_.begin(), traced_.end(), t);
        if (it != traced_.end()) return static_cast<size_t>(it - traced_.begin());
        traced_.push_back(t);
        // A new column stays off until its trace line runs.
        tracing_.push_back(false);
        return traced_.size() - 1;
    }

    void trace(const Command& c) {
        for (const TracedElement& t : c.traced) tracing_[column_of(t)] = true;
        note(c.source);
    }

    std::optional<double> traced_value(const TracedElement& t) const {
        return host_->value(t.gauge, t.element, t.axis);
    }

    void write_trace_row() {
        if (!options_.csv) return;
        // cycle_count() already counts the cycle just run, so the row carries that cycle's number,
        // starting at 0.
        const uint64_t cycle = host_->cycle_count() - 1;
        std::ostream& csv = *options_.csv;
        csv << csv_number(static_cast<double>(cycle) / cycles_per_second, 4) << "," << cycle;
        for (size_t i = 0; i < traced_.size(); ++i) {
            csv << ",";
            // The comma is written before the skip, so an empty cell still keeps later columns in
            // place.
            if (!tracing_[i]) continue;
            if (const auto v = traced_value(traced_[i])) csv << csv_number(*v);
        }
        csv << "\n";
    }

    // Values as they round-trip (a plotting tool reads back the very double); the time
    // in tenths of milliseconds.
    static std::string csv_number(double v, std::optional<int> decimals = std::nullopt) {
        // Sixty-four characters hold any double in shortest form, or the time with four decimals,
        // within the range of cycle counts used here.
        char text[64];
        const auto r = decimals ? std::to_chars(std::begin(text), std::end(text), v, std::chars_format::fixed, *decimals)
                                : std::to_chars(std::begin(text), std::end(text), v);
        return std::string(text, r.ptr);
    }

    // --- Checks ------------------------------------------------------------------------------

    void check(const Command& c) {
        std::string seen;
        bool ok = false;
        switch (c.verb) {
            case Verb::expect_shown:
            case Verb::expect_hidden: {
                const ELEMENT_HEADER* e = element_of(c);
                // An element counts as shown when its IMAGE_HIDDEN bit is clear.
                const bool shown = (e->image_flags & IMAGE_HIDDEN) == 0;
                ok = shown == (c.verb == Verb::expect_shown);
                seen = shown ? "shown" : "hidden";
                break;
            }
            case Verb::expect_value: {
                // Called only to fail the line when the element does not exist.
                element_of(c);
                const auto v = host_->value(c.name, c.element, c.axis);
                // Both bounds are inclusive. For example, expecting 10 with tol 0.5 passes for any
                // value from 9.5 to 10.5, and a value not yet drawn always fails.
                ok = v && std::abs(*v - c.number) <= c.tolerance;
                seen = v ? number_text(*v) : "not drawn yet";
                break;
            }
            case Verb::expect_text: {
                const ELEMENT_HEADER* e = element_of(c);
                // Asking for text from another kind of element is a script error, not a failed
                // check.
                if (e->element_type != ELEMENT_KIND_STRING) fail_line(c, "element is not a string");
                seen = "\"" + host_->text(c.name, c.element) + "\"";
                // The quotes are added on both sides, so this is a plain equality of the texts,
                // and seen is ready to print.
                ok = seen == "\"" + c.text + "\"";
                break;
            }
            case Verb::expect_var: {
                const double v = host_->var(c.id);
                ok = compare(v, c.compare, c.number);
                seen = number_text(v);
                break;
            }
            case Verb::expect_named: {
                const double v = host_->named(c.name);
                // Named variables are compared exactly, with no tolerance.
                ok = v == c.number;
                seen = number_text(v);
                break;
            }
            case Verb::expect_window:
                ok = host_->window_open(c.id) == c.on;
                seen = host_->window_open(c.id) ? "open" : "closed";
                break;
            case Verb::expect_event: {
                const size_t n = host_->events_since_mark(c.id, c.event_value);
                // With no count given, at least one event since the mark passes; with count 0, the
                // event must be absent.
                ok = c.count ? n == *c.count : n > 0;
                seen = std::to_string(n) + " since the mark";
                break;
            }
            case Verb::expect_sound:
            case Verb::expect_volume:
                check_sound(c, ok, seen);
                break;
            default: break;
        }
        record_check(c, ok, seen);
    }

    void check_sound(const Command& c, bool& ok, std::string& seen) {
        const StandInSoundDevice& device = host_->sound_device();
        if (c.verb == Verb::expect_volume) {
            const auto volume = device.volume(c.name);
            // A volume that was never applied fails the check.
            ok = volume && *volume == static_cast<int32_t>(c.number);
            seen = volume ? std::to_string(*volume) : "no volume applied";
            return;
        }
        if (c.sound == SoundState::loaded || c.sound == SoundState::unloaded) {
            const bool loaded = device.loaded(c.name);
            ok = loaded == (c.sound == SoundState::loaded);
            seen = loaded ? "loaded" : "unloaded";
            return;
        }
        const SoundCallCounts calls = host_->sounds_since_mark(c.name);
        // The count is chosen by the state: played counts single plays, looping counts looped
        // plays, and stopped counts stops.
        const size_t n = c.sound == SoundState::played    ? calls.played_once
                         : c.sound == SoundState::looping ? calls.played_looping
                                                          : calls.stopped;
        ok = c.count ? n == *c.count : n > 0;
        seen = std::to_string(n) + " since the mark";
    }

    const ELEMENT_HEADER* element_of(const Command& c) const {
        const ELEMENT_HEADER* e = host_->element(c.name, c.element);
        if (!e) {
            // The gauge is known to exist because check_gauge_names ran first, so only the element
            // index can be wrong here.
            fail_line(c, c.name + " has no element " + std::to_string(c.element) + " (it has " +
                             std::to_string(host_->gauge(c.name).elements.size()) + ")");
        }
        return e;
    }

    void record_check(const Command& c, bool ok, const std::string& seen) {
        const std::string where = scenario_.file + ":" + std::to_string(c.line);
        if (ok) {
            ++outcome_.checks_passed;
            note("ok    " + c.source);
            return;
        }
        ++outcome_.checks_failed;
        const std::string message = where + ": " + c.source + "  -- seen: " + seen;
        note("FAIL  " + message);
        // Failures also go to their own stream, without the "FAIL" prefix, when one is given.
        if (options_.failures) *options_.failures << message << "\n";
    }

    // --- Timeline ------------------------------------------------------------------------------

    void note(const std::string& text) const {
        if (!options_.timeline) return;
        // Before the host exists, the time is cycle 0.
        const uint64_t cycle = host_ ? host_->cycle_count() : 0;
        *options_.timeline << stamp(cycle) << text << "\n";
    }

    static std::string stamp(uint64_t cycle) {
        std::array<char, 64> buffer;
        std::string text = "[";
        // The seconds are written with two decimals, right-aligned in 8 characters, and the cycle
        // number is right-aligned in 6, so stamps line up in the timeline.
        pad_left(text, chars_of(buffer, static_cast<double>(cycle) / cycles_per_second, std::chars_format::fixed, 2), 8);
        text += " s  cycle ";
        pad_left(text, chars_of(buffer, cycle), 6);
        text += "]  ";
        return text;
    }

    // The same line on consecutive cycles prints once, with a count.
    struct Run {
        uint64_t first_cycle = 0;
        uint64_t last_cycle = 0;
        // After a run is closed it is not reset, so only a count of 0 marks a run that has not
        // started.
        size_t count = 0;  // 0: not started
    };
    using Runs = std::map<std::string, Run, std::less<>>;

    // Entries that print the same line: only the first of them is turned into text. (Hashed:
    // every entry of every cycle is looked up here, a few dozen a cycle.)
    struct SameLine {
        static auto key(const JournalEntry& e) {
            // The cycle is left out of the key so that one entry repeated on many cycles finds the
            // same run. The value is compared by its bits, so a NaN matches itself, and 0 and -0
            // are different entries.
            return std::tuple(e.kind, e.id, std::bit_cast<uint64_t>(e.value), std::string_view(e.text));
        }
        bool operator()(const JournalEntry& a, const JournalEntry& b) const { return key(a) == key(b); }
        size_t operator()(const JournalEntry& e) const {
            // The hash uses the same fields as key(), so entries that are equal always hash equal.
            uint64_t h = std::bit_cast<uint64_t>(e.value) * 0x9E3779B97F4A7C15u;
            h ^= (uint64_t{e.id} << 8 | static_cast<uint64_t>(e.kind)) + (h >> 29);
            if (!e.text.empty()) h ^= std::hash<std::string_view>{}(e.text);
            return static_cast<size_t>(h);
        }
    };

    // The timeline lines taken from the record since the last print.
    struct Pending {
        Runs runs;
        // The cache holds iterators into runs. Those stay valid because std::map never moves its
        // nodes when entries are added.
        std::unordered_map<JournalEntry, Runs::iterator, SameLine, SameLine> run_of;  // runs.end(): prints nothing
        // Each closed run is stored as its first cycle and its printed line.
        std::vector<std::pair<uint64_t, std::string>> lines;
        std::vector<std::string> sounds;
    };

    // Takes the record: into the pending lines when there is a timeline; then the host
    // lets it go.
    void take_journal() {
        if (options_.timeline) {
            for (const JournalEntry& e : host_->journal()) add_journal_entry(e);
            add_sound_lines();
        }
        // The record is always dropped, even when there is no timeline. The host's memory then
        // stays at one slice however long the run.
        host_->forget_journal();
    }

    void add_journal_entry(const JournalEntry& e) {
        const auto run = run_of(e);
        if (run == pending_.runs.end()) return;
        Run& r = run->second;
        // An entry on the same cycle or the next one extends the run. For example, entries on
        // cycles 5, 6 and 7 print once as "x3 (cycles 5-7)".
        if (r.count > 0 && e.cycle <= r.last_cycle + 1) {
            r.last_cycle = e.cycle;
            ++r.count;
            return;
        }
        // After a gap, the finished run is closed into a line and a new run starts with the same
        // text.
        if (r.count > 0) close_run(*run);
        r = Run{e.cycle, e.cycle, 1};
    }

    Runs::iterator run_of(const JournalEntry& e) {
        auto known = pending_.run_of.find(e);
        if (known != pending_.run_of.end()) return known->second;
        std::string text = journal_text(e);
        // An empty text means the entry prints nothing, and runs.end() is cached so that it is
        // never formatted again.
        const auto run = text.empty() ? pending_.runs.end() : pending_.runs.try_emplace(std::move(text)).first;
        pending_.run_of.emplace(e, run);
        return run;
    }

    void close_run(const Runs::value_type& run) {
        const auto& [text, r] = run;
        std::string line = text;
        // A single entry prints bare. Several entries on one cycle print with "(cycle N)".
        if (r.count > 1) {
            line += "  x" + std::to_string(r.count) +
                    (r.first_cycle == r.last_cycle
                         ? " (cycle " + std::to_string(r.first_cycle) + ")"
                         : " (cycles " + std::to_string(r.first_cycle) + "-" + std::to_string(r.last_cycle) + ")");
        }
        pending_.lines.emplace_back(r.first_cycle, std::move(line));
    }

    // The lines in the order of their first cycle, then the sounds, stamped now.
    void print_new_journal_entries() {
        take_journal();
        if (!options_.timeline) return;
        for (const auto& run : pending_.runs) {
            // Runs still open at print time are closed here; the reset below drops them.
            if (run.second.count > 0) close_run(run);
        }
        auto& lines = pending_.lines;
        // A stable sort keeps lines with the same first cycle in the order they were closed.
        std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [cycle, text] : lines) *options_.timeline << stamp(cycle) << text << "\n";
        // Sound lines carry no cycle of their own, so they are all stamped with the current cycle.
        const std::string now = stamp(host_->cycle_count());
        for (const std::string& text : pending_.sounds) *options_.timeline << now << text << "\n";
        // Everything pending is dropped, including the cache. A line repeated after this print
        // therefore starts a new run.
        pending_ = Pending{};
    }

    // Sounds started and stopped since the last look; with --trace every sound call.
    void add_sound_lines() {
        for (const SoundCall& call : host_->sound_device().log()) {
            std::string text;
            switch (call.kind) {
                case SoundCall::Kind::play_once: text = "sound " + call.sound; break;
                case SoundCall::Kind::play_looping: text = "sound " + call.sound + " looping"; break;
                case SoundCall::Kind::stop: text = "sound " + call.sound + " stopped"; break;
                default:
                    // Device, buffer and volume calls are shown only when tracing.
                    if (options_.trace) text = "sound device: " + sound_call_text(call);
                    break;
            }
            if (!text.empty()) pending_.sounds.push_back(std::move(text));
        }
    }

    static std::string sound_call_text(const SoundCall& call) {
        switch (call.kind) {
            case SoundCall::Kind::create_device: return call.succeeded ? "device created" : "device refused";
            case SoundCall::Kind::release_device: return "device released";
            case SoundCall::Kind::create_buffer: return call.sound + " buffer of " + std::to_string(call.value) + " bytes";
            case SoundCall::Kind::fill_buffer: return call.sound + " filled";
            case SoundCall::Kind::set_volume: return call.sound + " volume " + std::to_string(call.value);
            case SoundCall::Kind::release_buffer: return call.sound + " released";
            default: return call.sound;
        }
    }

    std::string journal_text(const JournalEntry& e) const {
        using Kind = JournalEntry::Kind;
        switch (e.kind) {
            case Kind::window_opened: return "window " + std::to_string(e.id) + window_title(e) + " opened";
            case Kind::window_closed: return "window " + std::to_string(e.id) + window_title(e) + " closed";
            case Kind::window_toggle: return "window toggle requested: " + std::to_string(e.id);
            case Kind::named_written: return "named \"" + e.text + "\" written " + number_text(e.value);
            case Kind::calculated:  // every cycle for some gauges: only when tracing
                // An empty text keeps the entry out of the timeline; see run_of.
                if (!options_.trace) return "";
                // Here a nonzero id marks an answered calculation.
                return "calculator \"" + e.text + "\"" + (e.id ? " -> " + number_text(e.value) : " (no answer)");
            case Kind::gauge_created: return options_.trace ? "gauge " + e.text + " created" : "";
            case Kind::gauge_killed: return options_.trace ? "gauge " + e.text + " killed" : "";
            case Kind::event: return event_text(e.id, e.value);
        }
        return {};
    }

    static std::string window_title(const JournalEntry& e) { return e.text.empty() ? "" : " (" + e.text + ")"; }

    void snapshot_visibility() {
        visibility_.clear();
        for (const GaugeEntry& g : host_->gauges()) {
            // One flag is kept per element, in gauge order, over all gauges as a single flat list.
            for (const ELEMENT_HEADER* e : g.elements) visibility_.push_back((e->image_flags & IMAGE_HIDDEN) == 0);
        }
    }

    void print_visibility_changes() {
        if (!options_.timeline) return;
        size_t i = 0;
        for (const GaugeEntry& g : host_->gauges()) {
            std::string shown = g.name + ": shown", hidden = g.name + ": hidden";
            const size_t nothing_shown = shown.size(), nothing_hidden = hidden.size();
            // i walks the same flat list as visibility_, so it advances for every element,
            // including the ones skipped.
            for (size_t k = 0; k < g.elements.size(); ++k, ++i) {
                const bool now = (g.elements[k]->image_flags & IMAGE_HIDDEN) == 0;
                // An element beyond the snapshot has nothing to compare with and is skipped.
                if (i >= visibility_.size() || now == visibility_[i]) continue;
                std::string& list = now ? shown : hidden;
                list.push_back(' ');
                list.append(std::to_string(k));
            }
            // A gauge prints only when something in it changed, with one line for shown elements
            // and one for hidden ones.
            if (shown.size() > nothing_shown) note(shown);
            if (hidden.size() > nothing_hidden) note(hidden);
        }
    }

    [[noreturn]] void fail_line(const Command& c, const std::string& message) const {
        // The line number comes from the command, and is 0 for a layout the file did not write.
        throw Error(scenario_.file + ":" + std::to_string(c.line) + ": " + message);
    }

    // These references point to the caller's scenario and options, which run() keeps alive for as
    // long as the Runner exists.
    const Scenario& scenario_;
    const RunOptions& options_;
    std::unique_ptr<Host> host_;
    // Built on *host_ in start(), after host_.
    std::unique_ptr<AircraftModel> model_;
    Outcome outcome_;
    Pending pending_;
    std::vector<bool> visibility_;
    // Passed to render_svg for every snapshot of this run.
    BitmapLibrary bitmaps_;
    std::vector<TracedElement> traced_;  // the columns
    std::vector<bool> tracing_;          // each column's trace line has run
    // Set only when between_cycles returns false; every cycle loop then stops.
    bool stopped_ = false;
};

}  // namespace

// Each call builds a new Runner, and so a new host, for the scenario.
Outcome run(const Scenario& scenario, const RunOptions& options) { return Runner(scenario, options).run(); }

}  // namespace zentavio::host::scenario
