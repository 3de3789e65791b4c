# An included folder.
include parts
dump
