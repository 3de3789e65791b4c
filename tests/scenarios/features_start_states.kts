# The screen shows what the model counts from the first frame: every slot the monster its
# selector shows (the roster's first, base speed 99), the 15 % tower on both sides, durations of
# 2 and surge and purge values of 100; the ranking and the predictions are there already.
dump
# Choosing the shown monster again changes nothing.
select dropdownPlayerA 0
dump
