#pragma once
// What lies outside the processor: peripherals, files, the tone and the display-side
// hooks that fire at fixed microcode addresses. The executor calls these only on rare
// paths (a peripheral word, a model hook), never per ordinary word. The base class is
// the default: it answers as if no device were attached and no file existed.
namespace orv {

struct Machine;

// Fixed microcode places where later layers (program letters, program notes) act.
enum class ExecHook {
    DisplayToggle,        // group 6/0 on the HP-67 (addresses 115, 238) and HP-19C (226, 104)
    DelayedRomSelect67,   // group 10/1 at 211 on the HP-67 with program notes
    JumpToA19C,           // group 11/5 at 4334 on the HP-19C: program-letter part
    BExchangeC19C,        // group 3/17 at 224 on the HP-19C: function-code letters into A
    ProgramMessage29C,    // extension code 255 on the HP-29C: program message display
    InsertStep65,         // group 13/3 on the HP-65: program notes may replace iBuffer
    ProgramLogSearch,     // group 13/2: the two steps before the new pointer
};

class ExecServices {
public:
    virtual ~ExecServices() = default;

    // Hardware status inputs written back after every status instruction.
    virtual void reassertStatusInputs(Machine&) {}

    // Peripherals not yet plugged in leave the machine unchanged.
    virtual void cardReaderOperation(Machine&, int /*operand*/) {}   // group 14
    virtual void printerOperation(Machine&, int /*operand*/) {}      // group 11: 8, 11, 12
    virtual void watchOperation(Machine&, int /*operand*/) {}        // group 15, non-register

    // A short tone (MIDI note); no device means silence.
    virtual void soundTone(Machine&) {}

    // The display was switched off by the microcode (the blink clock stops).
    virtual void displaySwitchedOff(Machine&) {}
    // True while the run mode is "Run" (the HP-45's display-off exception needs it).
    virtual bool inRunMode(const Machine&) const { return true; }

    // HP-67 continuous memory read, due at the first clear-status after a model switch.
    virtual void load67ContinuousMemory(Machine&) {}

    // HP-19C/HP-29C extension functions.
    // Numbered-file service on the operation held in regC; returns the status code
    // (15 success). Default: no file is there.
    virtual int numberedFileService(Machine& machine);
    // Constant store or recall; true when a constant was recalled into C.
    virtual bool constantStoreOrRecall(Machine&) { return false; }
    // Data registers 0..29 exchanged with the auxiliary registers.
    virtual void exchangeAuxRegisters(Machine&) {}

    // Program-memory listing and state (card machines).
    virtual void programListingScroll(Machine&, int /*position*/) {}
    virtual void programModified(Machine&) {}
    virtual void firstTracedCode(Machine&, int /*code*/) {}
    // Program memory was initialised (card reader resets its word counter).
    virtual void programMemoryInitialised(Machine&) {}

    // Display-side hooks at fixed addresses; `value` carries the hook's argument
    // (the pointer position for ProgramLogSearch).
    virtual void hook(Machine&, ExecHook, int /*value*/) {}
};

// The shared do-nothing instance used when no services are set.
ExecServices& defaultExecServices();

}  // namespace orv
