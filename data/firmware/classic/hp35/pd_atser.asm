// HP-35 firmware, page 13 (group 1): the arc functions of small angles, all in
// fixed point. Below 2 10^-3, arc sin u = u (1 + u^2 / 6) and arc tan u =
// u (1 - u^2 / 3) (the next terms are below 10^-11 of them); in degrees
// u (180 / pi) F, F = 1 + u^2 / 6 or 1 - 2 u^2 / 6. u = r 10^-m: r in C with
// units at digit 12, -m in C[x] of M2, P = r^2 / 10 in data register 7; S2 for
// arc tan. No digit of u is rounded away before the last step.

        org $d00
// Arc sin v (S2 clear) or arc tan v (S2 set), |v| < 2 10^-3: r the mantissa of v.
usmv:   data register 3 -> c
        c exchange m2               // M2: v, -m its exponent
        m2 -> c
        c -> a[w]
        0 -> a[s]
        0 -> a[x]
        a -> b[w]
        a exchange c[w]             // B and C: r
        p <- 6
        jsb umul                    // r^2 / 10, from the first eight digits of r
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
        data register 7 -> c        // times P / 10, its first eight digits: (180 / pi)
        p <- 6                      // u^2 10^2m / 6, units at digit 10
        jsb umul
        if s2 = 0
        then go to us1
        0 -> c[w]                   // arc tan: twice that
        a + c -> c[w]
        a + c -> a[w]
us1:    m2 -> c                     // 10^-2m
us2:    shift right a[w]
        shift right a[w]
        c + 1 -> c[x]
        if no carry go to us2
        shift left a[w]             // units at digit 11
        0 -> c[w]                   // 180 / pi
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
        a + c -> c[w]               // (180 / pi) F
        go to us4
us3:    a - c -> c[w]
        0 - c -> c[w]
us4:    a exchange c[w]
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
