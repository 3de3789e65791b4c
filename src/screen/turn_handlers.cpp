#include "screen/turn_handlers.h"

#include <optional>

#include "model/roster.h"
#include "screen/input_handlers.h"
#include "screen/skill_handlers.h"
#include "screen/switch_handlers.h"
#include "screen/timeline_strip.h"
#include "simulation/battle_turns.h"

namespace kt {

void addTick(ScreenContext& ctx) {
    const HandlerScope scope(ctx);
    playTick(ctx.battle);
    placeSkillHolder(ctx);
    showAfterTicks(ctx);
}

void addTurn(ScreenContext& ctx) {
    const HandlerScope scope(ctx);
    // The skill holder follows the bars of every tick, not only the last.
    playTurn(ctx.battle, [&ctx](Battle&) { placeSkillHolder(ctx); });
    showAfterTicks(ctx);
}

void playAsShown(ScreenContext& ctx) {
    const HandlerScope scope(ctx);
    const std::optional<SlotId> acting = whoseTurn(ctx.battle);
    const std::optional<SkillMonster> skill =
        acting ? skillMonsterAt(ctx.battle.slot(*acting).monster) : std::nullopt;
    if (skill && timelineOptions(ctx.controls.timeline).playSkills) {
        playSkillShown(ctx, sideOf(*acting), *skill);
    } else {
        addTurn(ctx);
    }
}

void showAfterTicks(ScreenContext& ctx) {
    noteCountedEffects(ctx);
    offerSwitches(ctx);
    showActingSkill(ctx);
}

void bindTurnControls(ScreenContext& ctx) {
    ctx.controls.addTickButton->onClick = [&ctx] { addTick(ctx); };
    ctx.controls.addTurnButton->onClick = [&ctx] { addTurn(ctx); };
    ctx.controls.playAsShownButton->onClick = [&ctx] { playAsShown(ctx); };
}

}  // namespace kt
