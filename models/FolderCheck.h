#pragma once
// Checks a program folder type by type: which supplied files are missing and whether
// what is there agrees with itself (the description loads, its record parses, ...).
#include <map>
#include <string>
#include <vector>

#include "models/CalcDesc.h"
#include "models/Manifest.h"

namespace orv {

struct TypeCheckResult {
    int type = 0;
    bool modulePresent = false;
    std::vector<ManifestItem> missing;    // items of the manifest not in the folder
    std::vector<std::string> problems;    // inconsistencies, one sentence each
    bool complete() const { return missing.empty() && problems.empty(); }
};

// What one check step sees. Steps run only when the calculator data file is present;
// `descriptionLoaded` and `recordParsed` tell how far the description got.
struct FolderCheckContext {
    std::string folder;
    int type = 0;
    bool descriptionLoaded = false;
    bool recordParsed = false;
    TModelDescription description;
    // Results of checks that several types share (a family picture, a microcode file),
    // keyed by file name, so a folder is not decoded 31 times over.
    std::map<std::string, std::string>* sharedResults = nullptr;
    bool isMissing(const std::string& fileName) const;
    std::vector<ManifestItem> missingItems;
};

// A check step adds its findings to `problems`. Further steps (microcode assembles to
// the ROM size, ...) are appended to the built-in list or passed in by the caller.
using FolderCheckStep = void (*)(const FolderCheckContext& context, std::vector<std::string>& problems);

TypeCheckResult checkFolderType(const std::string& folder, int type,
                                 const std::vector<FolderCheckStep>& extraSteps = {},
                                 std::map<std::string, std::string>* sharedResults = nullptr);

// Every type 0..30 in order.
std::vector<TypeCheckResult> checkFolder(const std::string& folder, const std::vector<FolderCheckStep>& extraSteps = {});

}  // namespace orv
