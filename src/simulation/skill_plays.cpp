#include "simulation/skill_plays.h"

namespace kt {

namespace {

using enum SkillSides;
using enum EffectToggle;
using enum Amount;

// Any bar is emptied by a purge of this much.
constexpr float kWholeBar = 10000;

// In SkillMonster order.
const std::array<SkillPlay, kSkillMonsterCount>& skillPlays() {
    static const std::array<SkillPlay, kSkillMonsterCount> plays = {{
        {SkillMonster::Tiana, {{Own, Surge, SkillSurge}}},
        {SkillMonster::Kabilla, {{Own, Surge, SkillSurge}}},
        {SkillMonster::Verdehile, {{Own, Surge, SkillSurge}}},
        {SkillMonster::Frigate, {{Own, Surge, SkillSurge}}},
        {SkillMonster::Bernard, {{Own, Surge, SkillSurge}, {Own, Buff, TwoTurns}}},
        {SkillMonster::Eshir, {{Own, Surge, SkillSurge}, {Own, Buff, TwoTurns}}},
        {SkillMonster::Chiwu, {{Other, Purge, SkillPurge}}},
        {SkillMonster::Triton, {{Other, Purge, SkillPurge}}},
        {SkillMonster::Ganymede, {{Other, Purge, WholeBar}}},
        // The slows last the slowed side's own debuff duration.
        {SkillMonster::Poseidon, {{Other, Purge, WholeBar}, {Other, Debuff, std::nullopt}}},
        {SkillMonster::Tablo, {{Own, Buff, OneTurn, true}, {Both, Purge, WholeBar}}},
        {SkillMonster::Bastet, {{Own, Surge, SkillSurge}}},
    }};
    return plays;
}

}  // namespace

float amountOf(Amount amount, SkillMonster monster) {
    switch (amount) {
        case SkillSurge:
            return skillRow(monster).surge;
        case SkillPurge:
            return skillRow(monster).purge;
        case WholeBar:
            return kWholeBar;
        case OneTurn:
            return 1;
        case TwoTurns:
            break;
    }
    return 2;
}

const SkillPlay& skillPlay(SkillMonster monster) {
    return skillPlays()[static_cast<std::size_t>(monster)];
}

std::vector<Side> sidesFor(SkillSides sides, Side own) {
    switch (sides) {
        case Own:
            return {own};
        case Other:
            return {otherSide(own)};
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
            // The turn flags come from CheckWhosTurnItIS, which must run first. While a Tablo
            // acts, its buff sweep gives the other three slots of its side and its purge sweep all
            // eight.
            if (sweep.skipActing && slots[index(id)].turn) {
                continue;
            }
            result.push_back(id);
        }
    }
    return result;
}

}  // namespace kt
