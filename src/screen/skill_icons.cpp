#include "analysis/ranking.h"
#include "kelto_ticks.h"

namespace kt {

// At most one skill button shows: the acting unit's, when its monster has a skill.
void KeltoTicks::ShowAndHideSkills() {
    findActingUnit();
    for (Side s : kBothSides) {
        for (Element* element : controls_.side(s).skillElements) {
            element->hide();
        }
    }
    const auto monster = skillMonsterAt(actingMonster);
    if (!monster) {
        return;
    }
    const auto button = static_cast<std::size_t>(*monster);
    if (side(Side::Player).turn) {
        controls_.side(Side::Player).skillElements[button]->show();
    } else if (side(Side::Enemy).turn) {
        controls_.side(Side::Enemy).skillElements[button]->show();
    }
}

// The skill holder goes beside the rank position of the first skilled unit, player ranks
// first, whose bar is the highest, ready or not.
void KeltoTicks::ArrangeSpellsLocation() {
    for (Side s : kBothSides) {
        screen.ranking(s) = rankSide(battle, s);
    }
    for (Side s : kBothSides) {
        const auto& ranking = screen.ranking(s);
        for (std::size_t rank = 0; rank < ranking.size(); ++rank) {
            const RankingRecord& record = ranking[rank];
            if (record.barSkillWithFullPurge > 0 && record.bar == topBar) {
                controls_.allUnitSpellsHolder->setPosition(
                    controls_.side(s).skillHolderSpots[rank]->position());
                return;
            }
        }
    }
}

}  // namespace kt
