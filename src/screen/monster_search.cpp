#include <algorithm>

#include "screen/name_search.h"
#include "screen/search_handlers.h"

namespace kt {

namespace {

constexpr double kSearchBoxCloseDelay = 0.2;

// The search hint line: its usual words, or `caseIgnored` when the matches ignore case.
void showSearchHint(ScreenContext& ctx, const std::string& caseIgnored) {
    ctx.controls.searchHintText->setText(caseIgnored.empty() ? std::string(kSearchHint)
                                                             : caseIgnored);
    ctx.controls.searchInputBackGround->setCaption(
        caseIgnored.empty() ? std::string(kSearchBandHint) : caseIgnored);
}

}  // namespace

void searchMonsters(ScreenContext& ctx, SlotId id) {
    const HandlerScope scope(ctx);
    if (ctx.battle.running) {
        return;
    }
    SlotControls& c = ctx.controls.slot(id);
    std::vector<std::string>& matches = ctx.screen.matches(id);
    TextInput& box = *c.searchBox;
    Dropdown& results = *c.searchResults;
    // Rebuilding and opening the list must not take the keyboard away from the box.
    box.skipDeactivation = true;
    results.show();
    if (results.listOpen() && matches.size() > 1) {
        results.closeListImmediately();
    }
    matches.clear();
    bool caseIgnored = false;
    if (!box.text().empty()) {
        NameMatches found = findNames(box.text(), roster().MonNamesArray);
        matches = std::move(found.names);
        caseIgnored = found.caseIgnored;
        results.clearOptions();
        results.addOptions(matches);
        pickSearchMatch(ctx, id);
    }
    showSearchHint(ctx, caseIgnored ? caseIgnoredHint(box.text()) : std::string());
    if (!results.listOpen()) {
        results.openList();
    }
    box.startEditing();
    if (matches.size() <= 1) {
        results.hide();
        if (ctx.screen.closeSearchOnOneMatch) {
            box.hide();
        }
    }
    // Closing a list at once leaves its click-catcher behind; keep them from piling up.
    const std::vector<Element*> blockers = ctx.platform.tree.findByTag("Blocker");
    if (blockers.size() >= 2) {
        ctx.platform.tree.destroy(*blockers.front());
    }
    box.skipDeactivation = false;
}

void pickSearchMatch(ScreenContext& ctx, SlotId id) {
    const HandlerScope scope(ctx);
    if (ctx.battle.running) {
        return;
    }
    const std::vector<std::string>& matches = ctx.screen.matches(id);
    SlotControls& c = ctx.controls.slot(id);
    const int picked = c.searchResults->value();
    if (picked < 0 || static_cast<std::size_t>(picked) >= matches.size()) {
        return;
    }
    if (auto monster =
            positionOfName(matches[static_cast<std::size_t>(picked)], roster().MonNamesArray)) {
        c.dropdown->setValue(*monster);
    }
}

void noteSearchDeselected(ScreenContext& ctx, SlotId) {
    const HandlerScope scope(ctx);
    ctx.platform.log.line("DESLSECTED");
}

void toggleSearchBox(ScreenContext& ctx, SlotId id) {
    const HandlerScope scope(ctx);
    SlotControls& c = ctx.controls.slot(id);
    TextInput& box = *c.searchBox;
    if (!box.text().empty()) {
        box.setText("");
    }
    if (box.visible()) {
        box.setText("");
        box.hide();
        c.searchResults->hide();
        ctx.controls.searchInputBackGround->hide();
        return;
    }
    box.show();
    ctx.controls.searchInputBackGround->show();
    box.setText("");
    box.startEditing();
}

void closeSearchBox(ScreenContext& ctx, SlotId id) {
    const HandlerScope scope(ctx);
    SlotControls& c = ctx.controls.slot(id);
    TextInput& box = *c.searchBox;
    if (!box.visible() || box.editing()) {
        return;
    }
    box.hide();
    for (Element* e : ctx.controls.groups.hiddenWhileRunning) {
        e->hide();
    }
    // The list and the band go with the box: left open they would cover the slot's letter and
    // Swap, and the band would say a search is open when none is.
    c.searchResults->hide();
    const bool anotherOpen = std::any_of(kAllSlots.begin(), kAllSlots.end(), [&ctx](SlotId other) {
        return ctx.controls.slot(other).searchBox->visible();
    });
    if (!anotherOpen) {
        ctx.controls.searchInputBackGround->hide();
    }
}

void closeAllSearches(ScreenContext& ctx) {
    for (SlotControls& c : ctx.controls.slots) {
        if (c.searchResults->listOpen()) {
            c.searchResults->dismissList();
        }
        c.searchResults->hide();
        c.searchBox->hide();
    }
    ctx.controls.searchInputBackGround->hide();
}

std::string closeSearchBoxName(SlotId id) {
    return "turnOffSearchBox" + shortTag(id);
}

void closeIdleSearchBoxes(ScreenContext& ctx) {
    for (SlotId id : kAllSlots) {
        const TextInput& box = *ctx.controls.slot(id).searchBox;
        if (box.visible() && !box.editing()) {
            ctx.platform.clock.callLater(closeSearchBoxName(id), kSearchBoxCloseDelay);
        }
    }
}

void bindSearchControls(ScreenContext& ctx) {
    for (SlotId id : kAllSlots) {
        SlotControls& c = ctx.controls.slot(id);
        c.searchButton->onClick = [&ctx, id] { toggleSearchBox(ctx, id); };
        c.searchBox->onTextChanged = [&ctx, id] { searchMonsters(ctx, id); };
        c.searchResults->onValueChanged = [&ctx, id] { pickSearchMatch(ctx, id); };
        c.searchBox->onDeselect = [&ctx, id] { noteSearchDeselected(ctx, id); };
    }
}

}  // namespace kt
