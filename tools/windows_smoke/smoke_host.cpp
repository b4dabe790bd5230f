// zentavio-smoke: the Windows build of the module, driven the way the simulator drives
// it, on Windows (in CI: under Wine).
//
//     zentavio-smoke.exe [module.gau] [resources folder] [with-sound-device | without-sound-device]
//
// 1. The module: loaded with LoadLibraryA and its two records found with GetProcAddress
//    (the stand-in host's Windows loader), the function table installed, every gauge
//    created (service 2; toggle_pan_start opens its sound bank with the module's handle),
//    panel cycles over every gauge (service 6, then every element's update callback),
//    every gauge killed (service 12), the library freed.
// 2. Its resources through Windows: each sound an RCDATA resource holding its WAVE
//    recording, each bitmap the gauges name a BITMAP resource.
// 3. The module's platform code, linked in here as well: a WAV file mapped from disk,
//    and the sound bank filled from the module's resources through DirectSound — all
//    sixteen sounds when there is a sound device, none when there is not (the third
//    argument says which to expect). Missing resources and files, and a format
//    DirectSound cannot play, load nothing.
//
// One line per check, then "N passed, M failed"; exit status 1 when a check failed.
#include <windows.h>

#include <cstdio>
#include <exception>
#include <set>
#include <span>
#include <string>

#include "host/resource_script.h"
#include "host/stand_in_host.h"
#include "module/host_services.h"
#include "sound/chunk_walk.h"
#include "sound/sound_bank.h"
#include "sound/sound_device.h"
#include "sound/wave_sources.h"

using namespace zentavio;

namespace {

constexpr int smoke_cycles = 36;  // two seconds of panel cycles
constexpr double diagnostic_input = 0.25;
constexpr const char* diagnostic_input_text = "0.25";
constexpr const char* diagnostic_shown = "0.2500";  // "%1.6f" cut to the string's six characters

enum class SoundDeviceExpected { either, present, absent };

int passed = 0;
int failed = 0;

void check(bool ok, const std::string& what) {
    std::printf("%-4s  %s\n", ok ? "ok" : "FAIL", what.c_str());
    ++(ok ? passed : failed);
}

size_t journal_count(const host::Host& h, host::JournalEntry::Kind kind) {
    size_t n = 0;
    for (const host::JournalEntry& e : h.journal()) n += e.kind == kind;
    return n;
}

size_t element_count(const host::Host& h) {
    size_t n = 0;
    for (const host::GaugeEntry& g : h.gauges()) n += g.elements.size();
    return n;
}

// Elements whose update callback has given a value (strings, needles, moving images, ...).
size_t elements_with_values(const host::Host& h) {
    size_t n = 0;
    for (const host::GaugeEntry& g : h.gauges()) {
        for (size_t k = 0; k < g.elements.size(); ++k) {
            for (auto axis : {host::ValueAxis::value, host::ValueAxis::x, host::ValueAxis::y,
                              host::ValueAxis::rotation}) {
                if (h.value(g.name, k, axis)) {
                    ++n;
                    break;
                }
            }
        }
    }
    return n;
}

// --- 1. The module as the simulator drives it ---------------------------------------------

void drive_module(host::Host& h) {
    const size_t gauges = h.gauges().size();
    check(gauges == GAUGE_COUNT && h.import_table().host_table != nullptr,
          "LoadLibraryA, GetProcAddress: Linkage lists " + std::to_string(gauges) +
              " gauges; the function table is in ImportTable");
    check(
        journal_count(h, host::JournalEntry::Kind::gauge_created) == gauges && h.is_live("toggle_pan_start"),
        "every gauge created (service 2 with the module's handle), toggle_pan_start among them");

    h.set_var(var::nav1_course_deviation, diagnostic_input);
    h.cycles(smoke_cycles);
    check(h.cycle_count() == smoke_cycles,
          std::to_string(smoke_cycles) +
              " panel cycles over every gauge: " + std::to_string(element_count(h)) + " elements, " +
              std::to_string(elements_with_values(h)) + " showing values, " +
              std::to_string(journal_count(h, host::JournalEntry::Kind::event)) + " events sent");
    const std::string text = h.text("testgauge2k", 2);
    check(text == diagnostic_shown, "testgauge2k shows \"" + text + "\" for " + diagnostic_input_text +
                                        ": formatted within its string buffer");

    h.unload();
    check(journal_count(h, host::JournalEntry::Kind::gauge_killed) == gauges,
          "every gauge killed (service 12)");
}

// --- 2. The resources ----------------------------------------------------------------------

bool is_the_recording(std::span<const uint8_t> bytes, const SoundRecording& r) {
    const auto wave = walk_wave_chunks(bytes);
    return wave && wave->format.channels == r.channels &&
           wave->format.samples_per_second == r.samples_per_second &&
           wave->format.bits_per_sample == r.bits_per_sample;
}

void check_resources(HMODULE module, const host::Host& h) {
    size_t sounds = 0;
    for (const SoundRecording& r : sound_table)
        sounds += is_the_recording(module_resource(module, r.name), r);
    check(sounds == sound_table.size(), std::to_string(sounds) + " of " + std::to_string(sound_table.size()) +
                                            " sounds found as RCDATA resources, each its WAVE recording");

    std::set<int32_t> ids;
    for (const host::BitmapUse& use : host::bitmap_uses(h.gauges())) ids.insert(use.id);
    size_t found = 0;
    for (int32_t id : ids) found += FindResourceA(module, MAKEINTRESOURCEA(id), RT_BITMAP) != nullptr;
    check(found == ids.size(), std::to_string(found) + " of " + std::to_string(ids.size()) +
                                   " bitmaps the elements name found as BITMAP resources");
}

// --- 3. The platform code -----------------------------------------------------------------

void check_missing_things(HMODULE module) {
    const FileView no_file("no such folder\\NOSUCHSOUND.wav");
    check(module_resource(module, "NOSUCHSOUND").empty() && no_file.bytes().empty(),
          "a missing resource and a missing file give nothing");
}

void check_file_view(const std::string& resources) {
    const std::string path = resources + "/sounds/CLICK.wav";
    const FileView view(path.c_str());
    check(is_the_recording(view.bytes(), recording(Sound::click)),
          path + " mapped read-only: " + std::to_string(view.bytes().size()) + " bytes of WAVE");
}

// The module's own device code, asked directly whether there is a device at all.
bool sound_device_present() {
    const SoundDeviceOps* ops = platform_sound_device();
    SoundDevice* device = ops->create_device();
    if (device) ops->release_device(device);
    return device != nullptr;
}

void check_unplayable_format_refused() {
    const SoundDeviceOps* ops = platform_sound_device();
    SoundDevice* device = ops->create_device();
    const WaveFormat unplayable{};
    SoundBuffer* buffer = ops->create_buffer(device, "unplayable", &unplayable, 1000);
    check(buffer == nullptr, "DirectSound refuses a buffer for a format it cannot play");
    if (buffer) ops->release_buffer(buffer);
    ops->release_device(device);
}

size_t sounds_loaded() {
    size_t n = 0;
    for (const SoundRecording& r : sound_table) n += sound_loaded(r.sound);
    return n;
}

void check_sound_bank(HMODULE module, SoundDeviceExpected expected_device) {
    const bool device = sound_device_present();
    if (expected_device != SoundDeviceExpected::either) {
        check(device == (expected_device == SoundDeviceExpected::present),
              std::string("DirectSound ") + (device ? "has a device" : "has no device") + ", as expected");
    }
    if (device) check_unplayable_format_refused();
    sound_bank_install(module);
    const size_t loaded = sounds_loaded();
    sound_play(Sound::klaxon_gear, true);
    sound_set_volume(Sound::klaxon_gear, quietest_volume);
    sound_play(Sound::click, false);
    sound_stop(Sound::klaxon_gear);
    sound_bank_kill();
    const size_t expected = device ? sound_table.size() : 0;
    check(loaded == expected && sounds_loaded() == 0,
          "the sound bank loaded " + std::to_string(loaded) + " of " + std::to_string(sound_table.size()) +
              " sounds from the module's resources, played, stopped, set a volume and released them");
}

SoundDeviceExpected sound_device_expected(const std::string& argument) {
    if (argument == "with-sound-device") return SoundDeviceExpected::present;
    if (argument == "without-sound-device") return SoundDeviceExpected::absent;
    return SoundDeviceExpected::either;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string module_path = argc > 1 ? argv[1] : "zentavio.gau";
    const std::string resources = argc > 2 ? argv[2] : "resources";
    const SoundDeviceExpected expected_device = sound_device_expected(argc > 3 ? argv[3] : "");
    std::printf("zentavio smoke test: %s on Windows\n", module_path.c_str());
    try {
        host::Host h(host::Layout::every_gauge(), module_path);
        const auto module = static_cast<HMODULE>(h.module_handle());
        drive_module(h);
        check_resources(module, h);
        check_missing_things(module);
        check_file_view(resources);
        check_sound_bank(module, expected_device);
    } catch (const std::exception& e) {
        check(false, std::string("stopped: ") + e.what());
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
