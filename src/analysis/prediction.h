#pragma once

#include <array>
#include <vector>

#include "analysis/diagnostic_line.h"
#include "model/ranking_record.h"

namespace kt {

// What the prediction reads of one ranked player unit: its record and its monster's skill
// columns.
struct RankedUnit {
    float combatSpeed = 0;  // S; only unit 1's is read
    float purge = 0;        // P: PurgeSkillArray
    float purgeCheck = 0;   // PC: purgeSkillCheckArray
    float surge = 0;        // G: SurgeSkillArray
    float surgeCheck = 0;   // GC: SurgeSkillCheckArray
    float atbMag = 0;       // skillBar
    float sbMulti = 1;      // buffMultiplier
};

// A ranking record with its monster's skill columns; a monster outside the roster has none.
RankedUnit rankedUnit(const RankingRecord& record);

// Units 1, 2 and 3 of a player ranking, fastest first. Unit 4 plays no part in the prediction.
using LeadingUnits = std::array<RankedUnit, 3>;
// Positions missing from a short list count as units without skills at combat speed 0.
LeadingUnits leadingUnits(const std::vector<RankingRecord>& ranking);

// The ticks that unit 1's own attack-bar reduction takes off the count (0 without one).
struct LeadReduction {
    float PurgedTicks = 0;
    float SlowedSpeed = 0;
    float SlowedTicks = 0;
    float leadReductionTicks = 0;
};
LeadReduction leadReduction(const RankedUnit& unit1, float tickSize, DiagnosticLines& log);

// How tickCorrection is found.
enum class CorrectionRule {
    Unit1Reduces,
    NetReductionOfUnits1And2,
    NetReductionOfUnits1To3,
    ReducersAmongUnits1And2,
    ReducersAmongUnits1To3,
    ReducersAmongUnits1To3ForLastUnit
};

// The parameters chosen for one predicted unit; the margin unit is always the unit just ahead.
struct PredictionParameters {
    float tickCountModifier;  // M
    float IncludeUnit2;       // w2
    float IncludeUnit3;       // w3
    CorrectionRule rule;
};

// Unit 2, 3 or 4: the parameters picked by which of units 2 and 3 have a skill.
PredictionParameters predictionParameters(int unit, const LeadingUnits& units);

// tickCorrection (C) by one rule, with its overrides.
float tickCountCorrection(CorrectionRule rule, const LeadingUnits& units, DiagnosticLines& log);

// One unit's prediction with the values it went through.
struct UnitPrediction {
    PredictionParameters parameters;
    float tickCorrection;   // C
    float TurnsBeforeBuff;  // H
    float NumberOfTicks;    // N
    float ATBMargin;
    float maxEnemyBar;  // E
    float BuffedTicks;  // Q
    float MaxBuffMulti;
    float totalBarBoost;  // A
    // The lowest whole combat speed for the unit; infinite or NaN when a divisor is 0.
    float minRequiredCombatSpeed;
};

// SpeedPredictionForUnit2 .. 4 as one computation: `unit` is 2, 3 or 4.
UnitPrediction predictUnit(int unit, const LeadingUnits& units, float tickSize,
                           float leadReductionTicks, DiagnosticLines& log);

}  // namespace kt
