#pragma once

#include <optional>

#include "model/effect_switches.h"

namespace kt {

// The members of one slot. Flat names (playerABaseSpeed, surgeEnemyC, PATurn, ...) are
// how the dump and the docs name them; the comments give them for player slot A.
struct UnitSlot {
    float baseSpeed = 0;            // playerABaseSpeed
    float runeSpeed = 0;            // playerARuneSpeed
    bool swiftSet = false;          // playerASwiftSet
    float runeSpeedSwiftTemp = 0;   // playerARuneSpeedSwiftTemp
    float combatSpeedOriginal = 0;  // playerACombatSpeedOriginal
    float combatSpeed = 0;          // playerACombatSpeed
    float speedbar = 0;             // playerASpeedbar
    int speedBuffCount = 0;         // playerASpeedBuffCount
    int speedDebuffCount = 0;       // playerASpeedDebuffCount
    bool surge = false;             // surgePlayerA
    bool purge = false;             // purgePlayerA
    bool turn = false;              // PATurn
    int monster = 0;                // the roster index chosen in dropdownPlayerA
    EffectSwitches switches;        // SurgeATBPlayerA, PlayerASpeedBuffToggle, ...
    // A pending surge or purge that a skill marked applies the skill's amount; one the user
    // marked applies the side's value in force. Not part of the dump.
    std::optional<float> skillSurgeAmount;
    std::optional<float> skillPurgeAmount;

    bool operator==(const UnitSlot&) const = default;
};

}  // namespace kt
