// The sixteen cockpit sounds, in load order, with the formats of their recordings
// (all uncompressed PCM) and the volume each is given at install (hundredths of a
// decibel, 0 = full).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/state.h"

namespace zentavio {

// Each value is a row of sound_table and an index into the bank's buffers and the state's
// sound_volume_setting. A new sound therefore needs a row at the same position and a matching
// default in the state block, or the static_asserts below fail.
enum class Sound : uint8_t {
    click,
    hi,
    lo,
    gong_mono,
    klaxon_cont,
    sonnerie,
    brakes,
    crecelle,
    klaxon_gear,
    cache_metal,
    v80kts,
    v1kts,
    vrkts,
    aircond,
    aircond_ent,
    aircond_sort,
};

// The bank's loading reads only sound and name from a row. The volume applied at install comes
// from the state block, which the second static_assert ties to install_volume.
struct SoundRecording {
    Sound sound;
    const char* name;  // the resource name
    uint16_t channels;
    uint32_t samples_per_second;
    uint16_t bits_per_sample;
    // Hundredths of a decibel: -2000 is -20 dB. Every row lies within quietest..loudest, so
    // install's clamp leaves it unchanged.
    double length_s;
    int16_t install_volume;
};

inline constexpr uint16_t mono = 1;
inline constexpr uint16_t stereo = 2;

// clang-format off
inline constexpr std::array<SoundRecording, sound_count> sound_table{{
    // sound              name           channels  rate    bits  length  volume
    {Sound::click,        "CLICK",       mono,     22050,  16,   0.09,   -2000},
    {Sound::hi,           "HI",          mono,     22050,  16,   0.91,   -2600},
    {Sound::lo,           "LO",          mono,     22050,  16,   0.87,   -2600},
    {Sound::gong_mono,    "GONGMONO",    mono,     22050,  16,   0.99,   -1500},
    {Sound::klaxon_cont,  "KLAXONCONT",  mono,     22050,  16,   1.00,    -800},
    {Sound::sonnerie,     "SONNERIE",    mono,     22050,  16,   1.12,   -1500},
    {Sound::brakes,       "BRAKESSND",   mono,     22050,  8,    3.11,   -1500},
    {Sound::crecelle,     "CRECELLE",    mono,     22050,  16,   2.44,   -1500},
    {Sound::klaxon_gear,  "KLAXONGEAR",  mono,     22050,  16,   1.29,   -1500},
    {Sound::cache_metal,  "CACHEMETAL",  mono,     44100,  16,   0.06,   -1000},
    {Sound::v80kts,       "V80KTS",      mono,     11025,  8,    1.01,   -1000},
    {Sound::v1kts,        "V1KTS",       mono,     11025,  8,    1.17,   -1000},
    {Sound::vrkts,        "VRKTS",       mono,     11025,  8,    1.14,   -1000},
    {Sound::aircond,      "AIRCOND",     stereo,   44100,  16,   3.01,   -1000},
    {Sound::aircond_ent,  "AIRCONDENT",  stereo,   44100,  16,   6.42,   -1000},
    {Sound::aircond_sort, "AIRCONDSORT", stereo,   44100,  16,   5.00,   -1000},
}};
// clang-format on

constexpr size_t index_of(Sound sound) { return static_cast<size_t>(sound); }

// A plain index by value, correct because the first static_assert checks the table's order.
constexpr const SoundRecording& recording(Sound sound) { return sound_table[index_of(sound)]; }

namespace detail {
// For example, Sound::hi is 1, so row 1 must hold Sound::hi; swapping two rows fails the build.
constexpr bool table_is_in_sound_order() {
    for (size_t i = 0; i < sound_table.size(); ++i) {
        if (index_of(sound_table[i].sound) != i) return false;
    }
    return true;
}
// A value-initialized AircraftState must match install_volume row by row, so a fresh flight's
// volumes are the table's.
constexpr bool state_starts_with_install_volumes() {
    const AircraftState fresh{};
    for (size_t i = 0; i < sound_table.size(); ++i) {
        if (fresh.sound_volume_setting[i] != sound_table[i].install_volume) return false;
    }
    return true;
}
}  // namespace detail

// Both checks run at compile time, so a mismatch never reaches a running bank.
static_assert(detail::table_is_in_sound_order(), "row i of the sound table is sound i");
static_assert(detail::state_starts_with_install_volumes(),
              "the state block's volume settings start at the table's install volumes");

}  // namespace zentavio
