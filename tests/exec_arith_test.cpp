// Register operations: field selection, digit arithmetic, group 3, load constant,
// clear registers, groups 8 and 9, the HP-01's 12-digit registers.
#include <gtest/gtest.h>

#include "core/ExecFields.h"
#include "support/ExecFixture.h"

using namespace orv;
using namespace orv::test;

namespace {

// Model type numbers handed to the fixture as its type; the tests below compare behaviour across
// these models.
constexpr int kHP01 = 0, kHP25 = 5, kHP35 = 15, kHP19C = 2, kHP21 = 3;

TEST(ExecFields, EveryFieldCodeOnBothWidths) {
    // code is the field code, p the pointer, and hp01 picks the 12-digit register width; first and
    // last give the expected digit range, with last below first meaning an empty field.
    struct Case { int code, p; bool hp01; int first, last; };
    // The table shows the pointer field selecting just digit P, and becoming empty when P is past
    // the top digit: P = 14 on 14-digit registers, P = 12 on the HP-01. Code 4 runs from digit 0
    // up to P, and P = 15 still stops at digit 13 (or 11 on the HP-01).
    const Case cases[] = {
        {0, 5, false, 5, 5},   {0, 13, false, 13, 13}, {0, 14, false, 1, 0}, {0, 11, true, 11, 11},
        {0, 12, true, 1, 0},   {1, 5, false, 3, 12},   {1, 5, true, 3, 10},  {2, 5, false, 0, 2},
        {2, 5, true, 0, 2},    {3, 5, false, 0, 13},   {3, 5, true, 0, 11},  {4, 5, false, 0, 5},
        {4, 15, false, 0, 13}, {4, 11, true, 0, 11},   {4, 12, true, 0, 11}, {5, 5, false, 3, 13},
        {5, 5, true, 3, 11},   {6, 5, false, 2, 2},    {6, 5, true, 2, 2},   {7, 5, false, 13, 13},
        {7, 5, true, 11, 11},
    };
    for (const Case& c : cases) {
        const DigitField f = selectField(c.code, c.p, c.hp01);
        SCOPED_TRACE(testing::Message() << "code " << c.code << " P " << c.p << " hp01 " << c.hp01);
        // For an empty field only emptiness is checked, so any result with last below first passes
        // whatever its exact bounds.
        if (c.last < c.first) {
            EXPECT_LT(f.last, f.first);
        } else {
            EXPECT_EQ(f.first, c.first);
            EXPECT_EQ(f.last, c.last);
        }
    }
}

TEST(ExecFields, DigitAddAndSubtractWithRadix) {
    // x and y are single digits, carryIn the incoming carry or borrow, and digit and carryOut the
    // expected result.
    struct Case { bool add; int x, y, carryIn, radix, digit, carryOut; };
    // In radix 10, 9 + 6 = 15 gives digit 5 carry 1, and 15 + 15 + 1 = 31 gives 31 - 10 = 21, of
    // which only the low four bits, 5, are kept. Likewise 3 - 5 = -2 + 10 = 8 with borrow 1, and 0
    // - 15 - 1 = -16 + 10 = -6, whose four bits give 10.
    const Case cases[] = {
        {true, 9, 6, 0, 16, 15, 0}, {true, 9, 6, 0, 10, 5, 1}, {true, 9, 9, 0, 16, 2, 1},
        {true, 9, 9, 0, 10, 8, 1},  {true, 9, 0, 1, 10, 0, 1}, {true, 4, 5, 0, 10, 9, 0},
        {true, 15, 15, 1, 10, 5, 1},  // kept to four bits
        {false, 5, 3, 0, 10, 2, 0}, {false, 3, 5, 0, 10, 8, 1}, {false, 0, 0, 1, 16, 15, 1},
        {false, 0, 0, 1, 10, 9, 1}, {false, 0, 15, 1, 10, 10, 1},
    };
    for (const Case& c : cases) {
        // carry goes in as the carry-in and comes back as the carry-out, because both digit
        // functions update it in place.
        int carry = c.carryIn;
        const int d = c.add ? addDigit(c.x, c.y, carry, c.radix) : subDigit(c.x, c.y, carry, c.radix);
        SCOPED_TRACE(testing::Message() << (c.add ? "add " : "sub ") << c.x << "," << c.y << " radix " << c.radix);
        EXPECT_EQ(d, c.digit);
        EXPECT_EQ(carry, c.carryOut);
    }
}

// Every group 3 sub-operation over the word field with A = 125, B = 37, C = 99.
TEST(ExecGroup3, EverySubOperationOnAFixture) {
    // sub is the sub-operation number; a, b and c are the expected register contents as digit
    // strings, and carry is the expected carry afterwards.
    struct Case { int sub; const char *a, *b, *c; int carry; };
    // Worked results with A = 125, B = 37, C = 99: 14 gives 125 + 99 = 224 in C, 24 gives 125 - 37
    // = 88 in A, and 5 gives 0 - 99 as the 14-digit complement 99999999999901 with a borrow.
    // Sub-ops 0 and 13 end with carry 1, since B and C are not zero.
    const Case cases[] = {
        {0, "125", "37", "99", 1},   {1, "125", "0", "99", 0},    {2, "125", "37", "99", 0},
        {3, "125", "37", "99", 0},   {4, "125", "37", "37", 0},   {5, "125", "37", "99999999999901", 1},
        {6, "125", "37", "0", 0},    {7, "125", "37", "99999999999900", 1},
        {8, "1250", "37", "99", 0},  {9, "125", "125", "99", 0},  {10, "125", "37", "26", 0},
        {11, "125", "37", "98", 0},  {12, "99", "37", "99", 0},   {13, "125", "37", "99", 1},
        {14, "125", "37", "224", 0}, {15, "125", "37", "100", 0}, {16, "125", "37", "99", 0},
        {17, "125", "99", "37", 0},  {18, "125", "37", "9", 0},   {19, "125", "37", "99", 0},
        {20, "125", "3", "99", 0},   {21, "125", "37", "198", 0}, {22, "12", "37", "99", 0},
        {23, "0", "37", "99", 0},    {24, "88", "37", "99", 0},   {25, "37", "125", "99", 0},
        {26, "26", "37", "99", 0},   {27, "124", "37", "99", 0},  {28, "162", "37", "99", 0},
        {29, "99", "37", "125", 0},  {30, "224", "37", "99", 0},  {31, "126", "37", "99", 0},
    };
    for (const Case& k : cases) {
        // A fresh fixture for each case keeps one sub-operation's results out of the next.
        ExecFixture f({.type = kHP35});
        f.cpu().regA = ExecFixture::reg("125");
        f.cpu().regB = ExecFixture::reg("37");
        f.cpu().regC = ExecFixture::reg("99");
        // A starting carry of 1 shows that each sub-op sets the carry itself: every case that
        // expects 0 had to clear it.
        f.cpu().iCarry = 1;   // every group but 2 starts from carry 0
        // The sub-op number sits above the three field bits, and field code 3 selects the whole
        // word, digits 0 to 13, on this 14-digit model.
        f.run(op(3, k.sub << 3 | 3), 0x10);
        SCOPED_TRACE(testing::Message() << "sub-op " << k.sub);
        EXPECT_EQ(f.cpu().regA, ExecFixture::reg(k.a));
        EXPECT_EQ(f.cpu().regB, ExecFixture::reg(k.b));
        EXPECT_EQ(f.cpu().regC, ExecFixture::reg(k.c));
        EXPECT_EQ(f.cpu().iCarry, k.carry);
        // None of the 32 sub-operations reports an execution error.
        EXPECT_TRUE(f.cpu().sExecError.empty());
    }
}

TEST(ExecGroup3, TestsSetCarryAndTheAddressWordFlagOnWoodstockOnly) {
    // These six sub-operations are the register tests; only the HP-25 among the three models sets
    // the address-word flag after them.
    const int tests[] = {0, 2, 3, 13, 16, 19};
    for (int type : {kHP35, kHP25, kHP01}) {
        for (int sub : tests) {
            ExecFixture f({.type = type});
            f.run(op(3, sub << 3 | 3), 0x20);
            EXPECT_EQ(f.cpu().bAddrWordNext, type == kHP25) << "type " << type << " sub " << sub;
        }
    }
    // Zero registers: "not zero" tests report carry 1, "= 0" tests carry 0.
    struct Case { int sub; int carry; };
    // With every register zero, sub-ops 3 and 19 give carry 1 and the other four give carry 0.
    for (const Case& k : {Case{0, 0}, Case{3, 1}, Case{13, 0}, Case{19, 1}, Case{2, 0}, Case{16, 0}}) {
        ExecFixture f({.type = kHP35});
        f.run(op(3, k.sub << 3 | 3), 0x20);
        EXPECT_EQ(f.cpu().iCarry, k.carry) << "sub " << k.sub;
    }
    // A < C borrows.
    ExecFixture f({.type = kHP35});
    // A stays zero, so this tests 0 against 1.
    f.cpu().regC = ExecFixture::reg("1");
    f.run(op(3, 2 << 3 | 3), 0x20);
    EXPECT_EQ(f.cpu().iCarry, 1);
}

TEST(ExecGroup3, EdgeCasesOfArithmeticAndShifts) {
    {   // 0 - C on zero stays zero with no carry; 0 - C - 1 gives all nines / fifteens.
        ExecFixture f({.type = kHP35});
        // Sub-op 5 is 0 - C over the word; it runs with C already zero.
        f.run(op(3, 5 << 3 | 3), 0);
        EXPECT_EQ(f.cpu().regC, TregData{});
        EXPECT_EQ(f.cpu().iCarry, 0);
        f.run(op(3, 7 << 3 | 3), 1);
        EXPECT_EQ(f.text(f.cpu().regC), "99999999999999");
        EXPECT_EQ(f.cpu().iCarry, 1);
        f.cpu().regC = {};
        // Group 6 operation 6 puts the machine in radix 16, so the same 0 - C - 1 fills the word
        // with F digits instead of 9s.
        f.run(op(6, 6), 2);   // hexadecimal mode
        f.run(op(3, 7 << 3 | 3), 3);
        EXPECT_EQ(f.text(f.cpu().regC), "FFFFFFFFFFFFFF");
    }
    {   // C + 1 over an all-nines word wraps to zero with carry.
        ExecFixture f({.type = kHP35});
        f.cpu().regC = ExecFixture::reg("99999999999999");
        // Sub-op 15 is C + 1, and the carry out of digit 13 is left in the carry.
        f.run(op(3, 15 << 3 | 3), 0);
        EXPECT_EQ(f.cpu().regC, TregData{});
        EXPECT_EQ(f.cpu().iCarry, 1);
    }
    {   // Pointer field with P = 14 or 15 selects nothing on a Classic machine.
        for (int p : {14, 15}) {
            ExecFixture f({.type = kHP35});
            f.cpu().regA = ExecFixture::reg("12345678901234");
            f.cpu().iP = p;
            // Field code 0 is the pointer field and sub-op 23 clears A, so an unchanged A proves
            // that nothing was selected.
            f.run(op(3, 23 << 3 | 0), 0);
            EXPECT_EQ(f.text(f.cpu().regA), "12345678901234");
        }
    }
    {   // Word through pointer with P = 15 covers every digit.
        ExecFixture f({.type = kHP35});
        f.cpu().regA = ExecFixture::reg("12345678901234");
        f.cpu().iP = 15;
        // Field 4 covers digits 0 to P, with P = 15 reaching only digit 13, so clearing A through
        // it empties the whole register.
        f.run(op(3, 23 << 3 | 4), 0);
        EXPECT_EQ(f.cpu().regA, TregData{});
    }
    {   // Shift A left over the mantissa.
        ExecFixture f({.type = kHP35});
        f.cpu().regA = ExecFixture::reg("91234567890123");
        // Field 1 is digits 3 to 12: the mantissa digits 1234567890 move up one place to
        // 2345678900, while digit 13 (9) and the exponent 123 stay put.
        f.run(op(3, 8 << 3 | 1), 0);
        EXPECT_EQ(f.text(f.cpu().regA), "92345678900123");
    }
    {   // Shift right over the pointer field clears just that digit.
        ExecFixture f({.type = kHP35});
        f.cpu().regC = ExecFixture::reg("77777");
        f.cpu().iP = 2;
        // A one-digit field has nowhere to shift into, so shifting C right at P = 2 just zeroes
        // digit 2.
        f.run(op(3, 18 << 3 | 0), 0);
        EXPECT_EQ(f.cpu().regC, ExecFixture::reg("77077"));
    }
    {   // Subtraction over the exponent field only: borrow leaves the mantissa alone.
        ExecFixture f({.type = kHP35});
        f.cpu().regA = ExecFixture::reg("5000");
        f.cpu().regC = ExecFixture::reg("1");
        // Sub-op 26 is A - C over digits 0 to 2: 000 - 001 gives 999 with borrow 1, and digit 3
        // keeps its 5.
        f.run(op(3, 26 << 3 | 2), 0);
        EXPECT_EQ(f.cpu().regA, ExecFixture::reg("5999"));
        EXPECT_EQ(f.cpu().iCarry, 1);
    }
}

TEST(ExecGroup3, DisplayChangeFollowsWritesToAOrBWhileDisplayOn) {
    struct Case { int type; bool displayOn; int sub; bool change; };
    // Clearing A (23) or B (1), or exchanging A and B (25), asks for a redraw while the display is
    // on; clearing C (6) does not, nor does the HP-01.
    const Case cases[] = {
        {kHP35, true, 23, true},  {kHP35, true, 1, true},  {kHP35, true, 6, false},
        {kHP35, false, 23, false}, {kHP25, true, 25, true}, {kHP01, true, 23, false},
    };
    for (const Case& k : cases) {
        ExecFixture f({.type = k.type});
        f.cpu().bDisplayOn = k.displayOn;
        f.run(op(3, k.sub << 3 | 3), 0);
        EXPECT_EQ(f.machine.bDisplayChange, k.change) << "type " << k.type << " sub " << k.sub;
    }
    // The watch's group 3 never leaves a redraw due.
    ExecFixture w({.type = kHP01});
    // A redraw already due is cleared rather than kept.
    w.machine.bDisplayChange = true;
    w.run(op(3, 6 << 3 | 3), 0);
    EXPECT_FALSE(w.machine.bDisplayChange);
}

TEST(ExecHp01, TwelveDigitRegistersKeepDigits12And13) {
    ExecFixture f({.type = kHP01});
    // Strings are written with the most significant digit first, so digit 13 holds A and digit 12
    // holds B, above the HP-01's twelve digits.
    TregData top = ExecFixture::reg("AB000000000000");
    for (TregData* r : {&f.cpu().regA, &f.cpu().regB, &f.cpu().regC, &f.cpu().regD, &f.cpu().regE,
                        &f.cpu().regF, &f.cpu().regM, &f.cpu().regM2})
        *r = top;
    // Group 3 clears, sums, shifts and exchanges, plus transfers from groups 8, 9 and 11, must
    // each leave digits 12 and 13 as they were.
    const int ops[] = {op(3, 23 << 3 | 3), op(3, 31 << 3 | 3), op(3, 7 << 3 | 3), op(3, 8 << 3 | 5),
                       op(3, 22 << 3 | 3), op(9, 0), op(9, 1), op(9, 2), op(9, 3), op(8, 0), op(8, 2),
                       op(8, 3), op(11, 4), op(3, 25 << 3 | 3), op(3, 29 << 3 | 7)};
    for (int code : ops) f.run(code, 0x40);
    for (const TregData* r : {&f.cpu().regA, &f.cpu().regB, &f.cpu().regC, &f.cpu().regD, &f.cpu().regE,
                              &f.cpu().regF, &f.cpu().regM, &f.cpu().regM2}) {
        EXPECT_EQ((*r)[13], 0xA);
        EXPECT_EQ((*r)[12], 0xB);
    }
    // Clearing the registers is the one exception, and leaves E and F alone.
    f.cpu().regE = top;
    // Group 6 operation 3 clears the registers.
    f.run(op(6, 3), 0x41);
    EXPECT_EQ(f.cpu().regA, TregData{});
    EXPECT_EQ(f.cpu().regD, TregData{});
    EXPECT_EQ(f.cpu().regE, top);
}

TEST(ExecHp01, ExchangesTurnFifteenLeavingAIntoZeroBelowTheTopDigit) {
    ExecFixture f({.type = kHP01});
    // Twelve F digits fill digits 0 to 11.
    f.cpu().regA = ExecFixture::reg("FFFFFFFFFFFF");
    // Exchanging A and B gives A B's zeros, and B keeps only digit 11's F; the lower fifteens
    // arrive as 0.
    f.run(op(3, 25 << 3 | 3), 0);
    EXPECT_EQ(f.text(f.cpu().regA), "000000000000");
    EXPECT_EQ(f.text(f.cpu().regB), "F00000000000");
    f.cpu().regA = ExecFixture::reg("F5F");
    f.cpu().regC = ExecFixture::reg("123");
    // Exchanging A and C: C receives F5F with both F digits zeroed, giving 050.
    f.run(op(3, 29 << 3 | 3), 1);
    EXPECT_EQ(f.cpu().regA, ExecFixture::reg("123"));
    EXPECT_EQ(f.cpu().regC, ExecFixture::reg("050"));
    // Other models keep the fifteens.
    ExecFixture g({.type = kHP35});
    g.cpu().regA = ExecFixture::reg("FF");
    g.run(op(3, 25 << 3 | 3), 0);
    EXPECT_EQ(g.cpu().regB, ExecFixture::reg("FF"));
}

TEST(ExecHp01, Group15RegisterOperations) {
    ExecFixture f({.type = kHP01});
    // With P at 0 the load writes digit 0 and then moves P below 0.
    f.cpu().iP = 0;
    f.run(op(15, 0x07), 0);   // load constant into A at P
    EXPECT_EQ(f.cpu().regA[0], 7);
    EXPECT_EQ(f.cpu().iP, 11);   // below 0: iMaxRegP
    f.cpu().regC = ExecFixture::reg("12");
    f.cpu().regD = ExecFixture::reg("34");
    f.run(op(15, 0x13), 1);   // C exchange D, word
    EXPECT_EQ(f.cpu().regC, ExecFixture::reg("34"));
    EXPECT_EQ(f.cpu().regD, ExecFixture::reg("12"));
    f.run(op(15, 0x20), 2);   // D -> C
    EXPECT_EQ(f.cpu().regC, ExecFixture::reg("12"));
    f.run(op(15, 0x35), 3);   // C -> M
    EXPECT_EQ(f.cpu().regM, ExecFixture::reg("12"));
    f.cpu().iP = 1;
    // Puts 1 in A[1] so that reading A[P] with P = 1 copies 1 into f.
    f.cpu().regA[1] = 1;
    f.run(op(15, 0x44), 4);   // f = A[P]
    EXPECT_EQ(f.cpu().iFReg, 1);
    f.cpu().iFReg = 9;
    f.run(op(15, 0x45), 5);   // A[P] = f
    EXPECT_EQ(f.cpu().regA[1], 9);
    // The whole state is copied before the operation so its registers can be compared afterwards.
    const TCpuState before = f.cpu();
    f.run(op(15, 0x50), 6);   // above 0x4F: nothing
    EXPECT_EQ(f.cpu().regA, before.regA);
    EXPECT_EQ(f.cpu().regC, before.regC);
}

TEST(ExecGroup5, LoadConstantAndPointerWrap) {
    {   // Woodstock: P = 0 writes C[0], P becomes 13.
        ExecFixture f({.type = kHP25});
        f.run(op(5, 7), 0);
        EXPECT_EQ(f.cpu().regC[0], 7);
        EXPECT_EQ(f.cpu().iP, 13);
        // The load records 0 in the newest history entry, where a pointer decrement records -1.
        EXPECT_EQ(f.cpu().aPHistory[0], 0);
    }
    {   // Classic: P below 0 becomes 15, and the loads at 15 and 14 write nothing.
        ExecFixture f({.type = kHP35});
        // P = 0: the first load writes C[0] = 3 and then wraps P to 15.
        f.run(op(5, 3), 0);
        EXPECT_EQ(f.cpu().iP, 15);
        f.run(op(5, 4), 1);
        f.run(op(5, 5), 2);
        // Loads at P = 15 and 14 fall outside the 14 digits; only P moves, so C still reads 3.
        EXPECT_EQ(f.cpu().iP, 13);
        EXPECT_EQ(f.cpu().regC, ExecFixture::reg("3"));
        f.run(op(5, 6), 3);
        EXPECT_EQ(f.cpu().regC[13], 6);
    }
}

TEST(ExecGroup6, ClearRegistersPerFamily) {
    // clearsEF and clearsM say whether E, F and the two M registers are cleared; clearsF says
    // whether the f register returns to 0. keyLayout is put into the model description before the
    // clear.
    struct Case { int type; bool clearsEF, clearsM; int keyLayout; bool clearsF; };
    const Case cases[] = {
        {kHP35, true, true, 0, true}, {kHP25, true, false, 0, true}, {kHP19C, true, true, 0, true},
        {kHP21, true, false, 31, false}, {kHP01, false, false, 0, true},
    };
    for (const Case& k : cases) {
        ExecFixture f({.type = k.type});
        const TregData nine = ExecFixture::reg("99");
        for (TregData* r : {&f.cpu().regA, &f.cpu().regB, &f.cpu().regC, &f.cpu().regD, &f.cpu().regE,
                            &f.cpu().regF, &f.cpu().regM, &f.cpu().regM2})
            *r = nine;
        f.cpu().iFReg = 5;
        // The HP-21 case uses key layout 31 and expects f to survive the clear.
        f.machine.model.desc.iKeyLayout = k.keyLayout;
        f.run(op(6, 3), 0);
        SCOPED_TRACE(testing::Message() << "type " << k.type);
        EXPECT_EQ(f.cpu().regA, TregData{});
        EXPECT_EQ(f.cpu().regD, TregData{});
        EXPECT_EQ(f.cpu().regE == TregData{}, k.clearsEF);
        EXPECT_EQ(f.cpu().regF == TregData{}, k.clearsEF);
        EXPECT_EQ(f.cpu().regM == TregData{}, k.clearsM);
        EXPECT_EQ(f.cpu().regM2 == TregData{}, k.clearsM);
        EXPECT_EQ(f.cpu().iFReg == 0, k.clearsF);
    }
}

TEST(ExecGroups8And9, MemoryAndStackTransfers) {
    ExecFixture f({.type = kHP25});
    auto& c = f.cpu();
    // Gives each register a value named after it, so any value that moves can be traced to where
    // it came from.
    auto set = [&] {
        c.regA = ExecFixture::reg("A");
        c.regC = ExecFixture::reg("C");
        c.regD = ExecFixture::reg("D");
        c.regE = ExecFixture::reg("E");
        c.regF = ExecFixture::reg("F");
        c.regM = ExecFixture::reg("1");
        c.regM2 = ExecFixture::reg("2");
    };
    struct Case { int code; const char *a, *c, *d, *e, *fr, *m, *m2; };
    // Group 8 operations 0 and 1 exchange C with M, 2 exchanges C with M2, 3 and 4 copy M into C,
    // 5 copies M2 into C, and 6 changes nothing. Group 9 operation 0 pushes C into D, D into E and
    // E into F. Operation 1 pops D into A and leaves a copy in F. Operation 2 rotates C, D, E and
    // F down, with C going into F. Group 11 operation 4 copies D into A.
    const Case cases[] = {
        {op(8, 0), "A", "1", "D", "E", "F", "C", "2"}, {op(8, 1), "A", "1", "D", "E", "F", "C", "2"},
        {op(8, 2), "A", "2", "D", "E", "F", "1", "C"}, {op(8, 3), "A", "1", "D", "E", "F", "1", "2"},
        {op(8, 4), "A", "1", "D", "E", "F", "1", "2"}, {op(8, 5), "A", "2", "D", "E", "F", "1", "2"},
        {op(8, 6), "A", "C", "D", "E", "F", "1", "2"}, {op(9, 0), "A", "C", "C", "D", "E", "1", "2"},
        {op(9, 1), "D", "C", "E", "F", "F", "1", "2"}, {op(9, 2), "A", "D", "E", "F", "C", "1", "2"},
        {op(11, 4), "D", "C", "D", "E", "F", "1", "2"},
    };
    for (const Case& k : cases) {
        set();
        f.run(k.code, 0);
        SCOPED_TRACE(testing::Message() << "code " << std::hex << k.code);
        EXPECT_EQ(c.regA, ExecFixture::reg(k.a));
        EXPECT_EQ(c.regC, ExecFixture::reg(k.c));
        EXPECT_EQ(c.regD, ExecFixture::reg(k.d));
        EXPECT_EQ(c.regE, ExecFixture::reg(k.e));
        EXPECT_EQ(c.regF, ExecFixture::reg(k.fr));
        EXPECT_EQ(c.regM, ExecFixture::reg(k.m));
        EXPECT_EQ(c.regM2, ExecFixture::reg(k.m2));
    }
    // Rotate A left by one digit, the top digit coming round to digit 0.
    c.regA = ExecFixture::reg("51234567890123");
    f.run(op(9, 3), 0);
    // The 5 that was in digit 13 comes round to digit 0.
    EXPECT_EQ(f.text(c.regA), "12345678901235");
}

TEST(ExecGroup11, FRegisterOperations) {
    ExecFixture f({.type = kHP25});
    f.cpu().regA = ExecFixture::reg("7");
    f.cpu().iFReg = 3;
    // This exchanges A[0] with f: A[0] 7 and f 3 trade places.
    f.run(op(11, 6), 0);
    EXPECT_EQ(f.cpu().regA[0], 3);
    EXPECT_EQ(f.cpu().iFReg, 7);
    // Afterwards A[0] holds f's value, 7.
    f.run(op(11, 7), 1);
    EXPECT_EQ(f.cpu().regA[0], 7);
}

}  // namespace
