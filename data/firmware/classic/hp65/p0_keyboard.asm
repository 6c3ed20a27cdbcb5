// HP-65 firmware, page 0: power-on, the idle loop, the HP-65 key table and the stack
// keys, on the HP-35 core. The HP-65's key codes run from 1 to 53, so the table fills
// the start of the page and the idle loop sits in its gaps. A to E run their
// functions of a calculator without a program: 1/x, square root, y^x, R down, x<>y.
// Prefix keys and register digits are read on page 15.
// Registers and status bits as on the HP-35 (see its page 0).

        org $000
pwron:  go to pwr1                  // the reset has cleared every register and bit
        go to krcp                  // A: 1/x
        go to ksqrt                 // B: square root
        go to kpow                  // C: y^x
        go to krdn                  // D: R down
        go to kxy                   // E: x<>y
        go to kpf1                  // F
        go to kpf2                  // F-1
        go to kpsto                 // STO
        go to kprcl                 // RCL
kdisp:  keys -> rom address         // the key code is the address of its table entry
lift:   if s2 = 1                   // push X unless the last command asked for overwrite
        then go to lift1
        c -> stack
lift1:  return
        no operation

        org $010
        go to kpf3                  // G
        go to kerr                  // GTO
        go to kerr                  // LBL
        go to kerr                  // RTN
        go to kerr                  // SST
        go to kerr                  // DSP
        go to kent                  // ENTER
        go to kchs
        go to keex
        go to kclx
idle:   display on
iw1:    if s0 = 1                   // wait until the key of the last command is up
        then go to iw1
iw2:    if s0 = 1
        then go to kdisp
        go to iw2

        org $020
        go to ksub
        go to kd7
        go to kd8
        go to kd9
        go to kadd
        go to kd4
        go to kd5
        go to kd6
        go to kmul
        go to kd1
kadd:   delayed select rom 3
        go to add
ksub:   delayed select rom 3
        go to sub
kmul:   delayed select rom 3
        go to mul

        org $030
        go to kd2
        go to kd3
        go to kdiv
        go to kd0
        go to kpt
        go to kerr                  // R/S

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
kd6:    c exchange m2
        0 -> c[s]
        go to ic6
kd5:    c exchange m2
        0 -> c[s]
        go to ic5
kd4:    c exchange m2
        0 -> c[s]
        go to ic4
kd3:    c exchange m2
        0 -> c[s]
        go to ic3
kd2:    c exchange m2
        0 -> c[s]
        go to ic2
kd1:    c exchange m2
        0 -> c[s]
        go to ic1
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
ic1:    c + 1 -> c[s]
ic0:    delayed select rom 1
        go to digit
kpt:    delayed select rom 1
        go to point
kchs:   delayed select rom 1
        go to chs
keex:   delayed select rom 1
        go to eex
kdiv:   delayed select rom 3
        go to div
krcp:   delayed select rom 3
        go to rcp
ksqrt:  delayed select rom 3
        go to sqrt
kpow:   delayed select rom 6
        go to pow

// Stack keys.
kent:   c -> stack
        0 -> s1
        1 -> s2
        go to kend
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
kpi:    jsb lift
        0 -> c[w]
        p <- 12
        load constant 3
        load constant 1
        load constant 4
        load constant 1
        load constant 5
        load constant 9
        load constant 2
        load constant 6
        load constant 5
        load constant 4
opend0: delayed select rom 2
        go to opend

// Keys whose function this firmware does not have blink the display.
kerr:   delayed select rom 2
        go to err
// Prefix keys and the register keys wait on page 15 for the key that completes them.
kpf1:   delayed select group 1
        delayed select rom 7
        go to pf1
kpf2:   delayed select group 1
        delayed select rom 7
        go to pf2
kpf3:   delayed select group 1
        delayed select rom 7
        go to pf3
kpsto:  delayed select group 1
        delayed select rom 7
        go to psto
kprcl:  delayed select group 1
        delayed select rom 7
        go to prcl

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
