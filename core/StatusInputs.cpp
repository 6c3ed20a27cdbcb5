/*
 * Writes the model's hardware inputs into the CPU status bits while the calculator is on. Inputs
 * include the switch position, the held key, battery state and key-queue overflow. setBit writes a
 * value and ignores bit numbers outside the array. raise only ever sets a bit, so a bit that a
 * raise rule does not fire for keeps its earlier value.
 */
#include "core/StatusInputs.h"

#include "core/Machine.h"

namespace orv {

namespace {
void setBit(Machine& m, int bit, bool value) {
    auto& s = m.cpu.aStatus;
    if (bit >= 0 && bit < static_cast<int>(s.size())) s[static_cast<size_t>(bit)] = value;
}
void raise(Machine& m, int bit, bool when) {
    if (when) setBit(m, bit, true);
}
bool bit(const Machine& m, int b) {
    const auto& s = m.cpu.aStatus;
    return b >= 0 && b < static_cast<int>(s.size()) && s[static_cast<size_t>(b)];
}
}  // namespace

void assertStatusInputs(Machine& m) {
    auto& cpu = m.cpu;
    if (!cpu.bPowerOn) return;
    const int type = m.iCalcType;
    const int pos = cpu.iSwitchPos;
    switch (type) {
        case 1:
            // The overflow is consumed here: bit 6 is set, the first six queue entries are zeroed
            // and the flag is cleared, so one overflow raises the bit once.
            if (m.keys.bQueueFull10) {
                setBit(m, 6, true);
                for (int i = 0; i < 6; ++i) cpu.aKeyQueue[static_cast<size_t>(i)] = 0;
                m.keys.bQueueFull10 = false;
            }
            break;
        case 2:
            // When status bit 0 is clear, bit 5 reports the battery. When it is set, bit 3 follows
            // the switch position and bit 15 is set. A held key sets bit 15 in both cases.
            if (!bit(m, 0)) {
                setBit(m, 15, false);
                setBit(m, 5, !cpu.bLowBattery);
            } else {
                setBit(m, 3, pos == 3);
                setBit(m, 15, true);
            }
            raise(m, 15, cpu.bKeyDown);
            break;
        case 3: raise(m, 3, pos == 2); break;
        case 4: raise(m, 3, pos != 2); break;
        case 5: case 6: case 8:
            setBit(m, 5, true);
            raise(m, 3, pos != 2);
            // For type 8 this replaces the bit 5 value set just above with the battery state.
            if (type == 8) setBit(m, 5, !cpu.bLowBattery);
            break;
        case 11: case 12: case 13: case 16: case 17: case 18: setBit(m, 3, pos == 3); break;
        case 20:
            raise(m, 3, pos == 2);
            raise(m, 11, pos == 1);
            break;
        case 21: raise(m, 3, pos == 2); break;
        default: break;   // types 27..30: the printer sets S5 from its carriage and paper
    }
    // Types 1, 2 and 27..30 are excluded. For every other model the held key raises the model's
    // own key-down bit.
    if (type != 1 && type != 2 && !(type >= 27 && type <= 30)) raise(m, cpu.iKeyDownBit, cpu.bKeyDown);
}

}  // namespace orv
