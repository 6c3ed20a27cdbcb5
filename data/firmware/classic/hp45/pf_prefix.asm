// HP-45 firmware, page 15 (group 1): prefix keys and register digits.
// A prefix key sets its bits and waits here for the next key, which jumps through
// this page's table (a key's code is its address). S8, S9, S10 are work bits of
// the functions, clear between keys: every way out of this page clears them again.
// SHIFT (the gold key) then SIN, COS, TAN: their arcs; then Y^X: square root; then
// EEX: pi; then CLX: clear the stack. STO and RCL take a register digit; every digit
// names the one memory.
// Every other key after a prefix blinks the display.

        org $f11
        go to xerr                  // 1/X
        go to xerr                  // LN
        go to xerr                  // E^X
        go to xerr                  // FIX
        go to pf1                   // SHIFT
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
        go to hsqrt                 // Y^X
        go to xerr                  // LOG
        go to hsin                  // SIN
        go to hcos                  // COS
        go to htan                  // TAN
xmem:   if s10 = 1                  // one memory for every register digit
        then go to xsto
        jsb pbits
        delayed select group 0
        delayed select rom 0
        go to krcl
psto:   1 -> s8                     // STO: S8 and S10
        0 -> s9
        1 -> s10
        go to pwait
        org $f31
        go to xerr                  // X<>Y
        go to xerr                  // RDN
        go to psto                  // STO
        go to prcl                  // RCL
        go to xerr                  // %
xasin:  jsb pbits
        0 -> s1                     // the arcs start from a finished entry
        0 -> s2
        1 -> s11                    // the arc
        delayed select rom 0
        go to sin
prcl:   1 -> s8                     // RCL: S8 alone
        0 -> s9
        0 -> s10
        go to pwait
        org $f41
        go to xerr                  // ENTER
        go to xerr                  // CHS
        go to hpi                   // EEX
        go to hclr                  // CLX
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
        go to xerr                  // +
        go to xdig                  // 4
        go to xdig                  // 5
        go to xdig                  // 6
xsqrt:  jsb pbits
        delayed select group 0
        delayed select rom 3
        go to sqrt
xpi:    jsb pbits
        delayed select group 0
        delayed select rom 0
        go to kpi
xclr:   jsb pbits
        delayed select group 0
        delayed select rom 0
        go to kclr
        go to xerr                  // *
        go to xdig                  // 1
        go to xdig                  // 2
        go to xdig                  // 3
hsqrt:  if s8 = 1
        then go to xerr
        go to xsqrt
hsin:   if s8 = 1
        then go to xerr
        go to xasin
hcos:   if s8 = 1
        then go to xerr
        go to xacos
htan:   if s8 = 1
        then go to xerr
        go to xatan
        go to xerr                  // /
        go to xdig                  // 0
        go to xerr                  // .
        go to xerr                  // S+
hpi:    if s8 = 1
        then go to xerr
        go to xpi
hclr:   if s8 = 1
        then go to xerr
        go to xclr
xdig:   if s8 = 1                   // a digit completes STO or RCL
        then go to xmem
        go to xerr
