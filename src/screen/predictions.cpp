#include <algorithm>

#include "analysis/rune_requirement.h"
#include "kelto_ticks.h"

namespace kt {

namespace {

// Units 2, 3 and 4 are kept at positions 0, 1 and 2 of the result arrays.
std::size_t resultIndex(int unit) {
    // Out-of-range units share the nearest place, so the index stays within 0 to 2: unit 3 gives
    // 1, unit 7 gives 2.
    return static_cast<std::size_t>(std::clamp(unit, 2, 4) - 2);
}

}  // namespace

void KeltoTicks::RuneRequiredTextOutPut(int unit) {
    const std::size_t at = resultIndex(unit);
    controls_.runeRequirementLabels[at]->setText(runeRequirementText(runeSpeedRequired[at]));
}

}  // namespace kt
