/*
 * Builds a machine for one calculator type from an ExecSetup, filling zero fields with defaults
 * taken from the model row, and runs single operation words through its Executor. run advances the
 * program counter the way the step loop does before executing, and step and runRom build on run.
 * ROM words live in aBreaks, where put writes them and runRom fetches from them. reg and text
 * convert between registers and hex text.
 */
#include "support/ExecFixture.h"

namespace orv::test {

ExecFixture::ExecFixture(const ExecSetup& s) {
    const TcalcModel& row = calcModel(s.type);
    const bool hp01 = isHp01(s.type);
    // Zero fields pick the defaults: stack depth 2 for Woodstock or HP-01 and 1 otherwise, ROM
    // 8192 words for Woodstock and 2048 otherwise, and max P 11 on the HP-01 and 13 otherwise.
    const int depth = s.stackDepth > 0 ? s.stackDepth : (row.bWoodstockCPU || hp01 ? 2 : 1);
    const int rom = s.romSize > 0 ? s.romSize : (row.bWoodstockCPU ? 8192 : 2048);
    const int maxP = s.maxRegP > 0 ? s.maxRegP : (hp01 ? 11 : 13);
    machine.iCalcType = machine.iNewCalcType = s.type;
    machine.model.desc.iRegCount = s.regCount;
    machine.model.desc.iStatusBits = s.statusBits;
    machine.model.desc.iStackDepth = depth;
    machine.model.desc.iMemWords = s.memWords;
    machine.model.desc.iRomSize = rom;
    machine.model.desc.iMaxRegP = maxP;
    machine.cpu.resizeForModel(s.regCount, s.statusBits, depth, s.memWords, rom);
    machine.cpu.configureForType(s.type, maxP);
    machine.cpu.reset();
    // One aBreaks entry per ROM word, so put and runRom can address 0..rom-1 through at().
    machine.aBreaks.assign(rom, Tbreaks{});
    machine.cpu.bPowerOn = true;
    executor_ = std::make_unique<Executor>(machine);
}

void ExecFixture::run(int code, int address) {
    machine.iPreExecPgmCnt = address;
    const bool woodstock = machine.calc().bWoodstockCPU;
    // Woodstock keeps bit 0x1000 and wraps the low 12 bits, so 0x1FFF becomes 0x1000. Other types
    // keep the bits above the low byte and wrap the low 8, so 0x2FF becomes 0x200.
    machine.cpu.iPC = woodstock ? ((address & 0x1000) | ((address + 1) & 0xFFF))
                                : ((address & ~0xFF) | ((address + 1) & 0xFF));
    executor_->execute(code);
}

void ExecFixture::step(int code) { run(code, machine.cpu.iPC); }

void ExecFixture::put(int address, int code, bool absGoto) {
    // at() throws for an address outside the ROM image.
    machine.aBreaks.at(address).tbCode = code;
    machine.aBreaks.at(address).tbAbsGoto = absGoto;
}

void ExecFixture::runRom(int count) {
    // Each step fetches the word at the current iPC, so a jump executed by one word redirects the
    // next fetch.
    for (int i = 0; i < count; ++i) step(machine.aBreaks.at(machine.cpu.iPC).tbCode);
}

TregData ExecFixture::reg(const std::string& hexDigits) {
    TregData r{};
    int i = 0;
    // Reads the text from its last character, so the rightmost becomes digit 0 ("12" gives r[0]=2,
    // r[1]=1), and stops after kRegDigits. Letters match in either case through | 0x20.
    for (auto it = hexDigits.rbegin(); it != hexDigits.rend() && i < kRegDigits; ++it, ++i) {
        const char ch = *it;
        r[i] = static_cast<uint8_t>(ch <= '9' ? ch - '0' : (ch | 0x20) - 'a' + 10);
    }
    return r;
}

std::string ExecFixture::text(const TregData& r) const {
    static const char* kHex = "0123456789ABCDEF";
    std::string s;
    // Prints from iLastDigit down to 0, each digit masked to 4 bits.
    for (int i = machine.cpu.iLastDigit; i >= 0; --i) s += kHex[r[i] & 15];
    return s;
}

}  // namespace orv::test
