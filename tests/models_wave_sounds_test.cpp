// The wave sounds the data kit writes beside the program: each one a 16-bit mono PCM
// RIFF/WAVE file whose chunks agree with its size, of a sensible length, audible but not
// clipped, and starting and ending at rest so that it plays (and loops) without a pop.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/TextList.h"
#include "models/Manifest.h"

using namespace orv;

namespace {

std::string binDir() {
    const char* env = std::getenv("ORV_BIN_DIR");
    return env && *env ? env : ORV_BIN_DIR;
}

uint32_t le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
    return v;
}

TEST(WaveSounds, EverySoundIsAPlayableWaveFile) {
    ASSERT_EQ(waveSoundFiles().size(), 6u);
    for (const std::string& name : waveSoundFiles()) {
        SCOPED_TRACE(name);
        std::string b;
        ASSERT_TRUE(readFileBytes(binDir() + "/" + name, b));
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(b.substr(0, 4), "RIFF");
        EXPECT_EQ(le(b, 4, 4), b.size() - 8);
        EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(le(b, 16, 4), 16u);
        EXPECT_EQ(le(b, 20, 2), 1u);       // PCM
        EXPECT_EQ(le(b, 22, 2), 1u);       // mono
        EXPECT_EQ(le(b, 24, 4), 22050u);
        EXPECT_EQ(le(b, 28, 4), 44100u);   // bytes per second
        EXPECT_EQ(le(b, 32, 2), 2u);
        EXPECT_EQ(le(b, 34, 2), 16u);
        ASSERT_EQ(b.substr(36, 4), "data");
        const uint32_t bytes = le(b, 40, 4);
        ASSERT_EQ(bytes, b.size() - 44);
        ASSERT_EQ(bytes % 2, 0u);
        const size_t n = bytes / 2;
        EXPECT_GE(n, 22050u / 50) << "shorter than 20 ms";
        EXPECT_LE(n, 22050u * 2) << "longer than 2 s";
        int peak = 0;
        for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(static_cast<int16_t>(le(b, 44 + 2 * i, 2))));
        EXPECT_GT(peak, 2000) << "hardly audible";
        EXPECT_LT(peak, 30000) << "clipped";
        EXPECT_LT(std::abs(static_cast<int16_t>(le(b, 44, 2))), 500);
        EXPECT_LT(std::abs(static_cast<int16_t>(le(b, b.size() - 2, 2))), 500);
    }
}

}  // namespace
