// The HP-65's whole page 0 stands in p0_keyboard.asm; this module replaces the core's
// tail of page 0 with nothing.
