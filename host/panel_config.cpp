/*
 * Reads a panel.cfg-style INI text into windows and their gauge placements. parse_panel_config
 * walks the lines in order and tracks the current section. Each [Window...] section other than
 * [Window Titles] opens a new PanelWindow, which its ident and gauge keys then fill. Titles are
 * collected on the side and matched to windows by section name after the last line. Errors carry
 * "line N", which load_panel_config rewrites as "path:N".
 */
#include "host/panel_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <filesystem>
#include <stdexcept>

#include "host/input_text.h"

namespace zentavio::host {

namespace {

std::string trim(std::string s) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
    s.erase(std::find_if_not(s.rbegin(), s.rend(), blank).base(), s.end());
    return s;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

[[noreturn]] void fail(int line, const std::string& what) {
    throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

int to_int(const std::string& text, int line) {
    const std::string t = trim(text);
    int value = 0;
    // from_chars accepts only an optional minus and decimal digits, so "+5" and "0x10" fail.
    // Trailing text such as "12px" fails the end check.
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec == std::errc::result_out_of_range) fail(line, "number out of range: " + quote_input(t));
    if (ec != std::errc{} || end != t.data() + t.size()) fail(line, "not a whole number: " + quote_input(t));
    return value;
}

uint32_t window_ident(const std::string& value, int line) {
    const std::string v = trim(value);
    // MAIN_PANEL matches in any case. Only this name yields the main panel's 0, because a numeric
    // ident must be at least 1.
    if (lower(v) == "main_panel") return main_panel_id;
    const int id = to_int(v, line);
    if (id <= 0) fail(line, "window ident must be positive: " + quote_input(v));
    return static_cast<uint32_t>(id);
}

// "zentavio!elec_mas_sw_tz, 10, 20, 120"
GaugePlacement gauge_entry(const std::string& value, int line) {
    std::vector<std::string> fields;
    std::stringstream ss(value);
    // Fields are split at every comma and trimmed. Any fields after the fourth are ignored.
    for (std::string f; std::getline(ss, f, ',');) fields.push_back(trim(f));
    if (fields.size() < 3) fail(line, "a gauge entry is module!gauge, x, y[, width]");
    const auto bang = fields[0].find('!');
    // The name needs text on both sides of the first '!', so "!gauge" and "zentavio!" both fail.
    if (bang == std::string::npos || bang == 0 || bang + 1 == fields[0].size()) {
        fail(line, "a gauge is named module!gauge: " + quote_input(fields[0]));
    }
    GaugePlacement g;
    g.module = fields[0].substr(0, bang);
    g.gauge = fields[0].substr(bang + 1);
    g.line = line;
    g.x = to_int(fields[1], line);
    g.y = to_int(fields[2], line);
    if (fields.size() > 3) g.width = to_int(fields[3], line);
    return g;
}

}  // namespace

PanelConfig parse_panel_config(std::istream& in) {
    PanelConfig config;
    bool has_content = false;
    std::map<std::string, std::string> titles;  // "window00" -> title
    std::string section;
    PanelWindow* window = nullptr;
    int line_number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++line_number;
        std::string line = trim(raw);
        // Everything from "//" onward is dropped, even inside a value, while ';' marks a comment
        // only at the start of a line.
        if (const auto c = line.find("//"); c != std::string::npos) line = trim(line.substr(0, c));
        if (line.empty() || line[0] == ';') continue;
        has_content = true;
        if (line.front() == '[') {
            if (line.back() != ']') fail(line_number, "unclosed section header");
            // Section names are lowercased, so [WINDOW00] matches the key window00 under [Window
            // Titles].
            section = lower(trim(line.substr(1, line.size() - 2)));
            // This reset keeps keys under a non-window section from reaching the previous window.
            window = nullptr;
            if (section.rfind("window", 0) == 0 && section != "window titles") {
                config.windows.emplace_back();
                config.windows.back().section = section;
                // The pointer holds only until the next header, which resets it before another
                // emplace_back can move the vector.
                window = &config.windows.back();
            }
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos) fail(line_number, "expected key=value");
        const std::string key = lower(trim(line.substr(0, eq)));
        const std::string value = trim(line.substr(eq + 1));
        if (section == "window titles") {
            // If a title key repeats, the last value is kept.
            titles[key] = value;
        } else if (window && key == "ident") {
            // A window with no ident line keeps the default main_panel_id and so counts as a main
            // window.
            window->id = window_ident(value, line_number);
        } else if (window && key.rfind("gauge", 0) == 0) {
            window->gauges.push_back(gauge_entry(value, line_number));
        }
    }
    for (auto& w : config.windows) {
        if (auto t = titles.find(w.section); t != titles.end()) w.title = t->second;
    }
    // Any line that is not blank or a comment sets has_content. A file of only comments is
    // therefore reported as empty before the window check runs.
    if (!has_content) throw std::runtime_error("empty panel configuration: no window sections");
    if (config.windows.empty()) throw std::runtime_error("no window sections ([Window00] ...), so no panel to show");
    const bool has_main = std::any_of(config.windows.begin(), config.windows.end(),
                                      [](const PanelWindow& w) { return w.id == main_panel_id; });
    if (!has_main) throw std::runtime_error("no main window (a window section with ident=MAIN_PANEL)");
    return config;
}

PanelConfig load_panel_config(const std::string& path) {
    if (path.empty()) throw std::runtime_error("the panel configuration path is empty");
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        throw std::runtime_error(path + ": is a directory, not a panel configuration");
    }
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open panel configuration " + path);
    try {
        return parse_panel_config(in);
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        // A message of the form "line N: ..." becomes "path:N: ..." by dropping its first 5 chars,
        // and any other message gets "path: " in front.
        throw std::runtime_error(path + (what.rfind("line ", 0) == 0 ? ":" + what.substr(5) : ": " + what));
    }
}

}  // namespace zentavio::host
