/*
 * Tests the PE resource reader and the resource library that is built on it. The reader must parse
 * generated PE32 and PE32+ images and find resources by type and name, ignoring case. It must
 * refuse images with damaged headers and leave itself unparsed. Entries pointing outside the
 * resource section must make lookups fail without reading out of bounds. The library tests write
 * images to a temporary folder, then load them, decode bitmaps, release them, and fail to load
 * missing or damaged files.
 */
#include <gtest/gtest.h>

#include <functional>

#include "files/DibImage.h"
#include "files/PeResources.h"
#include "platform/ResourceLibrary.h"
#include "support/ImageFixtures.h"
#include "support/TempFolder.h"

using namespace orv;
using orv::test::makePeImage;
using orv::test::PeResource;

namespace {

// Fields are type, name, numeric id and data. Type 2 entries are bitmaps and type 3 is not, and
// the entry with an empty name is listed under its id as "#101".
std::vector<PeResource> sampleResources() {
    return {
        {2, "HPM", 0, "miniature"},
        {2, "HP35HPO2", 0, "switch"},
        {3, "HPM", 0, "an icon, not a bitmap"},
        {2, "", 101, "numbered"},
    };
}

// Writes v little-endian over the four bytes starting at at; the string must already hold at + 4
// bytes.
void setLe32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

TEST(PeResources, FindsBitmapsByNameIgnoringCaseInBothImageKinds) {
    for (bool pe32plus : {true, false}) {
        const std::string image = makePeImage(sampleResources(), pe32plus);
        PeResources pe;
        std::string error;
        ASSERT_TRUE(pe.parse(image, &error)) << error;
        std::string_view data;
        ASSERT_TRUE(pe.findBitmap("HPM", data));
        EXPECT_EQ(data, "miniature");
        ASSERT_TRUE(pe.findBitmap("hp35hpo2", data));
        EXPECT_EQ(data, "switch");
        ASSERT_TRUE(pe.find(3, "hpm", data));
        EXPECT_EQ(data, "an icon, not a bitmap");
        // A name that is a prefix or an extension of a stored name must not match, so the
        // comparison covers the whole name.
        EXPECT_FALSE(pe.findBitmap("HP35HPO", data));
        EXPECT_FALSE(pe.findBitmap("HP35HPO22", data));
        EXPECT_FALSE(pe.findBitmap("", data));
        EXPECT_FALSE(pe.find(14, "HPM", data));
        // The names come back in the fixture's order, and the type 3 entry is left out because
        // only bitmaps are listed.
        EXPECT_EQ(pe.bitmapNames(), (std::vector<std::string>{"HPM", "HP35HPO2", "#101"}));
    }
}

TEST(PeResources, ImageWithoutResourcesParsesAndHasNone) {
    PeResources pe;
    ASSERT_TRUE(pe.parse(makePeImage({})));
    std::string_view data;
    EXPECT_FALSE(pe.findBitmap("HPM", data));
    EXPECT_TRUE(pe.bitmapNames().empty());
}

// Every damaged image must fail to parse with a message and leave the reader reporting parsed() as
// false.
TEST(PeResources, RefusesDamagedHeaders) {
    const std::string good = makePeImage(sampleResources());
    // Offsets in the fixture: PE header at 0x40, optional header at 0x58, section
    // table at 0x148, resource section at 0x200.
    auto damaged = [&](auto change) {
        std::string s = good;
        change(s);
        return s;
    };
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"no MZ", damaged([](std::string& s) { s[0] = 'X'; })},
        {"PE offset past the end", damaged([](std::string& s) { setLe32(s, 0x3C, 0x7FFFFFF0); })},
        {"no PE signature", damaged([](std::string& s) { s[0x41] = 'X'; })},
        {"unknown optional header", damaged([](std::string& s) { s[0x58] = 0x07; })},
        {"optional header longer than the file", damaged([](std::string& s) { s[0x54] = s[0x55] = '\xFF'; })},
        {"section table cut off", good.substr(0, 0x150)},
        {"section data cut off", good.substr(0, good.size() - 1)},
        {"too many sections", damaged([](std::string& s) { s[0x46] = 100; })},
        {"resources outside every section", damaged([](std::string& s) { setLe32(s, 0x58 + 112 + 16, 0x9000); })},
    };
    for (const auto& [what, image] : cases) {
        PeResources pe;
        std::string error;
        EXPECT_FALSE(pe.parse(image, &error)) << what;
        EXPECT_FALSE(error.empty()) << what;
        EXPECT_FALSE(pe.parsed()) << what;
    }
}

// These images still parse, because the damage lies inside the resource tree and only shows when a
// lookup walks it.
TEST(PeResources, EntriesPointingOutsideTheImageAreNotFound) {
    const std::vector<PeResource> one = {{2, "HPM", 0, "pixels"}};
    const std::string good = makePeImage(one);
    // Resource section at file 0x200 / RVA 0x1000: root 24 bytes, type directory 24,
    // language directory 24, data entry at 72.
    const size_t dataEntry = 0x200 + 72;
    const std::vector<std::pair<const char*, std::function<void(std::string&)>>> cases = {
        {"data RVA outside the sections", [&](std::string& s) { setLe32(s, dataEntry, 0x50000); }},
        {"data size past the section", [&](std::string& s) { setLe32(s, dataEntry + 4, 0xFFFFFFF0); }},
        {"name offset past the section", [&](std::string& s) { setLe32(s, 0x200 + 40, 0x80000000u | 0xFFFFF); }},
        {"name length past the section", [&](std::string& s) { s[0x200 + 88] = '\xFF', s[0x200 + 89] = '\x7F'; }},
        {"subdirectory past the section", [&](std::string& s) { setLe32(s, 0x200 + 44, 0x80000000u | 0xFFFF0); }},
        {"entry count past the section", [&](std::string& s) { s[0x200 + 14] = '\xFF', s[0x200 + 15] = '\xFF'; }},
    };
    for (const auto& [what, change] : cases) {
        std::string image = good;
        change(image);
        PeResources pe;
        ASSERT_TRUE(pe.parse(image)) << what;
        std::string_view data;
        EXPECT_FALSE(pe.findBitmap("HPM", data)) << what;
        pe.bitmapNames();   // must not read outside either
    }
}

// Dropping the first 14 bytes of the encoded BMP leaves the packed DIB form that a bitmap resource
// holds.
TEST(ResourceLibrary, LoadsTakesBitmapsAndReleases) {
    test::TempFolder dir;
    Canvas face(5, 4, rgb(10, 20, 30));
    face.setPixel(4, 3, rgb(200, 100, 0));
    const std::string dib = encodeBmp24(face).substr(14);
    const std::string path =
        dir.write("tov35.dll", makePeImage({{2, "HPF2", 0, dib}, {2, "HPBROKEN", 0, "not a bitmap"}}));

    ResourceLibrary lib;
    ASSERT_TRUE(lib.load(path)) << lib.error();
    EXPECT_TRUE(lib.loaded());
    Canvas got;
    ASSERT_TRUE(lib.bitmap("hpf2", got));
    EXPECT_EQ(got, face);
    Canvas untouched(1, 1);
    // A resource that is found but fails to decode must return false, set an error and leave the
    // canvas untouched, the same as a missing name.
    EXPECT_FALSE(lib.bitmap("HPBROKEN", untouched));
    EXPECT_FALSE(lib.error().empty());
    EXPECT_FALSE(lib.bitmap("HPF", untouched));
    EXPECT_EQ(untouched, Canvas(1, 1));
    lib.release();
    EXPECT_FALSE(lib.loaded());
    // Once released, the library returns nothing, even for a name that was found before.
    EXPECT_FALSE(lib.bitmap("HPF2", untouched));
}

TEST(ResourceLibrary, MissingOrDamagedFilesDoNotLoad) {
    test::TempFolder dir;
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"missing", dir.file("tov99.dll")},
        {"a folder", dir.path()},
        {"not a module", dir.write("tov98.dll", "MZ but nothing else")},
        {"empty", dir.write("tov97.dll", "")},
    };
    for (const auto& [what, path] : cases) {
        ResourceLibrary lib;
        EXPECT_FALSE(lib.load(path)) << what;
        EXPECT_FALSE(lib.loaded()) << what;
        EXPECT_FALSE(lib.error().empty()) << what;
    }
    // A failed load drops the library that was loaded before.
    ResourceLibrary lib;
    // A failed load discards the earlier image, so loaded() reports false afterwards.
    ASSERT_TRUE(lib.load(dir.write("tov10.dll", makePeImage({{2, "HPM", 0, "x"}}))));
    EXPECT_FALSE(lib.load(dir.file("tov99.dll")));
    EXPECT_FALSE(lib.loaded());
}
