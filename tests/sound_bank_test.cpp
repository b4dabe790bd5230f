// The sound bank as the simulator drives it: installing toggle_pan_start (service 2)
// fills it from the module's recordings, killing it (service 12) empties it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sound/sounds.h"
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

using host::SoundCall;
using Kind = host::SoundCall::Kind;

class SoundBankTest : public CockpitTest {
protected:
    // Only toggle_pan_start is live, so the bank that the tests see was filled by that one gauge's
    // install.
    void SetUp() override { load(Layout::only_these({"toggle_pan_start"})); }
    void TearDown() override { EXPECT_EQ(device().calls_after_release(), 0u); }

    host::StandInSoundDevice& device() { return host().sound_device(); }

    // The sounds named by the calls of this kind, in order.
    std::vector<std::string> sounds_of(Kind kind, size_t from = 0) {
        std::vector<std::string> names;
        const auto& log = device().log();
        // Passing `from` restricts the list to calls logged at or after a log_position mark. The
        // kill test uses this so that only the kill's releases are compared.
        for (size_t i = from; i < log.size(); ++i) {
            if (log[i].kind == kind) names.push_back(log[i].sound);
        }
        return names;
    }
    // The names of sound_table in declaration order. The tests expect buffer creation and volume
    // setting to follow this order, and releases to follow it reversed.
    static std::vector<std::string> table_order() {
        std::vector<std::string> names;
        for (const SoundRecording& r : sound_table) names.emplace_back(r.name);
        return names;
    }
    // Gives the forward index of the first call of this kind. If there is no such call, find_if
    // returns end(), so the result is log.size().
    size_t position_of_first(Kind kind) {
        const auto& log = device().log();
        return static_cast<size_t>(
            std::find_if(log.begin(), log.end(), [&](const SoundCall& c) { return c.kind == kind; }) -
            log.begin());
    }
    size_t position_of_last(Kind kind) {
        const auto& log = device().log();
        const auto it =
            std::find_if(log.rbegin(), log.rend(), [&](const SoundCall& c) { return c.kind == kind; });
        // rend() minus the reverse iterator counts the entries up to and including the match, so
        // subtracting 1 gives its forward index. Example: a log of 5 with the last match at index
        // 3 gives rend()-it = 4, and 4 - 1 = 3.
        return static_cast<size_t>(log.rend() - it) - 1;
    }
    void reinstall_start_button() {
        host().kill_gauge("toggle_pan_start");
        host().create_gauge("toggle_pan_start");
    }
};

TEST_F(SoundBankTest, InstallLoadsEverySoundInItsRecordedFormatAtItsVolume) {
    ASSERT_TRUE(device().device_open());
    for (const SoundRecording& r : sound_table) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(device().loaded(r.name));
        const auto format = device().format(r.name);
        EXPECT_EQ(format->channels, r.channels);
        EXPECT_EQ(format->samples_per_second, r.samples_per_second);
        EXPECT_EQ(format->bits_per_sample, r.bits_per_sample);
        // Length is compared to within 0.01 s rather than exactly.
        EXPECT_NEAR(format->length_s(), r.length_s, 0.01);
        EXPECT_EQ(device().volume(r.name), r.install_volume);
    }
}

TEST_F(SoundBankTest, InstallLoadsInTableOrderThenAppliesTheVolumes) {
    EXPECT_EQ(device().log().front().kind, Kind::create_device);
    EXPECT_EQ(sounds_of(Kind::create_buffer), table_order());
    EXPECT_EQ(sounds_of(Kind::set_volume), table_order());
    // The last buffer fill coming before the first set_volume means that every buffer is filled
    // before any volume is applied.
    EXPECT_LT(position_of_last(Kind::fill_buffer), position_of_first(Kind::set_volume));
}

TEST_F(SoundBankTest, KillReleasesInReverseOrderThenClosesTheDevice) {
    // The mark is taken before the kill, so the release list holds only the releases the kill
    // caused.
    const size_t mark = device().log_position();
    host().kill_gauge("toggle_pan_start");
    std::vector<std::string> reversed = table_order();
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(sounds_of(Kind::release_buffer, mark), reversed);
    // The device release is the last logged call, so it comes after every buffer release.
    EXPECT_EQ(device().log().back().kind, Kind::release_device);
    EXPECT_FALSE(device().device_open());
    EXPECT_EQ(device().live_buffers(), 0u);
    for (const SoundRecording& r : sound_table) EXPECT_FALSE(device().loaded(r.name)) << r.name;
}

TEST_F(SoundBankTest, UnloadingTheModuleLeavesNoDeviceOrBuffer) {
    // Unloading without an explicit kill of the gauge must still close the device and free every
    // buffer.
    host().unload();
    EXPECT_FALSE(device().device_open());
    EXPECT_EQ(device().live_buffers(), 0u);
}

TEST_F(SoundBankTest, WithoutADeviceNothingLoadsAndTheCockpitRunsOn) {
    host().kill_gauge("toggle_pan_start");
    device().fail_device_creation();
    const size_t mark = device().log_position();
    host().create_gauge("toggle_pan_start");
    host().cycles(3);
    host().kill_gauge("toggle_pan_start");
    // After the mark, the only logged call is the failed create_device. The three cycles and the
    // kill log nothing, so no buffer call and no device release follow a failed open.
    EXPECT_EQ(device().log_position(), mark + 1);  // the failed creation only
    EXPECT_FALSE(device().device_open());

    // Once the failure is cleared, the next install loads all sound_count buffers, so a failed
    // open leaves nothing behind that blocks a later install.
    device().fail_device_creation(false);
    host().create_gauge("toggle_pan_start");
    EXPECT_EQ(device().live_buffers(), sound_count);
}

TEST_F(SoundBankTest, ABufferThatCannotBeLockedIsReleasedAndStaysUnloaded) {
    // The lock failure is armed before the reinstall, so every buffer created by it fails to lock
    // and must be released. The device stays open, but no buffer is live.
    device().fail_buffer_lock();
    reinstall_start_button();
    EXPECT_TRUE(device().device_open());
    EXPECT_EQ(device().live_buffers(), 0u);
    // Starting at the last create_device confines the check to the reinstall's calls: no volume
    // may be set on a buffer that was released.
    EXPECT_TRUE(sounds_of(Kind::set_volume, position_of_last(Kind::create_device)).empty());
}

// Covers a second install with no kill in between. Afterwards exactly one device and one full set
// of buffers must be open, with the install volumes reapplied. Unloading must then leave nothing
// behind.
TEST(SoundBankInstalledTwice, TheSecondInstallLetsTheFirstBankGo) {
    // The gauge placed twice: the simulator installs it twice without a kill between.
    // (The stand-in host refuses a second placement, so the test sends the second
    // install itself, as the simulator would.)
    host::Host host(Layout::only_these({"toggle_pan_start"}));
    GAUGEHDR* gauge = host.gauge("toggle_pan_start").header;
    // The module handle is passed as the integer parameter of the gauge callback, hence the cast
    // to uintptr_t.
    gauge->gauge_callback(gauge, PANEL_SERVICE_PRE_INSTALL, reinterpret_cast<uintptr_t>(host.module_handle()));
    host::StandInSoundDevice& device = host.sound_device();
    // One open device, not two: the second install must let the first bank's device go.
    EXPECT_EQ(device.open_devices(), 1u);
    EXPECT_EQ(device.live_buffers(), sound_count);
    for (const SoundRecording& r : sound_table) EXPECT_EQ(device.volume(r.name), r.install_volume) << r.name;
    host.unload();
    EXPECT_EQ(device.open_devices(), 0u);
    EXPECT_EQ(device.live_buffers(), 0u);
    EXPECT_EQ(device.calls_after_release(), 0u);
}

}  // namespace
}  // namespace zentavio::testing
