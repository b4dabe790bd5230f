#include "sound/sound_bank.h"

#include <algorithm>
#include <array>

#include "module/state.h"
#include "sound/chunk_walk.h"
#include "sound/sound_device.h"
#include "sound/wave_sources.h"

namespace zentavio {

namespace {

// The device's objects are not flight state, so they stay out of the state block:
// resetting a flight must never drop (and leak) them.
struct Bank {
    const SoundDeviceOps* ops = nullptr;
    SoundDevice* device = nullptr;
    void* module_handle = nullptr;
    std::array<SoundBuffer*, sound_count> buffers{};
};

Bank bank;

// The sound's buffer; null when it is not loaded, there is no device, or the sound is
// no sound of the table.
SoundBuffer* loaded_buffer(Sound sound) {
    const size_t i = index_of(sound);
    return bank.device && i < sound_count ? bank.buffers[i] : nullptr;
}

SoundBuffer* buffer_from(const WaveData& wave, const char* name) {
    // A "data" chunk's length is 32-bit, so the sample count always fits.
    const auto bytes = static_cast<uint32_t>(wave.samples.size());
    SoundBuffer* buffer = bank.ops->create_buffer(bank.device, name, &wave.format, bytes);
    if (!buffer) return nullptr;
    if (bank.ops->fill_buffer(buffer, wave.samples.data(), bytes)) return buffer;
    bank.ops->release_buffer(buffer);
    return nullptr;
}

// In reverse load order: "AIRCONDSORT" first, "CLICK" last.
void release_every_sound() {
    std::for_each(sound_table.rbegin(), sound_table.rend(),
                  [](const SoundRecording& r) { sound_release(r.sound); });
}

}  // namespace

void sound_open(void* module_handle) {
    bank.module_handle = module_handle;
    if (bank.device) return;  // one device at a time
    bank.ops = platform_sound_device();
    bank.device = bank.ops ? bank.ops->create_device() : nullptr;
}

SoundBuffer* sound_load(const char* name) {
    if (!bank.device || !name) return nullptr;
    const auto own = walk_wave_chunks(module_resource(bank.module_handle, name));
    if (own) return buffer_from(*own, name);
    // A recording that is not among the module's own (or does not parse) may lie beside it.
    const FileView file(name);
    const auto wave = walk_wave_chunks(file.bytes());
    return wave ? buffer_from(*wave, name) : nullptr;
}

bool sound_loaded(Sound sound) { return loaded_buffer(sound) != nullptr; }

void sound_play(Sound sound, bool looping) {
    if (SoundBuffer* buffer = loaded_buffer(sound)) bank.ops->play(buffer, looping);
}

void sound_stop(Sound sound) {
    if (SoundBuffer* buffer = loaded_buffer(sound)) bank.ops->stop(buffer);
}

void sound_set_volume(Sound sound, int32_t volume) {
    if (SoundBuffer* buffer = loaded_buffer(sound)) {
        bank.ops->set_volume(buffer, std::clamp(volume, quietest_volume, loudest_volume));
    }
}

void sound_release(Sound sound) {
    if (SoundBuffer* buffer = loaded_buffer(sound)) {
        bank.ops->release_buffer(buffer);
        bank.buffers[index_of(sound)] = nullptr;
    }
}

void sound_close() {
    release_every_sound();  // no buffer outlives its device
    if (bank.device) bank.ops->release_device(bank.device);
    bank.device = nullptr;
    bank.ops = nullptr;
}

void sound_bank_install(void* module_handle) {
    sound_bank_kill();
    sound_open(module_handle);
    for (const SoundRecording& r : sound_table) bank.buffers[index_of(r.sound)] = sound_load(r.name);
    for (const SoundRecording& r : sound_table) {
        sound_set_volume(r.sound, state.sound_volume_setting[index_of(r.sound)]);
    }
}

void sound_bank_kill() {
    release_every_sound();
    sound_close();
}

}  // namespace zentavio
