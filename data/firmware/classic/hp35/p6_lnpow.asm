// HP-35 firmware, page 6: the end of the natural logarithm, log and x^y.

        org $600
// The sum of q_j K_j 10^-j, K_j = 10^j ln(1 + 10^-j), from the top level down
// (T = T / 10 + q_j K_j) in A. It stops at the lowest level s that took a factor, so
// the sum is in units of 10^-s; with n > 0 the mark at digit 7 of the counts keeps it
// going to level 0. The counts are at digits 8 (j = 0) to 13 (j = 5) of M2.
lnsum:  m2 -> c
        p <- 13
        if c[p] = 0                 // (level 5 is often left out)
        then go to lnc5
        0 -> c[w]
        p <- 11
        load constant 9             // 10^5 ln 1.00001
        load constant 9
        load constant 9
        load constant 9
        load constant 9
        load constant 5
        load constant 0
        load constant 0
        load constant 0
        load constant 0
        load constant 3
        load constant 3
        b exchange c[w]
        m2 -> c
        p <- 13
        jsb lnadd
lnc5:   p <- 12
        if c[wp] = 0
        then go to lnx5
        shift right a[w]
lnh4:   0 -> c[w]
        p <- 11
        load constant 9             // 10^4 ln 1.0001
        load constant 9
        load constant 9
        load constant 9
        load constant 5
        load constant 0
        load constant 0
        load constant 0
        load constant 3
        load constant 3
        load constant 3
        load constant 3
        b exchange c[w]
        m2 -> c
        p <- 12
        jsb lnadd
        p <- 11
        if c[wp] = 0
        then go to lnx4
        shift right a[w]
lnh3:   0 -> c[w]
        p <- 11
        load constant 9             // 1000 ln 1.001
        load constant 9
        load constant 9
        load constant 5
        load constant 0
        load constant 0
        load constant 3
        load constant 3
        load constant 3
        load constant 0
        load constant 8
        load constant 4
        b exchange c[w]
        m2 -> c
        p <- 11
        jsb lnadd
        p <- 10
        if c[wp] = 0
        then go to lnx3
        shift right a[w]
lnh2:   0 -> c[w]
        p <- 11
        load constant 9             // 100 ln 1.01
        load constant 9
        load constant 5
        load constant 0
        load constant 3
        load constant 3
        load constant 0
        load constant 8
        load constant 5
        load constant 3
        load constant 1
        load constant 7
        b exchange c[w]
        m2 -> c
        p <- 10
        jsb lnadd
        p <- 9
        if c[wp] = 0
        then go to lnx2
        shift right a[w]
lnh1:   0 -> c[w]
        p <- 11
        load constant 9             // 10 ln 1.1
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
        load constant 3
        b exchange c[w]
        m2 -> c
        p <- 9
        jsb lnadd
        p <- 8
        if c[wp] = 0
        then go to lnx1
        shift right a[w]
lnh0:   0 -> c[w]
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
        load constant 0
        b exchange c[w]
        m2 -> c
        p <- 8
        jsb lnadd
        go to lnx0

// The exponent -s (C[x] is 0 here), then t and n ln 10.
lnx5:   c - 1 -> c[x]
lnx4:   c - 1 -> c[x]
lnx3:   c - 1 -> c[x]
lnx2:   c - 1 -> c[x]
lnx1:   c - 1 -> c[x]
lnx0:   0 -> c[ms]
        c exchange m2               // M2: the exponent
        data register 4 -> c        // t, ten times
        shift right c[w]
        a + c -> a[w]               // S
        0 -> c[w]
        p <- 12
        load constant 2             // ln 10, units at digit 12; 10 ln 10, at 11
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
        if s7 = 0
        then go to lnx6
        a exchange c[w]             // x >= 2: ln m = ln 10 - S
        0 -> a[w]
        a - c -> a[w]
        a + b -> a[w]
        0 -> s7
lnx6:   data register 2 -> c        // n
        if c[x] = 0
        then go to lnex
        p <- 1
        if c[p] = 0
        then go to lnu12
        shift right a[w]            // n >= 10: units at digit 11
        jsb lnadd
        shift right b[w]            // ln 10, units at digit 11
        p <- 0
        jsb lnadd
        0 -> c[w]
        c + 1 -> c[x]               // exponent 1
        go to lnsign
lnu12:  p <- 0
        jsb lnadd
        0 -> c[w]
        go to lnsign
lnex:   m2 -> c
lnsign: if s10 = 0
        then go to lnout
        0 - c - 1 -> c[s]
lnout:  0 -> s10
        delayed select rom 2
        go to fin

// Adds B to A as often as the digit at P of C says (three words an addition).
lnadd:  c - 1 -> c[p]
        if no carry go to lnad1
        return
lnad1:  a + b -> a[w]
        c - 1 -> c[p]
        if no carry go to lnad1
        return

// log x = ln x / ln 10: the logarithm, unrounded, continues into a multiplication.
log:    1 -> s9
        1 -> s6
        1 -> s5
        delayed select rom 4
        go to ln

// x^y: Y to the power X, e^(x ln y), for y > 0. The stack drops as for + - * /.
pow:    d -> a
        if a[s] # 0
        then go to pwerr
        if a[m] # 0
        then go to pw1
pwerr:  delayed select rom 2
        go to err
pw1:    c -> data register 3        // x
        stack -> a
        a exchange c[w]
        0 -> s3                     // S3: the multiplication is done
        1 -> s6
        1 -> s5                     // ln y and x ln y go on unrounded
        delayed select rom 4
        go to ln

// A function's next step after an arithmetic result (A, thirteen digits, with the
// exponent and sign in C).
pwcont: if s9 = 1
        then go to logc
        if s3 = 1
        then go to pw2
        a -> b[w]                   // ln y (thirteen digits) times x
        c -> a[w]
        data register 3 -> c
        if a[s] # 0
        then go to pw1n
        go to pw1m
pw1n:   0 - c - 1 -> c[s]
pw1m:   a + c -> c[x]
        1 -> s3
        1 -> s6
        1 -> s5
        delayed select rom 3
        go to mulx
pw2:    0 -> s3
        0 -> s5
        delayed select rom 5
        go to expx
logc:   0 -> s9                     // ln x (thirteen digits) times 1 / ln 10
        0 -> s5
        a -> b[w]
        p <- 12
        load constant 4
        load constant 3
        load constant 4
        load constant 2
        load constant 9
        load constant 4
        load constant 4
        load constant 8
        load constant 1
        load constant 9
        c - 1 -> c[x]
        delayed select rom 3
        go to mulx
