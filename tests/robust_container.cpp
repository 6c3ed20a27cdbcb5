// Random and mutated input to the container readers and the PNG loader: they must
// refuse or accept, never crash or read out of bounds (this also runs under ASan).
#include <gtest/gtest.h>
#include <zlib.h>

#include "core/Rng.h"
#include "display/Canvas.h"
#include "files/ScrambledPicture.h"
#include "files/TextList.h"

using namespace orv;

namespace {

// The length runs from 0 to maxLength inclusive, and each byte is uniform over 0..255.
std::string randomBytes(Rng& rng, size_t maxLength) {
    std::string s(rng.below(static_cast<uint32_t>(maxLength) + 1), '\0');
    for (auto& c : s) c = static_cast<char>(rng.below(256));
    return s;
}

// Flips, inserts, deletes or cuts a few bytes.
std::string mutate(std::string s, Rng& rng) {
    // One to four edits are made; pos is drawn before the edit kind, so on an empty string only
    // the insert changes anything.
    const int edits = 1 + static_cast<int>(rng.below(4));
    for (int e = 0; e < edits; ++e) {
        const uint32_t pos = s.empty() ? 0 : rng.below(static_cast<uint32_t>(s.size()));
        switch (rng.below(4)) {
            case 0:
                if (!s.empty()) s[pos] = static_cast<char>(rng.below(256));
                break;
            case 1: s.insert(s.begin() + pos, static_cast<char>(rng.below(256))); break;
            case 2:
                if (!s.empty()) s.erase(s.begin() + pos);
                break;
            // Resizing to pos, which is below the size, cuts off every byte from pos onwards.
            default: s.resize(pos); break;
        }
    }
    return s;
}

// Changes a byte inside one chunk of a PNG and fixes that chunk's CRC, so the damage
// gets past the checksum into the header, decompression and row filters.
std::string mutateChunk(std::string png, Rng& rng) {
    std::vector<size_t> starts;   // offset of each chunk's length field
    // The walk starts after the 8-byte signature; a chunk is 4 length bytes, 4 type bytes, its
    // data and 4 CRC bytes, hence 12 + length, and the walk stops at the first chunk whose stated
    // length runs past the end.
    for (size_t pos = 8; pos + 12 <= png.size();) {
        const auto* p = reinterpret_cast<const unsigned char*>(png.data() + pos);
        const size_t length = (size_t{p[0]} << 24) | (size_t{p[1]} << 16) | (size_t{p[2]} << 8) | p[3];
        if (length > png.size() - pos - 12) break;
        starts.push_back(pos);
        pos += 12 + length;
    }
    if (starts.empty()) return png;
    const size_t at = starts[rng.below(static_cast<uint32_t>(starts.size()))];
    const auto* p = reinterpret_cast<const unsigned char*>(png.data() + at);
    const size_t length = (size_t{p[0]} << 24) | (size_t{p[1]} << 16) | (size_t{p[2]} << 8) | p[3];
    // A chunk with no data has no byte to change, so the PNG is returned unchanged.
    if (length == 0) return png;
    png[at + 8 + rng.below(static_cast<uint32_t>(length))] = static_cast<char>(rng.below(256));
    // The CRC covers the type and data, starting 4 bytes after the length field, and is stored
    // big-endian right after the data; for a 13-byte chunk at offset 8 it covers bytes 12..28 and
    // is written to bytes 29..32.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), static_cast<uInt>(length + 4));
    for (int i = 0; i < 4; ++i) png[at + 8 + length + static_cast<size_t>(i)] = static_cast<char>((crc >> (24 - 8 * i)) & 255);
    return png;
}

std::string scrambled(std::string s) {
    scrambleBytes(s);
    return s;
}

}  // namespace

TEST(RobustContainer, RandomAndMutatedTextLists) {
    Rng rng(20261212);
    // The valid list includes an empty line and one that starts with high and control bytes.
    const std::string valid = encodeTextList({"000 10~20~", "", "<35>", "002 7", "\xFF\x01 tail"});
    for (int i = 0; i < 6000; ++i) {
        std::string bytes;
        // Cases rotate over pure noise, a scrambled "NeWe" prefix with a number up to 399 followed
        // by noise, and mutations of the valid encoding, 2000 of each.
        switch (i % 3) {
            case 0: bytes = randomBytes(rng, 300); break;
            case 1:
                bytes = scrambled("NeWe\r" + std::to_string(rng.below(400)) + "\r") + randomBytes(rng, 300);
                break;
            default: bytes = mutate(valid, rng); break;
        }
        TextList list;
        // Any accepted input must give a nonempty list that encodes and decodes back to itself.
        if (decodeTextList(bytes, list)) {
            ASSERT_FALSE(list.empty());
            // Whatever was read survives a round trip.
            TextList back;
            ASSERT_TRUE(decodeTextList(encodeTextList(list), back));
            ASSERT_EQ(back, list);
        }
    }
}

TEST(RobustContainer, HelpersOnRandomText) {
    Rng rng(7);
    for (int i = 0; i < 4000; ++i) {
        const std::string text = randomBytes(rng, 60);
        TextList list = splitLines(text);
        // After cleaning, each line left must be nonempty, must not end in a space and must hold
        // no "//" or tab.
        cleanList(list);
        for (const auto& line : list) {
            ASSERT_FALSE(line.empty());
            ASSERT_NE(line.back(), ' ');
            ASSERT_EQ(line.find("//"), std::string::npos);
            ASSERT_EQ(line.find('\t'), std::string::npos);
        }
        (void)recordField(text, static_cast<int>(rng.below(8)) - 1);
        std::string rest;
        // Whatever the text, lineKey must give a key within -1..999.
        const int key = lineKey(text, &rest);
        ASSERT_GE(key, -1);
        ASSERT_LE(key, 999);
        (void)hexToInt(text, 0);
    }
}

TEST(RobustContainer, RandomAndMutatedPictures) {
    Rng rng(99);
    Canvas source(9, 6, rgb(1, 2, 3));
    source.fillRect(2, 2, 7, 5, 0x7F102030u);
    std::string valid;
    ASSERT_TRUE(encodePng(source, valid));
    // The first 8 bytes of the valid encoding are the PNG signature, so case 1 inputs begin like a
    // PNG and their noise falls where the chunks would be.
    const std::string signature = valid.substr(0, 8);
    int decoded = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string bytes;
        // Each of the four kinds of input gets 1000 rounds.
        switch (i % 4) {
            case 0: bytes = randomBytes(rng, 200); break;
            case 1: bytes = signature + randomBytes(rng, 200); break;
            case 2: bytes = mutate(valid, rng); break;
            default: bytes = mutateChunk(valid, rng); break;
        }
        Canvas picture;
        if (decodePng(bytes, picture)) {
            ++decoded;
            ASSERT_GT(picture.width(), 0);
            ASSERT_LE(picture.width(), kMaxPictureSide);
            // A decoded picture must hold exactly width times height pixels.
            ASSERT_EQ(picture.pixels().size(), static_cast<size_t>(picture.width()) * picture.height());
        }
        Canvas other;
        (void)decodeScrambledPicture(bytes, other);
    }
    // Some chunk mutations (a changed pixel value) still decode; most input is refused.
    EXPECT_GT(decoded, 0);
    // At least one of the 4000 inputs must be refused.
    EXPECT_LT(decoded, 4000);
}
