// The sound bank's operations on the stand-in sound device, below the host interface:
// volume clamping, playing and stopping, "does nothing" without a device or after a
// kill, and loading from a file whose path is the sound's name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/sound_device_stand_in.h"
#include "sound/sound_bank.h"
#include "tests/wave_bytes.h"

namespace zentavio::testing {
namespace {

using host::SoundCall;

host::StandInSoundDevice& device() { return host::stand_in_sound_device(); }

class SoundOperationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        device().reset();
        // A null module handle still loads every table sound; the tests below play and query them
        // right after SetUp.
        sound_bank_install(nullptr);
    }
    void TearDown() override {
        // Several tests have already killed the bank before TearDown runs, so this second kill
        // must log nothing and must free nothing twice.
        sound_bank_kill();
        EXPECT_EQ(device().live_buffers(), 0u);
        EXPECT_FALSE(device().device_open());
        EXPECT_EQ(device().calls_after_release(), 0u);
    }
    // Every operation on every sound, and one that is no sound of the table.
    static void use_every_sound() {
        for (const SoundRecording& r : sound_table) {
            sound_play(r.sound, false);
            sound_play(r.sound, true);
            sound_stop(r.sound);
            // -100 lies inside the device scale, so this is a real volume change on every loaded
            // sound.
            sound_set_volume(r.sound, -100);
        }
        // sound_count is one past the last table entry, so this Sound matches no entry, and each
        // operation on it must be ignored.
        const auto no_sound = static_cast<Sound>(sound_count);
        sound_play(no_sound, true);
        sound_stop(no_sound);
        sound_set_volume(no_sound, 0);
        // sound_release is only exercised on the out-of-table value, so no table buffer is freed
        // here.
        sound_release(no_sound);
    }
};

struct VolumeCase {
    int32_t asked;
    int32_t applied;
};

class SoundVolumeTest : public SoundOperationsTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SoundVolumeTest, IsClampedToTheDeviceScale) {
    sound_set_volume(Sound::klaxon_cont, GetParam().asked);
    EXPECT_EQ(device().volume("KLAXONCONT"), GetParam().applied);
}

// The scale runs from -10000 up to 0. Positive values, including INT_MAX, become 0; anything below
// -10000, including INT_MIN, becomes -10000; values in between pass unchanged. The extreme cases
// check that clamping does not wrap.
INSTANTIATE_TEST_SUITE_P(Volumes, SoundVolumeTest,
                         ::testing::Values(VolumeCase{700, 0}, VolumeCase{1, 0}, VolumeCase{0, 0},
                                           VolumeCase{-1, -1}, VolumeCase{-2600, -2600},
                                           VolumeCase{-10000, -10000}, VolumeCase{-10001, -10000},
                                           VolumeCase{INT_MIN, -10000}, VolumeCase{INT_MAX, 0}));

TEST_F(SoundOperationsTest, PlaysOnceOrLoopingAndStops) {
    const size_t mark = device().log_position();
    sound_play(Sound::klaxon_gear, true);
    EXPECT_TRUE(device().looping("KLAXONGEAR"));
    sound_stop(Sound::klaxon_gear);
    EXPECT_FALSE(device().looping("KLAXONGEAR"));
    sound_play(Sound::click, false);
    EXPECT_FALSE(device().looping("CLICK"));

    // calls_since counts one sound's play, loop and stop calls after the mark. The horn shows one
    // looping play and one stop, and the click shows one single play.
    const auto horn = device().calls_since("KLAXONGEAR", mark);
    EXPECT_EQ(horn.played_looping, 1u);
    EXPECT_EQ(horn.stopped, 1u);
    EXPECT_EQ(horn.played_once, 0u);
    EXPECT_EQ(device().calls_since("CLICK", mark).played_once, 1u);
}

TEST_F(SoundOperationsTest, AfterAKillNothingReachesTheDevice) {
    sound_bank_kill();
    for (const SoundRecording& r : sound_table) EXPECT_FALSE(sound_loaded(r.sound)) << r.name;
    const size_t mark = device().log_position();
    // After a kill, sound_loaded is false for every sound and use_every_sound adds no log entry,
    // so every operation is a no-op on an emptied bank.
    use_every_sound();
    EXPECT_EQ(device().log_position(), mark);
}

TEST_F(SoundOperationsTest, WithoutADeviceNothingLoadsAndNothingReachesIt) {
    sound_bank_kill();
    device().fail_device_creation();
    const size_t mark = device().log_position();
    sound_bank_install(nullptr);
    use_every_sound();
    // Loading a file also needs a device, so it returns null here.
    EXPECT_EQ(sound_load("CLICK"), nullptr);
    sound_bank_kill();
    // The only entry after the mark is the failed create_device. The install, every operation, the
    // load and the kill add nothing.
    ASSERT_EQ(device().log_position(), mark + 1);
    EXPECT_EQ(device().log()[mark].kind, SoundCall::Kind::create_device);
    EXPECT_FALSE(device().log()[mark].succeeded);
}

// --- Loading from a file whose path is the sound's name --------------------------------------

// Whether this process still holds the file open or mapped.
bool held_by_process(const std::filesystem::path& file) {
    // weakly_canonical makes the target comparable with the resolved link targets in
    // /proc/self/fd.
    const auto target = std::filesystem::weakly_canonical(file);
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        // With an error_code, read_symlink returns an empty path on failure, for example for a
        // descriptor closed during the walk, so such an entry never matches.
        if (std::filesystem::read_symlink(fd.path(), ec) == target) return true;
    }
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        // Each mapped file's path appears in its /proc/self/maps line, so a substring match finds
        // a mapping that is still held.
        if (line.find(target.string()) != std::string::npos) return true;
    }
    return false;
}

struct FileCase {
    std::string name;
    // The bytes written to the file, built with the WaveBytes helpers or given raw.
    Bytes contents;
    bool loads;
};

// Lets gtest print a case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const FileCase& c) { return out << c.name; }

class SoundFileTest : public SoundOperationsTest, public ::testing::WithParamInterface<FileCase> {
protected:
    std::filesystem::path write_file() const {
        // The zv_sound_ prefix plus the case name gives each case its own file in the gtest
        // temporary directory.
        const auto path = std::filesystem::path(::testing::TempDir()) / ("zv_sound_" + GetParam().name);
        // The stream closes when write_file returns, so the test itself holds no descriptor when
        // held_by_process is checked.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(GetParam().contents.data()),
                  static_cast<std::streamsize>(GetParam().contents.size()));
        return path;
    }
};

TEST_P(SoundFileTest, LoadsAWellFormedFileAndNeverHoldsItAfterwards) {
    const auto path = write_file();
    SoundBuffer* buffer = sound_load(path.c_str());
    EXPECT_EQ(buffer != nullptr, GetParam().loads);
    EXPECT_EQ(device().loaded(path.string()), GetParam().loads);
    if (GetParam().loads) {
        const auto format = device().format(path.string());
        ASSERT_TRUE(format);
        // Each expected field comes from pcm_format(1, 11025, 8) and the 101 samples of
        // sample_pattern in file_cases.
        EXPECT_EQ(format->channels, 1);
        EXPECT_EQ(format->samples_per_second, 11025u);
        EXPECT_EQ(format->bits_per_sample, 8);
        EXPECT_EQ(format->bytes, 101u);
    }
    // This is checked whether or not the load succeeded: a rejected file must not stay open or
    // mapped either.
    EXPECT_FALSE(held_by_process(path));
    if (buffer) host::stand_in_sound_device().release_buffer(buffer);
    std::filesystem::remove(path);
}

// The first two cases accept extra chunks before or after the data. The others must be rejected: a
// format chunk built with a short size argument of 12, a data chunk claiming 5000 bytes with only
// 101 present, an empty file, and bytes that are not a wave at all.
std::vector<FileCase> file_cases() {
    const Bytes format = pcm_format(1, 11025, 8);
    const Bytes samples = sample_pattern(101);
    return {
        {"OddChunkBeforeData",
         WaveBytes{}.chunk("fmt ", format).chunk("note", Bytes(7)).chunk("data", samples).file(), true},
        {"InfoListAfterData",
         WaveBytes{}.chunk("fmt ", format).chunk("data", samples).chunk("LIST", Bytes(12)).file(), true},
        {"ShortFormat", WaveBytes{}.chunk("fmt ", pcm_format(1, 11025, 8, 12)).chunk("data", samples).file(),
         false},
        {"DataRunsPastTheEnd", WaveBytes{}.chunk("fmt ", format).chunk_claiming("data", 5000, samples).file(),
         false},
        {"Empty", {}, false},
        {"NotAWave", Bytes{'h', 'e', 'l', 'l', 'o'}, false},
    };
}

// Each case name becomes the gtest test name, so names must be unique and made only of identifier
// characters.
INSTANTIATE_TEST_SUITE_P(Files, SoundFileTest, ::testing::ValuesIn(file_cases()),
                         [](const ::testing::TestParamInfo<FileCase>& info) { return info.param.name; });

// Three inputs with no readable file behind them: a missing path, a directory and a null pointer.
// Each must return null.
TEST_F(SoundOperationsTest, AMissingFileOrADirectoryLoadsNothing) {
    EXPECT_EQ(sound_load("/nonexistent/zv_sound"), nullptr);
    EXPECT_EQ(sound_load(::testing::TempDir().c_str()), nullptr);
    EXPECT_EQ(sound_load(nullptr), nullptr);
}

}  // namespace
}  // namespace zentavio::testing
