#include "kelto_ticks.h"

#include <cassert>

#include "screen/effect_handlers.h"
#include "screen/help_handlers.h"
#include "screen/input_handlers.h"
#include "screen/mode_handlers.h"
#include "screen/row_handlers.h"
#include "screen/run_handlers.h"
#include "screen/search_handlers.h"
#include "screen/skill_handlers.h"
#include "screen/switch_handlers.h"
#include "screen/timeline_handlers.h"
#include "screen/tune_handlers.h"
#include "screen/turn_handlers.h"
#include "simulation/battle_turns.h"

namespace kt {

KeltoTicks::KeltoTicks(ScreenControls& controls, Platform platform, LinkSettings links)
    : controls_(controls),
      platform_(platform),
      links_(std::move(links)),
      turnOrder_(controls.timeline, *controls.searchInputBackGround),
      render_(controls),
      context_{battle, screen, analysis, controls_, platform_, links_, render_, nesting_},
      editingWatch_(platform.tree, [this] {
          // Rows held for a row field that still has the keyboard wait for it.
          if (!rowFieldEditing(context_)) {
              placeHeldRows(context_);
          }
      }) {
    namedHandlers_ = makeNamedHandlers(context_);
    bindInputControls(context_);
    bindEffectControls(context_);
    bindRunControls(context_);
    bindTurnControls(context_);
    bindSkillControls(context_);
    bindSwitchControls(context_);
    bindSearchControls(context_);
    bindHelpControls(context_);
    bindTuneControls(context_);
    bindTimelineOptions(context_);
    bindModeControls(context_);
}

void KeltoTicks::screenStart() {
    const kt::HandlerScope scope(context_);
    collectMarkedGroups(context_);
    showSideStartValues(context_);
    // The monster each selector shows counts from the first frame.
    for (SlotId id : kAllSlots) {
        UnitSlot& s = slot(id);
        s.monster = controls_.slot(id).dropdown->value();
        s.baseSpeed = static_cast<float>(roster().MonsArray[static_cast<std::size_t>(s.monster)]);
    }
    recalculateSpeeds(context_);
    arrangeSide(context_, Side::Player);
    arrangeSide(context_, Side::Enemy);
}

void KeltoTicks::update() {
    if (platform_.keyboard.spaceReleasedThisFrame()) {
        arrangeSide(context_, Side::Player);
        arrangeSide(context_, Side::Enemy);
    }
    if (playStartUpFrame(battle)) {
        // The start-up frame is rendered as a handler is; its bars show once it is over.
        const kt::HandlerScope scope(context_);
        showActingSkill(context_);
        placeSkillHolder(context_);
        return;
    }
    if (battle.running && render_.renderBars(battle)) {
        nesting_.lookAheadDue = true;
    }
}

void KeltoTicks::lateUpdate() {
    closeIdleSearchBoxes(context_);
    // Nothing that could change what the strip and the tune lines show happened since the last
    // frame: there is nothing to look ahead at again.
    if (!nesting_.lookAheadDue) {
        return;
    }
    nesting_.lookAheadDue = false;
    if (findTuneRanges(context_)) {
        renderScreen(context_);
    }
    turnOrder_.refresh(battle);
}

void KeltoTicks::refreshTuneRanges() {
    if (findTuneRanges(context_)) {
        renderScreen(context_);
    }
}

void KeltoTicks::offerLinks() {
    kt::offerLinks(context_);
}

bool KeltoTicks::invokeByName(const std::string& method) {
    auto it = namedHandlers_.find(method);
    if (it == namedHandlers_.end()) {
        // A delayed call names its handler as text, so a misspelt name shows only here.
        platform_.log.warning("no handler named " + method);
        assert(!"a delayed call names no handler");
        return false;
    }
    it->second();
    return true;
}

}  // namespace kt
