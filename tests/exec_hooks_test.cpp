// Model hooks at fixed microcode addresses, random-number substitution and the
// HP-19C/HP-29C extension functions.
#include <gtest/gtest.h>

#include "support/ExecFixture.h"

using namespace orv;
using namespace orv::test;

namespace {

// Model type numbers passed to ExecFixture; only the ones used in this file are named.
constexpr int kHP19C = 2, kHP25 = 5, kHP25C = 6, kHP29C = 8, kHP33C = 12, kHP34C = 13, kHP35 = 15, kHP67 = 22;

// Stub services for the extension and hook tests. They count tones and auxiliary exchanges and
// record every hook call. fileStatus and recall are canned return values set per case, and the
// default 15 matches the "no error" value iFileError19C returns to after a file operation.
struct RecordingServices : ExecServices {
    int tones = 0;
    int fileStatus = 15;
    bool recall = false;
    int auxExchanges = 0;
    std::vector<ExecHook> hooks;
    void soundTone(Machine&) override { ++tones; }
    int numberedFileService(Machine&) override { return fileStatus; }
    bool constantStoreOrRecall(Machine&) override { return recall; }
    void exchangeAuxRegisters(Machine&) override { ++auxExchanges; }
    void hook(Machine&, ExecHook h, int) override { hooks.push_back(h); }
};

// Checks that a restart of the HP-19C/HP-29C keystroke loop happened.
void expectRestart(ExecFixture& f, bool s1, bool s2) {
    // A restart always resumes at 3537 with P at 0. S3 is set to the opposite of S2, S5 and S9 are
    // set, S4 is cleared, and both return stack entries become -1.
    EXPECT_EQ(f.cpu().iPC, 3537);
    EXPECT_EQ(f.cpu().iP, 0);
    EXPECT_EQ(f.cpu().aStatus[1], s1);
    EXPECT_EQ(f.cpu().aStatus[2], s2);
    EXPECT_EQ(f.cpu().aStatus[3], !s2);
    EXPECT_TRUE(f.cpu().aStatus[5]);
    EXPECT_TRUE(f.cpu().aStatus[9]);
    EXPECT_FALSE(f.cpu().aStatus[4]);
    EXPECT_EQ(f.cpu().aRetStack, (std::vector<int>{-1, -1}));
}

// Two generators given the same seed must produce the same C. Each result must also have a zero
// sign digit and mantissa digits 3 to 12 no greater than 8. A nonzero result has a nonzero leading
// digit 12 and exponent digits 2 and 1 equal to 9, while an all-zero mantissa also has a zero
// exponent.
TEST(ExecRandom, SubstitutionIsNormalisedAndRepeatableFromTheSeed) {
    ExecFixture f({.type = kHP19C});
    ExecFixture g({.type = kHP19C});
    f.machine.rng.reseed(42);
    g.machine.rng.reseed(42);
    for (int round = 0; round < 200; ++round) {
        // C is preset to an F-led pattern each round so that a stale digit would fail the checks
        // above.
        f.cpu().regC = ExecFixture::reg("F0000000000000");
        f.exec().randomIntoC();
        g.exec().randomIntoC();
        ASSERT_EQ(f.cpu().regC, g.cpu().regC);
        const TregData& c = f.cpu().regC;
        EXPECT_EQ(c[13], 0);
        bool zero = true;
        for (int i = 3; i <= 12; ++i) {
            EXPECT_LE(c[i], 8);
            zero = zero && c[i] == 0;
        }
        if (zero) {
            EXPECT_EQ(c[2] + c[1] + c[0], 0);
        } else {
            EXPECT_NE(c[12], 0);
            EXPECT_EQ(c[2], 9);
            EXPECT_EQ(c[1], 9);
            EXPECT_GE(c[0], 0);
        }
    }
}

TEST(ExecHooks, Hp25KeyMarksFromCToAShownAtZeroToC) {
    for (int type : {kHP25, kHP25C}) {
        struct Case { int c0; int a2; };
        for (const Case& k : {Case{15, 3}, Case{14, 2}, Case{13, 1}}) {
            ExecFixture f({.type = type});
            f.cpu().regC = ExecFixture::reg(k.c0 == 15 ? "FF" : (k.c0 == 14 ? "FE" : "FD"));
            // At 567, the 12<<3|3 instruction records a mark from C's low digit: F, E and D become
            // the GTO, BST and SST marks seen in the next test.
            f.run(op(3, 12 << 3 | 3), 567);
            // At 812, the mark is written into A as digits 6, 5 and 3 equal to 1, 5, 1, with digit
            // 2 equal to 3, 2 or 1 for F, E or D. C is cleared and the mark flag is consumed, so
            // none remains set.
            f.run(op(3, 6 << 3 | 3), 812);
            EXPECT_EQ(f.cpu().regA[6], 1);
            EXPECT_EQ(f.cpu().regA[5], 5);
            EXPECT_EQ(f.cpu().regA[3], 1);
            EXPECT_EQ(f.cpu().regA[2], k.a2);
            EXPECT_EQ(f.cpu().regC, TregData{});
            EXPECT_FALSE(f.machine.hooks.bgGTOflag || f.machine.hooks.bgBSTflag || f.machine.hooks.bgSSTflag);
        }
    }
    // Other addresses and models leave the marks alone.
    ExecFixture f({.type = kHP35});
    f.cpu().regC = ExecFixture::reg("FF");
    f.run(op(3, 12 << 3 | 3), 567);
    EXPECT_FALSE(f.machine.hooks.bgGTOflag);
}

TEST(ExecHooks, Hp25GoToAndSelectReplacements) {
    RecordingServices services;
    // Each case gives the address and code run there, S10, the switch position, and the expected
    // results: PC, C's low digit, the three mark flags and the tone count.
    struct Case { int addr; int code; bool s10; int sw; int pc; int c0; bool gto, bst, sst; int tones; };
    const Case cases[] = {
        {433, op(2, 0x10), true, 2, 398, 15, true, false, false, 0},
        {433, op(2, 0x10), true, 3, 995, 0, false, false, false, 0},
        {433, op(2, 0x10), false, 2, 0x110, 0, false, false, false, 0},
        {434, op(10, 0x00), true, 2, 398, 14, false, true, false, 0},
        {434, op(10, 0x00), true, 3, 995, 0, false, false, false, 0},
        {435, op(10, 0x00), true, 2, 398, 13, false, false, true, 0},
        {435, op(10, 0x00), true, 3, 995, 0, false, false, false, 1},
        {1037, op(2, 0x10), false, 3, 995, 0, false, false, false, 1},
    };
    for (const Case& k : cases) {
        ExecFixture f({.type = kHP25, .statusBits = 16});
        // One services object serves every case, so its tone count is reset each time.
        services.tones = 0;
        f.exec().setServices(&services);
        f.cpu().aStatus[10] = k.s10;
        f.cpu().iSwitchPos = k.sw;
        f.run(k.code, k.addr);
        SCOPED_TRACE(testing::Message() << "address " << k.addr << " switch " << k.sw);
        EXPECT_EQ(f.cpu().iPC, k.pc);
        EXPECT_EQ(f.cpu().regC[0], k.c0);
        EXPECT_EQ(f.machine.hooks.bgGTOflag, k.gto);
        EXPECT_EQ(f.machine.hooks.bgBSTflag, k.bst);
        EXPECT_EQ(f.machine.hooks.bgSSTflag, k.sst);
        EXPECT_EQ(services.tones, k.tones);
    }
    // 1039 saves M[4], M[3] and puts 4, 9; 1038 restores them.
    ExecFixture f({.type = kHP25C});
    // Running at 1039 with carry set saves M digits 4 and 3 ("72"), puts 4 and 9 there and jumps
    // to 995. Running at 1038 then puts 7 and 2 back and zeroes iSavedM4.
    f.cpu().regM = ExecFixture::reg("72000");
    f.cpu().iCarry = 1;
    f.run(op(2, 0x10), 1039);
    EXPECT_EQ(f.cpu().regM, ExecFixture::reg("49000"));
    EXPECT_EQ(f.cpu().iPC, 995);
    f.run(op(2, 0x10), 1038);
    EXPECT_EQ(f.cpu().regM, ExecFixture::reg("72000"));
    EXPECT_EQ(f.machine.hooks.iSavedM4, 0);
}

TEST(ExecHooks, Hp29cProgramStepLettersAt901) {
    ExecFixture f({.type = kHP29C, .regCount = 48});
    f.cpu().regM2 = ExecFixture::reg("22D");   // register 45, step 2
    f.cpu().aRAM[45] = ExecFixture::reg("0000FC00000000");   // step 2 at digits 9, 8
    f.cpu().iSwitchPos = 2;
    // With the switch at 2 and letters off, address 901 fills A with the display form of program
    // step 2 taken from register 45.
    f.run(op(3, 6 << 3 | 3), 901);
    EXPECT_EQ(f.text(f.cpu().regA), "000014F14F0200");
    // With "PGM Letters" ticked, or in RUN without SST/BST held, nothing happens.
    ExecFixture g({.type = kHP29C, .regCount = 48});
    g.cpu().regM2 = ExecFixture::reg("22D");
    g.cpu().aRAM[45] = ExecFixture::reg("0000FC00000000");
    g.cpu().iSwitchPos = 3;
    g.run(op(3, 6 << 3 | 3), 901);
    EXPECT_EQ(g.cpu().regA, TregData{});
    g.cpu().iSwitchPos = 2;
    g.machine.hooks.bPgmLetters = true;
    g.run(op(3, 6 << 3 | 3), 901);
    EXPECT_EQ(g.cpu().regA, TregData{});
}

TEST(ExecHooks, FileErrorCodeRandomMarksAnd33cPrefix) {
    // At the model's own address (1444 on the HP-19C, 676 on the HP-29C), the pending file error 8
    // is written into C as digit 7, with 9 in digit 0. iFileError19C then returns to 15.
    for (auto [type, addr] : {std::pair{kHP19C, 1444}, std::pair{kHP29C, 676}}) {
        ExecFixture f({.type = type});
        f.machine.hooks.iFileError19C = 8;
        f.cpu().regC = ExecFixture::reg("10");
        f.run(op(3, 11 << 3 | 3), addr);
        EXPECT_EQ(f.cpu().regC, ExecFixture::reg("80000009"));
        EXPECT_EQ(f.machine.hooks.iFileError19C, 15);
    }
    {
        ExecFixture f({.type = kHP33C});
        // On the HP-33C, address 1702 with b33FF0 set places "8A" in A and clears the flag, so it
        // acts once.
        f.machine.hooks.b33FF0 = true;
        f.run(op(3, 25 << 3 | 3), 1702);
        EXPECT_EQ(f.cpu().regA, ExecFixture::reg("8A"));
        EXPECT_FALSE(f.machine.hooks.b33FF0);
    }
    {   // 6398 arms, 6639 rewrites C.
        ExecFixture f({.type = kHP34C});
        f.cpu().regC = ExecFixture::reg("26");
        // Address 6398 with C = "26" arms bRandom_2. At 6639, C is rewritten to "1500F000" before
        // the A/C exchange, so A receives that value and C receives A's zero.
        f.run(op(3, 29 << 3 | 3), 6398);
        EXPECT_TRUE(f.machine.hooks.bRandom_2);
        f.cpu().regC = {};
        f.cpu().regA = {};
        f.run(op(3, 29 << 3 | 3), 6639);   // C is rewritten before the exchange
        EXPECT_EQ(f.cpu().regA, ExecFixture::reg("1500F000"));
        EXPECT_EQ(f.cpu().regC, TregData{});
        EXPECT_FALSE(f.machine.hooks.bRandom_2);
    }
    {   // HP-34C: any A exchange C consumes bRandom_1.
        ExecFixture f({.type = kHP34C});
        f.machine.hooks.bRandom_1 = true;
        // An armed bRandom_1 alters the exchange at any address, leaving 2 and 6 in C's low
        // digits, and is consumed by it.
        f.run(op(3, 29 << 3 | 3), 100);
        EXPECT_EQ(f.cpu().regC[1], 2);
        EXPECT_EQ(f.cpu().regC[0], 6);
        EXPECT_FALSE(f.machine.hooks.bRandom_1);
    }
}

// At 7938 with A = "26", the HP-34C random key jumps to 1024 with a normalised random number in C.
// If M2 digit 12 is nonzero it jumps to 7936 and sounds a tone instead. With A zero the ordinary
// jump is kept, and at 5487 with the switch at 2, bRandom_1 is armed before the ordinary jump.
TEST(ExecHooks, Hp34cRandomNumberKey) {
    RecordingServices services;
    ExecFixture f({.type = kHP34C});
    f.exec().setServices(&services);
    f.cpu().regA = ExecFixture::reg("26");
    f.run(op(2, 0x10), 7938);
    EXPECT_EQ(f.cpu().iPC, 1024);
    EXPECT_NE(f.cpu().regC[12], 0);
    f.cpu().regM2[12] = 1;
    f.run(op(2, 0x10), 7938);
    EXPECT_EQ(f.cpu().iPC, 7936);
    EXPECT_EQ(services.tones, 1);
    f.cpu().regA = {};
    f.run(op(2, 0x10), 7938);   // other functions go on
    EXPECT_EQ(f.cpu().iPC, (7938 & 0x1F00) | 0x10);
    f.cpu().iSwitchPos = 2;
    f.run(op(2, 0x10), 5487);
    EXPECT_TRUE(f.machine.hooks.bRandom_1);
    EXPECT_EQ(f.cpu().iPC, (5487 & 0x1F00) | 0x10);
}

TEST(ExecHooks, Hp19cRandomKeyAndRandomMark) {
    ExecFixture f({.type = kHP19C, .statusBits = 16});
    f.cpu().regC = ExecFixture::reg("3");
    f.cpu().regD = ExecFixture::reg("4");
    f.cpu().regE = ExecFixture::reg("5");
    f.cpu().aRetStack = {100, 200};
    f.cpu().iDelayedRom = 0x100;
    f.machine.hooks.bRandom_1 = true;
    // At 3677 with bRandom_1 armed, C, D and E move up into D, E and F. Control goes to 1378 with
    // the return stack and delayed ROM address cleared, and the flag is consumed.
    f.run(op(0, 0), 3677);
    EXPECT_EQ(f.cpu().regD, ExecFixture::reg("3"));
    EXPECT_EQ(f.cpu().regE, ExecFixture::reg("4"));
    EXPECT_EQ(f.cpu().regF, ExecFixture::reg("5"));
    EXPECT_EQ(f.cpu().iPC, 1378);
    EXPECT_EQ(f.cpu().aRetStack, (std::vector<int>{-1, -1}));
    EXPECT_EQ(f.cpu().iDelayedRom, -1);
    EXPECT_FALSE(f.machine.hooks.bRandom_1);

    struct Case { int sw; bool s2; int ret; bool mark; };
    for (const Case& k : {Case{2, true, 198, true}, Case{3, false, 198, true}, Case{3, true, 500, true},
                          Case{3, true, 198, false}, Case{3, true, 945, false}}) {
        ExecFixture g({.type = kHP19C, .statusBits = 16});
        g.cpu().iSwitchPos = k.sw;
        g.cpu().aStatus[2] = k.s2;
        g.cpu().aRetStack[0] = k.ret;
        g.run(op(0, 0), 4435);
        EXPECT_EQ(g.machine.hooks.bRandom_1, k.mark) << k.sw << k.s2 << k.ret;
    }
}

// Address 3095 dispatches on A's code FA to FF or on the pending number in iExtFunction. FA,
// number 1, FC (with a tone) and number 4 (with an auxiliary exchange) restart; FB restarts only
// when recall is returned. Otherwise control jumps to page 0xC00 plus A digits 2 and 1. For
// example, "7F" gives 3072 + 7 × 16 = 3184. A file status of 2, or number 5, rewrites A to "7F".
TEST(ExecExtensions, CodesAndNumbersAtJumpToA) {
    RecordingServices services;
    struct Case { int type; const char* a; int number; bool recall; int fileStatus;
                  bool restart; const char* aAfter; int fileError; int tones; int aux; };
    const Case cases[] = {
        {kHP19C, "FA", 0, false, 15, true, "FA", 15, 0, 0},
        {kHP29C, "00", 1, false, 15, true, "00", 15, 0, 0},
        {kHP19C, "FB", 0, true, 15, true, "FB", 15, 0, 0},
        {kHP19C, "FB", 0, false, 15, false, "0F0", 15, 0, 0},
        {kHP29C, "FC", 0, false, 15, true, "FC", 15, 1, 0},
        {kHP19C, "00", 4, false, 15, true, "00", 15, 0, 1},
        {kHP29C, "FE", 0, false, 15, false, "FE", 15, 0, 0},
        {kHP29C, "FE", 0, false, 2, false, "7F", 2, 0, 0},
        {kHP19C, "00", 5, false, 15, false, "7F", 6, 0, 0},
        {kHP29C, "FF", 0, false, 15, false, "5C", 15, 0, 0},
        {kHP19C, "FF", 0, false, 15, false, "FF", 15, 0, 0},   // message display is the HP-29C's
    };
    for (const Case& k : cases) {
        ExecFixture f({.type = k.type, .statusBits = 16});
        // Reassigning through the same object keeps the pointer handed to setServices valid while
        // clearing the previous case's counts.
        services = RecordingServices{};
        services.recall = k.recall;
        services.fileStatus = k.fileStatus;
        f.exec().setServices(&services);
        f.cpu().regA = ExecFixture::reg(k.a);
        // S1 and S4 are set and the return stack filled, so that a restart visibly keeps S1,
        // clears S4 and empties the stack.
        f.cpu().aStatus[1] = true;
        f.cpu().aStatus[4] = true;
        f.cpu().aRetStack = {5, 6};
        f.machine.hooks.iExtFunction = k.number;
        f.run(op(11, 5), 3095);
        SCOPED_TRACE(testing::Message() << "type " << k.type << " A " << k.a << " number " << k.number);
        if (k.restart) {
            expectRestart(f, true, false);
        } else {
            EXPECT_EQ(f.cpu().iPC, (3095 & 0x1F00) + f.cpu().regA[2] * 16 + f.cpu().regA[1]);
            EXPECT_EQ(f.cpu().regA, ExecFixture::reg(k.aAfter));
        }
        EXPECT_EQ(f.machine.hooks.iFileError19C, k.fileError);
        // Every dispatch consumes the pending number, whatever path it takes.
        EXPECT_EQ(f.machine.hooks.iExtFunction, 0);
        EXPECT_EQ(services.tones, k.tones);
        EXPECT_EQ(services.auxExchanges, k.aux);
    }
    // Default services: no numbered files, so a load reports status 2.
    ExecFixture f({.type = kHP29C, .statusBits = 16});
    f.cpu().regA = ExecFixture::reg("FE");
    f.cpu().regC = ExecFixture::reg("01000000000000");
    f.run(op(11, 5), 3095);
    EXPECT_EQ(f.machine.hooks.iFileError19C, 2);
}

TEST(ExecExtensions, RestartKeepsS2) {
    // With S2 already set, the restart keeps it and therefore clears S3. S1 was not set, so it
    // stays clear.
    ExecFixture f({.type = kHP19C, .statusBits = 16});
    f.cpu().regA = ExecFixture::reg("FA");
    f.cpu().aStatus[2] = true;
    f.run(op(11, 5), 3095);
    expectRestart(f, false, true);
}

TEST(ExecExtensions, PendingNumberShownAt2961And4334) {
    ExecFixture f({.type = kHP19C, .statusBits = 16});
    f.machine.hooks.iExtFunction = 3;
    // A pending number of 3 is shown at 2961 as digits F and C in A's two low digits.
    f.run(op(2, 0x10), 2961);
    EXPECT_EQ(f.cpu().regA[1], 15);
    EXPECT_EQ(f.cpu().regA[0], 12);
    // At 4334, the pending code 12 is copied into aFFnCode and the number 3 stays pending.
    f.run(op(11, 5), 4334);
    EXPECT_EQ(f.machine.hooks.aFFnCode, 12);
    EXPECT_EQ(f.machine.hooks.iExtFunction, 3);
    RecordingServices services;
    ExecFixture g({.type = kHP19C, .statusBits = 16});
    g.exec().setServices(&services);
    // With nothing pending, aFFnCode stays 0 and the services receive exactly one JumpToA19C hook.
    g.run(op(11, 5), 4334);
    EXPECT_EQ(g.machine.hooks.aFFnCode, 0);
    EXPECT_EQ(services.hooks, (std::vector<ExecHook>{ExecHook::JumpToA19C}));
}

TEST(ExecHooks, Hp67ProgramNoteKeys) {
    ExecFixture f({.type = kHP67, .regCount = 64});
    f.machine.hooks.bProgramNotes = true;
    f.cpu().regA = ExecFixture::reg("FF");
    f.cpu().iP = 4;
    // With program notes on, the load-constant at 6118 with P = 4 and A = "FF" is replaced.
    // Control jumps to 5365 and C is filled with the note text.
    f.run(op(5, 7), 6118);
    EXPECT_EQ(f.cpu().iPC, 5365);
    EXPECT_EQ(f.text(f.cpu().regC), "000FFFFFF35F11");
    f.machine.hooks.iH_Key = 3;
    // A pending H key of 3 is placed at 2965 as 1 and F in A's low digits, and is then cleared.
    f.run(op(12, 0), 2965);
    EXPECT_EQ(f.cpu().regA[1], 1);
    EXPECT_EQ(f.cpu().regA[0], 15);
    EXPECT_EQ(f.machine.hooks.iH_Key, 0);
    // Without program notes the load constant is ordinary.
    ExecFixture g({.type = kHP67, .regCount = 64});
    g.cpu().regA = ExecFixture::reg("FF");
    g.cpu().iP = 4;
    // Without notes, the same instruction puts 7 into digit 4 of C (P = 4), giving "70000", and
    // steps PC to 6119.
    g.run(op(5, 7), 6118);
    EXPECT_EQ(g.cpu().iPC, 6119);
    EXPECT_EQ(g.cpu().regC, ExecFixture::reg("70000"));
}

}  // namespace
