// HP-35 firmware, page 0: the first rows of the key table, after the idle loop of
// p0_idle.asm. The digit block follows in p0_keys_digits.asm; the rest of the table,
// the stack keys and the power-on display in p0_keys_tail.asm.

// Key table: a key's code is row * 16 + column on the face (see the <35> section).
        org $011
        go to kpow                  // x^y
        go to klog
        go to kln
        go to kexp                  // e^x
        go to kclr
// Digit keys: the digit is counted into C[13] (X waits in M2) for the entry code.
kd9:    c exchange m2
        0 -> c[s]
        go to ic9
kd8:    c exchange m2
        0 -> c[s]
        go to ic8
kd7:    c exchange m2
        0 -> c[s]
        go to ic7
        no operation
        no operation

        org $021
        go to ksqrt
        go to karc
        go to ksin
        go to kcos
        go to ktan
kd6:    c exchange m2
        0 -> c[s]
        go to ic6
kd5:    c exchange m2
        0 -> c[s]
        go to ic5
kd4:    c exchange m2
        0 -> c[s]
        go to ic4
        no operation
        no operation

        org $031
        go to krcp                  // 1/x
        go to kxy                   // x<>y
        go to krdn
        go to ksto
        go to krcl
kd3:    c exchange m2
        0 -> c[s]
        go to ic3
kd2:    c exchange m2
        0 -> c[s]
        go to ic2
kd1:    c exchange m2
        0 -> c[s]
        go to ic1
        no operation
        no operation
