// The fuzzer's seeds and the cases it found, run on every build: a walk over any of them
// stays inside the file, and one that accepts hands back samples inside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sound/chunk_walk.h"

namespace zentavio::testing {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> saved_inputs() {
    std::vector<fs::path> files;
    for (const char* dir : {"corpus", "cases"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(ZV_FUZZ_DIR) / dir)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    }
    return files;
}

TEST(ChunkWalkFuzzCases, EveryWalkStaysInsideItsFile) {
    const auto files = saved_inputs();
    ASSERT_FALSE(files.empty());
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.filename().string());
        std::ifstream in(path, std::ios::binary);
        // Exactly the file's size, so that the sanitizers see any read past its end.
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        const auto wave = walk_wave_chunks(bytes);
        if (!wave) continue;
        EXPECT_GE(wave->samples.data(), bytes.data());
        EXPECT_LE(wave->samples.data() + wave->samples.size(), bytes.data() + bytes.size());
    }
}

}  // namespace
}  // namespace zentavio::testing
