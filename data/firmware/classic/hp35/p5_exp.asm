// HP-35 firmware, page 5: e^x.
//
// |x| in fixed point with units at digit 11; x = n ln 10 + r with 0 <= r < ln 10
// (x < 0: n the negative count, r = ln 10 - the rest). e^r by pseudo-multiplication:
// Y = product of (1 + 10^-j)^q_j, j = 0..5, q_j the number of ln(1 + 10^-j) that fit
// into r; the rest r' < 10^-5 gives the factor 1 + r' + r'^2 / 2. The result is
// Y * 10^n.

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
        then go to exsh
        c - 1 -> c[x]
        if c[x] # 0                 // |x| >= 1000
        then go to exbig
        shift left a[w]
        go to exfx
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
        0 -> c[w]                   // 10 ln 10
        p <- 12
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
        b exchange c[w]
        0 -> c[w]                   // C: the tens of n at digit 1, the units at 0
        p <- 1
exr1:   if a >= b[w]
        then go to exr1a
        go to exr2
exr1a:  a - b -> a[w]
        c + 1 -> c[p]
        go to exr1
exr2:   c exchange m2
        0 -> c[w]                   // ln 10
        p <- 11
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
        b exchange c[w]
        m2 -> c
        p <- 0
exr3:   if a >= b[w]
        then go to exr3a
        go to exr4
exr3a:  a - b -> a[w]
        c + 1 -> c[p]
        go to exr3
exr4:   if s10 = 1
        then go to exr5
        go to exr6
exr5:   if a[w] # 0
        then go to exr5a
        go to exr5b
exr5a:  a exchange b[w]
        a - b -> a[w]               // r = ln 10 - the rest
        c + 1 -> c[x]
exr5b:  0 - c -> c[x]
        0 -> s10
exr6:   c -> data register 6        // the exponent n
        shift left a[w]             // r: units at digit 12
        0 -> c[w]
        p <- 12
        c + 1 -> c[p]
        c exchange m2               // M2: Y = 1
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
        jsb exlev
        0 -> c[w]
        p <- 13
        load constant 1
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
        jsb exlev
        0 -> c[w]
        p <- 13
        load constant 2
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
        jsb exlev
        0 -> c[w]
        p <- 13
        load constant 3
        p <- 8
        load constant 9             // ln 1.001
        load constant 9
        load constant 9
        load constant 5
        load constant 0
        load constant 0
        load constant 3
        load constant 3
        load constant 3
        jsb exlev
        0 -> c[w]
        p <- 13
        load constant 4
        p <- 7
        load constant 9             // ln 1.0001
        load constant 9
        load constant 9
        load constant 9
        load constant 5
        jsb exlev
        0 -> c[w]
        p <- 13
        load constant 5
        p <- 6
        load constant 9             // ln 1.00001
        load constant 9
        load constant 9
        load constant 9
        load constant 9
        load constant 5
        jsb exlev
        delayed select rom 7
        go to extail

// One level: C holds ln(1 + 10^-j) with j at digit 13. Counts the constant out of
// r (A) and multiplies Y (M2) by 1 + 10^-j as often.
exlev:  b exchange c[w]
        0 -> c[w]
        p <- 12
        go to exq
exq1:   c + 1 -> c[s]
exq:    a - b -> a[wp]              // subtracted until it borrows, then added back
        if no carry go to exq1
        a + b -> a[wp]
exap:   a exchange c[w]
        c -> data register 5        // r
        m2 -> c
        a exchange c[wp]            // A: Y with the count at digit 13
exa1:   if a[s] # 0
        then go to exa2
        a exchange c[w]
        c exchange m2
        data register 5 -> c
        a exchange c[w]
        return
exa2:   0 -> c[w]
        a + c -> c[wp]
        b -> c[s]
        c - 1 -> c[s]               // j - 1; a borrow: j = 0, nothing to shift
        if no carry go to exa3
        go to exa4
exa3:   shift right c[wp]           // j shifts, three words each
        c - 1 -> c[s]
        if no carry go to exa3
exa4:   a + c -> a[wp]
        a - 1 -> a[s]
        go to exa1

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
