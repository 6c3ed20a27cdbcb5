// HP-55 page 0, after the digit block (p0_keys_digits.asm of the core): the rest of
// the key table, the stack keys and power-on.

krcp:   delayed select rom 3
        go to rcp
ksqrt:  delayed select rom 3
        go to sqrt
kln:    delayed select rom 4
        go to ln

        org $081
        go to kdiv
        go to kd0
        go to kpt
        go to kerr                  // R/S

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

kpow:   delayed select rom 6
        go to pow
klog:   delayed select rom 6
        go to log
// Keys whose function this model's firmware does not have blink the display.
kerr:   delayed select rom 2
        go to err
// Prefix keys and the register keys wait on page 15 for the key that completes them.
kpf1:   delayed select group 1
        delayed select rom 7
        go to pf1
kpf2:   delayed select group 1
        delayed select rom 7
        go to pf2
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
