// Control operations: return and call, go to and two-word conditionals, pending
// selects, status bits, pointer, flags, display control, ROM selection, key code.
#include <gtest/gtest.h>

#include "support/ExecFixture.h"

using namespace orv;
using namespace orv::test;

namespace {

// Model type numbers handed to the fixture as its type.
constexpr int kHP10 = 1, kHP19C = 2, kHP25 = 5, kHP25C = 6, kHP29C = 8, kHP31E = 9, kHP35 = 15, kHP45 = 19,
              kHP67 = 22, kHP01 = 0;

// Services that count the status-input reasserts and the display-toggle hooks; tests install them
// with setServices and read the counts afterwards.
struct CountingServices : ExecServices {
    int reasserts = 0;
    int toggles = 0;
    void reassertStatusInputs(Machine&) override { ++reasserts; }
    void hook(Machine&, ExecHook h, int) override {
        if (h == ExecHook::DisplayToggle) ++toggles;
    }
};

TEST(ExecReturn, EmptyStackContinuesAndMarksRed) {
    for (int type : {kHP35, kHP25}) {
        ExecFixture f({.type = type});
        // Selections are left pending so that the return can be seen dropping them to -1.
        f.cpu().iDelayedRom = 0x300;
        f.cpu().iDelayedGroup = 0;
        // With no entry to pop, the return just steps from 0x42 to 0x43.
        f.run(op(0, 1), 0x42);
        EXPECT_EQ(f.cpu().iPC, 0x43);
        EXPECT_EQ(f.machine.hooks.cStackCol0, kStackColEmpty);
        EXPECT_EQ(f.machine.hooks.cStackCol1, kStackColEmpty);
        EXPECT_EQ(f.cpu().iDelayedRom, -1);
        EXPECT_EQ(f.cpu().iDelayedGroup, -1);
    }
}

TEST(ExecReturn, ClassicStaysInTheCurrentRom) {
    ExecFixture f({.type = kHP35});
    f.cpu().aRetStack[0] = 0x145;
    // Entry 0x145 returns to 0x345: the low byte 0x45 comes from the entry and the page 0x300 from
    // the current address. The popped entry becomes -1.
    f.run(op(0, 1), 0x320);
    EXPECT_EQ(f.cpu().iPC, 0x345);
    EXPECT_EQ(f.cpu().aRetStack[0], -1);
}

TEST(ExecReturn, WoodstockPopsTwoEntriesAndReturnWithClearS5) {
    ExecFixture f({.type = kHP25});
    // Two entries with 0x1234 on top; the return with clear S5 pops it, clears S5, and moves 0x567
    // to the top with -1 filling below.
    f.cpu().aRetStack = {0x1234, 0x0567};
    f.cpu().aStatus[5] = true;
    f.run(op(0, 2), 0x800);
    EXPECT_EQ(f.cpu().iPC, 0x1234);
    EXPECT_FALSE(f.cpu().aStatus[5]);
    EXPECT_EQ(f.cpu().aRetStack, (std::vector<int>{0x567, -1}));
    f.run(op(0, 1), 0x1300);
    EXPECT_EQ(f.cpu().iPC, 0x567);
    EXPECT_EQ(f.cpu().aRetStack, (std::vector<int>{-1, -1}));
    EXPECT_EQ(f.machine.hooks.cStackCol0, kStackColNormal);
}

TEST(ExecCall, WoodstockPushesAndLosesTheOlderEntryWhenFull) {
    ExecFixture f({.type = kHP25});
    // A call at 0x1210 to 0x40 lands at 0x1240 and pushes the next address, 0x1211.
    f.run(op(1, 0x40), 0x1210);
    EXPECT_EQ(f.cpu().iPC, 0x1240);
    EXPECT_EQ(f.cpu().aRetStack, (std::vector<int>{0x1211, -1}));
    EXPECT_EQ(f.machine.hooks.cStackCol0, kStackColNormal);
    f.run(op(1, 0x50), 0x1240);
    EXPECT_EQ(f.cpu().aRetStack, (std::vector<int>{0x1241, 0x1211}));
    // On a full two-entry stack the newest return address 0x1251 goes on top, and 0x1211 drops off
    // the bottom.
    f.run(op(1, 0x60), 0x1250);
    EXPECT_EQ(f.cpu().aRetStack, (std::vector<int>{0x1251, 0x1241}));
    EXPECT_EQ(f.machine.hooks.cStackCol0, kStackColFull);
    EXPECT_EQ(f.machine.hooks.cStackCol1, kStackColFull);
}

TEST(ExecCall, ClassicOverwritesItsSingleEntry) {
    ExecFixture f({.type = kHP35});
    f.run(op(1, 0x40), 0x210);
    EXPECT_EQ(f.cpu().iPC, 0x240);
    EXPECT_EQ(f.cpu().aRetStack[0], 0x211);
    // The single Classic entry is replaced by 0x241, not stacked.
    f.run(op(1, 0x50), 0x240);
    EXPECT_EQ(f.cpu().aRetStack[0], 0x241);
    EXPECT_EQ(f.machine.hooks.cStackCol0, kStackColFull);
}

TEST(ExecCall, FlagSevenLoadsTheBufferFromTheTarget) {
    ExecFixture f({.type = kHP35});
    f.cpu().aFlags[7] = true;
    // With flag 7 set, the call target 0x7A also leaves 0x3A in the buffer and clears the flag.
    f.run(op(1, 0x7A), 0x100);
    EXPECT_EQ(f.cpu().iBuffer, 0x3A);
    EXPECT_FALSE(f.cpu().aFlags[7]);
}

TEST(ExecJumps, TargetOnAnAddressWordIsAnError) {
    const std::string text =
        "ERROR: A GO TO instruction has jumped to a 10 bit GO TO address that follows an [if] instruction";
    ExecFixture f({.type = kHP25});
    // Word 0x44 is marked as an address word, so landing there by call or by go to gives the same
    // error.
    f.put(0x44, 0x123, true);
    f.run(op(1, 0x44), 0x10);
    EXPECT_EQ(f.cpu().sExecError, text);
    ExecFixture g({.type = kHP25});
    g.put(0x44, 0x123, true);
    g.run(op(2, 0x44), 0x10);
    EXPECT_EQ(g.cpu().sExecError, text);
}

TEST(ExecGoTo, CarryDecidesAndOffsetIsAddedOnce) {
    ExecFixture f({.type = kHP35});
    f.cpu().regC = ExecFixture::reg("1");
    // The test sets carry 1 because C is not zero.
    f.run(op(3, 13 << 3 | 3), 0x10);   // test C = 0: carry 1 (C is not zero)
    f.run(op(2, 0x80), 0x11);
    EXPECT_EQ(f.cpu().iPC, 0x12);      // not taken
    EXPECT_EQ(f.cpu().iCarry, 0);
    f.run(op(2, 0x80), 0x12);
    EXPECT_EQ(f.cpu().iPC, 0x80);      // the carry lasted one word
    // The offset is added to the target and then cleared, so it affects only one jump.
    f.cpu().iOffset = 5;
    f.run(op(2, 0xFE), 0x180);
    EXPECT_EQ(f.cpu().iPC, 0x103);     // (5 + 0xFE) & 0xFF in the same page
    EXPECT_EQ(f.cpu().iOffset, 0);
}

TEST(ExecGoTo, WoodstockTwoWordConditional) {
    struct Case { int testAddr, target; int expectPC; bool carry; };
    // Carry 0 takes the jump inside the test's 1K block: 0x1400 with 0x005 gives 0x1405, and
    // 0x17FE with 0x3FF gives 0x17FF. Carry 1 skips both words, so 0x400 goes to 0x402.
    const Case cases[] = {
        {0x1400, 0x005, 0x1405, false}, {0x17FE, 0x3FF, 0x17FF, false}, {0x0400, 0x005, 0x0402, true},
    };
    for (const Case& k : cases) {
        ExecFixture f({.type = kHP25});
        if (k.carry) f.cpu().regB = ExecFixture::reg("1");
        f.put(k.testAddr, op(3, 0 << 3 | 3));   // test B = 0
        f.put(k.testAddr + 1, k.target, true);
        f.cpu().iPC = k.testAddr;
        f.runRom(1);
        // After the test the next word is treated as an address, and once that word runs the flag
        // and the carry are both clear.
        EXPECT_TRUE(f.cpu().bAddrWordNext);
        f.runRom(1);
        EXPECT_FALSE(f.cpu().bAddrWordNext);
        EXPECT_EQ(f.cpu().iPC, k.expectPC) << std::hex << k.testAddr;
        EXPECT_EQ(f.cpu().iCarry, 0);
    }
    // The address word keeps the test's carry though its code looks like another group.
    ExecFixture f({.type = kHP25});
    f.cpu().regB = ExecFixture::reg("1");
    f.put(0x100, op(3, 0 << 3 | 3));
    f.put(0x101, 0x3FF, true);   // as an operation this would be group 3
    f.cpu().iPC = 0x100;
    // The test and the address word run; with B nonzero the pair is skipped to 0x102, and 0x3FF is
    // never run as an operation.
    f.runRom(2);
    EXPECT_EQ(f.cpu().iPC, 0x102);
}

TEST(ExecSelects, DelayedSelectsAppliedOnCallAndForgottenOnReturn) {
    {   // Woodstock: the call lands in the selected ROM.
        ExecFixture f({.type = kHP25});
        // The pending ROM selection is stored as ROM number times 0x100.
        f.run(op(10, 0x31), 0x1010);   // delayed select ROM 3
        EXPECT_EQ(f.cpu().iDelayedRom, 0x300);
        f.run(op(1, 0x20), 0x1011);
        // The call keeps the 0x1000 bank and puts ROM 3 under it: 0x1000 + 0x300 + 0x20.
        EXPECT_EQ(f.cpu().iPC, 0x1320);
        EXPECT_EQ(f.cpu().iDelayedRom, -1);
        // A selection made inside the subroutine is dropped by the return that follows.
        f.run(op(10, 0x51), 0x1320);
        f.run(op(0, 1), 0x1321);
        EXPECT_EQ(f.cpu().iPC, 0x1012);
        EXPECT_EQ(f.cpu().iDelayedRom, -1);
    }
    {   // Classic: ROM number limited to 3 bits, group select applied first.
        ExecFixture f({.type = kHP35, .romSize = 4096});
        // 0xB1 keeps only the low three bits of the ROM number, 3, giving 0x300.
        f.run(op(10, 0xB1), 0x10);
        EXPECT_EQ(f.cpu().iDelayedRom, 0x300);
        f.run(op(10, 0x12), 0x11);
        EXPECT_EQ(f.cpu().iDelayedGroup, 2048);
        f.run(op(2, 0x40), 0x12);
        // 2048 + 0x300 + 0x40 = 0xB40.
        EXPECT_EQ(f.cpu().iPC, 0xB40);
    }
    {   // Delayed group: 0 with bit 4 clear, 4096 on the HP-67.
        ExecFixture f({.type = kHP67});
        f.run(op(10, 0x12), 0);
        EXPECT_EQ(f.cpu().iDelayedGroup, 4096);
        f.run(op(10, 0x02), 0);
        EXPECT_EQ(f.cpu().iDelayedGroup, 0);
    }
}

TEST(ExecSelects, Hp19cUpperQuarterAndHp67BankFold) {
    ExecFixture f({.type = kHP19C});
    // With S0 set, a go to from 0xC05 lands at 0x1010; with S0 clear it stays at 0xC10.
    f.cpu().aStatus[0] = true;
    f.run(op(2, 0x10), 0xC05);
    EXPECT_EQ(f.cpu().iPC, 0x1010);
    f.cpu().aStatus[0] = false;
    f.run(op(2, 0x10), 0xC05);
    EXPECT_EQ(f.cpu().iPC, 0xC10);

    ExecFixture g({.type = kHP67});
    // From 0x1005 the HP-67 jumps to 0x020, but from 0x1405 it stays in its own area at 0x1420.
    g.run(op(2, 0x20), 0x1005);
    EXPECT_EQ(g.cpu().iPC, 0x020);
    g.run(op(2, 0x20), 0x1405);
    EXPECT_EQ(g.cpu().iPC, 0x1420);
}

TEST(ExecSelectRom, WoodstockClassicAndOutOfRange) {
    ExecFixture f({.type = kHP25});
    // ROM 5 selected at 0x1123 continues at the next address in that ROM: 0x1000 + 0x500 + 0x24 =
    // 0x1524.
    f.run(op(10, 0x50), 0x1123);
    EXPECT_EQ(f.cpu().iPC, 0x1524);
    ExecFixture g({.type = kHP35, .romSize = 4096});
    g.cpu().iDelayedGroup = 2048;
    g.run(op(10, 0x30), 0x123);
    // The pending group 2048 is added (2048 + 0x300 + 0x24 = 0xB24) and then used up.
    EXPECT_EQ(g.cpu().iPC, 0xB24);
    EXPECT_EQ(g.cpu().iDelayedGroup, -1);
    ExecFixture h({.type = kHP35, .romSize = 1024});
    // ROM 7 lies past the end of a 1024-word ROM and is reported as an error.
    h.run(op(10, 0x70), 0x10);
    EXPECT_EQ(h.cpu().sExecError, "ERROR: Invalid ROM address");
}

TEST(ExecStatus, SetClearTestAndOutOfRangeBits) {
    CountingServices services;
    ExecFixture f({.type = kHP25, .statusBits = 12});
    f.exec().setServices(&services);
    f.run(op(4, 0x13), 0);
    EXPECT_TRUE(f.cpu().aStatus[3]);
    // The status tests follow the carry rule: 1 when the tested condition fails.
    f.run(op(4, 0x23), 1);   // test S3 = 0: carry 1 when set
    EXPECT_EQ(f.cpu().iCarry, 1);
    EXPECT_TRUE(f.cpu().bAddrWordNext);
    f.cpu().bAddrWordNext = false;
    f.run(op(4, 0x93), 2);   // test S3 = 1: carry 0 when set
    EXPECT_EQ(f.cpu().iCarry, 0);
    f.cpu().bAddrWordNext = false;
    f.run(op(4, 0x03), 3);
    EXPECT_FALSE(f.cpu().aStatus[3]);
    // Bits beyond the model's count are ignored (no error, no change).
    f.run(op(4, 0x1E), 4);
    f.cpu().bAddrWordNext = false;
    f.run(op(4, 0x9E), 5);
    EXPECT_EQ(f.cpu().iCarry, 0);
    EXPECT_EQ(f.cpu().aStatus.size(), 12u);
    EXPECT_TRUE(f.cpu().sExecError.empty());
    // Each of the six status operations run here reasserts the inputs once, including the ones for
    // the missing bit.
    EXPECT_EQ(services.reasserts, 6);
}

TEST(ExecStatus, ClearAllKeepsWoodstockInputBits) {
    struct Case { int type; bool keeps; };
    for (const Case& k : {Case{kHP25, true}, Case{kHP31E, true}, Case{kHP10, false}, Case{kHP35, false}}) {
        ExecFixture f({.type = k.type, .statusBits = 16});
        std::fill(f.cpu().aStatus.begin(), f.cpu().aStatus.end(), true);
        f.run(op(4, 0x30), 0);
        for (int i = 0; i < 16; ++i) {
            // Only the HP-25 and HP-31E keep S1, S2, S5 and S15 through the clear; the HP-10 and
            // HP-35 lose them all.
            const bool kept = k.keeps && (i == 1 || i == 2 || i == 5 || i == 15);
            EXPECT_EQ(f.cpu().aStatus[i], kept) << "type " << k.type << " S" << i;
        }
    }
}

TEST(ExecPointer, SetIncrementDecrementAndErrors) {
    ExecFixture f({.type = kHP25, .maxRegP = 13});
    f.run(op(4, 0x4D), 0);
    EXPECT_EQ(f.cpu().iP, 13);
    // An increment at 13 wraps to 0 under maxRegP 13, and the history records +1.
    f.run(op(4, 0x60), 1);
    EXPECT_EQ(f.cpu().iP, 0);
    EXPECT_EQ(f.cpu().aPHistory[0], 1);
    // The decrement from 0 wraps to 13, records -1, and moves the earlier +1 into the second
    // entry.
    f.run(op(4, 0x70), 2);
    EXPECT_EQ(f.cpu().iP, 13);
    EXPECT_EQ(f.cpu().aPHistory[0], -1);
    EXPECT_EQ(f.cpu().aPHistory[1], 1);
    // Setting P to 14 past maxRegP 13 is an error on the HP-25 and leaves P at 13; the HP-10
    // accepts 14.
    f.run(op(4, 0x4E), 3);
    EXPECT_EQ(f.cpu().sExecError, "ERROR: Invalid P register value");
    EXPECT_EQ(f.cpu().iP, 13);
    ExecFixture g({.type = kHP10, .maxRegP = 13});
    g.run(op(4, 0x4E), 0);
    EXPECT_TRUE(g.cpu().sExecError.empty());
    EXPECT_EQ(g.cpu().iP, 14);
}

TEST(ExecPointer, TestsAndThePointerRule) {
    struct Case { int type; int pBefore; int incDec; int test; int carry; };
    // Two increments leaving P at 1: a test for P = 0 matches on the HP-29C, HP-67 and
    // Spice models, not elsewhere; two decrements leaving 13 likewise.
    const Case cases[] = {
        {kHP29C, 13, 0x60, 0x50, 1}, {kHP67, 13, 0x60, 0x50, 1}, {kHP31E, 13, 0x60, 0xA0, 0},
        {kHP25, 13, 0x60, 0x50, 0},  {kHP29C, 1, 0x70, 0x50, 1}, {kHP29C, 1, 0x70, 0xA0, 0},
        {kHP25, 1, 0x70, 0xA0, 1},
    };
    for (const Case& k : cases) {
        ExecFixture f({.type = k.type});
        f.cpu().iP = k.pBefore;
        // Each case runs the same increment or decrement twice and then the test, so P has moved
        // two places from its start.
        f.run(op(4, k.incDec), 0);
        f.run(op(4, k.incDec), 1);
        f.run(op(4, k.test), 2);
        EXPECT_EQ(f.cpu().iCarry, k.carry) << "type " << k.type << " test " << std::hex << k.test;
    }
    ExecFixture f({.type = kHP35});
    f.cpu().iP = 4;
    // On the Classic model, with P = 4, test 0x54 gives carry 1 and leaves the address-word flag
    // clear, while 0xA4 gives carry 0.
    f.run(op(4, 0x54), 0);
    EXPECT_EQ(f.cpu().iCarry, 1);
    EXPECT_FALSE(f.cpu().bAddrWordNext);
    f.run(op(4, 0xA4), 1);
    EXPECT_EQ(f.cpu().iCarry, 0);
}

TEST(ExecFlags, SetClearAndClearingASetFlagSetsS11) {
    ExecFixture f({.type = kHP35, .statusBits = 12});
    f.run(op(4, 0x8D), 0);   // set f5
    EXPECT_TRUE(f.cpu().aFlags[5]);
    EXPECT_FALSE(f.cpu().aStatus[11]);
    f.run(op(4, 0x85), 1);   // clear f5
    EXPECT_FALSE(f.cpu().aFlags[5]);
    EXPECT_TRUE(f.cpu().aStatus[11]);
    // S11 is reset by hand, so the second clear shows it is not set again when the flag was
    // already clear.
    f.cpu().aStatus[11] = false;
    f.run(op(4, 0x85), 2);   // clearing a clear flag
    EXPECT_FALSE(f.cpu().aStatus[11]);
}

TEST(ExecGroup6, DisplayRadixBankAndDataClear) {
    CountingServices services;
    ExecFixture f({.type = kHP67, .regCount = 40});
    f.exec().setServices(&services);
    // Display on asks for a redraw and fires the toggle hook once.
    f.run(op(6, 0), 0);
    EXPECT_TRUE(f.cpu().bDisplayOn);
    EXPECT_TRUE(f.machine.bDisplayChange);
    EXPECT_EQ(services.toggles, 1);
    f.machine.bDisplayChange = false;
    f.run(op(6, 1), 1);
    EXPECT_FALSE(f.cpu().bDisplayOn);
    EXPECT_TRUE(f.machine.bDisplayChange);
    f.run(op(6, 2), 2);
    EXPECT_TRUE(f.cpu().bDisplayOn);
    f.run(op(6, 6), 3);
    EXPECT_EQ(f.cpu().iRadix, 16);
    f.run(op(6, 5), 4);
    EXPECT_EQ(f.cpu().iRadix, 10);
    // Operation 7 sets the 0x1000 address bit, so both 0x0123 and 0x1123 continue at 0x1124.
    f.run(op(6, 7), 0x0123);
    EXPECT_EQ(f.cpu().iPC, 0x1124);
    f.run(op(6, 7), 0x1123);
    EXPECT_EQ(f.cpu().iPC, 0x1124);   // set, not toggled

    ExecFixture s({.type = kHP31E});
    // On the HP-31E the same operation clears that bit, giving 0x0124.
    s.run(op(6, 7), 0x1123);
    EXPECT_EQ(s.cpu().iPC, 0x0124);

    // Clear data registers: the 16 from (address AND 0x30), up to the end of memory.
    for (int type : {kHP25, kHP25C}) {
        ExecFixture d({.type = type, .regCount = 40});
        for (auto& r : d.cpu().aRAM) r = ExecFixture::reg("5");
        // 0x27 AND 0x30 = 0x20, so the clear starts at register 32. The HP-25 clears registers 32
        // to 39, the end of its 40, and the HP-25C clears none.
        d.cpu().iRamAddr = 0x27;
        d.run(op(6, 4), 0);
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(d.cpu().aRAM[i] == TregData{}, type == kHP25 && i >= 32) << "register " << i;
    }
}

TEST(ExecGroup6, Hp45DisplayOffBeforeItsBlinkAddressIsNotRedrawn) {
    ExecFixture f({.type = kHP45});
    // At 1961 display off does not ask for a redraw; at 1000 it does.
    f.run(op(6, 1), 1961);
    EXPECT_FALSE(f.machine.bDisplayChange);
    f.run(op(6, 1), 1000);
    EXPECT_TRUE(f.machine.bDisplayChange);
}

TEST(ExecKeys, JumpToKeyCodeBufferAndKeyCodeToA) {
    ExecFixture f({.type = kHP35});
    // The jump keeps the page 0x300 and takes the key code as its low byte.
    f.run(op(11, 0), 0x310);   // no key yet: code -1 becomes 0
    EXPECT_EQ(f.cpu().iKeyCode, 0);
    EXPECT_EQ(f.cpu().iPC, 0x300);
    f.cpu().iKeyCode = 0x5B;
    f.cpu().aFlags[7] = true;
    // Key code 0x5B gives 0x35B, and flag 7 also loads the buffer, with 0x1B.
    f.run(op(11, 0), 0x310);
    EXPECT_EQ(f.cpu().iPC, 0x35B);
    EXPECT_EQ(f.cpu().iBuffer, 0x1B);
    EXPECT_FALSE(f.cpu().aFlags[7]);
    f.run(op(11, 2), 0x20);
    EXPECT_EQ(f.cpu().iOffset, 0x1B);
    // At 756 the program-note codes take their own branch.
    f.cpu().iBuffer = 39;
    // Buffer 39 gives offset 34, while buffer 40 gives 0; both values are passed to the key hook.
    f.run(op(11, 2), 756);
    EXPECT_EQ(f.cpu().iOffset, 34);
    EXPECT_EQ(f.machine.hooks.iH_Key, 39);
    f.cpu().iBuffer = 40;
    f.run(op(11, 2), 756);
    EXPECT_EQ(f.cpu().iOffset, 0);
    EXPECT_EQ(f.machine.hooks.iH_Key, 40);

    // Key code 0x5B is split across A[2] = 5 and A[1] = 0xB, and code -1 writes zeros.
    f.run(op(11, 3), 0);
    EXPECT_EQ(f.cpu().regA[2], 5);
    EXPECT_EQ(f.cpu().regA[1], 0xB);
    f.cpu().iKeyCode = -1;
    f.run(op(11, 3), 0);
    EXPECT_EQ(f.cpu().regA[2], 0);
    EXPECT_EQ(f.cpu().regA[1], 0);
    ExecFixture p({.type = kHP19C});
    p.cpu().iPrintMode = 2;
    p.cpu().iKeyCode = 0x5B;
    // On the HP-19C with print mode 2, A gets the mode (A[1] = 2) in place of the key code.
    p.run(op(11, 3), 0);
    EXPECT_EQ(p.cpu().regA[1], 2);
    EXPECT_EQ(p.cpu().regA[2], 0);
}

TEST(ExecKeys, JumpToAPaperAndQueueTests) {
    ExecFixture f({.type = kHP25});
    f.cpu().regA = ExecFixture::reg("7C0");
    f.cpu().iDelayedRom = 0x200;
    // Digits 2 and 1 of A supply 0x7C. Together with the 0x1000 bank and the pending ROM 0x200
    // this gives 0x127C.
    f.run(op(11, 5), 0x1123);
    EXPECT_EQ(f.cpu().iPC, 0x127C);
    f.run(op(11, 9), 0);
    EXPECT_TRUE(f.cpu().aStatus[3]);
    // The queue test clears S3 while the queue is empty and sets it once aKeyQueue[0] holds a key.
    f.run(op(11, 10), 0);
    EXPECT_FALSE(f.cpu().aStatus[3]);
    f.cpu().aKeyQueue[0] = 12;
    f.run(op(11, 10), 0);
    EXPECT_TRUE(f.cpu().aStatus[3]);
}

TEST(ExecGroups, UnusedOperationsLeaveTheMachineAlone) {
    // Every code here must act as a no-op: only PC moves on by one, from 0x100 to 0x101.
    for (int code : {op(7, 0x55), op(0, 3), op(0, 0xFF), op(11, 1), op(11, 13), op(11, 8), op(14, 0x12),
                     op(12, 5), op(10, 3), op(4, 0xB0), op(15, 0x31), op(13, 7)}) {
        ExecFixture f({.type = kHP25});
        f.cpu().regA = ExecFixture::reg("123");
        f.cpu().iP = 3;
        const TCpuState before = f.cpu();
        f.run(code, 0x100);
        EXPECT_EQ(f.cpu().regA, before.regA) << std::hex << code;
        EXPECT_EQ(f.cpu().iP, before.iP) << std::hex << code;
        EXPECT_EQ(f.cpu().iPC, 0x101) << std::hex << code;
        EXPECT_EQ(f.cpu().aStatus, before.aStatus) << std::hex << code;
        EXPECT_EQ(f.cpu().iBusyCount, 0) << std::hex << code;
        EXPECT_TRUE(f.cpu().sExecError.empty()) << std::hex << code;
    }
}

}  // namespace
