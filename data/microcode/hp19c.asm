// Bring-up microcode, HP-19C: keys arrive through the type-ahead queue, read at
// data address 255. Positions 1..13 show A[13]..A[1]; A = 15 is blank, and A = 9
// over B = 2 shows a minus sign.
start:  clear registers
        hexadecimal
        0 -> c[w]
        c - 1 -> c[w]            // F in every digit: blank
        p <- 13
        load constant 9          // minus sign
        load constant {M1}
        load constant {M2}
        c -> a[w]
        decimal
        0 -> c[w]
        p <- 13
        load constant 2
        b exchange c[w]
        display on
idle:   test key queue
        if s3 = 1
        then go to got
        go to idle
got:    0 -> c[w]
        p <- 1
        load constant 15
        load constant 15
        c -> data address        // 255: the key queue
        data register -> c       // C[2], C[1] = the key code in decimal digits
        hexadecimal
        0 -> a[w]
        a - 1 -> a[w]
        decimal
        p <- 2
        c -> a[wp]               // A[2], A[1]: the two rightmost positions
        0 -> b[w]
        display on
        go to idle
