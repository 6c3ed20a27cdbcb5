        org $500
pow:    delayed select rom 2
        go to err
log:    delayed select rom 2
        go to err
pwcont: delayed select rom 2
        go to err
