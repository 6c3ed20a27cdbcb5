// HP-35 firmware, page 9 (group 1): the vector turns of the trigonometric functions.
// phi is in A (degrees, units at digit 12); x in data register 7, y in 8 (units at
// digit 13), the vector (1, s) of page 10 to start with; phi kept in 9 while the
// vector turns.

        org $900
rot:    0 -> c[w]                   // b_1 = 2 atan 0.1 in degrees
        p <- 13
        load constant 1
        load constant 1
        load constant 4
        load constant 2
        load constant 1
        load constant 1
        load constant 8
        load constant 6
        load constant 2
        load constant 7
        load constant 5
        load constant 0
        jsb rtcnt
        if p = 0
        then go to rt2
rt1:    c exchange m2
        m2 -> c
        shift right c[w]
        a -> b[w]
        a - c -> a[w]
        shift right b[w]
        m2 -> c
        a exchange b[w]
        a + c -> c[w]
        a exchange b[w]
        p - 1 -> p
        if p # 0
        then go to rt1
        jsb rtput
rt2:    0 -> c[w]                   // b_2
        p <- 12
        load constant 1
        load constant 1
        load constant 4
        load constant 5
        load constant 8
        load constant 7
        load constant 7
        load constant 3
        load constant 9
        load constant 5
        load constant 3
        load constant 7
        jsb rtcnt
        if p = 0
        then go to rt3
rt2a:   c exchange m2
        m2 -> c
        shift right c[w]
        shift right c[w]
        a -> b[w]
        a - c -> a[w]
        shift right b[w]
        shift right b[w]
        m2 -> c
        a exchange b[w]
        a + c -> c[w]
        a exchange b[w]
        p - 1 -> p
        if p # 0
        then go to rt2a
        jsb rtput
rt3:    0 -> c[w]                   // b_3
        p <- 11
        load constant 1
        load constant 1
        load constant 4
        load constant 5
        load constant 9
        load constant 1
        load constant 5
        load constant 2
        load constant 0
        load constant 8
        load constant 3
        jsb rtcnt
        if p = 0
        then go to rt4
rt3a:   c exchange m2
        m2 -> c
        shift right c[w]
        shift right c[w]
        shift right c[w]
        a -> b[w]
        a - c -> a[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        m2 -> c
        a exchange b[w]
        a + c -> c[w]
        a exchange b[w]
        p - 1 -> p
        if p # 0
        then go to rt3a
        jsb rtput
rt4:    0 -> c[w]                   // b_4
        p <- 10
        load constant 1
        load constant 1
        load constant 4
        load constant 5
        load constant 9
        load constant 1
        load constant 5
        load constant 5
        load constant 8
        load constant 6
        jsb rtcnt
        if p = 0
        then go to rt5
rt4a:   c exchange m2
        m2 -> c
        shift right c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        a -> b[w]
        a - c -> a[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        m2 -> c
        a exchange b[w]
        a + c -> c[w]
        a exchange b[w]
        p - 1 -> p
        if p # 0
        then go to rt4a
        jsb rtput
rt5:    0 -> c[w]                   // b_5
        p <- 9
        load constant 1
        load constant 1
        load constant 4
        load constant 5
        load constant 9
        load constant 1
        load constant 5
        load constant 5
        load constant 9
        jsb rtcnt
        if p = 0
        then go to rt6
rt5a:   c exchange m2
        m2 -> c
        shift right c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        a -> b[w]
        a - c -> a[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        m2 -> c
        a exchange b[w]
        a + c -> c[w]
        a exchange b[w]
        p - 1 -> p
        if p # 0
        then go to rt5a
        jsb rtput
rt6:    delayed select rom 2
        go to rtail

// Counts b_j (C) out of phi (A) into P; then A: x, C: y.
rtcnt:  b exchange c[w]
        p <- 0
rtc1:   a - b -> a[w]               // subtracted until it borrows, then added back
        if no carry go to rtc2
        a + b -> a[w]
        if p = 0
        then go to rtc3
        a exchange c[w]
        c -> data register 9
        data register 7 -> c
        a exchange c[w]
        data register 8 -> c
rtc3:   return
rtc2:   p + 1 -> p
        go to rtc1
// Keeps the turned vector; A: phi again.
rtput:  c -> data register 8
        a exchange c[w]
        c -> data register 7
        data register 9 -> c
        a exchange c[w]
        return
