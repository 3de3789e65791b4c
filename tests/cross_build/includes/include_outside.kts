# A file above the script's folder.
dump
include parts/../../x.kts
dump
