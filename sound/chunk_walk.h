// The chunk walk over the bytes of a RIFF/WAVE file: finds the format and the sample
// data, and never reads outside the bytes it is given, whatever the sizes in the file
// say.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "sound/wave_format.h"

namespace zentavio {

struct WaveData {
    WaveFormat format;
    std::span<const uint8_t> samples;  // inside the walked bytes
};

// The first "fmt " and the first "data" chunk; nothing when the bytes are not a WAVE
// file, a "fmt " chunk is shorter than 14 bytes, a chunk runs past the end, or the walk
// ends without both.
std::optional<WaveData> walk_wave_chunks(std::span<const uint8_t> bytes);

}  // namespace zentavio
