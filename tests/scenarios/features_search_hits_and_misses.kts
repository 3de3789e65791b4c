# Searching slot PB: one hit, several hits in upper and lower case, a miss, an emptied box,
# and the search button closing the box again.
click playerBSearchButton
dump
keys playerBSearchBoxInput Abi
dump
type playerBSearchBoxInput Chi
dump
type playerBSearchBoxInput chi
dump
type playerBSearchBoxInput Xyzzy
dump
type playerBSearchBoxInput
dump
click playerBSearchButton
dump
