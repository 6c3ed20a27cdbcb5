/*
 * Draws a fixed logic diagram onto a new canvas of kDiagramWidth by kDiagramHeight: two striped
 * register bars, eight captioned boxes joined by L-shaped wires, and a black display area at the
 * kDiagramDisplay coordinates, left empty so the demonstration can paint segments into it. Most
 * coordinates are literals. The display frame and the wires that end at it are derived from the
 * header constants, so they move with those constants.
 */
#include "DecoderDiagram.h"

#include "display/FaceDrawing.h"
#include "display/PixelFont.h"

namespace orv::datakit {

namespace {

const Rgb kInk = rgb(40, 40, 48);
const Rgb kWire = rgb(120, 120, 130);

void box(Canvas& c, int left, int top, int right, int bottom, const char* caption) {
    fillRoundRect(c, left, top, right, bottom, 3, rgb(246, 244, 232));
    frameRoundRect(c, left, top, right, bottom, 3, kInk);
    drawTextCentred(c, left, top, right, bottom, caption, kInk);
}

// Draws an L: first horizontally at y0 from x0 to x1, then vertically at x1 down to y1. For
// example, wire(c, 500, 125, 600, 155) runs right first and then down.
void wire(Canvas& c, int x0, int y0, int x1, int y1) {
    c.line(x0, y0, x1, y0, kWire);
    c.line(x1, y0, x1, y1, kWire);
}

}  // namespace

Canvas drawDecoderDiagram() {
    Canvas c(kDiagramWidth, kDiagramHeight, rgb(255, 255, 250));
    frameRoundRect(c, 0, 0, kDiagramWidth, kDiagramHeight, 0, kInk);
    // The two serial registers, digit 0 on the left where the bits leave.
    for (int y : {10, 57}) {
        frameRoundRect(c, 36, y, 556, y + 22, 2, kInk);
        // Divider lines every 31 pixels, from x 148 up to 551, split each register into cells.
        for (int x = 148; x < 556; x += 31) c.line(x, y + 1, x, y + 20, rgb(200, 200, 200));
    }
    drawText(c, 10, 17, "B", kInk, 2);
    drawText(c, 10, 64, "A", kInk, 2);
    drawText(c, 560, 14, "→ digit 13", kInk);
    drawText(c, 560, 61, "→ digit 13", kInk);
    // The logic blocks.
    box(c, 40, 110, 150, 140, "T1..T4 CLOCK");
    box(c, 40, 170, 150, 200, "WORD TIMING");
    box(c, 190, 110, 320, 140, "DIGIT DECODE");
    box(c, 190, 170, 320, 200, "BLANK / SIGN");
    box(c, 360, 110, 500, 140, "SEGMENT DRIVE");
    box(c, 360, 170, 500, 200, "CATHODE DRIVE");
    box(c, 190, 240, 320, 270, "DECIMAL POINT");
    box(c, 360, 240, 500, 270, "DISPLAY ENABLE");
    // Wires from the registers and between the blocks.
    wire(c, 60, 32, 60, 110);
    wire(c, 60, 79, 230, 110);
    wire(c, 60, 79, 210, 170);
    wire(c, 150, 125, 190, 125);
    wire(c, 150, 185, 190, 185);
    wire(c, 320, 125, 360, 125);
    wire(c, 320, 185, 360, 185);
    wire(c, 100, 200, 100, 255);
    c.line(100, 255, 190, 255, kWire);
    wire(c, 320, 255, 360, 255);
    wire(c, 500, 125, 600, kDiagramDisplayTop - 4);
    // The cathode wire is routed by hand: right to x 540, up to y 168, then across to the display
    // frame's left edge at x 559.
    wire(c, 500, 185, 540, 185);
    c.line(540, 185, 540, 168, kWire);
    c.line(540, 168, kDiagramDisplayLeft - 4, 168, kWire);
    wire(c, 500, 255, 520, 255);
    c.line(520, 255, 520, 140, kWire);
    // The LED display: a dark window the demonstration paints its segments into.
    fillRoundRect(c, kDiagramDisplayLeft - 4, kDiagramDisplayTop - 4, kDiagramDisplayLeft + kDiagramDisplayWidth + 4,
                  kDiagramDisplayTop + kDiagramDisplayHeight + 4, 3, rgb(60, 60, 64));
    c.fillRect(kDiagramDisplayLeft, kDiagramDisplayTop, kDiagramDisplayLeft + kDiagramDisplayWidth,
               kDiagramDisplayTop + kDiagramDisplayHeight, rgb(0, 0, 0));
    drawText(c, kDiagramDisplayLeft, kDiagramDisplayTop + 28, "15-DIGIT LED DISPLAY", kInk);
    drawText(c, 560, 290, "CLASSIC DISPLAY DECODER", kInk);
    return c;
}

}  // namespace orv::datakit
