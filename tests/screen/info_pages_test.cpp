#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "screen/help_handlers.h"
#include "screen/help_pages.h"
#include "screen/link_address.h"
#include "screen/screen_fixture.h"

namespace kt::test {
namespace {

class InfoPagesTest : public ScreenTest {
  protected:
    Button& button(InfoButton which) { return *controls().infoButtons[static_cast<int>(which)]; }
    Button& pageButton(int page) {
        return *controls().infoButtons[static_cast<std::size_t>(page) + 1];
    }
    int pagesShown() {
        int n = 0;
        for (const Element* page : kt().controls().groups.infoPages) {
            n += page->shown() ? 1 : 0;
        }
        return n;
    }
};

TEST_F(InfoPagesTest, CloseStepsBackFromPagesToMenuToCalculator) {
    ASSERT_EQ(kt().controls().groups.infoPages.size(), kInfoPageCount);
    button(InfoButton::MainFunction).click();
    EXPECT_TRUE(controls().infoPageMain->shown());
    pageButton(3).click();
    pageButton(5).click();
    EXPECT_TRUE(kt().controls().groups.infoPages[3]->shown());
    EXPECT_TRUE(kt().controls().groups.infoPages[5]->shown());
    EXPECT_EQ(pagesShown(), 2);

    button(InfoButton::Close).click();
    EXPECT_EQ(pagesShown(), 0);
    EXPECT_TRUE(controls().infoPageMain->shown());
    button(InfoButton::Close).click();
    EXPECT_FALSE(controls().infoPageMain->shown());
}

TEST_F(InfoPagesTest, PageHandlersShowTheirOwnPageOnly) {
    button(InfoButton::MainFunction).click();
    for (int page = 0; page < static_cast<int>(kInfoPageCount); ++page) {
        pageButton(page).click();
        EXPECT_TRUE(kt().controls().groups.infoPages[static_cast<std::size_t>(page)]->shown());
        EXPECT_EQ(pagesShown(), 1) << page;
        button(InfoButton::Close).click();
    }
    openInfoPage(kt().context(), -1);
    openInfoPage(kt().context(), static_cast<int>(kInfoPageCount));
    EXPECT_EQ(pagesShown(), 0);
}

TEST_F(InfoPagesTest, EveryPageHasItsHelpText) {
    for (int page = 0; page < static_cast<int>(kInfoPageCount); ++page) {
        EXPECT_FALSE(helpPageTitle(page).empty()) << page;
        // The lower bound, in bytes, tells a real help text from a mere heading.
        EXPECT_GT(helpPageText(page).size(), 200u) << page;
        const auto* text =
            session().tree().findAs<Label>("infoPage" + std::to_string(page) + "Text");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), helpPageText(page));
    }
}

TEST_F(InfoPagesTest, GettingStartedIsTheFirstMenuEntry) {
    const Button& first = button(InfoButton::GettingStarted);
    EXPECT_EQ(first.name(), "InfoPageGettingStartedButton");
    EXPECT_EQ(first.caption(), "Getting started");
    for (int page = 0; page < static_cast<int>(kInfoPageCount); ++page) {
        if (page != static_cast<int>(kGettingStartedPage)) {
            EXPECT_LT(first.position().y, pageButton(page).position().y) << page;
        }
    }
    button(InfoButton::MainFunction).click();
    pageButton(static_cast<int>(kGettingStartedPage)).click();
    EXPECT_EQ(kt().controls().groups.infoPages[kGettingStartedPage]->name(), "infoPage8");
    EXPECT_TRUE(kt().controls().groups.infoPages[kGettingStartedPage]->visible());
}

TEST_F(InfoPagesTest, ReadingTheEnemysSpeedIsTheLastPageAndMenuEntry) {
    Button& last = button(InfoButton::SpeedScan);
    EXPECT_EQ(last.name(), "InfoPageSpeedScanButton");
    EXPECT_EQ(last.caption(), "Reading the enemy's speed");
    for (int page = 0; page + 1 < static_cast<int>(kInfoPageCount); ++page) {
        EXPECT_GT(last.position().y, pageButton(page).position().y) << page;
    }
    button(InfoButton::MainFunction).click();
    last.click();
    EXPECT_EQ(kt().controls().groups.infoPages.back()->name(), "infoPage9");
    EXPECT_TRUE(kt().controls().groups.infoPages.back()->visible());
}

TEST_F(InfoPagesTest, ContactHandlerShowsTheFeedbackPanel) {
    ASSERT_FALSE(controls().easyContactForm->shown());
    openContactForm(kt().context());
    EXPECT_TRUE(controls().easyContactForm->shown());
}

struct FakeBrowser : BrowserOpener {
    void open(const std::string& address) override { opened.push_back(address); }
    std::vector<std::string> opened;
};

// Outlives the single tests, because the services hold a pointer to it and are built before the
// fixture's members. withLinks therefore clears the record for each new test.
FakeBrowser browser;

SessionServices withLinks() {
    browser.opened.clear();
    SessionServices services;
    services.browser = &browser;
    // Only the first can be offered: the second is empty and the third has a scheme other than
    // http or https.
    services.links.addresses = {"https://video.example/guide", "", "ftp://stream.example/live"};
    return services;
}

class LinksTest : public ScreenTest {
  protected:
    LinksTest() : ScreenTest(withLinks()) {}
    Button& link(Link which) { return *controls().linkButtons[static_cast<std::size_t>(which)]; }
};

TEST_F(LinksTest, OnlyLinksWithAWebAddressAreOfferedAndOpened) {
    EXPECT_TRUE(link(Link::YoutubeGuide).shown());
    EXPECT_FALSE(link(Link::DiscordInvite).shown());
    EXPECT_FALSE(link(Link::TwitchInvite).shown());
    link(Link::YoutubeGuide).click();
    openLink(kt().context(), Link::DiscordInvite);
    openLink(kt().context(), Link::TwitchInvite);
    EXPECT_THAT(browser.opened, ::testing::ElementsAre("https://video.example/guide"));
}

TEST_F(InfoPagesTest, WithoutSettingsNoLinkIsOfferedAndNothingOpens) {
    for (Button* b : controls().linkButtons) {
        EXPECT_FALSE(b->shown()) << b->name();
    }
    openLink(kt().context(), Link::YoutubeGuide);  // no browser and no address: nothing happens
}

struct AddressCase {
    const char* address;
    bool offered;
};

// A line break is printed as '~' so that the description of a case stays on one line.
void PrintTo(const AddressCase& c, std::ostream* os) {
    for (const char* p = c.address; *p != 0; ++p) {
        *os << (*p == '\n' ? '~' : *p);
    }
}

class WebAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressTest, OnlyAbsoluteHttpAddressesWithAHostAreOffered) {
    EXPECT_EQ(isWebAddress(GetParam().address), GetParam().offered) << GetParam().address;
}

// The scheme may be in capitals, and a user name and port are allowed. The host must not be empty,
// whether the address ends there or goes on with a path or a port. A blank or line break rules an
// address out, even at its very start or end.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebAddressTest,
    ::testing::Values(AddressCase{"https://chat.example/invite/abc", true},
                      AddressCase{"http://example.org", true},
                      AddressCase{"HTTPS://Example.org/Path?q=1#top", true},
                      AddressCase{"https://user@example.org:8080/", true}, AddressCase{"", false},
                      AddressCase{"example.org", false}, AddressCase{"/relative/path", false},
                      AddressCase{"ftp://example.org", false},
                      AddressCase{"javascript:alert(1)", false}, AddressCase{"https://", false},
                      AddressCase{"https:///path", false}, AddressCase{"https://:80/", false},
                      AddressCase{"https://exa mple.org", false},
                      AddressCase{" https://example.org", false},
                      AddressCase{"https://example.org/\n", false}));

}  // namespace
}  // namespace kt::test
