#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/slot_id.h"

namespace kt {

// Whole rune speeds lo..hi, both included.
struct RuneSpan {
    int lo = 0;
    int hi = 0;

    bool contains(double rune) const { return lo <= rune && rune <= hi; }
    bool operator==(const RuneSpan&) const = default;
};

// The enemy a tune range is checked against.
enum class TuneOpponent {
    Enemy,    // the enemy team as entered
    Formula,  // the prediction's own assumption: one enemy exactly as fast as unit 1
};

// The rune speeds of one ranked unit, the other units kept as typed, with which the opening
// holds and the unit keeps its rank.
struct TuneRange {
    std::optional<RuneSpan> span;  // none when no rune speed works
    // Rune speeds just below the span that fail although the lower ones in `below` work again.
    std::optional<RuneSpan> gap;
    std::optional<RuneSpan> below;
    // Why no rune speed works; with a span, why the rune speeds above it fail although the unit
    // would still rank behind the unit ahead. Empty when the rank itself ends the span.
    std::string reason;
    // The ranked unit that the reason finds late for its own turn, when another than this one;
    // 0 otherwise.
    int failingRank = 0;

    bool operator==(const TuneRange&) const = default;
};

// Ranked unit 2, 3 or 4 against both opponents.
struct UnitTune {
    int rank = 0;
    SlotId slot = SlotId::PA;
    TuneRange enemy;
    TuneRange formula;
    // Why the least rune speed that works against the formula's enemy is not RUNE NEEDED;
    // empty where they agree (see formula_gap.h).
    std::string formulaGap;

    const TuneRange& against(TuneOpponent opponent) const {
        return opponent == TuneOpponent::Enemy ? enemy : formula;
    }
};

// Ranked unit 1 against the enemy as entered.
struct UnitOneTune {
    SlotId slot = SlotId::PA;
    bool movesFirst = false;
    std::optional<int> least;  // the least rune speed with which it moves first
};

struct TuneRanges {
    std::vector<UnitTune> units;  // ranks 2, 3 and 4
    UnitOneTune unit1;
};

}  // namespace kt
