#pragma once
// The executor: performs one ROM word's operation on the machine state. It never
// decodes machine words; the assembler has already put each word's operation number
// (group << 8 | operand) into the ROM image.
#include "core/ExecServices.h"

namespace orv {

struct Machine;

class Executor {
public:
    explicit Executor(Machine& machine);

    // After a model switch: caches the family flags of the current type.
    void configure();

    // Executes one ROM word whose operation number is `code` (Tbreaks::tbCode). The
    // caller has set machine.iPreExecPgmCnt to the word's address and already
    // advanced cpu.iPC. Errors go to cpu.sExecError.
    void execute(int code);

    // Peripherals and files; nullptr restores the defaults.
    void setServices(ExecServices* services);
    ExecServices& services() { return *services_; }

    // The busy countdown step of the run loop: when it runs out, f5 is set.
    void tickBusy();

    // Card-machine program memory initialisation (power-on, file loads, operand 13/4).
    void initProgramMemory();

    // Random-number substitution into C.
    void randomIntoC();

private:
    // One function per group; the hot path stays in one switch.
    void group0(int operand);
    void group1(int operand);
    void group2(int operand);
    void group3(int operand);
    void group4(int operand);
    void group5(int operand);
    void group6(int operand);
    void group8(int operand);
    void group9(int operand);
    void group10(int operand);
    void group11(int operand);
    void group12(int operand);
    void group13(int operand);
    void group15(int operand);

    void doReturn();
    void applyPendingSelects();
    void checkTargetNotAddressWord();
    void jumpToA();
    bool extensionFunctions();   // true when the jump is taken over
    void restart19C();
    void clearRegisters();
    void clearDataRegisters();
    void writeDataRegister(int addr);
    void readDataRegister(int addr);
    void readKeyQueue();
    void raiseRamError(int addr);
    bool isSpecialAddr67(int addr) const { return is67_ && (addr == 0x99 || addr == 0x9B); }

    // Model hooks around group 3 and 5 (only called when the model has any).
    void group3HookBefore(int sub);
    void group3HookAfter(int sub);
    bool group2Hook();            // true when the go to was replaced
    bool group10Hook(int kind);   // true when the select was replaced

    Machine& m_;
    ExecServices* services_;

    // Cached per model.
    int type_ = 15;
    bool woodstock_ = false;
    bool spice_ = false;
    bool hp01_ = false;
    bool classic_ = true;
    bool is67_ = false;
    bool printing_ = false;      // key queue at data address 255
    bool pointerRule_ = false;   // HP-67, HP-29C, Spice pointer-test rule
    bool hasG3Hooks_ = false;    // any group 3 hook for this model
    int lastDigit_ = 13;
    bool addrWord_ = false;      // the word being executed is an address word
};

}  // namespace orv
