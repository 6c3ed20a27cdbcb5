// HP-80 firmware, page 0: the first rows of the HP-80 key table, after the core's
// idle loop (p0_idle.asm); the core's p0_keys_digits.asm places the digit block, this
// model's p0_keys_tail.asm the rest. Prefix keys and register digits are read on page 15.

// Key table: a key's code is row * 16 + column on the face (see the <80> section).
        org $011
        go to kerr                  // N
        go to kerr                  // I
        go to kerr                  // PMT
        go to kerr                  // PV
        go to kerr                  // FV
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
        go to kpf1                  // SHIFT
        go to kerr                  // SOD
        go to kerr                  // DAYS
        go to kerr                  // %
        go to kerr                  // S+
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
        go to ksto                  // STO
        go to krcl                  // RCL
        go to kpow                  // Y^X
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
