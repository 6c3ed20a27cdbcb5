// The manifest of supplied files and the per-type check of a program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "files/TextList.h"
#include "models/Catalogue.h"
#include "models/FolderCheck.h"
#include "models/Manifest.h"
#include "support/FoundationFixture.h"
#include "support/TempFolder.h"

using namespace orv;
using orv::test::TempFolder;

namespace {

// Keeps only the file names, in manifest order, so presence checks ignore the item kind.
std::vector<std::string> names(const std::vector<ManifestItem>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.fileName);
    return out;
}

// Linear search for an exact name.
bool holds(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

// Each listed type's manifest must begin with a Module item, hold every name in present and none
// in absent. Type numbers below 0 or at kCalcTypeCount give an empty manifest.
TEST(Manifest, ItemsPerType) {
    struct Case {
        int type;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {0, {"tov01.dll", "What.dat", "dsplab.dat", "OCM.dat", "cal01.pfl", "tov33is.dat"},
         {"hpravelsws.dll", "chdtfl.dat", "hplg.dat"}},
        {1, {"tov10.dll", "PMtn.dat", "hpravelsws.dll", "chdtfl.dat", "cal10.pfl"}, {"hplg.dat"}},
        {2, {"tov19c.dll", "PWst.dat", "cal19c.pfl", "pg1txlt.dat", "pgtxs19.dat", "chdtfl.dat"}, {"hpravelsws.dll"}},
        {6, {"tov25c.dll", "Wstk.dat", "cal25c.pfl", "pg2txlt.dat", "pgtxs25.dat"}, {"chdtfl.dat"}},
        {8, {"tov29C.dll", "cal29C.pfl", "pg9txlt.dat", "pgtxs29.dat"}, {}},
        {13, {"Spic.dat", "pg4txlt.dat", "pgcd_34.dat"}, {}},
        {14, {"tov35.dll", "Clas.dat", "cal35bug.pfl", "hplg.dat", "hpravelsws.dll"}, {"cal35.pfl"}},
        {15, {"cal35.pfl", "hplg.dat"}, {"cal35bug.pfl"}},
        {21, {"pg6txlt.dat"}, {"pgtxs67.dat"}},
        {22, {"cal67.pfl", "cal6713.pfl", "pg7txlt.dat", "pgtxs67.dat"}, {"hplg.dat"}},
        {25, {"tov80.dll", "cal80pat.pfl"}, {}},
        {28, {"tov97.dll", "dsplbns.dat", "pg97txlt.dat", "cal97.pfl"}, {}},
        {30, {"dsplbnfc.dat", "pg95txlt.dat"}, {}},
    };
    for (const auto& c : cases) {
        const auto items = manifestForType(c.type);
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.front().kind, ManifestKind::Module) << c.type;
        const auto list = names(items);
        for (const auto& n : c.present) EXPECT_TRUE(holds(list, n)) << "type " << c.type << " needs " << n;
        for (const auto& n : c.absent) EXPECT_FALSE(holds(list, n)) << "type " << c.type << " must not need " << n;
    }
    EXPECT_TRUE(manifestForType(-1).empty());
    EXPECT_TRUE(manifestForType(kCalcTypeCount).empty());
}

// With no files, every type reports its module absent and a non-empty missing list.
TEST(FolderCheck, EmptyFolderOffersNothing) {
    TempFolder dir;
    for (const auto& r : checkFolder(dir.path())) {
        EXPECT_FALSE(r.modulePresent) << r.type;
        EXPECT_FALSE(r.missing.empty()) << r.type;
    }
}

// checkFolder returns one result per type. After writing only the files for types 14 and 15, those
// two are the only ones with their module present, and both come out complete.
TEST(FolderCheck, CompleteFolderAndWhatBreaksIt) {
    TempFolder dir;
    ASSERT_TRUE(test::writeHp35Folder(dir.path()));
    const auto results = checkFolder(dir.path());
    ASSERT_EQ(results.size(), static_cast<size_t>(kCalcTypeCount));
    for (const auto& r : results) {
        const bool hp35 = r.type == 14 || r.type == 15;
        EXPECT_EQ(r.modulePresent, hp35) << r.type;
        if (hp35) {
            EXPECT_TRUE(r.complete()) << r.type << (r.problems.empty() ? "" : ": " + r.problems.front());
        }
    }

    // A missing microcode file concerns only the type that reads it.
    std::filesystem::remove(dir.file("cal35bug.pfl"));
    // Type 14 reads cal35bug.pfl as microcode and type 15 reads cal35.pfl, so removing the first
    // leaves type 15 complete.
    auto red = checkFolderType(dir.path(), 14);
    ASSERT_EQ(red.missing.size(), 1u);
    EXPECT_EQ(red.missing[0].fileName, "cal35bug.pfl");
    EXPECT_EQ(red.missing[0].kind, ManifestKind::Microcode);
    EXPECT_TRUE(checkFolderType(dir.path(), 15).complete());

    // Each inconsistency is reported for both types that share the section.
    struct Case {
        const char* name;
        TextList section;
        const char* expected;   // part of the problem text
    };
    // Dropping the last line removes the section's closing tag.
    TextList unclosed = test::hp35Section();
    unclosed.pop_back();
    TextList badRecord = test::hp35Section();
    badRecord[2] = "000 x~";
    TextList badMap = test::hp35Section();
    badMap[7] = "003 5";
    const Case cases[] = {
        {"unclosed section", unclosed, "failed to load calculator data file"},
        {"record not numbers", badRecord, "Failed to load images"},
        {"PC key beyond the keys", badMap, "beyond its 2 key codes"},
    };
    // Each broken section is written over dsplab.dat and checked for type 15, which must report
    // exactly one problem containing the expected text.
    for (const auto& c : cases) {
        ASSERT_TRUE(writeTextList(dir.file("dsplab.dat"), c.section));
        const auto r = checkFolderType(dir.path(), 15);
        ASSERT_EQ(r.problems.size(), 1u) << c.name;
        EXPECT_NE(r.problems[0].find(c.expected), std::string::npos) << c.name << ": " << r.problems[0];
    }

    // The good section is restored first, so the damaged picture file is the only problem, and the
    // report names that file.
    ASSERT_TRUE(writeTextList(dir.file("dsplab.dat"), test::hp35Section()));
    dir.write("Clas.dat", "not a picture");
    const auto r = checkFolderType(dir.path(), 15);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_NE(r.problems[0].find("Clas.dat"), std::string::npos);
}

// An extra step gets the check's context after the built-in steps. It reads the description's ROM
// size only when recordParsed is true. Because this folder otherwise passes, the step's message is
// the whole problem list.
TEST(FolderCheck, ExtraStepsRunAfterTheBuiltInOnes) {
    TempFolder dir;
    ASSERT_TRUE(test::writeHp35Folder(dir.path()));
    const FolderCheckStep romSize = [](const FolderCheckContext& c, std::vector<std::string>& problems) {
        if (c.recordParsed && c.description.desc.iRomSize != 0x400) problems.push_back("ROM size differs");
    };
    const auto r = checkFolderType(dir.path(), 15, {romSize});
    EXPECT_EQ(r.problems, std::vector<std::string>{"ROM size differs"});
}
