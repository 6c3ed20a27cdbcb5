// HP-35 firmware, page 9 (group 1): the vector turns of the trigonometric functions.
// The vector starts as page 10 sets it from the rest of the angle; level j turns it
// n_j times by (1 + i 10^-j), or by (1 - i 10^-j) when n_j < 0, with n_j from
// page 14 (n_j mod 10 in digit 13 of data register 3 + j). x is in A, Y = 10 y in B,
// both with units at digit 12, so that a small y keeps one digit more; P stays at
// 12 for the [wp] fields, which leave digit 13 alone: there A holds 3 to tell the
// signs of the counts apart, and C counts the turns down.

        org $900

rot:    data register 4 -> c        // level 1
        c - 1 -> c[s]
        if no carry go to rt1d
        go to rt2
rt1d:   if a >= c[s]
        then go to rt1p
        0 - c - 1 -> c[s]           // n < 0: -n - 1 turns left to count
        c - 1 -> c[s]
rt1n:   b -> c[wp]             // x + y 10^-j, y - x 10^-j
        shift right c[wp]
        shift right c[wp]
        a + c -> c[wp]
        a exchange b[wp]
        a - b -> a[wp]
        a exchange b[wp]
        c -> a[wp]
        c - 1 -> c[s]
        if no carry go to rt1n
        go to rt2
rt1p:   b -> c[wp]             // x - y 10^-j, y + x 10^-j
        shift right c[wp]
        shift right c[wp]
        a - c -> c[wp]
        a + b -> a[wp]
        a exchange b[wp]
        c -> a[wp]
        c - 1 -> c[s]
        if no carry go to rt1p
rt2:    data register 5 -> c        // level 2
        c - 1 -> c[s]
        if no carry go to rt2d
        go to rt3
rt2d:   if a >= c[s]
        then go to rt2p
        0 - c - 1 -> c[s]
        c - 1 -> c[s]
rt2n:   b -> c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        a + c -> c[wp]
        shift right a[wp]
        a exchange b[wp]
        a - b -> a[wp]
        a exchange b[wp]
        c -> a[wp]
        c - 1 -> c[s]
        if no carry go to rt2n
        go to rt3
rt2p:   b -> c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        a - c -> c[wp]
        shift right a[wp]
        a + b -> a[wp]
        a exchange b[wp]
        c -> a[wp]
        c - 1 -> c[s]
        if no carry go to rt2p
rt3:    data register 6 -> c        // level 3
        c - 1 -> c[s]
        if no carry go to rt3d
        go to rt4
rt3d:   if a >= c[s]
        then go to rt3p
        0 - c - 1 -> c[s]
        c - 1 -> c[s]
rt3n:   b -> c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        a + c -> c[wp]
        shift right a[wp]
        shift right a[wp]
        a exchange b[wp]
        a - b -> a[wp]
        a exchange b[wp]
        c -> a[wp]
        c - 1 -> c[s]
        if no carry go to rt3n
        go to rt4
rt3p:   b -> c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        a - c -> c[wp]
        shift right a[wp]
        shift right a[wp]
        a + b -> a[wp]
        a exchange b[wp]
        c -> a[wp]
        c - 1 -> c[s]
        if no carry go to rt3p
rt4:    data register 7 -> c        // level 4
        c - 1 -> c[s]
        if no carry go to rt4d
        go to rt5
rt4d:   if a >= c[s]
        then go to rt4p
        0 - c - 1 -> c[s]
        c - 1 -> c[s]
rt4n:   b -> c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        a + c -> c[wp]
        shift right a[wp]
        shift right a[wp]
        shift right a[wp]
        a exchange b[wp]
        a - b -> a[wp]
        a exchange b[wp]
        c -> a[wp]
        c - 1 -> c[s]
        if no carry go to rt4n
        go to rt5
rt4p:   b -> c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        a - c -> c[wp]
        shift right a[wp]
        shift right a[wp]
        shift right a[wp]
        a + b -> a[wp]
        a exchange b[wp]
        c -> a[wp]
        c - 1 -> c[s]
        if no carry go to rt4p
rt5:    data register 8 -> c        // level 5
        c - 1 -> c[s]
        if no carry go to rt5d
        go to rtend
rt5d:   if a >= c[s]
        then go to rt5p
        0 - c - 1 -> c[s]
        c - 1 -> c[s]
rt5n:   b -> c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        a + c -> c[wp]
        shift right a[wp]
        shift right a[wp]
        shift right a[wp]
        shift right a[wp]
        a exchange b[wp]
        a - b -> a[wp]
        a exchange b[wp]
        c -> a[wp]
        c - 1 -> c[s]
        if no carry go to rt5n
        go to rtend
rt5p:   b -> c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        a - c -> c[wp]
        shift right a[wp]
        shift right a[wp]
        shift right a[wp]
        shift right a[wp]
        a + b -> a[wp]
        a exchange b[wp]
        c -> a[wp]
        c - 1 -> c[s]
        if no carry go to rt5p
rtend:  0 -> a[s]                    // x and y with units at digit 13 for page 10
        shift left a[w]
        a exchange c[w]
        c -> data register 3
        b -> c[w]
        c -> data register 2
        delayed select rom 2
        go to rtail

// The vector the turns start from. The rest r of the angle (under b_5) turns it as
// (1, s) does: s = r pi / 360 is the tangent of an angle that differs from r pi / 360
// by s^3 / 3, below 10^-15. With the half turn of 90 degrees (S9) the vector is
// (1 - s, 1 + s) / 2.
// r in A (units at digit 12); 10 s = r pi / 36 = 100 r (1 - 0.1 - 0.03 + 0.003 -
// 0.0003 - 0.00004 + 0.000005 - 0.0000004 + 0.00000003 - 0.000000004), the
// constant's digits recoded so that none asks more than five additions.
tinit:  shift left a[w]
        shift left a[w]
        a -> b[w]
        shift right b[w]
        a - b -> a[w]
        shift right b[w]
        a - b -> a[w]
        a - b -> a[w]
        a - b -> a[w]
        shift right b[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        shift right b[w]
        a - b -> a[w]
        a - b -> a[w]
        a - b -> a[w]
        shift right b[w]
        a - b -> a[w]
        a - b -> a[w]
        a - b -> a[w]
        a - b -> a[w]
        shift right b[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        shift right b[w]
        a - b -> a[w]
        a - b -> a[w]
        a - b -> a[w]
        a - b -> a[w]
        shift right b[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        shift right b[w]
        a - b -> a[w]
        a - b -> a[w]
        a - b -> a[w]
        a - b -> a[w]
        shift right a[w]            // Y = 10 s, units at digit 12, kept for the
        shift right a[w]            // length of the vector (page 10)
        shift right a[w]
        a exchange c[w]
        c -> data register 9
        c -> a[w]
        if s9 = 0
        then go to ti0
        delayed select rom 0
        go to ti1
ti0:    a exchange b[w]
        0 -> c[w]                   // x = 1, and the 3 that tells the signs of the
        p <- 13                     // counts apart
        load constant 3
        load constant 1
        c -> a[w]
        p <- 12
        go to rot
