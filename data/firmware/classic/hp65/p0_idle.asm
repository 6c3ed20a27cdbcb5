// The HP-65's idle loop sits in the gaps of its key table (p0_keyboard.asm); this
// module replaces the core's idle loop with nothing.
