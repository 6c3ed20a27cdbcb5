// Key geometries: every key of every geometry probed inside, on its borders and at its
// corners, plus the positions the tables fix.
#include <gtest/gtest.h>

#include "core/KeyGeometry.h"
#include "core/KeyGeometryTables.h"

namespace orv {
namespace {

// Each geometry's expected key count and whether a point exactly on a key's edge counts as a hit
// on that key.
struct GeometryCase {
    const char* name;
    KeyGeometry geometry;
    size_t keys;
    bool borderHits;   // geometry 10 counts its borders in
};

// Seven geometries. Only G10 has borderHits set, so in the probe test its border points expect the
// key's own index and every other geometry expects -1 there.
const GeometryCase kGeometries[] = {
    {"Default", KeyGeometry::Default, 35, false}, {"G10", KeyGeometry::G10, 24, true},
    {"G19", KeyGeometry::G19, 31, false},         {"G28", KeyGeometry::G28, 28, false},
    {"G30", KeyGeometry::G30, 30, false},         {"G31", KeyGeometry::G31, 30, false},
    {"RedDot", KeyGeometry::RedDot, 35, false},
};

// For each rectangle, the expected hit is its position in keyRects. The centre and the two points
// one pixel inside opposite corners must hit. The four edge midpoints and two corners must give
// the border result. A point one pixel outside the top-left corner must miss, so no neighbouring
// key may reach that pixel either.
TEST(KeyGeometry, EveryKeyInsideOnItsBordersAndCorners) {
    for (const auto& g : kGeometries) {
        const auto& rects = keyRects(g.geometry);
        ASSERT_EQ(rects.size(), g.keys) << g.name;
        for (size_t i = 0; i < rects.size(); ++i) {
            const KeyRect& r = rects[i];
            const int key = static_cast<int>(i);
            // -1 on the edges for every geometry but G10, whose edges belong to the key.
            const int border = g.borderHits ? key : -1;
            // Integer halves. For a key 24..56 x 130..155 the centre is (40, 142).
            const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
            SCOPED_TRACE(std::string(g.name) + " key " + std::to_string(i));
            EXPECT_EQ(hitTestKey(g.geometry, cx, cy), key);
            EXPECT_EQ(hitTestKey(g.geometry, r.left + 1, r.top + 1), key);
            EXPECT_EQ(hitTestKey(g.geometry, r.right - 1, r.bottom - 1), key);
            EXPECT_EQ(hitTestKey(g.geometry, r.left, cy), border);
            EXPECT_EQ(hitTestKey(g.geometry, r.right, cy), border);
            EXPECT_EQ(hitTestKey(g.geometry, cx, r.top), border);
            EXPECT_EQ(hitTestKey(g.geometry, cx, r.bottom), border);
            EXPECT_EQ(hitTestKey(g.geometry, r.left, r.top), border);
            EXPECT_EQ(hitTestKey(g.geometry, r.right, r.bottom), border);
            EXPECT_EQ(hitTestKey(g.geometry, r.left - 1, r.top - 1), -1);
        }
    }
}

struct SpotCase {
    KeyGeometry geometry;
    int x, y, key;
};

// Single points whose expected key comes straight from the tables, including wide keys, a key
// spanning two rows and a gap between rows.
TEST(KeyGeometry, PositionsFromTheTables) {
    const SpotCase cases[] = {
        {KeyGeometry::Default, 70, 290, 15},   // the double-width key
        {KeyGeometry::Default, 220, 460, 34},
        {KeyGeometry::G10, 220, 440, 21},      // one key over two rows
        {KeyGeometry::G10, 100, 450, 22},
        {KeyGeometry::G19, 50, 300, 6},        // the wide key of the second row
        {KeyGeometry::G19, 230, 460, 30},
        {KeyGeometry::G28, 20, 16, 0},
        {KeyGeometry::G28, 90, 40, 10},        // row 1, column 3
        {KeyGeometry::G28, 157, 80, 27},
        {KeyGeometry::G30, 40, 115, 10},       // the wide ENTER key
        {KeyGeometry::G30, 170, 290, 29},
        {KeyGeometry::G31, 50, 140, 10},
        {KeyGeometry::G31, 190, 320, 29},
        {KeyGeometry::RedDot, 50, 195, 15},
        {KeyGeometry::RedDot, 200, 370, 34},
        {KeyGeometry::G30, 40, 50, -1},        // between two rows
    };
    for (const auto& c : cases)
        EXPECT_EQ(hitTestKey(c.geometry, c.x, c.y), c.key) << c.x << "," << c.y;
}

// The last two arguments are the face offset (10, 7). Only Default applies them. (40, 140) taken
// with the offset falls inside key 0's 34..66 x 137..162.
TEST(KeyGeometry, DefaultGeometryAddsTheFaceOffset) {
    // Key 0 is 34..66 x 137..162 in whole-picture coordinates.
    EXPECT_EQ(hitTestKey(KeyGeometry::Default, 40, 140, 10, 7), 0);
    // (24, 130) moved by (10, 7) lands on (34, 137), the corner of key 0. Default does not count
    // borders, so this is a miss.
    EXPECT_EQ(hitTestKey(KeyGeometry::Default, 24, 130, 10, 7), -1);   // on the corner once moved
    // The other geometries take the point as it is.
    EXPECT_EQ(hitTestKey(KeyGeometry::G31, 30, 40, 100, 100), 0);
}

// The first argument is the model type, the second the layout code. Type 14 yields RedDot whatever
// the code. Codes 10, 19, 28, 30 and 31 pick their own geometry. Codes 0 and 7 fall back to
// Default.
TEST(KeyGeometry, SelectedByLayoutCodeAndRedDotByType) {
    EXPECT_EQ(keyGeometryFor(14, 30), KeyGeometry::RedDot);
    EXPECT_EQ(keyGeometryFor(15, 0), KeyGeometry::Default);
    EXPECT_EQ(keyGeometryFor(3, 30), KeyGeometry::G30);
    EXPECT_EQ(keyGeometryFor(9, 31), KeyGeometry::G31);
    EXPECT_EQ(keyGeometryFor(1, 10), KeyGeometry::G10);
    EXPECT_EQ(keyGeometryFor(2, 19), KeyGeometry::G19);
    EXPECT_EQ(keyGeometryFor(28, 28), KeyGeometry::G28);
    EXPECT_EQ(keyGeometryFor(22, 7), KeyGeometry::Default);
}

// Every case passes the offset (5, 9). The expected placements add it for G28, G31 and RedDot, and
// for G30 after a shift of (-6, -4). RedDot also places one pixel lower and is the only case drawn
// from the face. The Default, G10 and G19 placements show no trace of the offset.
TEST(PressedKeyPiece, SourceAndPlacementPerGeometry) {
    struct Case {
        KeyGeometry g;
        int key;
        PressedKeyPicture expected;
    };
    const Case cases[] = {
        {KeyGeometry::Default, 15, {3, 127, 78, 152, false, 31, 269}},
        {KeyGeometry::G10, 21, {177, 162, 216, 224, false, 201, 407}},
        {KeyGeometry::G19, 0, {7, 7, 34, 24, false, 27, 253}},
        {KeyGeometry::G28, 8, {41, 32, 52, 44, false, 41 + 5, 32 + 9}},
        {KeyGeometry::G30, 0, {2, 17, 39, 44, false, 9 - 6 + 5, 21 - 4 + 9}},
        {KeyGeometry::G31, 29, {173, 309, 207, 332, false, 173 + 5, 309 + 9}},
        {KeyGeometry::RedDot, 0, {25, 51, 44, 71, true, 25 + 5, 51 + 9 + 1}},
    };
    for (const auto& c : cases) {
        const PressedKeyPicture p = pressedKeyPiece(c.g, c.key, 5, 9);
        const auto& e = c.expected;
        SCOPED_TRACE(static_cast<int>(c.g));
        EXPECT_EQ(p.srcLeft, e.srcLeft);
        EXPECT_EQ(p.srcTop, e.srcTop);
        EXPECT_EQ(p.srcRight, e.srcRight);
        EXPECT_EQ(p.srcBottom, e.srcBottom);
        EXPECT_EQ(p.fromFace, e.fromFace);
        EXPECT_EQ(p.left, e.left);
        EXPECT_EQ(p.top, e.top);
    }
    // G28 has 28 keys, numbered 0 to 27, so key 28 is past the end and yields a picture that is
    // not visible.
    EXPECT_FALSE(pressedKeyPiece(KeyGeometry::G28, 28, 0, 0).visible());
}

// The same vector collects all three calls. The first call must append exactly two rectangles. The
// shorter numeric text and the non-numeric text must both return false.
TEST(RowTexts, MalformedTextsAreRefused) {
    std::vector<KeyRect> out;
    EXPECT_TRUE(appendRowText("2 1 9 1 3 5 7", out));
    EXPECT_EQ(out.size(), 2u);
    EXPECT_FALSE(appendRowText("3 1 9 1 3", out));
    EXPECT_FALSE(appendRowText("x", out));
}

}  // namespace
}  // namespace orv
