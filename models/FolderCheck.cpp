/*
 * Checks one calculator type against a program folder, or all 31 in turn. checkFolderType first
 * splits the type's manifest into missing items and a module flag. Only when the calculator data
 * file is present does it load the model description, parse its record and hand one context to the
 * built-in steps and then the caller's steps, which append problem sentences in that order.
 * checkFolder passes one results map to every type, so a file that several types share is decoded
 * once and its verdict is reused.
 */
#include "models/FolderCheck.h"

#include "files/ScrambledPicture.h"
#include "files/TextList.h"
#include "models/Catalogue.h"

namespace orv {

namespace {

// An empty folder means the current directory, so "x.dat" becomes "./x.dat".
std::string inFolder(const std::string& folder, const std::string& name) {
    return (folder.empty() ? std::string(".") : folder) + "/" + name;
}

// Section tags use the model number, so a code such as "29C" gives "<29>".
std::string sectionTag(int type) {
    std::string tag = "<";
    tag += modelNumber(type);
    tag += '>';
    return tag;
}

void checkDescription(const FolderCheckContext& c, std::vector<std::string>& problems) {
    const std::string file = calcDataFileName(c.type);
    if (!c.descriptionLoaded) {
        problems.push_back(file + ": section " + sectionTag(c.type) +
                           " is missing, not closed or holds a bad line (\"ERROR: failed to load calculator data file\")");
        return;
    }
    // Checked only after a successful load, so a failed load yields the one sentence above rather
    // than two.
    if (!c.recordParsed) {
        problems.push_back(file + ": the model record of section " + sectionTag(c.type) +
                           " is missing or has a field that is not a number (\"ERROR: Failed to load images\")");
    }
}

void checkPcKeyMap(const FolderCheckContext& c, std::vector<std::string>& problems) {
    if (!c.descriptionLoaded) return;
    const auto& d = c.description;
    for (size_t i = 0; i < d.aPcKeyMap.size(); ++i) {
        // Every mapped index must be below the number of key codes; with 20 key codes, an entry of
        // 20 is reported.
        if (d.aPcKeyMap[i] >= static_cast<int>(d.aKeyCodes.size())) {
            problems.push_back(calcDataFileName(c.type) + ": section " + sectionTag(c.type) + " maps PC key " +
                               std::to_string(aPcKeys[i]) + " to calculator key " + std::to_string(d.aPcKeyMap[i]) +
                               ", beyond its " + std::to_string(d.aKeyCodes.size()) + " key codes");
        }
    }
}

void checkFamilyPicture(const FolderCheckContext& c, std::vector<std::string>& problems) {
    const std::string file = familyPictureFileName(c.type);
    // A missing picture is already listed among the missing items, so no verdict is added for it.
    if (c.isMissing(file)) return;
    std::string verdict;
    if (c.sharedResults && c.sharedResults->count(file)) {
        verdict = c.sharedResults->at(file);
    } else {
        Canvas picture;
        std::string error;
        if (!loadScrambledPicture(inFolder(c.folder, file), picture, &error))
            verdict = file + ": not a scrambled picture (" + error + ")";
        // An empty verdict is cached too, so a picture that decoded is not decoded again for the
        // next type that names the same file.
        if (c.sharedResults) (*c.sharedResults)[file] = verdict;
    }
    if (!verdict.empty()) problems.push_back(verdict);
}

// The built-in steps, in the order their findings are listed.
const FolderCheckStep kBuiltInSteps[] = {
    checkDescription,
    checkPcKeyMap,
    checkFamilyPicture,
};

}  // namespace

bool FolderCheckContext::isMissing(const std::string& fileName) const {
    for (const auto& item : missingItems)
        if (item.fileName == fileName) return true;
    return false;
}

TypeCheckResult checkFolderType(const std::string& folder, int type, const std::vector<FolderCheckStep>& extraSteps,
                                std::map<std::string, std::string>* sharedResults) {
    TypeCheckResult result;
    result.type = type;
    if (!isValidCalcType(type)) {
        result.problems.push_back("no such calculator type " + std::to_string(type));
        return result;
    }
    for (const auto& item : manifestForType(type)) {
        if (!fileExists(inFolder(folder, item.fileName))) result.missing.push_back(item);
        else if (item.kind == ManifestKind::Module) result.modulePresent = true;
    }

    FolderCheckContext context;
    context.folder = folder;
    context.type = type;
    context.sharedResults = sharedResults;
    // Steps consult this list through isMissing, so it is copied before any step runs.
    context.missingItems = result.missing;
    // Without the data file no step runs, and the result carries only its missing items.
    if (context.isMissing(calcDataFileName(type))) return result;

    context.descriptionLoaded = loadModelDescription(folder, type, context.description);
    context.recordParsed = context.descriptionLoaded && parseModelRecord(type, context.description.desc);
    for (FolderCheckStep step : kBuiltInSteps) step(context, result.problems);
    for (FolderCheckStep step : extraSteps) step(context, result.problems);
    return result;
}

std::vector<TypeCheckResult> checkFolder(const std::string& folder, const std::vector<FolderCheckStep>& extraSteps) {
    std::map<std::string, std::string> shared;
    std::vector<TypeCheckResult> results;
    for (int type = 0; type < kCalcTypeCount; ++type)
        results.push_back(checkFolderType(folder, type, extraSteps, &shared));
    return results;
}

}  // namespace orv
