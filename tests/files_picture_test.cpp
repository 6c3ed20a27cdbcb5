// PNG pictures through libpng, plain and scrambled, and the scramble operation.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

#include "files/ScrambleFile.h"
#include "files/ScrambledPicture.h"
#include "files/TextList.h"
#include "support/TempFolder.h"

using namespace orv;
using orv::test::TempFolder;

namespace {

Canvas sample(bool withAlpha) {
    Canvas c(7, 5, rgb(10, 20, 30));
    c.fillRect(1, 1, 4, 3, rgb(255, 0, 128));
    c.setPixel(6, 4, rgb(1, 2, 3));
    if (withAlpha) c.setPixel(0, 0, 0x80FF8040u);
    return c;
}

// Writes a picture in another colour layout through libpng's own simplified writer.
std::string pngWithFormat(png_uint_32 format, int width, int height, const std::vector<unsigned char>& pixels,
                          const std::vector<unsigned char>* colormap = nullptr, int colormapEntries = 0) {
    // The simplified libpng API needs the version set and everything else zeroed. Row stride 0
    // means packed rows of width times channel bytes.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    image.colormap_entries = static_cast<png_uint_32>(colormapEntries);
    png_alloc_size_t size = 0;
    const void* map = colormap ? colormap->data() : nullptr;
    // First asks for the exact encoded size, then writes into a buffer of that size and trims the
    // buffer to the bytes actually written.
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, map));
    std::string bytes(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, map));
    bytes.resize(size);
    return bytes;
}

}  // namespace

TEST(Picture, EncodeDecodeRoundTrips) {
    // The round trip must keep every pixel, and with alpha the half-transparent pixel must come
    // back unchanged.
    for (bool alpha : {false, true}) {
        const Canvas original = sample(alpha);
        std::string bytes;
        ASSERT_TRUE(encodePng(original, bytes));
        Canvas back;
        ASSERT_TRUE(decodePng(bytes, back));
        EXPECT_EQ(back, original) << "alpha " << alpha;
    }
}

TEST(Picture, SaveAndLoadPlainAndScrambledFiles) {
    TempFolder dir;
    const Canvas original = sample(false);
    ASSERT_TRUE(savePng(original, dir.file("plain.png")));
    ASSERT_TRUE(saveScrambledPicture(original, dir.file("Clas.dat")));

    Canvas plain, unscrambled;
    ASSERT_TRUE(loadPngFile(dir.file("plain.png"), plain));
    ASSERT_TRUE(loadScrambledPicture(dir.file("Clas.dat"), unscrambled));
    EXPECT_EQ(plain, original);
    EXPECT_EQ(unscrambled, original);

    // Each form is refused by the other's loader.
    Canvas wrong;
    // Each loader refuses the other's file, so the scrambled form cannot pass as a PNG and plain
    // PNG bytes fail after unscrambling.
    EXPECT_FALSE(loadPngFile(dir.file("Clas.dat"), wrong));
    EXPECT_FALSE(loadScrambledPicture(dir.file("plain.png"), wrong));
}

TEST(Picture, OtherColourLayoutsBecomeOpaqueRgb) {
    // Grey: one byte per pixel.
    Canvas grey;
    ASSERT_TRUE(decodePng(pngWithFormat(PNG_FORMAT_GRAY, 2, 1, {0, 200}), grey));
    EXPECT_EQ(grey.pixel(0, 0), rgb(0, 0, 0));
    EXPECT_EQ(grey.pixel(1, 0), rgb(200, 200, 200));

    // Palette with a transparent entry.
    const std::vector<unsigned char> map = {255, 0, 0, 255, 0, 0, 255, 0};
    Canvas indexed;
    ASSERT_TRUE(decodePng(pngWithFormat(PNG_FORMAT_RGBA_COLORMAP, 2, 1, {0, 1}, &map, 2), indexed));
    EXPECT_EQ(indexed.pixel(0, 0), rgb(255, 0, 0));
    EXPECT_EQ(indexed.pixel(1, 0) >> 24, 0u);
}

TEST(Picture, BadDataIsRefusedAndTheTargetKept) {
    std::string good;
    ASSERT_TRUE(encodePng(sample(false), good));
    const std::string cases[] = {
        "",
        "not a picture at all",
        good.substr(0, 8),                  // signature only
        good.substr(0, good.size() / 2),    // cut in the pixel data
        good.substr(0, 40),                 // cut in the header chunk
    };
    // Each bad input must fail with a message and leave a pre-filled 3 by 3 canvas exactly as it
    // was.
    const Canvas before(3, 3, rgb(9, 9, 9));
    for (const auto& bytes : cases) {
        Canvas target = before;
        std::string error;
        EXPECT_FALSE(decodePng(bytes, target, &error)) << bytes.size() << " bytes";
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(target, before);
    }
    Canvas target;
    EXPECT_FALSE(loadScrambledPicture("/no/such/picture.dat", target));
}

TEST(Picture, AbsurdSizesAreRefused) {
    // One grey byte per pixel, so a row one wider than kMaxPictureSide needs kMaxPictureSide + 1
    // bytes. The decoder must refuse it by size and leave the target empty.
    const std::vector<unsigned char> wide(static_cast<size_t>(kMaxPictureSide) + 1, 0);
    Canvas target;
    std::string error;
    EXPECT_FALSE(decodePng(pngWithFormat(PNG_FORMAT_GRAY, kMaxPictureSide + 1, 1, wide), target, &error));
    EXPECT_TRUE(target.empty());
    std::string bytes;
    // An empty canvas has nothing to encode and must be refused.
    EXPECT_FALSE(encodePng(Canvas(), bytes));
}

TEST(ScrambleFile, ScramblingTwiceRestoresTheFile) {
    TempFolder dir;
    std::string original;
    // All 256 byte values, so scrambling must be its own inverse for every possible byte.
    for (int i = 0; i < 256; ++i) original += static_cast<char>(i);
    dir.write("in.bin", original);
    EXPECT_EQ(scrambleFile(dir.file("in.bin"), dir.file("mid.bin")), "");
    std::string expected = original;
    scrambleBytes(expected);
    EXPECT_EQ(dir.read("mid.bin"), expected);
    EXPECT_EQ(scrambleFile(dir.file("mid.bin"), dir.file("out.bin")), "");
    EXPECT_EQ(dir.read("out.bin"), original);
    // In place works too: the source is read whole before the result replaces it.
    EXPECT_EQ(scrambleFile(dir.file("out.bin"), dir.file("out.bin")), "");
    EXPECT_EQ(dir.read("out.bin"), expected);
}

TEST(ScrambleFile, FailuresGiveTheirMessagesAndKeepTheDestination) {
    TempFolder dir;
    dir.write("dest.bin", "precious");
    // Every failure returns its fixed message and must not touch an existing destination.
    EXPECT_EQ(scrambleFile(dir.file("missing.bin"), dir.file("dest.bin")), "Error: Loading File");
    EXPECT_EQ(dir.read("dest.bin"), "precious");
    dir.write("in.bin", "x");
    EXPECT_EQ(scrambleFile(dir.file("in.bin"), dir.file("no/such/dest.bin")), "Error: OutStream");
    std::filesystem::create_directory(dir.file("folder"));
    EXPECT_EQ(scrambleFile(dir.file("folder"), dir.file("dest.bin")), "Error: Loading File");
    // A folder as destination fails at the writing step and must still be a folder afterwards.
    EXPECT_EQ(scrambleFile(dir.file("in.bin"), dir.file("folder")), "Error: Writing File");
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder")));
}
