#include "analysis/ranking.h"

#include <algorithm>

#include "model/combat_speed.h"
#include "model/roster.h"

namespace kt {

std::string recordName(SlotId slot) {
    return (sideOf(slot) == Side::Player ? "player" : "enemy") +
           std::to_string(letterIndex(slot) + 1);
}

std::vector<RankingRecord> rankSide(const std::array<UnitSlot, kSlotCount>& slots,
                                    const std::array<int, kSlotCount>& monsters, Side side) {
    const MonsterRoster& r = roster();
    std::vector<RankingRecord> list;
    list.reserve(kSlotsPerSide);
    for (SlotId id : slotsOf(side)) {
        const UnitSlot& s = slots[index(id)];
        const int monster = monsters[index(id)];
        const auto m = static_cast<std::size_t>(monster);
        list.emplace_back(id, truncateToInt32(s.combatSpeed), monster, r.SkillArray[m],
                          r.BuffArray[m], s.speedbar, r.SkillArrayIncluding100PurgeAsPositive[m]);
    }
    std::stable_sort(list.begin(), list.end(), [](const RankingRecord& a, const RankingRecord& b) {
        return a.compare(&b) < 0;
    });
    return list;
}

std::array<std::size_t, kSlotsPerSide> rankOfSlots(const std::vector<RankingRecord>& ranking,
                                                   Side side) {
    std::array<std::size_t, kSlotsPerSide> ranks{};
    for (SlotId id : slotsOf(side)) {
        for (std::size_t k = 0; k < ranking.size(); ++k) {
            if (ranking[k].slot == id) {
                ranks[letterIndex(id)] = k;
                break;
            }
        }
    }
    return ranks;
}

std::vector<RankingRecord> rankSide(const Battle& battle, Side side) {
    std::array<int, kSlotCount> monsters{};
    for (SlotId id : kAllSlots) {
        monsters[index(id)] = battle.slot(id).monster;
    }
    return rankSide(battle.slots, monsters, side);
}

}  // namespace kt
