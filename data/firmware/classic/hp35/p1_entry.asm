// HP-35 firmware, page 1: number entry.
//
// While a number is typed, A and B show it exactly as typed: A[12..3] the mantissa
// digits from the left, A[13] its sign, A[2] the exponent sign and A[1..0] the
// exponent digits; B is the mask, with 2 under the digit that the point follows
// (the last digit until a point is typed) and 9 under the untyped positions, from
// which the next position is found. After every key the typed number is converted
// into X (C).

        org $100
// A digit key: C[13] holds the digit, M2 holds X.
digit:  c exchange m2
        if s1 = 1
        then go to dgin
        jsb estart
        go to dgput0
dgin:   if s4 = 1
        then go to dgexp
        p <- 12                     // the next position: below the point digit ...
dgp1:   if b[p] = 0
        then go to dgp2
        p - 1 -> p
        if s3 = 1                   // ... and below the digits typed after the point
        then go to dgp3
        go to dgck
dgp2:   p - 1 -> p
        go to dgp1
dgp3:   if b[p] = 0
        then go to dgp4
        go to dgck
dgp4:   p - 1 -> p
        go to dgp3
dgck:   if p = 2                    // ten digits typed: no more room
        then go to eidle
        if s3 = 1
        then go to dgput0
        if p # 11
        then go to dgput0
        p <- 12                     // a leading zero is replaced by the next digit
        if a[p] # 0
        then go to dgp11
        go to dgput0
dgp11:  p <- 11
dgput0: m2 -> c
dgput:  if c[s] = 0
        then go to dgmask
        c - 1 -> c[s]
        a + 1 -> a[p]
        go to dgput
dgmask: 0 -> b[p]
        if s3 = 1
        then go to dgnext
        p + 1 -> p                  // no point typed: it follows the newest digit
        0 -> b[p]
        p - 1 -> p
        load constant 2
        p + 1 -> p
        b exchange c[p]
dgnext: p - 1 -> p
        go to conv
// An exponent digit enters from the right.
dgexp:  p <- 1
        shift left a[wp]
        m2 -> c
        p <- 0
dge1:   if c[s] = 0
        then go to conv
        c - 1 -> c[s]
        a + 1 -> a[p]
        go to dge1

// Starts an entry: lifts the stack unless told not to, blanks the display.
estart: if s2 = 1
        then go to es1
        c -> stack
es1:    0 -> s2
        1 -> s1
        0 -> s3
        0 -> s4
        0 -> a[w]
        0 -> c[w]
        0 - c - 1 -> c[w]
        0 -> c[s]
        b exchange c[w]
        p <- 12
        return

point:  if s1 = 1
        then go to pt1
        jsb estart
        load constant 2             // "0." with the point after the zero
        p + 1 -> p
        b exchange c[p]
        p - 1 -> p
        1 -> s3
        go to conv
pt1:    if s4 = 1
        then go to eidle
        1 -> s3                     // the point already follows the last digit
        go to eidle

eex:    if s1 = 1
        then go to ex1
        jsb estart                  // EEX alone starts with the mantissa 1
        a + 1 -> a[p]
        load constant 2
        p + 1 -> p
        b exchange c[p]
        p - 1 -> p
ex1:    if s4 = 1
        then go to eidle
        1 -> s4
        0 -> a[x]
        0 -> b[x]
        go to conv

chs:    if s1 = 1
        then go to ch1
        if c[m] = 0                 // X: change its sign, zero stays unsigned
        then go to eidle
        0 - c - 1 -> c[s]
        delayed select rom 2
        go to fmt
ch1:    0 -> c[w]
        if s4 = 1
        then go to ch2
        a + c -> c[s]
        0 - c - 1 -> c[s]
        a exchange c[s]
        go to conv
ch2:    a + c -> c[xs]
        0 - c - 1 -> c[xs]
        a exchange c[xs]
        go to conv

// The typed number into C: A becomes the work copy, C keeps the display digits.
conv:   0 -> c[w]
        a + c -> c[w]
        if s4 = 1
        then go to cv1
        0 -> a[x]
        go to cv2
cv1:    if a[xs] # 0
        then go to cv1n
        go to cv2
cv1n:   0 -> a[xs]                  // a negative exponent in ten's complement
        a exchange c[x]
        0 - c -> c[x]
        a exchange c[x]
cv2:    p <- 12                     // plus the count of digits before the point
cv3:    if b[p] = 0
        then go to cv4
        go to cv5
cv4:    a + 1 -> a[x]
        p - 1 -> p
        go to cv3
cv5:    if a[m] # 0
        then go to cv6
        0 -> a[w]
        go to cv9
cv6:    p <- 12
cv7:    if a[p] # 0
        then go to cv9
        a - 1 -> a[x]
        shift left a[m]
        go to cv7
cv9:    a exchange c[w]
        jsb rng1
eidle:  delayed select rom 0
        go to idle

// Keeps an exponent within -99..99: overflow gives the largest number of its sign,
// underflow zero. The exponent sign digit of a result outside the range is 1 or 8.
rng1:   if c[xs] = 0
        then go to rg1ok
        c + 1 -> c[xs]
        if no carry go to rg12
        c - 1 -> c[xs]
        p <- 1
        if c[wp] = 0
        then go to rg1un
rg1ok:  return
rg12:   c + 1 -> c[xs]
        if no carry go to rg1ov
rg1un:  0 -> c[w]
        return
rg1ov:  0 -> c[x]
        0 -> c[m]
        0 - c - 1 -> c[m]
        p <- 1
        load constant 9
        load constant 9
        return
