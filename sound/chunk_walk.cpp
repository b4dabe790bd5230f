#include "sound/chunk_walk.h"

#include <algorithm>
#include <cstring>

namespace zentavio {

namespace {

constexpr uint64_t riff_header_bytes = 12;  // "RIFF", size, "WAVE"
constexpr uint64_t chunk_header_bytes = 8;  // id, length
constexpr uint64_t shortest_format_bytes = 14;
constexpr size_t format_record_bytes = 18;

uint16_t read_u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t read_u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

bool has_id(std::span<const uint8_t> bytes, uint64_t at, const char (&id)[5]) {
    return std::memcmp(bytes.data() + at, id, 4) == 0;
}

// A zeroed record with as much of the chunk as it holds: a short chunk leaves the later
// fields 0, and nothing is ever read past the chunk.
WaveFormat copy_format(std::span<const uint8_t> chunk) {
    uint8_t record[format_record_bytes] = {};
    std::memcpy(record, chunk.data(), std::min(chunk.size(), sizeof record));
    WaveFormat f;
    f.format_tag = read_u16(record + 0);
    f.channels = read_u16(record + 2);
    f.samples_per_second = read_u32(record + 4);
    f.average_bytes_per_second = read_u32(record + 8);
    f.block_align = read_u16(record + 12);
    f.bits_per_sample = read_u16(record + 14);
    f.extra_size = read_u16(record + 16);
    return f;
}

// The chunks run to 8 + the RIFF size, and never past the bytes there are. Offsets are
// 64-bit so that no size in the file can wrap them.
uint64_t end_of_chunks(std::span<const uint8_t> bytes) {
    return std::min<uint64_t>(bytes.size(), chunk_header_bytes + read_u32(bytes.data() + 4));
}

}  // namespace

std::optional<WaveData> walk_wave_chunks(std::span<const uint8_t> bytes) {
    if (bytes.size() < riff_header_bytes || !has_id(bytes, 0, "RIFF") || !has_id(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    const uint64_t end = end_of_chunks(bytes);
    std::optional<WaveFormat> format;
    std::optional<std::span<const uint8_t>> samples;
    for (uint64_t at = riff_header_bytes; at + chunk_header_bytes <= end;) {
        const uint64_t body = at + chunk_header_bytes;
        const uint64_t length = read_u32(bytes.data() + at + 4);
        // A chunk that claims more than remains is a damaged file, not one to guess at.
        if (length > end - body) return std::nullopt;
        const auto chunk = bytes.subspan(static_cast<size_t>(body), static_cast<size_t>(length));
        if (!format && has_id(bytes, at, "fmt ")) {
            if (length < shortest_format_bytes) return std::nullopt;
            format = copy_format(chunk);
        } else if (!samples && has_id(bytes, at, "data")) {
            samples = chunk;
        }
        if (format && samples) return WaveData{*format, *samples};
        at = body + length + (length & 1);  // odd chunks carry a pad byte
    }
    return std::nullopt;
}

}  // namespace zentavio
