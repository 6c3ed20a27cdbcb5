// HP-35 firmware, page 4: natural logarithm, and the last step of e^x.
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
        a -> b[w]                   // B: m, and in B[13] the level j
        p <- 12
        a - 1 -> a[p]               // A: D = m - Y, Y = 1; A[13] counts q
        0 -> c[w]
        p <- 6
        c + 1 -> c[p]               // a marker that reaches digit 0 after six levels
        c exchange m2               // M2: the counts q_j, the newest at digit 13
        p <- 12
lnit:   b -> c[w]
        a - c -> c[wp]
        0 - c -> c[wp]              // C: Y, with j in C[13]
lnsh:   if c[s] = 0
        then go to lncmp
        shift right c[wp]
        c - 1 -> c[s]
        go to lnsh
lncmp:  if a >= c[wp]               // Y * (1 + 10^-j) <= m: take the factor
        then go to lntake
        c exchange m2
        shift right c[w]
        a exchange c[s]             // q_j into the counts, A[13] = 0
        c exchange m2
        b exchange c[s]
        c + 1 -> c[s]               // the next level
        b exchange c[s]
        m2 -> c
        p <- 0
        if c[p] = 0
        then go to lnit0
        go to lnfin
lnit0:  p <- 12
        go to lnit
lntake: a - c -> a[wp]
        a + 1 -> a[s]
        go to lnit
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
lndv:   if a >= b[w]
        then go to lndv1
        if p = 0
        then go to lnsum
        shift left a[w]
        p - 1 -> p
        go to lndv
lndv1:  a - b -> a[w]
        c + 1 -> c[p]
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
lnad1:  if c[p] = 0
        then go to lnad2
        c - 1 -> c[p]
        a + b -> a[w]
        go to lnad1
lnad2:  return

// e^x, the rest r' < 10^-5 (A; Y in M2, n in data register 6): t = r' + r' * r' / 2 from the digits of r' at 7..5, then
// Y (1 + t) = Y + Y t, with the exponent n.
extail: 0 -> c[w]
        a + c -> c[w]
        c -> data register 5        // r'
        a -> b[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        shift right a[w]
        a exchange b[w]             // B: r' / 2, A: r'
        0 -> c[w]
        a + c -> c[w]
        0 -> a[w]
        p <- 5
ext1:   if c[p] = 0
        then go to ext2
        c - 1 -> c[p]
        a + b -> a[w]
        go to ext1
ext2:   if p = 7
        then go to ext3
        p + 1 -> p
        shift right a[w]
        go to ext1
ext3:   jsb exsh5
        data register 5 -> c
        a + c -> c[w]               // t
        c exchange m2
        b exchange c[w]             // B: Y
        m2 -> c
        0 -> a[w]
        p <- 0
exm1:   if c[p] = 0
        then go to exm2
        c - 1 -> c[p]
        a + b -> a[w]
        go to exm1
exm2:   if p = 7
        then go to exm3
        p + 1 -> p
        shift right a[w]
        go to exm1
exm3:   jsb exsh5
        a + b -> a[w]
        data register 6 -> c
        delayed select rom 2
        go to fin
exsh5:  shift right a[w]
        shift right a[w]
        shift right a[w]
        shift right a[w]
        shift right a[w]
        return
