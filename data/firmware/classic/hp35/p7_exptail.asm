// HP-35 firmware, page 7: the last step of e^x.

        org $700
// The rest r' < 10^-5 (A; Y in M2, n in data register 6): t = r' + r' * r' / 2 from the digits of r' at 7..5, then
// Y (1 + t) = Y + Y t, with the exponent n.
extail: 0 -> c[w]
        a + c -> c[w]
        c -> data register 5        // r'
        a -> b[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        a + b -> a[w]
        shift right a[w]
        a exchange b[w]             // B: r' / 2, A: r'
        0 -> c[w]
        a + c -> c[w]
        0 -> a[w]
        p <- 5
ext1:   c - 1 -> c[p]               // counted down before the first addition and
        if no carry go to ext1a      // after each: three words an addition
ext2:   if p = 7
        then go to ext3
        p + 1 -> p
        shift right a[w]
        go to ext1
ext1a:  a + b -> a[w]
        c - 1 -> c[p]
        if no carry go to ext1a
        go to ext2
ext3:   jsb exsh5
        data register 5 -> c
        a + c -> c[w]               // t
        c exchange m2
        b exchange c[w]             // B: Y
        m2 -> c
        0 -> a[w]
        p <- 0
exm1:   c - 1 -> c[p]               // counted down before the first addition and
        if no carry go to exm1a      // after each: three words an addition
exm2:   if p = 7
        then go to exm3
        p + 1 -> p
        shift right a[w]
        go to exm1
exm1a:  a + b -> a[w]
        c - 1 -> c[p]
        if no carry go to exm1a
        go to exm2
exm3:   jsb exsh5
        a + b -> a[w]
        data register 6 -> c
        delayed select rom 2
        go to fin
exsh5:  shift right a[w]
        shift right a[w]
        shift right a[w]
        shift right a[w]
        shift right a[w]
        return
