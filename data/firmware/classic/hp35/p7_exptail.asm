// HP-35 firmware, page 7: the products of e^x.

        org $700
// r'^2 / 2 by the first digit d of r' (at 10^-6): (d + 1/2)^2 / 2 10^-12, to the
// unit d (d + 1) / 2 10^-12. "a -> rom address" jumps here by d.
exsqt:  go to exs0
        go to exs1
        go to exs2
        go to exs3
        go to exs4
        go to exs5
        go to exs6
        go to exs7
        go to exs8
        go to exs9
// A: the rest r' < 10^-5 with units at digit 12, P 7; C: the counts, q_4 at digit
// 8, q_3 at 9, q_0 to q_2 at 10..12, k at 13; n in data register 6.
exsq:   0 -> c[wp]
        a -> b[w]                   // B: r'
        shift right a[w]
        shift right a[w]
        shift right a[w]
        shift right a[w]
        shift right a[w]            // A[1]: d, A[2]: 0
        a -> rom address
exs1:   p <- 0
        load constant 1
        go to exs0
exs2:   p <- 0
        load constant 3
        go to exs0
exs3:   p <- 0
        load constant 6
        go to exs0
exs4:   p <- 1
        load constant 1
        go to exs0
exs5:   p <- 1
        load constant 1
        load constant 5
        go to exs0
exs6:   p <- 1
        load constant 2
        load constant 1
        go to exs0
exs7:   p <- 1
        load constant 2
        load constant 8
        go to exs0
exs8:   p <- 1
        load constant 3
        load constant 6
        go to exs0
exs9:   p <- 1
        load constant 4
        load constant 5
exs0:   a exchange b[w]
        p <- 7
        a + c -> a[wp]              // t = r' + r'^2 / 2
// Y = 1 + t times e^(10^-5) k times, then (1 + 10^-j) q_j times. e^(10^-5) first,
// while Y is still 1 + t: with units at digit 13, Y gains an addend
// Y (e^(10^-5) - 1) = (1 + t) 10^-5 + 5 10^-11 a factor, which itself grows by
// Y 10^-10 = 10^-10 (to 10^-14) a factor.
exmul:  c exchange m2
        m2 -> c                     // M2: the counts
        0 -> c[m]
        0 -> c[x]                   // C: k alone, at digit 13
        p <- 12
        load constant 1
        p <- 6
        load constant 5
        p <- 12
        a + c -> c[wp]              // k and 1 + t + 5 10^-6, units at digit 12
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]
        shift right c[wp]           // k and the addend, units at digit 13
        shift left a[w]
        a + 1 -> a[s]               // A: Y = 1 + t, units at digit 13
        go to exm5t                 // (digit 13 of the sums: the count's, not Y's)
exm5:   a + c -> a[wp]
        c + 1 -> c[m]
exm5t:  c - 1 -> c[s]
        if no carry go to exm5
        shift right a[w]            // units at digit 12
        m2 -> c
// The other factors Y + Y 10^-j with their shifts written out: j = 4 and 3 (their
// counts at digits 8 and 9), then j = 0, 1, 2 (digits 10..12).
        p <- 8
        go to exm4t
exm4:   a -> b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        shift right b[w]
        a + b -> a[w]
exm4t:  c - 1 -> c[p]               // counted down before each factor
        if no carry go to exm4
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
        go to exm0t
exm0:   a -> b[w]
        a + b -> a[w]
exm0t:  c - 1 -> c[p]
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
        data register 6 -> c
        delayed select rom 2
        go to fin
