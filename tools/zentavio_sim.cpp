// zentavio-sim: plays the cockpit in the stand-in host.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <iostream>
#include <string>
#include <vector>

#include "host/scenario.h"
#include "host/stand_in_host.h"
#if ZV_HAVE_SERVER
#include "tools/cockpit_server.h"
#endif

namespace {

namespace scenario = zentavio::host::scenario;

// Command-line front end for the cockpit simulator: main dispatches on the first argument to a
// subcommand, and most subcommands load a scenario with scenario::parse_file and hand it to
// scenario::run. What differs between them is which output sinks they pass: timeline to stdout,
// failures to stdout, CSV, or none. The gauges command instead builds a Host and reports its
// registry, and serve starts the live browser view when built with ZV_HAVE_SERVER. Exit status
// follows the usage text: 0 all checks passed, 1 a check failed, 2 for bad arguments, exceptions
// or unwritable output. Any malformed command line prints this usage text to stderr.
constexpr const char* usage = R"(zentavio-sim: the zentavio cockpit in the stand-in simulator

usage:
  zentavio-sim                       play the default scenario with its timeline
  zentavio-sim run <file.scn> [--trace] [--csv <file.csv>]
                                     play a scenario and print its timeline
                                     (--trace adds every call the module makes;
                                     --csv writes one row per cycle: time_s, cycle
                                     and the value of each traced element)
  zentavio-sim snapshot <file.scn> <file.svg> [--areas]
                                     play a scenario quietly and draw the open
                                     windows at its end (--areas outlines the
                                     click areas)
  zentavio-sim serve [file.scn] [--port N] [--listen ADDR]
                                     the cockpit live in a browser: plays the
                                     scenario in real time, then runs on with the
                                     aircraft model; click switches, open windows,
                                     watch the timeline and the traces. Listens on
                                     127.0.0.1 port 8018 unless told otherwise
                                     (--port 0: any free port); Ctrl-C stops
  zentavio-sim check <file-or-dir>...
                                     play scenarios quietly, print the failed checks,
                                     end with "N passed, M failed" (scenarios)
  zentavio-sim gauges                the gauge registry, one line per gauge:
                                     <index> <name> "<display name>" <width_mm>
                                     <elements below the root> <click areas>
  zentavio-sim --help                this text

exit status: 0 all checks passed; 1 a check failed; 2 a scenario could not run.

Scenario files (.scn), one command per line (at most 65536 characters), '#' starts a
comment. Values to set or expect may be nan, inf, -inf or infinity: the extreme values a
simulator can deliver; counts, element numbers, seconds and tolerances must be finite.
  layout default | file <path> | all | only <gauge>...   (first line, if present)
  model on|off                 set <var-id> <number>       named <name> <number>
  calc "<expression>" <number> open <window-id>            close <window-id>
  kill <gauge>                 create <gauge>              unload
  click <gauge> <x> <y> [left|right|move|0x<flags>]
  cycles <n>                   wait <seconds>              mark
  expect shown|hidden <gauge> <k>
  expect value <gauge> <k>[:x|:y|:rot] <number> [tol <t>]
  expect text <gauge> <k> "<text>"
  expect var <id> =|!=|<|<=|>|>= <number>
  expect named <name> <number> expect window <id> open|closed
  expect event <id> [value <v>] [count <n>]
  expect sound <name> played|looping|stopped|loaded|unloaded [count <n>]
  expect volume <name> <hundredths-of-dB>
  snapshot <file.svg> [areas]  the open windows as SVG, now (the file relative to the
                               scenario; areas outlines the click areas)
  trace <gauge> <k>[:x|:y|:rot] [<gauge> <k>[:x|:y|:rot]]...
                               from now on, the value element k returns, each cycle,
                               as a column of run --csv and a strip chart in serve

The stand-in aircraft (model on): switches, levers and fuel selectors follow the
module's events; engines crank on their starters, light off with fuel and run. On its
first cycle it parks the aircraft: every one of these not set before keeps the value
given here (model off leaves them at 0): fuel selectors 307 = 4 and 906 = 5, fuel
valves 895 = 896 = 1, fuel weight 306 = 6.7 lb/gal, main tanks 292/298 = 1500 gal at
80 % (291/297), auxiliary tanks 294/300 = 300 gal full (293/299).

Environment: ZENTAVIO_MODULE (the module library), ZENTAVIO_PANEL_CFG (panel.cfg).
)";

int list_gauges() {
    zentavio::host::Host host(zentavio::host::Layout::only_these({}));
    for (const auto& g : host.gauges()) {
        size_t areas = 0;
        // Walks the header's mouse_rect array until a null array or a MOUSE_RECT_EOL entry and
        // counts only MOUSE_RECT_CHILD entries; for example [parent, child, child, EOL] gives 2
        // click areas.
        for (const MOUSERECT* r = g.header->mouse_rect; r && r->rect_type != MOUSE_RECT_EOL; ++r) {
            if (r->rect_type == MOUSE_RECT_CHILD) ++areas;
        }
        // elements.size() - 1 leaves out the root element, matching the "elements below the root"
        // column in the usage text.
        std::printf("%zu %s \"%s\" %u %zu %zu\n", g.index, g.name.c_str(), g.header->gauge_name,
                    g.header->size_x_mm, g.elements.size() - 1, areas);
    }
    return 0;
}

// Runs a scenario with its timeline on stdout and optional per-cycle CSV; returns 0 or 1 from the
// failed-check count, or 2 when parsing, running or writing throws.
int play(const std::string& file, bool trace, const std::string& csv_file = {}) {
    try {
        const scenario::Scenario s = scenario::parse_file(file);
        std::ofstream csv;
        // The CSV file is opened before the run, so an unwritable path fails with status 2 before
        // any timeline is printed.
        if (!csv_file.empty()) {
            csv.open(csv_file);
            if (!csv) throw std::runtime_error("cannot write " + csv_file);
        }
        const scenario::Outcome outcome = scenario::run(
            s, {.timeline = &std::cout, .failures = nullptr, .trace = trace, .csv = csv_file.empty() ? nullptr : &csv});
        // Closing and then testing the stream catches write errors that only surface when buffered
        // data is flushed at close.
        if (csv.is_open()) {
            csv.close();
            if (!csv) throw std::runtime_error("cannot write " + csv_file);
        }
        return outcome.checks_failed == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        // Flushing stdout first keeps the timeline ahead of the error message when both streams go
        // to the same terminal.
        std::cout.flush();
        std::cerr << e.what() << "\n";
        return 2;
    }
}

// The scenario played quietly, then the snapshot line run after its last line.
int snapshot(const std::string& file, const std::string& svg, bool areas) {
    try {
        scenario::Scenario s = scenario::parse_file(file);
        // The SVG path is made absolute because scenario snapshot paths are taken relative to the
        // scenario file, while this one comes from the command line.
        const std::string absolute = std::filesystem::absolute(svg).string();
        s.commands.push_back({.line = 0, .source = "snapshot " + absolute, .verb = scenario::Verb::snapshot,
                              .path = absolute, .outline_click_areas = areas});
        // With no timeline sink the run is quiet; only failed checks reach stdout.
        const scenario::Outcome outcome = scenario::run(s, {.timeline = nullptr, .failures = &std::cout});
        return outcome.checks_failed == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
}

// args[0] is "run"; options may appear anywhere, but only one positional file is allowed. For
// example, "run a.scn b.scn" reaches the else branch on b.scn and exits 2. A trailing "--csv" with
// no value also lands there because it starts with "--".
int play_command(const std::vector<std::string>& args) {
    std::string file, csv;
    bool trace = false;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--trace") {
            trace = true;
        } else if (args[i] == "--csv" && i + 1 < args.size()) {
            csv = args[++i];
        } else if (file.empty() && args[i].rfind("--", 0) != 0) {
            file = args[i];
        } else {
            std::cerr << usage;
            return 2;
        }
    }
    if (file.empty()) {
        std::cerr << usage;
        return 2;
    }
    return play(file, trace, csv);
}

int serve_command(const std::vector<std::string>& args) {
#if ZV_HAVE_SERVER
    zentavio::tools::ServeOptions options;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--port" && i + 1 < args.size()) {
            const std::string& p = args[++i];
            // At most five digits keeps std::stoi from overflowing; "70000" passes this test but
            // is rejected by the range check, while "", "-1" and "80x" fail here.
            const bool digits = !p.empty() && p.size() <= 5 && p.find_first_not_of("0123456789") == std::string::npos;
            if (!digits || std::stoi(p) > 65535) {
                std::cerr << "zentavio-sim: --port takes a port number from 0 to 65535\n";
                return 2;
            }
            options.port = std::stoi(p);
        } else if (args[i] == "--listen" && i + 1 < args.size()) {
            options.listen = args[++i];
        } else if (options.scenario.empty() && args[i].rfind("--", 0) != 0) {
            options.scenario = args[i];
        } else {
            std::cerr << usage;
            return 2;
        }
    }
    return zentavio::tools::serve(options);
#else
    (void)args;
    // Without the server the command still parses nothing and always exits 2, so scripts can tell
    // the build lacks the live view.
    std::cerr << "zentavio-sim: this build has no live view (it needs libcpp-httplib-dev and nlohmann-json3-dev)\n";
    return 2;
#endif
}

// Expands the given paths in their given order. A directory becomes its .scn regular files,
// searched recursively and sorted so runs are repeatable; anything else is passed through
// unchecked, so a missing file fails later in parse_file. Duplicates are kept.
std::vector<std::string> scenario_files(const std::vector<std::string>& paths) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (const std::string& p : paths) {
        if (!fs::is_directory(p)) {
            files.push_back(p);
            continue;
        }
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(p)) {
            if (entry.is_regular_file() && entry.path().extension() == ".scn") found.push_back(entry.path().string());
        }
        // An empty directory throws, which makes check stop with status 2 before any scenario
        // runs.
        if (found.empty()) throw std::runtime_error(p + ": no scenario files (*.scn) in this directory");
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

// Runs every file independently, so one scenario that throws does not stop the rest. The summary
// line is printed in every case where the file list could be built.
int check(const std::vector<std::string>& paths) {
    size_t passed = 0, failed = 0;
    bool could_not_run = false;
    std::vector<std::string> files;
    try {
        files = scenario_files(paths);
    } catch (const std::exception& e) {
        std::cerr << "zentavio-sim: " << e.what() << "\n";
        return 2;
    }
    for (const std::string& file : files) {
        try {
            const scenario::Outcome outcome =
                scenario::run(scenario::parse_file(file), {.timeline = nullptr, .failures = &std::cout, .trace = false});
            (outcome.checks_failed == 0 ? passed : failed) += 1;
        } catch (const std::exception& e) {
            std::cout << e.what() << "\n";
            // A scenario that could not run outranks failed checks in the exit status: 2 rather
            // than 1.
            could_not_run = true;
            ++failed;
        }
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    if (could_not_run) return 2;
    return failed == 0 ? 0 : 1;
}

std::string default_scenario() {
    // A set, non-empty ZENTAVIO_SCENARIO overrides the compile-time ZV_DEFAULT_SCENARIO; an empty
    // value is treated as unset.
    if (const char* path = std::getenv("ZENTAVIO_SCENARIO"); path && *path) return path;
    return ZV_DEFAULT_SCENARIO;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // This catches exceptions the subcommands do not handle themselves, for example from
    // constructing the Host in list_gauges or from the server.
    try {
        // With no arguments the default scenario plays with its timeline, without trace or CSV.
        if (args.empty()) return play(default_scenario(), false);
        const std::string& command = args[0];
        if (command == "--help" || command == "-h" || command == "help") {
            std::cout << usage;
            return 0;
        }
        // Each command checks its argument count here or in its own parser; any other count falls
        // through to the usage text with status 2.
        if (command == "gauges" && args.size() == 1) return list_gauges();
        if (command == "run") return play_command(args);
        // The four-argument form is accepted only when the last word is exactly "--areas".
        if (command == "snapshot" && (args.size() == 3 || (args.size() == 4 && args[3] == "--areas"))) {
            return snapshot(args[1], args[2], args.size() == 4);
        }
        if (command == "serve") return serve_command(args);
        if (command == "check" && args.size() >= 2) return check({args.begin() + 1, args.end()});
        std::cerr << usage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "zentavio-sim: " << e.what() << "\n";
        return 2;
    }
}
