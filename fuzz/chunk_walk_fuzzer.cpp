// libFuzzer target for the chunk walk: any bytes at all, and a walk that accepts them
// must hand back samples that lie inside them and can all be read.
#include <cstddef>
#include <cstdint>

#include "sound/chunk_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto wave = zentavio::walk_wave_chunks({data, size});
    if (!wave) return 0;
    const uint8_t* begin = wave->samples.data();
    const uint8_t* end = begin + wave->samples.size();
    if (begin < data || end > data + size) __builtin_trap();
    volatile uint8_t sink = 0;
    for (const uint8_t b : wave->samples) sink = static_cast<uint8_t>(sink ^ b);
    return 0;
}
