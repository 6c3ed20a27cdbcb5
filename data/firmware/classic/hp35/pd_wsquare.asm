// HP-35 firmware, page 13 (group 1), after the small angles: w = sqrt(1 - v^2) of
// arc sin and arc cos, in fixed point all through, and the vector for the turns of
// page 11. t = |v| with units at digit 12: 1 - t is exact there, so w^2 =
// (1 - t)(1 + t) is one product; the multiplier is 1 + t up to one half, above it
// 1 - t scaled by 10^2m into 0.1 .. 10 (few digits when t is near 1). The root is
// taken digit by digit from that product and is w 10^m. Arc cos of a v so near 1
// that w is below 0.0175 is arc sin w, from w in fixed point.

        org $d91
aroot:  c -> a[w]                   // C: |v| <= 1
        0 -> a[x]
        if c[xs] = 0
        then go to ar3
ar2:    shift right a[w]            // shifted by -e, no further than to zero
        c + 1 -> c[x]
        if no carry go to ar2b
        go to ar3
ar2b:   if a[w] # 0
        then go to ar2
ar3:    a exchange c[w]
        c -> data register 8        // t
        0 -> a[w]
        p <- 12
        a + 1 -> a[p]
        a + c -> c[w]
        c exchange m2               // 1 + t
        data register 8 -> c
        a - c -> a[w]               // 1 - t
        0 -> c[w]
        p <- 11
        load constant 5
        if a >= c[w]
        then go to arlo
        0 -> c[w]
        if a[w] # 0
        then go to ar4
        go to sq4                   // |v| = 1: w = 0
ar4:    p <- 11                     // t > 0.5
        load constant 1
        b exchange c[w]             // B: 0.1
        0 -> c[w]                   // C[x] counts -m
ar4a:   if a >= b[w]
        then go to ar5
        c - 1 -> c[x]
        shift left a[w]
        shift left a[w]
        go to ar4a
ar5:    c exchange m2               // M2: -m; C: 1 + t, the multiplicand
        b exchange c[w]
        a exchange c[w]             // C: (1 - t) 10^2m, the multiplier
        go to arpr
arlo:   a -> b[w]                   // t <= 0.5: 1 - t the multiplicand, m = 0
        0 -> c[w]
        c exchange m2               // C: 1 + t, the multiplier
arpr:   p <- 1                      // (digit 0 is zero but for the tiny t of arc
                                    // cos; the partial sums stay below 100)
        jsb umul
// The root of P (below 20, units at digit 12; A: P / 10): the remainder starts as
// half of P and gives up r + (k + 1/2) u for the k-th try of the digit u; C holds
// the root so far, the digit being tried and the half unit below it.
arsq:   a exchange c[w]
        c -> data register 7        // P / 10, for arc cos near 1
        a exchange c[w]
        a -> b[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        0 -> c[w]
        p <- 11
        load constant 5
        p <- 12
        go to sq2
sq3:    c + 1 -> c[p]
sq2:    a - c -> a[w]
        if no carry go to sq3
        a + c -> a[w]
        if p = 1
        then go to sq4
        shift left a[w]
        p - 1 -> p                  // the half unit one digit down
        shift right c[wp]
        go to sq2
sq4:    a exchange c[w]             // A: the root, rounded by the half unit left
        m2 -> c                     // C[x]: -m
        if s3 = 0
        then go to arv
        if s10 = 1
        then go to arv
        c + 1 -> c[x]               // arc cos, v > 0: is w below 0.0175?
        c + 1 -> c[x]
        if c[xs] # 0
        then go to arser
        if c[x] # 0
        then go to arv3
        p <- 12
        load constant 1
        load constant 7
        load constant 5
        if a >= c[w]
        then go to arv3
arser:  a exchange c[w]             // arc sin w
        go to usml
arv3:   c - 1 -> c[x]
        c - 1 -> c[x]
arv:    delayed select rom 3        // the vector (page 11)
        go to vsel
