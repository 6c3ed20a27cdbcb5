// HP-35 firmware, page 2: the end of every command (display formatting), the error
// display and the common finish of the arithmetic results.

        org $200
// A command has left its result in X: entry ends, the next entry lifts the stack.
opend:  0 -> s1
        0 -> s2
        0 -> s11
// X (C) into the display registers A and B. Ten digits at most, trailing zeros
// blank; a number that does not fit in ten digit cells without losing a digit is
// shown in scientific form. C is kept (in M2 while the mask is built in C).
fmt:    0 -> a[w]
        a + c -> a[w]
        c exchange m2
        0 -> c[w]
        0 - c - 1 -> c[w]           // every cell blank ...
        0 -> c[s]                   // ... but the sign
        if a[xs] # 0
        then go to fmneg
        p <- 1
        if a[p] # 0
        then go to fmsci
        p <- 12                     // 1 <= |x| < 10^10: digits before the point
fx1:    if a[x] # 0
        then go to fx2
        go to fx3
fx2:    0 -> c[p]
        a - 1 -> a[x]
        p - 1 -> p
        go to fx1
fx3:    load constant 2
fx4:    if p = 2                    // digits after the point while any is not zero
        then go to fmdone
        if a[wp] # 0
        then go to fx5
        go to fmdone
fx5:    0 -> c[p]
        p - 1 -> p
        go to fx4
fmneg:  p <- 3                      // |x| < 1: "0.00ddd" when no digit drops off
fn1:    if a[p] # 0
        then go to fmsci
        shift right a[m]
        a + 1 -> a[x]
        if no carry go to fn1
        p <- 12
        go to fx3
fmsci:  c exchange m2
        0 -> a[w]
        a + c -> a[w]
        if a[xs] # 0
        then go to fs0
        go to fs1
fs0:    0 - c -> c[x]               // a negative exponent shows its size and "-"
        a exchange c[x]
        a - 1 -> a[xs]
fs1:    c exchange m2
        0 -> c[x]
        p <- 12
        load constant 2
        p <- 3
fs2:    if a[p] # 0
        then go to fs3
        if p = 11
        then go to fmdone
        p + 1 -> p
        go to fs2
fs3:    0 -> c[p]
        if p = 11
        then go to fmdone
        p + 1 -> p
        go to fs3
fmdone: b exchange c[w]
        m2 -> c
        if s5 = 1
        then go to blink
        delayed select rom 0
        go to idle

// An invalid operation: X is shown blinking until the next key, which then acts.
// The key that caused the error must come up first (S7 notes that it has).
err:    1 -> s5
        0 -> s7
        0 -> s6                     // no function goes on
        0 -> s8
        0 -> s9
        0 -> s3
        go to opend
blink:  display toggle
        c exchange m2
        0 -> c[w]
        p <- 2
        load constant 3
bl1:    if s0 = 1
        then go to bl2
        1 -> s7
        go to bl3
bl2:    if s7 = 1
        then go to blkey
bl3:    c - 1 -> c[x]
        if no carry go to bl1
        c exchange m2
        go to blink
blkey:  c exchange m2
        0 -> s5
        0 -> s7
        display on
        delayed select rom 0
        go to kdisp

// Finish of an arithmetic result: A holds its magnitude with digit 12 the units
// (digit 13 an overflow digit, digits 2..0 guard digits), C[x] its exponent and
// C[s] its sign. Normalises, rounds to ten digits, keeps the exponent in range.
// With S5 and S6 set the normalised thirteen digits go on to the function (A)
// without rounding, the exponent and sign in C.
fin:    if a[w] # 0
        then go to fi1
        0 -> c[w]
        go to fidone
fi1:    p <- 12
        if a[s] # 0
        then go to fi4
fi3:    if a[p] # 0
        then go to fi5
        c - 1 -> c[x]
        shift left a[w]
        go to fi3
fi4:    shift right a[w]
        c + 1 -> c[x]
fi5:    if s5 = 1                   // unrounded, for a function that goes on
        then go to firaw
        c exchange m2
        0 -> c[w]
        p <- 2
        load constant 5
        a + c -> a[w]
        c exchange m2
        if a[s] # 0                 // rounded up to 10: once more
        then go to fi4
        a exchange c[m]
        jsb rng2
fidone: if s6 = 1                   // a function goes on with the result
        then go to fincnt
        go to opend
firaw:  0 -> s5
fincnt: 0 -> s6
        if s8 = 1
        then go to fc8
        delayed select rom 6
        go to pwcont
fc8:    0 -> s8
        delayed select group 1
        delayed select rom 4
        go to arcont

// As rng1 of page 1, for this page.
rng2:   if c[xs] = 0
        then go to rg2ok
        c + 1 -> c[xs]
        if no carry go to rg22
        c - 1 -> c[xs]
        p <- 1
        if c[wp] = 0
        then go to rg2un
rg2ok:  return
rg22:   c + 1 -> c[xs]
        if no carry go to rg2ov
rg2un:  0 -> c[w]
        return
rg2ov:  0 -> c[x]
        0 -> c[m]
        0 - c - 1 -> c[m]
        p <- 1
        load constant 9
        load constant 9
        return
