# A search box that stops being edited closes 0.2 seconds later, unless editing resumes first.
click EnemyPlayerBSearchButton
keys EnemyPlayerBSearchBoxInput Chi
frame
wait 0.2
dump
blur EnemyPlayerBSearchBoxInput
frame
wait 0.1
dump
focus EnemyPlayerBSearchBoxInput
wait 0.1
dump
blur EnemyPlayerBSearchBoxInput
frame
wait 0.2
dump
