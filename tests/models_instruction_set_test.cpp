// The instruction file the data kit generates: every operation the executor knows is
// reachable in each family that has it, and the texts and words fit the assembler.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <set>

#include "devtools/Assembler.h"
#include "models/Catalogue.h"
#include "models/OpCodeFile.h"

using namespace orv;

namespace {

// OCM.dat is read from the build's binary folder once and kept in a function-local static. A read
// failure is reported with its reason and leaves a table that fails the later tests.
const OpCodeTable& table() {
    static const OpCodeTable t = [] {
        OpCodeTable read;
        std::string why;
        EXPECT_TRUE(readOpCodeFile(std::string(ORV_BIN_DIR) + "/OCM.dat", read, &why)) << why;
        return read;
    }();
    return t;
}

// Each value also serves as the family's column index into an entry's sHexCode and into
// kFamilyNames.
enum Family { kHp01 = 0, kClassic = 1, kWoodstock = 2, kHp10 = 3 };
const char* const kFamilyNames[] = {"HP-01", "Classic", "Woodstock", "HP-10"};

// Inserts first, first + step, … up to and including last.
void addRange(std::set<int>& s, int first, int last, int step = 1) {
    for (int op = first; op <= last; op += step) s.insert(op);
}

// The operation numbers each family has, group by group.
std::set<int> familyOps(Family f) {
    // The groups every family shares come first; the branches below add each family's own groups.
    std::set<int> s;
    addRange(s, 0x000, 0x002);                 // no operation, return, clear s5 and return
    addRange(s, 0x100, 0x1FF);                 // call
    addRange(s, 0x200, 0x2FF);                 // go to
    addRange(s, 0x300, 0x3FF);                 // every sub-operation over every field
    addRange(s, 0x400, 0x42F);                 // clear, set, test status bits
    s.insert(0x430);                           // clear status
    addRange(s, 0x440, 0x45F);                 // p <- n, if p # n
    s.insert(0x460);
    s.insert(0x470);
    addRange(s, 0x490, 0x4AF);                 // if sn = 1, if p = n
    addRange(s, 0x500, 0x50F);                 // load constant
    addRange(s, 0x600, 0x606);                 // display, clearing, base
    s.insert(0x903);                           // rotate A left
    addRange(s, 0xA00, 0xA70, 0x10);           // select rom 0..7
    addRange(s, 0xA01, 0xA71, 0x10);           // delayed select rom 0..7
    s.insert(0xA02);
    s.insert(0xA12);                           // delayed select group 0, 1
    for (int op : {0xB00, 0xB03, 0xB04, 0xB05}) s.insert(op);
    addRange(s, 0xC00, 0xC02);
    addRange(s, 0xC03, 0xCF3, 0x10);           // c -> data register n
    addRange(s, 0xC04, 0xCF4, 0x10);           // data register n -> c
    // kWoodstock and kHp10 share the upper ROM selects and the 0xB06..0xB0C operations.
    const bool woodstockLike = f == kWoodstock || f == kHp10;
    // Every family except kHp01 has these 0x8xx and 0x9xx operations.
    if (f != kHp01) {
        for (int op : {0x800, 0x802, 0x803, 0x805, 0x900, 0x901, 0x902}) s.insert(op);
    }
    if (woodstockLike) {
        addRange(s, 0xA80, 0xAF0, 0x10);       // select rom 8..15
        addRange(s, 0xA81, 0xAF1, 0x10);
        addRange(s, 0xB06, 0xB0C);             // f register, printer and key queue
    }
    if (f == kClassic) {
        addRange(s, 0x480, 0x48F);             // flags
        addRange(s, 0xD00, 0xD06);             // card-machine program memory
    }
    if (f == kClassic || f == kWoodstock) s.insert(0xB02);   // buffer to offset
    if (f == kWoodstock) {
        s.insert(0x607);                       // bank switch
        addRange(s, 0xE00, 0xE15);             // HP-67 card reader
    }
    if (f == kHp01) {
        addRange(s, 0xF00, 0xF0F);
        addRange(s, 0xF10, 0xF17);
        s.insert(0xF20);
        addRange(s, 0xF30, 0xF3F);
        addRange(s, 0xF40, 0xF49);
    }
    return s;
}

// The group is op >> 8. In group 3 the sub-operation is the operand's bits above the low three, so
// 0x369 gives sub 13, which is "if c[m] = 0". In group 4 the high nibble decides, so 0x4A3 gives
// 10 ("if p = 3") and 0x453 gives 5 ("if p # 3").
bool isTestOp(int op) {
    const int group = op >> 8, operand = op & 0xFF;
    if (group == 3) {
        const int sub = operand >> 3;
        return sub == 0 || sub == 2 || sub == 3 || sub == 13 || sub == 16 || sub == 19;
    }
    if (group == 4) {
        const int h = operand >> 4;
        return h == 2 || h == 5 || h == 9 || h == 10;
    }
    return false;
}

// Two upper-case hex digits, so 0x0A gives "0A".
std::string hex2(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X", v);
    return buf;
}

// The assembler's normal form of a line (tabs, control characters, blanks, case).
std::string normalise(const std::string& s) {
    std::string out;
    for (char ch : s) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\t') c = ' ';
        if (c < 32 || c >= 127) continue;
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += static_cast<char>(std::tolower(c));
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

TEST(InstructionSet, GeneratedFileParses) {
    EXPECT_GT(table().size(), 1000u);
}

// An entry reaches a family when its field in that family's column is non-empty. The reached set
// must equal familyOps in both directions.
TEST(InstructionSet, EachFamilyReachesExactlyItsOperations) {
    for (Family f : {kHp01, kClassic, kWoodstock, kHp10}) {
        SCOPED_TRACE(kFamilyNames[f]);
        std::set<int> reached;
        for (const auto& e : table())
            if (!recordField(e.sHexCode, f).empty()) reached.insert(e.iOpCode);
        const std::set<int> expected = familyOps(f);
        for (int op : expected) EXPECT_TRUE(reached.count(op)) << "missing op " << std::hex << op;
        for (int op : reached) EXPECT_TRUE(expected.count(op)) << "unexpected op " << std::hex << op;
    }
}

// In each column a word has at most three hex digits and is below 0x400, and no word belongs to
// two entries. The -1 fallback of hexToInt turns an unreadable word into a failed assertion.
TEST(InstructionSet, NoColumnHoldsAWordTwiceAndWordsAreTenBits) {
    for (int col = 0; col < 4; ++col) {
        std::map<long long, std::string> seen;
        for (const auto& e : table()) {
            const std::string w = recordField(e.sHexCode, col);
            if (w.empty()) continue;
            EXPECT_LE(w.size(), 3u) << e.sOpText1;
            const long long v = hexToInt(w, -1);
            ASSERT_GE(v, 0) << e.sOpText1;
            EXPECT_LT(v, 0x400) << e.sOpText1;
            const auto [it, fresh] = seen.emplace(v, e.sOpText1);
            EXPECT_TRUE(fresh) << "column " << col << " word " << w << ": \"" << it->second << "\" and \""
                               << e.sOpText1 << "\"";
        }
    }
}

TEST(InstructionSet, WordsFollowTheInstructionTypeBits) {
    // Low two bits: 01 call, 11 go to, 10 arithmetic, 00 everything else.
    for (const auto& e : table()) {
        const int group = e.iOpCode >> 8;
        // Group 1 needs low bits 01, group 2 needs 11, group 3 needs 10 and every other group 00.
        const int type = group == 1 ? 1 : group == 2 ? 3 : group == 3 ? 2 : 0;
        for (int col = 0; col < 4; ++col) {
            const std::string w = recordField(e.sHexCode, col);
            if (w.empty()) continue;
            EXPECT_EQ(hexToInt(w, 0) & 3, type) << e.sOpText1 << " column " << col;
        }
    }
}

TEST(InstructionSet, JumpFormsExistForEveryAddress) {
    // A missing text would be created by operator[] with value 0 and fail the comparison.
    std::map<std::string, int> byText;
    for (const auto& e : table()) byText[e.sOpText1] = e.iOpCode;
    for (int xx = 0; xx < 256; ++xx) {
        EXPECT_EQ(byText["go to $" + hex2(xx)], 0x200 + xx) << xx;
        EXPECT_EQ(byText["jsb $" + hex2(xx)], 0x100 + xx) << xx;
    }
}

TEST(InstructionSet, TextsAreUniqueNormalisedAndSafeForTheAssembler) {
    std::set<std::string> seen;
    for (const auto& e : table()) {
        const std::string& t = e.sOpText1;
        ASSERT_FALSE(t.empty());
        EXPECT_TRUE(seen.insert(t).second) << "twice: " << t;
        // Jump texts are "go to $XX" (9 characters) or "jsb $XX" (7), and the last two characters
        // must equal the low byte of the operation.
        const bool jump = t.rfind("go to $", 0) == 0 || t.rfind("jsb $", 0) == 0;
        // The jump forms keep their two upper-case hex digits; all else is normal form.
        const std::string body = jump ? t.substr(0, t.size() - 2) : t;
        // Only the part before the hex digits must already be in normal form.
        EXPECT_EQ(normalise(body), body) << t;
        if (jump) {
            EXPECT_TRUE(t.size() == 9 || t.size() == 7) << t;
            EXPECT_EQ(t.substr(t.size() - 2), hex2(e.iOpCode & 0xFF)) << t;
        }
        // Nothing the assembler would take for a label, a comment or another jump form.
        EXPECT_EQ(t.find(':'), std::string::npos) << t;
        EXPECT_EQ(t.find("//"), std::string::npos) << t;
        EXPECT_EQ(t.find("/b"), std::string::npos) << t;
        for (const char* prefix : {"then go to", "if no carry go to", "gotox", "org $"})
            EXPECT_NE(t.rfind(prefix, 0), 0u) << t;
        // Woodstock two-word conditionals are exactly the lines beginning "if ".
        EXPECT_EQ(t.rfind("if ", 0) == 0, isTestOp(e.iOpCode)) << t;
    }
}

TEST(InstructionSet, MnemonicsNameTheirOperations) {
    const struct {
        const char* text;
        int op;
    } cases[] = {
        {"a + c -> c[w]", 0x373},   {"0 -> b[m]", 0x309},          {"if c[m] = 0", 0x369},
        {"if a >= c[x]", 0x312},    {"shift left a[wp]", 0x344},   {"a exchange b[ms]", 0x3CD},
        {"0 -> c[xs]", 0x336},      {"c + 1 -> c[s]", 0x37F},      {"if b[p] = 0", 0x300},
        {"p <- 5", 0x445},          {"if p = 3", 0x4A3},           {"if p # 3", 0x453},
        {"p + 1 -> p", 0x460},      {"0 -> s11", 0x40B},           {"if s3 = 1", 0x493},
        {"1 -> f7", 0x48F},         {"load constant 3", 0x503},    {"select rom 2", 0xA20},
        {"delayed select rom 3", 0xA31}, {"delayed select group 1", 0xA12},
        {"display toggle", 0x600},  {"bank switch", 0x607},        {"c -> data register 5", 0xC53},
        {"data register 15 -> c", 0xCF4}, {"return", 0x001},       {"no operation", 0x000},
        {"print numeric", 0xB0C},   {"memory insert", 0xD03},      {"read/write data", 0xE11},
        {"c exchange d[w]", 0xF13}, {"sleep", 0xF34},              {"show stopwatch", 0xF49},
    };
    std::map<std::string, int> byText;
    // emplace keeps the first entry for a text, but texts are unique anyway.
    for (const auto& e : table()) byText.emplace(e.sOpText1, e.iOpCode);
    for (const auto& c : cases) {
        ASSERT_TRUE(byText.count(c.text)) << c.text;
        EXPECT_EQ(byText[c.text], c.op) << c.text;
    }
}

// Whenever a type's model has an entry, the column calcModel(type).iHexField must hold a word;
// each entry must suit at least one model.
TEST(InstructionSet, ModelsAreConsistentWithTheFamilyColumns) {
    for (const auto& e : table()) {
        SCOPED_TRACE(e.sOpText1);
        bool someModel = false;
        for (int type = 0; type < kCalcTypeCount; ++type) {
            if (!opCodeAvailable(e, modelNumber(type))) continue;
            someModel = true;
            // An available instruction always has a word of its own in the model's column
            // (the "3FF" stand-in is no answer: it is also the word of "go to $FF").
            EXPECT_FALSE(recordField(e.sHexCode, calcModel(type).iHexField).empty()) << "type " << type;
        }
        EXPECT_TRUE(someModel);
    }
}

// Operations 0xB08..0xB0C and groups 13, 14 and 15 must list exactly the given model strings in
// sModels.
TEST(InstructionSet, PeripheralOperationsBelongToTheirModels) {
    for (const auto& e : table()) {
        const int op = e.iOpCode;
        std::string expected;
        if (op >= 0xB08 && op <= 0xB0C) expected = "1019";   // the printing models
        else if (op >> 8 == 13) expected = "5565";
        else if (op >> 8 == 14) expected = "67";
        else if (op >> 8 == 15) expected = "01";
        if (expected.empty()) continue;
        EXPECT_EQ(e.sModels, expected) << e.sOpText1;
    }
}

TEST(InstructionSet, DebuggerHintsUseOnlyTraceLetters) {
    // Every character of a debugger hint must be one of these letters.
    const std::string letters = "abcdefm12FspB$Rrg";
    for (const auto& e : table())
        for (char c : e.sDebugReg) EXPECT_NE(letters.find(c), std::string::npos) << e.sOpText1;
}

TEST(InstructionSet, AssemblesTheSameSourceInEveryFamily) {
    const std::vector<std::string> source = {
        "start:  0 -> a[w]",
        "        p <- 5",
        "        load constant 3",
        "        if c[m] = 0",
        "        then go to start",
        "        jsb start",
        "        delayed select rom 1",
        "        return",
    };
    const struct {
        int type;
        bool twoWordIf;
    } targets[] = {{15, false}, {5, true}, {0, false}, {1, true}, {22, true}};
    for (const auto& t : targets) {
        SCOPED_TRACE(t.type);
        RomImage rom;
        std::vector<std::string> listing;
        bool addrWordNext = false;
        // The options pass the type and 512.
        const AsmOutcome out = AssembleTheFile(source, table(), {t.type, 512}, rom, listing, addrWordNext);
        ASSERT_TRUE(out.bAssembled) << out.sMessage;
        EXPECT_EQ(rom[0].tbCode, 0x3BB);
        EXPECT_EQ(rom[1].tbCode, 0x445);
        EXPECT_EQ(rom[2].tbCode, 0x503);
        EXPECT_EQ(rom[3].tbCode, 0x369);
        EXPECT_EQ(rom[4].tbAbsGoto, t.twoWordIf);
        // With the address word, slot 4 is flagged as an absolute go to holding start's address 0;
        // without it, the slot is go to $00, which is 0x200.
        EXPECT_EQ(rom[4].tbCode, t.twoWordIf ? 0 : 0x200);
        EXPECT_EQ(rom[5].tbCode, 0x100);
        // Delayed select rom 1 is 0xA01 + 0x10, which gives 0xA11.
        EXPECT_EQ(rom[6].tbCode, 0xA11);
        EXPECT_EQ(rom[7].tbCode, 0x001);
        // 0x3BB shifted left by two is 0xEEC; masking to ten bits gives 0x2EC, and the arithmetic
        // type bits 10 make it 0x2EE.
        EXPECT_EQ(rom[0].tbHex, ((0x3BB << 2) & 0x3FF) | 2);   // arithmetic type, operation and field
        EXPECT_EQ(rom[5].tbHex, 0x001);                     // jsb $00
    }
}
