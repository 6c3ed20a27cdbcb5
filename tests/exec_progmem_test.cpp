// Group 13: the card machine's program memory with its busy countdown, and the tone.
#include <gtest/gtest.h>

#include "core/ProgramMemory.h"
#include "core/Tone.h"
#include "support/ExecFixture.h"

using namespace orv;
using namespace orv::test;

namespace {

// Model type numbers passed to ExecFixture.
constexpr int kHP65 = 21, kHP55 = 20;

// The fixture uses an HP-65 with 104 program words, laid out by initProgramMemory before each
// test. g13 runs a group-13 instruction at 0x100 with the given operand.
struct ProgMem : ::testing::Test {
    ExecFixture f{{.type = kHP65, .regCount = 16, .memWords = 104}};
    std::vector<int>& words() { return f.cpu().aMemWords; }
    void SetUp() override { f.exec().initProgramMemory(); }
    void g13(int operand) { f.run(op(13, operand), 0x100); }
};

TEST_F(ProgMem, InitialisationAndBusyCountdown) {
    // Initialisation leaves 63 at word 0, the normal mark 61 at word 1, iPtrMark at 61 and buffer
    // 1.
    EXPECT_EQ(words()[0], 63);
    EXPECT_EQ(words()[1], 61);
    EXPECT_EQ(f.cpu().iPtrMark, 61);
    EXPECT_EQ(f.cpu().iBuffer, 1);
    f.cpu().aFlags[5] = true;
    // Operand 0 clears flag 5 and starts a busy count of 12. Flag 5 comes back only on the twelfth
    // tick, and later ticks keep the count at 0.
    g13(0);
    EXPECT_EQ(f.cpu().iBusyCount, 12);
    EXPECT_FALSE(f.cpu().aFlags[5]);
    for (int i = 0; i < 11; ++i) f.exec().tickBusy();
    EXPECT_FALSE(f.cpu().aFlags[5]);
    f.exec().tickBusy();
    EXPECT_TRUE(f.cpu().aFlags[5]);
    EXPECT_EQ(f.cpu().iBusyCount, 0);
    f.exec().tickBusy();
    EXPECT_TRUE(f.cpu().aFlags[5]);
    g13(7);   // nothing, no busy restart
    EXPECT_EQ(f.cpu().iBusyCount, 0);
}

TEST_F(ProgMem, StepThePointerAndWrapAtTheLimit) {
    words()[1] = 35;
    words()[2] = 61;
    // The mark moves from word 2 to word 3, leaving 0 at word 2 and 0 in the buffer.
    g13(0);
    EXPECT_EQ(words()[3], 61);
    EXPECT_EQ(words()[2], 0);
    EXPECT_EQ(f.cpu().iBuffer, 0);
    // At the length limit (101 with the normal mark) the pointer wraps to 1.
    f.exec().initProgramMemory();
    words()[1] = 0;
    words()[101] = 61;
    g13(0);
    EXPECT_EQ(progmem::find(words(), 61), 1);
    EXPECT_EQ(f.cpu().iBuffer, 63);
}

TEST_F(ProgMem, FirstStepAfterInitialisation) {
    // Stepping from the initial layout moves the mark from word 1 to word 2.
    g13(0);
    EXPECT_EQ(progmem::find(words(), 61), 2);
    EXPECT_EQ(f.cpu().iBuffer, 0);
}

TEST_F(ProgMem, InsertAndDeleteSteps) {
    f.cpu().iBuffer = 12;
    // Operand 3 inserts the buffer just before the mark and shifts the mark and everything after
    // it up by one word.
    g13(3);
    EXPECT_EQ(words()[1], 12);
    EXPECT_EQ(words()[2], 61);
    f.cpu().iBuffer = 13;
    g13(3);
    EXPECT_EQ((std::vector<int>(words().begin(), words().begin() + 4)), (std::vector<int>{63, 12, 13, 61}));
    words()[103] = 77;
    // Each insert shifts the whole tail, so the word at index 103 falls off the end.
    g13(3);   // the last entry is lost
    EXPECT_EQ(words()[103], 0);
    // Operand 6 removes the word before the mark (the duplicated 13) and loads the buffer with the
    // new word before the mark. Two more deletes bring the mark to word 1 with 63 in the buffer.
    g13(6);
    EXPECT_EQ((std::vector<int>(words().begin(), words().begin() + 5)), (std::vector<int>{63, 12, 13, 61, 0}));
    EXPECT_EQ(f.cpu().iBuffer, 13);
    g13(6);
    g13(6);
    EXPECT_EQ(progmem::find(words(), 61), 1);
    EXPECT_EQ(f.cpu().iBuffer, 63);
    const std::vector<int> before = words();
    g13(6);   // mark at 1: nothing
    EXPECT_EQ(words(), before);
    // No insertion with the mark at 101 or later.
    std::fill(words().begin(), words().end(), 0);
    words()[0] = 63;
    words()[101] = 61;
    f.cpu().iBuffer = 5;
    // With the mark at 101 the insert is refused, so neither word 100 nor word 101 changes.
    g13(3);
    EXPECT_EQ(words()[101], 61);
    EXPECT_EQ(words()[100], 0);
}

TEST_F(ProgMem, LabelSearchAndSearchMode) {
    // 63, 43 11, 20, 61, 43 12, 21, ...
    const std::vector<int> prog = {63, 43, 11, 20, 61, 43, 12, 21};
    std::copy(prog.begin(), prog.end(), words().begin());
    f.cpu().iBuffer = 12;
    // The search mark 57 is placed right after the label pair "43 12" at words 5 and 6. It
    // therefore lands at word 7 and pushes 21 up to word 8.
    g13(1);   // go to label 12: search mark after the label
    EXPECT_EQ(f.cpu().iPtrMark, 57);
    EXPECT_EQ(words()[7], 57);
    EXPECT_EQ(f.cpu().iBuffer, 12);
    EXPECT_EQ(words()[4], 61);   // the normal mark stays
    f.cpu().iBuffer = 11;
    // Deleting the old search mark first lets the new one fall after "43 11" at word 3. 21 then
    // sits at word 8.
    g13(1);   // the old search mark is deleted first
    EXPECT_EQ(progmem::find(words(), 57), 3);
    EXPECT_EQ(words()[8], 21);
    f.cpu().iBuffer = 42;   // leave search mode
    g13(1);
    EXPECT_EQ(f.cpu().iPtrMark, 61);
    EXPECT_EQ(progmem::find(words(), 57), -1);
    EXPECT_EQ(progmem::find(words(), 61), 4);
    // A label that is not stored: buffer 63 and the mark at 1.
    f.cpu().iBuffer = 99;
    // Label 99 is not stored, so operand 2 puts 63 in the buffer and the normal mark at word 1.
    g13(2);
    EXPECT_EQ(f.cpu().iBuffer, 63);
    EXPECT_EQ(progmem::find(words(), 61), 1);
}

TEST_F(ProgMem, MissingPointerIsAnError) {
    // With no 61 anywhere in memory, stepping, searching, inserting and deleting all report the
    // same error.
    std::fill(words().begin(), words().end(), 0);
    for (int operand : {0, 2, 3, 6}) {
        f.cpu().sExecError.clear();
        g13(operand);
        EXPECT_EQ(f.cpu().sExecError, "Program memory pointer not found") << operand;
    }
    // A label prefix in the last position ends the search with an error.
    words().back() = 43;
    words()[1] = 61;
    f.cpu().iBuffer = 5;
    f.cpu().sExecError.clear();
    g13(1);
    EXPECT_EQ(f.cpu().sExecError, "Program memory pointer not found");
}

TEST_F(ProgMem, ReadTheEndMarker) {
    std::fill(words().begin(), words().end(), 0);
    words()[101] = 61;
    // Operand 5 reads word 101 into A digit 0 and sets flag 2 when it holds the mark. A word of 61
    // gives 1 and 0 gives 0, and any larger value such as 35 is capped at 9.
    g13(5);
    EXPECT_EQ(f.cpu().regA[0], 1);
    EXPECT_TRUE(f.cpu().aFlags[2]);
    f.cpu().aFlags[2] = false;
    words()[101] = 0;
    g13(5);
    EXPECT_EQ(f.cpu().regA[0], 0);
    EXPECT_FALSE(f.cpu().aFlags[2]);
    words()[101] = 35;
    g13(5);
    EXPECT_EQ(f.cpu().regA[0], 9);   // limited to 9
}

TEST_F(ProgMem, ClearProgramMemory) {
    words()[5] = 33;
    f.cpu().iBuffer = 7;
    // Operand 4 clears the stored steps and sets the buffer to 63.
    g13(4);
    EXPECT_EQ(words()[5], 0);
    EXPECT_EQ(f.cpu().iBuffer, 63);
}

TEST(ProgMemHp55, InitialisationFillsFifty) {
    ExecFixture f({.type = kHP55, .regCount = 30, .memWords = 49});
    f.cpu().regC = ExecFixture::reg("99999");
    f.machine.hooks.iHP55Step = 7;
    // HP-55 initialisation fills all 49 words with 50, zeroes C digits 4 and 3 ("99999" becomes
    // "00999") and resets iHP55Step to -1.
    f.exec().initProgramMemory();
    EXPECT_EQ(f.cpu().aMemWords, std::vector<int>(49, 50));
    EXPECT_EQ(f.cpu().regC, ExecFixture::reg("00999"));
    EXPECT_EQ(f.machine.hooks.iHP55Step, -1);
}

// This MIDI sink logs each call as text and reports failure on every call while fail is set.
struct RecordingMidi : MidiOut {
    std::vector<std::string> calls;
    bool fail = false;
    bool noteOn(int ch, int note, int vel) override {
        calls.push_back("on " + std::to_string(ch) + " " + std::to_string(note) + " " + std::to_string(vel));
        return !fail;
    }
    bool noteOff(int ch, int note, int vel) override {
        calls.push_back("off " + std::to_string(ch) + " " + std::to_string(note) + " " + std::to_string(vel));
        return !fail;
    }
    bool programChange(int ch, int program) override {
        calls.push_back("program " + std::to_string(ch) + " " + std::to_string(program));
        return !fail;
    }
};

TEST(Tone, NoteOnceUntilStoppedAndOffForGoodAfterAFailure) {
    RecordingMidi midi;
    Tone tone;
    tone.open(&midi);
    // The first sound selects program 70 on channel 0 and starts note 103 at velocity 127. A
    // second request while that note plays sends nothing and returns false.
    EXPECT_TRUE(tone.sound(true));
    EXPECT_FALSE(tone.sound(true));   // one already playing
    tone.stop();
    // Passing false plays nothing and sends no MIDI call, so the log holds only three entries.
    EXPECT_FALSE(tone.sound(false));  // the model may not use MIDI
    EXPECT_EQ(midi.calls, (std::vector<std::string>{"program 0 70", "on 0 103 127", "off 0 103 127"}));
    midi.fail = true;
    // Once a MIDI call has failed, the tone stays closed even after the sink recovers, and isOpen
    // reports false.
    EXPECT_FALSE(tone.sound(true));
    midi.fail = false;
    EXPECT_FALSE(tone.sound(true));
    EXPECT_FALSE(tone.isOpen());

    Tone silent;
    // A null sink gives silence, whereas NullMidiOut accepts calls, so sound returns true.
    silent.open(nullptr);
    EXPECT_FALSE(silent.sound(true));
    NullMidiOut null;
    silent.open(&null);
    EXPECT_TRUE(silent.sound(true));
}

}  // namespace
