// HP-70 firmware, page 0: power-on, the idle loop, the HP-70 key table and the stack
// keys, on the HP-35 core. Prefix keys and register digits are read on page 15.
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

        org $041
        go to kent
        go to kchs
        go to keex
        go to kclx
kd0:    c exchange m2
        0 -> c[s]
        go to ic0
ic9:    c + 1 -> c[s]
ic8:    c + 1 -> c[s]
ic7:    c + 1 -> c[s]
ic6:    c + 1 -> c[s]
ic5:    c + 1 -> c[s]
ic4:    c + 1 -> c[s]
ic3:    c + 1 -> c[s]
ic2:    c + 1 -> c[s]
        go to ic1

        org $051
        go to ksub
        go to kd7
        go to kd8
        go to kd9
ic1:    c + 1 -> c[s]
ic0:    delayed select rom 1
        go to digit
kpt:    delayed select rom 1
        go to point
kchs:   delayed select rom 1
        go to chs
keex:   delayed select rom 1
        go to eex
        no operation

        org $061
        go to kadd
        go to kd4
        go to kd5
        go to kd6
kadd:   delayed select rom 3
        go to add
ksub:   delayed select rom 3
        go to sub
kmul:   delayed select rom 3
        go to mul
kdiv:   delayed select rom 3
        go to div
        no operation
        no operation
        no operation

        org $071
        go to kmul
        go to kd1
        go to kd2
        go to kd3
krcp:   delayed select rom 3
        go to rcp

        org $081
        go to kdiv
        go to kd0
        go to kpt
        go to kpow                  // Y^X

// Stack keys.
kent:   c -> stack
        0 -> s1
        1 -> s2
        go to kend
kclr:   0 -> c[w]                   // the memory is kept
        c -> stack
        c -> stack
        c -> stack
kclx:   0 -> c[w]
        0 -> s1
        1 -> s2
kend:   delayed select rom 2
        go to fmt
kxy:    stack -> a
        c -> stack
        a exchange c[w]
        go to opend0
krdn:   rotate down
        go to opend0
ksto:   c exchange m
        m -> c
        go to opend0
krcl:   jsb lift
        m -> c
        go to opend0
opend0: delayed select rom 2
        go to opend

kpow:   delayed select rom 6
        go to pow
// Keys whose function this model's firmware does not have blink the display.
kerr:   delayed select rom 2
        go to err
// Prefix keys and the register keys wait on page 15 for the key that completes them.
kpf1:   delayed select group 1
        delayed select rom 7
        go to pf1

// Power-on display "0."; a key held since power-on counts.
pwr1:   0 -> c[w]
        0 - c - 1 -> c[w]
        p <- 12
        load constant 2
        0 -> c[s]
        b exchange c[w]
        0 -> c[w]
        display on
        go to iw2
