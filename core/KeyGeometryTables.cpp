/*
 * Builds each geometry's key rectangles once, on first use, from compact row descriptions. Most
 * geometries are written as code, with one span per row and one per key. Geometry 30 is parsed
 * from text tables. Index order runs row by row, left to right; hitTestKey returns that order, and
 * the pressed-piece lists must follow it. Each accessor keeps its list in a function-local static,
 * so the build runs on the first call and every later call returns the same object.
 */
#include "core/KeyGeometryTables.h"

#include <initializer_list>
#include <sstream>
#include <utility>

namespace orv {

namespace {
using Span = std::pair<int, int>;

// One keyboard row: its top..bottom and the left..right of its keys.
void row(std::vector<KeyRect>& out, Span rows, std::initializer_list<Span> columns) {
    // Every key in a row shares the row's top and bottom. Example: row {137,162} with column
    // {34,66} yields the rectangle 34,137,66,162.
    for (const Span& c : columns) out.push_back({c.first, rows.first, c.second, rows.second});
}

// Three rows of five, a row of four whose first key is wide, then four rows of four: 35 rectangles
// in whole-picture coordinates.
std::vector<KeyRect> buildDefault() {
    std::vector<KeyRect> k;
    const std::initializer_list<Span> five = {{34, 66}, {76, 107}, {118, 149}, {159, 191}, {201, 232}};
    const std::initializer_list<Span> four = {{32, 57}, {75, 112}, {135, 172}, {195, 232}};
    row(k, {137, 162}, five);
    row(k, {181, 206}, five);
    row(k, {225, 250}, five);
    row(k, {269, 294}, {{34, 106}, {118, 149}, {159, 190}, {201, 232}});
    row(k, {314, 338}, four);
    row(k, {358, 382}, four);
    row(k, {401, 426}, four);
    row(k, {445, 470}, four);
    return k;
}

// Same shape and order as buildDefault, so piece i belongs to key i. The fifth row's third piece
// is wider than the shared four-column span.
std::vector<KeyRect> buildDefaultPieces() {
    std::vector<KeyRect> k;
    const std::initializer_list<Span> five = {{3, 37}, {43, 77}, {83, 117}, {123, 157}, {163, 197}};
    const std::initializer_list<Span> four = {{2, 30}, {43, 83}, {101, 140}, {158, 197}};
    row(k, {0, 25}, five);
    row(k, {43, 67}, five);
    row(k, {85, 110}, five);
    row(k, {127, 152}, {{3, 78}, {83, 117}, {123, 157}, {163, 197}});
    row(k, {170, 194}, {{2, 30}, {43, 83}, {101, 147}, {158, 197}});
    row(k, {212, 236}, four);
    row(k, {254, 278}, four);
    row(k, {296, 320}, four);
    return k;
}

// 24 keys. The tall key pushed after the fifth row is index 21 because the rows before it hold
// 5+5+4+4+3 keys, and the last row's first key is double width.
std::vector<KeyRect> build10() {
    std::vector<KeyRect> k;
    const std::initializer_list<Span> five = {{26, 55}, {72, 102}, {118, 148}, {165, 194}, {211, 241}};
    const std::initializer_list<Span> four = {{26, 66}, {85, 124}, {143, 182}, {201, 240}};
    row(k, {246, 267}, five);
    row(k, {286, 307}, five);
    row(k, {326, 348}, four);
    row(k, {365, 388}, four);
    row(k, {405, 428}, {{26, 66}, {85, 124}, {143, 182}});
    k.push_back({201, 406, 240, 468});   // key 21 spans two rows
    row(k, {445, 468}, {{26, 124}, {143, 182}});
    return k;
}

// 31 keys: six in the first row and five in each of the other five rows.
std::vector<KeyRect> build19() {
    std::vector<KeyRect> k;
    const std::initializer_list<Span> five = {{27, 51}, {73, 101}, {122, 151}, {172, 200}, {213, 239}};
    row(k, {250, 267}, {{26, 53}, {64, 91}, {101, 128}, {138, 166}, {176, 203}, {214, 239}});
    row(k, {288, 306}, {{26, 91}, {101, 128}, {138, 166}, {176, 203}, {214, 239}});
    row(k, {328, 346}, five);
    row(k, {367, 385}, five);
    row(k, {408, 426}, five);
    row(k, {447, 465}, five);
    return k;
}

// Four identical rows of seven give 28 keys.
std::vector<KeyRect> build28() {
    std::vector<KeyRect> k;
    const std::initializer_list<Span> seven = {{14, 28}, {41, 52}, {61, 72}, {83, 94}, {106, 117}, {128, 141}, {150, 164}};
    for (Span r : {Span{10, 22}, Span{32, 44}, Span{57, 68}, Span{76, 87}}) row(k, r, seven);
    return k;
}

// 30 keys: two rows of five, a row of four with a wide first key, then four rows of four.
std::vector<KeyRect> build31() {
    std::vector<KeyRect> k;
    const std::initializer_list<Span> five = {{17, 45}, {57, 86}, {98, 126}, {138, 168}, {180, 209}};
    const std::initializer_list<Span> four = {{17, 46}, {68, 100}, {120, 153}, {173, 207}};
    row(k, {35, 59}, five);
    row(k, {82, 106}, five);
    row(k, {127, 152}, {{17, 86}, {97, 126}, {138, 167}, {178, 208}});
    for (Span r : {Span{174, 198}, Span{220, 243}, Span{265, 288}, Span{309, 332}}) row(k, r, four);
    return k;
}

// 35 keys in the same row shape as the default geometry, but in face-picture coordinates.
std::vector<KeyRect> buildRedDot() {
    std::vector<KeyRect> k;
    const std::initializer_list<Span> five = {{25, 44}, {68, 88}, {111, 130}, {153, 173}, {196, 216}};
    const std::initializer_list<Span> four = {{24, 44}, {67, 98}, {126, 157}, {186, 216}};
    for (Span r : {Span{51, 71}, Span{95, 115}, Span{139, 159}}) row(k, r, five);
    row(k, {185, 202}, {{24, 87}, {111, 130}, {153, 173}, {196, 216}});
    for (Span r : {Span{227, 245}, Span{271, 290}, Span{315, 333}, Span{359, 376}}) row(k, r, four);
    return k;
}

// Face rectangles, pressed-key pieces and picture offsets, one text per row.
constexpr const char* kWoodstockFace[7] = {
    "5 21 40 9 35 46 73 86 112 123 150 162 190",  "5 61 82 9 35 46 73 86 112 123 150 162 190",
    "4 105 127 7 71 86 112 123 150 162 190",      "4 149 170 7 35 54 85 106 137 156 188",
    "4 192 214 7 35 54 85 106 137 156 188",       "4 234 257 7 35 54 85 106 137 156 188",
    "4 279 300 7 35 54 85 106 137 156 188",
};
// Each row here has the same key count as the matching face text, so pieces[i] belongs to face[i].
constexpr const char* kWoodstockPieces[7] = {
    "5 17 44 2 39 39 76 76 113 113 152 152 189", "5 59 83 2 39 39 76 76 113 113 152 152 189",
    "4 101 127 2 76 76 113 113 152 152 189",     "4 143 170 2 41 41 91 91 143 143 189",
    "4 185 212 2 41 41 91 91 143 143 189",       "4 227 254 2 41 41 91 91 143 143 189",
    "4 269 295 2 41 41 91 91 143 143 189",
};
// Each text holds dx dy pairs, one pair per key of the row: 30 pairs, one for each face rectangle.
constexpr const char* kWoodstockOffsets[7] = {
    "-6 -4 -5 -4 -7 -4 -6 -4 -5 -3", "-6 0 -5 0 -7 0 -6 0 -5 0",   "-4 -1 -7 -1 -6 -1 -5 -1",
    "-4 -2 -11 -2 -11 -2 -8 -2",     "-4 -2 -11 -2 -11 -2 -8 -2",  "-4 0 -11 0 -11 0 -8 0",
    "-4 -2 -11 -2 -11 -2 -8 -2",
};

WoodstockLayout buildWoodstock() {
    WoodstockLayout w;
    for (int r = 0; r < 7; ++r) {
        appendRowText(kWoodstockFace[r], w.face);
        appendRowText(kWoodstockPieces[r], w.pieces);
        std::istringstream in(kWoodstockOffsets[r]);
        int dx = 0, dy = 0;
        // Reads pairs until extraction fails, so a trailing unpaired number is dropped and dx and
        // dy stay the same length.
        while (in >> dx >> dy) {
            w.dx.push_back(dx);
            w.dy.push_back(dy);
        }
    }
    return w;
}
}  // namespace

bool appendRowText(const char* text, std::vector<KeyRect>& out) {
    std::istringstream in(text);
    int count = 0, top = 0, bottom = 0;
    // Example: text starting "5 21 40 9 35" means five keys from top 21 to bottom 40, the first
    // spanning 9..35. A negative count fails, and a count of zero appends nothing and succeeds.
    if (!(in >> count >> top >> bottom) || count < 0) return false;
    for (int i = 0; i < count; ++i) {
        int left = 0, right = 0;
        // A text that runs short fails here, but the keys read before the failure stay in out.
        if (!(in >> left >> right)) return false;
        out.push_back({left, top, right, bottom});
    }
    return true;
}

// Function-local statics are initialised once, even with concurrent first calls, and every caller
// receives the same list.
const std::vector<KeyRect>& defaultKeyRects() { static const auto k = buildDefault(); return k; }
const std::vector<KeyRect>& defaultPressedPieces() { static const auto k = buildDefaultPieces(); return k; }
const std::vector<KeyRect>& geometry10Rects() { static const auto k = build10(); return k; }
const std::vector<KeyRect>& geometry19Rects() { static const auto k = build19(); return k; }
const std::vector<KeyRect>& geometry28Rects() { static const auto k = build28(); return k; }
const std::vector<KeyRect>& geometry31Rects() { static const auto k = build31(); return k; }
const std::vector<KeyRect>& redDotRects() { static const auto k = buildRedDot(); return k; }
const WoodstockLayout& woodstockLayout() { static const auto w = buildWoodstock(); return w; }

}  // namespace orv
