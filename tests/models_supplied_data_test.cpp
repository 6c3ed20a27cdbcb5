// The supplied data files of every calculator type, as the data kit builds them into
// the program folder: the model descriptions agree with the key geometries, the
// key legends work as key tokens, the translation, program-letter and printer-font
// files have their sizes, and the bring-up microcode runs on every type: power-on
// shows a display and every key shows its own code.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "core/KeyGeometry.h"
#include "files/TextList.h"
#include "models/CalcDesc.h"
#include "models/Catalogue.h"
#include "models/Manifest.h"

namespace fs = std::filesystem;
using namespace orv;

namespace {

// The program folder fixed at build time, where every test reads the data kit's output.
const std::string kBin = ORV_BIN_DIR;

class SuppliedData : public ::testing::Test {
protected:
    // Skips rather than fails when the data kit has not been run.
    void SetUp() override {
        if (!fs::exists(fs::path(kBin) / "dsplab.dat") || !fs::exists(fs::path(kBin) / "OCM.dat"))
            GTEST_SKIP() << "no data kit output in " << kBin;
    }
    // EXPECT rather than ASSERT, so a bad type is reported and the caller's loop carries on with
    // whatever d holds.
    static TModelDescription describe(int type) {
        TModelDescription d;
        EXPECT_TRUE(loadModelDescription(kBin, type, d)) << "type " << type;
        EXPECT_TRUE(parseModelRecord(type, d.desc)) << "type " << type;
        return d;
    }
};

// Casts to unsigned char first, since tolower needs a value representable as unsigned char or EOF.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct CliRun {
    int code = -1;
    std::string out;
};

// Runs the command-line program through the shell with stderr merged into the output; the keys are
// single-quoted so the shell passes them as one argument.
CliRun runCli(int type, const std::string& keys) {
    const std::string command = kBin + "/orvenbeck-cli run --folder " + kBin + " --type " + std::to_string(type) +
                                " --settle 200 --words 200" + (keys.empty() ? "" : " --keys '" + keys + "'") + " 2>&1";
    CliRun r;
    FILE* pipe = ::popen(command.c_str(), "r");
    // A failed popen leaves code at -1 and out empty.
    if (!pipe) return r;
    char buffer[512];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
    const int status = ::pclose(pipe);
    // A run ended by a signal reports -1; trailing line ends are then cut so the output compares
    // directly with a display text.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    while (!r.out.empty() && (r.out.back() == '\n' || r.out.back() == '\r')) r.out.pop_back();
    return r;
}

// The text the bring-up microcode shows for a key code: its two digits, hexadecimal
// where the key-code instruction reads it, decimal where the type-ahead queue does.
std::string codeText(int type, int code) {
    // For key code 26 the text is 26 on a print model and 1A on the others.
    char text[8];
    if (calcModel(type).bPrintModel) std::snprintf(text, sizeof text, "%02d", code);
    else std::snprintf(text, sizeof text, "%02X", code);
    return text;
}

}  // namespace

// Each description must match its geometry key for key, size its PC key map to kMaxPcKeys, hold
// whole 256-word ROM pages, and have 12 status bits and stack depth 1 on Classic types but 16 and
// 2 on the rest.
TEST_F(SuppliedData, EveryDescriptionFitsItsKeyGeometry) {
    for (int type = 0; type < kCalcTypeCount; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        const TModelDescription d = describe(type);
        const size_t keys = keyRects(keyGeometryFor(type, d.desc.iKeyLayout)).size();
        EXPECT_EQ(d.aKeyCodes.size(), keys);
        EXPECT_EQ(d.aKeyLegends.size(), keys);
        EXPECT_EQ(d.aPcKeyMap.size(), static_cast<size_t>(kMaxPcKeys));
        EXPECT_EQ(d.desc.iRomSize % 256, 0);
        EXPECT_GT(d.desc.iRegCount, 0);
        EXPECT_EQ(d.desc.iStatusBits, isClassicCpu(type) ? 12 : 16);
        EXPECT_EQ(d.desc.iStackDepth, isClassicCpu(type) ? 1 : 2);
        // The bound is checked only when the type has program registers, marked by a first one
        // above 0.
        if (d.desc.iFirstPrgReg > 0) {
            EXPECT_LT(d.desc.iLastPrgReg, d.desc.iRegCount);
        }
        EXPECT_NE(d.iLabel20Pos, -1000) << "the debugger shows the data registers";
        std::set<int> codes(d.aKeyCodes.begin(), d.aKeyCodes.end());
        EXPECT_EQ(codes.size(), d.aKeyCodes.size()) << "key codes are distinct";
        // Unmapped entries may be negative; any mapped one must index an existing key.
        for (int key : d.aPcKeyMap) EXPECT_LT(key, static_cast<int>(keys));
    }
}

TEST_F(SuppliedData, RegistersTheModelsAddressFit) {
    // Register numbers that the hooks, the program files and the displays use.
    struct Case { int type; int highestRegister; };
    for (const Case c : {Case{0, 3}, Case{2, 45}, Case{8, 45}, Case{5, 15}, Case{11, 15}, Case{13, 47}, Case{17, 29},
                         Case{18, 30}, Case{20, 29}, Case{22, 61}}) {
        // iRegCount is a count, so it must exceed the highest register number used.
        EXPECT_GT(describe(c.type).desc.iRegCount, c.highestRegister) << "type " << c.type;
    }
    EXPECT_EQ(describe(0).desc.iMaxRegP, 11);
    EXPECT_GE(describe(21).desc.iMemWords, 102) << "HP-65: start mark, pointer and 100 steps";
}

// Legends are compared lower-cased, so a pair differing only in case counts as a duplicate; runCli
// takes both legends and k followed by an index as key tokens, which is why no legend may look
// like the latter.
TEST_F(SuppliedData, LegendsAreUniqueKeyTokens) {
    for (int type = 0; type < kCalcTypeCount; ++type) {
        const TModelDescription d = describe(type);
        std::set<std::string> seen;
        for (const std::string& legend : d.aKeyLegends) {
            SCOPED_TRACE("type " + std::to_string(type) + " legend " + legend);
            EXPECT_FALSE(legend.empty());
            EXPECT_TRUE(seen.insert(lower(legend)).second) << "legend twice";
            for (char c : legend) EXPECT_TRUE(c > ' ' && c < 127) << "plain ASCII without blanks";
            const bool looksLikeIndex = legend.size() > 1 && (legend[0] == 'k' || legend[0] == 'K') &&
                                        legend.find_first_not_of("0123456789", 1) == std::string::npos;
            EXPECT_FALSE(looksLikeIndex);
        }
        // The keys a user types first: digits, the decimal point and the operators.
        for (const char* must : {"0", "1", "9", ".", "+", "-", "*", "/"})
            EXPECT_TRUE(seen.count(must)) << "type " << type << " lacks " << must;
    }
}

TEST_F(SuppliedData, PcKeysReachDigitsOperatorsEnterAndBackspace) {
    for (int type = 0; type < kCalcTypeCount; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        const TModelDescription d = describe(type);
        // Finds the virtual key in aPcKeys, takes the key at that index of aPcKeyMap and returns
        // its legend, or an empty string when the key is unmapped or the virtual key is not
        // listed.
        auto legendOf = [&](int vk) -> std::string {
            for (int i = 0; i < kMaxPcKeys; ++i)
                if (aPcKeys[i] == vk) {
                    const int key = d.aPcKeyMap[static_cast<size_t>(i)];
                    return key >= 0 ? d.aKeyLegends[static_cast<size_t>(key)] : std::string();
                }
            return {};
        };
        // These are Windows virtual-key codes: 48 to 57 the top-row digits, 96 to 105 the keypad
        // digits, 106, 107 and 109 to 111 the keypad operators and point, 13 Enter and 8
        // Backspace.
        for (int digit = 0; digit <= 9; ++digit) {
            EXPECT_EQ(legendOf(48 + digit), std::to_string(digit));
            EXPECT_EQ(legendOf(96 + digit), std::to_string(digit));
        }
        EXPECT_EQ(legendOf(107), "+");
        EXPECT_EQ(legendOf(109), "-");
        EXPECT_EQ(legendOf(106), "*");
        EXPECT_EQ(legendOf(111), "/");
        EXPECT_EQ(legendOf(110), ".");
        EXPECT_FALSE(legendOf(13).empty()) << "Enter";
        EXPECT_FALSE(legendOf(8).empty()) << "Backspace";
    }
}

TEST_F(SuppliedData, TranslationAndProgramLetterFilesHaveOneLinePerCode) {
    std::set<std::string> done;
    for (int type = 0; type < kCalcTypeCount; ++type) {
        const std::string name = translationFileName(type);
        // done is shared by both loops, so a file used by several types is checked once; a type
        // without such a file has an empty name.
        if (name.empty() || !done.insert(name).second) continue;
        TextList lines;
        ASSERT_TRUE(readTextList(kBin + "/" + name, lines)) << name;
        // Type 21 has 64 codes and type 20 has 200; every other translation file has 256.
        const size_t expected = type == 21 ? 64 : type == 20 ? 200 : 256;
        EXPECT_EQ(lines.size(), expected) << name;
        for (const auto& line : lines) EXPECT_EQ(line.back(), '~') << name;
        // Every key's code names that key.
        const TModelDescription d = describe(type);
        // Line n belongs to key code n, and its first field must be that key's legend.
        for (size_t k = 0; k < d.aKeyCodes.size(); ++k)
            EXPECT_EQ(recordField(lines.at(static_cast<size_t>(d.aKeyCodes[k])), 0), d.aKeyLegends[k]) << name;
    }
    // The characters a program-letter line may use, at most seven per code.
    const std::string font = "#0123456789rCodE AFGHIJLNOPSUbcfghijlnpqstuy?_-.";
    for (int type = 0; type < kCalcTypeCount; ++type) {
        const std::string name = programLetterFileName(type);
        if (name.empty() || !done.insert(name).second) continue;
        TextList lines;
        ASSERT_TRUE(readTextList(kBin + "/" + name, lines)) << name;
        EXPECT_EQ(lines.size(), 256u) << name;
        for (const auto& text : lines) {
            EXPECT_LE(text.size(), 7u) << name;
            for (char c : text) EXPECT_NE(font.find(c), std::string::npos) << name << ": " << text;
        }
    }
}

// Each of the 64 rows gives its own code in hex in field 1, and fields 2 to 8 hold seven values
// below 32.
TEST_F(SuppliedData, PrinterFontCoversEverySixBitCode) {
    TextList font;
    ASSERT_TRUE(readTextList(kBin + "/chdtfl.dat", font));
    ASSERT_EQ(font.size(), 64u);
    for (size_t row = 0; row < font.size(); ++row) {
        SCOPED_TRACE(font[row]);
        EXPECT_EQ(hexToInt(recordField(font[row], 1), -1), static_cast<long long>(row)) << "row n is code n";
        for (int r = 2; r <= 8; ++r) {
            const std::string field = recordField(font[row], r);
            ASSERT_FALSE(field.empty());
            const int value = std::stoi(field);
            EXPECT_TRUE(value >= 0 && value < 32);
        }
    }
    EXPECT_EQ(recordField(font[54], 0), "QUERY") << "unknown codes print as a question mark";
}

// Types that run real firmware instead of the bring-up microcode.
static bool runsFirmware(int type) {
    for (int t : {14, 15, 19, 20, 21, 23, 24, 25})
        if (t == type) return true;
    return false;
}

TEST_F(SuppliedData, BringUpMicrocodeShowsEveryKeyCode) {
    for (int type = 0; type < kCalcTypeCount; ++type) {
        if (runsFirmware(type)) continue;
        SCOPED_TRACE("type " + std::to_string(type));
        // With no keys, power-on shows a dash and the model number.
        const CliRun on = runCli(type, "");
        ASSERT_EQ(on.code, 0) << on.out;
        EXPECT_EQ(on.out, "-" + modelNumber(type)) << "power-on shows the model number";
        const TModelDescription d = describe(type);
        for (size_t k = 0; k < d.aKeyCodes.size(); ++k) {
            // A key token k followed by an index presses the key at that index of the description.
            const CliRun r = runCli(type, "k" + std::to_string(k));
            ASSERT_EQ(r.code, 0) << r.out;
            EXPECT_EQ(r.out, codeText(type, d.aKeyCodes[k])) << "key " << k << " " << d.aKeyLegends[k];
        }
        // A legend works as a key token too.
        const CliRun byLegend = runCli(type, lower(d.aKeyLegends.back()));
        EXPECT_EQ(byLegend.out, codeText(type, d.aKeyCodes.back()));
    }
}
