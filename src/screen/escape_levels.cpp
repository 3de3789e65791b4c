#include "screen/escape_levels.h"

#include <array>
#include <functional>

#include "screen/contact_form_panel.h"

namespace kt {

namespace {

struct Level {
    std::function<bool()> open;
    std::function<void()> close;
};

// A search box the user can close: open, in the set-up, where its Find button shows.
SlotControls* openSearch(ScreenControls& c) {
    for (SlotControls& s : c.slots) {
        if (s.searchBox->visible() && s.searchButton->visible()) {
            return &s;
        }
    }
    return nullptr;
}

}  // namespace

bool closeInnermost(Screen& screen) {
    ScreenControls& c = screen.controls;
    const ContactFormControls form = findContactFormControls(screen.tree);
    // Innermost first: each level lies over the ones after it. The info menu's close steps back
    // from the help pages to the menu, and from the menu to the calculator.
    Element* scanPanel = screen.tree.find("SpeedScanPanel");
    const auto scanOpen = [scanPanel] { return scanPanel != nullptr && scanPanel->visible(); };
    // The line-ups panel is there only where line-ups can be kept; its question lies over it.
    const auto shown = [&screen](const char* name) {
        const Element* e = screen.tree.find(name);
        return e != nullptr && e->visible();
    };
    const auto press = [&screen](const char* name) {
        static_cast<Button*>(screen.tree.find(name))->click();
    };
    const std::array<Level, 9> levels = {{
        {[&] { return shown("LineUpConfirm"); }, [&] { press("LineUpConfirmNoButton"); }},
        {[&] { return shown("LineUpPanel"); }, [&] { press("LineUpCloseButton"); }},
        {[&] { return form.sentScreen->visible(); }, [&] { form.sentCloseButton->click(); }},
        {[&] { return form.errorScreen->visible(); }, [&] { form.errorCloseButton->click(); }},
        {[&] { return form.panel->visible(); }, [&] { form.closeButton->click(); }},
        {scanOpen, [&] { press("SpeedScanCloseButton"); }},
        {[&] { return c.infoPageMain->visible(); },
         [&] { c.infoButtons[static_cast<std::size_t>(InfoButton::Close)]->click(); }},
        {[&] { return c.timeline.detail->visible(); }, [&] { c.timeline.detailCloser->click(); }},
        {[&] { return openSearch(c) != nullptr; }, [&] { openSearch(c)->searchButton->click(); }},
    }};
    for (const Level& level : levels) {
        if (level.open()) {
            level.close();
            return true;
        }
    }
    return false;
}

}  // namespace kt
