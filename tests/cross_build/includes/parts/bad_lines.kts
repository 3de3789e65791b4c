dump
load nothing-saved
jump
