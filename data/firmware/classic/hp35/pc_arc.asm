// HP-35 firmware, page 12 (group 1): the arc functions, in degrees.
// Arc tan v turns the vector (1, v), or (v, 1) for |v| >= 1, back to the x axis
// (page 11); arc sin and arc cos turn (w, |v|) or (|v|, w), w = sqrt(1 - v^2) (page
// 13), whichever lies within 45 degrees, and take 90 less the angle where that is
// the result. Below 0.0175 (and for arc cos, w below it) page 13 has them in fixed
// point without turns.

        org $c00
arc:    0 -> s11
        c -> data register 3        // v, shown again after an error
        0 -> c[w]
        c -> data register 9        // the angle turned
        data register 3 -> c
        0 -> s10                    // S10: the result is negative
        if c[s] = 0
        then go to ar1
        1 -> s10
ar1:    0 -> c[s]
        if s4 = 1
        then go to atn
        if c[m] = 0
        then go to as0
        if c[xs] # 0                // arc sin and arc cos need |v| <= 1
        then go to as0
        if c[x] # 0
        then go to arerr
        0 -> a[w]
        a + c -> a[w]
        p <- 12
        a - 1 -> a[p]
        if a[m] # 0
        then go to arerr
as0:    if s3 = 1
        then go to as1
        if c[m] = 0                 // arc sin 0
        then go to arzer
        c + 1 -> c[x]               // |v| < 0.0175?
        c + 1 -> c[x]
        if c[xs] # 0
        then go to arc4s
        if c[x] # 0
        then go to as1r
        0 -> a[w]
        a + c -> a[w]
        0 -> c[w]
        p <- 12
        load constant 1
        load constant 7
        load constant 5
        if a >= c[w]
        then go to as1r
        go to arc4s
as1r:   data register 3 -> c
        0 -> c[s]
// w = sqrt(1 - v^2) and the vector (page 13), then the turns (page 11).
as1:    delayed select rom 5
        go to aroot
arerr:  jsb arout0
        data register 3 -> c
        delayed select group 0
        delayed select rom 2
        go to err

// "fin" goes on here with S8 for the series of sin (page 14).
arcont: delayed select rom 6
        go to sscont
// |v| < 0.0175: arc sin v (S2 clear) or arc tan v (S2 set), in fixed point (page 13);
// the turns lose digits on so small an angle.
atser:  1 -> s2
arc4s:  delayed select rom 5
        go to usmv

atn:    0 -> s4
        if c[m] = 0
        then go to arzer
        0 -> a[w]
        if c[xs] # 0
        then go to atsm
        p <- 11                     // v >= 1
        a + 1 -> a[p]
at1:    if c[x] = 0
        then go to at2
        shift right a[w]
        c - 1 -> c[x]
        go to at1
at2:    shift right c[w]            // turned from (m, 10^-e) / 10: 90 less the angle
        1 -> s4
        1 -> s2
        go to vect
// v < 1: the vector (1, v); below 0.0175 page 13 has it in fixed point.
atsm:   c -> a[w]
        0 -> a[x]
        p <- 0
        c + 1 -> c[x]
        if c[x] = 0
        then go to at4
at3:    shift right a[w]
        p + 1 -> p
        if p = 2
        then go to atser
        c + 1 -> c[x]
        if no carry go to at3
at4:    if p # 1
        then go to at4a
        0 -> c[w]
        p <- 11
        load constant 1
        load constant 7
        load constant 5
        if a >= c[w]
        then go to at4a
        go to atser
at4a:   shift right a[w]
        0 -> c[w]
        p <- 12
        load constant 1
vect:   delayed select rom 3
        go to vlev
arzer:  jsb arout0
        0 -> c[w]
        delayed select group 0
        delayed select rom 2
        go to opend

// The rest: its tangent q = y' / x (y' = y 10^4; A: y', C: x) as the angle,
// q 10^-4 (180 / pi) degrees: eight digits of q (q / 10 in C), seven for a result
// of 10 degrees or more (S2, set here or by the caller; q / 100 in C).
vres:   b exchange c[w]             // B: x
        p <- 10
        if s2 = 1
        then go to vr10
        data register 9 -> c
        if c[s] = 0                 // 10 degrees turned
        then go to vr0
vr10:   1 -> s2
        p <- 9
vr0:    0 -> c[w]                   // C: q, units at digit 12
        shift left a[w]
        go to vr1
vr2:    c + 1 -> c[p]
vr1:    a - b -> a[w]               // subtracted until it borrows, then added back
        if no carry go to vr2
        a + b -> a[w]
        if p = 3
        then go to vr2e
        p - 1 -> p
        shift left a[w]
        go to vr1
vr2e:   b exchange c[w]             // B: q
        0 -> c[w]                   // C: 180 / pi to seven digits (units at digit
        p <- 12                     // 11), the multiplier: the same additions for
        load constant 5             // every q
        load constant 7
        load constant 2
        load constant 9
        load constant 5
        load constant 7
        load constant 8
        0 -> a[w]
        p <- 6
vr4:    c - 1 -> c[p]               // counted down before the first addition and
        if no carry go to vr4a      // after each: three words an addition
vr5:    if p = 12
        then go to vr6
        p + 1 -> p
        shift right a[w]
        go to vr4
vr4a:   a + b -> a[w]
        c - 1 -> c[p]
        if no carry go to vr4a
        go to vr5
vr6:    shift right a[w]            // q 180 / pi 10^-4, units at digit 12
        if s2 = 1
        then go to vr6b
        shift right a[w]
vr6b:   data register 9 -> c
        a + c -> a[w]
        if s4 = 0
        then go to vr6c
        0 -> c[w]                   // 90 less the angle
        p <- 13
        load constant 9
        a exchange c[w]
        a - c -> a[w]
vr6c:   0 -> c[w]
        if s3 = 0
        then go to vr6a
        if s10 = 0                  // arc cos: never negative
        then go to vr7
        shift right a[w]            // arc cos of a negative v: 90 + the angle
        p <- 12
        load constant 9
        a + c -> a[w]
        0 -> c[w]
        p <- 0
        load constant 1
        go to vr7
vr6a:   if s10 = 0
        then go to vr7
        0 - c - 1 -> c[s]
vr7:    jsb arout0
        delayed select group 0
        delayed select rom 2
        go to fin

arout0: 0 -> s2
        0 -> s10
        0 -> s3
        0 -> s4
        return
