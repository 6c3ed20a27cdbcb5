// HP-35 firmware, page 10 (group 1): from the turned vector (x, y), sin phi =
// 2xy / (x^2 + y^2) (the vector at phi / 2) and tan phi = y / x (at phi), divided
// as floating-point numbers, the quotient left to fin; the start vector after the
// half turn, and the last steps of the series of page 14.

        org $a00
// The turned vector: x in data register 3, y in 2 (the counts stay in 4 to 8).
rtail:  data register 2 -> c
        c -> a[w]
        if a[w] # 0
        then go to rtny
        0 -> c[w]                   // sin 0 = tan 0 = 0
        go to rtout
rtny:   if s4 = 1
        then go to rtan
        data register 9 -> c        // D = x^2 + y^2 from the turns: each turn of
        shift right c[w]            // level j multiplies it by 1 + 10^-2j, and the
        shift right c[w]            // start vector's 1 + s^2 is 1 - 10^-11 + 10^-6 Y
        shift right c[w]            // within 1.5 10^-11 (Y = 10 s < 10^-4)
        shift right c[w]
        shift right c[w]
        shift right c[w]
        a exchange c[w]
        0 -> c[w]
        p <- 1
        load constant 1
        a - c -> a[w]               // (below zero in ten's complement when s is small)
        0 -> c[w]
        p <- 13
        load constant 4             // (the 4 tells the signs of the counts apart)
        load constant 1
        a + c -> a[w]
        p <- 12
        data register 4 -> c        // level 1: the counts n of page 14, |n| times
        if a >= c[s]
        then go to rk1c
        0 - c -> c[s]
rk1c:   c - 1 -> c[s]
        if no carry go to rk1b
        data register 5 -> c        // level 2
        if a >= c[s]
        then go to rk2c
        0 - c -> c[s]
rk2c:   c - 1 -> c[s]
        if no carry go to rk2b
        a -> b[wp]                  // levels 3 to 5: (1 + 10^-2j)^|n| as
        shift right b[wp]           // 1 + |n| 10^-2j, within 10^-11
        shift right b[wp]
        shift right b[wp]
        shift right b[wp]
        shift right b[wp]
        shift right b[wp]
        data register 6 -> c
        if a >= c[s]
        then go to rk3c
        0 - c -> c[s]
rk3c:   c - 1 -> c[s]
        if no carry go to rk3b
        shift right b[wp]
        shift right b[wp]
        data register 7 -> c
        if a >= c[s]
        then go to rk4c
        0 - c -> c[s]
rk4c:   c - 1 -> c[s]
        if no carry go to rk4b
        shift right b[wp]
        shift right b[wp]
        data register 8 -> c
        if a >= c[s]
        then go to rk5c
        0 - c -> c[s]
rk5c:   c - 1 -> c[s]
        if no carry go to rk5b
        0 -> a[s]
        shift left a[w]             // units at digit 13
        a exchange c[w]
        c -> data register 9        // D
        data register 2 -> c
        c -> a[w]
        jsb nrm12                   // y 10^k below 1, so that a small y keeps its
        c + 1 -> c[x]               // digits; -k
        c -> data register 2
        a exchange c[w]
        b exchange c[w]             // (the factor below 1 as the multiplicand keeps
        data register 3 -> c        // the partial sums below 10)
        jsb fmul2                   // x y 10^k
        shift left a[w]
        0 -> c[w]
        a + c -> c[w]
        a + c -> a[w]
        if s9 = 0                   // after the half turn D is half the length's
        then go to rtk9             // square: 4xy
        c + c -> c[w]
        a + c -> a[w]
rtk9:   a exchange c[w]
        c -> data register 5        // N = 2xy
        0 -> c[w]
        c -> data register 1        // no power of ten taken out of D
        data register 9 -> c
        c -> a[w]
        go to rtd
rk1b:   a -> b[wp]
        shift right b[wp]
        shift right b[wp]
        a + b -> a[wp]
        go to rk1c
rk2b:   a -> b[wp]
        shift right b[wp]
        shift right b[wp]
        shift right b[wp]
        shift right b[wp]
        a + b -> a[wp]
        go to rk2c
rk3b:   a + b -> a[wp]
        go to rk3c
rk4b:   a + b -> a[wp]
        go to rk4c
rk5b:   a + b -> a[wp]
        go to rk5c
rtan:   c -> data register 5        // the vector turned by the whole angle: N = y,
        0 -> c[w]                   // D = x
        c -> data register 1
        c -> data register 2
        data register 3 -> c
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
        0 -> s9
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
        0 -> s9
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
