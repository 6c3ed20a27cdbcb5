// The model description: sections of the calculator data file, line kinds and their
// limits, and the model record with its per-type rules.
#include <gtest/gtest.h>

#include "files/TextList.h"
#include "models/CalcDesc.h"
#include "models/Catalogue.h"
#include "support/TempFolder.h"

using namespace orv;
using orv::test::TempFolder;

namespace {

// Fields 0..19 of a full model record; ROM size (field 5) is hexadecimal.
const std::string kRecord = "10~20~30~0~0~800~100~200~110~210~120~220~5~12~2~3~0~7~8~13~";

// Builds a calculator data list of a leading comment line, the tag, the body and, unless closed is
// false, the tag again as the closing line; passing false gives a section with no closing tag.
TextList section(const std::string& tag, const TextList& body, bool closed = true) {
    TextList list = {"// calculator data", tag};
    list.insert(list.end(), body.begin(), body.end());
    if (closed) list.push_back(tag);
    return list;
}

// Returns count copies of one line, used to put a line kind exactly at its limit and one past it.
TextList repeated(const std::string& line, int count) { return TextList(static_cast<size_t>(count), line); }

// Concatenates the lists in the order given, so a record line can lead a run of repeated lines or
// whole sections can follow one another.
TextList joined(std::initializer_list<TextList> parts) {
    TextList all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace

// Type 19 reads the <45> section: 000 is the model record, 001 a label, 002 a key code, 003 a PC
// key mapping and 004 a key legend; the 099 kind and the unkeyed line are skipped without failing
// the load.
TEST(ModelDescription, ReadsEveryLineKind) {
    const TextList list = section("<45>", {
        "000" + kRecord,
        "001 0 14 1 Y A register",
        "001-1",
        "00120 14 2 N Data pointer",
        "002 6",
        "002\t\t7   // a tab and a comment",
        "003-1",
        "003 1",
        "004 SIN",
        "004",
        "099 a kind nobody reads",
        "not a keyed line",
    });
    TModelDescription md;
    // Tabs and a trailing // comment after a value are accepted, as the second key code line
    // shows.
    ASSERT_TRUE(loadModelDescriptionFromList(list, 19, md));
    EXPECT_EQ(md.desc.sRecord, kRecord);
    // Key codes keep their file order: 6, then 7 from the line with tabs and a comment.
    EXPECT_EQ(md.aKeyCodes, (std::vector<int>{6, 7}));
    EXPECT_EQ(md.aPcKeyMap, (std::vector<int>{-1, 1}));
    // A legend line with nothing after the kind gives an empty legend, while an empty key code
    // line fails the load.
    EXPECT_EQ(md.aKeyLegends, (std::vector<std::string>{"SIN", ""}));
    // Each 001 line adds one label, including the one with a negative index.
    ASSERT_EQ(md.labels.size(), 3u);
    EXPECT_EQ(md.labels[0].ildRegIdx, 0);
    EXPECT_EQ(md.labels[0].ildDigits, 14);
    EXPECT_EQ(md.labels[0].ildType, 1);
    EXPECT_TRUE(md.labels[0].bldCanEdit);
    EXPECT_EQ(md.labels[0].sldName, "A register");
    // bUpdate is false on a freshly loaded label.
    EXPECT_FALSE(md.labels[0].bUpdate);
    // "001-1" gives index -1 and an empty name; the rest of such a line is not read.
    EXPECT_EQ(md.labels[1].ildRegIdx, -1);
    EXPECT_EQ(md.labels[1].sldName, "");
    EXPECT_FALSE(md.labels[2].bldCanEdit);
    // The third label, written "00120 …", sits at position 2 of labels, and iLabel20Pos holds that
    // position.
    EXPECT_EQ(md.iLabel20Pos, 2);
}

// Each case is loaded for type 19, which reads <45>. Key codes must be non-negative numbers and
// number at most 42, PC keys at most 58 with -1 the only negative value, and legends at most 42. A
// tag must fill its line apart from a trailing comment, and lines after the closing tag are never
// read. A section without a record still loads.
TEST(ModelDescription, BadLinesFailTheLoad) {
    struct Case {
        const char* name;
        TextList list;
        bool ok;
    };
    const std::string rec = "000" + kRecord;
    const Case cases[] = {
        {"valid", section("<45>", {rec}), true},
        {"no section", section("<46>", {rec}), false},
        {"closing tag missing", section("<45>", {rec, "002 1"}, false), false},
        {"tag must be the whole line", section("<45> x", {rec}), false},
        {"tag with a comment after it", section("<45> // HP-45", {rec}), true},
        {"key code negative", section("<45>", {rec, "002-1"}), false},
        {"key code not a number", section("<45>", {rec, "002 x"}), false},
        {"key code empty", section("<45>", {rec, "002"}), false},
        {"42 key codes", section("<45>", joined({{rec}, repeated("002 1", 42)})), true},
        {"43 key codes", section("<45>", joined({{rec}, repeated("002 1", 43)})), false},
        {"PC key -1", section("<45>", {rec, "003-1"}), true},
        {"PC key -2", section("<45>", {rec, "003-2"}), false},
        {"58 PC keys", section("<45>", joined({{rec}, repeated("003 0", 58)})), true},
        {"59 PC keys", section("<45>", joined({{rec}, repeated("003 0", 59)})), false},
        {"42 legends", section("<45>", joined({{rec}, repeated("004 X", 42)})), true},
        {"43 legends", section("<45>", joined({{rec}, repeated("004 X", 43)})), false},
        {"label digits not a number", section("<45>", {rec, "001 0 xx 1 Y A"}), false},
        {"label type not a number", section("<45>", {rec, "001 0 14 x Y A"}), false},
        {"label cut short", section("<45>", {rec, "001 0 14"}), false},
        {"label index not a number", section("<45>", {rec, "001 x 14 1 Y A"}), false},
        {"negative label ignores the rest", section("<45>", {rec, "001-5 xx x"}), true},
        {"bad line after the closing tag", joined({section("<45>", {rec}), {"002-1"}}), true},
        {"no model record", section("<45>", {"002 1"}), true},
    };
    // A fresh description per case keeps counts from one case out of the next.
    for (const auto& c : cases) {
        TModelDescription md;
        EXPECT_EQ(loadModelDescriptionFromList(c.list, 19, md), c.ok) << c.name;
    }
}

// A second 000 line overwrites the first, so "000first~" leaves no trace and the full record
// parses.
TEST(ModelDescription, LaterRecordReplacesEarlierAndMissingRecordFailsTheParse) {
    TModelDescription md;
    ASSERT_TRUE(loadModelDescriptionFromList(section("<45>", {"000first~", "000" + kRecord}), 19, md));
    EXPECT_EQ(md.desc.sRecord, kRecord);
    EXPECT_TRUE(parseModelRecord(19, md.desc));

    // The same description is loaded again from a section with no label lines, which leaves
    // iLabel20Pos at -1000.
    ASSERT_TRUE(loadModelDescriptionFromList(section("<45>", {"002 1"}), 19, md));
    EXPECT_EQ(md.iLabel20Pos, -1000);
    // The load succeeds without a 000 line, but parseModelRecord then fails, so a usable record is
    // only proven by parsing it.
    EXPECT_FALSE(parseModelRecord(19, md.desc));
}

// Each section holds one key code equal to its tag number, so aKeyCodes shows which section a type
// read. For example, types 14 and 15 both give 35.
TEST(ModelDescription, PairsShareTheirSection) {
    const TextList list = joined({
        section("<35>", {"000" + kRecord, "002 35"}),
        section("<80>", {"000" + kRecord, "002 80"}),
        section("<25>", {"000" + kRecord, "002 25"}),
        section("<29>", {"000" + kRecord, "002 29"}),
        section("<19>", {"000" + kRecord, "002 19"}),
        section("<33>", {"000" + kRecord, "002 33"}),
        section("<38>", {"000" + kRecord, "002 38"}),
    });
    const std::pair<int, int> cases[] = {{14, 35}, {15, 35}, {24, 80}, {25, 80}, {5, 25}, {6, 25}, {8, 29},
                                         {2, 19},  {11, 33}, {12, 33}, {17, 38}, {18, 38}};
    for (auto [type, code] : cases) {
        TModelDescription md;
        ASSERT_TRUE(loadModelDescriptionFromList(list, type, md)) << type;
        EXPECT_EQ(md.aKeyCodes, std::vector<int>{code}) << type;
    }
    TModelDescription md;
    // Types 3 and 31 fail to load from this list.
    EXPECT_FALSE(loadModelDescriptionFromList(list, 3, md));
    EXPECT_FALSE(loadModelDescriptionFromList(list, 31, md));
}

// The fields are taken in order: 0 and 1 face, 2 register count, 5 ROM size read as hex (800 gives
// 0x800), 6 to 11 off, on and power switch positions, 12 to 15 memory words, status bits, stack
// depth and key layout, and 17 to 19 display position and iMaxRegP.
TEST(ModelRecord, FieldsAndPerTypeRules) {
    TcalcDesc d;
    d.sRecord = kRecord;
    ASSERT_TRUE(parseModelRecord(15, d));
    EXPECT_EQ(d.iFaceLeft, 10);
    EXPECT_EQ(d.iFaceTop, 20);
    EXPECT_EQ(d.iRegCount, 30);
    EXPECT_EQ(d.iRomSize, 0x800);
    EXPECT_EQ(d.iRomPages, 8);
    EXPECT_EQ(d.iOffSwLeft, 100);
    EXPECT_EQ(d.iOnSwTop, 210);
    EXPECT_EQ(d.iPwrSwLeft, 120);
    EXPECT_EQ(d.iPwrSwTop, 220);
    EXPECT_EQ(d.iMemWords, 5);
    EXPECT_EQ(d.iStatusBits, 12);
    EXPECT_EQ(d.iStackDepth, 2);
    EXPECT_EQ(d.iKeyLayout, 3);
    EXPECT_EQ(d.iDisplayLeft, 7);
    EXPECT_EQ(d.iDisplayTop, 8);
    EXPECT_EQ(d.iMaxRegP, 13);

    // The HP-35 Red Dot corrects its positions and places the red dot by the on switch.
    TcalcDesc r;
    r.sRecord = kRecord;
    // For type 14 the face moves from (10,20) to (8,15). The off switch moves from (100,200) to
    // (110,202), the on switch from (110,210) to (115,212) and the power switch from (120,220) to
    // (124,223). The red dot lands 13 right and 2 down from the on switch, at (128,214).
    ASSERT_TRUE(parseModelRecord(14, r));
    EXPECT_EQ(r.iFaceLeft, 8);
    EXPECT_EQ(r.iFaceTop, 15);
    EXPECT_EQ(r.iOffSwLeft, 110);
    EXPECT_EQ(r.iOffSwTop, 202);
    EXPECT_EQ(r.iOnSwLeft, 115);
    EXPECT_EQ(r.iOnSwTop, 212);
    EXPECT_EQ(r.iPwrSwLeft, 124);
    EXPECT_EQ(r.iPwrSwTop, 223);
    EXPECT_EQ(r.iRedDotLeft, 128);
    EXPECT_EQ(r.iRedDotTop, 214);
    // Parsing again starts from the record, so the corrections are not applied twice.
    ASSERT_TRUE(parseModelRecord(14, r));
    EXPECT_EQ(r.iFaceLeft, 8);
}

// Types 1 and 2 may leave face fields 0 and 1 empty, and types 0 and 2 the switch fields 6 to 9,
// while types 19 and 3 fail on the same gaps. Field 16 must be decimal, field 5 hex, every field
// needs its closing '~', out-of-range counts and sizes fail, and blanks around numbers are
// accepted.
TEST(ModelRecord, FieldsNotReadForSomeTypes) {
    struct Case {
        const char* name;
        std::string record;
        int type;
        bool ok;
    };
    // Fields 0 and 1 are empty.
    const std::string noFace = "~~30~0~0~800~100~200~110~210~120~220~5~12~2~3~0~7~8~13~";
    // Fields 6 to 9 are empty.
    const std::string noSwitches = "10~20~30~0~0~800~~~~~120~220~5~12~2~3~0~7~8~13~";
    const std::string neither = "~~30~0~0~800~~~~~120~220~5~12~2~3~0~7~8~13~";
    const Case cases[] = {
        {"face fields empty, HP-10", noFace, 1, true},
        {"face fields empty, HP-19C", neither, 2, true},
        {"face fields empty, HP-45", noFace, 19, false},
        {"switch fields empty, HP-01", noSwitches, 0, true},
        {"switch fields empty, HP-21", noSwitches, 3, false},
        {"field 16 not a number", "10~20~30~0~0~800~100~200~110~210~120~220~5~12~2~3~x~7~8~13~", 15, false},
        {"field 16 a hexadecimal", "10~20~30~0~0~800~100~200~110~210~120~220~5~12~2~3~1F~7~8~13~", 15, false},
        {"ROM size not hexadecimal", "10~20~30~0~0~80G~100~200~110~210~120~220~5~12~2~3~0~7~8~13~", 15, false},
        {"last field unterminated", "10~20~30~0~0~800~100~200~110~210~120~220~5~12~2~3~0~7~8~13", 15, false},
        {"absurd register count", "10~20~999999~0~0~800~100~200~110~210~120~220~5~12~2~3~0~7~8~13~", 15, false},
        {"negative status bits", "10~20~30~0~0~800~100~200~110~210~120~220~5~-1~2~3~0~7~8~13~", 15, false},
        {"absurd ROM size", "10~20~30~0~0~FFFFFFFF~100~200~110~210~120~220~5~12~2~3~0~7~8~13~", 15, false},
        {"blanks around numbers", "10~ 20 ~30~0~0~800~100~200~110~210~120~220~5~12~2~3~0~7~8~13~", 15, true},
    };
    for (const auto& c : cases) {
        TcalcDesc d;
        d.sRecord = c.record;
        EXPECT_EQ(parseModelRecord(c.type, d), c.ok) << c.name;
        // For types 0 and 2 the power switch left is set to 300 by the type rule, not the 120 in
        // field 10.
        if (c.ok && (c.type == 0 || c.type == 2)) {
            EXPECT_EQ(d.iPwrSwLeft, 300) << c.name;
        }
    }
}

// Type 15 reads section <35> from dsplab.dat in the given folder.
TEST(ModelDescription, LoadsFromTheFolderFileOfTheType) {
    TempFolder dir;
    TModelDescription md;
    EXPECT_FALSE(loadModelDescription(dir.path(), 15, md));   // no file
    ASSERT_TRUE(writeTextList(dir.file("dsplab.dat"), section("<35>", {"000" + kRecord, "002 3"})));
    EXPECT_TRUE(loadModelDescription(dir.path(), 15, md));
    EXPECT_EQ(md.aKeyCodes, std::vector<int>{3});
    // The table-only types read files of their own.
    EXPECT_FALSE(loadModelDescription(dir.path(), 28, md));
    ASSERT_TRUE(writeTextList(dir.file("dsplbns.dat"), section("<97>", {"000" + kRecord})));
    EXPECT_TRUE(loadModelDescription(dir.path(), 28, md));
    // Replacing dsplab.dat with text that has no section makes the load fail again.
    dir.write("dsplab.dat", "garbage");
    EXPECT_FALSE(loadModelDescription(dir.path(), 15, md));
}

// Spot-checks entries of aPcKeys at both ends, the last at index kMaxPcKeys - 1.
TEST(ModelDescription, PcKeyList) {
            EXPECT_EQ(aPcKeys[0], 8);
    EXPECT_EQ(aPcKeys[2], 16);
    EXPECT_EQ(aPcKeys[3], 65);
    EXPECT_EQ(aPcKeys[28], 90);
    EXPECT_EQ(aPcKeys[29], 48);
    EXPECT_EQ(aPcKeys[39], 96);
    EXPECT_EQ(aPcKeys[49], 106);
    EXPECT_EQ(aPcKeys[53], 111);
    EXPECT_EQ(aPcKeys[kMaxPcKeys - 1], 191);
}
