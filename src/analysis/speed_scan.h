#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/bar_sighting.h"
#include "model/battle.h"

namespace kt {

// Whole speeds lo..hi, both included; no hi means every speed from lo up.
struct SpeedSpan {
    int lo = 0;
    std::optional<int> hi;

    bool operator==(const SpeedSpan&) const = default;
};

// What one enemy's sighting says about its speed.
struct EnemyScan {
    SlotId slot = SlotId::EPA;
    BarSighting seen;
    // The combat speeds that give the sighting, and the rune speeds typed for the slot's
    // monster, without and with a swift set, that give one of them under the enemy side's
    // tower and leader skill. Empty when none fits; `reason` then says why.
    std::vector<SpeedSpan> combat;
    std::vector<SpeedSpan> runePlain;
    std::vector<SpeedSpan> runeSwift;
    std::string reason;

    bool operator==(const EnemyScan&) const = default;
};

// The enemy speeds that fit what the player saw when their unit 1 took its first turn, for
// every enemy slot with a sighting (in slot order). Each sighting is read on its own: the other
// enemies stand as entered, and the scanned one runs at each combat speed in turn through the
// start-up run and, when other units move before unit 1, plain add-one-turn turns (no skills)
// up to unit 1's first turn. A bar of p per cent means at least p and below p + 1 at that moment
// with the enemy not having moved; "moved first" gives the least speed with which it takes a
// turn before unit 1, and every faster one. Works on a copy as a restart leaves it.
std::vector<EnemyScan> scanEnemySpeeds(const Battle& battle);

}  // namespace kt
