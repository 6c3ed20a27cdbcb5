// The machine state: reset, re-dimensioning per model, register text and the digit
// arithmetic every arithmetic instruction is built from.
#include <gtest/gtest.h>

#include "core/CpuState.h"
#include "core/Rng.h"

using namespace orv;

// From the resize test below, the first three arguments of resizeForModel set the number of data
// registers, the number of status bits and the depth of the return stack.
TEST(CpuState, ResetSetsPowerOnValuesAndLeavesDataRegisters) {
    TCpuState s;
    s.resizeForModel(4, 12, 2, 3, 0x800);
    s.iPC = 0x123;
    s.iP = 5;
    s.iCarry = 1;
    s.iRadix = 16;
    s.iKeyCode = 12;
    s.iDelayedRom = 3;
    s.bAddrWordNext = true;
    s.aFlags[3] = true;
    s.aStatus[11] = true;
    s.aRetStack[0] = 0x44;
    s.aKeyQueue[2] = 9;
    s.aPHistory = {1, -1, 1};
    s.regA.fill(7);
    s.regCrc9B.fill(7);
    s.aRAM[2].fill(5);

    // reset puts the power-on values back into the program counter, pointer, carry, radix, pending
    // key and pending ROM select, clears flags, status bits, key queue and working registers, and
    // fills every return-stack entry with -1.
    s.reset();
    EXPECT_EQ(s.iPC, 0);
    EXPECT_EQ(s.iP, 0);
    EXPECT_EQ(s.iCarry, 0);
    EXPECT_EQ(s.iRadix, 10);
    EXPECT_EQ(s.iKeyCode, -1);
    EXPECT_EQ(s.iDelayedRom, -1);
    EXPECT_EQ(s.iDelayedGroup, -1);
    EXPECT_FALSE(s.bAddrWordNext);
    EXPECT_FALSE(s.aFlags[3]);
    EXPECT_FALSE(s.aStatus[11]);
    EXPECT_EQ(s.aRetStack, (std::vector<int>{-1, -1}));
    EXPECT_EQ(s.aKeyQueue[2], 0);
    EXPECT_EQ(s.aPHistory, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(s.regA, TregData{});
    EXPECT_EQ(s.regCrc9B, TregData{});
    EXPECT_EQ(s.aRAM[2][0], 5);   // data registers are power-on's business
}

// The HP-01's last digit is 11, so reset clears digits 0 to 11 of A and leaves 12 and 13 as they
// were.
TEST(CpuState, Hp01ResetKeepsDigitsAboveTheLast) {
    TCpuState s;
    s.configureForType(0, 11);
    s.regA.fill(7);
    s.reset();
    EXPECT_EQ(s.regA[11], 0);
    EXPECT_EQ(s.regA[12], 7);
    EXPECT_EQ(s.regA[13], 7);
}

// For type 0 the last digit is 11 even though 13 is passed; the key-down bit is 15 only for the
// Woodstock, Spice and HP-67 types, and bank folding is on only for type 22.
TEST(CpuState, ConfigureForType) {
    struct Case {
        int type;
        int lastDigit;
        int keyDownBit;
        bool bankFold;
    };
    const Case cases[] = {
        {0, 11, 0, false},   // HP-01
        {1, 13, 15, false},  // HP-10, Woodstock
        {9, 13, 15, false},  // HP-31E, Spice
        {15, 13, 0, false},  // HP-35, Classic
        {22, 13, 15, true},  // HP-67
        {28, 13, 0, false},  // table-only
    };
    for (const auto& c : cases) {
        TCpuState s;
        s.iSwitchPos = 1;
        s.configureForType(c.type, 13);
        EXPECT_EQ(s.iLastDigit, c.lastDigit) << c.type;
        EXPECT_EQ(s.iKeyDownBit, c.keyDownBit) << c.type;
        EXPECT_EQ(s.bBankFold, c.bankFold) << c.type;
        // Every type puts the switch back to position 3, whatever position it was in before.
        EXPECT_EQ(s.iSwitchPos, 3) << c.type;
        EXPECT_EQ(s.bPowerOn, c.type == 0) << c.type;   // the watch is always powered
    }
}

// Shrinking must drop what the smaller model cannot reach and leave no register address that
// points past the new registers.
TEST(CpuState, ResizeForModel) {
    TCpuState s;
    s.resizeForModel(8, 16, 2, 10, 0x1000);
    s.aStatus[15] = true;
    s.aRAM[7].fill(3);
    s.iRamAddr = 7;
    s.aRetStack[1] = 0x55;
    s.resizeForModel(4, 12, 3, 0, 0x800);
    EXPECT_EQ(s.aRAM.size(), 4u);
    EXPECT_EQ(s.aStatus.size(), 12u);   // nothing above S11 remains reachable
    // The return stack takes the new depth of 3, with every entry set to -1.
    EXPECT_EQ(s.aRetStack, (std::vector<int>{-1, -1, -1}));
    EXPECT_TRUE(s.aMemWords.empty());
    EXPECT_EQ(s.iRamAddr, 0);            // the old address lies beyond the new registers
    // Sizes of -1 leave every vector empty.
    s.resizeForModel(-1, -1, -1, -1, -1);
    EXPECT_TRUE(s.aRAM.empty());
    EXPECT_TRUE(s.aStatus.empty());
}

// Type 0 makes digit 11 the last digit, so clearing and randomising touch digits 0 to 11 of each
// register and leave 12 and 13 as they were.
TEST(CpuState, ClearAndRandomiseDataRegisters) {
    TCpuState s;
    s.configureForType(0, 11);
    s.resizeForModel(6, 12, 2, 0, 0x400);
    for (auto& r : s.aRAM) r.fill(15);
    s.iRamAddr = 3;
    s.clearDataRegisters();
    EXPECT_EQ(s.iRamAddr, 0);
    for (const auto& r : s.aRAM) {
        for (int d = 0; d <= 11; ++d) EXPECT_EQ(r[static_cast<size_t>(d)], 0);
        EXPECT_EQ(r[12], 15);
    }

    Rng rng(42), again(42);
    s.iRamAddr = 2;
    // The registers run from 2 to 99, but only six exist, so registers 2 to 5 are filled, register
    // 1 keeps its cleared value, and the register address goes back to 0.
    s.randomiseDataRegisters(2, 99, rng);   // beyond the last register is ignored
    EXPECT_EQ(s.iRamAddr, 0);
    EXPECT_EQ(s.aRAM[1], (TregData{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 15}));
    bool anyNonZero = false;
    for (int r = 2; r < 6; ++r)
        for (int d = 0; d < kRegDigits; ++d) {
            const int v = s.aRAM[static_cast<size_t>(r)][static_cast<size_t>(d)];
            if (d <= 11) {
                // Random digits stay between 0 and 14, and the test needs at least one of them to
                // be non-zero.
                EXPECT_LE(v, 14);
                anyNonZero |= v != 0;
            } else {
                EXPECT_EQ(v, 15);
            }
        }
    EXPECT_TRUE(anyNonZero);
    TCpuState t = s;
    // Because the end is clipped to the last register, the range 2 to 5 with the same seed draws
    // the same values as 2 to 99 did.
    t.randomiseDataRegisters(2, 5, again);
    EXPECT_EQ(t.aRAM, s.aRAM);   // the same seed gives the same memory
}

// registerText writes digits from the given last digit down to 0, most significant first: with 13
// it gives 14 characters starting with digit 13's 9, and with 11 it gives 12. When the flag is
// false, every digit shows as X.
TEST(CpuState, RegisterText) {
    TregData r{};
    r[0] = 1;
    r[1] = 0xA;
    r[13] = 9;
    EXPECT_EQ(registerText(r, 13, true), "900000000000A1");
    EXPECT_EQ(registerText(r, 13, true).size(), 14u);
    EXPECT_EQ(registerText(r, 11, true), "0000000000A1");
    EXPECT_EQ(registerText(r, 11, false), "XXXXXXXXXXXX");
    EXPECT_EQ(registerText(r, 13, false), std::string(14, 'X'));
    // bitsText writes the bits in index order, one character each, or an X for each bit when the
    // flag is false.
    EXPECT_EQ(bitsText({true, false, false, true, true}, true), "11001");
    EXPECT_EQ(bitsText({true, false}, false), "XX");
    std::array<bool, 8> flags{};
    flags[7] = true;
    flags[0] = true;
    EXPECT_EQ(flagsText(flags, true), "10000001");
    EXPECT_EQ(flagsText(flags, false), "XXXXXXXX");
}

// digitAdd and digitSub read iCarry as the incoming carry or borrow and leave the outgoing one
// there. In decimal, 9 + 9 + 1 = 19 gives 9 with carry 1; a digit of 15 in decimal gives 15 - 10 =
// 5 with carry 1; and 0 - 1 gives 9 with borrow 1.
TEST(CpuState, DigitArithmetic) {
    struct Case {
        bool subtract;
        int radix, carryIn, x, y;
        int digit, carryOut;
    };
    const Case cases[] = {
        {false, 10, 0, 3, 4, 7, 0},   {false, 10, 0, 5, 5, 0, 1},   {false, 10, 1, 9, 9, 9, 1},
        {false, 10, 1, 4, 4, 9, 0},   {false, 16, 0, 9, 6, 15, 0},  {false, 16, 1, 15, 0, 0, 1},
        {false, 10, 0, 15, 0, 5, 1},  // a hexadecimal digit in decimal mode
        {true, 10, 0, 7, 4, 3, 0},    {true, 10, 0, 0, 1, 9, 1},    {true, 10, 1, 5, 5, 9, 1},
        {true, 10, 1, 5, 4, 0, 0},    {true, 16, 0, 0, 1, 15, 1},   {true, 16, 1, 0, 15, 0, 1},
    };
    for (const auto& c : cases) {
        TCpuState s;
        s.iRadix = c.radix;
        s.iCarry = c.carryIn;
        const int digit = c.subtract ? s.digitSub(c.x, c.y) : s.digitAdd(c.x, c.y);
        EXPECT_EQ(digit, c.digit) << (c.subtract ? "sub " : "add ") << c.x << "," << c.y << " radix " << c.radix;
        EXPECT_EQ(s.iCarry, c.carryOut) << (c.subtract ? "sub " : "add ") << c.x << "," << c.y;
    }

    // A field: 0999 + 0001 carries through three digits; 0 - 1 over four digits borrows out.
    TCpuState s;
    // The digits are stored least significant first, so a is 0999 and b is 0001, and their sum
    // must be 1000 with no carry out.
    int a[4] = {9, 9, 9, 0}, b[4] = {1, 0, 0, 0};
    s.iCarry = 0;
    for (int i = 0; i < 4; ++i) a[i] = s.digitAdd(a[i], b[i]);
    EXPECT_EQ(a[0] + a[1] + a[2], 0);
    EXPECT_EQ(a[3], 1);
    EXPECT_EQ(s.iCarry, 0);
    // The carry is 0 after the addition, so 0000 - 0001 borrows through all four digits, leaving 9
    // at the top and a borrow of 1 out.
    int z[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) z[i] = s.digitSub(z[i], b[i]);
    EXPECT_EQ(z[3], 9);
    EXPECT_EQ(s.iCarry, 1);
}
