# Two included files that include each other.
dump
include parts/ping.kts
dump
