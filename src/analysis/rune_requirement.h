#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/diagnostic_line.h"
#include "model/ranking_record.h"
#include "model/side_settings.h"
#include "model/slot_id.h"
#include "model/unit_slot.h"

namespace kt {

// The two forms of the conversion: a base speed in WholeNoBaseSpeed has a whole swift bonus and
// needs no round-up; every other base speed does.
enum class RuneVariant { NoRoundUp, WithRoundUp };

RuneVariant runeVariantFor(float baseSpeed);

// What the conversion of one ranked unit reads.
struct RuneRequirementInput {
    float required = 0;   // R: MinrequiredCombatSpeedP2 .. P4
    float baseSpeed = 0;  // b: base speed of the unit's monster
    float tower = 0;      // t: playerTowerPercentMultiplaier as a fraction
    float leader = 0;     // l: playerLeaderSkillMulti as a fraction
    bool swiftSet = false;
};

// The inputs for the player unit of `record`: its monster's base speed (0 outside the roster),
// the player side's bonuses and the swift set of the slot that holds that unit.
RuneRequirementInput runeRequirementInput(const RankingRecord& record, float required,
                                          const std::array<UnitSlot, kSlotCount>& slots,
                                          const SideSettings& playerSide);

// The values the conversion went through.
struct RuneRequirement {
    float RuneShare;             // x
    float firstEstimate;         // c before the correction walk
    float SwiftAdjustedRune;     // d
    float resultingCombatSpeed;  // r
    float runeSpeedRequired;     // c after the correction walk
};

// The rune speed that gives the required combat speed, with the variant's log lines.
RuneRequirement convertToRuneSpeed(RuneVariant variant, const RuneRequirementInput& input,
                                   DiagnosticLines& log);

// The label text of a result: whole, and 0 for a result that is not above 0 (NaN included).
std::string runeRequirementText(float runeSpeedRequired);

}  // namespace kt
