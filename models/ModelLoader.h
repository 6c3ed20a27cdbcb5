#pragma once
// The headless part of a model switch, for tools and tests: instruction file, model
// description, processor dimensions, microcode and assembly, executor set-up. The
// calculator window adds the pictures, switches and state files around it.
#include <string>

namespace orv {

struct Machine;
class Executor;

struct ModelLoadRequest {
    std::string folder;        // the program folder holding OCM.dat and the data files
    int type = 15;
    std::string sourcePath;    // a plain-text microcode source instead of the model's own file
    bool extraMemory67 = false;
};

// Loads the model into `machine`. Returns an empty text on success, otherwise the
// message the model switch shows: "ERROR: Invalid instruction file", "ERROR: failed to
// load calculator data file", "ERROR: Failed to load images", the microcode file's
// message or the assembler's. On failure the machine is left unassembled.
std::string loadModel(Machine& machine, Executor& executor, const ModelLoadRequest& request);

}  // namespace orv
