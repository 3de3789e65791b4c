#include "analysis/ranking.h"
#include "kelto_ticks.h"

namespace kt {

// At most one skill button shows: the acting unit's, when its monster has a skill.
void KeltoTicks::ShowAndHideSkills() {
    const HandlerScope scope(*this);
    findActingUnit();
    screen.shownSkill.reset();
    const auto monster = skillMonsterAt(battle.actingMonster);
    if (!monster) {
        return;
    }
    if (side(Side::Player).turn) {
        screen.shownSkill = ShownSkill{Side::Player, *monster};
    } else if (side(Side::Enemy).turn) {
        screen.shownSkill = ShownSkill{Side::Enemy, *monster};
    }
}

// The skill holder goes beside the rank position of the first skilled unit, player ranks
// first, whose bar is the highest, ready or not.
void KeltoTicks::ArrangeSpellsLocation() {
    const HandlerScope scope(*this);
    for (Side s : kBothSides) {
        screen.ranking(s) = rankSide(battle, s);
    }
    for (Side s : kBothSides) {
        const auto& ranking = screen.ranking(s);
        for (std::size_t rank = 0; rank < ranking.size(); ++rank) {
            const RankingRecord& record = ranking[rank];
            if (record.barSkillWithFullPurge > 0 && record.bar == battle.topBar) {
                screen.skillHolder = SkillHolderSpot{s, rank};
                return;
            }
        }
    }
}

}  // namespace kt
