#include "kelto_ticks.h"

#include <cassert>

namespace kt {

KeltoTicks::KeltoTicks(ScreenControls& controls, Platform platform, LinkSettings links)
    : controls_(controls),
      platform_(platform),
      links_(std::move(links)),
      turnOrder_(controls.timeline, *controls.searchInputBackGround),
      screenChanges_(platform.tree) {
    handlers_ = makeHandlerTable(*this);
    bindControls(*this, handlers_);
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
