#include "FaceLayout.h"

#include "display/DisplayLayout.h"
#include "models/Catalogue.h"

namespace orv::datakit {

namespace {

constexpr int kSwitchHeight = 12;
constexpr int kRedDotType = 14;

// Classic faces start just below the display, except the HP-35's, which starts lower
// so that the Red Dot's smaller face (moved up by its record correction) keeps its
// keyboard where the HP-35's is.
bool isHp35(int type) { return type == 14 || type == 15; }

}  // namespace

RecordPositions recordPositions(int type) {
    const std::string family = calcModel(type).sFaceFamily;
    if (family == "What") return {44, 160, 300, 0, 300, 0, 300, 0, 66, 118};
    if (family == "PMtn") return {0, 0, 26, 214, 48, 214, 26, 214, 41, 188};
    if (family == "PWst") return {0, 0, 300, 0, 300, 0, 300, 0, 41, 190};
    if (family == "Wstk") return {34, 92, 36, 75, 58, 75, 36, 75, 45, 34};
    if (family == "Spic") return {21, 125, 36, 139, 58, 139, 36, 139, 38, 40};
    if (isHp35(type)) return {10, 84, 30, 104, 52, 104, 30, 104, 38, 30};
    return {10, 12, 30, 80, 52, 80, 30, 80, 38, 30};
}

FaceLayout faceLayout(int type) {
    FaceLayout l;
    RecordPositions p = recordPositions(type);
    if (type == kRedDotType) {   // the corrections the model switch applies to type 14
        p.faceLeft -= 2;
        p.faceTop -= 5;
        p.offLeft += 10;
        p.offTop += 2;
        p.onLeft += 5;
        p.onTop += 2;
        p.powerLeft += 4;
        p.powerTop += 3;
    }
    l.family = calcModel(type).sFaceFamily;
    const MaskSize mask = maskSizeFor(type);
    l.displayLeft = p.displayLeft;
    l.displayTop = p.displayTop;
    l.displayWidth = mask.width;
    l.displayHeight = mask.height;
    int faceWidth = 248, faceHeight = 492;
    l.pictureWidth = 268;
    l.pictureHeight = 514;
    if (l.family == "What") {
        faceWidth = 180, faceHeight = 100;
        l.pictureHeight = 300;
    } else if (l.family == "Wstk") {
        faceWidth = 200, faceHeight = 330;
        l.pictureHeight = 430;
    } else if (l.family == "Spic") {
        faceWidth = 226, faceHeight = 362;
        l.pictureHeight = 500;
    } else if (type == kRedDotType) {
        faceWidth = 240, faceHeight = 420;
    } else if (isHp35(type)) {
        faceHeight = 420;
    }
    l.hasFace = type != 1 && type != 2;
    if (l.hasFace) l.face = {p.faceLeft, p.faceTop, p.faceLeft + faceWidth, p.faceTop + faceHeight};
    l.hasPowerSwitch = type != 0 && type != 2;
    if (l.hasPowerSwitch) {
        // The Red Dot's lamp lies 13 right of its on picture: that half is kept narrower.
        const int half = type == kRedDotType ? 13 : p.onLeft - p.offLeft;
        l.offSwitch = {p.offLeft, p.offTop, p.onLeft, p.offTop + kSwitchHeight};
        l.onSwitch = {p.onLeft, p.onTop, p.onLeft + half, p.onTop + kSwitchHeight};
        l.powerLeft = p.powerLeft;
        l.powerTop = p.powerTop;
    }
    if (type == 1 || type == 2) l.modeSwitchArea = {type == 1 ? 150 : 36, 206, 238, 239};
    return l;
}

}  // namespace orv::datakit
