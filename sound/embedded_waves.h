// The recordings built into the Linux module from resources/sounds/*.wav (the Windows
// module carries them as resources instead).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zentavio {

struct EmbeddedWave {
    const char* name;  // the file's name without ".wav"
    const uint8_t* bytes;
    size_t size;
};

std::span<const EmbeddedWave> embedded_waves();

}  // namespace zentavio
