/*
 * Tests the DIB decoder against a fixed table of small pictures in every supported bit depth and
 * header kind. Each picture is decoded from both the packed form and the full BMP file form. A
 * second set of damaged or unsupported inputs must fail with a message and leave the target canvas
 * as it was. Two more tests cover a last row without its padding and the round trip through the
 * 24-bit BMP encoder.
 */
#include <gtest/gtest.h>

#include "files/DibImage.h"
#include "support/ImageFixtures.h"

using namespace orv;
using orv::test::DibSpec;
using orv::test::makeBmpFile;
using orv::test::makeDib;

namespace {

// Builds a byte string from int literals; each value is narrowed to char, so 255 becomes the byte
// 0xFF whatever the signedness of char.
std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s.push_back(static_cast<char>(v));
    return s;
}

constexpr Rgb kRed = rgb(255, 0, 0), kGreen = rgb(0, 255, 0), kBlue = rgb(0, 0, 255), kWhite = rgb(255, 255, 255),
              kBlack = rgb(0, 0, 0);

// The positional fields of layout follow the order the refusal test changes them in: width,
// height, bit count, compression, planes, header size, palette, masks, then the stored rows.
struct DecodeCase {
    const char* what;
    DibSpec layout;
    // Expected picture, top row first.
    std::vector<std::vector<Rgb>> expected;
};

// Each fixture is 3 pixels wide (so rows need padding) and 2 high, stored bottom-up
// unless the height is negative.
std::vector<DecodeCase> decodeCases() {
    // Stored rows are listed in file order, so for a positive height the first listed row is the
    // bottom of the picture. In the short-palette case the bottom row is 0,5,0, index 5 has no
    // entry, and the expected bottom row reads white, black, white. Rows of 3 pixels at 24 bits
    // are 9 bytes, padded to 12.
    return {
        {"1 bit, palette", {3, 2, 1, 0, 1, 40, {0x000000, 0xFFFFFF}, {}, {bytes({0b10100000}), bytes({0b01000000})}},
         {{kBlack, kWhite, kBlack}, {kWhite, kBlack, kWhite}}},
        {"4 bits, palette of 3",
         {3, 2, 4, 0, 1, 40, {0xFF0000, 0x00FF00, 0x0000FF}, {}, {bytes({0x01, 0x20}), bytes({0x22, 0x10})}},
         {{kBlue, kBlue, kGreen}, {kRed, kGreen, kBlue}}},
        {"8 bits, top-down",
         {3, -2, 8, 0, 1, 40, {0xFF0000, 0x00FF00, 0x0000FF}, {}, {bytes({0, 1, 2}), bytes({2, 1, 0})}},
         {{kRed, kGreen, kBlue}, {kBlue, kGreen, kRed}}},
        {"8 bits, index beyond a short palette reads black",
         {3, 2, 8, 0, 1, 40, {0xFFFFFF}, {}, {bytes({0, 5, 0}), bytes({0, 0, 0})}},
         {{kWhite, kWhite, kWhite}, {kWhite, kBlack, kWhite}}},
        {"16 bits, 5-5-5",
         {3, 2, 16, 0, 1, 40, {}, {}, {bytes({0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00}), bytes({0xFF, 0x7F, 0, 0, 0, 0})}},
         {{kWhite, kBlack, kBlack}, {kRed, kGreen, kBlue}}},
        {"16 bits, bit fields 5-6-5",
         {3, 2, 16, 3, 1, 40, {}, {0xF800, 0x07E0, 0x001F},
          {bytes({0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00}), bytes({0xFF, 0xFF, 0x10, 0x84, 0, 0})}},
         {{kWhite, rgb(131, 129, 131), kBlack}, {kRed, kGreen, kBlue}}},
        {"24 bits",
         {3, 2, 24, 0, 1, 40, {}, {}, {bytes({0, 0, 255, 0, 255, 0, 255, 0, 0}), bytes({1, 2, 3, 4, 5, 6, 7, 8, 9})}},
         {{rgb(3, 2, 1), rgb(6, 5, 4), rgb(9, 8, 7)}, {kRed, kGreen, kBlue}}},
        {"32 bits, fourth byte ignored",
         {3, 2, 32, 0, 1, 40, {}, {},
          {bytes({0, 0, 255, 0, 0, 255, 0, 77, 255, 0, 0, 255}), bytes({1, 2, 3, 4, 4, 5, 6, 0, 7, 8, 9, 0})}},
         {{rgb(3, 2, 1), rgb(6, 5, 4), rgb(9, 8, 7)}, {kRed, kGreen, kBlue}}},
        {"32 bits, bit fields in a V5 header",
         {3, 2, 32, 3, 1, 124, {}, {0x000000FF, 0x0000FF00, 0x00FF0000},
          {bytes({255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0}), bytes({0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0})}},
         {{kBlack, kWhite, kBlack}, {kRed, kGreen, kBlue}}},
        {"core header, 24 bits", {3, 2, 24, 0, 1, 12, {}, {}, {bytes({0, 0, 0, 0, 0, 0, 255, 255, 255}), bytes({0, 0, 255, 0, 255, 0, 255, 0, 0})}},
         {{kRed, kGreen, kBlue}, {kBlack, kBlack, kWhite}}},
        {"core header, 8 bits with 3-byte palette entries",
         {3, 2, 8, 0, 1, 12, {0xFF0000, 0x00FF00}, {}, {bytes({1, 1, 1}), bytes({0, 1, 0})}},
         {{kRed, kGreen, kRed}, {kGreen, kGreen, kGreen}}},
    };
}

// The ASSERTs return only from this helper, so a size mismatch stops the pixel loop before it
// indexes past the canvas while the calling test goes on.
void expectPicture(const Canvas& c, const std::vector<std::vector<Rgb>>& expected, const char* what) {
    ASSERT_EQ(c.height(), static_cast<int>(expected.size())) << what;
    for (size_t y = 0; y < expected.size(); ++y) {
        ASSERT_EQ(c.width(), static_cast<int>(expected[y].size())) << what;
        for (size_t x = 0; x < expected[y].size(); ++x)
            EXPECT_EQ(c.pixel(static_cast<int>(x), static_cast<int>(y)), expected[y][x])
                << what << " at " << x << "," << y;
    }
}

}  // namespace

// The file form must decode to exactly the packed form's canvas, so the 14-byte file header may
// only lead the decoder to the same DIB.
TEST(DibImage, DecodesEveryBitDepthAsPackedDibAndAsBmpFile) {
    for (const auto& c : decodeCases()) {
        Canvas packed, file;
        std::string error;
        ASSERT_TRUE(decodeDib(makeDib(c.layout), packed, &error)) << c.what << ": " << error;
        expectPicture(packed, c.expected, c.what);
        ASSERT_TRUE(decodeDib(makeBmpFile(c.layout), file, &error)) << c.what << " (file): " << error;
        EXPECT_EQ(file, packed) << c.what;
    }
}

TEST(DibImage, RefusesWhatItCannotShowAndLeavesTheCanvasAlone) {
    // A valid 3 by 2, 24-bit picture of zero bytes; each case below changes one field so that only
    // that field makes the decode fail.
    const DibSpec good{3, 2, 24, 0, 1, 40, {}, {}, {std::string(9, '\0'), std::string(9, '\0')}};
    auto with = [&](auto change) {
        DibSpec s = good;
        change(s);
        return makeDib(s);
    };
    std::string truncated = makeDib(good);
    // One 24-bit row here is 9 pixel bytes plus 3 of padding, so cutting 4 bytes goes past the
    // padding into pixel data.
    truncated.resize(truncated.size() - 4);   // into the first stored row's pixels
    std::string badOffset = makeBmpFile(good);
    // Byte 10 of a BMP file header is the low byte of the pixel data offset; 0xF0 is 240, and the
    // whole file is 14 + 40 + 2 × 12 = 78 bytes.
    badOffset[10] = static_cast<char>(0xF0);   // pixel offset past the end

    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"header only partly there", makeDib(good).substr(0, 20)},
        {"unknown header size", with([](DibSpec& s) { s.headerSize = 41; })},
        {"run-length compression", with([](DibSpec& s) { s.bitCount = 8, s.compression = 1, s.palette = {0}; })},
        {"PNG inside", with([](DibSpec& s) { s.compression = 5; })},
        {"2 bits per pixel", with([](DibSpec& s) { s.bitCount = 2; })},
        {"two planes", with([](DibSpec& s) { s.planes = 2; })},
        {"zero width", with([](DibSpec& s) { s.width = 0; })},
        {"negative width", with([](DibSpec& s) { s.width = -3; })},
        {"absurd height", with([](DibSpec& s) { s.height = 1 << 30; })},
        {"most negative height", with([](DibSpec& s) { s.height = INT32_MIN; })},
        {"bit fields on 24 bits", with([](DibSpec& s) { s.compression = 3, s.masks = {0xFF0000, 0xFF00, 0xFF}; })},
        {"mask with a hole",
         with([](DibSpec& s) { s.bitCount = 32, s.compression = 3, s.masks = {0xF0F000, 0xFF00, 0xFF}; })},
        {"palette over 256 entries", with([](DibSpec& s) { s.bitCount = 8, s.palette.assign(300, 0); })},
        {"pixels cut short", truncated},
        {"file pixel offset past the end", badOffset},
    };
    // The canvas starts as 1 by 1 red so that any partial write or resize on failure shows up in
    // the comparison.
    for (const auto& [what, data] : cases) {
        Canvas c(1, 1, kRed);
        std::string error;
        EXPECT_FALSE(decodeDib(data, c, &error)) << what;
        EXPECT_FALSE(error.empty()) << what;
        EXPECT_EQ(c, Canvas(1, 1, kRed)) << what;
    }
}

// Removing 3 bytes drops only the padding of the last stored row; its 9 pixel bytes are still all
// there, so decoding must succeed.
TEST(DibImage, LastRowMayLackItsPadding) {
    std::string dib = makeDib({3, 2, 24, 0, 1, 40, {}, {}, {std::string(9, '\x10'), std::string(9, '\x20')}});
    dib.resize(dib.size() - 3);
    Canvas c;
    ASSERT_TRUE(decodeDib(dib, c));
    // The second stored row is the top of a bottom-up picture, so pixel (0,0) comes from the 0x20
    // row.
    EXPECT_EQ(c.pixel(0, 0), rgb(0x20, 0x20, 0x20));
}

TEST(DibImage, Encoded24BitFileDecodesToTheSamePicture) {
    // Widths 1 to 5 give 24-bit rows of 3, 6, 9, 12 and 15 bytes, which covers every padding of 0
    // to 3 bytes.
    for (int width : {1, 2, 3, 4, 5}) {
        Canvas picture(width, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x) picture.setPixel(x, y, rgb(x * 50, y * 80, (x + y) * 20));
        const std::string file = encodeBmp24(picture);
        // The expected size is 54 header bytes, 14 for the file header and 40 for the info header,
        // plus 3 padded rows. For width 5 that is 15 bytes rounded up to 16, so 54 + 48 = 102.
        EXPECT_EQ(file.size(), 54u + 3u * ((width * 3 + 3) / 4 * 4)) << width;
        Canvas back;
        ASSERT_TRUE(decodeDib(file, back)) << width;
        EXPECT_EQ(back, picture) << width;
        // Without its file header it is the packed form a bitmap resource holds.
        ASSERT_TRUE(decodeDib(std::string_view(file).substr(14), back)) << width;
        EXPECT_EQ(back, picture) << width;
    }
}
