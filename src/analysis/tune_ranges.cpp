#include "analysis/tune_ranges.h"

#include <algorithm>
#include <vector>

#include "analysis/ranking.h"
#include "analysis/tune_reasons.h"
#include "model/combat_speed.h"
#include "model/roster.h"
#include "simulation/battle_effects.h"
#include "simulation/battle_turns.h"

namespace kt {

namespace {

// The battle as a restart leaves it. The search lists and the rankings are dropped: nothing
// here reads them, and without them a copy of the battle allocates nothing.
Battle setUpCopy(const Battle& battle) {
    Battle b = battle;
    for (UnitSlot& unit : b.slots) {
        unit.monsNamesList.clear();
    }
    for (SideSettings& side : b.sides) {
        side.sortingList.clear();
    }
    restartRun(b);
    return b;
}

// A slot's combat speed in the set-up phase with another rune speed typed.
float combatSpeedAt(const Battle& b, SlotId slot, int rune) {
    UnitSlot unit = b.slot(slot);
    unit.runeSpeed = static_cast<float>(rune);
    const SideSettings& side = b.side(sideOf(slot));
    computeSlotCombatSpeed(unit, side.towerPercentMultiplaier, side.leaderSkillMulti);
    return unit.combatSpeed;
}

// The highest rune speed a search tries: every whole number is exact in a float up to
// kMaxTunedRune, and a larger rune speed typed is tried as well.
int searchCeiling(const UnitSlot& unit) {
    return std::max(kMaxTunedRune, truncateToInt32(unit.runeSpeed));
}

// The ranking's order: the faster first, of two equally fast the earlier slot.
bool ranksAbove(float speedA, SlotId a, float speedB, SlotId b) {
    const std::int32_t sa = truncateToInt32(speedA);
    const std::int32_t sb = truncateToInt32(speedB);
    return sa > sb || (sa == sb && index(a) < index(b));
}

// For a predicate that holds up to some value and not above it, the last value in
// [from, to] where it holds; `pred(from)` must hold.
template <class Pred>
int lastHolding(int from, int to, Pred pred) {
    if (pred(to)) {
        return to;
    }
    while (to - from > 1) {
        const int mid = from + (to - from) / 2;
        if (pred(mid)) {
            from = mid;
        } else {
            to = mid;
        }
    }
    return from;
}

// For a predicate that fails up to some value and holds above it, the first value in
// [from, to] where it holds; `pred(to)` must hold.
template <class Pred>
int firstHolding(int from, int to, Pred pred) {
    if (pred(from)) {
        return from;
    }
    while (to - from > 1) {
        const int mid = from + (to - from) / 2;
        if (pred(mid)) {
            to = mid;
        } else {
            from = mid;
        }
    }
    return to;
}

// Rune speeds lo..hi that play the opening alike, or that all fail; `play` is how one of them
// plays, the lowest where they play alike.
struct Segment {
    int lo;
    int hi;
    OpeningPlay play;
};

// The search for one ranked unit against one opponent.
class UnitSearch {
  public:
    UnitSearch(const StartedBattle& started, const RankedSlots& order, int rank)
        : started_(started),
          order_(order),
          rank_(rank),
          slot_(order[position(rank)]),
          playsSkill_(skillMonsterAt(started.battle.slot(slot_).monster).has_value()) {}

    TuneRange run() const {
        const Battle& b = started_.battle;
        const SlotId ahead = order_[position(rank_ - 1)];
        const float aheadSpeed = b.slot(ahead).combatSpeed;
        const auto behindAhead = [&](int rune) {
            return ranksAbove(aheadSpeed, ahead, combatSpeedAt(b, slot_, rune), slot_);
        };
        TuneRange range;
        if (!behindAhead(0)) {
            range.reason = aheadAtZeroText(b, order_, rank_);
            return range;
        }
        const int hi = lastHolding(0, searchCeiling(b.slot(slot_)), behindAhead);
        int lo = 0;
        if (rank_ < static_cast<int>(kSlotsPerSide)) {
            const SlotId next = order_[position(rank_ + 1)];
            const float nextSpeed = b.slot(next).combatSpeed;
            const auto aheadOfNext = [&](int rune) {
                return ranksAbove(combatSpeedAt(b, slot_, rune), slot_, nextSpeed, next);
            };
            if (!aheadOfNext(hi)) {
                range.reason = noRoomText(b, order_, rank_);
                return range;
            }
            lo = firstHolding(0, hi, aheadOfNext);
        }
        return fromSegments(classify(lo, hi));
    }

  private:
    // 0-based position of a 1-based rank.
    static std::size_t position(int rank) { return static_cast<std::size_t>(rank - 1); }

    // The opening with the unit at another rune speed. Its speed does not change the start-up
    // run, which unit 1 (or a faster enemy) ends, so only its own bar is filled again, tick by
    // tick as the run fills it.
    OpeningPlay probe(int rune) const {
        StartedBattle candidate = started_;
        Battle& b = candidate.battle;
        UnitSlot& unit = b.slot(slot_);
        unit.runeSpeed = static_cast<float>(rune);
        updateCombatSpeeds(b);
        const float gain = unit.combatSpeed * b.TickSize;
        float bar = 0;
        for (int tick = 0; tick < candidate.ticks; ++tick) {
            bar = bar + gain;
        }
        unit.speedbar = bar;
        return playOpening(std::move(candidate), order_);
    }

    // Whether every rune speed between two that play like this plays alike too. The unit's bar
    // at every tick lies between its bars at the two ends, so where both ends make the same
    // moves, so does every value between. A unit without a skill touches no other bar: when
    // only the tick of its own move differs, every value between moves it in that span of ticks
    // and leaves the rest as it is.
    bool alike(const OpeningPlay& x, const OpeningPlay& y) const {
        if (x == y) {
            return true;
        }
        if (playsSkill_ || x.count != y.count || x.holds != y.holds) {
            return false;
        }
        for (std::size_t turn = 0; turn < static_cast<std::size_t>(x.count); ++turn) {
            const OpeningMove& mx = x.moves[turn];
            const OpeningMove& my = y.moves[turn];
            const bool ownMove = turn == position(rank_) && mx.actor == slot_ && my.actor == slot_;
            if (!ownMove && mx != my) {
                return false;
            }
        }
        return true;
    }

    // Another unit taking one of the turns up to this unit's own: a slower unit is later still,
    // so every lower rune speed fails as well.
    bool failsBelow(const OpeningPlay& play) const {
        return !play.holds && play.faultTurn() <= rank_ && play.fault().actor != slot_;
    }

    // Every rune speed in lo..hi, as stretches that play alike (failing stretches under a
    // value that fails for every lower one are taken whole); only stretches whose ends differ
    // are split.
    std::vector<Segment> classify(int lo, int hi) const {
        std::vector<Segment> segments;
        const OpeningPlay first = probe(lo);
        if (lo == hi) {
            segments.push_back({lo, hi, first});
            return segments;
        }
        split(lo, first, hi, probe(hi), segments);
        return segments;
    }

    void split(int a, const OpeningPlay& playA, int b, const OpeningPlay& playB,
               std::vector<Segment>& out) const {
        if (alike(playA, playB)) {
            append(out, {a, b, playA});
            return;
        }
        if (failsBelow(playB) || b - a == 1) {
            append(out, {a, a, playA});
            append(out, {a + 1, b, playB});
            return;
        }
        const int mid = a + (b - a) / 2;
        const OpeningPlay playMid = probe(mid);
        split(a, playA, mid, playMid, out);
        split(mid, playMid, b, playB, out);
    }

    void append(std::vector<Segment>& out, const Segment& s) const {
        if (!out.empty() && out.back().hi >= s.lo - 1 && alike(out.back().play, s.play)) {
            out.back().hi = std::max(out.back().hi, s.hi);
            return;
        }
        out.push_back(s);
    }

    TuneRange fromSegments(const std::vector<Segment>& segments) const {
        const Battle& b = started_.battle;
        const auto holds = [&](std::ptrdiff_t i) {
            return i >= 0 && segments[static_cast<std::size_t>(i)].play.holds;
        };
        const auto at = [&](std::ptrdiff_t i) -> const Segment& {
            return segments[static_cast<std::size_t>(i)];
        };
        TuneRange range;
        const auto last = static_cast<std::ptrdiff_t>(segments.size()) - 1;
        std::ptrdiff_t top = last;
        while (top >= 0 && !holds(top)) {
            --top;
        }
        if (top < 0) {
            range.reason = openingFaultText(at(last).play, b, order_, rank_, true);
            return range;
        }
        if (top != last) {
            range.reason = "above " + std::to_string(at(top).hi) + ": " +
                           openingFaultText(at(top + 1).play, b, order_, rank_, false);
        }
        std::ptrdiff_t bottom = top;
        while (holds(bottom - 1)) {
            --bottom;
        }
        range.span = RuneSpan{at(bottom).lo, at(top).hi};
        std::ptrdiff_t belowTop = bottom - 1;
        while (belowTop >= 0 && !holds(belowTop)) {
            --belowTop;
        }
        if (belowTop >= 0) {
            std::ptrdiff_t belowBottom = belowTop;
            while (holds(belowBottom - 1)) {
                --belowBottom;
            }
            range.below = RuneSpan{at(belowBottom).lo, at(belowTop).hi};
            range.gap = RuneSpan{at(belowTop).hi + 1, at(bottom).lo - 1};
        }
        return range;
    }

    const StartedBattle& started_;
    const RankedSlots& order_;
    int rank_;
    SlotId slot_;
    bool playsSkill_;
};

// Moving first needs a positive combat speed above every other unit's, or equal to it in an
// earlier slot: all bars fill from empty, so the fastest bar is the highest at every tick.
UnitOneTune unitOne(const Battle& setUp, const StartedBattle& vsEnemy, SlotId unit1) {
    UnitOneTune tune;
    tune.slot = unit1;
    tune.movesFirst = !vsEnemy.stalled && vsEnemy.battle.slot(unit1).turn;
    const auto first = [&](int rune) {
        const float speed = combatSpeedAt(setUp, unit1, rune);
        if (!(speed > 0)) {
            return false;
        }
        return std::all_of(kAllSlots.begin(), kAllSlots.end(), [&](SlotId other) {
            const float otherSpeed = setUp.slot(other).combatSpeed;
            return other == unit1 || speed > otherSpeed ||
                   (speed == otherSpeed && index(unit1) < index(other));
        });
    };
    const int ceiling = searchCeiling(setUp.slot(unit1));
    if (first(ceiling)) {
        tune.least = firstHolding(0, ceiling, first);
    }
    return tune;
}

}  // namespace

RankedSlots rankedPlayerSlots(const Battle& battle) {
    const std::vector<SpeedOrgeniser> ranking = rankSide(battle, Side::Player);
    RankedSlots order{};
    for (std::size_t k = 0; k < order.size(); ++k) {
        order[k] = slotOfRecord(ranking[k]);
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
    enemySide.leaderSkillMulti = player.leaderSkillMulti;
    enemySide.towerPercentMultiplaier = player.towerPercentMultiplaier;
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
        in.sides[index(side)] = {
            s.useLeaderSkill,    s.leaderSkillMulti,    s.towerPercentMultiplaier,
            s.speedBuffDuration, s.speedDebuffDuration, s.surgeValue,
            s.purgeValue};
    }
    in.RTA = battle.RTA;
    return in;
}

TuneRanges tuneRanges(const Battle& battle) {
    const Battle setUp = setUpCopy(battle);
    const RankedSlots order = rankedPlayerSlots(setUp);
    const StartedBattle vsEnemy = runStartUp(setUp);
    const StartedBattle vsFormula = runStartUp(formulaOpponent(setUp, order[0]));
    TuneRanges result;
    result.unit1 = unitOne(setUp, vsEnemy, order[0]);
    for (int rank = 2; rank <= static_cast<int>(kSlotsPerSide); ++rank) {
        result.units.push_back({rank, order[static_cast<std::size_t>(rank - 1)],
                                UnitSearch(vsEnemy, order, rank).run(),
                                UnitSearch(vsFormula, order, rank).run()});
    }
    return result;
}

}  // namespace kt
