#include "analysis/tune_ranges.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/ranking.h"
#include "analysis/rune_speed_bounds.h"
#include "analysis/tune_marks.h"
#include "analysis/unit_tune_search.h"
#include "simulation/battle_effects.h"
#include "simulation/battle_turns.h"

namespace kt {

namespace {

// Moving first needs a positive combat speed above every other unit's, or equal to it in an
// earlier slot: all bars fill from empty, so the fastest bar is the highest at every tick.
UnitOneTune unitOne(const Battle& setUp, const StartedBattle& vsEnemy, SlotId unit1) {
    UnitOneTune tune;
    tune.slot = unit1;
    // Read from the played start-up run, whereas the least rune speed below comes from comparing
    // combat speeds.
    tune.movesFirst = !vsEnemy.stalled && vsEnemy.battle.slot(unit1).turn;
    const auto first = [&](int rune) {
        const float speed = combatSpeedAt(setUp, unit1, rune);
        // The negated test also turns away a NaN speed, which speed <= 0 would let through.
        if (!(speed > 0)) {
            return false;
        }
        return std::all_of(kAllSlots.begin(), kAllSlots.end(), [&](SlotId other) {
            const float otherSpeed = setUp.slot(other).combatSpeed;
            // At equal speeds of 200, a unit at index 1 beats the one at index 2 but not the one
            // at index 0.
            return other == unit1 || speed > otherSpeed ||
                   (speed == otherSpeed && index(unit1) < index(other));
        });
    };
    const int ceiling = searchCeiling(setUp.slot(unit1));
    // Testing the ceiling first means the search runs only when a passing rune speed exists in its
    // range; otherwise least stays empty.
    if (first(ceiling)) {
        tune.least = firstHolding(0, ceiling, first);
    }
    return tune;
}

// What to change first where a reason finds another unit late: "; tune unit 4 first, it is
// 3 short". Nothing where that unit works as typed: then it fails only because of this one.
std::string tuneFirstText(const TuneRanges& tune, TuneOpponent opponent, int rank,
                          const Battle& setUp) {
    const std::string tuneFirst = "; tune unit " + std::to_string(rank) + " first";
    if (rank == 1) {
        const UnitOneTune& unit1 = tune.unit1;
        if (opponent != TuneOpponent::Enemy || unit1.movesFirst || !unit1.least) {
            return {};
        }
        const auto typed = static_cast<double>(setUp.slot(unit1.slot).runeSpeed);
        return tuneFirst + ", it is " +
               std::to_string(static_cast<long long>(std::ceil(*unit1.least - typed))) + " short";
    }
    const UnitTune& failing = tune.units[static_cast<std::size_t>(rank - 2)];
    const TuneRange& range = failing.against(opponent);
    const float typed = setUp.slot(failing.slot).runeSpeed;
    if (typedRuneWorks(range, typed)) {
        return {};
    }
    return range.span ? tuneFirst + ", it is " + tuneMark(range, typed) : tuneFirst;
}

void adviseWhatToChangeFirst(TuneRanges& tune, const Battle& setUp) {
    for (UnitTune& unit : tune.units) {
        for (TuneOpponent opponent : {TuneOpponent::Enemy, TuneOpponent::Formula}) {
            TuneRange& range = opponent == TuneOpponent::Enemy ? unit.enemy : unit.formula;
            if (range.failingRank != 0) {
                range.reason += tuneFirstText(tune, opponent, range.failingRank, setUp);
            }
        }
    }
}

}  // namespace

RankedSlots rankedPlayerSlots(const Battle& battle) {
    const std::vector<RankingRecord> ranking = rankSide(battle, Side::Player);
    RankedSlots order{};
    for (std::size_t k = 0; k < order.size(); ++k) {
        order[k] = ranking[k].slot;
    }
    return order;
}

Battle formulaOpponent(const Battle& battle, SlotId unit1) {
    Battle b = battle;
    const UnitSlot& lead = battle.slot(unit1);
    for (SlotId id : slotsOf(Side::Enemy)) {
        UnitSlot& enemy = b.slot(id);
        enemy.baseSpeed = 0;
        enemy.runeSpeed = 0;
        enemy.swiftSet = false;
    }
    UnitSlot& copy = b.slot(SlotId::EPA);
    copy.monster = lead.monster;
    copy.baseSpeed = lead.baseSpeed;
    copy.runeSpeed = lead.runeSpeed;
    copy.swiftSet = lead.swiftSet;
    const SideSettings& player = battle.side(Side::Player);
    SideSettings& enemySide = b.side(Side::Enemy);
    enemySide.useLeaderSkill = player.useLeaderSkill;
    enemySide.leaderPercent = player.leaderPercent;
    enemySide.towerPercent = player.towerPercent;
    updateCombatSpeeds(b);
    return b;
}

TuneInputs tuneInputsOf(const Battle& battle) {
    TuneInputs in{};
    for (SlotId id : kAllSlots) {
        const UnitSlot& s = battle.slot(id);
        in.units[index(id)] = {s.monster, s.baseSpeed, s.runeSpeed, s.swiftSet};
    }
    for (Side side : kBothSides) {
        const SideSettings& s = battle.side(side);
        in.sides[index(side)] = {s.useLeaderSkill,    s.leaderPercent,       s.towerPercent,
                                 s.speedBuffDuration, s.speedDebuffDuration, s.surgeValue,
                                 s.purgeValue};
    }
    in.RTA = battle.RTA;
    return in;
}

TuneRanges tuneRanges(const Battle& battle) {
    const Battle setUp = restartedCopy(battle);
    const RankedSlots order = rankedPlayerSlots(setUp);
    const StartedBattle vsEnemy = runStartUp(setUp);
    const StartedBattle vsFormula = runStartUp(formulaOpponent(setUp, order[0]));
    TuneRanges result;
    result.unit1 = unitOne(setUp, vsEnemy, order[0]);
    for (int rank = 2; rank <= static_cast<int>(kSlotsPerSide); ++rank) {
        result.units.push_back({rank,
                                order[static_cast<std::size_t>(rank - 1)],
                                searchUnitRange(vsEnemy, order, rank),
                                searchUnitRange(vsFormula, order, rank),
                                {}});
    }
    adviseWhatToChangeFirst(result, setUp);
    return result;
}

}  // namespace kt
