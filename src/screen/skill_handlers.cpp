#include "screen/skill_handlers.h"

#include "screen/turn_handlers.h"
#include "simulation/battle_skills.h"

namespace kt {

void playSkillShown(ScreenContext& ctx, Side own, SkillMonster monster) {
    const HandlerScope scope(ctx);
    const SkillOutcome outcome =
        playSkill(ctx.battle, own, monster, [&ctx](Battle&) { placeSkillHolder(ctx); });
    if (!outcome.played) {
        return;
    }
    showAfterTicks(ctx);
}

void bindSkillControls(ScreenContext& ctx) {
    for (Side side : kBothSides) {
        for (const auto& row : kSkillRows) {
            ctx.controls.side(side).skillButtons[static_cast<std::size_t>(row.monster)]->onClick =
                [&ctx, side, monster = row.monster] { playSkillShown(ctx, side, monster); };
        }
    }
}

}  // namespace kt
