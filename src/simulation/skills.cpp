#include "kelto_ticks.h"

namespace kt {

void KeltoTicks::Skill(Side, SkillMonster) {}

}  // namespace kt
