#include "screen/contact_form_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mail_account_services.h"
#include "screen/calculator_session.h"

namespace kt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Color kRed{1, 0, 0, 1};

class ContactPanelTest : public ::testing::Test {
  protected:
    ContactPanelTest() : session(services()) { session.start(); }

    SessionServices services() {
        SessionServices s = test::withMailAccount(mailer, text);
        s.images = &images;
        return s;
    }
    template <class T>
    T& control(const char* name) {
        T* found = session.tree().findAs<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // As the user does: the info menu, then its feedback button.
    void openPanel() {
        control<Button>("InfoPageMainFunctionButton").click();
        control<Button>("ContactFormButton").click();
    }

    test::RecordingMailer mailer;
    test::ListedImages images{{"CountryFlags/de"}};
    test::AsciiText text;
    CalculatorSession session;
};

TEST_F(ContactPanelTest, PanelStartsHiddenAndUnstarted) {
    EXPECT_FALSE(control<Element>("EasyContactFormReference").shown());
    EXPECT_EQ(control<Label>("ContactNameCaption").text(), "Name");
    EXPECT_EQ(control<Label>("ContactEmailCaption").text(), "E-Mail");
    EXPECT_EQ(control<Label>("ContactMessageCaption").text(), "Message");
    EXPECT_TRUE(control<TextInput>("ContactMessageInput").multiLine());
    EXPECT_FALSE(control<TextInput>("ContactNameInput").multiLine());
    EXPECT_EQ(control<Dropdown>("ContactCountryDropdown").options().size(), 1u);
    EXPECT_FALSE(control<Element>("ContactSentScreen").shown());
    EXPECT_FALSE(control<Element>("ContactErrorScreen").shown());
}

TEST_F(ContactPanelTest, StartStepRunsAsThePanelFirstShows) {
    openPanel();
    EXPECT_EQ(control<Label>("ContactNameCaption").text(), "Name *");
    EXPECT_EQ(control<Label>("ContactEmailCaption").text(), "E-Mail *");
    EXPECT_EQ(control<Label>("ContactMessageCaption").text(), "Message *");
    const OptionList& countries = control<Dropdown>("ContactCountryDropdown").options();
    ASSERT_EQ(countries.size(), 2u);
    EXPECT_EQ(countries[1].text, "Germany");

    control<Button>("ContactCloseButton").click();
    EXPECT_FALSE(control<Element>("EasyContactFormReference").shown());
    openPanel();
    EXPECT_EQ(control<Label>("ContactNameCaption").text(), "Name *") << "starts once";
}

TEST_F(ContactPanelTest, UserSendsFeedbackAndClosesTheSentScreen) {
    openPanel();
    control<TextInput>("ContactNameInput").setText("Ann");
    control<TextInput>("ContactEmailInput").setText("ann@example.org");
    control<Dropdown>("ContactCountryDropdown").setValue(1);
    control<TextInput>("ContactMessageInput").setText("Hello\nthere");
    control<Button>("ContactSubmitButton").click();

    ASSERT_EQ(mailer.messages.size(), 1u);
    EXPECT_EQ(session.contactForm().ComposeMailBody(),
              "Contact Form: \nName: Ann\nCountry: Germany\nE-Mail: ann@example.org\n"
              "Message: Hello\nthere\n\n");
    EXPECT_TRUE(control<Element>("ContactSentScreen").visible());
    EXPECT_FALSE(control<Element>("ContactSubmitButton").shown());

    // Closing the thanks leaves an empty form with Send, no Reset needed.
    control<Button>("ContactSentCloseButton").click();
    EXPECT_FALSE(control<Element>("ContactSentScreen").shown());
    EXPECT_EQ(control<TextInput>("ContactNameInput").text(), "");
    EXPECT_TRUE(control<Element>("ContactSubmitButton").shown());
    EXPECT_EQ(control<TextInput>("ContactMessageInput").text(), "");
    EXPECT_EQ(control<Dropdown>("ContactCountryDropdown").value(), 0);
}

TEST_F(ContactPanelTest, EmptyFormColoursAllThreeCaptions) {
    openPanel();
    control<Button>("ContactSubmitButton").click();
    EXPECT_EQ(control<Label>("ContactNameCaption").color(), kRed);
    EXPECT_EQ(control<Label>("ContactEmailCaption").color(), kRed);
    EXPECT_EQ(control<Label>("ContactMessageCaption").color(), kRed);
    EXPECT_THAT(session.log().takeWarnings(),
                ElementsAre("Please enter a Name!", "Email is wrong!", "Please enter a Message!"));
    EXPECT_THAT(mailer.messages, IsEmpty());
    EXPECT_TRUE(control<Element>("ContactSubmitButton").shown());
}

TEST_F(ContactPanelTest, ClosingTheErrorScreenLetsTheUserSendAgainWithNothingLost) {
    mailer.accept = false;
    openPanel();
    control<TextInput>("ContactNameInput").setText("Ann");
    control<TextInput>("ContactEmailInput").setText("ann@example.org");
    control<Dropdown>("ContactCountryDropdown").setValue(1);
    control<TextInput>("ContactMessageInput").setText("Hello");
    control<Button>("ContactSubmitButton").click();
    EXPECT_TRUE(control<Element>("ContactErrorScreen").visible());
    EXPECT_FALSE(control<Element>("ContactSubmitButton").shown());

    control<Button>("ContactErrorCloseButton").click();
    EXPECT_FALSE(control<Element>("ContactErrorScreen").shown());
    EXPECT_TRUE(control<Element>("ContactSubmitButton").visible());
    EXPECT_EQ(control<TextInput>("ContactNameInput").text(), "Ann");
    EXPECT_EQ(control<TextInput>("ContactEmailInput").text(), "ann@example.org");
    EXPECT_EQ(control<Dropdown>("ContactCountryDropdown").value(), 1);
    EXPECT_EQ(control<TextInput>("ContactMessageInput").text(), "Hello");

    mailer.accept = true;
    control<Button>("ContactSubmitButton").click();
    ASSERT_EQ(mailer.messages.size(), 2u);
    EXPECT_EQ(mailer.messages[1].content, mailer.messages[0].content);
    EXPECT_TRUE(control<Element>("ContactSentScreen").visible());
}

TEST_F(ContactPanelTest, TheMenuOffersTheFormWhereAnAccountIsSetUp) {
    EXPECT_TRUE(control<Button>("ContactFormButton").interactive());
    EXPECT_FALSE(control<Element>("ContactFormUnavailableText").shown());
}

// Without a usable account the help menu's entry is disabled and says why; the form cannot be
// reached, so it never collects a message that cannot go out.
TEST(ContactPanelWithoutAccount, TheMenuEntryIsDisabledAndSaysFeedbackIsNotSetUp) {
    struct Case {
        const char* what;
        FeedbackSettings settings;
    };
    FeedbackSettings complete;
    complete.account.server = "smtp.maker.example";
    complete.account.user = "feedback@maker.example";
    complete.ReceivingEmailAdress = "maker@maker.example";
    FeedbackSettings noServer = complete;
    noServer.account.server.clear();
    FeedbackSettings noReceiver = complete;
    noReceiver.ReceivingEmailAdress.clear();
    for (const Case& c : {Case{"no settings", {}}, Case{"no server", noServer},
                          Case{"no receiving address", noReceiver}}) {
        test::RecordingMailer mailer;
        SessionServices services;
        services.mailer = &mailer;
        services.feedback = c.settings;
        CalculatorSession session(std::move(services));
        session.start();
        auto& entry = *session.tree().findAs<Button>("ContactFormButton");
        auto& notice = *session.tree().findAs<Label>("ContactFormUnavailableText");
        session.tree().findAs<Button>("InfoPageMainFunctionButton")->click();
        EXPECT_FALSE(entry.interactive()) << c.what;
        EXPECT_TRUE(notice.visible()) << c.what;
        EXPECT_EQ(notice.text(), "Feedback is not set up in this installation.");
        entry.click();
        EXPECT_FALSE(session.tree().find("EasyContactFormReference")->shown()) << c.what;
    }
}

}  // namespace
}  // namespace kt
