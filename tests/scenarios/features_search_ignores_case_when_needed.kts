# Find matches with the typed case while that finds a name, and ignores case only when it
# finds none: "tia" picks a name that has "tia", "tiana" then finds Tiana, which the slot
# holds when the box closes. The hint line says when case was ignored; "chi" still keeps its case.
click playerASearchButton
keys playerASearchBoxInput tia
dump
keys playerASearchBoxInput na
dump
keys playerASearchBoxInput zz
blur playerASearchBoxInput
frame
wait 0.3
dump
click playerBSearchButton
keys playerBSearchBoxInput chi
dump
