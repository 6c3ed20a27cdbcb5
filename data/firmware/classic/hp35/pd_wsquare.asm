// HP-35 firmware, page 13 (group 1), after the series: w^2 = 1 - v^2 for arc sin
// and arc cos as (1 - t)(1 + t), t = |v| in fixed point (units at digit 12): 1 - t
// is exact there, and 1 + t is the multiplier with all its digits, so one product
// takes the place of a subtraction, an addition and a multiplication of the
// arithmetic. The product goes to "fin" as the step before the square root
// (S9 and S4 set, as page 12 expects).

        org $d60
aroot:  c -> a[w]                   // C: |v| <= 1
        0 -> a[s]
        0 -> a[x]
        if c[xs] = 0
        then go to ar3
ar2:    shift right a[w]            // shifted by -e, no further than to zero
        c + 1 -> c[x]
        if no carry go to ar2b
        go to ar3
ar2b:   if a[w] # 0
        then go to ar2
ar3:    0 -> c[w]
        p <- 12
        load constant 1
        a + c -> c[w]
        c exchange m2               // 1 + t
        0 -> c[w]
        p <- 12
        load constant 1
        a - c -> c[w]
        0 - c -> c[w]               // 1 - t
        c -> a[w]
        0 -> c[w]                   // C[x]: the power of ten taken out of 1 - t
        if a[w] # 0
        then go to ar4
        go to ar6                   // |v| = 1: w = 0
ar4:    p <- 12
ar4a:   if a[p] # 0
        then go to ar5
        c - 1 -> c[x]
        shift left a[w]
        go to ar4a
ar5:    a -> b[w]                   // (1 - t) 10^k, the multiplicand, below 10
        c exchange m2               // 1 + t, the multiplier; M2: the exponent -k
        0 -> a[w]
        p <- 0
ar5a:   c - 1 -> c[p]               // (the partial sums stay below 100)
        if no carry go to ar5c
ar5b:   if p = 12
        then go to ar5d
        p + 1 -> p
        shift right a[w]
        go to ar5a
ar5c:   a + b -> a[w]
        c - 1 -> c[p]
        if no carry go to ar5c
        go to ar5b
ar5d:   m2 -> c
ar6:    1 -> s9
        1 -> s4
        1 -> s6
        1 -> s8
        delayed select group 0
        delayed select rom 2
        go to fin
