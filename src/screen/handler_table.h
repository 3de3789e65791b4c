#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/roster.h"
#include "model/slot_id.h"

namespace kt {

class KeltoTicks;

// The named handlers of the calculator (HandleInputDataPlayerA, SpeedBuffEPD, PlayerTianaSkill,
// turnOffSearchBoxPA, ...), made from the slot, side and skill tables: each entry is a thin
// binding that calls the family's one function with its slot or side.
struct HandlerTable {
    std::unordered_map<std::string, std::function<void()>> actions;
    std::unordered_map<std::string, std::function<void(bool)>> toggles;
};

// PlayerTianaSkill, EnemyBastetSkill, ...
std::string skillHandlerName(Side side, SkillMonster monster);

HandlerTable makeHandlerTable(KeltoTicks& calculator);

// Connects every control event of the screen to its named handler.
void bindControls(KeltoTicks& calculator, const HandlerTable& handlers);

}  // namespace kt
