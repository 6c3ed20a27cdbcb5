// HP-35 firmware, page 3: + - * / 1/x and square root.
// The binary operations pop Y into A; X is in C. Results go to "fin" (page 2).

        org $300
add:    stack -> a
        go to ad0
sub:    stack -> a
        0 - c - 1 -> c[s]           // y - x = y + (-x)
ad0:    if c[m] = 0
        then go to adx
        if a[m] # 0
        then go to ad1
        go to adend                 // y = 0: the result is x
adx:    a exchange c[w]             // x = 0: the result is y
adend:  delayed select rom 2
        go to fidone
ad1:    if a[xs] # 0                // the operand with the larger exponent into A
        then go to ad2
        if c[xs] = 0
        then go to ad3
        go to ad4
ad2:    if c[xs] = 0
        then go to ad5
ad3:    if a >= c[x]
        then go to ad4
ad5:    a exchange c[w]
ad4:    a -> b[w]                   // B keeps the result's exponent and first sign
        a - c -> c[x]               // the exponent difference
        0 -> s7                     // S7: the signs differ
        if c[s] = 0
        then go to ad6
        if a[s] # 0
        then go to ad7
        1 -> s7
        go to ad7
ad6:    if a[s] # 0
        then go to ad6d
        go to ad7
ad6d:   1 -> s7
ad7:    0 -> a[s]
        0 -> c[s]
        a exchange c[x]             // A[x] counts the alignment shifts
        0 -> c[x]
        p <- 1
        load constant 1
        load constant 2
        if a >= c[x]                // twelve places or more apart: x does not count
        then go to adbig
        0 -> c[x]
        p <- 12
ad8:    if a[x] # 0
        then go to ad9
        go to ad10
ad9:    shift right c[wp]
        a - 1 -> a[x]
        go to ad8
ad10:   if s7 = 1
        then go to ad11
        a + c -> a[w]
        go to ad12
ad11:   a - c -> c[w]
        if no carry go to ad13
        0 - c -> c[w]               // x was the larger: the sign turns
        b exchange c[w]
        0 - c - 1 -> c[s]
        b exchange c[w]
ad13:   c -> a[w]
ad12:   0 -> s7
        b exchange c[w]
        delayed select rom 2
        go to fin
adbig:  0 -> s7
        b exchange c[w]
        go to adend

mul:    stack -> a
mul1:   if c[m] = 0
        then go to mz
        if a[m] # 0
        then go to mu1
mz:     0 -> c[w]
        go to adend
mu1:    if a[s] # 0
        then go to mu2
        go to mu3
mu2:    0 - c - 1 -> c[s]
mu3:    a + c -> c[x]
        0 -> a[s]
        0 -> a[x]
        a -> b[w]                   // B: the multiplicand
        0 -> a[w]                   // A: the product, a digit of x at a time
        p <- 3
mu4:    c - 1 -> c[p]               // counted down before the first addition and
        if no carry go to mu5       // after each; a borrow ends the digit
mu6:    if p = 12
        then go to mu7
        p + 1 -> p
        shift right a[w]
        go to mu4
mu5:    a + b -> a[w]
        c - 1 -> c[p]
        if no carry go to mu5
        go to mu6
mu7:    0 -> c[m]                   // (the borrows left nines)
        delayed select rom 2
        go to fin
// B: a multiplicand of thirteen digits; C: the multiplier, with the product's
// exponent and sign already in place.
mulx:   0 -> a[w]
        p <- 3
        go to mu4

div:    stack -> a
        if c[m] = 0
        then go to dverr
div1:   if a[m] # 0
        then go to dv1
        0 -> c[w]
        go to adend
dv1:    if a[s] # 0
        then go to dv2
        go to dv3
dv2:    0 - c - 1 -> c[s]
dv3:    a - c -> c[x]
        c exchange m2               // M2: the result's sign and exponent
        m2 -> c
        0 -> c[s]
        0 -> c[x]
        b exchange c[w]             // B: the divisor
        0 -> a[s]
        0 -> a[x]
        0 -> c[w]                   // C: the quotient, digit by digit
        p <- 12
dv4:    a - b -> a[w]               // subtracted until it borrows, then added back
        if no carry go to dv5
        a + b -> a[w]
        if p = 1                    // (the last digit would not change the rounding,
        then go to dv6              // even after the shift of a quotient below 1)
        shift left a[w]
        p - 1 -> p
        go to dv4
dv5:    c + 1 -> c[p]
        go to dv4
dv6:    c -> a[w]
        m2 -> c
        delayed select rom 2
        go to fin
dverr:  a exchange c[w]             // division by zero: the stack as it was
        c -> stack
        a exchange c[w]
error3: delayed select rom 2
        go to err

rcp:    if c[m] = 0
        then go to error3
        0 -> a[w]
        p <- 12
        a + 1 -> a[p]
        go to dv1

sqrt:   if c[s] # 0
        then go to error3
        if c[m] = 0
        then go to adend
        c -> a[w]
        0 -> c[w]
        p <- 2
        load constant 1
        a + c -> c[x]               // E = e + 100, 1..199
        c -> a[x]
        c + c -> c[x]
        c + c -> c[x]
        a + c -> c[x]               // 5E: its last digit is 5 when E is odd
        p <- 0
        if c[p] = 0
        then go to sq1
        shift left a[ms]            // odd exponent: the mantissa times ten
sq1:    shift right c[x]            // E / 2, rounded down
        a exchange c[x]
        0 -> c[x]
        p <- 1
        load constant 5
        a - c -> c[x]               // E / 2 - 50: the root's exponent
        c exchange m2
        0 -> a[x]
        shift right a[w]            // the remainder starts as half the radicand
        a -> b[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        0 -> c[w]                   // C: the root found so far, the digit being
        p <- 11                     // tried, and half a unit of that digit below it
        load constant 5
        p <- 12
sq2:    a - c -> a[w]               // subtracted until it borrows, then added back
        if no carry go to sq3
        a + c -> a[w]
        if p = 1
        then go to sq4
        shift left a[w]
        p - 1 -> p
        load constant 0
        load constant 5
        p + 1 -> p
        p + 1 -> p
        go to sq2
sq3:    c + 1 -> c[p]
        go to sq2
sq4:    c -> a[w]
        m2 -> c
        delayed select rom 2
        go to fin
