// HP-35 firmware, page 13 (group 1): arc tan v for |v| < 10^-3 by its series,
// (v - v^3 / 3) 180 / pi, and with S11 arc sin v = (v + v^3 / 6) 180 / pi (the
// next terms are below 10^-12 of them), in steps of the
// arithmetic noted in S9 and S4 (S2 marks this function): 00 v^2, 10 v^2 / 3,
// 11 v^3 / 3, 01 v - v^3 / 3; the small term is added last, so that rounding
// it costs nothing.

        org $d00
ats0:   jsb arout1
        1 -> s2
        data register 3 -> c
        c -> a[w]
        go to atmul
atcont: if s9 = 1
        then go to atc2
        if s4 = 1
        then go to atc4
        c -> a[w]                   // v^2 / 3, or v^2 / 6 for arc sin
        0 -> c[w]
        p <- 12
        if s11 = 1
        then go to atc1s
        load constant 3
        load constant 3
        load constant 3
        load constant 3
        load constant 3
        load constant 3
        load constant 3
        load constant 3
        load constant 3
        load constant 3
        go to atc1
atc1s:  load constant 1
        load constant 6
        load constant 6
        load constant 6
        load constant 6
        load constant 6
        load constant 6
        load constant 6
        load constant 6
        load constant 7
atc1:   c - 1 -> c[x]
        1 -> s9
        go to atmul
atc2:   if s4 = 1
        then go to atc3
        c -> a[w]                   // v^3 / 3 or v^3 / 6
        data register 3 -> c
        1 -> s4
        go to atmul
atc3:   if s11 = 1                  // v - v^3 / 3, or v + v^3 / 6
        then go to atc3s
        0 - c - 1 -> c[s]
atc3s:  0 -> s11
        c -> data register 4
        data register 3 -> c
        a exchange c[w]
        data register 4 -> c
        0 -> s9
        1 -> s6
        1 -> s8
        delayed select group 0
        delayed select rom 3
        go to ad0
atc4:   c -> a[w]                   // in degrees
        0 -> c[w]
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
        c + 1 -> c[x]
        jsb arout1
        delayed select group 0
        delayed select rom 3
        go to mul1
atmul:  1 -> s6
        1 -> s8
        delayed select group 0
        delayed select rom 3
        go to mul1
arout1: 0 -> s2
        0 -> s3
        0 -> s4
        0 -> s9
        0 -> s10
        return
