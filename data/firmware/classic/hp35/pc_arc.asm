// HP-35 firmware, page 12 (group 1): the arc functions, in degrees.
// arc tan v turns the vector (1, v) back to the x axis (page 11), arc sin v the
// vector (w, v) and arc cos v the vector (v, w), w = sqrt(1 - v^2).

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
        then go to as1
        if c[xs] # 0                // arc sin and arc cos need |v| <= 1
        then go to as1
        if c[x] # 0
        then go to arerr
        0 -> a[w]
        a + c -> a[w]
        p <- 12
        a - 1 -> a[p]
        if a[m] # 0
        then go to arerr
// w = sqrt((1 - v)(1 + v)): the product in one step (page 13), then the root, the
// step noted in S9 and S4: 11 the product, 01 the root.
as1:    delayed select rom 5
        go to aroot
arerr:  jsb arout0
        data register 3 -> c
        delayed select group 0
        delayed select rom 2
        go to err

arcont: if s1 = 1
        then go to arcss
        if s2 = 1
        then go to arcs
        if s9 = 1
        then go to arc3
        go to arc4
arc3:   0 -> s9
        1 -> s6
        1 -> s8
        delayed select group 0
        delayed select rom 3
        go to sqrt
arc4:   if s3 = 1
        then go to arc4a
        c -> data register 7        // w
        data register 3 -> c
        c + 1 -> c[x]
        c + 1 -> c[x]
        c + 1 -> c[x]
        if c[xs] = 0
        then go to arc4c
arc4s:  1 -> s11                    // |v| < 2 10^-3: the series of arc sin (page 13),
        delayed select rom 5        // whose next term is below 2 10^-12 of it there;
        go to ats0                  // the turns lose digits on so small an angle
arc4c:  if c[x] # 0
        then go to arc4b
        p <- 12
        c - 1 -> c[p]
        if c[p] = 0
        then go to arc4s
arc4b:  data register 7 -> c
arc4a:  0 -> s4                     // w
        jsb tofx
        a exchange c[w]
        c -> data register 7
        data register 3 -> c
        0 -> c[s]
        jsb tofx                    // |v|
        if s3 = 0
        then go to arc5
        if s10 = 1                  // arc cos of a negative v: 90 + arc sin |v|
        then go to arc5
        a -> b[w]                   // arc cos: the vector (|v|, w)
        data register 7 -> c
        a exchange c[w]
        go to vect
arc5:   data register 7 -> c        // arc sin: the vector (w, |v|)
        b exchange c[w]
        go to vect
arcs:   delayed select rom 5
        go to atcont
arcss:  delayed select rom 6
        go to sscont

// A: the float C (0 <= C <= 1) in fixed point with units at digit 13.
tofx:   c -> a[w]
        0 -> a[s]
        0 -> a[x]
        if c[xs] # 0
        then go to tf1
        shift left a[w]
        return
tf1:    c + 1 -> c[x]
        if no carry go to tf2
        return
tf2:    shift right a[w]
        c + 1 -> c[x]
        if no carry go to tf2
        return

atn:    0 -> s4
        if c[m] = 0
        then go to arzer
        0 -> a[w]
        if c[xs] # 0
        then go to atsm
        p <- 12                     // v >= 1: the vector (10^-e, m)
        a + 1 -> a[p]
at1:    if c[x] = 0
        then go to at2
        shift right a[w]
        c - 1 -> c[x]
        go to at1
at2:    a exchange c[w]
        b exchange c[w]
        go to vect
atsm:   c -> a[w]                   // v < 1: the vector (1, v), units at digit 13
        0 -> a[x]
        p <- 0
        c + 1 -> c[x]
        if c[x] = 0
        then go to at4
at3:    shift right a[w]
        p + 1 -> p
        if p = 3                    // |v| < 10^-3: the series (page 13)
        then go to atser
        c + 1 -> c[x]
        if no carry go to at3
at4:    0 -> c[w]
        p <- 13
        load constant 1
        b exchange c[w]
vect:   delayed select rom 3
        go to vlev
atser:  delayed select rom 5
        go to ats0
arzer:  jsb arout0
        0 -> c[w]
        delayed select group 0
        delayed select rom 2
        go to opend

// The rest: its tangent q = y / x < 10^-5 as the angle, in degrees q 180 / pi.
vres:   shift right b[w]
        shift left a[w]
        shift left a[w]
        shift left a[w]
        shift left a[w]
        0 -> c[w]
        p <- 7
vr1:    a - b -> a[w]               // subtracted until it borrows, then added back
        if no carry go to vr2
        a + b -> a[w]
        if p = 0
        then go to vr3
        shift left a[w]
        p - 1 -> p
        go to vr1
vr2:    c + 1 -> c[p]
        go to vr1
vr3:    c exchange m2
        0 -> c[w]                   // 180 / pi, units at digit 11
        p <- 12
        load constant 5
        load constant 7
        load constant 2
        load constant 9
        load constant 5
        load constant 7
        load constant 7
        load constant 9
        load constant 5
        load constant 1
        load constant 3
        load constant 0
        load constant 8
        b exchange c[w]
        m2 -> c
        0 -> a[w]
        p <- 0
vr4:    c - 1 -> c[p]               // counted down before the first addition and
        if no carry go to vr4a      // after each: three words an addition
vr5:    if p = 7
        then go to vr6
        p + 1 -> p
        shift right a[w]
        go to vr4
vr4a:   a + b -> a[w]
        c - 1 -> c[p]
        if no carry go to vr4a
        go to vr5
vr6:    shift right a[w]
        shift right a[w]
        shift right a[w]
        shift right a[w]
        data register 9 -> c
        a + c -> a[w]
        0 -> c[w]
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

arout0: 0 -> s10
        0 -> s3
        0 -> s4
        return
