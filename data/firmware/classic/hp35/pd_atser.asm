// HP-35 firmware, page 13 (group 1): the arc functions of small angles, all in
// fixed point. Below 0.0175 (a degree), arc sin u = u (1 + u^2 / 6 + 3 u^4 / 40)
// and arc tan u = u (1 - u^2 / 3 + u^4 / 5) (the next terms are below 5 10^-12 of
// them); in degrees u (180 / pi) F. u = r 10^-m: r in C with units at digit 12,
// -m in C[x] of M2, P / 10 in data register 7 (P = r^2); S2 for arc tan. No digit
// of u is rounded away before the last step.

        org $d00
// Arc sin v (S2 clear) or arc tan v (S2 set), |v| < 0.0175: r the mantissa of v.
usmv:   data register 3 -> c
        c exchange m2               // M2: v, -m its exponent
        m2 -> c
        c -> a[w]
        0 -> a[s]
        0 -> a[x]
        p <- 1                      // below 10^-9 u^2 does not count
        c + 1 -> c[p]
        if c[p] # 0
        then go to ustiny
        a -> b[w]
        a exchange c[w]             // B and C: r
        p <- 3
        jsb umul                    // P / 10
        a exchange c[w]
        c -> data register 7
        b -> c[w]
// C: r.
usml:   c -> data register 6
        0 -> c[w]                   // (180 / pi) / 6, units at digit 12
        p <- 12
        load constant 9
        load constant 5
        load constant 4
        load constant 9
        load constant 2
        load constant 9
        load constant 6
        load constant 5
        load constant 8
        load constant 6
        b exchange c[w]
        data register 7 -> c        // times P: G = (180 / pi) P / 6, units at digit 10
        p <- 3
        jsb umul
        a exchange c[w]
        c -> data register 4
        data register 7 -> c
        b exchange c[w]             // B: P / 10
        0 -> c[w]                   // times 0.45 for arc sin, 1.2 for arc tan
        p <- 12
        if s2 = 1
        then go to us0t
        p <- 11
        load constant 4
        load constant 5
        go to us0
us0t:   load constant 1
        load constant 2
us0:    p <- 10
        jsb umul                    // J = c P / 100, units at digit 12
        a exchange c[w]
        c -> data register 5
        data register 4 -> c
        b exchange c[w]             // B: G
        data register 5 -> c        // times J, eight digits: H = G c P, units at
        p <- 6                      // digit 7
        jsb umul
        m2 -> c                     // 10^-4m, units at digit 11
        c + 1 -> c[x]
us1h:   shift right a[w]
        shift right a[w]
        shift right a[w]
        shift right a[w]
        c + 1 -> c[x]
        if no carry go to us1h
        a exchange c[w]
        c -> data register 5        // (180 / pi) u^4 3 / 40, or u^4 / 5
        data register 4 -> c
        a exchange c[w]
        if s2 = 0
        then go to us1
        0 -> c[w]                   // arc tan: twice G
        a + c -> c[w]
        a + c -> a[w]
us1:    m2 -> c                     // 10^-2m: (180 / pi) u^2 / 6, or u^2 / 3, units
us2:    shift right a[w]            // at digit 11
        shift right a[w]
        c + 1 -> c[x]
        if no carry go to us2
        shift left a[w]
usk:    0 -> c[w]                   // 180 / pi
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
        if s2 = 1
        then go to us3
        a + c -> c[w]
        go to us4
us3:    a - c -> c[w]
        0 - c -> c[w]
us4:    a exchange c[w]
        data register 5 -> c
        a + c -> a[w]               // (180 / pi) F
        data register 6 -> c
        b exchange c[w]             // B: r
        a exchange c[w]             // C: (180 / pi) F, the multiplier
        p <- 0
        jsb umul                    // r (180 / pi) F / 100, units at digit 12
        m2 -> c
        c + 1 -> c[x]
        c + 1 -> c[x]
        0 -> c[s]
        if s10 = 0
        then go to us5
        0 - c - 1 -> c[s]
us5:    jsb arout1
        delayed select group 0
        delayed select rom 2
        go to fin

ustiny: a exchange c[w]
        c -> data register 6        // r
        0 -> c[w]
        c -> data register 5
        0 -> a[w]
        go to usk

// A = B times the digits of C from P to 13, shifted right after each but the last:
// B C / 10 when C has its units at digit 12.
umul:   0 -> a[w]
um2:    c - 1 -> c[p]               // counted down before the first addition and
        if no carry go to um4       // after each: three words an addition
um3:    if p = 13
        then go to um5
        p + 1 -> p
        shift right a[w]
        go to um2
um4:    a + b -> a[w]
        c - 1 -> c[p]
        if no carry go to um4
        go to um3
um5:    return

arout1: 0 -> s2
        0 -> s3
        0 -> s4
        0 -> s9
        0 -> s10
        return
