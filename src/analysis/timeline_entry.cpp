/*
 * Words the parts of a timeline effect for display: which units it touches, as slot letters, and
 * how long it lasts.
 */
#include "analysis/timeline_entry.h"

#include <algorithm>

#include "model/number_text.h"

namespace kt {

bool coversWholeSide(const TimelineEffect& effect) {
    return std::all_of(effect.units.begin(), effect.units.end(), [](bool on) { return on; });
}

std::string unitLetters(const TimelineEffect& effect) {
    std::string letters;
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        if (effect.units[i]) {
            letters += letters.empty() ? "" : ", ";
            letters += letterOf(slotOf(effect.side, i));
        }
    }
    return letters;
}

std::string turnsText(float turns) {
    const std::string whole = formatWhole(turns);
    // Singular or plural follows the formatted text, not the float, so the word agrees with the
    // number shown.
    return whole + (whole == "1" ? " turn" : " turns");
}

}  // namespace kt
