#include <algorithm>

#include "screen/help_handlers.h"
#include "screen/link_address.h"

namespace kt {

void openInfoMenu(ScreenContext& ctx) {
    const HandlerScope scope(ctx);
    ctx.controls.infoPageMain->show();
}

void openInfoPage(ScreenContext& ctx, int page) {
    const HandlerScope scope(ctx);
    const std::vector<Element*>& pages = ctx.controls.groups.infoPages;
    if (page < 0 || static_cast<std::size_t>(page) >= std::min(kInfoPageCount, pages.size())) {
        return;
    }
    pages[static_cast<std::size_t>(page)]->show();
}

void closeInfoPages(ScreenContext& ctx) {
    const HandlerScope scope(ctx);
    const std::vector<Element*>& pages = ctx.controls.groups.infoPages;
    const bool pageShown =
        std::any_of(pages.begin(), pages.end(), [](const Element* page) { return page->shown(); });
    if (!pageShown) {
        ctx.controls.infoPageMain->hide();
        return;
    }
    for (Element* page : pages) {
        page->hide();
    }
}

void offerLinks(ScreenContext& ctx) {
    for (std::size_t i = 0; i < kLinkCount; ++i) {
        ctx.controls.linkButtons[i]->setShown(isWebAddress(ctx.links.addresses[i]));
    }
}

void openLink(ScreenContext& ctx, Link link) {
    const HandlerScope scope(ctx);
    const std::string& address = ctx.links.addresses[static_cast<std::size_t>(link)];
    if (ctx.platform.browser != nullptr && isWebAddress(address)) {
        ctx.platform.browser->open(address);
    }
}

void openContactForm(ScreenContext& ctx) {
    const HandlerScope scope(ctx);
    ctx.controls.easyContactForm->show();
}

void bindHelpControls(ScreenContext& ctx) {
    ScreenControls& c = ctx.controls;
    c.infoButtons[static_cast<std::size_t>(InfoButton::MainFunction)]->onClick = [&ctx] {
        openInfoMenu(ctx);
    };
    for (std::size_t page = 0; page < kInfoPageCount; ++page) {
        c.infoButtons[page + 1]->onClick = [&ctx, page] {
            openInfoPage(ctx, static_cast<int>(page));
        };
    }
    c.infoButtons[static_cast<std::size_t>(InfoButton::Close)]->onClick = [&ctx] {
        closeInfoPages(ctx);
    };
    for (std::size_t link = 0; link < kLinkCount; ++link) {
        c.linkButtons[link]->onClick = [&ctx, link] { openLink(ctx, static_cast<Link>(link)); };
    }
    c.contactFormButton->onClick = [&ctx] { openContactForm(ctx); };
}

}  // namespace kt
