        org $500
exp:    delayed select rom 2
        go to err
