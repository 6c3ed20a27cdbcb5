// The pictures of the program folder against the key geometries and the model
// records of its data files: every key is drawn where the hit test looks for it, every
// pressed-key piece lies in its picture and shows the key pressed, faces, displays and
// switches fit the calculator picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "core/KeyGeometry.h"
#include "display/DisplayLayout.h"
#include "files/ScrambledPicture.h"
#include "models/CalcDesc.h"
#include "models/Catalogue.h"
#include "platform/ResourceLibrary.h"

using namespace orv;

namespace {

std::string binDir() {
    const char* env = std::getenv("ORV_BIN_DIR");
    return env && *env ? env : ORV_BIN_DIR;
}

// Everything a model switch takes for one type, put together as the window shows it.
struct Model {
    int type = 0;
    TModelDescription d;
    KeyGeometry geometry = KeyGeometry::Default;
    Canvas family;      // the calculator picture
    Canvas face;        // empty for the HP-10 and HP-19C
    Canvas miniature;
    Canvas window;      // the family picture with the face laid on it
    bool ok = false;
    std::string error;

    // The picture a click on the keyboard goes to.
    const Canvas& clicked() const { return face.empty() ? family : face; }
    int clickLeft() const { return face.empty() ? 0 : d.desc.iFaceLeft; }
    int clickTop() const { return face.empty() ? 0 : d.desc.iFaceTop; }
};

bool hasFacePicture(int type) { return type != 1 && type != 2; }

std::unique_ptr<Model> loadModel(int type) {
    auto m = std::make_unique<Model>();
    m->type = type;
    const std::string dir = binDir();
    if (!loadModelDescription(dir, type, m->d) || !parseModelRecord(type, m->d.desc)) {
        m->error = "data file";
        return m;
    }
    m->geometry = keyGeometryFor(type, m->d.desc.iKeyLayout);
    ResourceLibrary lib;
    if (!lib.load(dir + "/" + moduleFileName(type))) {
        m->error = "module: " + lib.error();
        return m;
    }
    if (!lib.bitmap("HPM", m->miniature)) {
        m->error = "HPM";
        return m;
    }
    if (hasFacePicture(type) && !lib.bitmap(type == 14 ? "HPF2" : "HPF", m->face)) {
        m->error = "face";
        return m;
    }
    const std::string familyFile = dir + "/" + calcModel(type).sFaceFamily + ".dat";
    if (!loadScrambledPicture(familyFile, m->family)) {
        m->error = familyFile;
        return m;
    }
    m->window = m->family;
    if (!m->face.empty()) m->window.blit(m->face, m->d.desc.iFaceLeft, m->d.desc.iFaceTop);
    m->ok = true;
    return m;
}

const Model& model(int type) {
    static std::map<int, std::unique_ptr<Model>> cache;
    auto& slot = cache[type];
    if (!slot) slot = loadModel(type);
    return *slot;
}

// A key rectangle in the coordinates of the calculator picture.
KeyRect onWindow(const Model& m, const KeyRect& r) {
    const bool faceRelative = m.geometry != KeyGeometry::Default && !m.face.empty();
    const int dx = faceRelative ? m.d.desc.iFaceLeft : 0, dy = faceRelative ? m.d.desc.iFaceTop : 0;
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

bool overlaps(const KeyRect& a, const KeyRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class EveryType : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const Model& m = model(GetParam());
        ASSERT_TRUE(m.ok) << "type " << GetParam() << ": " << m.error;
    }
};

TEST_P(EveryType, ClickOnTheCentreOfEveryKeyHitsThatKeyOnItsCap) {
    const Model& m = model(GetParam());
    const auto& rects = keyRects(m.geometry);
    EXPECT_EQ(rects.size(), m.d.aKeyCodes.size()) << "a key code per key";
    const Canvas& picture = m.clicked();
    for (size_t k = 0; k < rects.size(); ++k) {
        const KeyRect w = onWindow(m, rects[k]);
        const int cx = (w.left + w.right) / 2 - m.clickLeft(), cy = (w.top + w.bottom) / 2 - m.clickTop();
        ASSERT_TRUE(cx >= 0 && cy >= 0 && cx < picture.width() && cy < picture.height())
            << "key " << k << " centre (" << cx << ", " << cy << ") outside the clicked picture";
        EXPECT_EQ(hitTestKey(m.geometry, cx, cy, m.d.desc.iFaceLeft, m.d.desc.iFaceTop), static_cast<int>(k));
        // The key is drawn there: its cap differs from the plate just beside it.
        EXPECT_NE(picture.pixel(cx, cy), picture.pixel(w.left - 2 - m.clickLeft(), cy))
            << "key " << k << " of type " << GetParam() << " is not drawn at its rectangle";
    }
}

TEST_P(EveryType, PressedKeyPiecesLieInTheirPictureAndShowTheKeyPressed) {
    const Model& m = model(GetParam());
    const auto& rects = keyRects(m.geometry);
    for (size_t k = 0; k < rects.size(); ++k) {
        const PressedKeyPicture p =
            pressedKeyPiece(m.geometry, static_cast<int>(k), m.d.desc.iFaceLeft, m.d.desc.iFaceTop);
        const Canvas& source = p.fromFace ? m.face : m.miniature;
        ASSERT_TRUE(p.srcLeft >= 0 && p.srcTop >= 0 && p.srcRight < source.width() && p.srcBottom < source.height())
            << "key " << k << " piece outside its " << source.width() << " x " << source.height() << " picture";
        ASSERT_TRUE(p.left >= 0 && p.top >= 0 && p.left + p.srcRight - p.srcLeft <= m.window.width() &&
                    p.top + p.srcBottom - p.srcTop <= m.window.height())
            << "key " << k << " pressed picture laid outside the calculator picture";
        // Laid over the window, the piece changes the key: it is not a copy of what
        // is already there.
        int differing = 0, total = 0;
        for (int y = p.srcTop; y < p.srcBottom; ++y)
            for (int x = p.srcLeft; x < p.srcRight; ++x, ++total)
                if (source.pixel(x, y) != m.window.pixel(p.left + x - p.srcLeft, p.top + y - p.srcTop)) ++differing;
        EXPECT_GT(differing * 10, total) << "key " << k << " of type " << GetParam() << " does not look pressed";
    }
}

TEST_P(EveryType, FaceDisplayAndSwitchesFitTheCalculatorPicture) {
    const Model& m = model(GetParam());
    const TcalcDesc& d = m.d.desc;
    const KeyRect picture{0, 0, m.family.width(), m.family.height()};
    auto inside = [](const KeyRect& r, const KeyRect& outer) {
        return r.left >= outer.left && r.top >= outer.top && r.right <= outer.right && r.bottom <= outer.bottom;
    };
    KeyRect keyArea = picture;
    if (!m.face.empty()) {
        keyArea = {d.iFaceLeft, d.iFaceTop, d.iFaceLeft + m.face.width(), d.iFaceTop + m.face.height()};
        EXPECT_TRUE(inside(keyArea, picture)) << "face outside the calculator picture";
    }
    std::vector<KeyRect> keys;
    for (const KeyRect& r : keyRects(m.geometry)) {
        keys.push_back(onWindow(m, r));
        EXPECT_TRUE(inside({keys.back().left, keys.back().top, keys.back().right + 1, keys.back().bottom + 1}, keyArea))
            << "a key lies outside its picture";
    }
    const MaskSize mask = maskSizeFor(GetParam());
    const KeyRect display{d.iDisplayLeft, d.iDisplayTop, d.iDisplayLeft + mask.width, d.iDisplayTop + mask.height};
    EXPECT_TRUE(inside(display, picture)) << "display outside the calculator picture";
    for (const KeyRect& k : keys) EXPECT_FALSE(overlaps(display, k)) << "the display covers a key";

    if (GetParam() == 0 || GetParam() == 2) return;   // no switch pictures
    ResourceLibrary lib;
    ASSERT_TRUE(lib.load(binDir() + "/hpravelsws.dll")) << lib.error();
    const std::string suffix = GetParam() == 14 ? "2" : "";
    struct Placed {
        const char* kind;
        int left, top;
    };
    for (const Placed& s : {Placed{"HPO", d.iOffSwLeft, d.iOffSwTop}, Placed{"HPN", d.iOnSwLeft, d.iOnSwTop},
                            Placed{"HPP", d.iPwrSwLeft, d.iPwrSwTop}}) {
        Canvas sw;
        const std::string name = "HP" + modelNumber(GetParam()) + s.kind + suffix;
        ASSERT_TRUE(lib.bitmap(name, sw)) << name;
        const KeyRect r{s.left, s.top, s.left + sw.width(), s.top + sw.height()};
        EXPECT_TRUE(inside(r, picture)) << name << " outside the calculator picture";
        EXPECT_FALSE(overlaps(r, display)) << name << " covers the display";
        for (const KeyRect& k : keys) EXPECT_FALSE(overlaps(r, k)) << name << " covers a key";
        // The window shows the switch at OFF: the off and on pictures match it where
        // they lie, the power picture (its knob at ON) does not.
        bool same = true;
        for (int y = 0; y < sw.height() && same; ++y)
            for (int x = 0; x < sw.width() && same; ++x) same = sw.pixel(x, y) == m.window.pixel(s.left + x, s.top + y);
        EXPECT_EQ(same, std::string(s.kind) != "HPP") << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryType, ::testing::Range(0, kCalcTypeCount));

TEST(FamilyPictures, LoadThroughTheScrambledPictureLoader) {
    for (const char* family : {"What", "Clas", "Spic", "Wstk", "PWst", "PMtn"}) {
        Canvas c;
        std::string error;
        EXPECT_TRUE(loadScrambledPicture(binDir() + "/" + family + ".dat", c, &error)) << family << ": " << error;
        EXPECT_GE(c.width(), 200) << family;
        EXPECT_GE(c.height(), 200) << family;
    }
}

TEST(DecoderDiagram, LoadsAndHoldsTheDarkDisplayWindow) {
    Canvas c;
    std::string error;
    ASSERT_TRUE(loadScrambledPicture(binDir() + "/hplg.dat", c, &error)) << error;
    // The demonstration strobes its 15 digits into the 193 x 18 area at (563, 159).
    ASSERT_GE(c.width(), 563 + 193);
    ASSERT_GE(c.height(), 159 + 18);
    for (int y = 159; y < 159 + 18; ++y)
        for (int x = 563; x < 563 + 193; ++x) ASSERT_EQ(c.pixel(x, y), rgb(0, 0, 0)) << x << ", " << y;
}

}  // namespace
