// HP-35 firmware, page 4: natural logarithm.
//
// x = m * 10^e. ln m by pseudo-division: m = Y * r with Y the product of factors
// (1 + 10^-j), j = 0..5, taken while they fit (q_j of each), and r < 1 + 10^-5;
// ln m = sum q_j ln(1 + 10^-j) + 2 (m - Y) / (m + Y). Fixed point, units at digit
// 12. Then ln x = ln m + e ln 10. With S6 set the result goes on to a function.

        org $400
ln:     if c[s] # 0
        then go to lnerr
        if c[m] = 0
        then go to lnerr
        c -> data register 2        // x, for its exponent
        0 -> c[s]
        0 -> c[x]
        c -> a[w]
        a -> b[w]                   // B: m
        p <- 12
        a - 1 -> a[p]               // A: D = m - Y, Y = 1; A[13] counts q
        0 -> c[w]
        c exchange m2               // M2: the counts q_j, the newest at digit 13
        p <- 12
// Each level takes the factor while Y (1 + 10^-j) <= m, that is while
// D >= Y 10^-j; the shifts of Y are written out.
ln0:    b -> c[w]                   // level 0: 1 + 10^-0
        a - c -> c[wp]
        0 - c -> c[wp]              // C: Y
        if a >= c[wp]
        then go to ln0t
        jsb lnlev
ln1:    b -> c[w]                   // level 1: 1 + 10^-1
        a - c -> c[wp]
        0 - c -> c[wp]
        shift right c[wp]
        if a >= c[wp]
        then go to ln1t
        jsb lnlev
ln2:    b -> c[w]                   // level 2: 1 + 10^-2
        a - c -> c[wp]
        0 - c -> c[wp]
        shift right c[wp]
        shift right c[wp]
        if a >= c[wp]
        then go to ln2t
        jsb lnlev
ln3:    b -> c[w]                   // level 3: 1 + 10^-3
        a - c -> c[wp]
        0 - c -> c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        if a >= c[wp]
        then go to ln3t
        jsb lnlev
ln4:    b -> c[w]                   // level 4: 1 + 10^-4
        a - c -> c[wp]
        0 - c -> c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        if a >= c[wp]
        then go to ln4t
        jsb lnlev
ln5:    b -> c[w]                   // level 5: 1 + 10^-5
        a - c -> c[wp]
        0 - c -> c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        if a >= c[wp]
        then go to ln5t
        jsb lnlev
        go to lnfin
ln0t:   a - c -> a[wp]
        a + 1 -> a[s]
        go to ln0
ln1t:   a - c -> a[wp]
        a + 1 -> a[s]
        go to ln1
ln2t:   a - c -> a[wp]
        a + 1 -> a[s]
        go to ln2
ln3t:   a - c -> a[wp]
        a + 1 -> a[s]
        go to ln3
ln4t:   a - c -> a[wp]
        a + 1 -> a[s]
        go to ln4
ln5t:   a - c -> a[wp]
        a + 1 -> a[s]
        go to ln5
// The count of a level into the counts, A[13] = 0 again.
lnlev:  c exchange m2
        shift right c[w]
        a exchange c[s]
        c exchange m2
        return
lnerr:  delayed select rom 2
        go to err

// t = 2D / (2m - D), the logarithm of the rest, D < 10^-4: eight quotient digits.
lnfin:  b -> c[w]
        0 -> c[s]
        c + c -> c[w]
        a - c -> c[w]
        0 - c -> c[w]
        shift right c[w]            // (a tenth of both, so the remainder never
        b exchange c[w]             // overflows) B: (m + Y) / 10 = (2m - D) / 10
        0 -> c[w]
        a + c -> c[w]
        a + c -> a[w]               // A: 2D
        shift left a[w]
        shift left a[w]
        shift left a[w]
        shift left a[w]
        0 -> c[w]
        p <- 7
lndv:   a - b -> a[w]               // subtracted until it borrows, then added back
        if no carry go to lndv1
        a + b -> a[w]
        if p = 0
        then go to lnsum
        shift left a[w]
        p - 1 -> p
        go to lndv
lndv1:  c + 1 -> c[p]
        go to lndv

// The sum of q_j ln(1 + 10^-j); the counts are at digits 8 (j = 0) to 13 (j = 5).
lnsum:  c -> a[w]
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
        p <- 8
        jsb lnadd
        0 -> c[w]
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
        p <- 9
        jsb lnadd
        0 -> c[w]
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
        jsb lnadd
        0 -> c[w]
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
        p <- 11
        jsb lnadd
        0 -> c[w]
        p <- 7
        load constant 9             // ln 1.0001
        load constant 9
        load constant 9
        load constant 9
        load constant 5
        p <- 12
        jsb lnadd
        0 -> c[w]
        p <- 6
        load constant 9             // ln 1.00001
        load constant 9
        load constant 9
        load constant 9
        load constant 9
        load constant 5
        p <- 13
        jsb lnadd
        delayed select rom 6
        go to lnexp

// Adds the constant in C to A as often as the count at digit P of M2 says.
lnadd:  b exchange c[w]
        m2 -> c
        c - 1 -> c[p]               // counted down before the first addition and
        if no carry go to lnad1     // after each: three words an addition
        return
lnad1:  a + b -> a[w]
        c - 1 -> c[p]
        if no carry go to lnad1
        return

