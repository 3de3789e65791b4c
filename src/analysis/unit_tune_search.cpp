#include "analysis/unit_tune_search.h"

#include <algorithm>
#include <vector>

#include "analysis/rune_speed_bounds.h"
#include "analysis/tune_reasons.h"
#include "model/roster.h"
#include "simulation/battle_effects.h"

namespace kt {

namespace {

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

    OpeningPlay probe(int rune) const { return playOpeningAtRune(started_, order_, rank_, rune); }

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
            range.failingRank = failingRank(at(last).play, order_, rank_);
            return range;
        }
        if (top != last) {
            range.reason = "above " + std::to_string(at(top).hi) + ": " +
                           openingFaultText(at(top + 1).play, b, order_, rank_, false);
            range.failingRank = failingRank(at(top + 1).play, order_, rank_);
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

}  // namespace

OpeningPlay playOpeningAtRune(const StartedBattle& started, const RankedSlots& order, int rank,
                              int rune, SkillUse skills) {
    StartedBattle candidate = started;
    Battle& b = candidate.battle;
    UnitSlot& unit = b.slot(order[static_cast<std::size_t>(rank - 1)]);
    unit.runeSpeed = static_cast<float>(rune);
    updateCombatSpeeds(b);
    const float gain = unit.combatSpeed * b.TickSize;
    float bar = 0;
    for (int tick = 0; tick < candidate.ticks; ++tick) {
        bar = bar + gain;
    }
    unit.speedbar = bar;
    return playOpening(std::move(candidate), order, skills);
}

TuneRange searchUnitRange(const StartedBattle& started, const RankedSlots& order, int rank) {
    return UnitSearch(started, order, rank).run();
}

}  // namespace kt
