        org $700
arcont: delayed select rom 2
        go to err
