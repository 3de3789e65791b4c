#pragma once

#include <string>
#include <vector>

#include "model/battle.h"
#include "model/lineup.h"
#include "model/slot_id.h"
#include "platform/editing_watch.h"
#include "platform/frame_loop.h"
#include "platform/link_settings.h"
#include "screen/handler_table.h"
#include "screen/screen_context.h"
#include "screen/screen_render.h"
#include "screen/turn_order_timeline.h"

namespace kt {

// The calculator screen's facade: owns the battle, the screen state and the analysis results for
// the life of the screen, binds every control to its handler and runs the frames. The handlers
// live by feature (screen/*_handlers.h) as functions over a ScreenContext: each reads its input
// into the battle and the screen state and calls the rules (simulation/, analysis/); once the
// outermost handler returns, one render step (screen/screen_render.h) brings the controls up to
// date from them. Defined in screen/kelto_ticks.cpp.
class KeltoTicks : public FrameClient {
  public:
    KeltoTicks(ScreenControls& controls, Platform platform, LinkSettings links = {});

    // --- the battle: every rule works on it; the screen shows it ---
    Battle battle;

    // What the screen keeps of its own: search matches, the slot switch, the rankings shown.
    ScreenState screen;

    // What the analysis found: the player side's predictions and the tune ranges.
    AnalysisResults analysis;

    UnitSlot& slot(SlotId id) { return battle.slots[index(id)]; }
    const UnitSlot& slot(SlotId id) const { return battle.slots[index(id)]; }
    SideSettings& side(Side s) { return battle.sides[index(s)]; }
    const SideSettings& side(Side s) const { return battle.sides[index(s)]; }
    ScreenControls& controls() { return controls_; }
    Platform& platform() { return platform_; }
    // What the handlers of each feature work on (screen/*_handlers.h).
    ScreenContext& context() { return context_; }

    // --- screen start and frame loop ---
    void screenStart();
    void update() override;
    void lateUpdate() override;

    // Finds the tune ranges again when an input they depend on changed since the last time, and
    // shows them.
    void refreshTuneRanges();

    // --- line-ups (screen/lineup_entry.cpp, screen/start_over.cpp) ---
    // Back to the start state of the screen, as a fresh screen would be once started.
    void startOver();
    // Enters a line-up on a screen in its start state (see the free enterLineUp).
    std::vector<std::string> enterLineUp(const LineUp& lineUp);

    // Shows a link button only when its address can be opened; run once after screen start.
    void offerLinks();

    // Runs a named handler without argument, as a delayed call does ("turnOffSearchBoxPA").
    // Without such a handler it writes a warning and returns false; debug builds stop there,
    // as a misspelt name is the caller's fault.
    bool invokeByName(const std::string& method);

    // The screen took another shape: the strip's parts moved, so the next frame lays the strip
    // out again even when nothing else changed.
    void shapeChanged() { nesting_.lookAheadDue = true; }

    // The turn-order strip, brought up to date after each frame's own updates.
    TurnOrderTimeline& turnOrder() { return turnOrder_; }
    const TurnOrderTimeline& turnOrder() const { return turnOrder_; }

  private:
    // The line-up entry opens the render step's scope through this.
    class HandlerScope {
      public:
        explicit HandlerScope(KeltoTicks& kt) : scope_(kt.context_) {}

      private:
        kt::HandlerScope scope_;
    };

    ScreenControls& controls_;
    Platform platform_;
    LinkSettings links_;
    TurnOrderTimeline turnOrder_;
    ScreenRender render_;
    HandlerNesting nesting_;
    ScreenContext context_;
    NamedHandlers namedHandlers_;
    // Lets held rows follow when a field's editing ends.
    EditingWatch editingWatch_;
};

}  // namespace kt
