#include "analysis/tune_reasons.h"

#include "model/roster.h"

namespace kt {

std::string monsterName(const Battle& battle, SlotId slot) {
    const int monster = battle.slot(slot).monster;
    // An index outside the roster gives "?"; the negative check comes first because the cast would
    // turn -1 into a huge number.
    if (monster < 0 || static_cast<std::size_t>(monster) >= kRosterSize) {
        return "?";
    }
    return std::string(roster().MonNamesArray[static_cast<std::size_t>(monster)]);
}

namespace {

// "unit 2 (Tiana)": the unit at 1-based rank `rank`.
std::string unitText(const Battle& battle, const RankedSlots& order, int rank) {
    return "unit " + std::to_string(rank) + " (" +
           monsterName(battle, order[static_cast<std::size_t>(rank - 1)]) + ")";
}

int rankOf(const RankedSlots& order, SlotId slot) {
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (order[k] == slot) {
            return static_cast<int>(k) + 1;
        }
    }
    // 0 stands for a slot that is not in the order, since ranks start at 1.
    return 0;
}

}  // namespace

int failingRank(const OpeningPlay& play, const RankedSlots& order, int rank) {
    const OpeningMove& move = play.fault();
    const int turn = play.faultTurn();
    if (!move.actor || turn == rank) {
        return 0;
    }
    const bool enemy = sideOf(*move.actor) == Side::Enemy;
    return enemy || rankOf(order, *move.actor) != rank ? turn : 0;
}

std::string openingFaultText(const OpeningPlay& play, const Battle& battle,
                             const RankedSlots& order, int rank, bool atFastest) {
    const OpeningMove& move = play.fault();
    const int turn = play.faultTurn();
    if (!move.actor) {
        // The start-up run only stalls when no bar grows at all.
        return turn == 1 ? std::string("no unit has a positive combat speed")
                         : "no unit becomes ready for turn " + std::to_string(turn);
    }
    const std::string when = " moves at tick " + std::to_string(move.tick) + ", before ";
    const std::string expected = unitText(battle, order, turn);
    const bool enemy = sideOf(*move.actor) == Side::Enemy;
    const std::string mover = enemy ? "enemy " + monsterName(battle, *move.actor)
                                    : "your " + unitText(battle, order, rankOf(order, *move.actor));
    // Another unit is late for its own turn: that unit is the one to change.
    if (failingRank(play, order, rank) != 0) {
        return expected + " is the one that fails: " + mover + " moves before it, at tick " +
               std::to_string(move.tick);
    }
    if (enemy) {
        return mover + when +
               (atFastest && turn == rank ? "any speed of yours can" : "your " + expected);
    }
    return mover + when + expected;
}

std::string aheadAtZeroText(const Battle& battle, const RankedSlots& order, int rank) {
    return "even at rune speed 0 it ranks ahead of " + unitText(battle, order, rank - 1);
}

std::string noRoomText(const Battle& battle, const RankedSlots& order, int rank) {
    // Needs a unit on both sides, so rank may be 2 or 3 here; rank 4 would read past the end of
    // the order.
    return "no rune speed keeps it between " + unitText(battle, order, rank - 1) + " and " +
           unitText(battle, order, rank + 1);
}

}  // namespace kt
