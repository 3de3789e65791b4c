#include "screen/tune_lines.h"

#include <cmath>

#include "analysis/tune_marks.h"

namespace kt {

namespace {

const char* opponentText(TuneOpponent opponent) {
    return opponent == TuneOpponent::Enemy ? "vs this enemy" : "vs formula enemy";
}

}  // namespace

std::string tuneLine(const TuneRange& range, TuneOpponent opponent, float typedRune,
                     std::string_view formulaGap) {
    const std::string prefix = opponentText(opponent);
    if (!range.span) {
        return prefix + ": not possible, " + range.reason;
    }
    std::string line = prefix + " " + spanText(*range.span);
    if (range.below) {
        line += " (also " + spanText(*range.below) + ")";
    }
    line += (typedRuneWorks(range, typedRune) ? " " : " · ") + tuneMark(range, typedRune);
    if (!range.reason.empty()) {
        line += "; " + range.reason;
    }
    if (opponent == TuneOpponent::Formula && !formulaGap.empty()) {
        line += "; ";
        line += formulaGap;
    }
    return line;
}

std::string unitOneLine(const UnitOneTune& unit1, float typedRune) {
    const std::string prefix = opponentText(TuneOpponent::Enemy);
    if (!unit1.least) {
        return prefix + ": cannot move first";
    }
    const std::string from = std::to_string(*unit1.least);
    if (unit1.movesFirst) {
        return prefix + ": moves first ✓ (from " + from + ")";
    }
    // Rounds up so that adding the shown number is enough: least 54 with 50.5 typed leaves 3.5,
    // shown as 4 short.
    const auto shortBy =
        static_cast<long long>(std::ceil(*unit1.least - static_cast<double>(typedRune)));
    const std::string line = prefix + ": moves first from " + from;
    // The typed speed can reach the least value while movesFirst is false; the shortfall is then
    // zero or negative and is left out.
    return shortBy > 0 ? line + " · " + std::to_string(shortBy) + " short" : line;
}

}  // namespace kt
