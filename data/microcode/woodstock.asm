// Bring-up microcode, Woodstock processor with the 12-position Woodstock display
// (key-down bit S15). Positions 1..12 show A[13]..A[2]; a B digit of 2 blanks its
// position, and A = 9 over B = 2 shows a minus sign.
start:  clear registers
        0 -> c[w]
        p <- 13
        load constant 9          // minus sign in position 1
        load constant {M1}
        load constant {M2}
        c -> a[w]
        jsb twos
        p <- 12
        load constant 0          // show the model number
        load constant 0
        b exchange c[w]
        display on
idle:   if s15 = 1
        then go to got
        go to idle
got:    0 -> a[w]
        keys -> a                // A[2], A[1] = the key code
        shift left a[w]          // to A[3], A[2]: the two rightmost positions
        jsb twos
        p <- 3
        load constant 0
        load constant 0
        b exchange c[w]
        display on
wait:   if s15 = 1               // hold the code until the key is released
        then go to wait
        go to idle
// C = 2 in digits 13..2 (blank), 0 in digits 1 and 0.
twos:   0 -> c[w]
        p <- 13
two1:   load constant 2
        if p # 1
        then go to two1
        return
