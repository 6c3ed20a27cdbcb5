        org $700
sin:    delayed select rom 2
        go to err
cos:    delayed select rom 2
        go to err
tan:    delayed select rom 2
        go to err
trcont: delayed select rom 2
        go to err
arcont: delayed select rom 2
        go to err
