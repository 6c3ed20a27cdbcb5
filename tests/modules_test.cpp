// The model modules and the switch-picture library of the program folder, read back
// through our own reader and through wrestool (package icoutils), which must agree
// on every bitmap name and byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "files/DibImage.h"
#include "files/PeResources.h"
#include "files/TextList.h"
#include "models/Catalogue.h"
#include "platform/ResourceLibrary.h"

using namespace orv;

namespace {

std::string binDir() {
    const char* env = std::getenv("ORV_BIN_DIR");
    return env && *env ? env : ORV_BIN_DIR;
}

// What the program takes from each library: a module per code (the types without a
// menu entry included: start-up runs one when only its module is found), and the
// switch pictures of every type but the HP-01 and the HP-19C.
std::map<std::string, std::set<std::string>> expectedLibraries() {
    std::map<std::string, std::set<std::string>> libs;
    auto& switches = libs["hpravelsws.dll"];
    for (int type = 0; type < kCalcTypeCount; ++type) {
        auto& module = libs[moduleFileName(type)];
        module.insert({"HPM", "HPB", "HPI"});
        if (type == 14) module.insert("HPF2");
        else if (type != 1 && type != 2) module.insert("HPF");
        if (type == 0 || type == 2) continue;
        const std::string suffix = type == 14 ? "2" : "";
        for (const char* kind : {"HPO", "HPN", "HPP"}) switches.insert("HP" + modelNumber(type) + kind + suffix);
    }
    return libs;
}

bool runCapture(const std::string& command, std::string& out) {
    out.clear();
    FILE* p = popen(command.c_str(), "r");
    if (!p) return false;
    char buf[65536];
    size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    return pclose(p) == 0;
}

std::string quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

TEST(Modules, EveryModuleHoldsThePicturesTheProgramTakes) {
    for (const auto& [file, names] : expectedLibraries()) {
        const std::string path = binDir() + "/" + file;
        ResourceLibrary lib;
        ASSERT_TRUE(lib.load(path)) << lib.error();
        const auto listed = lib.bitmapNames();
        EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), names) << file;
        for (const auto& name : names) {
            Canvas picture;
            EXPECT_TRUE(lib.bitmap(name, picture)) << file << " " << name << ": " << lib.error();
            EXPECT_FALSE(picture.empty()) << file << " " << name;
        }
    }
}

TEST(Modules, WrestoolSeesTheSameNamesAndBytes) {
    std::string version;
    ASSERT_TRUE(runCapture("wrestool --version 2>&1", version))
        << "wrestool (package icoutils) is needed to check the modules independently";
    const std::regex line(R"(--type=2 --name='([^']*)' --language=\d+ \[type=bitmap offset=0x[0-9a-f]+ size=(\d+)\])");
    for (const auto& [file, names] : expectedLibraries()) {
        const std::string path = binDir() + "/" + file;
        std::string image, listing;
        ASSERT_TRUE(readFileBytes(path, image)) << path;
        PeResources pe;
        ASSERT_TRUE(pe.parse(image)) << path;

        ASSERT_TRUE(runCapture("wrestool -l -t2 " + quoted(path), listing)) << path;
        std::set<std::string> seen;
        std::smatch m;
        for (auto it = listing.cbegin(); std::regex_search(it, listing.cend(), m, line); it = m.suffix().first) {
            const std::string name = m[1];
            seen.insert(name);
            std::string_view ours;
            ASSERT_TRUE(pe.findBitmap(name, ours)) << file << " " << name;
            EXPECT_EQ(ours.size(), std::stoul(m[2])) << file << " " << name;
            std::string theirs;
            ASSERT_TRUE(runCapture("wrestool -x --raw -t2 -n " + name + " " + quoted(path), theirs)) << name;
            EXPECT_TRUE(ours == theirs) << file << " " << name << ": the bitmap bytes differ";
        }
        EXPECT_EQ(seen, names) << file;
    }
}
