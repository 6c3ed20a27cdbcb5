#include "files/ScrambleFile.h"

#include <cstdio>

#include "files/TextList.h"

namespace orv {

namespace {

// Whether a file can be created beside the destination, without touching it.
bool canCreateBeside(const std::string& path) {
    const std::string probe = path + ".orvprobe~";
    FILE* f = std::fopen(probe.c_str(), "wb");
    if (!f) return false;
    std::fclose(f);
    std::remove(probe.c_str());
    return true;
}

}  // namespace

std::string scrambleFile(const std::string& sourcePath, const std::string& destinationPath) {
    if (!canCreateBeside(destinationPath)) return kScrambleCreateError;
    std::string bytes;
    if (!readFileBytes(sourcePath, bytes)) return kScrambleReadError;
    scrambleBytes(bytes);
    if (!writeFileAtomic(destinationPath, bytes)) return kScrambleWriteError;
    return {};
}

}  // namespace orv
