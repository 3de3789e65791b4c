#include "kelto_ticks.h"
#include "screen/input_handlers.h"
#include "screen/row_handlers.h"
#include "screen/run_handlers.h"
#include "screen/search_handlers.h"
#include "simulation/set_up_entry.h"

namespace kt {

// Everything a user changed since the screen started goes back to how the start left it: the
// battle (and so any run, its effects and turns), the screen's own state, the fields, the search
// boxes, the slot switch, the info pages, the tune and strip options and what they showed. The
// screen's shape and the log stay.
void KeltoTicks::startOver() {
    const HandlerScope scope(*this);
    battle = Battle{};
    screen = ScreenState{};
    // The skill holder stands where the screen puts it first.
    screen.skillHolder = SkillHolderSpot{Side::Player, 0};
    analysis = AnalysisResults{};
    render_.startOver();
    turnOrder_.startOver();
    if (TextInput* editing = platform_.tree.focused()) {
        editing->endEditingWithoutNotify();
    }
    closeAllSearches(context_);
    for (SlotId id : kAllSlots) {
        SlotControls& row = controls_.slot(id);
        row.dropdown->setValueWithoutNotify(0);
        row.runeSpeedInput->setTextWithoutNotify({});
        row.swiftSetCheck->setOnWithoutNotify(false);
        row.switchSelector->setOnWithoutNotify(false);
        row.searchBox->setTextWithoutNotify({});
        row.searchResults->clearOptions();
        enterMonster(battle, id, 0);
    }
    for (Side s : kBothSides) {
        SideControls& c = controls_.side(s);
        c.leaderToggle->setOnWithoutNotify(false);
        c.leaderDropdown->setValueWithoutNotify(0);
        c.leaderDropdown->hide();
    }
    showSideStartValues(context_);
    controls_.tune.opponentToggle->setOnWithoutNotify(false);
    for (Label* line : {controls_.tune.unitOne, controls_.tune.ranked[0], controls_.tune.ranked[1],
                        controls_.tune.ranked[2]}) {
        line->setText({});
        line->setHint({});
    }
    for (Element* page : controls_.groups.infoPages) {
        page->hide();
    }
    controls_.infoPageMain->hide();
    recalculateSpeeds(context_);
    arrangeSide(context_, Side::Player);
    arrangeSide(context_, Side::Enemy);
}

}  // namespace kt
