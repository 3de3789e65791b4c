# A malformed line and a refused one in an included file.
include parts/bad_lines.kts
dump
