        org $400
ln:     delayed select rom 2
        go to err
exp:    delayed select rom 2
        go to err
