#include "app/FaceComposer.h"

#include "app/ModelPictures.h"
#include "core/Machine.h"
#include "core/Switches.h"
#include "display/SwitchKnobs.h"

namespace orv {

namespace {
// The words over the switches, as over the power switch of the faces.
const Rgb kSwitchWords = rgb(200, 200, 204);
}  // namespace

void composeCalculator(const Machine& m, const ModelPictures& p, Canvas& out) {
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
    for (const SwitchBar& bar : switchBars(type))
        drawSwitchBar(out, bar, bar.kind == SwitchKind::Print ? m.cpu.iPrintMode : m.cpu.iSwitchPos, kSwitchWords);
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
