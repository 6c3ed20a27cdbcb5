// Classic core, page 0: the key-table rows of the digit block (ENTER CHS EEX CLX,
// - 7 8 9, + 4 5 6, * 1 2 3), the same on every Classic face that has them. Each
// model's p0_keyboard.asm places the rows above it, its p0_keys_tail.asm the rest
// of the page from here on.

        org $041
        go to kent
        go to kchs
        go to keex
        go to kclx
kd0:    c exchange m2
        0 -> c[s]
        go to ic0
ic9:    c + 1 -> c[s]
ic8:    c + 1 -> c[s]
ic7:    c + 1 -> c[s]
ic6:    c + 1 -> c[s]
ic5:    c + 1 -> c[s]
ic4:    c + 1 -> c[s]
ic3:    c + 1 -> c[s]
ic2:    c + 1 -> c[s]
        go to ic1

        org $051
        go to ksub
        go to kd7
        go to kd8
        go to kd9
ic1:    c + 1 -> c[s]
ic0:    delayed select rom 1
        go to digit
kpt:    delayed select rom 1
        go to point
kchs:   delayed select rom 1
        go to chs
keex:   delayed select rom 1
        go to eex
        no operation

        org $061
        go to kadd
        go to kd4
        go to kd5
        go to kd6
kadd:   delayed select rom 3
        go to add
ksub:   delayed select rom 3
        go to sub
kmul:   delayed select rom 3
        go to mul
kdiv:   delayed select rom 3
        go to div
        no operation
        no operation
        no operation

        org $071
        go to kmul
        go to kd1
        go to kd2
        go to kd3
