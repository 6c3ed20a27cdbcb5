// Bring-up microcode, HP-10: keys arrive through the type-ahead queue, read at
// data address 255. Positions 1..12 show A[11]..A[0]; 15 is blank, 13 a minus.
start:  clear registers
        hexadecimal
        0 -> c[w]
        c - 1 -> c[w]            // F in every digit: blank
        p <- 11
        load constant 13         // minus sign
        load constant {M1}
        load constant {M2}
        c -> a[w]
        decimal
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
        shift right c[w]         // to C[1], C[0]
        hexadecimal
        0 -> a[w]
        a - 1 -> a[w]
        decimal
        p <- 1
        c -> a[wp]               // the two rightmost positions
        display on
        go to idle
