#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "analysis/tune_range.h"
#include "analysis/tune_ranges.h"
#include "model/battle.h"
#include "model/side_settings.h"
#include "model/slot_id.h"
#include "model/unit_slot.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/element_tree.h"
#include "platform/keyboard.h"
#include "platform/link_settings.h"
#include "platform/log.h"
#include "screen/screen_controls.h"
#include "screen/screen_render.h"
#include "screen/screen_state.h"

namespace kt {

// What the calculator needs of the platform.
struct Platform {
    ElementTree& tree;
    Clock& clock;
    Keyboard& keyboard;
    Log& log;
    BrowserOpener* browser = nullptr;
};

// What the analysis found for the battle, shown beside it.
struct AnalysisResults {
    // The player side's predictions, worked out whenever it is ranked again.
    float leadReductionTicks = 0;
    std::array<float, 3> minRequiredCombatSpeed{};  // ranked units 2, 3 and 4
    std::array<float, 3> runeSpeedRequired{};       // ranked units 2, 3 and 4
    TuneRanges tune;
    TuneOpponent tuneOpponent = TuneOpponent::Enemy;
    // What `tune` was found from: the ranges are found again only when the battle's differ.
    std::optional<TuneInputs> tuneInputs;
    // Changes whenever `tune` is found again, so that the lines are written only then.
    std::uint64_t tuneGeneration = 0;
};

// How deep the handlers running now lie inside one another: the render step runs once the
// outermost returns.
struct HandlerNesting {
    int depth = 0;
    // Set by whatever may have changed the battle or the strip's options since the last frame:
    // only then does a frame compare the tune ranges' and the strip's inputs again.
    bool lookAheadDue = true;
};

// What a handler works on: the battle, the screen's own state, the analysis shown beside them,
// and the controls and platform of the screen. The calculator owns them all.
struct ScreenContext {
    Battle& battle;
    ScreenState& screen;
    AnalysisResults& analysis;
    ScreenControls& controls;
    Platform& platform;
    const LinkSettings& links;
    ScreenRender& render;
    HandlerNesting& nesting;

    UnitSlot& slot(SlotId id) { return battle.slot(id); }
    SideSettings& side(Side s) { return battle.sides[index(s)]; }
};

// The render step: every control up to date from the battle, the screen state and the analysis.
inline void renderScreen(ScreenContext& ctx) {
    const AnalysisResults& a = ctx.analysis;
    ctx.render.render(ctx.battle, ctx.screen,
                      ShownAnalysis{a.runeSpeedRequired, a.tune, a.tuneOpponent, a.tuneGeneration});
}

// Every handler opens one; as the outermost closes, the render step brings the controls up to
// date and the next frame looks ahead again.
class HandlerScope {
  public:
    explicit HandlerScope(ScreenContext& ctx) : ctx_(ctx) { ++ctx_.nesting.depth; }
    ~HandlerScope() {
        if (--ctx_.nesting.depth == 0) {
            renderScreen(ctx_);
            ctx_.nesting.lookAheadDue = true;
        }
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

  private:
    ScreenContext& ctx_;
};

}  // namespace kt
