/*
 * Turns the CPU display registers (digits in A, flags in B) into one character code per display
 * position, with a decoding routine per display family. decodeDisplay picks the family from the
 * type and key layout and fills every position with the blank 'S'. The family routine then
 * overwrites cells and sets p. decodedText renders the codes, trims blanks and inserts the decimal
 * point. The routines use 1-based positions that map to codes[position - 1].
 */
#include "display/DisplayDecode.h"

#include "core/Machine.h"
#include "display/DisplayCodes.h"
#include "display/ProgramLetterSources.h"

namespace orv {

namespace {

// Holds references to the machine and its A and B registers, the digit context, and the result
// being built; it lives only inside decodeDisplay.
struct Decoder {
    const Machine& m;
    const TregData& A;
    const TregData& B;
    DigitContext ctx;
    DecodedDisplay out;

    // Position 1 is codes[0]; callers keep positions within the family's count, since codes has
    // exactly that many entries.
    int& at(int position) { return out.codes[static_cast<size_t>(position - 1)]; }
    int digit(int value) const { return digitCode(value, ctx); }

    void hp10() {
        // Position k reads digit 12 - k, so position 1 shows A[11] and position 12 shows A[0].
        for (int k = 1; k <= 12; ++k) at(k) = digit(A[static_cast<size_t>(12 - k)]);
    }

    void hp19() {
        for (int k = 1; k <= 13; ++k) {
            // Positions 1..13 read digits 13 down to 1, and the flag in B picks the case. E.g.
            // digit 13 with a = 11 and b = 0 passes every earlier test and shows 'b'.
            const size_t d = static_cast<size_t>(14 - k);
            const int a = A[d], b = B[d];
            int code = 'S';
            if (a == 9 && b == 2) code = 'M';
            else if (b == 3) code = (a == 7 || a == 15) ? 'P' : 'S';
            else if (b == 2 || a == 15) code = 'S';
            else if (d == 13 && a >= 10 && a <= 13) code = "Abcd"[a - 10];
            else code = digit(a);
            at(k) = code;
        }
    }

    void hp01() {
        const auto& ram = m.cpu.aRAM;
        // This family reads the first RAM register instead of A; with no RAM every position stays
        // blank. Values 10, 11 and 12 become point, minus and colon codes, and anything higher a
        // blank.
        if (ram.empty()) return;
        for (int k = 1; k <= 9; ++k) {
            const int v = ram[0][static_cast<size_t>(12 - k)];
            at(k) = v <= 9 ? '0' + v : v == 10 ? 'P' : v == 11 ? 'M' : v == 12 ? 'C' : 'S';
        }
    }

    void woodstock() {
        const bool hp29 = m.iCalcType == 8;
        // In program mode the HP-29C shows its high step codes with their point cells.
        const bool keepPointCells = hp29 && m.cpu.iSwitchPos == 2 && programStepCode(m) >= 250;
        // Position k reads digit 14 - k. A 9 with flag 2 is a minus, while any other flag 2 leaves
        // the blank.
        for (int k = 1; k <= 12; ++k) {
            const size_t d = static_cast<size_t>(14 - k);
            const int a = A[d], b = B[d];
            if (a == 9 && b == 2) {
                at(k) = 'M';
                continue;
            }
            if (b == 2) continue;
            at(k) = digit(a);
            // On type 8, flags 9 and 3 set the point, and flag 3 also blanks the digit unless
            // keepPointCells holds. Other models use flags 8 and 1. Later positions overwrite p,
            // so the rightmost point wins.
            if (hp29) {
                if (b == 9) out.p = k - 1;
                if (b == 3) {
                    out.p = k - 1;
                    if (!keepPointCells) at(k) = 'S';
                }
            } else if (b == 8 || b == 1) {
                out.p = k - 1;
            }
        }
    }

    void spice() {
        // Position 1 is the sign cell: a minus when B[12] is exactly 2 or has its 4 bit set.
        if (B[12] == 2 || (B[12] & 4)) at(1) = 'M';
        for (int k = 2; k <= 11; ++k) {
            const size_t d = static_cast<size_t>(14 - k);
            const int a = A[d], b = B[d];
            // Positions 2..11 read digit 14 - k, and an A of 15 with flag 0 stays blank.
            if (a == 15 && b == 0) continue;
            if (b == 2) {
                at(k) = '8' + kCommaMark;   // the all-segments test pattern
                continue;
            }
            if (b == 6) at(k) = (a == 9 || a == 14) ? 'M' : 'S';
            else at(k) = digit(a);
            // Flag bit 1 marks a separator: with bit 2 also set it becomes a comma after the
            // digit, otherwise the decimal point. E.g. flag 3 on '4' gives '4' + 128, shown as
            // "4,".
            if (b & 1) {
                if (b & 2) at(k) += kCommaMark;
                else out.p = k - 1;
            }
        }
    }

    void hp67() {
        // Digits 0 and 1 fill positions 15 and 14 only under the flags tested. A[2] chooses minus
        // signs at positions 1 and 13, and digits 3..13 fill positions 12 down to 2, where flag 3
        // gives a point.
        if (B[0] == 0) at(15) = digit(A[0]);
        if (B[1] == 0 || B[1] == 4) at(14) = digit(A[1]);
        switch (A[2]) {
            case 0: at(1) = 'M'; break;
            case 2: case 8: at(1) = 'M'; at(13) = 'M'; break;
            case 3: case 9: at(13) = 'M'; break;
            default: break;
        }
        for (int d = 3; d <= 13; ++d) {
            const int b = B[static_cast<size_t>(d)];
            at(15 - d) = b == 0 ? digit(A[static_cast<size_t>(d)]) : b == 3 ? 'P' : 'S';
        }
    }

    void classic() {
        // Digits run from 0 up to iLastDigit (capped at 13) and fill positions leftwards from 15.
        // A point takes its own cell, which pushes the digit one cell further left.
        const int last = m.cpu.iLastDigit < 13 ? m.cpu.iLastDigit : 13;
        int pos = 15;
        for (int d = 0; d <= last && pos >= 1; ++d) {
            const int a = A[static_cast<size_t>(d)], b = B[static_cast<size_t>(d)];
            if (b & 8) {   // a blanked digit still takes its cell
                --pos;
                continue;
            }
            if (b & 2) {   // the point takes a cell of its own, right of its digit
                at(pos) = 'P';
                if (--pos < 1) break;
            }
            // Digit 2 and the last digit are sign cells: 9 shows a minus and anything else a
            // blank. E.g. with last 13 and no points, digit 0 is at position 15 and digit 13 at
            // position 2.
            at(pos) = (d == 2 || d == last) ? (a == 9 ? 'M' : 'S') : digit(a);
            --pos;
        }
    }
};

}  // namespace

DecodedDisplay decodeDisplay(const Machine& m) {
    const int keyLayout = m.model.desc.iKeyLayout;
    // Aggregate initialisation in member order: machine, A, B, digit context (type, key layout,
    // Woodstock flag), then an empty result.
    Decoder dec{m, m.cpu.regA, m.cpu.regB, {m.iCalcType, keyLayout, m.calc().bWoodstockCPU}, {}};
    dec.out.layout = layoutFor(m.iCalcType, keyLayout);
    // Every position starts blank, so each routine writes only the cells it lights.
    dec.out.codes.assign(static_cast<size_t>(geometryOf(dec.out.layout).positions), 'S');
    switch (dec.out.layout) {
        case DisplayLayout::Hp10: dec.hp10(); break;
        case DisplayLayout::Hp19: dec.hp19(); break;
        case DisplayLayout::Hp01: dec.hp01(); break;
        case DisplayLayout::Woodstock: dec.woodstock(); break;
        case DisplayLayout::Spice: dec.spice(); break;
        case DisplayLayout::Classic:
            // Type 22 shares the Classic layout but has its own decoding routine.
            if (m.iCalcType == 22) dec.hp67();
            else dec.classic();
            break;
    }
    return dec.out;
}

std::string decodedText(const DecodedDisplay& d) {
    std::string text;
    // Each comma-marked code adds a ',' character, which shifts where the point must be inserted.
    int commas = 0;
    for (int code : d.codes) {
        text += codeText(code);
        if (code > kCommaMark) ++commas;
    }
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) text.clear();
    else text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // The insertion index is p, plus one for a leading minus, plus the count of comma codes,
    // capped at the text length. E.g. codes "3", "1", "4" with p 1 give "3.14".
    if (d.p > 0) {
        const int minus = (!text.empty() && text[0] == '-') ? 1 : 0;
        size_t at = static_cast<size_t>(d.p + minus + commas);
        if (at > text.size()) at = text.size();
        text.insert(at, ".");
    }
    return text;
}

}  // namespace orv
