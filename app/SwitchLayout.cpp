#include "app/SwitchLayout.h"

#include "app/ModelPictures.h"
#include "core/Machine.h"

namespace orv {

namespace {

// A mode or print position picture; the knob pictures are this size.
constexpr int kKnobWidth = 22;
constexpr int kKnobHeight = 14;

struct Place {
    SwitchKind kind;
    int value;
    int left, top;   // face coordinates (calculator picture for types 1 and 2)
};

std::vector<Place> placesFor(int type) {
    using K = SwitchKind;
    switch (type) {
        case 1: return {{K::Print, 4, 157, 211}, {K::Print, 2, 208, 211}, {K::Print, 1, 186, 223}};
        case 2:
            return {{K::Mode, 0, 40, 214},   {K::Mode, 2, 63, 224},    {K::Mode, 3, 94, 214},
                    {K::Print, 4, 155, 214}, {K::Print, 1, 180, 224}, {K::Print, 2, 211, 214}};
        case 3: return {{K::Mode, 3, 126, 75}, {K::Mode, 2, 183, 75}};
        case 4: return {{K::Mode, 2, 120, 75}, {K::Mode, 3, 184, 75}};
        case 5: case 6: case 8: return {{K::Mode, 2, 119, 75}, {K::Mode, 3, 183, 75}};
        case 11: case 12: case 13: return {{K::Mode, 2, 133, 138}, {K::Mode, 3, 191, 138}};
        case 16: return {{K::Mode, 3, 130, 139}, {K::Mode, 2, 191, 139}};
        case 17: case 18: return {{K::Mode, 2, 134, 137}, {K::Mode, 3, 190, 137}};
        case 20: return {{K::Mode, 1, 129, 107}, {K::Mode, 3, 200, 107}, {K::Mode, 2, 164, 98}};
        case 21: case 22: return {{K::Mode, 3, 208, 77}, {K::Mode, 2, 133, 77}};
        default: return {};
    }
}

const char* hintOf(const std::vector<SwitchPositionSpec>& specs, SwitchKind kind, int value) {
    for (const auto& s : specs)
        if (s.kind == kind && s.value == value) return s.hint;
    return "";
}

}  // namespace

std::vector<SwitchArea> switchAreas(const Machine& m, const ModelPictures& pictures) {
    const int type = m.iCalcType;
    std::vector<SwitchArea> areas;
    if (!isValidCalcType(type)) return areas;
    const auto specs = switchPositions(type);
    const auto& d = m.model.desc;
    const bool onFace = type != 1 && type != 2;
    const int dx = onFace ? d.iFaceLeft : 0, dy = onFace ? d.iFaceTop : 0;
    for (const Place& p : placesFor(type)) {
        const int left = p.left + dx, top = p.top + dy;
        areas.push_back({p.kind, p.value, hintOf(specs, p.kind, p.value), left, top, left + kKnobWidth, top + kKnobHeight});
    }
    if (hasPowerSwitch(type)) {
        auto add = [&](int value, const Canvas& pic, int left, int top) {
            const int w = pic.empty() ? kKnobWidth : pic.width(), h = pic.empty() ? kKnobHeight : pic.height();
            areas.push_back({SwitchKind::Power, value, hintOf(specs, SwitchKind::Power, value), left, top, left + w, top + h});
        };
        add(0, pictures.offSwitch, d.iOffSwLeft, d.iOffSwTop);
        add(1, pictures.onSwitch, d.iOnSwLeft, d.iOnSwTop);
    }
    return areas;
}

const SwitchArea* switchAreaAt(const std::vector<SwitchArea>& areas, int x, int y) {
    for (const auto& a : areas)
        if (x >= a.left && x < a.right && y >= a.top && y < a.bottom) return &a;
    return nullptr;
}

}  // namespace orv
