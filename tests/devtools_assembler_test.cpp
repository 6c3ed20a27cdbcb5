// The assembler: passes, label windows, address words, messages and the listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/Assembler.h"
#include "devtools/AsmSourceLine.h"
#include "devtools/MachineAssembly.h"

namespace orv {
namespace {

// Calculator type numbers passed as the assembler's target model.
constexpr int kHp01 = 0;
constexpr int kHp21 = 3;     // Woodstock: conditionals take an address word
constexpr int kHp29C = 8;
constexpr int kHp35 = 15;    // Classic
constexpr int kHp45 = 19;

// Builds one table row; sHexCode holds four words separated by "~", and the tests below show the
// HP-01 reading the first, the Classic the second and the HP-21 the third.
TopCodes entry(std::string text, std::string hex, int op, std::string models = "AM", std::string debug = "") {
    TopCodes e;
    e.sOpText1 = std::move(text);
    e.sHexCode = std::move(hex);
    e.iOpCode = op;
    e.sModels = std::move(models);
    e.sDebugReg = std::move(debug);
    return e;
}

// The same three-digit word in all four columns, so the entry encodes alike on every model.
std::string words(int w) {
    std::string h = hexText(static_cast<unsigned>(w), 3);
    return h + "~" + h + "~" + h + "~" + h + "~";
}

// A small instruction table: the assembler knows no instruction of its own.
OpCodeTable fixtureTable() {
    // The go to and jsb entries cover every 8-bit target with codes 0x300 + n and 0x400 + n, and
    // delayed select rom n gets 0x500 + n; these codes are what the encoding tests compare with
    // tbCode.
    OpCodeTable t;
    t.push_back(entry("", "~~~~", -1));   // unused entry: never matched
    t.push_back(entry("no operation", "000~000~000~000~", 0x000));
    t.push_back(entry("a=0", "010~020~030~040~", 0x101, "AM", "A"));
    t.push_back(entry("if c[x] = 0", words(0x02E), 0x201));
    t.push_back(entry("p=1", "~~0A1~~", 0x601));              // Woodstock column only
    t.push_back(entry("hp67 only", words(0x0F0), 0x602, "67"));
    t.push_back(entry("two models", words(0x0F1), 0x603, "2135"));
    for (int n = 0; n < 256; ++n) {
        std::string xx = hexText(static_cast<unsigned>(n), 2);
        t.push_back(entry("go to $" + xx, words(n << 2 | 3), 0x300 + n));
        t.push_back(entry("jsb $" + xx, words(n << 2 | 1), 0x400 + n));
    }
    for (int n = 0; n < 16; ++n)
        t.push_back(entry("delayed select rom " + std::to_string(n), words(n << 6 | 0x34), 0x500 + n));
    t.push_back(entry("a=0", "111~111~111~111~", 0x7FF));   // a second "a=0": the first wins
    return t;
}

// addrWordNext starts as true so the tests can see the assembler clear it.
struct Assembled {
    AsmOutcome out;
    RomImage rom;
    std::vector<std::string> listing;
    bool addrWordNext = true;
};

// The table is built once and shared by every call; by default the target is the HP-21 with a
// 512-word ROM.
Assembled assemble(const std::vector<std::string>& source, int type = kHp21, int romSize = 512) {
    static const OpCodeTable table = fixtureTable();
    Assembled a;
    a.out = AssembleTheFile(source, table, AsmTarget{type, romSize}, a.rom, a.listing, a.addrWordNext);
    return a;
}

// Source of `count` lines of "a=0" followed by `tail`.
std::vector<std::string> padded(int count, std::vector<std::string> tail) {
    // For example, padded(256, {x}) places x at address 0x100, the first word of page 1.
    std::vector<std::string> src(static_cast<size_t>(count), "a=0");
    src.insert(src.end(), tail.begin(), tail.end());
    return src;
}


// ---------------------------------------------------------------- failures

struct FailureCase {
    const char* name;
    std::vector<std::string> source;
    int type;
    int romSize;
    std::string message;
    int caret;
};

// Makes Google Test show a case by its name instead of dumping its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class AssemblerFailure : public ::testing::TestWithParam<FailureCase> {};

// Every failure leaves the listing empty and is reported as an error, not as information.
TEST_P(AssemblerFailure, ShowsTheMessageAndMovesTheCaret) {
    const FailureCase& c = GetParam();
    Assembled a = assemble(c.source, c.type, c.romSize);
    EXPECT_FALSE(a.out.bAssembled);
    EXPECT_FALSE(a.out.bInformation);
    EXPECT_EQ(a.out.sMessage, c.message);
    EXPECT_EQ(a.out.iCaretLine, c.caret);
    EXPECT_TRUE(a.listing.empty());
}

// Builds a later-pass message: the reason, the line as written and its line number counting from
// 1, separated by carriage returns; the caret in the cases below counts from 0.
std::string pass4(const std::string& reason, const std::string& line, int n) {
    return "ERROR: " + reason + "\r\r" + line + "\r\r" + "Line number: " + std::to_string(n);
}

// Pages are 256 words. In RelativeOutOfPage the jump sits at 0x1FD, and +3 would reach 0x200,
// beyond page 1; in RelativeBelowPage it sits at 0x100, and -1 would reach 0xFF in page 0. The
// too-many-lines and code-past-the-end cases report no caret line at all.
const FailureCase kFailures[] = {
    {"MultipleColons", {"a=0", "a: b: a=0"}, kHp21, 512, "ERROR: Multiple colons on line", 1},
    {"LabelAlone", {"loop:  // nothing after"}, kHp21, 512, "Invalid label   loop:", 0},
    {"LabelTooLong", {"abcdefg: a=0"}, kHp21, 512, "Invalid label   abcdefg:", 0},
    {"ColonInsideWord", {"ab:c a=0"}, kHp21, 512, "Invalid label   ab:c", 0},
    {"LabelBadCharacter", {"a_b: a=0"}, kHp21, 512, "Invalid label   a_b:", 0},
    {"ColonAlone", {": a=0"}, kHp21, 512, "Invalid label   :", 0},
    {"OrgBackwards", padded(256, {"Org $0FF // back"}), kHp21, 512,
     "Invalid Org directive\r\rLine: 257 Org $0FF // back", 256},
    {"OrgNotHex", {"a=0", "org $1g"}, kHp21, 512, "Invalid Org directive\r\rLine: 2 org $1g", 1},
    {"OrgEmpty", {"org $"}, kHp21, 512, "Invalid Org directive\r\rLine: 1 org $", 0},
    {"TooManyLines", padded(257, {}), kHp21, 256, "Source code exceeds ROM space", -1},
    {"CodeAfterOrgPastEnd", {"org $300", "a=0"}, kHp21, 512, "Source code exceeds ROM space", -1},
    {"DuplicateLabel", {"x: a=0", "a=0", "X: a=0"}, kHp21, 512, "ERROR: ROM page has duplicate Label:  [x:]", 2},
    // The label used first is reported, at its second use, even when another
    // duplicate pair closes earlier.
    {"DuplicateEarliestLabel", {"a: a=0", "b: a=0", "b: a=0", "a: a=0"}, kHp21, 512,
     "ERROR: ROM page has duplicate Label:  [a:]", 3},
    {"DuplicateWithTab", {"x: a=0", "x:\ta=0"}, kHp21, 512, "ERROR: ROM page has duplicate Label:  [x:]", 1},
    {"ExpectingCode", {"x :"}, kHp21, 512, pass4("Expecting code after label", "x :", 1), 0},
    {"JsbBadDigit", {"a=0", "jsb $1g"}, kHp21, 512, pass4("Invalid [jsb xxx]", "jsb $1g", 2), 1},
    {"JsbOctalBadDigit", {"jsb @8"}, kHp21, 512, pass4("Invalid [jsb xxx]", "jsb @8", 1), 0},
    {"JsbLabelMissing", {"jsb nowhere"}, kHp21, 512,
     pass4("Label not found - Check ROM page boundary", "jsb nowhere", 1), 0},
    {"GoToBadDigit", {"go to $g"}, kHp21, 512, pass4("Invalid [go to xxx]", "go to $g", 1), 0},
    {"RelativeNotDecimal", {"go to $+x"}, kHp21, 512, pass4("Invalid [go to xxx]", "go to $+x", 1), 0},
    {"GoToLabelInOtherPage", padded(256, {"go to early"}), kHp21, 512,
     pass4("Label not found - Check ROM page boundary", "go to early", 257), 256},
    {"UnknownCode", {"\tBogus\tthing   // comment"}, kHp21, 512,
     pass4("Unrecognised Code", " Bogus thing   ", 1), 0},
    {"GotoxNotOnWoodstock", {"x: gotox x"}, kHp21, 512, pass4("Unrecognised Code", "x: gotox x", 1), 0},
    {"DelayedSelectBeyondRom", {"delayed select rom 2"}, kHp21, 512,
     pass4("Invalid delayed select rom address", "delayed select rom 2", 1), 0},
    {"DelayedSelectNotNumber", {"delayed select rom x"}, kHp21, 512,
     pass4("Invalid delayed select rom address", "delayed select rom x", 1), 0},
    {"NotOnThisModel", {"HP67 only"}, kHp29C, 512,
     pass4("This instruction is not available for calculator type: HP-29C", "HP67 only", 1), 0},
    {"NotOnThisModelClassic", {"two models"}, kHp45, 256,
     pass4("This instruction is not available for calculator type: HP-45", "two models", 1), 0},
    {"RelativeOutOfPage", padded(0x1FD, {"go to $+3"}), kHp21, 512,
     pass4("Go To +/- value extends out of ROM page", "go to $+3", 0x1FE), 0x1FD},
    {"RelativeBelowPage", padded(0x100, {"go to $-1"}), kHp21, 512,
     pass4("Go To +/- value extends out of ROM page", "go to $-1", 0x101), 0x100},
};

// Each generated test is named after its case.
INSTANTIATE_TEST_SUITE_P(Messages, AssemblerFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A ROM of size 0 is reported as information rather than as an error, and no caret line is given.
TEST(Assembler, EmptyRomIsAnInformation) {
    Assembled a = assemble({}, kHp21, 0);
    EXPECT_FALSE(a.out.bAssembled);
    EXPECT_TRUE(a.out.bInformation);
    EXPECT_EQ(a.out.sMessage, "There is no assembled code to run");
    EXPECT_EQ(a.out.iCaretLine, -1);
}

// The words encoded before the failing line stay in the ROM, while the failing line's word stays
// 0.
TEST(Assembler, FailureKeepsTheWordsEncodedSoFar) {
    Assembled a = assemble({"a=0", "a=0", "bogus"});
    ASSERT_FALSE(a.out.bAssembled);
    EXPECT_EQ(a.rom[1].tbCode, 0x101);
    EXPECT_EQ(a.rom[2].tbCode, 0);
    EXPECT_TRUE(a.listing.empty());
}

// ---------------------------------------------------------------- layout

TEST(Assembler, EmptySourceIsAllFillers) {
    // With no source, every word is a filler with no source line (index -1) and code 0, listed as
    // "no operation", and the address-word flag is cleared.
    Assembled a = assemble({}, kHp21, 512);
    ASSERT_TRUE(a.out.bAssembled);
    EXPECT_TRUE(a.out.sMessage.empty());
    EXPECT_FALSE(a.addrWordNext);
    ASSERT_EQ(a.rom.size(), 512u);
    ASSERT_EQ(a.listing.size(), 512u);
    for (const Tbreaks& b : a.rom) {
        EXPECT_EQ(b.tbIndex, -1);
        EXPECT_EQ(b.tbCode, 0);
    }
    EXPECT_EQ(a.listing[0], "$0000 000           no operation");
    EXPECT_EQ(a.listing[511], "$01FF 000           no operation");
}

TEST(Assembler, OrgFillersBelongToTheOrgLine) {
    Assembled a = assemble({"// header", "org $100", "", "a=0"});
    ASSERT_TRUE(a.out.bAssembled) << a.out.sMessage;
    EXPECT_EQ(a.rom[0].tbIndex, 1);
    EXPECT_EQ(a.rom[0xFF].tbIndex, 1);
    EXPECT_EQ(a.rom[0x100].tbIndex, 3);
    EXPECT_EQ(a.rom[0x100].tbCode, 0x101);
    EXPECT_EQ(a.rom[0x101].tbIndex, -1);
}

TEST(Assembler, OrgPastTheEndFillsToTheEnd) {
    // An org far beyond a 256-word ROM fills the rest of the ROM and is not an error, unlike code
    // placed after such an org.
    Assembled a = assemble({"a=0", "org $FFFFFFFFFFFFFFFFFFFF"}, kHp21, 256);
    ASSERT_TRUE(a.out.bAssembled) << a.out.sMessage;
    EXPECT_EQ(a.rom[255].tbIndex, 1);
}

TEST(Assembler, BreakMarks) {
    // A "/b" marks a break point even when it stands inside a "//" comment, while "/B" cuts the
    // line without marking one.
    Assembled a = assemble({"a=0 /b", "a=0 // note /b", "a=0 /B", "a=0"});
    ASSERT_TRUE(a.out.bAssembled) << a.out.sMessage;
    EXPECT_TRUE(a.rom[0].tbIsBreak);
    EXPECT_TRUE(a.rom[1].tbIsBreak);
    EXPECT_FALSE(a.rom[2].tbIsBreak);
    EXPECT_FALSE(a.rom[3].tbIsBreak);
    EXPECT_EQ(a.rom[0].tbCode, 0x101);   // the "/b" cut the comment off
}

TEST(Assembler, ReassemblyClearsOldBreakPoints) {
    // Break and absolute-goto marks left from an earlier run are cleared, and the old listing is
    // replaced by a full new one.
    static const OpCodeTable table = fixtureTable();
    RomImage rom(512);
    rom[5].tbIsBreak = true;
    rom[5].tbAbsGoto = true;
    std::vector<std::string> listing{"old"};
    bool next = true;
    AsmOutcome out = AssembleTheFile({"a=0"}, table, AsmTarget{kHp21, 512}, rom, listing, next);
    ASSERT_TRUE(out.bAssembled);
    EXPECT_FALSE(rom[5].tbIsBreak);
    EXPECT_FALSE(rom[5].tbAbsGoto);
    EXPECT_EQ(listing.size(), 512u);
}

// ---------------------------------------------------------------- encoding

TEST(Assembler, InstructionWordsAndDebugHints) {
    // Matching ignores case and takes the first table row with the text, and that row's debug hint
    // is copied into the word.
    Assembled a = assemble({"A=0", "p=1"}, kHp21);
    ASSERT_TRUE(a.out.bAssembled) << a.out.sMessage;
    EXPECT_EQ(a.rom[0].tbCode, 0x101);   // the first "a=0" of the table
    EXPECT_EQ(a.rom[0].tbHex, 0x030);
    EXPECT_EQ(a.rom[0].tbDebug, "A");
    EXPECT_EQ(a.rom[1].tbHex, 0x0A1);

    // Where the Classic column is empty, the word becomes 0x3FF while the code is kept, and the
    // listing shows 3FF.
    Assembled classic = assemble({"a=0", "p=1"}, kHp35, 256);
    ASSERT_TRUE(classic.out.bAssembled) << classic.out.sMessage;
    EXPECT_EQ(classic.rom[0].tbHex, 0x020);
    EXPECT_EQ(classic.rom[1].tbHex, 0x3FF);   // no Classic word for this instruction
    EXPECT_EQ(classic.rom[1].tbCode, 0x601);
    EXPECT_EQ(classic.listing[1].substr(0, 10), "$0001 3FF ");

    Assembled hp01 = assemble({"a=0"}, kHp01, 256);
    EXPECT_EQ(hp01.rom[0].tbHex, 0x010);
    // The models field "2135" lets the instruction through on the HP-35.
    Assembled listed = assemble({"two models"}, kHp35, 256);
    EXPECT_TRUE(listed.out.bAssembled) << listed.out.sMessage;
}

struct OperandCase {
    const char* line;
    // Only the first word is checked, since each case is a single source line.
    int expectedCode;   // tbCode of the word at the end of the source
};

void PrintTo(const OperandCase& c, std::ostream* os) { *os << c.line; }

class AssemblerOperand : public ::testing::TestWithParam<OperandCase> {};

// Targets are kept modulo 256: $1FF keeps its low byte FF, giving 0x3FF, and decimal 300 is 0x12C,
// which keeps 0x2C and gives 0x42C.
TEST_P(AssemblerOperand, Encodes) {
    const OperandCase& c = GetParam();
    Assembled a = assemble({c.line});
    ASSERT_TRUE(a.out.bAssembled) << a.out.sMessage;
    EXPECT_EQ(a.rom[0].tbCode, c.expectedCode);
}

INSTANTIATE_TEST_SUITE_P(NumberBases, AssemblerOperand,
                         ::testing::Values(OperandCase{"go to $1f", 0x31F}, OperandCase{"go to @17", 0x30F},
                                           OperandCase{"go to .31", 0x31F}, OperandCase{"go to $", 0x300},
                                           OperandCase{"go to $1FF", 0x3FF},   // page bits dropped
                                           OperandCase{"if no carry go to $12", 0x312},
                                           OperandCase{"jsb .300", 0x42C},     // modulo 256
                                           OperandCase{"jsb $A5", 0x4A5}, OperandCase{"jsb @", 0x400},
                                           OperandCase{"go to $+0", 0x300}));

TEST(Assembler, RelativeGoToReachesThePageEnd) {
    // The jump at 0x1FC with +3 reaches 0x1FF, giving code 0x3FF; the jump at 0x1FD with -2
    // reaches 0x1FB, giving 0x3FB.
    Assembled a = assemble(padded(0x1FC, {"go to $+3", "go to $-2"}));
    ASSERT_TRUE(a.out.bAssembled) << a.out.sMessage;
    EXPECT_EQ(a.rom[0x1FC].tbCode, 0x3FF);
    EXPECT_EQ(a.rom[0x1FD].tbCode, 0x3FB);
}

TEST(Assembler, LabelsAreFoundInTheirOwnPage) {
    // Labels ignore case. The first "loop" is at address 0 in page 0, x is at 3, and the second
    // "loop" lands at 0x102 after the fillers and two extra lines, so the page-1 jumps encode its
    // low byte 0x02.
    std::vector<std::string> src{"Loop: a=0", "jsb LOOP", "go to loop   // back", "x: go to x"};
    src.resize(256, "a=0");
    src.insert(src.end(), {"a=0", "a=0", "loop: a=0", "go to loop", "jsb loop"});
    Assembled a = assemble(src);
    ASSERT_TRUE(a.out.bAssembled) << a.out.sMessage;
    EXPECT_EQ(a.rom[1].tbCode, 0x400);
    EXPECT_EQ(a.rom[2].tbCode, 0x300);
    EXPECT_EQ(a.rom[3].tbCode, 0x303);
    EXPECT_EQ(a.rom[0x103].tbCode, 0x302);   // the page-1 "loop" at 0x102
    EXPECT_EQ(a.rom[0x104].tbCode, 0x402);
}

TEST(Assembler, LabelMustStartItsLine) {
    Assembled a = assemble({"  x: a=0", "go to x"});
    EXPECT_FALSE(a.out.bAssembled);
    EXPECT_EQ(a.out.sMessage, pass4("Label not found - Check ROM page boundary", "go to x", 2));
}

// Page 0 and page 2 both hold "far"; page 1 holds "mid".
std::vector<std::string> threePages(std::vector<std::string> head) {
    // Each resize pads with "a=0" up to the given address, so each label sits exactly at the
    // address its comment shows.
    std::vector<std::string> src = std::move(head);
    src.resize(0x80, "a=0");
    src.push_back("far: a=0");           // 0x080
    src.resize(0x134, "a=0");
    src.push_back("mid: a=0");           // 0x134
    src.resize(0x256, "a=0");
    src.push_back("far: a=0");           // 0x256
    return src;
}

TEST(Assembler, WideWindowAfterDelayedSelect) {
    Assembled a = assemble(threePages({"delayed select rom 1", "go to mid", "go to mid"}), kHp21, 1024);
    EXPECT_FALSE(a.out.bAssembled);   // the second go to is back to its own page
    EXPECT_EQ(a.out.iCaretLine, 2);
    EXPECT_EQ(a.rom[1].tbCode, 0x334);

    // jsb after the select takes the first "far" in address order, the one at 0x080, giving 0x480
    // rather than the page-2 label at 0x256.
    Assembled b = assemble(threePages({"delayed select rom 2", "jsb far"}), kHp21, 1024);
    ASSERT_TRUE(b.out.bAssembled) << b.out.sMessage;
    EXPECT_EQ(b.rom[1].tbCode, 0x480);   // the first "far" in 0..4095
}

TEST(Assembler, GotoxAfterDelayedSelectSearchesTheSelectedPage) {
    // On the HP-01, gotox after a select of page 2 finds "far" at 0x256, giving 0x356. A go to
    // after a select searches widely and finds page 0's far first, giving 0x380; gotox with no
    // select pending looks in its own page 0.
    Assembled a = assemble(threePages({"delayed select rom 2", "gotox far", "delayed select rom 2", "go to far",
                                       "gotox far"}),
                           kHp01, 1024);
    ASSERT_TRUE(a.out.bAssembled) << a.out.sMessage;
    EXPECT_EQ(a.rom[1].tbCode, 0x356);   // page 2
    EXPECT_EQ(a.rom[3].tbCode, 0x380);   // wide window: page 0 first
    EXPECT_EQ(a.rom[4].tbCode, 0x380);   // no select pending: own page
}

TEST(Assembler, ConditionalFollowedByAnAddressWord) {
    // On the HP-21, "then go to" after an if becomes a full address word: mid at 0x134 goes into
    // both the code and the hex word. After a plain instruction it is an ordinary go to in page 0
    // (0x380); a plain go to after an if searches widely and finds mid (0x334).
    Assembled a = assemble(threePages({"if c[x] = 0", "then go to mid  // far away", "a=0", "then go to far",
                                       "if c[x] = 0", "go to mid"}),
                           kHp21, 1024);
    ASSERT_TRUE(a.out.bAssembled) << a.out.sMessage;
    EXPECT_TRUE(a.rom[1].tbAbsGoto);
    EXPECT_EQ(a.rom[1].tbCode, 0x134);
    EXPECT_EQ(a.rom[1].tbHex, 0x134);
    EXPECT_EQ(a.listing[1], "$0001 134               then go to mid      // far away");
    EXPECT_FALSE(a.rom[3].tbAbsGoto);   // after a plain instruction: an ordinary go to
    EXPECT_EQ(a.rom[3].tbCode, 0x380);
    EXPECT_FALSE(a.rom[5].tbAbsGoto);   // "go to" after an if uses the wide window
    EXPECT_EQ(a.rom[5].tbCode, 0x334);
}

TEST(Assembler, ClassicConditionalHasNoAddressWord) {
    // The Classic has no address word, so "then go to" is an ordinary go to in its own page, where
    // x at address 0 gives 0x300.
    Assembled a = assemble({"x: if c[x] = 0", "then go to x"}, kHp35, 256);
    ASSERT_TRUE(a.out.bAssembled) << a.out.sMessage;
    EXPECT_FALSE(a.rom[1].tbAbsGoto);
    EXPECT_EQ(a.rom[1].tbCode, 0x300);
}

TEST(Assembler, SameLabelInTwoPages) {
    // x sits at 0xFF in page 0 and at 0x100 in page 1, and the duplicate check works page by page,
    // so this is allowed.
    Assembled a = assemble(padded(255, {"x: a=0", "x: a=0"}));
    EXPECT_TRUE(a.out.bAssembled) << a.out.sMessage;
}

// ---------------------------------------------------------------- listing

TEST(Assembler, ListingLineFormat) {
    // The listing shows the address in four hex digits, the word in three, the label in its own
    // column, the instruction with its spacing tidied, and the comment in an aligned column.
    Assembled a = assemble({"start: a=0   // clear A", "  A=0", "\tgo  to   START\t// loop /b", "p1: jsb start",
                            "if c[x] = 0", "then go to start"});
    ASSERT_TRUE(a.out.bAssembled) << a.out.sMessage;
    EXPECT_EQ(a.listing[0], "$0000 030  start:   a=0                     // clear A");
    EXPECT_EQ(a.listing[1], "$0001 030           A=0");
    EXPECT_EQ(a.listing[2], "$0002 003           go to start             // loop /b");
    EXPECT_EQ(a.listing[3], "$0003 001  p1:      jsb start");
    EXPECT_EQ(a.listing[5], "$0005 000               then go to start");
    EXPECT_EQ(a.listing[6], "$0006 000           no operation");
}

TEST(MachineAssembly, SetsTheAssembledMark) {
    // Success marks the machine assembled, clears the address-word flag and sizes the break list
    // and the code listing to the ROM; a later failure clears the mark and empties the listing.
    Machine m;
    m.iCalcType = kHp21;
    m.opCodes = fixtureTable();
    m.model.desc.iRomSize = 256;
    m.cpu.bAddrWordNext = true;
    EXPECT_TRUE(assembleIntoMachine(m, {"a=0"}).bAssembled);
    EXPECT_TRUE(m.bAssembled);
    EXPECT_FALSE(m.cpu.bAddrWordNext);
    EXPECT_EQ(m.aBreaks.size(), 256u);
    EXPECT_EQ(m.asmCodeList.size(), 256u);

    EXPECT_FALSE(assembleIntoMachine(m, {"bogus"}).bAssembled);
    EXPECT_FALSE(m.bAssembled);
    EXPECT_TRUE(m.asmCodeList.empty());
}

}  // namespace
}  // namespace orv
