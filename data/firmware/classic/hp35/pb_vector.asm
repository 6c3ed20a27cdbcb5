// HP-35 firmware, page 11 (group 1): the arc functions' vector turns.
//
// The vector (x, y), x in C and y in A with units at digit 12 (its length at most
// 1.5) and within 45 degrees, is turned back by atan(10^-j) degrees, j = 1..4, as
// often as y stays at least 10^-j x. y is kept as y' = y 10^j, so that a turn,
// (x + y' 10^-2j, y' - x), is exact in y and shifts only once. The angles turned
// are summed in data register 9 (units at digit 12); what is left, y' / x, is the
// tangent of the rest (page 12). The results here are a degree or more (page 13
// has the smaller ones), so the turns stop at level 4: those of a level 5 would
// change the result by less than (10^-4)^3 / 3 radians, a fiftieth of a unit.

        org $b00
// Arc sin and arc cos (page 13: A the root r, C[x] -m, w = r 10^-m; data register
// 8: t): the vector (x, y) in C and A, units at digit 12, turned through at most 45
// degrees: (w, t) or (t, w), whichever lies lower; S4 notes that the result is 90
// less the angle: arc sin through (t, w), arc cos through (w, t). Arc cos of a
// negative v is 90 more than arc sin |v|.
vsel:   if c[x] = 0
        then go to arv2
arv1:   shift right a[w]
        c + 1 -> c[x]
        if no carry go to arv1
arv2:   data register 8 -> c        // t
        0 -> s4
        if a >= c[w]
        then go to arvw
        1 -> s4                     // t > w: (t, w)
        go to arvc
arvw:   a exchange c[w]             // (w, t)
arvc:   if s3 = 0
        then go to arvs
        if s10 = 1
        then go to arvn
        if s4 = 1                   // arc cos, v >= 0: the other way round
        then go to arvc0
        1 -> s4
        go to arvs
arvc0:  0 -> s4
arvs:   if s4 = 0
        then go to vlev
arvn:   1 -> s2                     // a result of 45 degrees or more

vlev:   c -> data register 7
        0 -> c[w]                   // atan 10^-1 in degrees
        p <- 12
        load constant 5
        load constant 7
        load constant 1
        load constant 0
        load constant 5
        load constant 9
        load constant 3
        load constant 1
        load constant 3
        load constant 7
        load constant 5
        c -> data register 6
        data register 7 -> c
        shift left a[w]
        p <- 0
tv1:    a -> b[w]
        a - c -> a[w]
        if no carry go to tv1r
        a + c -> a[w]
        jsb vsum
        0 -> c[w]                   // atan 10^-2 in degrees
        p <- 11
        load constant 5
        load constant 7
        load constant 2
        load constant 9
        load constant 3
        load constant 8
        load constant 6
        load constant 9
        load constant 7
        load constant 6
        load constant 8
        load constant 3
        c -> data register 6
        data register 7 -> c
        shift left a[w]
        p <- 0
tv2:    a -> b[w]
        a - c -> a[w]
        if no carry go to tv2r
        a + c -> a[w]
        jsb vsum
        0 -> c[w]                   // atan 10^-3 in degrees
        p <- 10
        load constant 5
        load constant 7
        load constant 2
        load constant 9
        load constant 5
        load constant 7
        load constant 6
        load constant 0
        load constant 4
        load constant 1
        load constant 5
        c -> data register 6
        data register 7 -> c
        shift left a[w]
        p <- 0
tv3:    a -> b[w]
        a - c -> a[w]
        if no carry go to tv3r
        a + c -> a[w]
        jsb vsum
        0 -> c[w]                   // atan 10^-4 in degrees
        p <- 9
        load constant 5
        load constant 7
        load constant 2
        load constant 9
        load constant 5
        load constant 7
        load constant 7
        load constant 9
        load constant 3
        load constant 2
        c -> data register 6
        data register 7 -> c
        shift left a[w]
        p <- 0
tv4:    a -> b[w]
        a - c -> a[w]
        if no carry go to tv4r
        a + c -> a[w]
        jsb vsum
        data register 7 -> c
        delayed select rom 4
        go to vres

// The turns: x += y' 10^-2j (y' before the turn, in B), counted in P.
tv1r:   shift right b[w]
        shift right b[w]
        a exchange c[w]
        a + b -> a[w]
        a exchange c[w]
        p + 1 -> p
        go to tv1
tv2r:   shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        a exchange c[w]
        a + b -> a[w]
        a exchange c[w]
        p + 1 -> p
        go to tv2
tv3r:   shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        a exchange c[w]
        a + b -> a[w]
        a exchange c[w]
        p + 1 -> p
        go to tv3
tv4r:   shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        a exchange c[w]
        a + b -> a[w]
        a exchange c[w]
        p + 1 -> p
        go to tv4

// The level's angle (data register 6) as often as counted (P), into the sum in
// data register 9; y' kept in data register 8 and back in A, x left in data
// register 7 (C is not kept).
vsum:   c -> data register 7
        if p = 0
        then go to vs2
        a exchange c[w]
        c -> data register 8
        data register 6 -> c
        b exchange c[w]
        data register 9 -> c
        a exchange c[w]
vs1:    a + b -> a[w]
        p - 1 -> p
        if p # 0
        then go to vs1
        a exchange c[w]
        c -> data register 9
        data register 8 -> c
        a exchange c[w]
vs2:    return
