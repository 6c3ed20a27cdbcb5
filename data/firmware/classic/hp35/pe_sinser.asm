// HP-35 firmware, page 14 (group 1): sine and tangent of angles below 0.1 degree
// by their series, a = phi pi / 180: sin = a (1 - a^2 / 6), tan = a (1 + a^2 / 3),
// and with S2 the tangent of the complement, 1 / tan = (1 - a^2 / 3) / a (the next
// terms are below 10^-13 of them), in steps of the arithmetic noted in
// S9 and S3 (S1 marks this function): 00 a, 10 a^2, 11 a^2 / 6 or a^2 / 3,
// 01 a a^2 / k or 1 - a^2 / 3; page 10 ends them. Then the counting of the steps
// of the vector turns.

        org $e00
sser:   0 -> c[w]                   // phi (units at digit 12) as a floating number
        if a[w] # 0
        then go to ss0
        0 -> s10                    // sin 0 = tan 0 = 0
        0 -> s3
        0 -> s4
        delayed select group 0
        delayed select rom 2
        go to opend
ss0:    p <- 12
ss1:    if a[p] # 0
        then go to ss2
        c - 1 -> c[x]
        shift left a[w]
        go to ss1
ss2:    a exchange c[m]
sserf:  if s10 = 0                  // (small x comes here as a floating number)
        then go to ss3
        0 - c - 1 -> c[s]
ss3:    0 -> s10
        0 -> s3
        0 -> s9
        1 -> s1
        c - 1 -> c[x]               // a = x pi / 180, pi / 180 with thirteen digits
        c - 1 -> c[x]               // and a kept unrounded
        a exchange c[w]
        0 -> c[w]
        p <- 12
        load constant 1
        load constant 7
        load constant 4
        load constant 5
        load constant 3
        load constant 2
        load constant 9
        load constant 2
        load constant 5
        load constant 1
        load constant 9
        load constant 9
        load constant 4
        b exchange c[w]
        a exchange c[w]
        1 -> s5
        1 -> s6
        1 -> s8
        delayed select group 0
        delayed select rom 3
        go to mulx
sscont: if s9 = 1
        then go to ssc2
        if s3 = 1
        then go to ssc4
        a exchange c[w]             // a: all its digits in data register 9, ten of
        c -> data register 9        // them in 4
        a exchange c[w]
        a exchange c[m]
        c -> data register 4
        c -> a[w]
        1 -> s9
        go to ssmul
ssc2:   if s3 = 1
        then go to ssc3
        c -> a[w]                   // a^2 / 6, or a^2 / 3 for the tangent
        0 -> c[w]
        p <- 12
        if s4 = 1
        then go to ssc2t
        load constant 1
        load constant 6
        load constant 6
        load constant 6
        load constant 6
        load constant 6
        load constant 6
        load constant 6
        load constant 6
        load constant 7
        go to ssc2a
ssc2t:  load constant 3
        load constant 3
        load constant 3
        load constant 3
        load constant 3
        load constant 3
        load constant 3
        load constant 3
        load constant 3
        load constant 3
ssc2a:  c - 1 -> c[x]
        1 -> s3
        go to ssmul
ssc3:   if s2 = 1
        then go to ssc3s
        0 -> s9                     // sin, tan: a (1 -+ a^2 / k) as a -+ a a^2 / k
        delayed select rom 2        // (page 10), so that the rounding of 1 -+ a^2 / k
        go to sxp                   // does not reach the result
ssc3s:  0 - c - 1 -> c[s]           // the cotangent: 1 - a^2 / 3
        0 -> a[w]
        p <- 12
        a + 1 -> a[p]
        0 -> s9
        1 -> s6
        1 -> s8
        delayed select group 0
        delayed select rom 3
        go to ad0
ssc4:   0 -> s1                     // a -+ a^2 / k, or the cotangent (1 - a^2 / 3)
        0 -> s3                     // divided by a, with all the digits of a (page 10)
        delayed select rom 2
        go to sfin
ssmul:  1 -> s6
        1 -> s8
        delayed select group 0
        delayed select rom 3
        go to mul1

// The steps of the vector turns, counted out of phi (A, degrees, units at digit 12;
// doubled for the tangent, whose vector turns by the whole angle): a half turn of
// 90 when phi >= 45 (S9), then b_j = 2 atan(10^-j), j = 1..5, each as often as it
// goes into phi plus a bias of 4 b_1 + 5 (b_2 + .. + b_5). Counting k subtractions
// from a digit that starts at 5 (level 1) or 4 leaves n_j mod 10 in digit 13 of
// data register 3 + j, where n_j = k - 5 or k - 6 is the signed number of turns,
// -5..4: no level turns more than five times. The rest, 0 <= r < b_5, stays in A.
tcount: 0 -> s9
        if s4 = 0
        then go to tc0
        a exchange c[w]
        c + c -> c[w]
        c -> a[w]
tc0:    0 -> c[w]
        p <- 13
        load constant 4
        load constant 5
        if a >= c[w]
        then go to tc1
        go to tc2
tc1:    1 -> s9                     // phi - 90, below zero until the bias is in
        0 -> c[w]
        p <- 13
        load constant 9
        a - c -> a[w]
tc2:    0 -> c[w]                   // the bias
        p <- 13
        load constant 5
        load constant 2
        load constant 0
        load constant 5
        load constant 0
        load constant 1
        load constant 1
        load constant 5
        load constant 0
        load constant 3
        load constant 8
        load constant 2
        load constant 5
        a + c -> a[w]
        0 -> c[w]                   // b_1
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
        jsb tcnt1
        c -> data register 4
        0 -> c[w]                   // b_2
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
        load constant 6
        load constant 7
        jsb tcnt
        c -> data register 5
        0 -> c[w]                   // b_3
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
        load constant 2
        load constant 9
        jsb tcnt
        c -> data register 6
        0 -> c[w]                   // b_4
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
        load constant 4
        jsb tcnt
        c -> data register 7
        0 -> c[w]                   // b_5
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
        jsb tcnt
        c -> data register 8
        delayed select rom 1
        go to tinit
// Counts b_j (C) out of A into digit 13 of C.
tcnt1:  b exchange c[w]
        p <- 13
        load constant 5
        go to tcn1
tcnt:   b exchange c[w]
        p <- 13
        load constant 4
tcn1:   c + 1 -> c[s]               // counted before each subtraction, the one that
        a - b -> a[w]               // borrows too
        if no carry go to tcn1
        a + b -> a[w]
        return
