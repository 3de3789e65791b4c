#include <string>
#include <utility>

#include "analysis/ranking.h"
#include "analysis/side_predictions.h"
#include "kelto_ticks.h"

namespace kt {

void KeltoTicks::ArrangeSlots(Side s) {
    screen.ranking(s) = rankSide(battle, s);
    const auto ranks = rankOfSlots(screen.ranking(s), s);
    for (SlotId id : slotsOf(s)) {
        controls_.slot(id).row->setPosition(
            controls_.side(s).rankPositions[ranks[letterIndex(id)]]->position());
    }
    if (s == Side::Enemy) {
        return;
    }
    SidePredictions predictions = predictPlayerSide(battle);
    leadReductionTicks = predictions.leadReductionTicks;
    minRequiredCombatSpeed = predictions.minRequiredCombatSpeed;
    runeSpeedRequired = predictions.runeSpeedRequired;
    for (std::string& line : predictions.lines) {
        platform_.log.line(std::move(line));
    }
    for (int unit = 4; unit >= 2; --unit) {
        RuneRequiredTextOutPut(unit);
    }
}

}  // namespace kt
