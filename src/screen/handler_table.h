#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "model/roster.h"
#include "model/slot_id.h"
#include "screen/screen_context.h"

namespace kt {

// The handlers a delayed call can name: every handler without argument under its public name
// (turnOffSearchBoxPA, PlayerTianaSkill, StartCalc, HandleInputDataPlayerA, ...). The screen
// itself schedules only the search boxes' closing; the other names stay callable as they always
// were. Controls are not bound through it: each feature binds its controls directly.
using NamedHandlers = std::unordered_map<std::string, std::function<void()>>;

// PlayerTianaSkill, EnemyBastetSkill, ...
std::string skillHandlerName(Side side, SkillMonster monster);

NamedHandlers makeNamedHandlers(ScreenContext& ctx);

}  // namespace kt
