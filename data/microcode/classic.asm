// Bring-up microcode, Classic processor (14-digit registers, key-down bit S0).
// The display is filled from the right: digit 0 at the right edge; a B digit
// with its 8-bit set blanks its digit, so B holds 9 wherever nothing is shown.
start:  clear registers
        0 -> c[w]
        p <- 13
        load constant 9          // mantissa sign: minus
        load constant {M1}
        load constant {M2}
        c -> a[w]
        0 -> c[w]
        0 - c - 1 -> c[w]        // nines: every digit blank ...
        p <- 13
        load constant 0          // ... except the sign and the model number
        load constant 0
        load constant 0
        b exchange c[w]
        display on
idle:   if s0 = 1
        then go to got
        go to idle
got:    0 -> a[w]
        keys -> a                // A[2], A[1] = the key code
        shift right a[w]         // to A[1], A[0]: the two rightmost digits
        0 -> c[w]
        0 - c - 1 -> c[w]
        p <- 1
        load constant 0
        load constant 0
        b exchange c[w]          // only digits 1 and 0 are shown
        display on
wait:   if s0 = 1                // hold the code until the key is released
        then go to wait
        go to idle
