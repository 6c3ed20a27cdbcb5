// HP-70 firmware, page 0: the idle loop and the first rows of the HP-70 key table, on
// the HP-35 core; the core's p0_keys_digits.asm places the digit block, this model's
// p0_keys_tail.asm the rest. Prefix keys and register digits are read on page 15.
//
// Registers while idle: C is X, D E F are Y Z T, M is the memory (STO/RCL),
// A and B hold the display (A the digits, B the mask: 9 blank, 2 point, 0 shown).
// Status bits: S0 key down (hardware), S1 number entry in progress, S2 the next
// entry overwrites X instead of lifting the stack, S3 point typed, S4 exponent
// being typed, S5 error (the display blinks until the next key; inside a function:
// its next step takes the unrounded result), S6 a function goes on after an
// arithmetic result, S11 ARC pressed, the others work bits of the functions.
// Data registers 2..9 hold the functions' intermediate values.
// Only one return address exists: subroutines never call subroutines.

        org $000
pwron:  go to pwr1                   // the reset has cleared every register and bit
idle:   display on
iw1:    if s0 = 1                   // wait until the key of the last command is up
        then go to iw1
iw2:    if s0 = 1
        then go to kdisp
        go to iw2
kdisp:  keys -> rom address         // the key code is the address of its table entry
lift:   if s2 = 1                   // push X unless the last command asked for overwrite
        then go to lift1
        c -> stack
lift1:  return

// Key table: a key's code is row * 16 + column on the face (see the <70> section).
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
        go to kerr                  // %
        go to kerr                  // DAYS
        go to kerr                  // ACC
        go to kxy                   // X<>Y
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
        go to krdn                  // RDN
        go to ksto                  // STO
        go to krcl                  // RCL
        go to kclr                  // CLR
        go to krcp                  // 1/X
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
