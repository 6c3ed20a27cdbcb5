// HP-65 firmware, page 15 (group 1): prefix keys and register digits.
// A prefix key sets its bits and waits here for the next key, which jumps through
// this page's table (a key's code is its address). S8, S9, S10 are work bits of
// the functions, clear between keys: every way out of this page clears them again.
// F (S10) then 1, 2, 3: sine, cosine, tangent; F-1 (S9) then 1, 2, 3: their arcs;
// F then 7: ln, F-1 then 7: e^x; F then 8: log; F then 9: square root; G (S9 and S10)
// then EEX: pi. STO and RCL take a register digit; every digit names the one memory.
// Every other key after a prefix blinks the display.

        org $f01
        go to xerr                  // A
        go to xerr                  // B
        go to xerr                  // C
        go to xerr                  // D
        go to xerr                  // E
        go to pf1                   // F
        go to pf2                   // F-1
        go to psto                  // STO
        go to prcl                  // RCL
pwait:  if s0 = 1                   // the prefix key comes up, the next goes down
        then go to pwait
pw2:    if s0 = 1
        then go to pw3
        go to pw2
pw3:    keys -> rom address         // this page's table
        go to pf3                   // G
        go to xerr                  // GTO
        go to xerr                  // LBL
        go to xerr                  // RTN
        go to xerr                  // SST
        go to xerr                  // DSP
        go to xerr                  // ENTER
        go to xerr                  // CHS
        go to hpi                   // EEX
        go to xerr                  // CLX
xmem:   if s10 = 1                  // one memory for every register digit
        then go to xsto
        jsb pbits
        delayed select group 0
        delayed select rom 0
        go to krcl
        go to xerr                  // -
        go to h7                    // 7
        go to h8                    // 8
        go to h9                    // 9
        go to xerr                  // +
        go to xdig                  // 4
        go to xdig                  // 5
        go to xdig                  // 6
        go to xerr                  // *
        go to h1                    // 1
xasin:  jsb pbits
        0 -> s1                     // the arcs start from a finished entry
        0 -> s2
        1 -> s11                    // the arc
        delayed select rom 0
        go to sin
        go to h2                    // 2
        go to h3                    // 3
        go to xerr                  // /
        go to xdig                  // 0
        go to xerr                  // .
        go to xerr                  // R/S
h1:     if s8 = 1
        then go to xmem
        if s9 = 0
        then go to xsin
        if s10 = 1
        then go to xerr
        go to xasin
h2:     if s8 = 1
        then go to xmem
        if s9 = 0
        then go to xcos
        if s10 = 1
        then go to xerr
        go to xacos
h3:     if s8 = 1
        then go to xmem
        if s9 = 0
        then go to xtan
        if s10 = 1
        then go to xerr
        go to xatan
h7:     if s8 = 1
        then go to xmem
        if s9 = 0
        then go to xln
        if s10 = 1
        then go to xerr
        go to xexp
hpi:    if s8 = 1
        then go to xerr
        if s9 = 0
        then go to xerr
        if s10 = 0
        then go to xerr
        go to xpi
xacos:  jsb pbits
        0 -> s1                     // the arcs start from a finished entry
        0 -> s2
        1 -> s11                    // the arc
        delayed select rom 0
        go to cos
xatan:  jsb pbits
        0 -> s1                     // the arcs start from a finished entry
        0 -> s2
        1 -> s11                    // the arc
        delayed select rom 0
        go to tan
h8:     if s8 = 1
        then go to xmem
        if s9 = 1
        then go to xerr
        go to xlog
h9:     if s8 = 1
        then go to xmem
        if s9 = 1
        then go to xerr
        go to xsqrt
pf1:    0 -> s8                     // first shift: S10
        0 -> s9
        1 -> s10
        go to pwait
pf2:    0 -> s8                     // second shift: S9
        1 -> s9
        0 -> s10
        go to pwait
pf3:    0 -> s8                     // third shift: S9 and S10
        1 -> s9
        1 -> s10
        go to pwait
psto:   1 -> s8                     // STO: S8 and S10
        0 -> s9
        1 -> s10
        go to pwait
prcl:   1 -> s8                     // RCL: S8 alone
        0 -> s9
        0 -> s10
        go to pwait
pbits:  0 -> s8                     // the functions expect these bits clear
        0 -> s9
        0 -> s10
        return
xerr:   jsb pbits
        delayed select group 0
        delayed select rom 2
        go to err
xsto:   jsb pbits
        delayed select group 0
        delayed select rom 0
        go to ksto
xsin:   jsb pbits
        0 -> s11
        delayed select rom 0
        go to sin
xcos:   jsb pbits
        0 -> s11
        delayed select rom 0
        go to cos
xtan:   jsb pbits
        0 -> s11
        delayed select rom 0
        go to tan
xsqrt:  jsb pbits
        delayed select group 0
        delayed select rom 3
        go to sqrt
xexp:   jsb pbits
        delayed select group 0
        delayed select rom 5
        go to exp
xln:    jsb pbits
        delayed select group 0
        delayed select rom 4
        go to ln
xlog:   jsb pbits
        delayed select group 0
        delayed select rom 6
        go to log
xpi:    jsb pbits
        delayed select group 0
        delayed select rom 0
        go to kpi
xdig:   if s8 = 1                   // a digit completes STO or RCL
        then go to xmem
        go to xerr
