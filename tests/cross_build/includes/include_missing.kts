# An included file that is not there.
dump
include parts/none.kts
dump
