#pragma once

#include <functional>
#include <string_view>

#include "model/battle.h"
#include "model/lineup.h"

namespace kt {

// What entering a set-up value does to the battle: the input handlers, the mirror buttons and a
// loaded line-up take values the same way. A value that changes a speed counts once the caller
// works the speeds out again (updateCombatSpeeds).

// The leader selector's option for an offered percentage.
int leaderOption(int percent);

// A slot's monster counts with its base speed.
void enterMonster(Battle& battle, SlotId slot, RosterIndex monster);
// A rune-speed text counts as its whole number, an empty one as 0. Any other text leaves the rune
// speed that counts as it is and gives false: nothing changed.
bool enterRuneSpeedText(Battle& battle, SlotId slot, std::string_view text);
void enterSwiftSet(Battle& battle, SlotId slot, bool swiftSet);

// Enters `setUp` (as checkedForScreen gives it, its rune-speed texts as the fields hold them) into
// a battle in its start state, value by value in the order a user would: player slots A-D, enemy
// slots A-D (each its monster, rune-speed text, swift set), the player's and then the enemy's
// settings (leader percentage, leader skill, tower, buff and debuff durations, surge and purge
// values), the mode, and what was seen of the enemy's bars. After every value that counts a side
// again, the speeds are worked out anew and `counted` is told which side, with the battle as it
// stands: a monster and a tower always count, even where the start state already had them; any
// other value only where it differs from the start state, and a rune-speed text only where it
// counts (enterRuneSpeedText). A mode change counts the player side and then the enemy side.
void enterSetUp(Battle& battle, const LineUp& setUp, const std::function<void(Side)>& counted);

}  // namespace kt
