// HP-70 firmware, page 15 (group 1): prefix keys and register digits.
// A prefix key sets its bits and waits here for the next key, which jumps through
// this page's table (a key's code is its address). S8, S9, S10 are work bits of
// the functions, clear between keys: every way out of this page clears them again.
// SHIFT then 1/X: square root.
// Every other key after a prefix blinks the display.

        org $f11
        go to xerr                  // N
        go to xerr                  // I
        go to xerr                  // PMT
        go to xerr                  // PV
        go to xerr                  // FV
pwait:  if s0 = 1                   // the prefix key comes up, the next goes down
        then go to pwait
pw2:    if s0 = 1
        then go to pw3
        go to pw2
pw3:    keys -> rom address         // this page's table
pf1:    0 -> s8                     // first shift: S10
        0 -> s9
        1 -> s10
        go to pwait
        org $f21
        go to pf1                   // SHIFT
        go to xerr                  // %
        go to xerr                  // DAYS
        go to xerr                  // ACC
        go to xerr                  // X<>Y
pbits:  0 -> s8                     // the functions expect these bits clear
        0 -> s9
        0 -> s10
        return
xerr:   jsb pbits
        delayed select group 0
        delayed select rom 2
        go to err
        org $f31
        go to xerr                  // RDN
        go to xerr                  // STO
        go to xerr                  // RCL
        go to xerr                  // CLR
        go to xsqrt                 // 1/X
xsqrt:  jsb pbits
        delayed select group 0
        delayed select rom 3
        go to sqrt
        org $f41
        go to xerr                  // ENTER
        go to xerr                  // CHS
        go to xerr                  // EEX
        go to xerr                  // CLX
        org $f51
        go to xerr                  // -
        go to xerr                  // 7
        go to xerr                  // 8
        go to xerr                  // 9
        org $f61
        go to xerr                  // +
        go to xerr                  // 4
        go to xerr                  // 5
        go to xerr                  // 6
        org $f71
        go to xerr                  // *
        go to xerr                  // 1
        go to xerr                  // 2
        go to xerr                  // 3
        org $f81
        go to xerr                  // /
        go to xerr                  // 0
        go to xerr                  // .
        go to xerr                  // Y^X
