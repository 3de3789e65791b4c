#include "analysis/tune_ranges.h"
#include "kelto_ticks.h"
#include "screen/tune_lines.h"

namespace kt {

void KeltoTicks::TuneOpponentToggle(bool check) {
    tuneOpponent = check ? TuneOpponent::Formula : TuneOpponent::Enemy;
    showTuneRanges();
}

// The search plays hundreds of openings, so it runs once per change of what it reads, after
// the edit's own handler has finished.
void KeltoTicks::refreshTuneRanges() {
    const TuneInputs inputs = tuneInputsOf(battle);
    if (tuneInputs_ == inputs) {
        return;
    }
    tuneInputs_ = inputs;
    tune = tuneRanges(battle);
    showTuneRanges();
}

void KeltoTicks::showTuneRanges() {
    TuneControls& lines = controls_.tune;
    lines.unitOne->setText(unitOneLine(tune.unit1, slot(tune.unit1.slot).runeSpeed));
    for (const UnitTune& unit : tune.units) {
        lines.ranked[static_cast<std::size_t>(unit.rank - 2)]->setText(
            tuneLine(unit.against(tuneOpponent), tuneOpponent, slot(unit.slot).runeSpeed));
    }
}

}  // namespace kt
