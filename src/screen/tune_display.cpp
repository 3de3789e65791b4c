#include "analysis/formula_gap.h"
#include "analysis/tune_ranges.h"
#include "kelto_ticks.h"

namespace kt {

void KeltoTicks::TuneOpponentToggle(bool check) {
    const HandlerScope scope(*this);
    tuneOpponent = check ? TuneOpponent::Formula : TuneOpponent::Enemy;
}

// The search plays hundreds of openings, so it runs once per change of what it reads, after
// the edit's own handler has finished.
bool KeltoTicks::findTuneRanges() {
    const TuneInputs inputs = tuneInputsOf(battle);
    if (tuneInputs_ == inputs) {
        return false;
    }
    tuneInputs_ = inputs;
    tune = tuneRanges(battle);
    explainFormulaGaps(battle, runeSpeedRequired, tune);
    ++tuneGeneration_;
    return true;
}

void KeltoTicks::refreshTuneRanges() {
    if (findTuneRanges()) {
        renderScreen();
    }
}

}  // namespace kt
