// Reading scenario files: tokens, numbers and the shape of each command.
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "host/input_text.h"
#include "host/scenario.h"
#include "module/host_services.h"

namespace zentavio::host::scenario {

namespace {

// One piece of a line: a bare word, or the text between double quotes with its escapes already
// removed. `quoted` lets a caller tell a keyword such as count from the same word written in
// quotes.
struct Token {
    std::string text;
    bool quoted = false;
};

// Walks the tokens of one line from left to right. Every reader method either consumes exactly one
// token or throws Error carrying "file:line:", so a command parser reads its fields in order and
// ends with end() to refuse leftovers.
class LineReader {
public:
    LineReader(const std::string& file, int line, std::vector<Token> tokens)
        : file_(file), line_(line), tokens_(std::move(tokens)) {}

    // Every parse error in this file is reported through here, so each message carries the file
    // and line of the command.
    [[noreturn]] void fail(const std::string& message) const {
        throw Error(file_ + ":" + std::to_string(line_) + ": " + message);
    }

    bool done() const { return next_ == tokens_.size(); }
    // Precondition: !done(); callers check done() or go through next_is() first.
    const std::string& peek() const { return tokens_[next_].text; }
    // Only a bare word matches, so a quoted "tol" or "count" is never taken as the keyword.
    bool next_is(const char* word) const { return !done() && !tokens_[next_].quoted && peek() == word; }

    // Keywords, names and numbers must be bare words; a quoted token here is refused rather than
    // read.
    std::string word(const char* what) {
        if (done()) fail("missing " + std::string(what));
        if (tokens_[next_].quoted) fail(std::string(what) + " is not a quoted string");
        return tokens_[next_++].text;
    }

    std::string quoted(const char* what) {
        if (done()) fail("missing " + std::string(what));
        if (!tokens_[next_].quoted) fail(std::string(what) + " must be in double quotes");
        return tokens_[next_++].text;
    }

    // A word or a quoted string (paths may hold blanks).
    std::string any(const char* what) {
        // Takes the token whether it is quoted or not, so a path with blanks can be written in
        // quotes.
        if (done()) fail("missing " + std::string(what));
        return tokens_[next_++].text;
    }

    // A value: also nan, inf, -inf and infinity, the extreme values a simulator can deliver.
    double number(const char* what) {
        // Reading through word() means a number written in quotes is refused.
        const std::string t = word(what);
        // Out of range and malformed are told apart so that 1e400 gets a clearer message than 1x.
        const Parsed p = parse_number(t);
        if (p.out_of_range) fail(std::string(what) + " out of range: " + quote_input(t));
        if (!p.value) fail("malformed number for " + std::string(what) + ": " + quote_input(t));
        return *p.value;
    }

    // A count or an index: a whole, finite number within its range.
    int64_t integer(const char* what, int64_t lowest, int64_t highest) {
        const double v = number(what);
        const std::string range = "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
        // The number is read as a double first, so 1e3 is accepted as 1000, while 2.5, nan and inf
        // are refused here.
        if (!std::isfinite(v) || v != std::floor(v)) fail(std::string(what) + " must be " + range);
        // The comparison is done in double. Both bounds used in this file are exact in a double;
        // for example, 4294967295 is the largest id.
        if (v < static_cast<double>(lowest) || v > static_cast<double>(highest)) {
            fail(std::string(what) + " out of range: must be " + range);
        }
        // Safe conversion: the value is whole and lies within [lowest, highest].
        return static_cast<int64_t>(v);
    }

    uint32_t id(const char* what) {
        // Window, event and variable ids range from 0 to 4294967295.
        return static_cast<uint32_t>(integer(what, 0, std::numeric_limits<uint32_t>::max()));
    }

    void end() {
        // Called last by parse_command, so a command with extra words, such as "mark now", fails
        // instead of ignoring them.
        if (!done()) fail("unexpected " + quote_input(peek()));
    }

private:
    // An empty value with out_of_range false means the text is malformed.
    struct Parsed {
        std::optional<double> value;
        bool out_of_range = false;
    };

    // The sign is removed before the hex check so that a hex number can be negative: -0x10 reads
    // as -16. A decimal token goes to from_chars as a double, which also accepts nan, inf and
    // exponents. A hex token is read as an unsigned 64-bit integer and then converted to double.
    static Parsed parse_number(const std::string& t) {
        std::string_view s = t;
        bool negative = false;
        if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
            negative = s[0] == '-';
            s.remove_prefix(1);
        }
        // A lone sign, or an empty token, is malformed.
        if (s.empty()) return {};
        double value = 0.0;
        std::from_chars_result r{};
        // "0x" by itself fails this size test and goes to the decimal path, which reads the 0 and
        // then stops at the x. That leaves characters unread, so the token is reported as
        // malformed.
        if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
            uint64_t n = 0;
            r = std::from_chars(s.data() + 2, s.data() + s.size(), n, 16);
            value = static_cast<double>(n);
        } else {
            r = std::from_chars(s.data(), s.data() + s.size(), value);
        }
        // Every character must be consumed. For example, 12abc parses the 12 but leaves abc, so it
        // is malformed.
        if (r.ptr != s.data() + s.size()) return {};
        // from_chars still advances over an out-of-range number such as 1e400, so the ptr test
        // above passes and the range error is reported here.
        if (r.ec == std::errc::result_out_of_range) return {.value = std::nullopt, .out_of_range = true};
        if (r.ec != std::errc{}) return {};
        return {.value = negative ? -value : value};
    }

    // A reference to the caller's file name. parse() keeps that string alive for the reader's
    // whole life.
    const std::string& file_;
    int line_;
    std::vector<Token> tokens_;
    size_t next_ = 0;
};

// Splits a line into tokens; '#' outside a string starts a comment. Also returns the
// line without its comment.
std::vector<Token> tokenize(const std::string& line, const std::string& file, int number, std::string& source) {
    // Blanks, tabs and '\r' separate tokens; the '\r' case means a file with CRLF line endings
    // reads the same as one with LF.
    std::vector<Token> tokens;
    size_t i = 0;
    size_t end_of_code = line.size();
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            end_of_code = i;
            break;
        } else if (c == '"') {
            Token t;
            t.quoted = true;
            for (++i;; ++i) {
                // A string still open at the end of the line is an error, since a string cannot
                // span lines.
                if (i >= line.size()) throw Error(file + ":" + std::to_string(number) + ": unterminated string");
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    t.text += line[++i];
                } else if (line[i] == '"') {
                    ++i;
                    break;
                } else {
                    t.text += line[i];
                }
            }
            tokens.push_back(std::move(t));
        } else {
            const size_t start = i;
            // A bare word also stops at '#' and '"'. So abc"d" gives two tokens, and x#y gives the
            // word x followed by a comment.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#' &&
                   line[i] != '"') {
                ++i;
            }
            tokens.push_back({line.substr(start, i - start), false});
        }
    }
    // The source keeps interior spacing as written and loses only the comment and trailing blanks.
    // The timeline and failure messages echo it.
    source = line.substr(0, end_of_code);
    while (!source.empty() && (source.back() == ' ' || source.back() == '\t' || source.back() == '\r')) {
        source.pop_back();
    }
    return tokens;
}

// The optional last field of click. Nothing left means a single left click; otherwise it is a
// named action or raw hex flags such as 0x20.
uint32_t mouse_flags(LineReader& r) {
    if (r.done()) return MOUSE_LEFTSINGLE;
    const std::string w = r.word("mouse action");
    if (w == "left") return MOUSE_LEFTSINGLE;
    if (w == "right") return MOUSE_RIGHTSINGLE;
    if (w == "move") return MOUSE_MOVE;
    if (w.rfind("0x", 0) == 0 || w.rfind("0X", 0) == 0) {
        uint32_t flags = 0;
        auto [end, ec] = std::from_chars(w.data() + 2, w.data() + w.size(), flags, 16);
        // The size test refuses "0x" with no digits; every other token falls through to the error.
        if (ec == std::errc{} && end == w.data() + w.size() && w.size() > 2) return flags;
    }
    r.fail("mouse action is left, right, move or 0x<flags>: " + quote_input(w));
}

Layout layout(LineReader& r) {
    // Each branch either returns or throws through the [[noreturn]] fail, so there is no return
    // after the last branch.
    const std::string kind = r.word("layout (default, file, all or only)");
    if (kind == "default") return Layout::shipped();
    if (kind == "all") return Layout::every_gauge();
    if (kind == "file") {
        std::string path = r.any("panel configuration path");
        // A quoted empty string "" is a token, so an empty path is caught here rather than as a
        // missing one.
        if (path.empty()) r.fail("the panel configuration path is empty");
        return Layout::from_file(std::move(path));
    }
    if (kind == "only") {
        std::vector<std::string> gauges;
        while (!r.done()) gauges.push_back(r.word("gauge"));
        if (gauges.empty()) r.fail("layout only needs at least one gauge");
        return Layout::only_these(std::move(gauges));
    }
    r.fail("unknown layout " + quote_input(kind) + " (default, file, all or only)");
}

// "<gauge> <k>[:x|:y|:rot]"
void element_and_axis(LineReader& r, Command& c, bool axis_allowed) {
    c.name = r.word("gauge");
    std::string k = r.word("element number");
    // The axis is split off before the number is parsed. For example, 3:rot gives element 3 on the
    // rotation axis.
    if (const auto colon = k.find(':'); colon != std::string::npos) {
        const std::string axis = k.substr(colon + 1);
        if (!axis_allowed) r.fail("no axis here: " + quote_input(k));
        if (axis == "x") {
            c.axis = ValueAxis::x;
        } else if (axis == "y") {
            c.axis = ValueAxis::y;
        } else if (axis == "rot") {
            c.axis = ValueAxis::rotation;
        } else {
            r.fail("axis is :x, :y or :rot: " + quote_input(k));
        }
        // Only the digits stay in k, to be parsed below.
        k.erase(colon);
    }
    size_t n = 0;
    // from_chars into size_t accepts no sign, so -1 and +1 are refused as malformed.
    auto [end, ec] = std::from_chars(k.data(), k.data() + k.size(), n);
    if (ec == std::errc::result_out_of_range) r.fail("element number out of range: " + quote_input(k));
    // The k.empty() test catches a token that is only an axis, such as :x.
    if (ec != std::errc{} || end != k.data() + k.size() || k.empty()) {
        r.fail("malformed element number " + quote_input(k) + " (a whole number from 0)");
    }
    c.element = n;
}

Compare comparison(LineReader& r) {
    const std::string op = r.word("comparison");
    if (op == "=") return Compare::eq;
    if (op == "!=") return Compare::ne;
    if (op == "<") return Compare::lt;
    if (op == "<=") return Compare::le;
    if (op == ">") return Compare::gt;
    if (op == ">=") return Compare::ge;
    r.fail("comparison is one of = != < <= > >=: " + quote_input(op));
}

void optional_count(LineReader& r, Command& c) {
    // "count N" is optional. When it is absent, c.count stays empty and the check passes on any
    // number of calls above zero.
    if (r.next_is("count")) {
        r.word("count");
        // A count is limited to 0..2147483647.
        c.count = static_cast<uint64_t>(r.integer("count", 0, std::numeric_limits<int32_t>::max()));
    }
}

void parse_expect(LineReader& r, Command& c) {
    const std::string what = r.word("what to expect");
    if (what == "shown" || what == "hidden") {
        c.verb = what == "shown" ? Verb::expect_shown : Verb::expect_hidden;
        element_and_axis(r, c, false);
    } else if (what == "value") {
        c.verb = Verb::expect_value;
        element_and_axis(r, c, true);
        c.number = r.number("value");
        // Without a tol clause, the tolerance keeps its default from Command.
        if (r.next_is("tol")) {
            r.word("tol");
            c.tolerance = r.number("tolerance");
            if (!std::isfinite(c.tolerance)) r.fail("the tolerance must be a number, not nan or infinite");
            // A zero tolerance is allowed and means the value must match exactly.
            if (c.tolerance < 0.0) r.fail("the tolerance must not be negative");
        }
    } else if (what == "text") {
        c.verb = Verb::expect_text;
        element_and_axis(r, c, false);
        c.text = r.quoted("text");
    } else if (what == "var") {
        c.verb = Verb::expect_var;
        c.id = r.id("variable id");
        c.compare = comparison(r);
        c.number = r.number("value");
    } else if (what == "named") {
        c.verb = Verb::expect_named;
        c.name = r.word("named variable");
        c.number = r.number("value");
    } else if (what == "window") {
        c.verb = Verb::expect_window;
        c.id = r.id("window id");
        const std::string state = r.word("open or closed");
        if (state != "open" && state != "closed") r.fail("window state is open or closed: " + quote_input(state));
        c.on = state == "open";
    } else if (what == "event") {
        c.verb = Verb::expect_event;
        c.id = r.id("event id");
        if (r.next_is("value")) {
            r.word("value");
            // Event values may be written either signed or unsigned. A negative one wraps to its
            // 32-bit pattern, so -1 becomes 0xFFFFFFFF.
            c.event_value = static_cast<uint32_t>(
                r.integer("event value", std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max()));
        }
        optional_count(r, c);
    } else if (what == "sound") {
        c.verb = Verb::expect_sound;
        c.name = r.word("sound");
        const std::string state = r.word("sound state");
        const std::pair<const char*, SoundState> states[] = {{"played", SoundState::played},
                                                             {"looping", SoundState::looping},
                                                             {"stopped", SoundState::stopped},
                                                             {"loaded", SoundState::loaded},
                                                             {"unloaded", SoundState::unloaded}};
        bool known = false;
        for (const auto& [word, s] : states) {
            if (state == word) {
                c.sound = s;
                known = true;
            }
        }
        if (!known) r.fail("sound state is played, looping, stopped, loaded or unloaded: " + quote_input(state));
        // A count only makes sense for calls counted since the mark; loaded and unloaded are
        // states, so a count after them is left for end() to refuse.
        if (c.sound != SoundState::loaded && c.sound != SoundState::unloaded) optional_count(r, c);
    } else if (what == "volume") {
        c.verb = Verb::expect_volume;
        c.name = r.word("sound");
        c.number = static_cast<double>(r.integer("volume", -100000, 100000));
    } else {
        r.fail("unknown check: expect " + quote_input(what));
    }
}

void parse_command(LineReader& r, Command& c) {
    const std::string verb = r.word("command");
    if (verb == "layout") {
        c.verb = Verb::layout;
        c.layout = layout(r);
    } else if (verb == "model") {
        c.verb = Verb::model;
        const std::string state = r.word("on or off");
        if (state != "on" && state != "off") r.fail("model is on or off: " + quote_input(state));
        c.on = state == "on";
    } else if (verb == "set") {
        c.verb = Verb::set;
        c.id = r.id("variable id");
        c.number = r.number("value");
        // Checked at parse time so that a script error is found before any cycle runs. For
        // example, a fractional value set on a variable that holds an integer fails, while nan and
        // inf pass this test.
        if (zentavio::is_integer_valued(c.id) && std::isfinite(c.number) && c.number != std::floor(c.number)) {
            r.fail("variable " + std::to_string(c.id) + " holds an integer");
        }
    } else if (verb == "named") {
        c.verb = Verb::named;
        c.name = r.word("named variable");
        c.number = r.number("value");
    } else if (verb == "calc") {
        c.verb = Verb::calc;
        c.name = r.quoted("expression");
        c.number = r.number("answer");
    } else if (verb == "open" || verb == "close") {
        c.verb = verb == "open" ? Verb::open : Verb::close;
        c.id = r.id("window id");
    } else if (verb == "kill" || verb == "create") {
        c.verb = verb == "kill" ? Verb::kill : Verb::create;
        c.name = r.word("gauge");
    } else if (verb == "unload") {
        c.verb = Verb::unload;
    } else if (verb == "click") {
        c.verb = Verb::click;
        c.name = r.word("gauge");
        c.x = static_cast<int>(r.integer("x", -100000, 100000));
        c.y = static_cast<int>(r.integer("y", -100000, 100000));
        c.mouse_flags = mouse_flags(r);
    } else if (verb == "cycles") {
        c.verb = Verb::cycles;
        c.cycles = r.integer("number of cycles", 0, 100'000'000);
    } else if (verb == "wait") {
        c.verb = Verb::wait;
        const double seconds = r.number("seconds");
        // The negated test also refuses nan, since every comparison with nan is false.
        if (!(seconds >= 0.0) || seconds > 1e7) r.fail("seconds must be a number from 0 to 10000000");
        // Seconds become a whole number of cycles, rounded to the nearest.
        c.cycles = std::llround(seconds * cycles_per_second);
    } else if (verb == "mark") {
        c.verb = Verb::mark;
    } else if (verb == "snapshot") {
        c.verb = Verb::snapshot;
        c.path = r.any("SVG file");
        if (c.path.empty()) r.fail("the SVG file name is empty");
        if (r.next_is("areas")) {
            r.word("areas");
            c.outline_click_areas = true;
        }
    } else if (verb == "trace") {
        c.verb = Verb::trace;
        // The loop runs at least once, so a trace with nothing after it fails on the missing
        // gauge.
        do {
            Command one;
            element_and_axis(r, one, true);
            c.traced.push_back({one.name, one.element, one.axis});
        } while (!r.done());
    } else if (verb == "expect") {
        parse_expect(r, c);
    } else {
        r.fail("unknown command " + quote_input(verb));
    }
    r.end();
}

// Reads one line into `line`, keeping at most `longest_line` + 1 characters of it, so a
// hostile line costs no more than that; false at the end of the input.
bool read_line(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) return false;
    bool any = false;
    // The input is read a character at a time from the stream buffer. This way the stored line
    // stops growing once it is one character over the limit, which is enough for parse() to detect
    // the overlong line.
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        any = true;
        // The newline is never stored. A '\r' before it is kept, and the tokenizer skips it.
        if (c == '\n') return true;
        if (line.size() <= longest_line) line += static_cast<char>(c);
    }
    // A last line with no newline still counts as a line; at the end of the input the result is
    // false.
    return any;
}

}  // namespace

std::string TracedElement::label() const {
    // The suffix is chosen by the axis's position in ValueAxis, so this table follows that enum's
    // order.
    static constexpr const char* axis_suffix[] = {"", ":x", ":y", ":rot"};
    return gauge + " " + std::to_string(element) + axis_suffix[static_cast<size_t>(axis)];
}

Scenario parse(std::istream& in, const std::string& file) {
    Scenario scenario{file, {}};
    int number = 0;
    for (std::string line; read_line(in, line);) {
        // Blank and comment-only lines are counted too, so the numbers in messages match the file.
        ++number;
        if (line.size() > longest_line) {
            throw Error(file + ":" + std::to_string(number) + ": line longer than " + std::to_string(longest_line) +
                        " characters");
        }
        Command c;
        std::vector<Token> tokens = tokenize(line, file, number, c.source);
        // A line with no tokens adds no command, so comments and blank lines above a layout line
        // are allowed.
        if (tokens.empty()) continue;
        c.line = number;
        LineReader reader(file, number, std::move(tokens));
        parse_command(reader, c);
        // This test is done after the line is parsed, so a malformed layout reports its own error
        // first.
        if (c.verb == Verb::layout && !scenario.commands.empty()) {
            reader.fail("layout must come before any other command");
        }
        scenario.commands.push_back(std::move(c));
    }
    return scenario;
}

Scenario parse_file(const std::string& path) {
    std::error_code ignored;
    // is_directory is given an error_code, so it does not throw; a path that cannot be inspected
    // simply goes on to the open below.
    if (std::filesystem::is_directory(path, ignored)) throw Error(path + ": is a directory, not a scenario file");
    std::ifstream in(path);
    if (!in) throw Error(path + ": cannot open scenario");
    return parse(in, path);
}

}  // namespace zentavio::host::scenario
