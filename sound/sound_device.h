// The sound device the bank plays through, as one small table of operations:
// DirectSound 8 on the Windows build; on Linux the device of the program that loaded
// the module (the stand-in host's), when it offers one.
#pragma once

#include <cstdint>

#include "sound/wave_format.h"

namespace zentavio {

// The platform's objects; the bank only holds them.
struct SoundDevice;
struct SoundBuffer;

struct SoundDeviceOps {
    // A device on the default output, cooperative level normal for the window active
    // now; null when there is none.
    SoundDevice* (*create_device)();
    // A static buffer with volume, pan and frequency control and an accurate play
    // position, `bytes` long; null when it cannot be made. The name only labels it.
    SoundBuffer* (*create_buffer)(SoundDevice* device, const char* name, const WaveFormat* format,
                                  uint32_t bytes);
    // Locks the whole buffer, copies the samples into it (both parts of the lock when
    // there are two), unlocks; false when the lock fails.
    bool (*fill_buffer)(SoundBuffer* buffer, const uint8_t* samples, uint32_t bytes);
    // From the buffer's current position; looping until stopped, or once.
    void (*play)(SoundBuffer* buffer, bool looping);
    void (*stop)(SoundBuffer* buffer);
    // Hundredths of a decibel, -10000..0.
    void (*set_volume)(SoundBuffer* buffer, int32_t volume);
    void (*release_buffer)(SoundBuffer* buffer);
    void (*release_device)(SoundDevice* device);
};

// The platform's device, or null when there is no sound device at all.
const SoundDeviceOps* platform_sound_device();

// On Linux, the name under which the loading program offers its SoundDeviceOps.
inline constexpr const char* offered_sound_device_symbol = "zentavio_sound_device";

}  // namespace zentavio
