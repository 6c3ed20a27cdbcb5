#pragma once
// The steps of start-up, model switch and close that belong to areas built elsewhere
// (program and card files, continuous memory and state files, printer, card reader,
// program notes, program log, assembler editor). The application calls them in their
// order; each does nothing until its area plugs in an implementation.
#include <string>

#include "platform/Dialogs.h"

namespace orv {

struct Machine;

class AppFeatures {
public:
    virtual ~AppFeatures() = default;

    // Questions before a model switch or close; Cancel stops it.
    virtual Answer askSaveProgram(Machine&) { return Answer::No; }
    virtual Answer askSaveSource(Machine&) { return Answer::No; }
    virtual bool cardAccessInProgress(const Machine&) const { return false; }
    virtual bool sourceModifiedOrAssembled(const Machine&) const { return false; }

    // Model switch, leaving the old model.
    virtual void closeProgramLog(Machine&) {}
    virtual void saveHp01State(Machine&) {}
    virtual void save67ContinuousMemory(Machine&) {}
    virtual void saveContinuousMemory(Machine&) {}
    virtual void saveHp10State(Machine&) {}
    virtual void saveHp19Paper(Machine&) {}
    virtual void writeSwitchState(Machine&) {}
    virtual void resetPerModelState(Machine&) {}   // program log, capture list, printer list

    // Model switch, entering the new model. Texts: empty for success, else the message.
    virtual std::string readTranslationFile(Machine&, int /*type*/) { return {}; }
    virtual bool loadPrinterTable(Machine&) { return true; }
    virtual void readContinuousMemory(Machine&) {}
    virtual void readHp10State(Machine&) {}
    virtual void readPrinterState(Machine&) {}
    virtual void setupProgramNotes(Machine&) {}
    virtual void readSwitchState(Machine&) {}
    virtual void loadProgramLetters(Machine&) {}
    virtual void readConstants(Machine&) {}

    // Start-up after the switch, and close.
    virtual void loadInstructionSummary(Machine&) {}
    virtual void saveProgramLog(Machine&) {}
    virtual void writeConstants(Machine&) {}
};

}  // namespace orv
