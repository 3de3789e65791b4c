#include <algorithm>

#include "kelto_ticks.h"
#include "screen/name_search.h"

namespace kt {

namespace {

constexpr double kSearchBoxCloseDelay = 0.2;

}  // namespace

void KeltoTicks::MonSearch(SlotId id) {
    const HandlerScope scope(*this);
    // The line-up is fixed during a run.
    if (battle.running) {
        return;
    }
    SlotControls& c = controls_.slot(id);
    std::vector<std::string>& matches = screen.matches(id);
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
        MonSearchInject(id);
    }
    showSearchHint(caseIgnored ? caseIgnoredHint(box.text()) : std::string());
    if (!results.listOpen()) {
        results.openList();
    }
    box.startEditing();
    if (matches.size() <= 1) {
        results.hide();
        if (closeSearchOnOneMatch) {
            box.hide();
        }
    }
    // Closing a list at once leaves its click-catcher behind; keep them from piling up.
    const std::vector<Element*> blockers = platform_.tree.findByTag("Blocker");
    if (blockers.size() >= 2) {
        platform_.tree.destroy(*blockers.front());
    }
    box.skipDeactivation = false;
}

void KeltoTicks::showSearchHint(const std::string& caseIgnored) {
    controls_.searchHintText->setText(caseIgnored.empty() ? std::string(kSearchHint) : caseIgnored);
    controls_.searchInputBackGround->setCaption(caseIgnored.empty() ? std::string(kSearchBandHint)
                                                                    : caseIgnored);
}

void KeltoTicks::MonSearchInject(SlotId id) {
    const HandlerScope scope(*this);
    if (battle.running) {
        return;
    }
    const std::vector<std::string>& matches = screen.matches(id);
    SlotControls& c = controls_.slot(id);
    const int picked = c.searchResults->value();
    if (picked < 0 || static_cast<std::size_t>(picked) >= matches.size()) {
        return;
    }
    if (auto monster =
            positionOfName(matches[static_cast<std::size_t>(picked)], roster().MonNamesArray)) {
        c.dropdown->setValue(*monster);
    }
}

void KeltoTicks::MonSearchClear(SlotId) {
    const HandlerScope scope(*this);
    platform_.log.line("DESLSECTED");
}

void KeltoTicks::searchButton(SlotId id) {
    const HandlerScope scope(*this);
    SlotControls& c = controls_.slot(id);
    TextInput& box = *c.searchBox;
    if (!box.text().empty()) {
        box.setText("");
    }
    if (box.visible()) {
        box.setText("");
        box.hide();
        c.searchResults->hide();
        controls_.searchInputBackGround->hide();
        return;
    }
    box.show();
    controls_.searchInputBackGround->show();
    box.setText("");
    box.startEditing();
}

void KeltoTicks::turnOffSearchBox(SlotId id) {
    const HandlerScope scope(*this);
    SlotControls& c = controls_.slot(id);
    TextInput& box = *c.searchBox;
    if (!box.visible() || box.editing()) {
        return;
    }
    box.hide();
    for (Element* e : controls_.groups.hiddenWhileRunning) {
        e->hide();
    }
    // The list and the band go with the box: left open they would cover the slot's letter and
    // Swap, and the band would say a search is open when none is.
    c.searchResults->hide();
    const bool anotherOpen = std::any_of(kAllSlots.begin(), kAllSlots.end(), [this](SlotId other) {
        return controls_.slot(other).searchBox->visible();
    });
    if (!anotherOpen) {
        controls_.searchInputBackGround->hide();
    }
}

void KeltoTicks::closeAllSearches() {
    for (SlotControls& c : controls_.slots) {
        if (c.searchResults->listOpen()) {
            c.searchResults->dismissList();
        }
        c.searchResults->hide();
        c.searchBox->hide();
    }
    controls_.searchInputBackGround->hide();
}

void KeltoTicks::closeIdleSearchBoxes() {
    for (SlotId id : kAllSlots) {
        const TextInput& box = *controls_.slot(id).searchBox;
        if (box.visible() && !box.editing()) {
            platform_.clock.callLater("turnOffSearchBox" + shortTag(id), kSearchBoxCloseDelay);
        }
    }
}

}  // namespace kt
