/*
 * Paints two fixed 248x480 pictures of a model from its type number: the back panel and the
 * circuit board inside. Both draw on a Canvas with the rounded-rectangle and centred-text helpers,
 * and both print the name from modelName. The back panel takes its body colours from the model's
 * face family through familyColours. The serial number and the chip part numbers depend only on
 * the type, so a given type always yields the same pictures.
 */
#include "BackAndInside.h"

#include <string>

#include "CalculatorScene.h"
#include "display/FaceDrawing.h"
#include "display/PixelFont.h"
#include "models/Catalogue.h"

namespace orv::datakit {

namespace {

constexpr int kWidth = 248, kHeight = 480;

// A grey rounded square about nine pixels across, with a dark cross reaching two pixels each way
// from (x, y).
void screw(Canvas& c, int x, int y) {
    fillRoundRect(c, x - 4, y - 4, x + 5, y + 5, 3, rgb(150, 150, 154));
    c.line(x - 2, y, x + 2, y, rgb(60, 60, 64));
    c.line(x, y - 2, x, y + 2, rgb(60, 60, 64));
}

// A serial number of the style "1234A05678", fixed per type.
std::string serialNumber(int type) {
    // Multiplication then modulo spreads types apart and keeps a non-negative type's prefix in
    // 1200..1699 and number in 1000..9999. For type 2: prefix 1200 + 74 = 1274, number 1000 + 5426
    // = 6426, giving "1274A06426".
    const int prefix = 1200 + type * 37 % 500;
    const int number = 1000 + type * 2713 % 9000;
    return std::to_string(prefix) + "A0" + std::to_string(number);
}

}  // namespace

Canvas drawBackPanel(int type) {
    // The canvas background is the family's window colour, and the body rectangle is inset four
    // pixels on each side.
    const FamilyColours col = familyColours(calcModel(type).sFaceFamily);
    Canvas c(kWidth, kHeight, col.window);
    fillRoundRect(c, 4, 4, kWidth - 4, kHeight - 4, 14, col.body);
    frameRoundRect(c, 4, 4, kWidth - 4, kHeight - 4, 14, shade(col.body, 1.6));
    // Rubber feet at the corners.
    for (int x : {24, kWidth - 40})
        for (int y : {22, kHeight - 38}) fillRoundRect(c, x, y, x + 16, y + 16, 6, rgb(12, 12, 12));
    // The battery door with its latch ribs.
    const int doorTop = kHeight - 170;
    // The door runs from 170 to 50 pixels above the bottom edge, with five 2-pixel ribs 4 pixels
    // apart starting 12 below its top.
    fillRoundRect(c, 30, doorTop, kWidth - 30, kHeight - 50, 8, shade(col.body, 1.15));
    frameRoundRect(c, 30, doorTop, kWidth - 30, kHeight - 50, 8, shade(col.body, 0.5));
    for (int i = 0; i < 5; ++i) c.fillRect(kWidth / 2 - 20, doorTop + 12 + i * 4, kWidth / 2 + 20, doorTop + 14 + i * 4, shade(col.body, 0.6));
    drawTextCentred(c, 30, doorTop + 40, kWidth - 30, doorTop + 50, "BATTERY PACK", rgb(200, 200, 200));
    drawTextCentred(c, 30, doorTop + 56, kWidth - 30, doorTop + 66, "PUSH TO OPEN", rgb(160, 160, 160));
    // The label plate.
    const int top = 90;
    // The plate is 150 pixels tall from y 90; each text row sits at a fixed offset inside it, with
    // the model name at text scale 3.
    fillRoundRect(c, 28, top, kWidth - 28, top + 150, 4, rgb(200, 201, 204));
    frameRoundRect(c, 28, top, kWidth - 28, top + 150, 4, rgb(90, 90, 94));
    const Rgb ink = rgb(28, 28, 30);
    drawTextCentred(c, 28, top + 10, kWidth - 28, top + 24, "HEWLETT·PACKARD", ink, 2);
    drawTextCentred(c, 28, top + 36, kWidth - 28, top + 64, modelName(type), ink, 3);
    drawTextCentred(c, 28, top + 74, kWidth - 28, top + 84, "SERIAL " + serialNumber(type), ink);
    drawTextCentred(c, 28, top + 92, kWidth - 28, top + 102, "CUPERTINO, CALIFORNIA", ink);
    drawTextCentred(c, 28, top + 108, kWidth - 28, top + 118, "MADE IN U.S.A.", ink);
    drawTextCentred(c, 28, top + 128, kWidth - 28, top + 138, "RECHARGE 3.75 V DC", ink);
    screw(c, kWidth / 2, 40);
    // The second screw sits 20 pixels below the plate's foot.
    screw(c, kWidth / 2, top + 170);
    return c;
}

Canvas drawInside(int type) {
    const Rgb board = rgb(30, 104, 56);
    Canvas c(kWidth, kHeight, rgb(226, 226, 228));
    fillRoundRect(c, 4, 4, kWidth - 4, kHeight - 4, 14, rgb(40, 40, 42));
    fillRoundRect(c, 14, 14, kWidth - 14, kHeight - 14, 6, board);
    // Copper traces between the chips.
    const Rgb copper = rgb(196, 150, 70);
    // Fourteen horizontal traces 20 pixels apart from y 40, and eight vertical ones 26 apart from
    // x 34, are drawn before the chips so the chips cover them.
    for (int i = 0; i < 14; ++i) {
        const int y = 40 + i * 20;
        c.fillRect(24, y, kWidth - 24, y + 1, shade(copper, 0.8));
    }
    for (int i = 0; i < 8; ++i) {
        const int x = 34 + i * 26;
        c.fillRect(x, 30, x + 1, 330, shade(copper, 0.7));
    }
    // The chips: processor, control and timing, ROMs, RAM, drivers.
    const char* names[] = {"A&R", "C&T", "ROM 0", "ROM 1", "ROM 2", "RAM", "CLK", "DRV"};
    for (int i = 0; i < 8; ++i) {
        // Chips go in two columns 104 apart and four rows 72 apart; chip 5 has left 30 + 104 = 134
        // and top 40 + 2 * 72 = 184.
        const int left = 30 + (i % 2) * 104, top = 40 + (i / 2) * 72;
        const int right = left + 84, bottom = top + 40;
        // Nine pins per edge, 8 pixels apart, drawn as 4-pixel stubs just outside the chip's top
        // and bottom edges.
        for (int pin = 0; pin < 9; ++pin) {
            const int x = left + 6 + pin * 8;
            c.fillRect(x, top - 4, x + 3, top, rgb(210, 210, 214));
            c.fillRect(x, bottom, x + 3, bottom + 4, rgb(210, 210, 214));
        }
        fillRoundRect(c, left, top, right, bottom, 2, rgb(26, 26, 28));
        c.fillRect(left + 3, top + 18, left + 6, top + 22, rgb(60, 60, 64));   // the notch
        drawTextCentred(c, left, top + 4, right, top + 20, names[i], rgb(220, 220, 220));
        // The part number grows with both chip index and type: chip 2 of type 5 reads "1820-1039".
        drawTextCentred(c, left, top + 22, right, top + 36, "1820-" + std::to_string(1000 + i * 17 + type), rgb(150, 150, 150));
    }
    // The battery pack and the power connector below the board's logic area.
    fillRoundRect(c, 30, 350, kWidth - 30, 440, 6, rgb(36, 60, 120));
    // Cells are 50 wide at a 60-pixel pitch while x stays below 208, which gives three cells at x
    // 40, 100 and 160.
    for (int x = 40; x < kWidth - 40; x += 60) fillRoundRect(c, x, 360, x + 50, 430, 8, rgb(60, 90, 160));
    drawTextCentred(c, 30, 385, kWidth - 30, 400, "NiCd  3.75 V", rgb(240, 240, 240), 2);
    drawTextCentred(c, 14, kHeight - 30, kWidth - 14, kHeight - 20, modelName(type) + "  LOGIC BOARD", rgb(230, 230, 210));
    return c;
}

}  // namespace orv::datakit
