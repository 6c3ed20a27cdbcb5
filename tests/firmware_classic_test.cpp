// The other Classic models on the HP-35 core: each model's keys end to end through
// orvenbeck-cli run (the functions it has, its prefix keys and register digits, and
// the error display of every key whose function is missing), and the firmware kept
// clear of the executor's fixed-address model hooks.
#include <gtest/gtest.h>

#include "support/FirmwareRun.h"

#include <filesystem>
#include <string>
#include <vector>

#include "core/Executor.h"
#include "core/Machine.h"
#include "models/Catalogue.h"
#include "models/ModelLoader.h"

namespace fs = std::filesystem;
using namespace orv;

namespace {

using test::blinking;
using test::Outcome;

Outcome press(int type, const std::string& keys) { return test::pressKeys(type, keys); }

struct Case {
    const char* keys;
    const char* display;
    bool error = false;   // the display blinks
};

struct Model {
    const char* name;
    std::vector<int> types;
    std::vector<Case> cases;
};

// Every model: the common core (entry, stack, arithmetic) on its own key codes.
const std::vector<Case> kCore = {
    {"2 ENTER 3 +", "5."},
    {"2 ENTER 3 -", "-1."},
    {"2 ENTER 3 *", "6."},
    {"3 ENTER 4 /", "0.75"},
    {"1 . 5 EEX 3 CHS", "1.5        -03"},
    {"7 ENTER 5 CLX 3 +", "10."},
    {"1 ENTER 0 /", "0.", true},
};

const std::vector<Model> kModels = {
    {"HP45", {19}, {
        {"1 ENTER 2 X<>Y", "1."}, {"1 ENTER 2 ENTER 3 RDN", "2."},
        {"4 1/X", "0.25"}, {"1 LN", "0."}, {"1 E^X", "2.718281828"}, {"2 ENTER 3 Y^X", "8."},
        {"1 0 0 LOG", "2."}, {"3 0 SIN", "0.5"}, {"6 0 COS", "0.5"}, {"4 5 TAN", "1."},
        {". 5 SHIFT SIN", "30."}, {". 5 ENTER SHIFT COS", "60."}, {"1 SHIFT TAN", "45."},
        {"2 SHIFT Y^X", "1.414213562"}, {"SHIFT EEX", "3.141592654"},
        {"1 ENTER 2 SHIFT CLX +", "0."},
        {"4 STO 1 CLX 2 RCL 7 *", "8."},              // every register digit names the one memory
        {"5 STO 1 2 ENTER 3 Y^X", "8."},               // the register bit is gone after STO
        {"9 SHIFT SHIFT Y^X", "3."},                   // a second SHIFT stays shifted
        {"SHIFT 7 2 ENTER 3 Y^X", "8."},               // after the error the prefix is gone
        {"5 ENTER 3 SHIFT 7 +", "8."},                 // and the stack is kept
        {"FIX", "0.", true}, {"5 %", "5.", true}, {"S+", "0.", true},
        {"5 SHIFT 7", "5.", true}, {"4 SHIFT LOG", "4.", true}, {"7 STO +", "7.", true},
        {"STO SIN", "0.", true}, {"1 CHS SHIFT Y^X", "-1.", true},
    }},
    {"HP55", {20}, {
        {"1 ENTER 2 X<>Y", "1."}, {"1 ENTER 2 ENTER 3 RDN", "2."},
        {"2 0 1/X", "0.05"}, {"2 ENTER 3 Y^X", "8."}, {"9 SQRT", "3."}, {"1 LN", "0."},
        {"1 0 0 LOG", "2."}, {"1 F LN", "2.718281828"}, {"F EEX", "3.141592654"},
        {"3 0 F 1", "0.5"}, {"6 0 F 2", "0.5"}, {"4 5 F 3", "1."},
        {". 5 G 1", "30."}, {". 5 G 2", "60."}, {"1 G 3", "45."},
        {"5 STO 2 CLX RCL 4", "5."},
        {"G 5 2 ENTER 3 Y^X", "8."},                   // the G bit does not turn y^x into log
        {"5 STO 1 2 ENTER 3 Y^X", "8."},               // nor the register bit into an arc
        {"5 RCL 1 1 0 0 LOG", "2."},
        {"F 1 2 ENTER 3 Y^X", "8."},
        {"BST", "0.", true}, {"SST", "0.", true}, {"GTO", "0.", true}, {"S+", "0.", true},
        {"R/S", "0.", true}, {"F 7", "0.", true}, {"F SQRT", "0.", true}, {"STO CLX", "0.", true},
        {"9 9 G 2", "99.", true}, {"G LN", "0.", true},
    }},
    {"HP65", {21}, {
        {"4 A", "0.25"}, {"9 B", "3."}, {"2 ENTER 3 C", "8."}, {"1 ENTER 2 D", "1."},
        {"1 ENTER 2 E", "1."},
        {"3 0 F 1", "0.5"}, {"6 0 F 2", "0.5"}, {"4 5 F 3", "1."}, {"1 F-1 3", "45."},
        {". 5 F-1 1", "30."}, {"1 F 7", "0."}, {"1 F-1 7", "2.718281828"}, {"1 0 0 F 8", "2."},
        {"1 6 F 9", "4."}, {"G EEX", "3.141592654"}, {"2 ENTER 3 G EEX *", "9.424777962"},
        {"5 STO 1 CLX RCL 9", "5."},
        {"F-1 8 2 ENTER 3 C", "8."},
        {"5 STO 1 2 ENTER 3 C", "8."},
        {"G 1", "0.", true}, {"F-1 8", "0.", true}, {"F 4", "0.", true}, {"GTO", "0.", true},
        {"LBL", "0.", true}, {"RTN", "0.", true}, {"SST", "0.", true}, {"DSP", "0.", true},
        {"R/S", "0.", true}, {"1 CHS F 7", "-1.", true}, {"0 F 8", "0.", true},
    }},
    {"HP70", {23}, {
        {"1 ENTER 2 X<>Y", "1."}, {"1 ENTER 2 ENTER 3 RDN", "2."},
        {"4 1/X", "0.25"}, {"2 ENTER 3 Y^X", "8."}, {"9 SHIFT 1/X", "3."},
        {"5 STO CLX RCL", "5."}, {"1 ENTER 2 CLR +", "0."},
        {"N", "0.", true}, {"I", "0.", true}, {"PMT", "0.", true}, {"PV", "0.", true},
        {"FV", "0.", true}, {"%", "0.", true}, {"DAYS", "0.", true}, {"ACC", "0.", true},
        {"SHIFT 5", "0.", true}, {"SHIFT Y^X", "0.", true},
    }},
    {"HP80", {24, 25}, {
        {"1 ENTER 2 X<>Y", "1."}, {"1 ENTER 2 ENTER 3 RDN", "2."},
        {"2 ENTER 3 Y^X", "8."}, {"9 SHIFT Y^X", "3."}, {"5 STO CLX RCL", "5."},
        {"1 ENTER 2 CLR +", "0."},
        {"N", "0.", true}, {"I", "0.", true}, {"PMT", "0.", true}, {"PV", "0.", true},
        {"FV", "0.", true}, {"SOD", "0.", true}, {"DAYS", "0.", true}, {"%", "0.", true},
        {"S+", "0.", true}, {"SHIFT 1", "0.", true},
    }},
};

void PrintTo(const Model& model, std::ostream* os) { *os << model.name; }

class ClassicModels : public ::testing::TestWithParam<Model> {
protected:
    void SetUp() override {
        for (int type : GetParam().types)
            if (!fs::exists(fs::path(ORV_BIN_DIR) / microcodeFileName(type, false)))
                GTEST_SKIP() << "no " << microcodeFileName(type, false) << " in " << ORV_BIN_DIR;
    }
};

void expectCases(int type, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const Outcome r = press(type, c.keys);
        EXPECT_EQ(r.code, 0) << type << ": " << c.keys;
        EXPECT_EQ(r.display, c.display) << type << ": " << c.keys;
        EXPECT_EQ(blinking(r), c.error) << type << ": " << c.keys;
    }
}

TEST_P(ClassicModels, CoreKeys) {
    for (int type : GetParam().types) expectCases(type, kCore);
}

TEST_P(ClassicModels, OwnKeys) {
    for (int type : GetParam().types) expectCases(type, GetParam().cases);
}

INSTANTIATE_TEST_SUITE_P(Firmware, ClassicModels, ::testing::ValuesIn(kModels),
                         [](const auto& info) { return std::string(info.param.name); });

// The executor changes some words' effect at fixed addresses: the HP-45 leaves the
// display alone after a display-off word before 1962, and the card-machine program
// notes and buffer follow flag f7 and the program-memory words. The firmware must
// not use either where it would meet them.
TEST(ClassicFirmwareHooks, KeepsClearOfTheModelHooks) {
    for (int type : {19, 20, 21, 23, 24, 25}) {
        if (!fs::exists(fs::path(ORV_BIN_DIR) / microcodeFileName(type, false))) GTEST_SKIP();
        Machine m;
        Executor executor(m);
        ModelLoadRequest request;
        request.folder = ORV_BIN_DIR;
        request.type = type;
        ASSERT_EQ(loadModel(m, executor, request), "") << type;
        ASSERT_GE(m.aBreaks.size(), 4096u) << type;
        for (size_t address = 0; address < m.aBreaks.size(); ++address) {
            const Tbreaks& word = m.aBreaks[address];
            if (word.tbAbsGoto || word.tbIndex < 0) continue;
            const int group = (word.tbCode >> 8) & 15;
            EXPECT_NE(group, 13) << type << ": program-memory word at " << address;
            EXPECT_FALSE(word.tbCode >= 0x480 && word.tbCode <= 0x48F) << type << ": flag word at " << address;
        }
        if (type == 19) {
            EXPECT_NE(m.aBreaks[1961].tbCode, 0x601) << "display off before 1962";
        }
    }
}

}  // namespace
