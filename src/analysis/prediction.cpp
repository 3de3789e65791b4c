#include "analysis/prediction.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "model/combat_speed.h"
#include "model/roster.h"

namespace kt {

namespace {

// The enemy's bar must be passed, not only reached, when the unit ahead moves bars.
constexpr float kMarginWithSkill = 0.001f;
constexpr float kFullBar = 100;

enum class SkillNeed { Any, Has, None };

struct ParameterRow {
    int unit;
    SkillNeed unit2;
    SkillNeed unit3;
    PredictionParameters parameters;
};

// The first row that matches the unit and the skills of units 2 and 3 applies.
constexpr std::array<ParameterRow, 6> kParameterRows = {{
    {2, SkillNeed::Has, SkillNeed::Any, {1, 0, 0, CorrectionRule::Unit1Reduces}},
    {2, SkillNeed::None, SkillNeed::Has, {2, 1, 0, CorrectionRule::NetReductionOfUnits1And2}},
    {2, SkillNeed::None, SkillNeed::None, {3, 1, 1, CorrectionRule::NetReductionOfUnits1To3}},
    {3, SkillNeed::Any, SkillNeed::Has, {2, 1, 0, CorrectionRule::ReducersAmongUnits1And2}},
    {3, SkillNeed::Any, SkillNeed::None, {3, 1, 1, CorrectionRule::ReducersAmongUnits1To3}},
    {4,
     SkillNeed::Any,
     SkillNeed::Any,
     {3, 1, 1, CorrectionRule::ReducersAmongUnits1To3ForLastUnit}},
}};

// Which intermediate values each unit's prediction writes to the log.
struct UnitLogLabels {
    std::string_view enemyAtb;  // after maxEnemyBar; empty for none
    bool tickCount;             // C, M and N after NumberOfTicks
    bool atbMag;                // totalBarBoost at the end
};

constexpr std::array<UnitLogLabels, 3> kUnitLogLabels = {{
    {" MaxPossibleEnemeyATB p2B   ", false, false},
    {"MaxPossibleEnemeyATB    ", true, true},
    {"", false, false},
}};

constexpr std::string_view kPurgeOnAllLine = "YYYYYYYYYYYYYYYYYYYYYYYYYY";
constexpr std::string_view kThreePurgesLine = "XXXXXXXXXXXXXXXXXXXXXXXXXXXX";
constexpr std::string_view kTwoPurgesLine = "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ";

int predictedUnit(int unit) {
    return std::clamp(unit, 2, 4);
}

bool matches(SkillNeed need, const RankedUnit& unit) {
    const bool hasSkill = unit.atbMag > 0;
    return need == SkillNeed::Any || (need == SkillNeed::Has) == hasSkill;
}

// Reductions minus boosts of units 1-2 or 1-3, each sum taken left to right.
float netPurge(const LeadingUnits& u, bool withUnit3) {
    float purges = u[0].purge + u[1].purge;
    float surges = u[0].surge + u[1].surge;
    if (withUnit3) {
        purges = purges + u[2].purge;
        surges = surges + u[2].surge;
    }
    return purges - surges;
}

// One tick off per reducing unit among units 1-3, once their reductions net of boosts exceed
// one tick's gain.
float purgeCountCorrection(const LeadingUnits& u, float oneTickGain, bool logPurgeOnAll,
                           DiagnosticLines& log) {
    if (!(netPurge(u, true) > oneTickGain)) {
        return 0;
    }
    if (logPurgeOnAll) {
        log.emplace_back(kPurgeOnAllLine);
    }
    const float purgers = (u[0].purgeCheck + u[1].purgeCheck) + u[2].purgeCheck;
    if (purgers == 3) {
        log.emplace_back(kThreePurgesLine);
        return 3;
    }
    if (purgers == 2) {
        log.emplace_back(kTwoPurgesLine);
        return 2;
    }
    return 1;
}

float applyMixedLeadOverrides(const LeadingUnits& u, float c) {
    if (u[0].surgeCheck == 1 && u[1].purgeCheck == 1) {
        c = 2;
    }
    if (u[0].purgeCheck == 1 && u[1].surgeCheck == 1) {
        c = 1;
    }
    return c;
}

float applyThreeSkilledOverride(const LeadingUnits& u, float c) {
    const float checks =
        ((((u[0].purgeCheck + u[1].purgeCheck) + u[2].purgeCheck) + u[0].surgeCheck) +
         u[1].surgeCheck) +
        u[2].surgeCheck;
    return checks == 3 && u[2].purgeCheck == 1 ? 3 : c;
}

}  // namespace

RankedUnit rankedUnit(const RankingRecord& record) {
    RankedUnit unit;
    unit.combatSpeed = static_cast<float>(record.combatSpeed);
    unit.atbMag = record.skillBar;
    unit.sbMulti = record.buffMultiplier;
    if (record.monster >= 0 && static_cast<std::size_t>(record.monster) < kRosterSize) {
        const MonsterRoster& r = roster();
        const auto m = static_cast<std::size_t>(record.monster);
        unit.purge = r.PurgeSkillArray[m];
        unit.purgeCheck = r.purgeSkillCheckArray[m];
        unit.surge = r.SurgeSkillArray[m];
        unit.surgeCheck = r.SurgeSkillCheckArray[m];
    }
    return unit;
}

LeadingUnits leadingUnits(const std::vector<RankingRecord>& ranking) {
    LeadingUnits units{};
    for (std::size_t k = 0; k < units.size() && k < ranking.size(); ++k) {
        units[k] = rankedUnit(ranking[k]);
    }
    return units;
}

LeadReduction leadReduction(const RankedUnit& unit1, float tickSize, DiagnosticLines& log) {
    LeadReduction r;
    if (unit1.purgeCheck == 1) {
        const float T = tickSize;
        const float S1 = unit1.combatSpeed;
        const float P1 = unit1.purge;
        r.PurgedTicks = std::ceil((P1 + kFullBar) / (T * S1));
        const float purgedGain = (r.PurgedTicks * T) * S1;
        r.SlowedSpeed = std::ceil((purgedGain - P1) / (r.PurgedTicks * T));
        r.SlowedTicks = std::ceil(kFullBar / (T * r.SlowedSpeed));
        r.leadReductionTicks = r.PurgedTicks - r.SlowedTicks;
    }
    log.push_back(diagnosticLine("VariableB   ", r.leadReductionTicks));
    return r;
}

PredictionParameters predictionParameters(int unit, const LeadingUnits& units) {
    unit = predictedUnit(unit);
    for (const ParameterRow& row : kParameterRows) {
        if (row.unit == unit && matches(row.unit2, units[1]) && matches(row.unit3, units[2])) {
            return row.parameters;
        }
    }
    return kParameterRows.back().parameters;
}

float tickCountCorrection(CorrectionRule rule, const LeadingUnits& u, DiagnosticLines& log) {
    // The one-tick gain that the correction compares with is the real-time-arena one in both modes.
    const float oneTickGain = u[0].combatSpeed * kRealTimeArenaTickSize;
    switch (rule) {
        case CorrectionRule::Unit1Reduces:
            return u[0].purge > 0 ? 1 : 0;
        case CorrectionRule::NetReductionOfUnits1And2:
            return netPurge(u, false) > oneTickGain ? 1 : 0;
        case CorrectionRule::NetReductionOfUnits1To3:
            return netPurge(u, true) > oneTickGain ? 1 : 0;
        case CorrectionRule::ReducersAmongUnits1And2: {
            float c = 0;
            if (netPurge(u, false) > oneTickGain) {
                c = u[0].purgeCheck + u[1].purgeCheck == 2 ? 2 : 1;
            }
            return applyMixedLeadOverrides(u, c);
        }
        case CorrectionRule::ReducersAmongUnits1To3:
            return applyMixedLeadOverrides(u, purgeCountCorrection(u, oneTickGain, true, log));
        case CorrectionRule::ReducersAmongUnits1To3ForLastUnit:
            return applyThreeSkilledOverride(
                u, applyMixedLeadOverrides(u, purgeCountCorrection(u, oneTickGain, false, log)));
    }
    return 0;
}

UnitPrediction predictUnit(int unit, const LeadingUnits& u, float tickSize,
                           float leadReductionTicks, DiagnosticLines& log) {
    unit = predictedUnit(unit);
    const UnitLogLabels& labels = kUnitLogLabels[static_cast<std::size_t>(unit - 2)];
    const RankedUnit& margin = u[static_cast<std::size_t>(unit - 2)];
    const float T = tickSize;
    const float S1 = u[0].combatSpeed;

    UnitPrediction p{};
    p.parameters = predictionParameters(unit, u);
    const float M = p.parameters.tickCountModifier;
    const float w2 = p.parameters.IncludeUnit2;
    const float w3 = p.parameters.IncludeUnit3;
    const float C = tickCountCorrection(p.parameters.rule, u, log);
    p.tickCorrection = C;

    // Turns before the first unit with a team speed buff has acted.
    p.TurnsBeforeBuff = u[0].sbMulti > 1 ? 0 : u[1].sbMulti > 1 ? 1 : u[2].sbMulti > 1 ? 2 : 3;

    // The ticks an enemy as fast as unit 1 gets, the counted reductions included.
    const float reduced = ((kFullBar + u[0].purge) + w2 * u[1].purge) + w3 * u[2].purge;
    const float ticksToFull = std::ceil(reduced / (T * S1));
    p.NumberOfTicks = ((M + ticksToFull) - C) - leadReductionTicks;
    if (labels.tickCount) {
        log.push_back(diagnosticLine("NumberOfSticksDifferenceCorrection    ", C));
        log.push_back(diagnosticLine("NumberOfTicksModefier   ", M));
        log.push_back(diagnosticLine("NumberOfTicks   ", p.NumberOfTicks));
    }

    // That enemy's bar after those ticks, as (N x T) x S1.
    p.ATBMargin = margin.surgeCheck != 0 || margin.purgeCheck != 0 ? kMarginWithSkill : 0;
    const float enemyGain = (p.NumberOfTicks * T) * S1;
    p.maxEnemyBar = p.ATBMargin + enemyGain;
    if (!labels.enemyAtb.empty()) {
        log.push_back(diagnosticLine(labels.enemyAtb, p.maxEnemyBar));
    }

    // Buffed ticks, the best counted buff and the counted boosts.
    const float buffed = M - p.TurnsBeforeBuff;
    p.BuffedTicks = buffed > 0 ? buffed : 0;
    p.MaxBuffMulti = std::max(std::max(u[0].sbMulti, w2 * u[1].sbMulti), w3 * u[2].sbMulti);
    const float boosts = (u[0].atbMag + w2 * u[1].atbMag) + w3 * u[2].atbMag;
    p.totalBarBoost = boosts > kFullBar ? kFullBar : boosts;
    if (labels.atbMag) {
        log.push_back(diagnosticLine("tottalATBMag   ", p.totalBarBoost));
    }

    // The lowest whole speed whose bar, with the boosts, reaches that enemy's.
    const float Q = p.BuffedTicks;
    const float effectiveTicks = (p.NumberOfTicks - Q) + Q * p.MaxBuffMulti;
    p.minRequiredCombatSpeed = std::ceil((p.maxEnemyBar - p.totalBarBoost) / (effectiveTicks * T));
    return p;
}

}  // namespace kt
