/*
 * Works out, step by step, the rune speed the player's units ranked 2 to 4 need, keeping the
 * results in KeltoTicks. CalculatingVaiableB derives VariableB from the leading unit,
 * SpeedPredictionForUnit uses it to get a minimum combat speed, and either rounding variant turns
 * that into a rune speed for RuneRequiredTextOutPut to show. Each step reads what the one before
 * stored, so a unit's calls must keep this order.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "analysis/prediction.h"
#include "analysis/rune_requirement.h"
#include "kelto_ticks.h"

namespace kt {

namespace {

// Units 2, 3 and 4 are kept at positions 0, 1 and 2 of the result arrays.
std::size_t resultIndex(int unit) {
    // Out-of-range units share the nearest place, so the index stays within 0 to 2: unit 3 gives
    // 1, unit 7 gives 2.
    return static_cast<std::size_t>(std::clamp(unit, 2, 4) - 2);
}

void writeLog(Log& log, DiagnosticLines& lines) {
    for (std::string& line : lines) {
        log.line(std::move(line));
    }
}

void convertRequirement(KeltoTicks& kt, int unit, RuneVariant variant) {
    const auto& ranking = kt.side(Side::Player).sortingList;
    const std::size_t at = resultIndex(unit);
    // Unit 2 is ranking[1], so a ranking of one entry returns here and leaves the earlier result
    // in place.
    if (ranking.size() <= at + 1) {
        return;
    }
    const RuneRequirementInput input = runeRequirementInput(
        ranking[at + 1], kt.MinrequiredCombatSpeed[at], kt.slots, kt.side(Side::Player));
    DiagnosticLines lines;
    kt.runeSpeedRequired[at] = convertToRuneSpeed(variant, input, lines).runeSpeedRequired;
    writeLog(kt.platform().log, lines);
}

}  // namespace

void KeltoTicks::CalculatingVaiableB() {
    DiagnosticLines lines;
    const LeadingUnits units = leadingUnits(side(Side::Player).sortingList);
    VariableB = calculateVariableB(units[0], TickSize, lines).VariableB;
    writeLog(platform_.log, lines);
}

void KeltoTicks::SpeedPredictionForUnit(int unit) {
    DiagnosticLines lines;
    const LeadingUnits units = leadingUnits(side(Side::Player).sortingList);
    MinrequiredCombatSpeed[resultIndex(unit)] =
        predictUnit(unit, units, TickSize, VariableB, lines).MinrequiredCombatSpeed;
    writeLog(platform_.log, lines);
}

void KeltoTicks::PredictionNoRoundUP(int unit) {
    convertRequirement(*this, unit, RuneVariant::NoRoundUp);
}

void KeltoTicks::PredictionWithRoundUP(int unit) {
    convertRequirement(*this, unit, RuneVariant::WithRoundUp);
}

void KeltoTicks::RuneRequiredTextOutPut(int unit) {
    const std::size_t at = resultIndex(unit);
    controls_.runeRequirementLabels[at]->setText(runeRequirementText(runeSpeedRequired[at]));
}

}  // namespace kt
