# "oo" matches five names; picking the third sets the monster to that name's roster position.
click EnemyPlayerASearchButton
keys EnemyPlayerASearchBoxInput oo
dump
select EnemyPlayerASearchResultDropdown 2
dump
