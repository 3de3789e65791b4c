#include "kelto_ticks.h"

#include <cassert>

namespace kt {

KeltoTicks::KeltoTicks(ScreenControls& controls, Platform platform, LinkSettings links)
    : controls_(controls),
      platform_(platform),
      links_(std::move(links)),
      turnOrder_(controls.timeline, *controls.searchInputBackGround),
      render_(controls),
      editingWatch_(platform.tree, [this] {
          // Rows held for a row field that still has the keyboard wait for it.
          if (!rowFieldEditing()) {
              placeHeldRows();
          }
      }) {
    handlers_ = makeHandlerTable(*this);
    bindControls(*this, handlers_);
    // The strip's own options change what it looks ahead at.
    controls.timeline.length->onValueChanged = [this] { lookAheadDue_ = true; };
    controls.timeline.playSkills->onChanged = [this](bool) { lookAheadDue_ = true; };
    controls.timeline.lanesView->onChanged = [this](bool) { lookAheadDue_ = true; };
}

void KeltoTicks::renderScreen() {
    render_.render(battle, screen,
                   ShownAnalysis{runeSpeedRequired, tune, tuneOpponent, tuneGeneration_});
}

void KeltoTicks::refreshScreen() {
    const HandlerScope scope(*this);
}

bool KeltoTicks::invokeByName(const std::string& method) {
    auto it = handlers_.actions.find(method);
    if (it == handlers_.actions.end()) {
        // A delayed call names its handler as text, so a misspelt name shows only here.
        platform_.log.warning("no handler named " + method);
        assert(!"a delayed call names no handler");
        return false;
    }
    it->second();
    return true;
}

}  // namespace kt
