#include "simulation/skill_plays.h"

namespace kt {

namespace {

using enum SkillSides;
using enum SideInput;
using enum EffectToggle;

// In SkillMonster order. The surge and partial purge amounts are the skills' magnitudes;
// 10000 empties any bar.
const std::array<SkillPlay, kSkillMonsterCount>& skillPlays() {
    static const std::array<SkillPlay, kSkillMonsterCount> plays = {{
        {SkillMonster::Tiana, {{Own, SurgeValue, "30"}}, {{Own, Surge}}},
        {SkillMonster::Kabilla, {{Own, SurgeValue, "30"}}, {{Own, Surge}}},
        {SkillMonster::Verdehile, {{Own, SurgeValue, "40"}}, {{Own, Surge}}},
        {SkillMonster::Frigate, {{Own, SurgeValue, "50"}}, {{Own, Surge}}},
        {SkillMonster::Bernard,
         {{Own, SurgeValue, "34.5"}, {Own, BuffDuration, "2"}},
         {{Own, Surge}, {Own, Buff}}},
        {SkillMonster::Eshir,
         {{Own, SurgeValue, "15"}, {Own, BuffDuration, "2"}},
         {{Own, Surge}, {Own, Buff}}},
        {SkillMonster::Chiwu, {{Own, PurgeValue, "15"}}, {{Other, Purge}}},
        {SkillMonster::Triton, {{Own, PurgeValue, "25"}}, {{Other, Purge}}},
        {SkillMonster::Ganymede, {{Own, PurgeValue, "10000"}}, {{Other, Purge}}},
        {SkillMonster::Poseidon,
         {{Own, PurgeValue, "10000"}, {Own, DebuffDuration, "2"}},
         {{Other, Purge}, {Other, Debuff}}},
        {SkillMonster::Tablo,
         {{Own, BuffDuration, "1"}, {Player, PurgeValue, "10000"}, {Enemy, PurgeValue, "10000"}},
         {{Own, Buff, true}, {Both, Purge}}},
        {SkillMonster::Bastet, {{Own, SurgeValue, "25"}}, {{Own, Surge}}},
    }};
    return plays;
}

}  // namespace

const SkillPlay& skillPlay(SkillMonster monster) {
    return skillPlays()[static_cast<std::size_t>(monster)];
}

std::vector<Side> sidesFor(SkillSides sides, Side own) {
    switch (sides) {
        case Own:
            return {own};
        case Other:
            return {otherSide(own)};
        case Player:
            return {Side::Player};
        case Enemy:
            return {Side::Enemy};
        case Both:
            return {Side::Player, Side::Enemy};
    }
    return {};
}

std::vector<SlotId> sweepSlots(const ToggleSweep& sweep, Side own,
                               const std::array<UnitSlot, kSlotCount>& slots) {
    std::vector<SlotId> result;
    for (Side s : sidesFor(sweep.sides, own)) {
        for (SlotId id : slotsOf(s)) {
            if (sweep.skipActing && slots[index(id)].turn) {
                continue;
            }
            result.push_back(id);
        }
    }
    return result;
}

}  // namespace kt
