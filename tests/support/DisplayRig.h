#pragma once
// A machine for one calculator type without data files, switched on with its display
// lit, for the display and keyboard tests.
#include <string>

#include "core/Machine.h"
#include "display/DisplayLayout.h"
#include "display/DisplayRender.h"

namespace orv::test {

// 14 hexadecimal digits, digit 13 first.
inline TregData hexRegister(const std::string& text) {
    TregData r{};
    for (size_t i = 0; i < text.size() && i < 14; ++i) {
        const char c = text[i];
        const int v = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : c - 'a' + 10;
        r[13 - i] = static_cast<uint8_t>(v);
    }
    return r;
}

inline void setupRig(Machine& m, int type, int keyLayout = -1, int regCount = 64, int keyCount = 42) {
    m.iCalcType = type;
    m.model.desc.iKeyLayout = keyLayout >= 0 ? keyLayout : defaultKeyLayout(type);
    auto& cpu = m.cpu;
    cpu.iLastDigit = type == 0 ? 11 : 13;
    cpu.iKeyDownBit = m.calc().bWoodstockCPU ? 15 : 0;
    cpu.aStatus.assign(16, false);
    cpu.aRAM.assign(static_cast<size_t>(regCount), TregData{});
    cpu.bPowerOn = true;
    cpu.bDisplayOn = true;
    m.model.aKeyCodes.clear();
    for (int i = 0; i < keyCount; ++i) m.model.aKeyCodes.push_back(100 + i);
    setupDisplayForModel(m);
    m.display.bHP01display = true;
}

// Sets A and B and renders.
inline void show(Machine& m, const std::string& a, const std::string& b) {
    m.cpu.regA = hexRegister(a);
    m.cpu.regB = hexRegister(b);
    m.bDisplayChange = true;
    renderDisplay(m);
}

}  // namespace orv::test
