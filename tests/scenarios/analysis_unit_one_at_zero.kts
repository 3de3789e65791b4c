# Before any monster is chosen every combat speed is 0: the predictions divide by unit 1's speed
# and give no number, and the labels show 0.
space
frame
dump
