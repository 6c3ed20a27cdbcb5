// The model modules "tov" + code + ".dll" and the switch-picture library
// "hpravelsws.dll": resource-only DLLs of named bitmaps.
#include <stdlib.h>

#include <filesystem>
#include <iostream>

#include "DllBuilder.h"
#include "LibraryPlan.h"
#include "ModulePictures.h"
#include "Step.h"

namespace orv::datakit {

namespace {

// A private folder for the intermediate files, removed whatever happens.
class WorkFolder {
public:
    // mkdtemp fills in the XXXXXX and creates the folder. If it fails, path_ stays empty, which
    // buildModules checks.
    WorkFolder() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "orvenbeck-modules-XXXXXX").string();
        // This fallback is used when the system temporary folder cannot be found.
        if (ec) pattern = "/tmp/orvenbeck-modules-XXXXXX";
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    // Because the folder object is local to buildModules, it is removed on every return, whether a
    // step failed or not.
    ~WorkFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // Copying is deleted so that only one object ever removes the folder.
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Draws each planned library's bitmaps in memory and passes them to buildBitmapDll along with a
// private subfolder. The first library that fails ends the step.
bool buildModules(const Context& ctx) {
    namespace fs = std::filesystem;
    WorkFolder work;
    if (work.path().empty()) {
        std::cerr << "cannot create a temporary folder for the modules\n";
        return false;
    }
    int index = 0;
    for (const auto& lib : plannedLibraries()) {
        // A numbered subfolder per library keeps each library's intermediate files apart.
        const fs::path dir = fs::path(work.path()) / std::to_string(index++);
        std::error_code ec;
        fs::create_directory(dir, ec);
        if (ec) {
            std::cerr << "cannot create " << dir << ": " << ec.message() << "\n";
            return false;
        }
        std::vector<NamedBitmap> bitmaps;
        for (const auto& b : lib.bitmaps)
            bitmaps.push_back({b.name, b.isSwitch ? drawSwitchPicture(b.type, b.kind) : drawModulePicture(b.type, b.kind)});
        std::string error;
        if (!buildBitmapDll((fs::path(ctx.outDir) / lib.fileName).string(), bitmaps, dir.string(), error)) {
            std::cerr << lib.fileName << ": " << error << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

ORV_DATAKIT_STEP("modules", buildModules);

}  // namespace orv::datakit
