#pragma once

#include "platform/link_settings.h"
#include "screen/screen_context.h"

namespace kt {

// The info pages, the link buttons and the feedback form's button.

// The info menu (InfoPageMainFunction).
void openInfoMenu(ScreenContext& ctx);
// One info page (InfoPageTick shows page 0 ... InfoPageSpeedScan page 9).
void openInfoPage(ScreenContext& ctx, int page);
// Close (CloseInfoPages): an open page closes first, then the menu.
void closeInfoPages(ScreenContext& ctx);
// Shows a link button only when its address can be opened; run once after screen start.
void offerLinks(ScreenContext& ctx);
// A link button (YoutubeGuide, DiscordInvite, TwitchInvite) opens its address in the browser.
void openLink(ScreenContext& ctx, Link link);
// The feedback form (ContactForm).
void openContactForm(ScreenContext& ctx);

void bindHelpControls(ScreenContext& ctx);

}  // namespace kt
