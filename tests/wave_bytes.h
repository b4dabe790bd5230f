// RIFF/WAVE files made byte by byte, well-formed or not, for the chunk walk and the
// sound bank's file loading.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zentavio::testing {

using Bytes = std::vector<uint8_t>;

inline void append_u16(Bytes& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void append_u32(Bytes& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

inline void append_id(Bytes& out, std::string_view id) {
    for (size_t i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(id[i]));
}

// A PCM "fmt " body, cut to or zero-padded to `length` bytes (16 is the usual record).
inline Bytes pcm_format(uint16_t channels, uint32_t rate, uint16_t bits, size_t length = 16) {
    Bytes f;
    const auto block_align = static_cast<uint16_t>(channels * bits / 8);
    append_u16(f, 1);
    append_u16(f, channels);
    append_u32(f, rate);
    append_u32(f, rate * block_align);
    append_u16(f, block_align);
    append_u16(f, bits);
    f.resize(length, 0);
    return f;
}

// Sample bytes that no header byte looks like.
inline Bytes sample_pattern(size_t count) {
    Bytes s(count);
    for (size_t i = 0; i < count; ++i) s[i] = static_cast<uint8_t>(0xA0 + i % 16);
    return s;
}

class WaveBytes {
public:
    // A chunk whose length field tells the truth; odd bodies get their pad byte.
    WaveBytes& chunk(std::string_view id, const Bytes& body) {
        return chunk_claiming(id, static_cast<uint32_t>(body.size()), body, body.size() % 2 == 1);
    }
    // A chunk whose length field says `length`, whatever the body that follows.
    WaveBytes& chunk_claiming(std::string_view id, uint32_t length, const Bytes& body, bool pad = false) {
        append_id(chunks_, id);
        append_u32(chunks_, length);
        chunks_.insert(chunks_.end(), body.begin(), body.end());
        if (pad) chunks_.push_back(0);
        return *this;
    }
    WaveBytes& raw(const Bytes& bytes) {
        chunks_.insert(chunks_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // "RIFF", the size (true unless given), "WAVE", the chunks.
    Bytes file(std::optional<uint32_t> riff_size = std::nullopt, std::string_view form = "WAVE") const {
        Bytes out;
        append_id(out, "RIFF");
        append_u32(out, riff_size.value_or(static_cast<uint32_t>(4 + chunks_.size())));
        append_id(out, form);
        out.insert(out.end(), chunks_.begin(), chunks_.end());
        return out;
    }

private:
    Bytes chunks_;
};

}  // namespace zentavio::testing
