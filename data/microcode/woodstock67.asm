// Bring-up microcode, HP-67: Woodstock processor (key-down bit S15) with the
// Classic-face display. Position 15 shows A[0] and 14 shows A[1] when their B digit
// is 0; A[2] = 0 puts a minus in position 1; positions 2..12 show A[13]..A[3] where
// B is 0 and nothing where B is 1.
start:  clear registers
        0 -> c[w]
        p <- 13
        load constant {M1}
        load constant {M2}
        c -> a[w]                // A[2] = 0: minus sign
        jsb ones
        p <- 13
        load constant 0          // show the model number
        load constant 0
        b exchange c[w]
        display on
idle:   if s15 = 1
        then go to got
        go to idle
got:    0 -> a[w]
        keys -> a                // A[2], A[1] = the key code
        shift right a[w]         // to A[1], A[0]
        a exchange c[w]
        p <- 2
        load constant 1          // A[2] = 1: no sign
        c -> a[w]
        jsb ones
        p <- 1
        load constant 0
        load constant 0
        b exchange c[w]
        display on
wait:   if s15 = 1               // hold the code until the key is released
        then go to wait
        go to idle
// C = 1 in every digit.
ones:   0 -> c[w]
        p <- 13
one1:   load constant 1
        if p # 13
        then go to one1
        return
