#include <string>
#include <utility>

#include "analysis/ranking.h"
#include "analysis/side_predictions.h"
#include "kelto_ticks.h"

namespace kt {

void KeltoTicks::ArrangeSlots(Side s) {
    const HandlerScope scope(*this);
    screen.ranking(s) = rankSide(battle, s);
    screen.rowPlaces[index(s)] = rankOfSlots(screen.ranking(s), s);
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
}

}  // namespace kt
