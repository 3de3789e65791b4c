#pragma once

#include "model/roster.h"
#include "model/slot_id.h"
#include "screen/screen_context.h"

namespace kt {

// The monster skills: the acting unit's skill button and the skill holder beside the ranks.

// A skill button (PlayerTianaSkill ... EnemyBastetSkill): plays the side's monster's skill as a
// rule over the battle, then shows the turn that followed. The side inputs keep what the user
// typed.
void playSkillShown(ScreenContext& ctx, Side side, SkillMonster monster);

// Works out whose turn it is and keeps the acting unit's skill button as the one shown: at most
// one shows, the acting unit's, when its monster has a skill.
void showActingSkill(ScreenContext& ctx);
// The skill holder goes beside the rank position of the first skilled unit, player ranks first,
// whose bar is the highest, ready or not.
void placeSkillHolder(ScreenContext& ctx);

void bindSkillControls(ScreenContext& ctx);

}  // namespace kt
