// The chunk walk over byte buffers: what it finds in well-formed files, and that a
// damaged file is rejected without a read outside its bytes.
#include "sound/chunk_walk.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/wave_bytes.h"

namespace zentavio::testing {
namespace {

// Ten bytes, an even length, so no pad byte follows the data; most cases expect exactly these
// bytes back as the samples.
const Bytes payload = sample_pattern(10);
// Format bodies without an extension, one mono and one stereo, so a case can tell which format
// chunk the walk picked.
const Bytes mono_22k = pcm_format(1, 22050, 16);
const Bytes stereo_44k = pcm_format(2, 44100, 16);

// Expected fields of a found wave; extra_size and samples default to the common case, so most
// entries give only channels, rate and bits.
struct Found {
    uint16_t channels;
    uint32_t rate;
    uint16_t bits;
    uint16_t extra_size = 0;
    Bytes samples = payload;
};

struct WalkCase {
    std::string name;
    Bytes file;
    std::optional<Found> found;  // none: rejected
};

// Lets gtest print a failing case by its name rather than its bytes.
std::ostream& operator<<(std::ostream& out, const WalkCase& c) { return out << c.name; }

const std::optional<Found> rejected = std::nullopt;

// Takes the bytes by value and overwrites one of them; NotRiff uses it to change the fourth byte
// of the RIFF tag.
Bytes with_byte(Bytes bytes, size_t at, uint8_t value) {
    bytes[at] = value;
    return bytes;
}

// Two cases turn on arithmetic: for RiffSizeCutsTheDataShort, the RIFF size of 40 covers the
// 4-byte WAVE tag, the 24-byte format chunk, the 8-byte data header and only 4 of the 10 sample
// bytes. For the last two junk lengths, 0xFFFFFFFF plus its pad byte overflows 32 bits, and
// 0xFFFFFFF0 added to the current offset wraps a 32-bit offset.
std::vector<WalkCase> walk_cases() {
    // A LIST body holding INFO and one ISFT subchunk whose length of 2 covers 'z' and its
    // terminator: 14 bytes in all, so no pad.
    const Bytes list = {'I', 'N', 'F', 'O', 'I', 'S', 'F', 'T', 2, 0, 0, 0, 'z', 0};
    // A 40-byte format body; offset 16, just after the 16 PCM bytes, is the extension size, set
    // here to 22 so the walk must report it as extra_size.
    Bytes extensible = pcm_format(2, 44100, 16, 40);
    extensible[16] = 22;  // size of the extension
    // A 14-byte format body ends just before bits_per_sample, which is why bits reads 0 there,
    // while 13 bytes is rejected; a RIFF size of 0xFFFFFFFF beyond the buffer must be clipped to
    // the real end.
    return {
        // --- Found
        {"PlainPcm", WaveBytes{}.chunk("fmt ", mono_22k).chunk("data", payload).file(), Found{1, 22050, 16}},
        {"ExtraChunksBeforeAndAfterData",
         WaveBytes{}
             .chunk("fmt ", mono_22k)
             .chunk("LIST", list)
             .chunk("data", payload)
             .chunk("smpl", Bytes(60))
             .file(),
         Found{1, 22050, 16}},
        {"OddChunkBeforeDataIsFollowedByItsPadByte",
         WaveBytes{}
             .chunk("fmt ", mono_22k)
             .chunk("junk", Bytes{1, 2, 3, 4, 5})
             .chunk("data", payload)
             .file(),
         Found{1, 22050, 16}},
        {"OddDataAtTheVeryEnd",
         WaveBytes{}.chunk("fmt ", mono_22k).chunk_claiming("data", 9, sample_pattern(9)).file(),
         Found{1, 22050, 16, 0, sample_pattern(9)}},
        {"ShortestFormatLeavesBitsZero",
         WaveBytes{}.chunk("fmt ", pcm_format(1, 11025, 8, 14)).chunk("data", payload).file(),
         Found{1, 11025, 0}},
        {"LongFormatFillsTheWholeRecord", WaveBytes{}.chunk("fmt ", extensible).chunk("data", payload).file(),
         Found{2, 44100, 16, 22}},
        {"DataBeforeFormat", WaveBytes{}.chunk("data", payload).chunk("fmt ", stereo_44k).file(),
         Found{2, 44100, 16}},
        {"FirstFormatCounts",
         WaveBytes{}.chunk("fmt ", mono_22k).chunk("fmt ", stereo_44k).chunk("data", payload).file(),
         Found{1, 22050, 16}},
        {"RiffSizeBeyondTheBytesIsWalkedToTheRealEnd",
         WaveBytes{}.chunk("fmt ", mono_22k).chunk("data", payload).file(0xFFFFFFFF), Found{1, 22050, 16}},
        {"DamageAfterBothChunksIsNeverReached",
         WaveBytes{}
             .chunk("fmt ", mono_22k)
             .chunk("data", payload)
             .chunk_claiming("smpl", 1000, Bytes(8))
             .file(),
         Found{1, 22050, 16}},
        // --- Rejected
        {"Empty", {}, rejected},
        {"ShorterThanTheRiffHeader", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V'}, rejected},
        {"NotRiff", with_byte(WaveBytes{}.chunk("fmt ", mono_22k).chunk("data", payload).file(), 3, 'X'),
         rejected},
        {"NotWave", WaveBytes{}.chunk("fmt ", mono_22k).chunk("data", payload).file(std::nullopt, "AVI "),
         rejected},
        {"FormatShorterThan14Bytes",
         WaveBytes{}.chunk("fmt ", pcm_format(1, 22050, 16, 13)).chunk("data", payload).file(), rejected},
        {"NoData", WaveBytes{}.chunk("fmt ", mono_22k).chunk("LIST", list).file(), rejected},
        {"NoFormat", WaveBytes{}.chunk("data", payload).file(), rejected},
        {"DataLongerThanWhatRemains",
         WaveBytes{}.chunk("fmt ", mono_22k).chunk_claiming("data", 1000, payload).file(), rejected},
        {"RiffSizeCutsTheDataShort",
         WaveBytes{}.chunk("fmt ", mono_22k).chunk("data", payload).file(4 + 24 + 8 + 4), rejected},
        {"RiffSizeTooSmallForAnyChunk", WaveBytes{}.chunk("fmt ", mono_22k).chunk("data", payload).file(0),
         rejected},
        {"FormatRunsPastTheEnd", WaveBytes{}.chunk_claiming("fmt ", 16, Bytes(6)).file(), rejected},
        {"LengthThatOverflowsWhenPadded",
         WaveBytes{}
             .chunk("fmt ", mono_22k)
             .chunk_claiming("junk", 0xFFFFFFFF, Bytes(4))
             .chunk("data", payload)
             .file(0xFFFFFFFF),
         rejected},
        {"LengthThatWrapsAThirtyTwoBitOffset",
         WaveBytes{}
             .chunk("fmt ", mono_22k)
             .chunk_claiming("junk", 0xFFFFFFF0, Bytes{})
             .chunk("data", payload)
             .file(0xFFFFFFFF),
         rejected},
        {"ChunkHeaderCutShort", WaveBytes{}.chunk("fmt ", mono_22k).raw(Bytes{'d', 'a', 't', 'a', 10}).file(),
         rejected},
    };
}

// Parameterised over walk_cases(); each case becomes its own test.
class ChunkWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(ChunkWalk, FindsTheFormatAndSamplesOrRejects) {
    const WalkCase& c = GetParam();
    // An exact-size copy, so that the sanitizers see any read past the end.
    const Bytes file = c.file;
    const auto wave = walk_wave_chunks(file);
    // Asserting rather than expecting ensures c.found is never dereferenced for a case that should
    // have been rejected.
    ASSERT_EQ(wave.has_value(), c.found.has_value());
    if (!wave) return;
    // Every accepted case is built with PCM format tag 1.
    EXPECT_EQ(wave->format.format_tag, 1);
    EXPECT_EQ(wave->format.channels, c.found->channels);
    EXPECT_EQ(wave->format.samples_per_second, c.found->rate);
    EXPECT_EQ(wave->format.bits_per_sample, c.found->bits);
    EXPECT_EQ(wave->format.extra_size, c.found->extra_size);
    // The span is copied into Bytes so its contents can be compared with the expected samples.
    EXPECT_EQ(Bytes(wave->samples.begin(), wave->samples.end()), c.found->samples);
    // Together with the next line, this checks that the samples are a view lying entirely inside
    // the file buffer.
    EXPECT_GE(wave->samples.data(), file.data());
    EXPECT_LE(wave->samples.data() + wave->samples.size(), file.data() + file.size());
}

// The case name becomes the test name, so names must stay unique and usable as gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, ChunkWalk, ::testing::ValuesIn(walk_cases()),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zentavio::testing
