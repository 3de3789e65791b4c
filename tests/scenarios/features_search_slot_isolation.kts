# A search in slot PA, then one in slot EPC: neither touches the other or any third slot.
click playerASearchButton
keys playerASearchBoxInput Chi
click EnemyPlayerCSearchButton
keys EnemyPlayerCSearchBoxInput oo
select EnemyPlayerCSearchResultDropdown 4
dump
