// HP-35 firmware, page 11 (group 1): the arc tangent's vector turns.
//
// The vector (x, y) (B, A) is turned back by atan(10^-j) degrees, j = 0..5, as
// often as y stays positive: (x + y 10^-j, y - x 10^-j). The angle turned is summed
// in data register 9 (units at digit 12); what is left, y / x < 10^-5, is the
// tangent of the rest (page 12).

        org $b00
vlev:   p <- 0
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
av0e:   jsb vpre
        0 -> c[w]                   // atan 10^-0 in degrees
        p <- 13
        load constant 4
        load constant 5
        jsb vpost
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
av1e:   jsb vpre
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
        jsb vpost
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
av2e:   jsb vpre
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
        jsb vpost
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
av3e:   jsb vpre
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
        jsb vpost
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
av4e:   jsb vpre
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
        jsb vpost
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
av5e:   jsb vpre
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
        jsb vpost
        delayed select rom 4
        go to vres

// The count of a level (P) to A[13]; y and x to data registers 8 and 7.
vpre:   0 -> c[w]
vp1:    if p = 0
        then go to vp2
        c + 1 -> c[s]
        p - 1 -> p
        go to vp1
vp2:    a exchange c[w]
        c -> data register 8
        b exchange c[w]
        c -> data register 7
        return
// The angle of the level (C) as often as counted, into the sum; A: y, B: x again.
vpost:  b exchange c[w]
        data register 9 -> c
        a exchange c[w]
vq1:    if c[s] = 0
        then go to vq2
        c - 1 -> c[s]
        a + b -> a[w]
        go to vq1
vq2:    a exchange c[w]
        c -> data register 9
        data register 7 -> c
        b exchange c[w]
        data register 8 -> c
        a exchange c[w]
        return
