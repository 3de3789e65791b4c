#include "analysis/rune_requirement.h"

#include "model/combat_speed.h"

#include <cmath>

#include "analysis/ranking.h"
#include "model/number_text.h"
#include "model/roster.h"

namespace kt {

namespace {

constexpr float kSwiftShare = 0.25f;

}  // namespace

RuneVariant runeVariantFor(float baseSpeed) {
    return MonsterRoster::isWholeNoBaseSpeed(baseSpeed) ? RuneVariant::NoRoundUp
                                                        : RuneVariant::WithRoundUp;
}

RuneRequirementInput runeRequirementInput(const RankingRecord& record, float required,
                                          const std::array<UnitSlot, kSlotCount>& slots,
                                          const SideSettings& playerSide) {
    RuneRequirementInput in;
    in.required = required;
    if (record.monster >= 0 && static_cast<std::size_t>(record.monster) < kRosterSize) {
        in.baseSpeed =
            static_cast<float>(roster().MonsArray[static_cast<std::size_t>(record.monster)]);
    }
    in.tower = towerFraction(playerSide.towerPercent);
    in.leader = leaderFraction(playerSide.useLeaderSkill, playerSide.leaderPercent);
    // The unit's own slot: with a ranking that differs from slot order, a fixed slot per rank
    // would pair one unit's base speed with another unit's swift set.
    in.swiftSet = slots[index(record.slot)].swiftSet;
    return in;
}

RuneRequirement convertToRuneSpeed(RuneVariant variant, const RuneRequirementInput& in,
                                   DiagnosticLines& log) {
    const bool noRoundUp = variant == RuneVariant::NoRoundUp;
    const float R = in.required;
    const float b = in.baseSpeed;
    const float t = in.tower;
    const float l = in.leader;
    const float q = b * kSwiftShare;

    RuneRequirement out{};
    const float bonusFactor = (t + l) + 1;
    out.RuneShare = R - bonusFactor * b;
    const float x = out.RuneShare;

    // The first estimate c, and d, the part of it that counts in the combat speed.
    float c = 0;
    float d = 0;
    if (in.swiftSet) {
        if (noRoundUp) {
            c = std::ceil(q + std::ceil(x - q));
            log.push_back(diagnosticLine("requiredRuneSpeed With Swift  and No round Up ", c));
            d = c;
        } else {
            c = std::ceil(q + std::ceil((x - q) - 1));
            d = q + std::ceil((c - q) - 1);
        }
    } else {
        if (noRoundUp) {
            c = std::ceil(x);
            log.push_back(diagnosticLine("requiredRuneSpeed No Swift and No round Up  ", c));
        } else {
            c = std::ceil(x - 1);
            log.push_back(diagnosticLine("requiredRuneSpeed No Swift   ", c));
        }
        d = c;
    }
    out.firstEstimate = c;
    out.SwiftAdjustedRune = d;

    // The combat speed that estimate gives, as the combat-speed calculation counts it.
    out.resultingCombatSpeed = std::ceil(((d + b) + t * b) + l * b);
    const float r = out.resultingCombatSpeed;
    if (noRoundUp) {
        log.push_back(diagnosticLine("resultingCombatSpeed      ", r));
    }

    // The first correction that makes the estimate give exactly the required speed.
    for (float g : MonsterRoster::runeSpeedTrialOffsets) {
        if (R == r + g) {
            c = c + g;
            if (noRoundUp) {
                log.push_back(diagnosticLine("Value Changed by   ", g));
            }
            break;
        }
    }
    if (noRoundUp) {
        log.push_back(diagnosticLine("requiredRuneSpeed Adjusted      ", c));
    }
    out.runeSpeedRequired = c;
    return out;
}

std::string runeRequirementText(float runeSpeedRequired) {
    return formatWhole(runeSpeedRequired > 0 ? runeSpeedRequired : 0.0f);
}

}  // namespace kt
