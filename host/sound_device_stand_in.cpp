/*
 * Records, rather than plays, what the module asks of its sound device, through one process-wide
 * StandInSoundDevice. It owns every device and buffer it creates in vectors until the next reset,
 * and hands out raw pointers to them as opaque SoundDevice and SoundBuffer handles. Each buffer
 * operation first resolves its handle through live(), so a stale or unknown handle is counted
 * instead of dereferenced. A successful operation updates the buffer's state and counters, then
 * appends a SoundCall when recording is on. A C-linkage table at the end forwards the module's
 * calls to that single instance.
 */
#include "host/sound_device_stand_in.h"

#include <algorithm>

namespace zentavio::host {

namespace {

// What a static PCM buffer of DirectSound takes: whole PCM frames of 8 or 16 bits at a
// rate it can play, between its smallest and largest buffer size.
bool playable(const WaveFormat& f, uint32_t bytes) {
    constexpr uint16_t pcm = 1;
    const bool sample_size = f.bits_per_sample == 8 || f.bits_per_sample == 16;
    // A frame must be exactly channels times sample bytes: stereo 16-bit needs block_align 4, mono
    // 8-bit needs 1.
    const bool frames = f.channels >= 1 && f.block_align == f.channels * f.bits_per_sample / 8;
    const bool rate = f.samples_per_second >= 100 && f.samples_per_second <= 200000;
    const bool size = bytes >= 4 && bytes <= 0x0FFFFFFF;
    return f.format_tag == pcm && sample_size && frames && rate && size;
}

}  // namespace

double SoundBufferFormat::length_s() const {
    // Example: mono 16-bit at 22050 Hz gives 44100 bytes per second, so 88200 bytes last 2.0 s.
    const double bytes_per_second = double(samples_per_second) * channels * bits_per_sample / 8.0;
    // A zero rate, channel count or sample size yields 0.0 instead of dividing by zero.
    return bytes_per_second > 0 ? bytes / bytes_per_second : 0.0;
}

// Also clears both fail flags and turns recording back on; handles from before no longer match any
// owned object, so later calls with them count as calls after release.
void StandInSoundDevice::reset() { *this = StandInSoundDevice{}; }

size_t StandInSoundDevice::open_devices() const {
    return static_cast<size_t>(
        std::count_if(devices_.begin(), devices_.end(), [](const auto& d) { return !d->released; }));
}

size_t StandInSoundDevice::live_buffers() const {
    return static_cast<size_t>(
        std::count_if(buffers_.begin(), buffers_.end(), [](const auto& b) { return !b->released; }));
}

// Returns the first match in creation order; a buffer whose fill failed is skipped, so its sound
// reads as not loaded.
const StandInSoundDevice::Buffer* StandInSoundDevice::loaded_buffer(std::string_view sound) const {
    for (const auto& b : buffers_) {
        if (!b->released && b->filled && b->sound == sound) return b.get();
    }
    return nullptr;
}

bool StandInSoundDevice::loaded(std::string_view sound) const { return loaded_buffer(sound) != nullptr; }

std::optional<int32_t> StandInSoundDevice::volume(std::string_view sound) const {
    const Buffer* b = loaded_buffer(sound);
    return b ? b->volume : std::nullopt;
}

std::optional<SoundBufferFormat> StandInSoundDevice::format(std::string_view sound) const {
    const Buffer* b = loaded_buffer(sound);
    return b ? std::optional(b->format) : std::nullopt;
}

bool StandInSoundDevice::looping(std::string_view sound) const {
    const Buffer* b = loaded_buffer(sound);
    return b && b->looping;
}

// Pass a value from log_position(); a position past the end, as after forget_log, yields all
// zeros. Each bool comparison adds 0 or 1.
SoundCallCounts StandInSoundDevice::calls_since(std::string_view sound, size_t position) const {
    SoundCallCounts counts;
    for (size_t i = position; i < log_.size(); ++i) {
        const SoundCall& call = log_[i];
        if (call.sound != sound) continue;
        counts.played_once += call.kind == SoundCall::Kind::play_once;
        counts.played_looping += call.kind == SoundCall::Kind::play_looping;
        counts.stopped += call.kind == SoundCall::Kind::stop;
    }
    return counts;
}

// Released buffers are included, so a sound's counts survive its release until restart_counts or
// reset.
SoundCallCounts StandInSoundDevice::counted_calls(std::string_view sound) const {
    SoundCallCounts counts;
    for (const auto& b : buffers_) {
        if (b->sound != sound) continue;
        counts.played_once += b->counted.played_once;
        counts.played_looping += b->counted.played_looping;
        counts.stopped += b->counted.stopped;
    }
    return counts;
}

void StandInSoundDevice::restart_counts() {
    for (const auto& b : buffers_) b->counted = {};
}

// (The sound's name is copied only into a kept entry: a cycle's stops copy nothing.)
void StandInSoundDevice::record(SoundCall::Kind kind, std::string_view sound, int32_t value, bool succeeded) {
    if (recording_) log_.push_back({kind, std::string(sound), value, succeeded});
}

StandInSoundDevice::Buffer* StandInSoundDevice::live(SoundBuffer* handle) {
    // The handle is compared against owned buffers before released is read; && stops there, so a
    // foreign pointer is never dereferenced.
    auto* buffer = reinterpret_cast<Buffer*>(handle);
    const bool ours =
        std::any_of(buffers_.begin(), buffers_.end(), [&](const auto& b) { return b.get() == buffer; });
    if (ours && !buffer->released) return buffer;
    // A null or never-created handle is counted here too, and no log entry is made.
    ++calls_after_release_;
    return nullptr;
}

// --- The device's operations ----------------------------------------------------------------

SoundDevice* StandInSoundDevice::create_device() {
    // A refused creation is still logged, with succeeded false.
    record(SoundCall::Kind::create_device, {}, 0, !fail_device_creation_);
    if (fail_device_creation_) return nullptr;
    devices_.push_back(std::make_unique<Device>());
    return reinterpret_cast<SoundDevice*>(devices_.back().get());
}

SoundBuffer* StandInSoundDevice::create_buffer(SoundDevice* device, const char* name,
                                               const WaveFormat& format, uint32_t bytes) {
    auto* d = reinterpret_cast<Device*>(device);
    const bool device_live = std::any_of(devices_.begin(), devices_.end(),
                                         [&](const auto& o) { return o.get() == d && !o->released; });
    // The attempt is still logged below as failed; a live device with an unplayable format fails
    // without this count.
    if (!device_live) ++calls_after_release_;
    const bool created = device_live && playable(format, bytes);
    // A null name becomes the empty sound name.
    std::string sound = name ? name : "";
    record(SoundCall::Kind::create_buffer, sound, static_cast<int32_t>(bytes), created);
    if (!created) return nullptr;
    auto buffer = std::make_unique<Buffer>();
    buffer->sound = std::move(sound);
    // Only channels, rate, sample size and byte count are kept; the format tag and block_align are
    // dropped.
    buffer->format = {format.channels, format.samples_per_second, format.bits_per_sample, bytes};
    buffers_.push_back(std::move(buffer));
    return reinterpret_cast<SoundBuffer*>(buffers_.back().get());
}

bool StandInSoundDevice::fill_buffer(SoundBuffer* handle, const uint8_t* samples, uint32_t bytes) {
    Buffer* b = live(handle);
    if (!b) return false;
    // The fill must cover the buffer exactly: 2 bytes into a 4-byte buffer fail, are logged as
    // failed, and leave filled unchanged.
    const bool locked = !fail_buffer_lock_ && bytes == b->format.bytes;
    record(SoundCall::Kind::fill_buffer, b->sound, static_cast<int32_t>(bytes), locked);
    if (!locked) return false;
    // A copy, as a real buffer holds one: a short hand-over shows under the sanitizers.
    b->samples.assign(samples, samples + bytes);
    b->filled = true;
    return true;
}

void StandInSoundDevice::play(SoundBuffer* handle, bool looping) {
    Buffer* b = live(handle);
    if (!b) return;
    // Each play replaces the flag, so a single play after a loop leaves looping false.
    b->looping = looping;
    // Picks the counter by reference, then increments it.
    ++(looping ? b->counted.played_looping : b->counted.played_once);
    record(looping ? SoundCall::Kind::play_looping : SoundCall::Kind::play_once, b->sound);
}

void StandInSoundDevice::stop(SoundBuffer* handle) {
    Buffer* b = live(handle);
    if (!b) return;
    b->looping = false;
    ++b->counted.stopped;
    record(SoundCall::Kind::stop, b->sound);
}

void StandInSoundDevice::set_volume(SoundBuffer* handle, int32_t volume) {
    Buffer* b = live(handle);
    if (!b) return;
    b->volume = volume;
    record(SoundCall::Kind::set_volume, b->sound, volume);
}

void StandInSoundDevice::release_buffer(SoundBuffer* handle) {
    Buffer* b = live(handle);
    if (!b) return;
    // The buffer stays in buffers_, so a later call with this handle is caught by live().
    b->released = true;
    record(SoundCall::Kind::release_buffer, b->sound);
}

void StandInSoundDevice::release_device(SoundDevice* device) {
    auto* d = reinterpret_cast<Device*>(device);
    const auto it =
        std::find_if(devices_.begin(), devices_.end(), [&](const auto& o) { return o.get() == d; });
    // released is read only once the pointer is known to be owned; an unknown or already released
    // device is counted and not logged.
    if (it == devices_.end() || d->released) {
        ++calls_after_release_;
        return;
    }
    // Its buffers are not released with it; live_buffers() still counts them.
    d->released = true;
    record(SoundCall::Kind::release_device);
}

StandInSoundDevice& stand_in_sound_device() {
    // Built on first use; each new host resets it rather than replacing it.
    static StandInSoundDevice device;
    return device;
}

}  // namespace zentavio::host

// --- What the module finds -------------------------------------------------------------------

namespace {

using zentavio::SoundBuffer;
using zentavio::SoundDevice;
using zentavio::host::stand_in_sound_device;

SoundDevice* offered_create_device() { return stand_in_sound_device().create_device(); }
SoundBuffer* offered_create_buffer(SoundDevice* device, const char* name, const zentavio::WaveFormat* format,
                                   uint32_t bytes) {
    // A null format fails before the device sees the call, so nothing is logged or counted.
    return format ? stand_in_sound_device().create_buffer(device, name, *format, bytes) : nullptr;
}
bool offered_fill_buffer(SoundBuffer* buffer, const uint8_t* samples, uint32_t bytes) {
    // A null samples pointer fails the same way, without a log entry.
    return samples && stand_in_sound_device().fill_buffer(buffer, samples, bytes);
}
void offered_play(SoundBuffer* buffer, bool looping) { stand_in_sound_device().play(buffer, looping); }
void offered_stop(SoundBuffer* buffer) { stand_in_sound_device().stop(buffer); }
void offered_set_volume(SoundBuffer* buffer, int32_t volume) {
    stand_in_sound_device().set_volume(buffer, volume);
}
void offered_release_buffer(SoundBuffer* buffer) { stand_in_sound_device().release_buffer(buffer); }
void offered_release_device(SoundDevice* device) { stand_in_sound_device().release_device(device); }

}  // namespace

// The module's sound bank looks this up by name when it opens its device; the programs
// that link the stand-in host export their symbols for that (host/CMakeLists.txt).
extern "C" {
extern const zentavio::SoundDeviceOps zentavio_sound_device;
// Designated initializers tie each slot to its forwarding function by name, independent of their
// order in the list.
const zentavio::SoundDeviceOps zentavio_sound_device = {
    .create_device = &offered_create_device,
    .create_buffer = &offered_create_buffer,
    .fill_buffer = &offered_fill_buffer,
    .play = &offered_play,
    .stop = &offered_stop,
    .set_volume = &offered_set_volume,
    .release_buffer = &offered_release_buffer,
    .release_device = &offered_release_device,
};
}
