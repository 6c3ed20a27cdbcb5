// The mode and print slide switches against the supplied pictures and data files:
// every switch position has its place, the switches lie on the calculator picture clear
// of the keys, the display and the power switch, and the knob shows only where the
// switch stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "core/KeyGeometry.h"
#include "display/DisplayLayout.h"
#include "display/SwitchKnobs.h"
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

bool overlaps(const KnobRect& a, const KnobRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// What is drawn of a switch: the words over it and the slot, which keeps one pixel
// inside the position pictures above and below.
KnobRect withWords(const KnobRect& slot) { return {slot.left, slot.top - 8, slot.right, slot.bottom - 1}; }

class EveryType : public ::testing::TestWithParam<int> {};

TEST_P(EveryType, EverySwitchPositionHasItsPlace) {
    const int type = GetParam();
    std::set<std::pair<int, int>> expected, placed;
    for (const auto& s : switchPositions(type))
        if (s.kind != SwitchKind::Power) expected.insert({static_cast<int>(s.kind), s.value});
    for (const SwitchBar& bar : switchBars(type))
        for (const SwitchPlace& p : bar.places) {
            EXPECT_TRUE(placed.insert({static_cast<int>(bar.kind), p.value}).second) << "value " << p.value << " twice";
            // The knob stays in its slot; the click area holds the position picture and the knob.
            EXPECT_TRUE(p.knob.left >= bar.slot.left && p.knob.right <= bar.slot.right && p.knob.top >= bar.slot.top &&
                        p.knob.bottom <= bar.slot.bottom);
            EXPECT_TRUE(p.clickArea.top <= std::min(p.top, p.knob.top) &&
                        p.clickArea.bottom >= std::max(p.top + kKnobHeight, p.knob.bottom));
        }
    EXPECT_EQ(placed, expected) << "type " << type;
}

TEST_P(EveryType, SwitchesLieClearOfKeysDisplayAndPowerSwitch) {
    const int type = GetParam();
    const auto bars = switchBars(type);
    if (bars.empty()) return;
    TModelDescription md;
    ASSERT_TRUE(loadModelDescription(binDir(), type, md) && parseModelRecord(type, md.desc));
    const TcalcDesc& d = md.desc;
    Canvas family;
    ASSERT_TRUE(loadScrambledPicture(binDir() + "/" + calcModel(type).sFaceFamily + ".dat", family));
    const KnobRect picture{0, 0, family.width(), family.height()};

    const KeyGeometry g = keyGeometryFor(type, d.iKeyLayout);
    const bool faceRelative = g != KeyGeometry::Default && g != KeyGeometry::G10 && g != KeyGeometry::G19;
    std::vector<KnobRect> keep;
    for (const KeyRect& r : keyRects(g)) {
        const int dx = faceRelative ? d.iFaceLeft : 0, dy = faceRelative ? d.iFaceTop : 0;
        // The key and the legend printed over it.
        keep.push_back({r.left + dx - 6, r.top + dy - 9, r.right + dx + 7, r.bottom + dy + 1});
    }
    const MaskSize mask = maskSizeFor(type);
    keep.push_back({d.iDisplayLeft, d.iDisplayTop, d.iDisplayLeft + mask.width, d.iDisplayTop + mask.height});
    if (hasPowerSwitch(type)) {
        ResourceLibrary lib;
        ASSERT_TRUE(lib.load(binDir() + "/hpravelsws.dll")) << lib.error();
        Canvas on;
        ASSERT_TRUE(lib.bitmap("HP" + modelNumber(type) + "HPN", on));
        keep.push_back({d.iOffSwLeft, d.iOffSwTop - 8, d.iOnSwLeft + on.width(), d.iOnSwTop + on.height()});
    }
    for (const SwitchBar& bar : bars) {
        const KnobRect all = withWords(bar.slot);
        EXPECT_TRUE(all.left >= 0 && all.top >= 0 && all.right <= picture.right && all.bottom <= picture.bottom);
        for (const KnobRect& k : keep)
            EXPECT_FALSE(overlaps(all, k)) << "type " << type << ": switch at " << bar.slot.left << "," << bar.slot.top
                                           << " covers " << k.left << "," << k.top << ".." << k.right << "," << k.bottom;
        for (const SwitchBar& other : bars)
            if (&other != &bar) {
                EXPECT_FALSE(overlaps(all, withWords(other.slot)));
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, EveryType, ::testing::Range(0, kCalcTypeCount));

TEST(SwitchKnobs, KnobShowsOnlyWhereTheSwitchStands) {
    for (int type : {2, 20, 21}) {
        for (const SwitchBar& bar : switchBars(type)) {
            for (const SwitchPlace& at : bar.places) {
                Canvas blank(268, 300, rgb(30, 30, 30));
                Canvas c = blank;
                drawSwitchBar(c, bar, at.value, rgb(200, 200, 204));
                for (const SwitchPlace& p : bar.places) {
                    // The knob is light; the empty slot is near black.
                    const Rgb centre = c.pixel((p.knob.left + p.knob.right) / 2 - 1, (p.knob.top + p.knob.bottom) / 2);
                    const bool light = ((centre >> 16) & 255) > 100;
                    EXPECT_EQ(light, p.value == at.value) << "type " << type << " value " << p.value;
                }
                Canvas none = blank;
                drawSwitchBar(none, bar, -7, rgb(200, 200, 204));
                for (const SwitchPlace& p : bar.places)
                    EXPECT_LT((none.pixel((p.knob.left + p.knob.right) / 2, (p.knob.top + p.knob.bottom) / 2) >> 16) & 255,
                              100u);
            }
        }
    }
}

}  // namespace
