// Bring-up microcode, HP-01: 12-digit registers (P 0..11), key-down bit S0. The
// watch shows digits 11..3 of data register 0: 0..9, 10 a point, 11 a minus,
// 12 a colon, anything else blank.
start:  clear registers
        hexadecimal
        0 -> c[w]
        c - 1 -> c[w]            // F in every digit: blank
        p <- 11
        load constant 11         // minus sign
        load constant {M1}
        load constant {M2}
        decimal
        c -> data register 0
        display on
idle:   if s0 = 1
        then go to got
        go to idle
got:    hexadecimal
        0 -> c[w]
        c - 1 -> c[w]
        0 -> a[w]
        keys -> a                // A[2], A[1] = the key code
        shift left a[w]
        shift left a[w]          // to A[4], A[3]
        p <- 4
        a exchange c[wp]         // C[4], C[3]: the two rightmost positions
        decimal
        c -> data register 0
        display on
wait:   if s0 = 1                // hold the code until the key is released
        then go to wait
        go to idle
