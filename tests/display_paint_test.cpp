// Pixel geometry of the display: segments, dots, comma marks and radix marks.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "display/DisplayCodes.h"
#include "display/DisplayPaint.h"
#include "display/DisplayRender.h"
#include "support/DisplayRig.h"

namespace orv {
namespace {

using Pixels = std::set<std::pair<int, int>>;
// A pure red pen on black lets lit() find drawn pixels by exact colour.
constexpr Rgb kPen = rgb(255, 0, 0);
constexpr Rgb kBack = rgb(0, 0, 0);

// Scans the whole canvas, so comparing sets catches both missing and stray pixels.
Pixels lit(const Canvas& c, Rgb pen = kPen) {
    Pixels p;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) == pen) p.insert({x, y});
    return p;
}

// run and column give inclusive ranges, so run(3, 6, 0) is four pixels.
Pixels run(int x0, int x1, int y) {
    Pixels p;
    for (int x = x0; x <= x1; ++x) p.insert({x, y});
    return p;
}
Pixels column(int x, int y0, int y1) {
    Pixels p;
    for (int y = y0; y <= y1; ++y) p.insert({x, y});
    return p;
}
// Set union, taking the left side by value so shapes can be written as sums.
Pixels operator+(Pixels a, const Pixels& b) {
    a.insert(b.begin(), b.end());
    return a;
}

struct SegmentCase {
    uint8_t segment;
    Pixels pixels;   // for a cell at x = 2 with w = 5, H = 10
};

TEST(Paint, EachSegmentOnItsOwn) {
    // At x = 2 and w = 5, the horizontal segments span x+1..x+w-1 (3..6) and the verticals sit at
    // x (2) or x+w (7). b covers rows 1..4, c rows 6..9, g row 5 and d row H (10). a and d each
    // add one corner pixel at x, and f starts a row lower than b.
    const SegmentCase cases[] = {
        {kSegA, run(3, 6, 0) + Pixels{{2, 1}}},
        {kSegB, column(7, 1, 4)},
        {kSegC, column(7, 6, 9)},
        {kSegD, run(3, 6, 10) + Pixels{{2, 9}}},
        {kSegE, column(2, 6, 9)},
        {kSegF, column(2, 2, 4)},
        {kSegG, run(3, 6, 5)},
    };
    for (const auto& c : cases) {
        Canvas canvas(20, 15, kBack);
        paintSegments(canvas, 2, c.segment, 5, 10, kPen);
        EXPECT_EQ(lit(canvas), c.pixels) << "segment bit " << int(c.segment);
    }
}

TEST(Paint, GlyphsWithTheWideSegments) {
    Canvas canvas(20, 15, kBack);
    paintCode(canvas, 0, '1', 6, kPen);   // b and c, w = 6, H = 12
    // paintCode takes only w; with w = 6 the rows show a height of 12, and the right segments land
    // at x + w.
    EXPECT_EQ(lit(canvas), column(6, 1, 5) + column(6, 7, 11));
}

TEST(Paint, StandAlonePointAndColon) {
    Canvas point(15, 15, kBack), colon(15, 15, kBack);
    paintCode(point, 0, 'P', 5, kPen);
    paintCode(colon, 0, 'C', 5, kPen);
    // A point is a 2x2 block at x 3..4, rows 9..10; the colon adds the same block at rows 3..4.
    const Pixels lower{{3, 9}, {4, 9}, {3, 10}, {4, 10}};
    const Pixels upper{{3, 3}, {4, 3}, {3, 4}, {4, 4}};
    EXPECT_EQ(lit(point), lower);
    EXPECT_EQ(lit(colon), lower + upper);
}

TEST(Paint, DigitCommaMark) {
    Canvas canvas(20, 20, kBack);   // tall enough to keep the whole tail
    paintDigitComma(canvas, 0, kPen);
    // The head is 2x2 at x 9..10, rows 11..12, and the tail steps left to x 8 by row 16.
    const Pixels expected = run(9, 10, 11) + run(9, 10, 12) + Pixels{{10, 13}, {9, 14}, {9, 15}, {8, 16}};
    EXPECT_EQ(lit(canvas), expected);
}

TEST(Paint, CommaMarkedCodeGetsGlyphAndMark) {
    Canvas canvas(20, 20, kBack);
    // Adding kCommaMark draws the plain glyph plus the comma mark, with neither replacing the
    // other.
    paintCode(canvas, 0, '1' + kCommaMark, 6, kPen);
    Canvas mark(20, 20, kBack), glyph(20, 20, kBack);
    paintDigitComma(mark, 0, kPen);
    paintCode(glyph, 0, '1', 6, kPen);
    EXPECT_EQ(lit(canvas), lit(mark) + lit(glyph));
}

TEST(Paint, BlankAndUnknownCodesDrawNothing) {
    // The blank 'S', an unknown code and 0 all leave the canvas untouched.
    for (int code : {int('S'), int('x'), 0}) {
        Canvas canvas(15, 15, kBack);
        paintCode(canvas, 0, code, 5, kPen);
        EXPECT_TRUE(lit(canvas).empty()) << code;
    }
}

TEST(Paint, DotsBeyondTheRightEdgeAreClipped) {
    Canvas canvas(20, 15, kBack);
    paintCellDot(canvas, 30, 9, kPen);   // low-battery dots run past narrow pictures
    // Both calls start past the 20-pixel width, and nothing may wrap back into view.
    canvas.fillRect(25, 0, 40, 5, kPen);
    EXPECT_TRUE(lit(canvas).empty());
}

TEST(Paint, WindowsColourNumbers) {
    // Red is in the low byte: 2588671 is 0x277FFF, giving red 255, green 127 and blue 39.
    EXPECT_EQ(winColorToRgb(255), rgb(255, 0, 0));
    EXPECT_EQ(winColorToRgb(2588671), rgb(255, 127, 39));
    EXPECT_EQ(winColorToRgb(65280), rgb(0, 255, 0));
}

// Rendered: the Spice comma mark sits right of its digit's cell at row 11.
TEST(PaintRendered, SpiceCommaMarkAfterItsDigit) {
    Machine m;
    test::setupRig(m, 9);
    test::show(m, "012345FFFFF000", "03001000000000");   // 1,234.5
    const Rgb pen = displayPen(m);
    // Spice cells are 15 pixels apart, so position 2 is cell 1, with the comma head 9 pixels in at
    // row 11.
    const int x = 1 * 15;   // position 2
    EXPECT_EQ(m.display.dispImage.pixel(x + 9, 11), pen);
    EXPECT_EQ(m.display.dispImage.pixel(x + 10, 12), pen);
    EXPECT_EQ(m.display.dispImage.pixel(x + 10, 13), pen);   // the tail
    // The point after position 5 (p = 4) is a period: no tail below it.
    const int px = 4 * 15 + 6 + 3;
    EXPECT_EQ(m.display.dispImage.pixel(px, 11), pen);
    // Row 13 one pixel right is where a comma's tail would be, so its absence marks a period.
    EXPECT_NE(m.display.dispImage.pixel(px + 1, 13), pen);
}

TEST(PaintRendered, EuropeanModeSwapsPeriodAndComma) {
    Machine m;
    test::setupRig(m, 9);
    setEuropeanMode(m, true);
    test::show(m, "012345FFFFF000", "03001000000000");
    const Rgb pen = displayPen(m);
    const int px = 4 * 15 + 6 + 3;
    // European mode gives the radix point a comma's tail, while the digit comma in cell 1 keeps
    // its own.
    EXPECT_EQ(m.display.dispImage.pixel(px + 1, 13), pen);    // the point became a comma
    EXPECT_EQ(m.display.dispImage.pixel(1 * 15 + 10, 13), pen);   // digit commas stay commas
}

TEST(PaintRendered, ClassicDigitsAtTheirPitch) {
    Machine m;
    test::setupRig(m, 15);
    test::show(m, "00000000000001", "99999999999990");   // a single 1 in position 15
    // Classic cells are 13 pixels apart, so position 15 is cell 14 (x 182), and '1' lands at x + 6
    // like paintCode's w = 6 glyph. B's nines blank every other cell.
    const Pixels glyph = column(14 * 13 + 6, 1, 5) + column(14 * 13 + 6, 7, 11);
    EXPECT_EQ(lit(m.display.dispImage, displayPen(m)), glyph);
}

TEST(BlankPictures, SizesPerFamily) {
    struct Case { int type, w, h; };
    // Each family's blank picture has its own size; the Woodstock types 3 and 8 share 178 by 15.
    for (const Case c : {Case{0, 136, 11}, Case{1, 186, 12}, Case{2, 186, 12}, Case{3, 178, 15}, Case{8, 178, 15},
                         Case{9, 191, 15}, Case{15, 191, 15}, Case{22, 191, 15}}) {
        Machine m;
        test::setupRig(m, c.type);
        EXPECT_EQ(m.display.dispImage.width(), c.w) << c.type;
        EXPECT_EQ(m.display.dispImage.height(), c.h) << c.type;
    }
}

}  // namespace
}  // namespace orv
