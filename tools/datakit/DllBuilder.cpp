#include "DllBuilder.h"

#include <filesystem>

#include "RunTool.h"
#include "files/DibImage.h"
#include "files/PeResources.h"
#include "files/TextList.h"

namespace orv::datakit {

namespace {

// Resource names go into the script bare: letters and digits, not starting with a
// digit (which would make it a numeric id).
bool validResourceName(const std::string& name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// File names go into the script as quoted strings, which have their own escapes.
bool quotable(const std::string& path) { return path.find_first_of("\"\\\n\r") == std::string::npos; }

}  // namespace

bool buildBitmapDll(const std::string& target, const std::vector<NamedBitmap>& bitmaps, const std::string& workDir,
                    std::string& error) {
    namespace fs = std::filesystem;
    const fs::path dir(workDir);
    std::string script;
    for (const auto& b : bitmaps) {
        if (!validResourceName(b.name)) {
            error = "bad resource name \"" + b.name + "\"";
            return false;
        }
        if (b.picture.empty()) {
            error = "picture " + b.name + " is empty";
            return false;
        }
        const std::string bmp = (dir / (b.name + ".bmp")).string();
        if (!quotable(bmp)) {
            error = "work folder name cannot be used in a resource script: " + workDir;
            return false;
        }
        if (!writeFileAtomic(bmp, encodeBmp24(b.picture))) {
            error = "cannot write " + bmp;
            return false;
        }
        script += b.name + " BITMAP \"" + bmp + "\"\n";
    }
    const std::string rc = (dir / "bitmaps.rc").string();
    const std::string obj = (dir / "bitmaps.o").string();
    const std::string dll = (dir / "library.dll").string();
    const std::string log = (dir / "tool.log").string();
    if (!writeFileAtomic(rc, script)) {
        error = "cannot write " + rc;
        return false;
    }
    // cpp stands in for the MinGW compiler driver windres would otherwise look for.
    const bool built = runTool({kWindres, "--preprocessor=cpp", "-i", rc, "-o", obj}, log, error) &&
                       runTool({kLinker, "--dll", "-e", "0", "--no-insert-timestamp", "-s", "-o", dll, obj}, log, error);
    if (!built) {
        if (error.find("not found on PATH") != std::string::npos)
            error += " (install the Debian packages binutils-mingw-w64-x86-64 and cpp)";
        return false;
    }

    // Read it back as the program will before it replaces anything.
    std::string bytes;
    PeResources resources;
    std::string why;
    if (!readFileBytes(dll, bytes)) {
        error = "linker left no " + dll;
        return false;
    }
    if (!resources.parse(bytes, &why)) {
        error = "linked library does not read back: " + why;
        return false;
    }
    for (const auto& b : bitmaps) {
        std::string_view data;
        Canvas back;
        if (!resources.findBitmap(b.name, data) || !decodeDib(data, back, &why) || !(back == b.picture)) {
            error = "bitmap " + b.name + " does not read back from the linked library";
            return false;
        }
    }
    if (!writeFileAtomic(target, bytes)) {
        error = "cannot write " + target;
        return false;
    }
    return true;
}

}  // namespace orv::datakit
