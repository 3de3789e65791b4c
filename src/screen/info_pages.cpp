#include <algorithm>

#include "kelto_ticks.h"
#include "screen/link_address.h"

namespace kt {

void KeltoTicks::InfoPageMainFunction() {
    controls_.infoPageMain->show();
}

void KeltoTicks::WhichInfoPages(int page) {
    if (page < 0 || static_cast<std::size_t>(page) >= std::min(kInfoPageCount, infoPages.size())) {
        return;
    }
    infoPages[static_cast<std::size_t>(page)]->show();
}

void KeltoTicks::CloseInfoPages() {
    const bool pageShown = std::any_of(infoPages.begin(), infoPages.end(),
                                       [](const Element* page) { return page->shown(); });
    if (!pageShown) {
        controls_.infoPageMain->hide();
        return;
    }
    for (Element* page : infoPages) {
        page->hide();
    }
}

void KeltoTicks::offerLinks() {
    for (std::size_t i = 0; i < kLinkCount; ++i) {
        controls_.linkButtons[i]->setShown(isWebAddress(links_.addresses[i]));
    }
}

void KeltoTicks::OpenLink(Link link) {
    const std::string& address = links_.addresses[static_cast<std::size_t>(link)];
    if (platform_.browser != nullptr && isWebAddress(address)) {
        platform_.browser->open(address);
    }
}

void KeltoTicks::ContactForm() {
    controls_.easyContactForm->show();
}

}  // namespace kt
