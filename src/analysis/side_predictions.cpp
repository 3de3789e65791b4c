#include "analysis/side_predictions.h"

#include "analysis/prediction.h"
#include "analysis/ranking.h"
#include "analysis/rune_requirement.h"

namespace kt {

SidePredictions predictPlayerSide(const Battle& battle) {
    SidePredictions result;
    const std::vector<RankingRecord> ranking = rankSide(battle, Side::Player);
    const LeadingUnits units = leadingUnits(ranking);
    result.leadReductionTicks =
        leadReduction(units[0], battle.TickSize, result.lines).leadReductionTicks;
    for (std::size_t at = 0; at < 3; ++at) {
        const int unit = static_cast<int>(at) + 2;
        result.minRequiredCombatSpeed[at] =
            predictUnit(unit, units, battle.TickSize, result.leadReductionTicks, result.lines)
                .minRequiredCombatSpeed;
    }
    for (std::size_t at = 0; at < 3 && at + 1 < ranking.size(); ++at) {
        const RankingRecord& record = ranking[at + 1];
        const auto monster = static_cast<std::size_t>(record.monster);
        const RuneVariant variant = runeVariantFor(static_cast<float>(roster().MonsArray[monster]));
        const RuneRequirementInput input = runeRequirementInput(
            record, result.minRequiredCombatSpeed[at], battle.slots, battle.side(Side::Player));
        result.runeSpeedRequired[at] =
            convertToRuneSpeed(variant, input, result.lines).runeSpeedRequired;
    }
    return result;
}

}  // namespace kt
