// Classic core, page 0: the idle loop, the same on every face but the HP-65's (whose
// key codes fill the start of the page). The key table follows in p0_keyboard.asm.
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
