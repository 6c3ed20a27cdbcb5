        org $b00
arc:    delayed select group 0
        delayed select rom 2
        go to err
arcont: delayed select group 0
        delayed select rom 2
        go to err
