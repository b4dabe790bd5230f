// The sound bank: the sixteen cockpit sounds, loaded into buffers of the sound device
// when toggle_pan_start is installed and released when it is killed. Any gauge may play,
// stop and set the volume of a sound; every operation does nothing when the sound is
// not loaded or there is no device. Playing, stopping and volume never allocate.
#pragma once

#include <cstdint>

#include "sound/sounds.h"

namespace zentavio {

struct SoundBuffer;

// Hundredths of a decibel.
inline constexpr int32_t quietest_volume = -10000;
inline constexpr int32_t loudest_volume = 0;

// Opens the device, loads the sixteen in table order, then applies each one's volume
// setting. A second install without a kill lets the old bank go first.
void sound_bank_install(void* module_handle);
// Releases the sixteen in reverse load order, then closes the device.
void sound_bank_kill();

bool sound_loaded(Sound sound);
// From the buffer's current position: once, or looping until stopped.
void sound_play(Sound sound, bool looping);
void sound_stop(Sound sound);
void sound_set_volume(Sound sound, int32_t volume);  // clamped to quietest..loudest

// The steps of install and kill.
void sound_open(void* module_handle);
// A buffer filled from the module's recording of that name, else from a file whose path
// is the name; null when neither loads or there is no device.
SoundBuffer* sound_load(const char* name);
void sound_release(Sound sound);
void sound_close();

}  // namespace zentavio
