// Bring-up microcode, Spice series: Woodstock processor (key-down bit S15) with
// the 11-position Spice display. Positions 2..11 show A[12]..A[3]; A = 15 over
// B = 0 is blank; B[12] with its 4-bit set puts a minus sign in position 1.
start:  clear registers
        hexadecimal
        0 -> c[w]
        c - 1 -> c[w]            // F in every digit: blank
        p <- 12
        load constant {M1}
        load constant {M2}
        c -> a[w]
        decimal
        0 -> c[w]
        p <- 12
        load constant 4          // minus sign in position 1
        b exchange c[w]
        display on
idle:   if s15 = 1
        then go to got
        go to idle
got:    hexadecimal
        0 -> c[w]
        c - 1 -> c[w]
        a exchange c[w]          // A blank
        keys -> a                // A[2], A[1] = the key code
        shift left a[w]
        shift left a[w]          // to A[4], A[3]: the two rightmost positions
        decimal
        0 -> b[w]
        display on
wait:   if s15 = 1               // hold the code until the key is released
        then go to wait
        go to idle
