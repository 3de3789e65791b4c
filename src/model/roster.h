#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kt {

inline constexpr std::size_t kRosterSize = 535;
// RosterIndex: 0 .. 534, the value of every monster selector.
using RosterIndex = int;
// actingMonster when no unit is ready: outside the roster.
inline constexpr int kNoActingUnit = 1000;

struct RosterEntry {
    std::string_view name;
    int baseSpeed;
};

extern const std::array<RosterEntry, kRosterSize> kRosterEntries;

// The twelve monsters whose skills move attack bars.
enum class SkillMonster {
    Tiana,
    Kabilla,
    Verdehile,
    Frigate,
    Bernard,
    Eshir,
    Chiwu,
    Triton,
    Ganymede,
    Poseidon,
    Tablo,
    Bastet
};
inline constexpr std::size_t kSkillMonsterCount = 12;

struct SkillRow {
    SkillMonster monster;
    RosterIndex index;
    std::string_view name;
    float skill;       // SkillArray
    float surge;       // SurgeSkillArray
    float purge;       // PurgeSkillArray
    float buffFactor;  // BuffArray
};

// In the order of the skill buttons.
extern const std::array<SkillRow, kSkillMonsterCount> kSkillRows;

std::optional<SkillMonster> skillMonsterAt(RosterIndex index);
const SkillRow& skillRow(SkillMonster monster);

// The roster's parallel arrays and the rule tables, built once and never changed.
struct MonsterRoster {
    MonsterRoster();

    std::array<std::string_view, kRosterSize> MonNamesArray{};
    std::array<int, kRosterSize> MonsArray{};
    std::array<float, kRosterSize> SkillArray{};
    std::array<float, kRosterSize> SkillArrayIncluding100PurgeAsPositive{};
    std::array<float, kRosterSize> SurgeSkillArray{};
    std::array<float, kRosterSize> SurgeSkillCheckArray{};
    std::array<float, kRosterSize> PurgeSkillArray{};
    std::array<float, kRosterSize> purgeSkillCheckArray{};
    std::array<float, kRosterSize> BuffArray{};

    static constexpr std::array<int, 8> speedLeadArray = {10, 13, 15, 19, 24, 28, 30, 33};
    static constexpr std::array<int, 16> speedTowerArray = {0, 1, 2,  3,  4,  5,  6,  7,
                                                            8, 9, 10, 11, 12, 13, 14, 15};
    static constexpr std::array<float, 16> WholeNoBaseSpeed = {
        80, 84, 88, 92, 96, 100, 104, 108, 112, 116, 120, 124, 128, 132, 136, 140};
    static constexpr std::array<float, 9> runeSpeedTrialOffsets = {-4, -3, -2, -1, 0, 1, 2, 3, 4};

    static bool isWholeNoBaseSpeed(float baseSpeed);
};

// The one roster of the program.
const MonsterRoster& roster();

}  // namespace kt
