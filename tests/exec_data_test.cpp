// Data memory: data addresses per family, register reads and writes, range errors,
// the HP-67 card registers, the key queue, memory-fail and the program-memory mirror.
#include <gtest/gtest.h>

#include "support/ExecFixture.h"

using namespace orv;
using namespace orv::test;

namespace {

constexpr int kHP01 = 0, kHP10 = 1, kHP19C = 2, kHP25 = 5, kHP31E = 9, kHP35 = 15, kHP55 = 20, kHP65 = 21,
              kHP67 = 22;

// The op(12, 0) instruction takes the data address from C, and how it reads C depends on the
// family. An HP-35 with 10 registers reads 9 from "09…" but rejects 10 from "0A…". An HP-55 reads
// 29 from "029…". An HP-25 reads 31 from "1F", which is valid only with 32 registers. An HP-31E
// reads 15 from the same "1F". Address 255 is accepted on the HP-10 but not the HP-25. The card
// addresses 0x99 and 0x9B are accepted only on the HP-67.
TEST(ExecDataAddress, PerFamilyAndOutOfRange) {
    // regCount is the register count given to the fixture, c is the text loaded into C, addr is
    // the address expected in iRamAddr, and valid tells whether no error may be raised.
    struct Case { int type; int regCount; const char* c; int addr; bool valid; };
    const Case cases[] = {
        {kHP35, 10, "09000000000000", 9, true},   {kHP35, 10, "0A000000000000", 10, false},
        {kHP55, 30, "02900000000000", 29, true},  {kHP01, 4, "03000000000000", 3, true},
        {kHP25, 16, "1F", 31, false},             {kHP25, 32, "1F", 31, true},
        {kHP31E, 16, "1F", 15, true},             {kHP10, 16, "FF", 255, true},
        {kHP25, 16, "FF", 255, false},            {kHP67, 64, "99", 0x99, true},
        {kHP67, 64, "9B", 0x9B, true},            {kHP25, 64, "99", 0x99, false},
    };
    for (const Case& k : cases) {
        // A fresh fixture for each case keeps one case's address or error from leaking into the
        // next.
        ExecFixture f({.type = k.type, .regCount = k.regCount});
        TregData c = ExecFixture::reg(k.c);
        f.cpu().regC = c;
        f.run(op(12, 0), 0);
        SCOPED_TRACE(testing::Message() << "type " << k.type << " C " << k.c);
        // The address is stored even when it is rejected, and the error message then quotes that
        // same number.
        EXPECT_EQ(f.cpu().iRamAddr, k.addr);
        // The expected error text has two spaces before the number, and the whole string must
        // match.
        if (k.valid) EXPECT_EQ(f.cpu().sExecError, "");
        else EXPECT_EQ(f.cpu().sExecError, "ERROR: Invalid RAM address  " + std::to_string(k.addr));
    }
}

// Plain write (operand 1) and read (operand 2) use iRamAddr. In the numbered forms, the operand's
// high nibble picks the register within the current block of 16, and a low nibble of 3 writes
// while 4 reads.
TEST(ExecDataRegisters, WriteReadAndNumberedAccess) {
    ExecFixture f({.type = kHP25, .regCount = 32});
    f.cpu().regC = ExecFixture::reg("1234");
    f.cpu().iRamAddr = 17;
    f.run(op(12, 1), 0);
    EXPECT_EQ(f.cpu().aRAM[17], ExecFixture::reg("1234"));
    f.cpu().regC = {};
    f.run(op(12, 2), 1);
    EXPECT_EQ(f.cpu().regC, ExecFixture::reg("1234"));
    // Numbered: the register within the current 16.
    f.run(op(12, 0x53), 2);   // C -> register 0x15
    EXPECT_EQ(f.cpu().iRamAddr, 0x15);
    EXPECT_EQ(f.cpu().aRAM[0x15], ExecFixture::reg("1234"));
    f.cpu().aRAM[0x1A] = ExecFixture::reg("77");
    // Operand 0xA4 reads register 0x1A of the same block into C and leaves iRamAddr at 0x1A.
    f.run(op(12, 0xA4), 3);
    EXPECT_EQ(f.cpu().regC, ExecFixture::reg("77"));
    EXPECT_EQ(f.cpu().iRamAddr, 0x1A);
    f.run(op(12, 0x04), 4);   // k = 0: the current address
    EXPECT_EQ(f.cpu().iRamAddr, 0x1A);
}

// The HP-25 here has only 16 registers, so address 20 is refused for both write and read, and the
// failed read leaves C as it was.
TEST(ExecDataRegisters, OutOfRangeRaisesAndLeavesStateAlone) {
    ExecFixture f({.type = kHP25, .regCount = 16});
    f.cpu().iRamAddr = 20;
    f.cpu().regC = ExecFixture::reg("5");
    f.run(op(12, 1), 0);
    EXPECT_EQ(f.cpu().sExecError, "ERROR: Invalid RAM address  20");
    // The error string is not cleared by the next run, so it is reset by hand before each check.
    f.cpu().sExecError.clear();
    f.run(op(12, 2), 0);
    EXPECT_EQ(f.cpu().sExecError, "ERROR: Invalid RAM address  20");
    EXPECT_EQ(f.cpu().regC, ExecFixture::reg("5"));
    f.cpu().sExecError.clear();
    f.cpu().iRamAddr = 0x12;
    // From 0x12, k = 3 gives 0x13 = 19, which is out of range. Unlike a valid numbered access,
    // iRamAddr keeps its old value 0x12.
    f.run(op(12, 0x33), 0);
    EXPECT_EQ(f.cpu().sExecError, "ERROR: Invalid RAM address  19");
    EXPECT_EQ(f.cpu().iRamAddr, 0x12);
    f.cpu().sExecError.clear();
    f.run(op(12, 0x34), 0);
    EXPECT_EQ(f.cpu().sExecError, "ERROR: Invalid RAM address  19");
}

// On the HP-67, address 0x99 goes to the separate field regCrc99 rather than to aRAM. A numbered
// read with k = 0xB from block 0x90 reaches regCrc9B.
TEST(ExecDataRegisters, Hp67CardRegistersAndMemoryFail) {
    ExecFixture f({.type = kHP67, .regCount = 64});
    f.cpu().regC = ExecFixture::reg("4321");
    f.cpu().iRamAddr = 0x99;
    f.run(op(12, 1), 0);
    EXPECT_EQ(f.cpu().regCrc99, ExecFixture::reg("4321"));
    f.cpu().regCrc9B = ExecFixture::reg("88");
    f.cpu().iRamAddr = 0x90;
    f.run(op(12, 0xB4), 1);
    EXPECT_EQ(f.cpu().regC, ExecFixture::reg("88"));
    EXPECT_TRUE(f.cpu().sExecError.empty());

    ExecFixture m({.type = kHP25, .regCount = 16});
    // With registers 4 to 5 marked as failing, a write to register 5 leaves it zero instead of
    // storing 9. Register 6, outside that range, stores normally.
    m.machine.hooks.iRAMFailFrom = 4;
    m.machine.hooks.iRAMFailTo = 5;
    m.cpu().regC = ExecFixture::reg("9");
    m.cpu().aRAM[5] = ExecFixture::reg("3");
    // The fresh fixture's address lies in block 0, so k = 5 targets register 5.
    m.run(op(12, 0x53), 0);
    EXPECT_EQ(m.cpu().aRAM[5], TregData{});
    m.run(op(12, 0x63), 0);
    EXPECT_EQ(m.cpu().aRAM[6], ExecFixture::reg("9"));
}

// Reading address 255 pops the head of the seven-entry key queue into C and shifts the rest left
// with a zero fill. The placement differs by model: the HP-10 turns 37 into "370". The HP-19C puts
// the low byte 42 as "420" and the high byte 2 into iExtFunction. Type 29 gives "2B0" and type 28
// gives "2B".
TEST(ExecKeyQueue, ReadPlacementPerModel) {
    struct Case { int type; int q; const char* c; int ext; };
    const Case cases[] = {
        {kHP10, 37, "370", 0}, {kHP19C, 2 * 256 + 42, "420", 2}, {29, 0x2B, "2B0", 0}, {28, 0x2B, "2B", 0},
    };
    for (const Case& k : cases) {
        ExecFixture f({.type = k.type, .regCount = 16});
        // The trailing 9 shows the shift: it moves from index 6 to index 5, and index 6 becomes 0.
        f.cpu().aKeyQueue = {k.q, 5, 0, 0, 0, 0, 9};
        // C is filled with F digits first, so the expected value proves the read overwrites all of
        // C.
        f.cpu().regC = ExecFixture::reg("FFFF");
        f.cpu().iRamAddr = 255;
        f.run(op(12, 2), 0);
        SCOPED_TRACE(testing::Message() << "type " << k.type);
        EXPECT_EQ(f.cpu().regC, ExecFixture::reg(k.c));
        EXPECT_EQ(f.cpu().aKeyQueue, (std::array<int, 7>{5, 0, 0, 0, 0, 9, 0}));
        EXPECT_EQ(f.machine.hooks.iExtFunction, k.ext);
    }
    ExecFixture e({.type = kHP10, .regCount = 16});
    e.cpu().regC = ExecFixture::reg("FFFF");
    e.cpu().iRamAddr = 0xF0;
    // Block 0xF0 plus k = 0xF reaches 255. With the fixture's queue as it starts, the read leaves
    // C zero and raises no error.
    e.run(op(12, 0xF4), 0);   // numbered read reaching 255
    EXPECT_EQ(e.cpu().regC, TregData{});
    EXPECT_TRUE(e.cpu().sExecError.empty());
}

// Program registers 9 to 15 each mirror seven program words, two decimal digits per word, with the
// low digit pair at the lowest index. Register 10 therefore maps to words 7 to 13, and register 15
// to words 42 to 48.
TEST(ExecMirror, Hp65RegistersMirrorTheProgramMemory) {
    ExecFixture f({.type = kHP65, .regCount = 16, .memWords = 104});
    f.machine.model.desc.iFirstPrgReg = 9;
    f.machine.model.desc.iLastPrgReg = 15;
    f.cpu().iRamAddr = 10;
    f.cpu().regC = ExecFixture::reg("01020304050607");
    f.run(op(12, 1), 0);
    const std::vector<int> expect = {7, 6, 5, 4, 3, 2, 1};
    // C "01020304050607" stores 07 in word 7 and so on up to 01 in word 13, hence the reversed
    // order.
    EXPECT_EQ(std::vector<int>(f.cpu().aMemWords.begin() + 7, f.cpu().aMemWords.begin() + 14), expect);
    f.cpu().aMemWords[7] = 63;
    f.cpu().regC = {};
    // Setting word 7 to 63 shows up as the low pair "63" of C when the register is read back.
    f.run(op(12, 2), 1);
    EXPECT_EQ(f.cpu().regC, ExecFixture::reg("01020304050663"));
    // Registers whose words lie beyond the memory are left alone.
    f.cpu().iRamAddr = 15;
    f.cpu().regC = ExecFixture::reg("11");
    f.run(op(12, 1), 2);
    EXPECT_EQ(f.cpu().aMemWords[42], 11);
    // After shrinking memory to 40 words, register 15's words 42 to 48 lie past the end, so
    // neither the write nor the read below touches the memory.
    f.cpu().aMemWords.resize(40);
    f.run(op(12, 1), 3);
    f.run(op(12, 2), 4);
    EXPECT_EQ(f.cpu().regC, ExecFixture::reg("11"));
}

}  // namespace
