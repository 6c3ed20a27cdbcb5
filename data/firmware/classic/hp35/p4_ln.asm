// HP-35 firmware, page 4: natural logarithm, the digit-by-digit part.
//
// x = m 10^e, m' = m / 10. Both ways multiply Y by factors (1 + 10^-j), j = 0..5,
// while they fit (q_j of each; 1 + 10^0 is 2) and keep the rest D scaled, R = D 10^j,
// so a small result keeps all its digits:
//   1 <= x < 1.2: Y from 0.1 up to m', D = m' - Y; ln m = S = sum q_j ln(1 + 10^-j)
//               + ln(m'/Y);
//   otherwise:  Y from m' up to 1, D = 1 - Y; ln m' = -S, S = the same sum + ln(1/Y).
// Each level takes the factor while D >= Y 10^-j, that is while R >= Y. Both ways
// the rest's logarithm is t = D / (Y + D/2), a quotient; when Y is near 1 and the
// sum is in units, t = D (1 + D/2), a short product. Then
//   x < 1:  ln x = -(S + n ln 10), n = -e - 1;
//   x >= 1.2: ln x = ln 10 - S + n ln 10, n = e (S7), at least 0.18;
// so near x = 1 nothing cancels. With S6 set the result goes on to a function.

        org $400
ln:     if c[s] # 0
        then go to lnerr
        if c[m] = 0
        then go to lnerr
        0 -> s10                    // S10: x < 1, the result is negative
        0 -> s7                     // S7: x >= 1.2, ln 10 - S
        c -> a[w]
        0 -> a[x]                   // A: m
        0 -> c[m]                   // C: e
        p <- 12
        if c[xs] = 0
        then go to lnpos
        1 -> s10
        0 - c -> c[x]               // n = -e - 1
        c - 1 -> c[x]
        c -> data register 2
        if c[x] # 0
        then go to lnmk
        a + 1 -> a[p]               // 0.1 <= x < 1: below 0.9 the sum is in units
        if no carry go to lnmk1
        a - 1 -> a[p]
lnn0:   0 -> c[w]
lnn1:   c exchange m2
        shift right a[w]            // A: m'
        0 -> c[w]
        a + c -> c[w]               // C: Y = m'
        0 -> a[w]
        p <- 11
        a - c -> a[wp]              // A: R = 1 - m'
        p <- 12
        go to lv0
lnpos:  c -> data register 2        // n = e
        if c[x] # 0
        then go to lnsm
        load constant 1             // C: 1.2
        load constant 2
        if a >= c[w]
        then go to lnsm
        0 -> c[w]                   // 1 <= x < 1.2: Y from 0.1 up to m'
        c exchange m2               // M2: the counts q_j, the newest at digit 13
        0 -> c[w]
        p <- 12
        load constant 1
        a - c -> a[w]               // A: R = 10 (m' - 0.1), level 1's scale: level 0
        shift right c[w]            // C: Y = 0.1            (factor 2) takes nothing
        p <- 12
        go to lv1
lnmk1:  a - 1 -> a[p]
        go to lnmk
lnsm:   1 -> s7
lnmk:   0 -> c[w]                   // a mark that keeps the sum in units (digit 13,
        p <- 13                     // at digit 7 after the six levels)
        load constant 1
        go to lnn1
// The levels: A = R with the level's count at digit 13, C = Y, units at digit 12.
// A take is tried by subtracting Y from R (added back when it borrows); a take
// counts and multiplies Y by 1 + 10^-j, and flows into the next try.
tk0:    a + 1 -> a[s]               // Y + Y
        c + c -> c[wp]
lv0:    a - c -> a[wp]
        if no carry go to tk0
        a + c -> a[wp]
        c exchange m2               // the count into the counts; R times 10
        shift right c[w]
        a exchange c[s]
        c exchange m2
        shift left a[w]
        go to lv1
tk1:    a + 1 -> a[s]
        a exchange c[w]
        a -> b[w]
        shift right b[wp]
        a + b -> a[wp]
        a exchange c[w]
lv1:    a - c -> a[wp]
        if no carry go to tk1
        a + c -> a[wp]
        c exchange m2
        shift right c[w]
        a exchange c[s]
        c exchange m2
        shift left a[w]
        go to lv2
tk2:    a + 1 -> a[s]
        a exchange c[w]
        a -> b[w]
        shift right b[wp]
        shift right b[wp]
        a + b -> a[wp]
        a exchange c[w]
lv2:    a - c -> a[wp]
        if no carry go to tk2
        a + c -> a[wp]
        c exchange m2
        shift right c[w]
        a exchange c[s]
        c exchange m2
        shift left a[w]
        go to lv3
tk3:    a + 1 -> a[s]
        a exchange c[w]
        a -> b[w]
        shift right b[wp]
        shift right b[wp]
        shift right b[wp]
        a + b -> a[wp]
        a exchange c[w]
lv3:    a - c -> a[wp]
        if no carry go to tk3
        a + c -> a[wp]
        c exchange m2
        shift right c[w]
        a exchange c[s]
        c exchange m2
        shift left a[w]
        go to lv4
tk4:    a + 1 -> a[s]
        a exchange c[w]
        a -> b[w]
        shift right b[wp]
        shift right b[wp]
        shift right b[wp]
        shift right b[wp]
        a + b -> a[wp]
        a exchange c[w]
lv4:    a - c -> a[wp]
        if no carry go to tk4
        a + c -> a[wp]
        c exchange m2
        shift right c[w]
        a exchange c[s]
// When level 0, 1 or 2 took a factor (or the mark is set) the result is at least
// 0.00995, and a rest below 10^-4 is small enough: level 5 is left out.
        p <- 11
        if c[wp] = 0
        then go to lnl5
        shift right c[w]            // an empty level 5
        p <- 8
        if c[wp] # 0                // level 0 took a factor or the mark: the sum is
        then go to lnmul            // in units and Y near 1
        c exchange m2
        shift left a[w]             // R' = D 10^5
// The rest: A: R' = D 10^5, B: Y + D/2.
lnrest: b exchange c[w]
        jsb lnhalf
        a exchange b[w]
        a + c -> a[w]
        a exchange b[w]
// s, the lowest level that took a factor (0 when n > 0): the sum is formed in units
// of 10^-s, and t = Q 10^-5 with Q = R' / B needs its digits from 10^(s-5) down.
// They are placed one digit higher (lnx0 divides by ten) so the loop ends at P = 0.
        m2 -> c
        p <- 7
        if c[p] # 0
        then go to lnq7
lnsc:   p + 1 -> p
        if c[p] # 0
        then go to lnq0             // P = 8 + s
        if p # 13
        then go to lnsc
        go to lnnone
lnq7:   p + 1 -> p
lnq0:   0 -> c[w]
        go to lnq
lnq1:   c + 1 -> c[p]
lnq:    a - b -> a[w]               // subtracted until it borrows, then added back
        if no carry go to lnq1
        a + b -> a[w]
        shift left a[w]
        p - 1 -> p
        if p # 0
        then go to lnq
        go to lnqe

// Y = 1 - D (but for the last digits): t 10^5 = R' (1 + D/2) = R' + 5 R' M 10^-6,
// M the first four digits of R', enough for the sum in units.
lnmul:  c exchange m2
        shift left a[w]             // A: R' = D 10^5
        jsb lnhalf
        b exchange c[w]             // B: 5 R' 10^-6
        0 -> c[w]
        a + c -> c[w]               // C: R', the digits of M at 12..9
        c -> data register 4
        0 -> a[w]
        p <- 9
        go to lnm4
lnm5:   a + b -> a[w]
lnm4:   c - 1 -> c[p]
        if no carry go to lnm5
        if p = 12
        then go to lnm7
        p + 1 -> p
        shift right a[w]
        go to lnm4
lnm7:   data register 4 -> c
        a + c -> c[w]               // t 10^5, placed as the quotient is
        shift right c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
lnqe:   c -> data register 4        // t, in units of 10^-s
        0 -> a[w]
        delayed select rom 6
        go to lnsum

// No level took a factor and n = 0: ln x = t alone. R' is shifted up to its first
// digit and the quotient formed to eleven digits. The exponent, kept in M2, starts
// at 1 for the tenth the sum's end takes off, less one a shift; that end (entered
// at level 5) takes the other 5.
lnnone: 0 -> c[w]
        if a[w] # 0
        then go to lnz1
        go to lnz7                  // x = 1
lnz1:   c + 1 -> c[x]
lnz2:   if a >= b[w]
        then go to lnz3
        c - 1 -> c[x]
        shift left a[w]
        go to lnz2
lnz3:   c exchange m2               // (the counts are 0)
        p <- 12
        go to lnz4
lnz5:   c + 1 -> c[p]
lnz4:   a - b -> a[w]
        if no carry go to lnz5
        a + b -> a[w]
        shift left a[w]
        p - 1 -> p
        if p # 1
        then go to lnz4
lnz7:   c -> data register 4
        0 -> a[w]
        m2 -> c
        delayed select rom 6
        go to lnx5

// Level 5, when levels 0, 1 and 2 took nothing.
lnl5:   c exchange m2
        shift left a[w]
        p <- 12
        go to lv5
tk5:    a + 1 -> a[s]
        a exchange c[w]
        a -> b[w]
        shift right b[wp]
        shift right b[wp]
        shift right b[wp]
        shift right b[wp]
        shift right b[wp]
        a + b -> a[wp]
        a exchange c[w]
lv5:    a - c -> a[wp]
        if no carry go to tk5
        a + c -> a[wp]
        c exchange m2
        shift right c[w]
        a exchange c[s]
        c exchange m2               // R' = D 10^5
        go to lnrest
// C = D/2 = 5 R' 10^-6 from A = R'.
lnhalf: 0 -> c[w]
        a + c -> c[w]
        c + c -> c[w]
        c + c -> c[w]
        a + c -> c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        shift right c[w]
        return
lnerr:  delayed select rom 2
        go to err
