#include "app/FaceComposer.h"

#include "app/ModelPictures.h"
#include "core/Machine.h"
#include "core/Switches.h"

namespace orv {

namespace {

const Rgb kKnob = rgb(30, 30, 30);
const Rgb kKnobEdge = rgb(150, 150, 150);

void drawKnob(Canvas& out, const SwitchArea& a) {
    out.fillRect(a.left, a.top, a.right, a.bottom, kKnobEdge);
    out.fillRect(a.left + 1, a.top + 1, a.right - 1, a.bottom - 1, kKnob);
}

}  // namespace

void composeCalculator(const Machine& m, const ModelPictures& p, const std::vector<SwitchArea>& switches, Canvas& out) {
    const int type = m.iCalcType;
    const auto& d = m.model.desc;
    if (p.family.empty()) {
        out.resize(268, 514, rgb(60, 60, 60));
    } else if (out.width() != p.family.width() || out.height() != p.family.height()) {
        out = p.family;
    } else {
        out.blit(p.family, 0, 0);
    }
    if (!p.face.empty()) out.blit(p.face, d.iFaceLeft, d.iFaceTop);
    out.blit(m.display.dispImage, d.iDisplayLeft, d.iDisplayTop);

    // The knob of every mode and print switch stands at its current position; the power
    // knob is drawn at ON while the calculator is on.
    for (const auto& a : switches) {
        switch (a.kind) {
            case SwitchKind::Mode:
                if (a.value == m.cpu.iSwitchPos) drawKnob(out, a);
                break;
            case SwitchKind::Print:
                if (a.value == m.cpu.iPrintMode) drawKnob(out, a);
                break;
            case SwitchKind::Power: break;
        }
    }
    if (isValidCalcType(type) && hasPowerSwitch(type)) {
        const bool atOff = powerSwitchAtOff(m);
        if (atOff) out.blit(p.offSwitch, d.iOffSwLeft, d.iOffSwTop);
        else {
            out.blit(p.onSwitch, d.iOnSwLeft, d.iOnSwTop);
            out.blit(p.powerSwitch, d.iPwrSwLeft, d.iPwrSwTop);
        }
    }

    const PressedKeyPicture& k = m.keys.pressed;
    if (k.visible()) {
        const Canvas& src = k.fromFace ? p.face : p.mini;
        out.blit(src, k.srcLeft, k.srcTop, k.srcRight - k.srcLeft, k.srcBottom - k.srcTop, k.left, k.top);
    }
}

}  // namespace orv
