/*
 * Performs a model switch on a Machine without any window. It reads the instruction table and the
 * model description, then resizes and resets the machine, configures the executor, loads the
 * microcode and assembles it into the ROM image. Every check that can fail before the machine is
 * changed comes first, so an early failure only clears bAssembled. A failure after that point
 * leaves the machine switched to the new model but unassembled.
 */
#include "models/ModelLoader.h"

#include "core/Executor.h"
#include "core/Machine.h"
#include "devtools/Assembler.h"
#include "models/MicrocodeFile.h"
#include "models/OpCodeFile.h"

namespace orv {

namespace {

const char* const kBadInstructionFile = "ERROR: Invalid instruction file";
const char* const kBadDataFile = "ERROR: failed to load calculator data file";
const char* const kBadImages = "ERROR: Failed to load images";


}  // namespace

std::string loadModel(Machine& m, Executor& executor, const ModelLoadRequest& request) {
    // Cleared first, so that every early return leaves the machine marked unassembled.
    m.bAssembled = false;
    if (!isValidCalcType(request.type)) return kBadDataFile;
    // An empty folder means the current directory. The same folder is used for OCM.dat, the
    // description and the microcode.
    const std::string folder = request.folder.empty() ? std::string(".") : request.folder;

    OpCodeTable opCodes;
    if (!readOpCodeFile(folder + "/OCM.dat", opCodes)) return kBadInstructionFile;

    TModelDescription description;
    if (!loadModelDescription(folder, request.type, description)) return kBadDataFile;
    if (!parseModelRecord(request.type, description.desc)) return kBadImages;
    if (!descriptionSizesUsable(description.desc)) return kBadDataFile;

    // From here on the machine is the new model.
    const TcalcDesc& d = description.desc;
    // Reached only after all four checks pass, so the old table and model stay in place when any
    // check fails.
    m.opCodes = std::move(opCodes);
    m.model = std::move(description);
    m.iCalcType = m.iNewCalcType = request.type;
    m.cpu.resizeForModel(d.iRegCount, d.iStatusBits, d.iStackDepth, d.iMemWords, d.iRomSize);
    m.cpu.configureForType(request.type, d.iMaxRegP);
    // One breakpoint entry per ROM word, reset to defaults. The assembler fills these entries
    // below.
    m.aBreaks.assign(static_cast<size_t>(d.iRomSize), Tbreaks{});
    m.asmCodeList.clear();
    m.run.trace.clear();
    m.run.aROMexecs.fill(false);
    m.cpu.reset();
    executor.configure();

    // A non-empty sourcePath replaces the model's own file. A microcode failure here returns with
    // the machine already switched but unassembled.
    const MicrocodeSource source = request.sourcePath.empty()
                                       ? loadDefaultMicrocode(folder, request.type, request.extraMemory67)
                                       : loadUserMicrocode(request.sourcePath);
    if (!source.bLoaded) return source.sMessage;

    AsmTarget target;
    target.iCalcType = request.type;
    target.iRomSize = d.iRomSize;
    const AsmOutcome outcome =
        AssembleTheFile(source.lines, m.opCodes, target, m.aBreaks, m.asmCodeList, m.cpu.bAddrWordNext);
    m.bAssembled = outcome.bAssembled;
    // An assembler failure that has no text of its own reports the images message.
    if (!outcome.bAssembled) return outcome.sMessage.empty() ? kBadImages : outcome.sMessage;
    return {};
}

}  // namespace orv
