#include <algorithm>

#include "kelto_ticks.h"
#include "screen/link_address.h"

namespace kt {

void KeltoTicks::InfoPageMainFunction() {
    const HandlerScope scope(*this);
    controls_.infoPageMain->show();
}

void KeltoTicks::WhichInfoPages(int page) {
    const HandlerScope scope(*this);
    if (page < 0 || static_cast<std::size_t>(page) >=
                        std::min(kInfoPageCount, controls_.groups.infoPages.size())) {
        return;
    }
    controls_.groups.infoPages[static_cast<std::size_t>(page)]->show();
}

void KeltoTicks::CloseInfoPages() {
    const HandlerScope scope(*this);
    const bool pageShown =
        std::any_of(controls_.groups.infoPages.begin(), controls_.groups.infoPages.end(),
                    [](const Element* page) { return page->shown(); });
    if (!pageShown) {
        controls_.infoPageMain->hide();
        return;
    }
    for (Element* page : controls_.groups.infoPages) {
        page->hide();
    }
}

void KeltoTicks::offerLinks() {
    for (std::size_t i = 0; i < kLinkCount; ++i) {
        controls_.linkButtons[i]->setShown(isWebAddress(links_.addresses[i]));
    }
}

void KeltoTicks::OpenLink(Link link) {
    const HandlerScope scope(*this);
    const std::string& address = links_.addresses[static_cast<std::size_t>(link)];
    if (platform_.browser != nullptr && isWebAddress(address)) {
        platform_.browser->open(address);
    }
}

void KeltoTicks::ContactForm() {
    const HandlerScope scope(*this);
    controls_.easyContactForm->show();
}

}  // namespace kt
