/*
 * Carries out one ROM word's operation on the bound machine. configure caches the model's family
 * flags, so it must run again after every model switch. execute splits the operation number into
 * group and operand, ages the pointer history and dispatches to the group handler.
 * applyPendingSelects later folds delayed group and ROM selects into the program counter.
 */
#include "core/Executor.h"

#include "core/ExecModels.h"
#include "core/Machine.h"

namespace orv {

using namespace calctype;

Executor::Executor(Machine& machine) : m_(machine), services_(&defaultExecServices()) { configure(); }

void Executor::configure() {
    // classic_ means neither Woodstock nor HP-01, and lastDigit_ is 11 on the HP-01 and 13 on
    // every other type.
    type_ = m_.iCalcType;
    const TcalcModel& row = calcModel(type_);
    woodstock_ = row.bWoodstockCPU;
    spice_ = row.bSpice;
    hp01_ = isHp01(type_);
    classic_ = !woodstock_ && !hp01_;
    is67_ = type_ == kHP67;
    printing_ = type_ == kHP10 || type_ == kHP19C || type_ == kType28 || type_ == kType29;
    pointerRule_ = is67_ || type_ == kHP29C || spice_;
    lastDigit_ = hp01_ ? 11 : 13;
}

void Executor::setServices(ExecServices* services) {
    // A null pointer falls back to the shared default, so services_ is never null and execute
    // calls through it without a check.
    services_ = services ? services : &defaultExecServices();
}

void Executor::execute(int code) {
    TCpuState& c = m_.cpu;
    int group;
    int operand;
    addrWord_ = c.bAddrWordNext;
    if (addrWord_) {
        // The address word of a two-word conditional keeps the test's carry.
        group = 2;
        operand = code;
    } else {
        // Example: code 0x3A5 gives group 3 and operand 0xA5.
        group = (code >> 8) & 15;
        operand = code & 0xFF;
        // A test's carry reaches its address word, which also runs as group 2, and the next word
        // of any other group clears it.
        if (group != 2) c.iCarry = 0;
    }
    c.bAddrWordNext = false;
    c.aPHistory[2] = c.aPHistory[1];
    c.aPHistory[1] = c.aPHistory[0];
    c.aPHistory[0] = 0;

    switch (group) {
    case 0: group0(operand); break;
    case 1: group1(operand); break;
    case 2: group2(operand); break;
    case 3: group3(operand); break;
    case 4: group4(operand); break;
    case 5: group5(operand); break;
    case 6: group6(operand); break;
    case 8: group8(operand); break;
    case 9: group9(operand); break;
    case 10: group10(operand); break;
    case 11: group11(operand); break;
    case 12: group12(operand); break;
    case 13: group13(operand); break;
    // The HP-67 card reader belongs to the card-reader layer; without it the
    // machine is left unchanged.
    case 14: services_->cardReaderOperation(m_, operand); break;
    case 15: group15(operand); break;
    default: break;   // group 7: no operation
    }
}

void Executor::checkTargetNotAddressWord() {
    const int pc = m_.cpu.iPC;
    if (pc >= 0 && static_cast<size_t>(pc) < m_.aBreaks.size() && m_.aBreaks[pc].tbAbsGoto)
        m_.cpu.sExecError =
            "ERROR: A GO TO instruction has jumped to a 10 bit GO TO address that follows an [if] instruction";
}

void Executor::applyPendingSelects() {
    TCpuState& c = m_.cpu;
    if (c.iDelayedGroup >= 0) {
        // Masks to 12 bits on the HP-67 and types 28 and 29, and to 11 bits elsewhere, before
        // adding the pending group; -1 marks nothing pending.
        const int mask = (is67_ || type_ == kType28 || type_ == kType29) ? 0xFFF : 0x7FF;
        c.iPC = (c.iPC & mask) + c.iDelayedGroup;
        c.iDelayedGroup = -1;
    }
    if (c.iDelayedRom >= 0) {
        c.iPC = (c.iPC & (classic_ ? 0x8FF : 0x10FF)) + c.iDelayedRom;
        c.iDelayedRom = -1;
    }
    if (type_ == kHP19C) {
        // With S0 set the top quarter of the bank is served from the words above 4096.
        if (!c.aStatus.empty() && c.aStatus[0] && (c.iPC & 0xFFF) >= 3072) c.iPC = (c.iPC & 0xFFF) + 1024;
    } else if (c.bBankFold && c.iPC >= 4096 && c.iPC <= 5119) {
        c.iPC &= 0xFFF;
    }
}

}  // namespace orv
