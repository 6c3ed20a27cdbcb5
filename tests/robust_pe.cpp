// Random and mutated module images and bitmaps for the PE resource and DIB readers:
// they must refuse or accept, never crash or read out of bounds (runs under ASan).
#include <gtest/gtest.h>

#include "core/Rng.h"
#include "files/DibImage.h"
#include "files/PeResources.h"
#include "support/ImageFixtures.h"

using namespace orv;
using orv::test::DibSpec;
using orv::test::makeDib;
using orv::test::makePeImage;

namespace {

// The length is drawn from [0, maxLength] inclusive, so empty strings occur.
std::string randomBytes(Rng& rng, size_t maxLength) {
    std::string s(rng.below(static_cast<uint32_t>(maxLength) + 1), '\0');
    for (auto& c : s) c = static_cast<char>(rng.below(256));
    return s;
}

// Values that tend to sit on the edges of the checks.
uint32_t edgyValue(Rng& rng) {
    // Zero, small header sizes, byte and word boundaries, the signed 32-bit limits, and values
    // near 2^32 that wrap when an offset or size is added to them.
    static const uint32_t values[] = {0, 1, 2, 3, 12, 16, 40, 0x7F, 0xFF, 0x100, 0x1000, 0xFFFF, 0x7FFFFFFF,
                                      0x80000000u, 0x80000010u, 0xFFFFFFF0u, 0xFFFFFFFFu};
    // Half the time the result is a table value, otherwise a full random 32-bit word.
    return rng.below(2) ? values[rng.below(sizeof values / sizeof values[0])] : static_cast<uint32_t>(rng.next());
}

// Overwrites bytes or aligned 16/32-bit fields, or cuts the tail.
std::string mutate(std::string s, Rng& rng) {
    // Between one and four edits; the loop stops early once a cut leaves the string empty.
    const int edits = 1 + static_cast<int>(rng.below(4));
    for (int e = 0; e < edits && !s.empty(); ++e) {
        const uint32_t pos = rng.below(static_cast<uint32_t>(s.size()));
        switch (rng.below(4)) {
            case 0: s[pos] = static_cast<char>(rng.below(256)); break;
            case 1:
            case 2: {
                // The position is rounded down to a multiple of 4 and the low 2 or 4 bytes of the
                // value are written little-endian. Writes stop at the end of the string, so with
                // size 10 and pos 9 the field starts at 8 and only bytes 8 and 9 change.
                const uint32_t at = pos & ~3u, v = edgyValue(rng);
                const int width = rng.below(2) ? 4 : 2;
                for (int i = 0; i < width && at + i < s.size(); ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
                break;
            }
            // A cut keeps only bytes [0, pos).
            default: s.resize(pos); break;
        }
    }
    return s;
}

// Everything a caller may ask of an image; the answers do not matter.
void exercise(std::string_view image) {
    PeResources pe;
    // A refused image ends the exercise; the only requirement is that parsing returns.
    if (!pe.parse(image)) return;
    // Every listed bitmap name is looked up again and, when found, its data is decoded.
    for (const auto& name : pe.bitmapNames()) {
        std::string_view data;
        if (pe.findBitmap(name, data)) {
            Canvas c;
            decodeDib(data, c);
        }
    }
    std::string_view data;
    // Fixed lookups include a name that matches a resource only if case is ignored, and the empty
    // name; the results are ignored.
    for (const char* name : {"HPM", "hpf2", "HP35HPO2", ""}) pe.findBitmap(name, data);
    pe.names(3);
}

std::vector<std::string> sampleDibs() {
    // A 7×5 canvas with only its bottom-right pixel changed, so the last pixel written differs
    // from the fill colour.
    Canvas face(7, 5, rgb(1, 2, 3));
    face.setPixel(6, 4, rgb(200, 100, 50));
    // The second sample drops the first 14 bytes of the BMP file, which is the size of the
    // standard BMP file header, leaving the bare DIB.
    return {
        encodeBmp24(face),
        encodeBmp24(face).substr(14),
        makeDib({3, 2, 1, 0, 1, 40, {0, 0xFFFFFF}, {}, {"\xA0", "\x40"}}),
        makeDib({3, -2, 4, 0, 1, 40, {0xFF0000, 0xFF00, 0xFF}, {}, {"\x01\x20", "\x22\x10"}}),
        makeDib({3, 2, 8, 0, 1, 12, {0xFF0000}, {}, {"\x00\x01\x02", "\x02\x01\x00"}}),
        makeDib({2, 2, 16, 3, 1, 40, {}, {0xF800, 0x07E0, 0x1F}, {"\x00\xF8\xE0\x07", "\x1F\x00\xFF\xFF"}}),
        makeDib({2, 1, 32, 3, 1, 124, {}, {0xFF, 0xFF00, 0xFF0000}, {std::string(8, '\x7F')}}),
    };
}

std::vector<std::string> sampleImages() {
    // Type 2 is the bitmap resource type and type 3 the icon type in PE resources, so the icon
    // entry's text must never be taken for a bitmap; the last entry has an empty name.
    const std::vector<orv::test::PeResource> resources = {
        {2, "HPM", 0, sampleDibs()[1]},
        {2, "HPF2", 0, sampleDibs()[3]},
        {3, "ICON", 0, "not a bitmap"},
        {2, "", 7, sampleDibs()[5]},
    };
    // The same resources are built once with the flag set and once without, plus an image with no
    // resources at all.
    return {makePeImage(resources, true), makePeImage(resources, false), makePeImage({}, true)};
}

}  // namespace

TEST(RobustPe, RandomBytesAreRefusedOrReadSafely) {
    Rng rng(0x9E5011);
    for (int i = 0; i < 3000; ++i) {
        std::string s = randomBytes(rng, 700);
        // Often give it a plausible start so the deeper checks are reached.
        if (s.size() >= 0x48 && rng.below(2)) {
            s[0] = 'M', s[1] = 'Z';
            // The header offset is drawn below size - 0x44 and rounded down to a multiple of 8,
            // then written little-endian at 0x3C, the MZ field that locates the PE header.
            const uint32_t pe = rng.below(static_cast<uint32_t>(s.size() - 0x44)) & ~7u;
            for (int k = 0; k < 4; ++k) s[0x3C + k] = static_cast<char>((pe >> (8 * k)) & 0xFF);
            // The four-byte "PE\0\0" signature is written at that offset when it fits in the
            // string.
            if (pe + 4 <= s.size()) s.replace(pe, 4, std::string("PE\0\0", 4));
        }
        exercise(s);
        Canvas c;
        // The raw bytes also go straight to the DIB decoder, whether or not the PE reader accepted
        // them.
        decodeDib(s, c);
    }
}

TEST(RobustPe, MutatedImagesAreRefusedOrReadSafely) {
    Rng rng(0x5EC7104);
    const auto images = sampleImages();
    // 6000 rounds, each mutating a sample image picked at random.
    for (int i = 0; i < 6000; ++i) exercise(mutate(images[rng.below(static_cast<uint32_t>(images.size()))], rng));
    // Every cut of a whole image.
    for (size_t n = 0; n <= images[0].size(); ++n) exercise(std::string_view(images[0]).substr(0, n));
}

TEST(RobustPe, MutatedBitmapsAreRefusedOrDecodedSafely) {
    Rng rng(0xD1B);
    const auto dibs = sampleDibs();
    for (int i = 0; i < 20000; ++i) {
        Canvas c;
        std::string error;
        const std::string s = mutate(dibs[rng.below(static_cast<uint32_t>(dibs.size()))], rng);
        // An accepted bitmap must have positive dimensions and at most kDibMaxPixels pixels; the
        // product is taken in long long so that a large width times height cannot overflow int.
        if (decodeDib(s, c, &error)) {
            EXPECT_GT(c.width(), 0);
            EXPECT_GT(c.height(), 0);
            EXPECT_LE(static_cast<long long>(c.width()) * c.height(), kDibMaxPixels);
        } else {
            // A refused bitmap must come with error text.
            EXPECT_FALSE(error.empty());
        }
    }
    // Each sample is decoded at every prefix length from 0 up to its full size, without asking for
    // an error message.
    for (const auto& dib : dibs)
        for (size_t n = 0; n <= dib.size(); ++n) {
            Canvas c;
            decodeDib(std::string_view(dib).substr(0, n), c);
        }
}
