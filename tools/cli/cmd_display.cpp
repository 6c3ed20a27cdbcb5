// orvenbeck-cli display: decodes registers A and B as a type's display shows them.
#include <iostream>

#include "Command.h"
#include "DescriptionOrDefaults.h"
#include "core/Machine.h"
#include "display/DisplayRender.h"
#include "display/DisplayText.h"
#include "files/ScrambledPicture.h"

namespace orv::cli {
namespace {

// 14 hexadecimal digits, digit 13 first.
bool parseRegister(const std::string& text, TregData& reg) {
    // The length must be exactly kRegDigits, and text is stored back to front: with 14 digits,
    // text[0] fills reg[13] and text[13] fills reg[0].
    if (text.size() != static_cast<size_t>(kRegDigits)) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        // Any character outside 0-9 and a-f (either case) rejects the whole text, though the
        // digits before it have already been written into reg.
        if (v < 0) return false;
        reg[static_cast<size_t>(kRegDigits - 1) - i] = static_cast<uint8_t>(v);
    }
    return true;
}

// Builds a Machine just far enough to draw its display. That means the type's description or
// defaults, registers A and B, RAM sized by the description's register count, and power and
// display on. It then lays out and renders the display, prints its text and can save the picture.
int run(const Args& input) {
    Args args = input;
    std::string folder, typeText, aText, bText, ram0Text, png;
    if (!takeOption(args, "--folder", folder) || !takeOption(args, "--type", typeText) ||
        !takeOption(args, "--a", aText) || !takeOption(args, "--b", bText))
        return fail("display", "needs --folder DIR --type N --a HEX --b HEX");
    const bool hasPng = takeOption(args, "--png", png);
    const bool hasRam0 = takeOption(args, "--ram0", ram0Text);
    if (!args.empty()) return fail("display", "unexpected argument \"" + args.front() + "\"");
    int type = 0;
    if (!parseCalcType(typeText, type)) return fail("display", "type must be 0..30, not \"" + typeText + "\"");

    Machine m;
    m.iCalcType = type;
    m.model = descriptionOrDefaults("display", folder, type);
    auto& cpu = m.cpu;
    if (!parseRegister(aText, cpu.regA)) return fail("display", "--a needs 14 hexadecimal digits, digit 13 first");
    if (!parseRegister(bText, cpu.regB)) return fail("display", "--b needs 14 hexadecimal digits, digit 13 first");
    // Type 0 uses digits up to 11; every other type uses digits up to 13.
    cpu.iLastDigit = type == 0 ? 11 : 13;
    // At least one RAM register is made, so --ram0 has a register 0 to fill even when the register
    // count is zero or less.
    cpu.aRAM.assign(static_cast<size_t>(std::max(1, m.model.desc.iRegCount)), TregData{});
    if (hasRam0 && !parseRegister(ram0Text, cpu.aRAM[0]))
        return fail("display", "--ram0 needs 14 hexadecimal digits, digit 13 first");
    cpu.iKeyDownBit = m.calc().bWoodstockCPU ? 15 : 0;
    cpu.bPowerOn = true;
    cpu.bDisplayOn = true;

    setupDisplayForModel(m);
    m.display.bHP01display = true;   // the watch display is lit
    renderDisplay(m);
    std::cout << displayText(m) << "\n";
    if (hasPng && !savePng(m.display.dispImage, png)) return fail("display", "cannot write " + png);
    return 0;
}

}  // namespace

ORV_CLI_COMMAND("display", "--folder DIR --type N --a HEX --b HEX [--ram0 HEX] [--png FILE]|decode A and B (14 hex digits, digit 13 first; the HP-01 shows --ram0) as the type's display", run);

}  // namespace orv::cli
