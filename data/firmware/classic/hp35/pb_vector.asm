// HP-35 firmware, page 11 (group 1): the arc tangent's vector turns.
//
// The vector (x, y) (B, A) is turned back by atan(10^-j) degrees, j = 0..5, as
// often as y stays positive: (x + y 10^-j, y - x 10^-j). The angle turned is summed
// in data register 9 (units at digit 12); what is left, y / x < 10^-5, is the
// tangent of the rest (page 12).

        org $b00
vlev:   0 -> c[w]                   // atan 10^-0 in degrees
        p <- 13
        load constant 4
        load constant 5
        c -> data register 6        // the level's angle
        p <- 0
av0:    0 -> c[w]
        a + c -> c[w]
        c exchange m2
        b -> c[w]
        if a >= c[w]
        then go to av0r
        go to av0e
av0r:   a - c -> a[w]
        m2 -> c
        a exchange b[w]
        a + c -> a[w]
        a exchange b[w]
        p + 1 -> p
        go to av0
av0e:   jsb vsum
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
        p <- 0
av1:    0 -> c[w]
        a + c -> c[w]
        shift right c[w]
        c exchange m2
        b -> c[w]
        shift right c[w]
        if a >= c[w]
        then go to av1r
        go to av1e
av1r:   a - c -> a[w]
        m2 -> c
        a exchange b[w]
        a + c -> a[w]
        a exchange b[w]
        p + 1 -> p
        go to av1
av1e:   jsb vsum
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
        p <- 0
av2:    0 -> c[w]
        a + c -> c[w]
        shift right c[w]
        shift right c[w]
        c exchange m2
        b -> c[w]
        shift right c[w]
        shift right c[w]
        if a >= c[w]
        then go to av2r
        go to av2e
av2r:   a - c -> a[w]
        m2 -> c
        a exchange b[w]
        a + c -> a[w]
        a exchange b[w]
        p + 1 -> p
        go to av2
av2e:   jsb vsum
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
        p <- 0
av3:    0 -> c[w]
        a + c -> c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        c exchange m2
        b -> c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        if a >= c[w]
        then go to av3r
        go to av3e
av3r:   a - c -> a[w]
        m2 -> c
        a exchange b[w]
        a + c -> a[w]
        a exchange b[w]
        p + 1 -> p
        go to av3
av3e:   jsb vsum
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
        p <- 0
av4:    0 -> c[w]
        a + c -> c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        c exchange m2
        b -> c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        if a >= c[w]
        then go to av4r
        go to av4e
av4r:   a - c -> a[w]
        m2 -> c
        a exchange b[w]
        a + c -> a[w]
        a exchange b[w]
        p + 1 -> p
        go to av4
av4e:   jsb vsum
        0 -> c[w]                   // atan 10^-5 in degrees
        p <- 8
        load constant 5
        load constant 7
        load constant 2
        load constant 9
        load constant 5
        load constant 7
        load constant 7
        load constant 9
        load constant 5
        c -> data register 6
        p <- 0
av5:    0 -> c[w]
        a + c -> c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        c exchange m2
        b -> c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        if a >= c[w]
        then go to av5r
        go to av5e
av5r:   a - c -> a[w]
        m2 -> c
        a exchange b[w]
        a + c -> a[w]
        a exchange b[w]
        p + 1 -> p
        go to av5
av5e:   jsb vsum
        delayed select rom 4
        go to vres

// The level's angle (data register 6) as often as counted (P), into the sum in
// data register 9; y and x kept in data registers 8 and 7, and back in A and B.
vsum:   a exchange c[w]
        c -> data register 8
        b exchange c[w]
        c -> data register 7
        data register 6 -> c
        b exchange c[w]
        data register 9 -> c
        a exchange c[w]
vs1:    if p = 0
        then go to vs2
        a + b -> a[w]
        p - 1 -> p
        go to vs1
vs2:    a exchange c[w]
        c -> data register 9
        data register 7 -> c
        b exchange c[w]
        data register 8 -> c
        a exchange c[w]
        return
