/*
 * Lists the clickable switch positions of the current model as rectangles with hint text, and
 * finds the one under a point. Mode and print positions come from the switch bar table. Power
 * positions sit at the off and on picture corners from the model description and take the size of
 * those pictures.
 */
#include "app/SwitchLayout.h"

#include "app/ModelPictures.h"
#include "core/Machine.h"
#include "display/SwitchKnobs.h"

namespace orv {

namespace {

// Gives an empty hint when no spec matches both the kind and the value.
const char* hintOf(const std::vector<SwitchPositionSpec>& specs, SwitchKind kind, int value) {
    for (const auto& s : specs)
        if (s.kind == kind && s.value == value) return s.hint;
    return "";
}

}  // namespace

std::vector<SwitchArea> switchAreas(const Machine& m, const ModelPictures& pictures) {
    const int type = m.iCalcType;
    std::vector<SwitchArea> areas;
    // An invalid type yields no areas, so switchAreaAt then never finds one.
    if (!isValidCalcType(type)) return areas;
    const auto specs = switchPositions(type);
    const auto& d = m.model.desc;
    for (const SwitchBar& bar : switchBars(type))
        for (const SwitchPlace& p : bar.places) {
            const KnobRect& r = p.clickArea;
            areas.push_back({bar.kind, p.value, hintOf(specs, bar.kind, p.value), r.left, r.top, r.right, r.bottom});
        }
    if (hasPowerSwitch(type)) {
        auto add = [&](int value, const Canvas& pic, int left, int top) {
            // A missing picture falls back to the knob size, so the off or on position stays
            // clickable.
            const int w = pic.empty() ? kKnobWidth : pic.width(), h = pic.empty() ? kKnobHeight : pic.height();
            areas.push_back({SwitchKind::Power, value, hintOf(specs, SwitchKind::Power, value), left, top, left + w, top + h});
        };
        add(0, pictures.offSwitch, d.iOffSwLeft, d.iOffSwTop);
        add(1, pictures.onSwitch, d.iOnSwLeft, d.iOnSwTop);
    }
    return areas;
}

const SwitchArea* switchAreaAt(const std::vector<SwitchArea>& areas, int x, int y) {
    // Where areas overlap, the first one added wins, and bar positions are added before power
    // positions.
    for (const auto& a : areas)
        if (x >= a.left && x < a.right && y >= a.top && y < a.bottom) return &a;
    return nullptr;
}

}  // namespace orv
