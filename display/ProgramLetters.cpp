/*
 * Loads the model's mnemonic list, paints one entry as 7-segment letters, and clears the letter
 * state together with the executor's hook marks. drawProgramLetters erases the display from a
 * per-model column, paints pgmTexts[iPgmTextIdx] and always ends with resetProgramLetters, so each
 * request is drawn at most once.
 */
#include "display/ProgramLetters.h"

#include "core/Machine.h"
#include "display/DisplayCodes.h"
#include "display/DisplayPaint.h"
#include "files/TextList.h"

namespace orv {

namespace {
constexpr int kLetterPitch = 13;
constexpr int kLetterCells = 7;

void paintLetter(Canvas& c, int x, char ch, int w, int h, Rgb pen) {
    // Set bits in the low seven are unlit segments, hence the inversion; a clear bit 7 adds a dot.
    const int pattern = letterPattern(ch);
    if (pattern < 0) return;   // not in the font: the cell stays empty
    paintSegments(c, x, static_cast<uint8_t>(~pattern & 0x7F), w, h, pen);
    if (!(pattern & 0x80)) paintCellDot(c, x, 9, pen);
}
}  // namespace

bool loadProgramLetters(Machine& m, const std::string& folder) {
    // Emptied first so a failed read or a model without letters leaves no stale list.
    m.display.pgmTexts.clear();
    const std::string name = programLetterFileName(m.iCalcType);
    // An empty name means the model has no letter file, which counts as success.
    if (name.empty()) return true;
    TextList list;
    // Reads into a local list so a failed read leaves pgmTexts empty rather than partly filled.
    if (!readTextList(folder + "/" + name, list)) return false;
    m.display.pgmTexts = std::move(list);
    return true;
}

void resetProgramLetters(Machine& m) {
    auto& l = m.display.letters;
    l.bShowText = false;
    l.bMSG_RS = false;
    l.iPgmTextIdx = -1;
    l.iFuncABC = 0;
    l.iFGHkey = 0;
    auto& h = m.hooks;
    h.bRandom_1 = false;
    h.bRandom_2 = false;
    h.bSstBstRSdown = false;
    h.b33FF0 = false;
    h.aFFnCode = 0;
    h.iH_Key = 0;
    // The extension-function mark is cleared only for type 2.
    if (m.iCalcType == 2) h.iExtFunction = 0;
    h.iFileError19C = 15;
}

int paintLetterText(Canvas& c, int x0, const std::string& text, int w, int h, Rgb pen) {
    // Right-aligned: three characters start four pitches (52 pixels) after x0; over seven
    // characters start left of x0.
    int x = x0 + (kLetterCells - static_cast<int>(text.size())) * kLetterPitch;
    for (char ch : text) {
        paintLetter(c, x, ch, w, h, pen);
        x += kLetterPitch;
    }
    return x;
}

void drawProgramLetters(Machine& m, Rgb pen) {
    auto& d = m.display;
    d.letters.bShowText = false;
    // Clearing bDisplayChange keeps the pending redraw from painting the registers over the
    // letters.
    m.bDisplayChange = false;
    const int idx = d.letters.iPgmTextIdx;
    if (idx >= 0 && idx < static_cast<int>(d.pgmTexts.size())) {
        const int type = m.iCalcType;
        // Start column 65 for types 22 and 28, 78 for type 2, 52 otherwise; all right of it is
        // erased.
        const int x0 = kLetterPitch * (type == 22 || type == 28 ? 5 : type == 2 ? 6 : 4);
        eraseFrom(d.dispImage, d.blankImage, x0);
        const std::string& text = d.pgmTexts[static_cast<size_t>(idx)];
        if (type == 22) {
            // The first character (the step's prefix) stands apart at the right end.
            const std::string rest = text.empty() ? std::string() : text.substr(1);
            // Type 22 letters are larger, 6 by 12 against 5 by 10.
            paintLetterText(d.dispImage, x0, rest, 6, 12, pen);
            // The prefix goes two pitches past the seven cells, at x0 + 117.
            if (!text.empty())
                paintLetter(d.dispImage, x0 + kLetterCells * kLetterPitch + 26, text[0], 6, 12, pen);
        } else {
            paintLetterText(d.dispImage, x0, text, 5, 10, pen);
        }
    }
    // Also runs when the index is out of range, so a bad index is dropped rather than retried.
    resetProgramLetters(m);
}

}  // namespace orv
