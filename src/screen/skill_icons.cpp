#include "analysis/ranking.h"
#include "screen/skill_handlers.h"
#include "simulation/battle_turns.h"

namespace kt {

void showActingSkill(ScreenContext& ctx) {
    const HandlerScope scope(ctx);
    whoseTurn(ctx.battle);
    ctx.screen.shownSkill.reset();
    const auto monster = skillMonsterAt(ctx.battle.actingMonster);
    if (!monster) {
        return;
    }
    if (ctx.side(Side::Player).turn) {
        ctx.screen.shownSkill = ShownSkill{Side::Player, *monster};
    } else if (ctx.side(Side::Enemy).turn) {
        ctx.screen.shownSkill = ShownSkill{Side::Enemy, *monster};
    }
}

void placeSkillHolder(ScreenContext& ctx) {
    const HandlerScope scope(ctx);
    for (Side s : kBothSides) {
        ctx.screen.ranking(s) = rankSide(ctx.battle, s);
    }
    for (Side s : kBothSides) {
        const auto& ranking = ctx.screen.ranking(s);
        for (std::size_t rank = 0; rank < ranking.size(); ++rank) {
            const RankingRecord& record = ranking[rank];
            if (record.barSkillWithFullPurge > 0 && record.bar == ctx.battle.topBar) {
                ctx.screen.skillHolder = SkillHolderSpot{s, rank};
                return;
            }
        }
    }
}

}  // namespace kt
