#include "analysis/ranking.h"
#include "analysis/rune_requirement.h"
#include "kelto_ticks.h"

namespace kt {

void KeltoTicks::ArrangeSlots(Side s) {
    side(s).sortingList = rankSide(battle, s);
    const auto ranks = rankOfSlots(side(s).sortingList, s);
    for (SlotId id : slotsOf(s)) {
        controls_.slot(id).row->setPosition(
            controls_.side(s).rankPositions[ranks[letterIndex(id)]]->position());
    }
    if (s == Side::Enemy) {
        return;
    }
    CalculatingVaiableB();
    for (int unit = 2; unit <= 4; ++unit) {
        SpeedPredictionForUnit(unit);
    }
    const auto& list = side(Side::Player).sortingList;
    for (int unit = 2; unit <= 4; ++unit) {
        const auto monster =
            static_cast<std::size_t>(list[static_cast<std::size_t>(unit - 1)].monsterID);
        if (runeVariantFor(static_cast<float>(roster().MonsArray[monster])) ==
            RuneVariant::NoRoundUp) {
            PredictionNoRoundUP(unit);
        } else {
            PredictionWithRoundUP(unit);
        }
    }
    for (int unit = 4; unit >= 2; --unit) {
        RuneRequiredTextOutPut(unit);
    }
}

}  // namespace kt
