// The stand-in sound device: the device the module's sound bank plays through under
// the stand-in host. It plays nothing; it records every call by the sound's name
// (device creation and release, each buffer's format and size, fills, plays with their
// loop flag, stops, volumes, releases) so that tests and scenarios can see what the
// module did. It can be told to fail device creation or buffer locking.
//
// There is one per process; every new Host resets it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sound/sound_device.h"

namespace zentavio::host {

struct SoundBufferFormat {
    uint16_t channels = 0;
    uint32_t samples_per_second = 0;
    uint16_t bits_per_sample = 0;
    uint32_t bytes = 0;

    double length_s() const;
};

struct SoundCall {
    enum class Kind {
        create_device,
        release_device,
        create_buffer,  // value: bytes
        fill_buffer,    // value: bytes
        play_once,
        play_looping,
        stop,
        set_volume,  // value: the volume applied
        release_buffer,
    };
    Kind kind = Kind::create_device;
    std::string sound;  // empty for the device's own calls
    int32_t value = 0;
    bool succeeded = true;  // false: creation refused, or the lock failed
};

struct SoundCallCounts {
    size_t played_once = 0;
    size_t played_looping = 0;
    size_t stopped = 0;
};

class StandInSoundDevice {
public:
    // A fresh device for a new host: nothing open, nothing recorded, nothing failing.
    void reset();
    void fail_device_creation(bool fail = true) { fail_device_creation_ = fail; }
    void fail_buffer_lock(bool fail = true) { fail_buffer_lock_ = fail; }
    // Off: calls still act on the buffers but leave no entry in the log.
    void set_recording(bool on) { recording_ = on; }

    // --- What the module holds now -----------------------------------------------------
    bool device_open() const { return open_devices() > 0; }
    size_t open_devices() const;
    size_t live_buffers() const;
    // A filled buffer of that sound, not released.
    bool loaded(std::string_view sound) const;
    // The last volume applied to the sound's loaded buffer; none before one is applied.
    std::optional<int32_t> volume(std::string_view sound) const;
    std::optional<SoundBufferFormat> format(std::string_view sound) const;
    // Played in a loop and not stopped since.
    bool looping(std::string_view sound) const;
    // Calls on a device or buffer already released: always 0 for a sound bank without faults.
    size_t calls_after_release() const { return calls_after_release_; }

    // --- The call log ----------------------------------------------------------------------
    const std::vector<SoundCall>& log() const { return log_; }
    size_t log_position() const { return log_.size(); }
    SoundCallCounts calls_since(std::string_view sound, size_t position) const;
    // Lets go of the log (its storage stays for the calls to come); positions taken
    // before count from the empty log.
    void forget_log() { log_.clear(); }
    // The sound's plays and stops since the counts were last restarted (or the reset),
    // counted on its buffers whether the log is kept or not.
    SoundCallCounts counted_calls(std::string_view sound) const;
    void restart_counts();

    // --- The device's operations, as the module calls them ------------------------------------
    SoundDevice* create_device();
    SoundBuffer* create_buffer(SoundDevice* device, const char* name, const WaveFormat& format,
                               uint32_t bytes);
    bool fill_buffer(SoundBuffer* buffer, const uint8_t* samples, uint32_t bytes);
    void play(SoundBuffer* buffer, bool looping);
    void stop(SoundBuffer* buffer);
    void set_volume(SoundBuffer* buffer, int32_t volume);
    void release_buffer(SoundBuffer* buffer);
    void release_device(SoundDevice* device);

private:
    struct Device {
        bool released = false;
    };
    struct Buffer {
        std::string sound;
        SoundBufferFormat format;
        std::vector<uint8_t> samples;
        bool filled = false;
        bool looping = false;
        bool released = false;
        std::optional<int32_t> volume;
        SoundCallCounts counted;  // plays and stops since the counts were restarted
    };

    // Released objects are kept until the next reset, so a call on one is seen, not a crash.
    Buffer* live(SoundBuffer* handle);
    const Buffer* loaded_buffer(std::string_view sound) const;
    void record(SoundCall::Kind kind, std::string_view sound = {}, int32_t value = 0, bool succeeded = true);

    std::vector<std::unique_ptr<Device>> devices_;
    std::vector<std::unique_ptr<Buffer>> buffers_;
    std::vector<SoundCall> log_;
    size_t calls_after_release_ = 0;
    bool fail_device_creation_ = false;
    bool fail_buffer_lock_ = false;
    bool recording_ = true;
};

StandInSoundDevice& stand_in_sound_device();

}  // namespace zentavio::host
