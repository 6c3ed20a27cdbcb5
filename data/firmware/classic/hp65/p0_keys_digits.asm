// The HP-65's keyboard differs in the digit block too (its top row and shift keys take
// other codes), so its whole page 0 stands in p0_keyboard.asm; this module replaces
// the core's digit block with nothing.
