#include "analysis/formula_gap.h"
#include "analysis/tune_ranges.h"
#include "screen/tune_handlers.h"

namespace kt {

void chooseTuneOpponent(ScreenContext& ctx, bool formula) {
    const HandlerScope scope(ctx);
    ctx.analysis.tuneOpponent = formula ? TuneOpponent::Formula : TuneOpponent::Enemy;
}

void bindTuneControls(ScreenContext& ctx) {
    ctx.controls.tune.opponentToggle->onChanged = [&ctx](bool check) {
        chooseTuneOpponent(ctx, check);
    };
}

// The search plays hundreds of openings, so it runs once per change of what it reads, after
// the edit's own handler has finished.
bool findTuneRanges(ScreenContext& ctx) {
    AnalysisResults& analysis = ctx.analysis;
    const TuneInputs inputs = tuneInputsOf(ctx.battle);
    if (analysis.tuneInputs == inputs) {
        return false;
    }
    analysis.tuneInputs = inputs;
    analysis.tune = tuneRanges(ctx.battle);
    explainFormulaGaps(ctx.battle, analysis.runeSpeedRequired, analysis.tune);
    ++analysis.tuneGeneration;
    return true;
}

}  // namespace kt
