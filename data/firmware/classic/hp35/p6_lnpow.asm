// HP-35 firmware, page 6: the end of the natural logarithm, log and x^y.

        org $600
// Plus e ln 10: with units at digit 12 for |e| < 10, at digit 11 beyond.
lnexp:  data register 2 -> c
        if c[x] = 0
        then go to lnone
        0 -> s10                    // S10: e is negative
        if c[xs] = 0
        then go to lne1
        1 -> s10
        0 - c -> c[x]
lne1:   c exchange m2               // M2: |e|
        m2 -> c
        p <- 1
        if c[p] # 0
        then go to lnbig
        0 -> c[w]                   // ln 10, units at digit 12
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
        go to lne2
lnbig:  shift right a[w]
        0 -> c[w]                   // ten times ln 10, units at digit 11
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
        p <- 1
        jsb lnsub
        0 -> c[w]                   // ln 10, units at digit 11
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
lne2:   p <- 0
        jsb lnsub
        if s10 = 1
        then go to lnneg
        go to lnex2
lnneg:  0 -> c[w]                   // a negative sum: its magnitude
        a exchange c[w]
        0 - c -> c[w]
        a exchange c[w]
lnex2:  m2 -> c
        p <- 1
        if c[p] = 0
        then go to lnu12
        0 -> c[w]
        p <- 0
        load constant 1             // units at digit 11: exponent 1
        go to lnsgn
lnu12:  0 -> c[w]
lnsgn:  if s10 = 1
        then go to lnsg1
        go to lnout
lnsg1:  0 - c - 1 -> c[s]
        0 -> s10
lnout:  delayed select rom 2
        go to fin
lnone:  0 -> c[w]                   // e = 0: ln m is the result
        delayed select rom 2
        go to fin

// A + C, or A - C when e < 0, as often as the digit of |e| at P says.
lnsub:  b exchange c[w]
        m2 -> c
lnsb1:  if c[p] = 0
        then go to lnsb2
        if s10 = 1
        then go to lnsb3
        a + b -> a[w]
        c - 1 -> c[p]
        go to lnsb1
lnsb3:  a - b -> a[w]
        c - 1 -> c[p]               // (clears the borrow before the go to)
        go to lnsb1
lnsb2:  return

// log x = ln x / ln 10: the logarithm continues into a multiplication.
log:    1 -> s9
        1 -> s6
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

// A function's next step after an arithmetic result (C).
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
logc:   0 -> s9
        c -> a[w]
        0 -> c[w]                   // 1 / ln 10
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
        go to mul1
