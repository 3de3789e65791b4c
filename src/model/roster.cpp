/*
 * Holds the table of monsters with skill values and builds the roster's parallel arrays from it
 * and from kRosterEntries. All the arrays share the roster index, and roster() hands out the one
 * constant instance.
 */
#include "model/roster.h"

#include <algorithm>

namespace kt {

// skillRow uses the enumerator's value as the row number, so the rows must stay in the order of
// SkillMonster.
const std::array<SkillRow, kSkillMonsterCount> kSkillRows = {{
    {SkillMonster::Tiana, 482, "Tiana", 30, 30, 0, 1},
    {SkillMonster::Kabilla, 241, "Kabilla", 30, 30, 0, 1},
    {SkillMonster::Verdehile, 503, "Verdehile", 40, 40, 0, 1},
    {SkillMonster::Frigate, 152, "Frigate", 50, 50, 0, 1},
    {SkillMonster::Bernard, 52, "Bernard", 34.5f, 34.5f, 0, 1.3f},
    {SkillMonster::Eshir, 138, "Eshir", 15, 15, 0, 1.3f},
    {SkillMonster::Chiwu, 84, "Chiwu", 15, 0, 15, 1},
    {SkillMonster::Triton, 493, "Triton", 25, 0, 25, 1},
    {SkillMonster::Ganymede, 158, "Ganymede", 0, 0, 0, 1},
    {SkillMonster::Poseidon, 371, "Poseidon", 0, 0, 0, 1},
    {SkillMonster::Tablo, 461, "Tablo", 0, 0, 0, 1},
    {SkillMonster::Bastet, 44, "Bastet", 25, 25, 0, 1},
}};

std::optional<SkillMonster> skillMonsterAt(RosterIndex index) {
    for (const auto& row : kSkillRows) {
        if (row.index == index) {
            return row.monster;
        }
    }
    return std::nullopt;
}

const SkillRow& skillRow(SkillMonster monster) {
    return kSkillRows[static_cast<std::size_t>(monster)];
}

MonsterRoster::MonsterRoster() {
    for (std::size_t i = 0; i < kRosterSize; ++i) {
        MonNamesArray[i] = kRosterEntries[i].name;
        MonsArray[i] = kRosterEntries[i].baseSpeed;
        BuffArray[i] = 1;
    }
    // Runs after the loop above because it replaces the default buff factor of 1. Monsters without
    // a row keep 0 in the skill arrays from their initialisers.
    for (const auto& row : kSkillRows) {
        const auto i = static_cast<std::size_t>(row.index);
        SkillArray[i] = row.skill;
        SkillArrayIncluding100PurgeAsPositive[i] = 1;
        SurgeSkillArray[i] = row.surge;
        // A flag for a non-zero value: Chiwu, with surge 0 and purge 15, gets 0 here and 1 in
        // purgeSkillCheckArray.
        SurgeSkillCheckArray[i] = row.surge != 0 ? 1.0f : 0.0f;
        PurgeSkillArray[i] = row.purge;
        purgeSkillCheckArray[i] = row.purge != 0 ? 1.0f : 0.0f;
        BuffArray[i] = row.buffFactor;
    }
}

bool MonsterRoster::isWholeNoBaseSpeed(float baseSpeed) {
    // Exact float comparison works because the table holds small whole numbers: 100 is found, 101
    // is not.
    return std::find(WholeNoBaseSpeed.begin(), WholeNoBaseSpeed.end(), baseSpeed) !=
           WholeNoBaseSpeed.end();
}

const MonsterRoster& roster() {
    // Built on the first call; the reference stays valid until the program ends.
    static const MonsterRoster instance;
    return instance;
}

}  // namespace kt
