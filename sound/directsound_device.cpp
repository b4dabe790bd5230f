// Windows: DirectSound 8. DirectSoundCreate8 on the default output, cooperative level
// normal for GetActiveWindow(); each sound a static secondary buffer with flags 0x100E2
// (static, volume, pan and frequency control, accurate play position); filling locks
// the whole buffer and copies into both parts of the lock.
//
// The bank's device and buffer handles are the DirectSound interfaces themselves.
#if defined(_WIN32)

#include <algorithm>
#include <cstring>

#include "sound/directsound.h"
#include "sound/sound_device.h"

namespace zentavio {

namespace {

namespace ds = directsound;

ds::Device* device_of(SoundDevice* device) { return reinterpret_cast<ds::Device*>(device); }
ds::Buffer* buffer_of(SoundBuffer* buffer) { return reinterpret_cast<ds::Buffer*>(buffer); }

WAVEFORMATEX wave_format_of(const WaveFormat& f) {
    WAVEFORMATEX w{};
    w.wFormatTag = f.format_tag;
    w.nChannels = f.channels;
    w.nSamplesPerSec = f.samples_per_second;
    w.nAvgBytesPerSec = f.average_bytes_per_second;
    w.nBlockAlign = f.block_align;
    w.wBitsPerSample = f.bits_per_sample;
    w.cbSize = 0;  // the buffer gets no bytes beyond the record
    return w;
}

SoundDevice* create_device() {
    ds::Device* device = nullptr;
    if (FAILED(DirectSoundCreate8(nullptr, &device, nullptr)) || !device) return nullptr;
    // Without a cooperative level no buffer can be made: that failure shows then.
    device->SetCooperativeLevel(GetActiveWindow(), ds::cooperative_normal);
    return reinterpret_cast<SoundDevice*>(device);
}

SoundBuffer* create_buffer(SoundDevice* device, const char*, const WaveFormat* format, uint32_t bytes) {
    if (!device || !format) return nullptr;
    WAVEFORMATEX wave = wave_format_of(*format);
    ds::BufferDescription description{};
    description.size = sizeof description;
    description.flags = ds::static_buffer_flags;
    description.buffer_bytes = bytes;
    description.format = &wave;
    ds::Buffer* buffer = nullptr;
    if (FAILED(device_of(device)->CreateSoundBuffer(&description, &buffer, nullptr))) return nullptr;
    return reinterpret_cast<SoundBuffer*>(buffer);
}

// Copies as much of the samples as the part holds; returns how many it took.
uint32_t copy_into(void* part, DWORD part_bytes, const uint8_t* samples, uint32_t remaining) {
    const uint32_t n = part ? std::min<uint32_t>(part_bytes, remaining) : 0;
    if (n > 0) std::memcpy(part, samples, n);
    return n;
}

bool fill_buffer(SoundBuffer* handle, const uint8_t* samples, uint32_t bytes) {
    if (!handle || !samples) return false;
    ds::Buffer* buffer = buffer_of(handle);
    void* part1 = nullptr;
    void* part2 = nullptr;
    DWORD part1_bytes = 0;
    DWORD part2_bytes = 0;
    if (FAILED(buffer->Lock(0, 0, &part1, &part1_bytes, &part2, &part2_bytes, ds::lock_entire_buffer))) {
        return false;
    }
    const uint32_t first = copy_into(part1, part1_bytes, samples, bytes);
    copy_into(part2, part2_bytes, samples + first, bytes - first);
    buffer->Unlock(part1, part1_bytes, part2, part2_bytes);
    return true;
}

void play(SoundBuffer* buffer, bool looping) {
    if (buffer) buffer_of(buffer)->Play(0, 0, looping ? ds::play_looping : 0);
}

void stop(SoundBuffer* buffer) {
    if (buffer) buffer_of(buffer)->Stop();
}

void set_volume(SoundBuffer* buffer, int32_t volume) {
    if (buffer) buffer_of(buffer)->SetVolume(volume);
}

void release_buffer(SoundBuffer* buffer) {
    if (buffer) buffer_of(buffer)->Release();
}

void release_device(SoundDevice* device) {
    if (device) device_of(device)->Release();
}

constexpr SoundDeviceOps directsound_device = {
    .create_device = &create_device,
    .create_buffer = &create_buffer,
    .fill_buffer = &fill_buffer,
    .play = &play,
    .stop = &stop,
    .set_volume = &set_volume,
    .release_buffer = &release_buffer,
    .release_device = &release_device,
};

}  // namespace

const SoundDeviceOps* platform_sound_device() { return &directsound_device; }

}  // namespace zentavio

#endif
