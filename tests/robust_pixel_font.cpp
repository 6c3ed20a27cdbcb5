// The label font on arbitrary text: malformed UTF-8 and random bytes draw boxes
// without reading past the text, and the drawn pixels stay within the measured width.
#include <gtest/gtest.h>

#include <string>

#include "core/Rng.h"
#include "display/PixelFont.h"

using namespace orv;

namespace {

// The columns [first, last] that hold a lit pixel, -1 when none.
std::pair<int, int> litColumns(const Canvas& c, Rgb ink) {
    int first = -1, last = -1;
    for (int x = 0; x < c.width(); ++x)
        for (int y = 0; y < c.height(); ++y)
            if (c.pixel(x, y) == ink) {
                if (first < 0) first = x;
                last = x;
            }
    return {first, last};
}

TEST(PixelFont, DrawnTextStaysWithinItsMeasuredWidth) {
    const Rgb ink = rgb(255, 255, 255);
    struct Case {
        const char* text;
        int scale;
    };
    for (const Case& k : {Case{"ENTER↑", 1}, Case{"x↔y", 1}, Case{"7", 2}, Case{"x̄", 1}, Case{"√x", 3},
                          Case{"\xE2\x86", 1}, Case{"\xC3", 2}, Case{"\xFF\xFE", 1}}) {
        Canvas c(200, 40, rgb(0, 0, 0));
        const int width = textWidth(k.text, k.scale);
        const int end = drawText(c, 10, 10, k.text, ink, k.scale);
        EXPECT_EQ(end, 10 + width) << k.text;
        const auto [first, last] = litColumns(c, ink);
        ASSERT_GE(first, 10) << k.text << ": nothing drawn";
        EXPECT_LT(last, 10 + width) << k.text;
    }
}

TEST(PixelFont, MalformedBytesCountAsOneCharacterEach) {
    EXPECT_EQ(characterCount("\xE2\x86"), 2);       // a three-byte sequence cut short
    EXPECT_EQ(characterCount("\x80\x80x"), 3);      // stray continuation bytes
    EXPECT_EQ(characterCount("x\xCC\x84"), 1);      // a combining bar adds no character
    EXPECT_EQ(characterCount("√x"), 2);
    // A character the font lacks draws as the same box as a broken byte.
    EXPECT_EQ(textWidth("\xE2\x98\x83"), textWidth("\xFF"));
}

TEST(PixelFont, RandomBytesDrawWithoutReadingPastTheText) {
    Rng rng(1234);
    Canvas c(64, 20, rgb(0, 0, 0));
    for (int i = 0; i < 2000; ++i) {
        std::string text(rng.below(25), '\0');
        for (char& ch : text) ch = static_cast<char>(rng.below(256));
        // An exact-size heap copy, so that a read past the end is seen by the sanitizer.
        const std::string copy(text);
        drawTextCentred(c, -5, -3, 70, 25, copy, rgb(200, 200, 200), 1 + i % 3);
        EXPECT_GE(textWidth(copy, 1), 0);
    }
}

}  // namespace
