#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/lineup.h"

namespace kt {

// A line-up as one short line to paste into a chat:
//   KT1|Tiana/120/s|Bernard/98|...|L24|T15|B2|D2|S100|P100|L0|T15|B2|D2|S100|P100|RTA
// The grammar is in docs/lineups.md.
inline constexpr std::string_view kLineUpTextTag = "KT1";

// A rune speed field whose text is not a whole number is written empty; a leader skill that is
// off is written L0, so its percentage is not carried.
std::string lineUpToText(const LineUp& lineUp);

struct LineUpTextResult {
    std::optional<LineUp> lineUp;
    std::string error;  // where the line failed and why; empty on success
};
// Far longer than any line-up's line: a longer text is refused before it is read.
inline constexpr std::size_t kMaxLineUpTextLength = 4096;

// Blanks and line ends around the whole line are ignored; inside it nothing is.
LineUpTextResult lineUpFromText(std::string_view text);

}  // namespace kt
