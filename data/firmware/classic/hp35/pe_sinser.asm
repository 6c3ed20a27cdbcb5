// HP-35 firmware, page 14 (group 1): sine and tangent of angles below 0.1 degree
// by their series, a = phi pi / 180: sin = a (1 - a^2 / 6), tan = a (1 + a^2 / 3),
// and with S2 the tangent of the complement, 1 / tan = (1 - a^2 / 3) / a (the next
// terms are below 10^-13 of them), in steps of the arithmetic noted in
// S9 and S3 (S1 marks this function): 00 a, 10 a^2, 11 a^2 / 6 or a^2 / 3,
// 01 1 -+ that.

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
        c -> a[w]
        0 -> c[w]                   // pi / 180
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
        load constant 2
        c - 1 -> c[x]
        c - 1 -> c[x]
        go to ssmul
sscont: if s9 = 1
        then go to ssc2
        if s3 = 1
        then go to ssc4
        c -> data register 4        // a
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
ssc3:   if s2 = 1                   // 1 - a^2 / 6, 1 + a^2 / 3, or for the
        then go to ssc3s            // cotangent 1 - a^2 / 3
        if s4 = 1
        then go to ssc3t
ssc3s:  0 - c - 1 -> c[s]
ssc3t:  0 -> a[w]
        p <- 12
        a + 1 -> a[p]
        0 -> s9
        1 -> s6
        1 -> s8
        delayed select group 0
        delayed select rom 3
        go to ad0
ssc4:   c -> a[w]                   // times a (the cotangent: divided by a)
        data register 4 -> c
        0 -> s1
        0 -> s3
        0 -> s4
        if s2 = 1
        then go to ssc5
        delayed select group 0
        delayed select rom 3
        go to mul1
ssc5:   0 -> s2
        delayed select group 0
        delayed select rom 3
        go to dv1
ssmul:  1 -> s6
        1 -> s8
        delayed select group 0
        delayed select rom 3
        go to mul1
