// HP-35 firmware, page 8 (group 1): sine, cosine and tangent in degrees.
//
// The angle is reduced to 0 <= phi <= 90 (sign and quadrant noted; cos x is
// sin(x + 90), tan beyond 45 comes from its complement). Page 14 counts phi (twice
// phi for the tangent) out in steps b_j = 2 atan(10^-j) degrees, j = 1..5, with
// signed counts of at most five; page 9 turns the vector from the rest's small
// angle by (1 +- i 10^-j) for every step, half a step each, so that it lies at
// phi / 2 (at phi for the tangent): sin phi = 2xy / (x^2 + y^2), tan phi = y / x
// (page 10). Below 0.1 degree the series of page 14 takes over. Angles in fixed
// point with units at digit 12 (at digit 10 while reducing).

        org $800
sin:    0 -> s3                     // S3: cosine
        0 -> s4                     // S4: tangent
        go to tr0
cos:    1 -> s3
        0 -> s4
        go to tr0
tan:    0 -> s3
        1 -> s4
tr0:    if s11 = 1
        then go to trarc
        c -> data register 3        // x, kept for the error display
        0 -> s10                    // S10: the result's sign turns
        if c[m] = 0
        then go to trzer
        c -> a[w]
        0 -> a[s]
        0 -> a[x]
        if c[xs] # 0
        then go to trsml
        p <- 1
        if c[p] # 0                 // 10^10 degrees and more: no useful angle
        then go to trerr
        if c[s] = 0
        then go to trb0
        if s3 = 1                   // cos(-x) = cos x, sin and tan are odd
        then go to trb0
        1 -> s10
trb0:   c - 1 -> c[x]               // e - 2: shifts to units at digit 10
        c - 1 -> c[x]
        if c[xs] = 0
        then go to trmod
        shift right a[w]            // 1 <= x < 100
        c + 1 -> c[x]
        if c[x] = 0
        then go to trq
        shift right a[w]
        go to trq
trmod:  0 -> c[m]                   // x mod 360, a digit at a time
        0 -> c[s]
        p <- 12
        load constant 3
        load constant 6
        b exchange c[w]             // B: 360; C[x]: the shifts still to do
        b -> c[w]
trm1:   a - b -> a[ms]              // subtracted until it borrows, then added back
        if no carry go to trm1
        a + b -> a[ms]
        if c[x] = 0
        then go to trq
        c - 1 -> c[x]
        shift left a[w]
        go to trm1

// 0 <= theta < 360, units at digit 10.
trq:    if s3 = 0
        then go to trq1
        0 -> c[w]                   // cos theta = sin(theta + 90)
        p <- 11
        load constant 9
        a + c -> a[w]
        0 -> c[w]
        p <- 12
        load constant 3
        load constant 6
        if a >= c[w]
        then go to trq0
        go to trq1
trq0:   a - c -> a[w]
trq1:   0 -> c[w]
        p <- 12
        load constant 1
        load constant 8
        if a >= c[w]
        then go to trq2
        go to trq3
trq2:   a - c -> a[w]               // theta - 180: the sine turns, the tangent not
        if s4 = 1
        then go to trq3
        jsb trneg
trq3:   0 -> c[w]
        p <- 11
        load constant 9
        if a >= c[w]
        then go to trq4
        go to trq5
trq4:   0 -> c[w]                   // 180 - theta: the tangent turns
        p <- 12
        load constant 1
        load constant 8
        a - c -> c[w]
        0 - c -> c[w]
        c -> a[w]
        if s4 = 0
        then go to trq5
        jsb trneg
trq5:   shift left a[w]             // units at digit 12
        shift left a[w]
        go to trphi

// |x| < 1: units at digit 12 directly; below 10^-4 degrees sin x = tan x = x pi/180.
trsml:  c + 1 -> c[x]
        c + 1 -> c[x]
        c + 1 -> c[x]
        c + 1 -> c[x]
        if c[xs] = 0
        then go to trs1
        if s3 = 1
        then go to trone
        c -> a[w]                   // (A: x with its sign and exponent)
        a - 1 -> a[x]
        a - 1 -> a[x]
        a - 1 -> a[x]
        a - 1 -> a[x]
        0 -> c[w]
        p <- 12
        load constant 1             // pi / 180
        load constant 7
        load constant 4
        load constant 5
        load constant 3
        load constant 2
        load constant 9
        load constant 2
        load constant 5
        load constant 2
        c - 1 -> c[x]
        c - 1 -> c[x]
        delayed select group 0
        delayed select rom 3
        go to mul1
trs1:   if c[s] = 0
        then go to trs2
        if s3 = 1
        then go to trs2
        1 -> s10
trs2:   c - 1 -> c[x]               // back to e, now -4..-1: shift right -e
        c - 1 -> c[x]
        c - 1 -> c[x]
        c - 1 -> c[x]
        if s3 = 1
        then go to trs3
        c + 1 -> c[x]               // sin, tan below 0.1: the series takes x as it is
        if no carry go to trser
        c - 1 -> c[x]
trs3:   shift right a[w]
        c + 1 -> c[x]
        if no carry go to trs3
        if s3 = 0
        then go to trphi
        0 -> c[w]                   // cos x = sin(90 - x)
        p <- 13
        load constant 9
        a - c -> c[w]
        0 - c -> c[w]
        c -> a[w]
        go to trphi

trser:  c - 1 -> c[x]
        0 -> c[s]
        delayed select rom 6
        go to sserf
trzer:  if s3 = 1                   // sin 0 = tan 0 = 0, cos 0 = 1
        then go to trone
        0 -> c[w]
        go to trout
trone:  0 -> c[w]
        p <- 12
        load constant 1
        if s10 = 1
        then go to trone1
        go to trout
trone1: 0 - c - 1 -> c[s]
trout:  0 -> s10
        0 -> s2
        0 -> s3
        0 -> s4
        delayed select group 0
        delayed select rom 2
        go to opend
trerr:  0 -> s10
        0 -> s3
        0 -> s4
        data register 3 -> c
        delayed select group 0
        delayed select rom 2
        go to err
trneg:  if s10 = 1
        then go to trng1
        1 -> s10
        return
trng1:  0 -> s10
        return

// 0 <= phi <= 90 in A: 90 itself gives sin 1 and no tangent.
trphi:  0 -> c[w]
        p <- 13
        load constant 9
        if a >= c[w]
        then go to trnin
        0 -> s2                     // S2: tan phi = 1 / tan(90 - phi)
        if s4 = 0
        then go to trp1
        0 -> c[w]                   // tan beyond 45: from its complement, which
        p <- 13                     // keeps the digits near 90
        load constant 4
        load constant 5
        if a >= c[w]
        then go to trp0
        go to trp1
trp0:   0 -> c[w]
        p <- 13
        load constant 9
        a - c -> c[w]
        0 - c -> c[w]
        c -> a[w]
        1 -> s2
trp1:   p <- 13                     // below 0.1 degree: the series (page 14)
        if a[p] # 0
        then go to trrot
        p <- 12
        if a[p] # 0
        then go to trrot
        p <- 11
        if a[p] # 0
        then go to trrot
        delayed select rom 6
        go to sser
trrot:  delayed select rom 6
        go to tcount
trnin:  if s4 = 1
        then go to trerr
        go to trone
trarc:  delayed select rom 4
        go to arc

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
