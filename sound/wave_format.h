// The format record of a WAV recording, as its "fmt " chunk lays it out.
#pragma once

#include <cstdint>

namespace zentavio {

struct WaveFormat {
    uint16_t format_tag = 0;  // 1 = PCM
    uint16_t channels = 0;
    uint32_t samples_per_second = 0;
    uint32_t average_bytes_per_second = 0;
    uint16_t block_align = 0;
    uint16_t bits_per_sample = 0;  // absent from the shortest (14-byte) records: 0
    uint16_t extra_size = 0;       // absent from 14- and 16-byte records: 0
};

}  // namespace zentavio
