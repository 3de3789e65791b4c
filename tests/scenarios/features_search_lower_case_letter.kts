# A single lower-case letter lists every name with a lower-case a; "Abellio" has only the
# capital and is left out.
click playerASearchButton
keys playerASearchBoxInput a
dump
