/*
 * Keeps each monster's skill as a row of data and turns the row into texts, sides and slots.
 * KeltoTicks::Skill fetches a row with skillPlay, writes to the inputs of the sides from sidesFor,
 * switches on the toggles of the slots from sweepSlots, and then runs the turn.
 */
#include "simulation/skill_plays.h"

#include "model/number_text.h"

namespace kt {

namespace {

using enum SkillSides;
using enum SideInput;
using enum EffectToggle;
using enum Amount;

// Any bar is emptied by a purge of this much.
constexpr float kWholeBar = 10000;

// In SkillMonster order.
const std::array<SkillPlay, kSkillMonsterCount>& skillPlays() {
    // Position counts: skillPlay indexes this table by enum value and does not look at the monster
    // field, so each row must stand at its enumerator's place. A purge reads the value of the side
    // opposite the purged unit, so purging skills write to their own side's input, and Tablo,
    // which purges both sides, writes to both.
    static const std::array<SkillPlay, kSkillMonsterCount> plays = {{
        {SkillMonster::Tiana, {{Own, SurgeValue, SkillSurge}}, {{Own, Surge}}},
        {SkillMonster::Kabilla, {{Own, SurgeValue, SkillSurge}}, {{Own, Surge}}},
        {SkillMonster::Verdehile, {{Own, SurgeValue, SkillSurge}}, {{Own, Surge}}},
        {SkillMonster::Frigate, {{Own, SurgeValue, SkillSurge}}, {{Own, Surge}}},
        {SkillMonster::Bernard,
         {{Own, SurgeValue, SkillSurge}, {Own, BuffDuration, TwoTurns}},
         {{Own, Surge}, {Own, Buff}}},
        {SkillMonster::Eshir,
         {{Own, SurgeValue, SkillSurge}, {Own, BuffDuration, TwoTurns}},
         {{Own, Surge}, {Own, Buff}}},
        {SkillMonster::Chiwu, {{Own, PurgeValue, SkillPurge}}, {{Other, Purge}}},
        {SkillMonster::Triton, {{Own, PurgeValue, SkillPurge}}, {{Other, Purge}}},
        {SkillMonster::Ganymede, {{Own, PurgeValue, WholeBar}}, {{Other, Purge}}},
        {SkillMonster::Poseidon,
         {{Own, PurgeValue, WholeBar}, {Own, DebuffDuration, TwoTurns}},
         {{Other, Purge}, {Other, Debuff}}},
        {SkillMonster::Tablo,
         {{Own, BuffDuration, OneTurn},
          {Player, PurgeValue, WholeBar},
          {Enemy, PurgeValue, WholeBar}},
         {{Own, Buff, true}, {Both, Purge}}},
        {SkillMonster::Bastet, {{Own, SurgeValue, SkillSurge}}, {{Own, Surge}}},
    }};
    return plays;
}

}  // namespace

std::string writeText(const InputWrite& write, SkillMonster monster) {
    switch (write.amount) {
        case SkillSurge:
            return formatShortestPlain(skillRow(monster).surge);
        case SkillPurge:
            return formatShortestPlain(skillRow(monster).purge);
        case WholeBar:
            return formatShortestPlain(kWholeBar);
        case OneTurn:
            return "1";
        case TwoTurns:
            break;
    }
    return "2";
}

const SkillPlay& skillPlay(SkillMonster monster) {
    return skillPlays()[static_cast<std::size_t>(monster)];
}

// Own and Other depend on who plays while Player and Enemy stay fixed: for an enemy skill, Other
// is the player side and Enemy is still the enemy side.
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
