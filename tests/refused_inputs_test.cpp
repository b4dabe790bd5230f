// zentavio-sim refuses every bad input with one clear line and exit status 2: malformed
// scenarios, panel configurations and module files, as a new user would give them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/library_check.h"
#include "host/module_loader.h"

namespace zentavio::testing {
namespace {

namespace fs = std::filesystem;

// Runs zentavio-sim through the shell on files written into a scratch folder for each process, and
// checks that every bad input is refused with exit status 2. The refusal must also contain an
// expected fragment and keep the combined output to 400 characters or fewer. SetUp makes the
// folder, write puts a file in it and returns its path, sim builds the command line with an
// optional environment prefix and captures both output streams through popen, and expect_refused
// applies the three checks. The last test builds PE headers in memory and hands them straight to
// the library checks. Result keeps the exit status, which stays -1 if the pipe never opened, along
// with the merged output.
struct Result {
    int exit_status = -1;
    std::string output;  // standard output and error
};

// A scratch folder of files for zentavio-sim, removed after the test.
class RefusedInputs : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps separate test processes apart, while every test in one process
        // reuses this same folder name, so TearDown has to empty it after each test.
        dir_ = fs::temp_directory_path() / ("zentavio-refused-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    // remove_all deletes the whole tree, including the per-case subfolders made by write and the
    // "folder" directories made by the scenario loop.
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const std::string& content) {
        // Missing parent folders are created first, so a name such as "long_token/test.scn" works.
        // The stream is a temporary, which means it is flushed and closed at the end of the
        // statement, before the path goes to the simulator. Binary mode keeps the NUL and escape
        // bytes unaltered.
        const fs::path p = dir_ / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }

    Result sim(const std::string& arguments, const std::string& environment = "") {
        // The environment text goes before the command, so an assignment such as
        // ZENTAVIO_MODULE=... applies to that command alone. An empty environment leaves only a
        // harmless leading space. Arguments are pasted in unquoted, so a path containing spaces
        // would split into several arguments. 2>&1 sends standard error into the same pipe, so the
        // message is caught whichever stream carries it.
        const std::string command = environment + " " ZV_SIM_COMMAND " " + arguments + " 2>&1";
        Result r;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return r;
        std::array<char, 4096> buffer{};
        // Reads in chunks until fread returns 0 at the end of the stream; for example, 10,000
        // bytes of output arrive as 4096, 4096 and 1808.
        for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) r.output.append(buffer.data(), n);
        const int status = pclose(pipe);
        // A normal exit gives its own status. A death by signal is reported as 128 plus the signal
        // number, so a crash by signal 11 reads as 139 and never passes for the expected 2.
        r.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return r;
    }

    void expect_refused(const Result& r, const std::string& fragment) {
        // Every check prints the full output when it fails. The length limit catches a message
        // that echoes a huge input, such as the ten-million-character token.
        EXPECT_EQ(r.exit_status, 2) << r.output;
        EXPECT_NE(r.output.find(fragment), std::string::npos) << r.output;
        EXPECT_LE(r.output.size(), 400u) << "one short line, not an echo of the input";
    }

    fs::path dir_;
};

// `count` copies of `c` between two texts, built by appends (GCC 12 warns falsely of the
// same string made by concatenation inside the table below).
std::string repeated(char c, size_t count, std::string_view before = {}, std::string_view after = "\n") {
    std::string text;
    // Reserving the exact size up front avoids reallocating while the ten-million-character case
    // is built. For example, repeated('7', 5000, "set 61 ", "x\n") gives "set 61 ", then 5000
    // sevens, then "x\n", which makes a 5001-character word.
    text.reserve(before.size() + count + after.size());
    text.append(before);
    text.append(count, c);
    text.append(after);
    return text;
}

struct RefusedScenario {
    // name is both the subfolder and the trace label, text becomes that folder's test.scn, and
    // message is the fragment the output must contain.
    const char* name;
    std::string text;
    const char* message;
};

TEST_F(RefusedInputs, MalformedScenarioLinesSayWhatAndWhereWithExitTwo) {
    // Panel configurations a scenario may name, found beside it.
    const std::string main_window = "[Window00]\nident=MAIN_PANEL\n";
    // Each configuration is malformed in one way: it is empty, has titles only, has a window whose
    // ident is not MAIN_PANEL, has an ident too large, names an unknown gauge, or places
    // testgauge2k in two windows.
    const std::pair<const char*, std::string> configurations[] = {
        {"empty.cfg", ""},
        {"titles.cfg", "[Window Titles]\nWindow00=Main panel\n"},
        {"no_main.cfg", "[Window00]\nident=10040\ngauge00=zentavio!testgauge2k, 0, 0\n"},
        {"huge_ident.cfg", "[Window00]\nident=99999999999\n"},
        {"unknown.cfg", main_window + "gauge00=zentavio!no_such_gauge, 0, 0\n"},
        {"twice.cfg", main_window + "gauge00=zentavio!testgauge2k, 0, 0\n[Window01]\nident=10040\n"
                                    "gauge00=zentavio!testgauge2k, 5, 5\n"},
    };
    const RefusedScenario cases[] = {
        {"long_token", repeated('x', 10'000'000, "frob"), "line longer than 65536"},
        {"long_word", repeated('7', 5'000, "set 61 ", "x\n"), "(5001 characters)"},
        {"escape", "fly\x1b[2J\n", "unknown command 'fly\\x1b[2J'"},
        {"nul", std::string("fly\0away\n", 9), "unknown command 'fly\\0away'"},
        {"quotes", repeated('"', 70'000), "line longer than 65536"},
        {"huge_number", "set 61 1e400\n", "value out of range: '1e400'"},
        {"huge_element", "expect shown testgauge2k 12345678901234567890123\n", "element number out of range"},
        {"nan_tolerance", "expect value testgauge2k 2 0 tol nan\n", "tolerance must be a number"},
        {"infinite_tolerance", "expect value testgauge2k 2 0 tol inf\n", "tolerance must be a number"},
        {"nan_cycles", "cycles nan\n", "number of cycles must be a whole number"},
        {"many_cycles", "cycles 1e12\n", "number of cycles out of range"},
        {"infinite_wait", "wait inf\n", "seconds must be a number from 0"},
        {"nan_element", "expect shown testgauge2k nan\n", "malformed element number 'nan'"},
        {"empty_path", "layout file \"\"\n", "test.scn:1: the panel configuration path is empty"},
        {"folder_layout", "layout file folder\n", "is a directory, not a panel configuration"},
        {"empty_cfg", "layout file empty.cfg\n", "empty panel configuration"},
        {"titles_only", "layout file titles.cfg\n", "no window sections"},
        {"no_main_window", "layout file no_main.cfg\n", "no main window"},
        {"huge_ident", "layout file huge_ident.cfg\n", "huge_ident.cfg:2: number out of range: '99999999999'"},
        {"unknown_gauge", "layout file unknown.cfg\n", "unknown.cfg:3: unknown gauge 'no_such_gauge'"},
        {"twice_in_cfg", "layout file twice.cfg\n", "twice.cfg:3 and "},
        {"twice_in_list", "layout only testgauge2k elec_mas_sw_tz testgauge2k\n",
         "gauge testgauge2k is placed twice: position 1 of the gauge list and position 3"},
        {"snapshot_nowhere", "layout only testgauge2k\ncycles 1\nsnapshot no/such/folder/cockpit.svg\n",
         "test.scn:3: cannot write the snapshot"},
        {"trace_no_axis", "trace testgauge2k 2:x\n", "test.scn:1: testgauge2k 2:x: the element has no such value"},
        {"trace_past_end", "cycles 1\ntrace commut_batt_tz 4\n", "test.scn:2: commut_batt_tz has no element 4 (it has 4)"},
    };
    for (const RefusedScenario& c : cases) {
        SCOPED_TRACE(c.name);
        // The configurations are written again into each case's own folder, so a layout path such
        // as empty.cfg resolves beside that case's test.scn. "folder" exists so that folder_layout
        // has a directory to be refused.
        for (const auto& [name, text] : configurations) write(std::string(c.name) + "/" + name, text);
        fs::create_directories(dir_ / c.name / "folder");
        expect_refused(sim("run " + write(std::string(c.name) + "/test.scn", c.text)), c.message);
    }
}

TEST_F(RefusedInputs, EmptyThingsAreErrorsNotSilentSuccesses) {
    // The first run names the scratch folder itself, which is a directory. The second run checks
    // an empty folder and must fail instead of passing with nothing checked.
    fs::create_directories(dir_ / "empty");
    expect_refused(sim("run " + dir_.string()), "is a directory, not a scenario file");
    expect_refused(sim("check " + (dir_ / "empty").string()), "no scenario files (*.scn) in this directory");
}

TEST_F(RefusedInputs, OutputFilesThatCannotBeWrittenAreErrors) {
    const std::string scenario = write("short.scn", "layout only testgauge2k\ncycles 2\n");
    // The nested path is never created, so neither output file can be opened, and the message must
    // name that path.
    const std::string nowhere = (dir_ / "no" / "such" / "folder").string();
    expect_refused(sim("run " + scenario + " --csv " + nowhere + "/values.csv"), "cannot write " + nowhere);
    expect_refused(sim("snapshot " + scenario + " " + nowhere + "/cockpit.svg"), "cannot write the snapshot");
}

TEST_F(RefusedInputs, ATruncatedModuleIsRefusedBeforeTheLoaderMapsIt) {
    // Prefixes of the real module are tried: 0, 20, 2000 and 20000 bytes, and everything but the
    // last byte. The size assertion makes sure the 20000-byte prefix really is cut short. Plain
    // text fails sooner, on its lack of an ELF header.
    std::ifstream in(host::default_module_path(), std::ios::binary);
    const std::string module((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(module.size(), 20'000u);
    for (size_t length : {size_t{0}, size_t{20}, size_t{2'000}, size_t{20'000}, module.size() - 1}) {
        SCOPED_TRACE(length);
        const std::string truncated = write("truncated.so", module.substr(0, length));
        expect_refused(sim("gauges", "ZENTAVIO_MODULE=" + truncated), "not a whole shared library of this platform");
    }
    const std::string text = write("text.so", "not a library at all\n");
    expect_refused(sim("gauges", "ZENTAVIO_MODULE=" + text), "not an ELF file");
}

// A PE library as the Windows host checks it before LoadLibraryA: a DLL header and one
// section whose raw data must lie within the file.
std::vector<unsigned char> pe_library(uint16_t machine, uint32_t section_end_past_file) {
    // put writes little-endian, so the value 0x80 at width 4 becomes the bytes 80 00 00 00. The
    // signature sits at 0x80, so the file header starts at 0x84 and the section table at 0x80 + 24
    // + 0xE0 = 0x178. With 0 extra bytes the raw data spans 0x100 to 0x200, which is exactly the
    // end of the file; with 1 extra byte it ends one byte past the file.
    std::vector<unsigned char> f(0x200, 0);
    auto put = [&f](size_t at, uint64_t value, int width) {
        for (int i = 0; i < width; ++i) f[at + i] = static_cast<unsigned char>(value >> (8 * i));
    };
    f[0] = 'M';
    f[1] = 'Z';
    put(0x3C, 0x80, 4);
    put(0x80, 0x00004550, 4);  // "PE\0\0"
    put(0x84, machine, 2);
    put(0x86, 1, 2);           // one section
    put(0x94, 0xE0, 2);        // optional header size
    put(0x96, 0x2000, 2);      // a DLL
    const size_t section = 0x80 + 24 + 0xE0;
    put(section + 16, 0x100 + section_end_past_file, 4);  // raw size
    put(section + 20, 0x100, 4);                          // raw data offset
    return f;
}

TEST(LibraryCheck, APeLibraryMustBeWholeAndForThisMachine) {
    // 0x8664 and 0x014C are the PE machine codes for x86-64 and 32-bit x86, chosen by pointer
    // size, so the same test passes on either build; 0x1C0 matches neither.
    const uint16_t this_machine = sizeof(void*) == 8 ? 0x8664 : 0x014C;
    EXPECT_EQ(host::pe_library_problem(pe_library(this_machine, 0)), std::nullopt);
    EXPECT_NE(host::pe_library_problem(pe_library(this_machine, 1)).value_or("").find("truncated"), std::string::npos);
    EXPECT_NE(host::pe_library_problem(pe_library(0x1C0, 0)).value_or("").find("another machine"), std::string::npos);
    std::vector<unsigned char> cut = pe_library(this_machine, 0);
    // 0x90 bytes ends inside the file header, before the section table, and both the PE check and
    // the ELF check must report some problem.
    cut.resize(0x90);
    EXPECT_TRUE(host::pe_library_problem(cut).has_value());
    EXPECT_TRUE(host::elf_library_problem(cut).has_value());
}

}  // namespace
}  // namespace zentavio::testing
