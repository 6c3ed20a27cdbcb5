// HP-35 firmware, page 5: e^x.
//
// |x| in fixed point with units at digit 11; x = n ln 10 + r with 0 <= r < ln 10
// (x < 0: n the negative count, r = ln 10 - the rest). e^r = product of
// (1 + 10^-j)^q_j, j = 0..4, times e^(k 10^-5) e^r' for the rest r = k 10^-5 + r',
// r' < 10^-5. This page counts q_0..q_2 by pseudo-division: C keeps them at the top,
// the newest at digit 13, the older ones shifted down a digit per level, and the
// level's constant below them in the digits of the subtraction's field; q_3, q_4
// and k are digits of the rest. Page 7 forms 1 + r' + r'^2 / 2 and multiplies it by the
// factors, so no full product is needed.

        org $500
exp:    c -> a[w]
        0 -> a[s]
        0 -> a[x]
// (x^y enters here with thirteen digits of its exponent's mantissa in A.)
expx:   0 -> s10                    // S10: x is negative
        if c[s] = 0
        then go to ex0
        1 -> s10
ex0:    c - 1 -> c[x]               // shift by e - 1: units from digit 12 to 11
        if c[x] = 0
        then go to exfx
        if c[xs] # 0
        then go to exneg
        c - 1 -> c[x]
        if c[x] # 0                 // |x| >= 1000
        then go to exbig
        shift left a[w]
        go to exfx
exneg:  c - 1 -> c[xs]              // an exponent of 101 or 102 (from x^y) reads 1 there
        if c[xs] = 0
        then go to exbig
        c + 1 -> c[xs]
exsh:   shift right a[w]
        c + 1 -> c[x]
        if no carry go to exsh
exfx:   0 -> c[w]                   // 100 ln 10: beyond it the result leaves the range
        p <- 13
        load constant 2
        load constant 3
        load constant 0
        load constant 2
        load constant 5
        load constant 8
        load constant 5
        load constant 0
        load constant 9
        load constant 2
        load constant 9
        load constant 9
        load constant 4
        if a >= c[w]
        then go to exbig
        b exchange c[w]
        shift right b[w]            // B: 10 ln 10
        0 -> c[w]                   // C: the tens of n at digit 1, the units at 0
        p <- 1
        go to exn1
exn1a:  c + 1 -> c[p]
exn1:   a - b -> a[w]               // subtracted until it borrows, then added back
        if no carry go to exn1a
        a + b -> a[w]
        shift left a[w]             // units at digit 12: B is ln 10 to thirteen digits
        p <- 0
        go to exn0
exn0a:  c + 1 -> c[p]
exn0:   a - b -> a[w]
        if no carry go to exn0a
        a + b -> a[w]
        if s10 = 0
        then go to exq
        0 -> s10
        if a[w] # 0
        then go to exng1
        go to exng2
exng1:  a exchange b[w]
        a - b -> a[w]               // r = ln 10 - the rest
        c + 1 -> c[x]
exng2:  0 - c -> c[x]
exq:    c -> data register 6        // the exponent n
        0 -> c[w]
        p <- 11
        load constant 6             // ln 2
        load constant 9
        load constant 3
        load constant 1
        load constant 4
        load constant 7
        load constant 1
        load constant 8
        load constant 0
        load constant 5
        load constant 6
        p <- 12
        go to exq0
exq0a:  c + 1 -> c[s]
exq0:   a - c -> a[wp]
        if no carry go to exq0a
        a + c -> a[wp]
// Each level: the counts one digit down; the digit above the new constant is the
// zero that stood above the old one.
        shift right c[w]
        p <- 10
        load constant 9             // ln 1.1
        load constant 5
        load constant 3
        load constant 1
        load constant 0
        load constant 1
        load constant 7
        load constant 9
        load constant 8
        load constant 0
        load constant 4
        p <- 11
        go to exq1
exq1a:  c + 1 -> c[s]
exq1:   a - c -> a[wp]
        if no carry go to exq1a
        a + c -> a[wp]
        shift right c[w]
        p <- 9
        load constant 9             // ln 1.01
        load constant 9
        load constant 5
        load constant 0
        load constant 3
        load constant 3
        load constant 0
        load constant 8
        load constant 5
        load constant 3
        p <- 10
        go to exq2
exq2a:  c + 1 -> c[s]
exq2:   a - c -> a[wp]
        if no carry go to exq2a
        a + c -> a[wp]
// Level 3 takes its count at once: the digit d of the rest r < ln 1.01 at 10^-3.
// The rest below it gains d (10^-3 - ln 1.001) = d (5 10^-7 - 333 10^-12); should
// that carry it to 10^-3, the count is d + 1 (d < 9 then, as r < ln 1.01).
        shift right c[w]
        a -> b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        p <- 4
        0 -> b[wp]                  // B: d 10^-7
        p <- 9
        a exchange c[p]             // C[9]: d, below the other counts
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        a - b -> a[w]
        a - b -> a[w]
        a - b -> a[w]
        shift right b[w]
        a - b -> a[w]
        a - b -> a[w]
        a - b -> a[w]
        shift right b[w]
        a - b -> a[w]
        a - b -> a[w]
        a - b -> a[w]
        if a[p] # 0
        then go to exl3x
// Level 4 likewise: the digit d of the rest r < 10^-3 at 10^-4. The rest below it
// gains d (10^-4 - ln 1.0001) = 5 d 10^-9; should that carry it to 10^-4, the
// count is d + 1.
exl4:   p <- 8
        0 -> c[p]
        a -> b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        0 -> b[x]                   // B: d 10^-9
        a exchange c[p]             // C[8]: d
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        if a[p] # 0
        then go to exl4x
// The last level likewise, from the rest r < 10^-4: its digit k at 10^-5 is the
// count of factors e^(10^-5); the digits below are the rest.
exl5:   a -> b[w]
        shift left a[w]
        shift left a[w]
        shift left a[w]
        shift left a[w]
        shift left a[w]
        shift left a[w]
        a exchange c[s]             // C[13]: k
        a exchange b[w]
        p <- 7
        0 -> a[p]                   // r' < 10^-5
        delayed select rom 7
        go to exsq
exl3x:  c + 1 -> c[p]
        p <- 8
        0 -> c[wp]
        p <- 5
        load constant 4             // 10^-3 - ln 1.001
        load constant 9
        load constant 9
        load constant 6
        load constant 6
        load constant 7
        p <- 8
        a + c -> a[wp]              // the rest less ln 1.001
        p <- 9
        0 -> a[p]
        go to exl4
exl4x:  c + 1 -> c[p]
        if no carry go to exl4y
// d = 9 and the rest carried: the rest of level 3 was at least ln 1.001, which a
// digit of 10^-3 does not see. That level counts one more instead, this one none,
// and the rest is r - 10^-4 + (10^-3 - ln 1.001) - 9 (10^-4 - ln 1.0001).
        p <- 9
        c + 1 -> c[p]
        p <- 7
        0 -> c[wp]
        p <- 5
        load constant 4
        load constant 5
        load constant 4
        load constant 6
        load constant 6
        load constant 7
        p <- 8
        a + c -> a[wp]
        go to exl4z
exl4y:  a + 1 -> a[m]               // the rest less ln 1.0001: plus 5 10^-9 ...
        a + 1 -> a[m]
        a + 1 -> a[m]
        a + 1 -> a[m]
        a + 1 -> a[m]
exl4z:  0 -> a[p]                   // ... less 10^-4
        go to exl5

exbig:  0 -> c[w]                   // |x| too large: 0, or the largest number
        if s10 = 1
        then go to exout
        0 - c - 1 -> c[m]
        p <- 1
        load constant 9
        load constant 9
exout:  0 -> s10
        delayed select rom 2
        go to opend
