// HP-35 firmware, page 7: the products of e^x.

        org $700
// A: t = r' + r'^2 / 2 with units at digit 12; C: the counts q_j, q_0 at digit 8 up
// to q_5 at digit 13; n in data register 6. Y = 1 + t times (1 + 10^-j) q_j times,
// each factor Y + Y 10^-j with its shifts written out; then Y 10^n.
exmul:  p <- 12
        a + 1 -> a[p]               // Y = 1 + t
        p <- 8
        go to exm0t
exm0:   a -> b[w]
        a + b -> a[w]
exm0t:  c - 1 -> c[p]               // counted down before each factor
        if no carry go to exm0
        p + 1 -> p
        go to exm1t
exm1:   a -> b[w]
        shift right b[w]
        a + b -> a[w]
exm1t:  c - 1 -> c[p]
        if no carry go to exm1
        p + 1 -> p
        go to exm2t
exm2:   a -> b[w]
        shift right b[w]
        shift right b[w]
        a + b -> a[w]
exm2t:  c - 1 -> c[p]
        if no carry go to exm2
        p + 1 -> p
        go to exm3t
exm3:   a -> b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        a + b -> a[w]
exm3t:  c - 1 -> c[p]
        if no carry go to exm3
        p + 1 -> p
        go to exm4t
exm4:   a -> b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        a + b -> a[w]
exm4t:  c - 1 -> c[p]
        if no carry go to exm4
        p + 1 -> p
        go to exm5t
exm5:   a -> b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        a + b -> a[w]
exm5t:  c - 1 -> c[p]
        if no carry go to exm5
        data register 6 -> c
        delayed select rom 2
        go to fin
