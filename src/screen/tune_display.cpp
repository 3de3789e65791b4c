#include "analysis/formula_gap.h"
#include "analysis/tune_marks.h"
#include "analysis/tune_ranges.h"
#include "kelto_ticks.h"
#include "screen/tune_lines.h"

namespace kt {

namespace {

// Green where the rune speed typed now works, amber where it does not.
constexpr Color kWorksColor{0.56f, 0.86f, 0.62f, 1};
constexpr Color kFailsColor{0.97f, 0.76f, 0.42f, 1};

void showLine(Label& label, std::string text, bool works) {
    label.setText(std::move(text));
    label.setColor(works ? kWorksColor : kFailsColor);
}

}  // namespace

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
    explainFormulaGaps(battle, runeSpeedRequired, tune);
    showTuneRanges();
}

void KeltoTicks::showTuneRanges() {
    TuneControls& lines = controls_.tune;
    const UnitOneTune& unit1 = tune.unit1;
    showLine(*lines.unitOne, unitOneLine(unit1, slot(unit1.slot).runeSpeed), unit1.movesFirst);
    for (const UnitTune& unit : tune.units) {
        const float typed = slot(unit.slot).runeSpeed;
        const TuneRange& range = unit.against(tuneOpponent);
        showLine(*lines.ranked[static_cast<std::size_t>(unit.rank - 2)],
                 tuneLine(range, tuneOpponent, typed, unit.formulaGap),
                 typedRuneWorks(range, typed));
    }
}

}  // namespace kt
