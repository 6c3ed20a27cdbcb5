/*
 * Loads microcode assembler source, either from a model's own text-list file in a folder or from a
 * user's plain-text file, and returns the lines with a loaded flag and a failure message.
 * loadMicrocode chooses between the two: a non-empty user path wins, and the model's file is then
 * not read.
 */
#include "models/MicrocodeFile.h"

#include "models/Catalogue.h"

namespace orv {

namespace {
constexpr const char* kFailure = "ERROR: Failed to load microcode file for HP-";

// Joins with exactly one slash. An empty folder yields the bare name, and a folder already ending
// in '/' gets no second slash, so "data/" and "x.pfl" give "data/x.pfl".
std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}
}  // namespace

std::string microcodeFailureMessage(int type, bool extraMemory67) {
    return kFailure + std::string(calcModel(type).sCalcCode) + microcodeSuffix(type, extraMemory67);
}

MicrocodeSource loadDefaultMicrocode(const std::string& folder, int type, bool extraMemory67) {
    MicrocodeSource result;
    if (!isValidCalcType(type)) {
        // An invalid type has no code to append, so the message stops after the fixed prefix.
        result.sMessage = kFailure;
        return result;
    }
    if (!readTextList(joinPath(folder, microcodeFileName(type, extraMemory67)), result.lines)) {
        // Clears the lines so that a failed result carries no lines.
        result.lines.clear();
        result.sMessage = microcodeFailureMessage(type, extraMemory67);
        return result;
    }
    result.bLoaded = true;
    return result;
}

MicrocodeSource loadUserMicrocode(const std::string& path) {
    MicrocodeSource result;
    std::string bytes;
    // An empty path fails the same way as an unreadable file. The message carries no model code
    // because no type is known here.
    if (path.empty() || !readFileBytes(path, bytes)) {
        result.sMessage = kFailure;
        return result;
    }
    result.lines = splitLines(bytes);
    result.bLoaded = true;
    return result;
}

MicrocodeSource loadMicrocode(const std::string& folder, int type, bool extraMemory67,
                              const std::string& userDefaultPath) {
    if (!userDefaultPath.empty()) return loadUserMicrocode(userDefaultPath);
    return loadDefaultMicrocode(folder, type, extraMemory67);
}

}  // namespace orv
