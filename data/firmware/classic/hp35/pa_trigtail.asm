// HP-35 firmware, page 10 (group 1): from the turned vector (x, y), sin phi =
// 2xy / (x^2 + y^2) (the vector at phi / 2) and tan phi = y / x (at phi), divided
// as floating-point numbers, the quotient left to fin; the start vector after the
// half turn, and the last steps of the series of page 14.

        org $a00
// The start vector (1 - s, 1 + s) / 2 of page 9: Y = 5 + 5 s, x = 0.5 - s / 2, with
// the 3 that tells the signs of the counts apart (A: Y = 10 s).
ti1:    a -> b[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        shift right a[w]
        0 -> c[w]
        p <- 12
        load constant 5
        a + c -> c[w]
        b exchange c[w]
        shift right a[w]
        0 -> c[w]
        p <- 13
        load constant 3
        load constant 0
        load constant 5
        a - c -> c[w]
        0 - c -> c[w]
        c -> a[w]
        p <- 12
        delayed select rom 1
        go to rot
// The turned vector: x in data register 7, y in 8.
rtail:  data register 8 -> c
        c -> a[w]
        if a[w] # 0
        then go to rtny
        0 -> c[w]                   // sin 0 = tan 0 = 0
        go to rtout
rtny:   if s4 = 1
        then go to rtan
        jsb nrm12                   // y 10^k below 1, so that a small y keeps its
        c + 1 -> c[x]               // digits; -k
        c -> data register 2
        a exchange c[w]
        b exchange c[w]             // (the factor below 1 as the multiplicand keeps
        data register 7 -> c        // the partial sums below 10)
        jsb fmul2                   // x y 10^k
        shift left a[w]
        0 -> c[w]
        a + c -> c[w]
        a + c -> a[w]
        a exchange c[w]
        c -> data register 5        // N = 2xy
        0 -> c[w]
        c -> data register 1        // no power of ten taken out of D
        data register 7 -> c        // D = x^2 + y^2 = (x + y)^2 - 2xy, one product
        c -> a[w]
        data register 8 -> c
        a + c -> c[w]
        c -> a[w]
        a -> b[w]
        shift right b[w]            // (units at digit 12 keep the partial sums of a
        jsb fmul2                   // multiplicand above 1 below 10)
        shift left a[w]             // (x + y)^2
        shift left a[w]
        a exchange b[w]
        data register 5 -> c
        a exchange c[w]
        data register 2 -> c        // 2xy 10^k back to 2xy (y < 1, so k >= 0)
rts1:   if c[x] = 0
        then go to rts2
        c + 1 -> c[x]
        shift right a[w]
        go to rts1
rts2:   a exchange b[w]
        a - b -> a[w]
        go to rtd
rtan:   c -> data register 5        // the vector turned by the whole angle: N = y,
        0 -> c[w]                   // D = x
        c -> data register 1
        c -> data register 2
        data register 7 -> c
        c -> a[w]
rtd:    jsb nrm12
        0 - c -> c[x]
        a -> b[w]
        a exchange c[w]
        data register 1 -> c
        a - c -> c[x]
        c -> data register 6        // - the exponent of D
        data register 5 -> c
        a exchange c[w]
        jsb nrm12
        a exchange c[w]
        c -> data register 5
        data register 6 -> c
        a + c -> c[x]
        a exchange c[w]
        data register 2 -> c
        a + c -> c[x]
        if s2 = 0
        then go to rtn0
        0 - c -> c[x]               // the complement's tangent: D / N
rtn0:   if s10 = 0
        then go to rtn1
        0 - c - 1 -> c[s]
rtn1:   c exchange m2               // the quotient's sign and exponent
        data register 5 -> c
        a exchange c[w]
        if s2 = 0
        then go to rtn2
        a exchange b[w]
rtn2:   0 -> s2
        0 -> s10
        0 -> s3
        0 -> s4
        0 -> c[w]                   // the quotient N / D, a digit at a time; each
        p <- 12                     // digit starts at 9 and is counted up before
        0 - c - 1 -> c[wp]          // every subtraction, the one that borrows too
rtq1:   c + 1 -> c[p]
        a - b -> a[w]
        if no carry go to rtq1
        a + b -> a[w]
        if p = 1
        then go to rtq2
        shift left a[w]
        p - 1 -> p
        go to rtq1
rtq2:   c -> a[w]                   // (digit 0 is left at 9: below the rounding)
        m2 -> c
        delayed select group 0
        delayed select rom 2
        go to fin
// The last steps of the series of page 14, with a in data registers 4 (its sign
// and exponent) and 9 (its thirteen digits), so that the rounding of a does not
// reach the result. C = t = a^2 / k: |a| t.
sxp:    c -> a[w]
        data register 9 -> c
        b exchange c[w]
        data register 4 -> c
        a + c -> c[x]
        a exchange c[m]
        0 -> c[s]
        1 -> s6
        1 -> s8
        delayed select group 0
        delayed select rom 3
        go to mulx
// C = P = |a| t: a (1 -+ t) as |a| -+ P with a's sign; or with S2, C = 1 - t: the
// cotangent (1 - t) / a.
sfin:   c -> a[w]
        data register 9 -> c
        b exchange c[w]
        data register 4 -> c
        if s2 = 1
        then go to sfd
        a - c -> c[x]               // P's shifts to the units of a
        0 -> a[x]
sfl:    if c[x] = 0
        then go to sfl2
        c + 1 -> c[x]
        shift right a[w]
        go to sfl
sfl2:   a exchange b[w]
        if s4 = 1
        then go to sfl3
        a - b -> a[w]
        go to sfl4
sfl3:   a + b -> a[w]
sfl4:   data register 4 -> c
        0 -> s4
        delayed select group 0
        delayed select rom 2
        go to fin
sfd:    a - c -> c[x]
        c exchange m2
        0 -> a[x]
        go to rtn2
rtout:  0 -> s10
        0 -> s2
        0 -> s3
        0 -> s4
        delayed select group 0
        delayed select rom 2
        go to opend

// A = B x C / 10, all with units at digit 13 (C is used up), without the two last
// digits of C: for a C not below 0.1, whose last digits add less than 10^-11 of the
// product. A digit of C is counted down once before its first addition and once
// after each, so that an addition costs three words; P runs up to 13 and on to 0.
fmul2:  0 -> a[w]
        p <- 2
fm1:    c - 1 -> c[p]               // a borrow: this digit is done
        if no carry go to fm4
        shift right a[w]
        p + 1 -> p
        if p # 0
        then go to fm1
        return
fm4:    a + b -> a[w]
        c - 1 -> c[p]
        if no carry go to fm4
        shift right a[w]
        p + 1 -> p
        if p # 0
        then go to fm1
        return

// A (units at digit 13, not zero) with its first digit moved to digit 12; C[x]
// the power of ten that goes with it.
nrm12:  0 -> c[w]
        p <- 12
        if a[s] # 0
        then go to nr2
nr1:    c - 1 -> c[x]
        if a[p] # 0
        then go to nr3
        shift left a[w]
        go to nr1
nr2:    shift right a[w]
nr3:    return
