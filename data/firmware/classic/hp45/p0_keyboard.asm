// HP-45 firmware, page 0: the first rows of the HP-45 key table, after the core's
// idle loop (p0_idle.asm); the core's p0_keys_digits.asm places the digit block, this
// model's p0_keys_tail.asm the rest. Prefix keys and register digits are read on page 15.

// Key table: a key's code is row * 16 + column on the face (see the <45> section).
        org $011
        go to krcp                  // 1/X
        go to kln                   // LN
        go to kexp                  // E^X
        go to kerr                  // FIX
        go to kpf1                  // SHIFT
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
        go to kpow                  // Y^X
        go to klog                  // LOG
        go to ksin                  // SIN
        go to kcos                  // COS
        go to ktan                  // TAN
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
        go to kxy                   // X<>Y
        go to krdn                  // RDN
        go to kpsto                 // STO
        go to kprcl                 // RCL
        go to kerr                  // %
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
