// HP-55 firmware, page 15 (group 1): prefix keys and register digits.
// A prefix key sets its bits and waits here for the next key, which jumps through
// this page's table (a key's code is its address). S8, S9, S10 are work bits of
// the functions, clear between keys: every way out of this page clears them again.
// F then 1, 2, 3: sine, cosine, tangent; G then 1, 2, 3: their arcs; F then LN: e^x;
// F then EEX: pi. STO and RCL take a register digit; every digit names the one memory.
// Every other key after a prefix blinks the display.

        org $f11
        go to pf1                   // F
        go to pf2                   // G
        go to xerr                  // BST
        go to xerr                  // SST
        go to xerr                  // GTO
pwait:  if s0 = 1                   // the prefix key comes up, the next goes down
        then go to pwait
pw2:    if s0 = 1
        then go to pw3
        go to pw2
pw3:    keys -> rom address         // this page's table
hexp:   if s8 = 1
        then go to xerr
        if s10 = 0
        then go to xerr
        go to xexp
        go to xerr                  // 1/X
        go to xerr                  // Y^X
        go to xerr                  // SQRT
        go to hexp                  // LN
        go to xerr                  // LOG
xmem:   if s10 = 1                  // one memory for every register digit
        then go to xsto
        jsb pbits
        delayed select group 0
        delayed select rom 0
        go to krcl
hpi:    if s8 = 1
        then go to xerr
        if s10 = 0
        then go to xerr
        go to xpi
        go to xerr                  // X<>Y
        go to xerr                  // RDN
        go to psto                  // STO
        go to prcl                  // RCL
        go to xerr                  // S+
xasin:  jsb pbits
        0 -> s1                     // the arcs start from a finished entry
        0 -> s2
        1 -> s11                    // the arc
        delayed select rom 0
        go to sin
h1:     if s8 = 1
        then go to xmem
        if s9 = 1
        then go to xasin
        go to xsin
        go to xerr                  // ENTER
        go to xerr                  // CHS
        go to hpi                   // EEX
        go to xerr                  // CLX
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
        go to xerr                  // -
        go to xdig                  // 7
        go to xdig                  // 8
        go to xdig                  // 9
h2:     if s8 = 1
        then go to xmem
        if s9 = 1
        then go to xacos
        go to xcos
h3:     if s8 = 1
        then go to xmem
        if s9 = 1
        then go to xatan
        go to xtan
        org $f61
        go to xerr                  // +
        go to xdig                  // 4
        go to xdig                  // 5
        go to xdig                  // 6
pf1:    0 -> s8                     // first shift: S10
        0 -> s9
        1 -> s10
        go to pwait
pf2:    0 -> s8                     // second shift: S9
        1 -> s9
        0 -> s10
        go to pwait
psto:   1 -> s8                     // STO: S8 and S10
        0 -> s9
        1 -> s10
        go to pwait
        go to xerr                  // *
        go to h1                    // 1
        go to h2                    // 2
        go to h3                    // 3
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
        go to xerr                  // /
        go to xdig                  // 0
        go to xerr                  // .
        go to xerr                  // R/S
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
xexp:   jsb pbits
        delayed select group 0
        delayed select rom 5
        go to exp
xpi:    jsb pbits
        delayed select group 0
        delayed select rom 0
        go to kpi
xdig:   if s8 = 1                   // a digit completes STO or RCL
        then go to xmem
        go to xerr
