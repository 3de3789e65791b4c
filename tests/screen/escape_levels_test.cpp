#include "screen/escape_levels.h"

#include <gtest/gtest.h>

#include "screen/help_handlers.h"
#include "screen/mail_account_services.h"
#include "screen/screen_fixture.h"

namespace kt::test {
namespace {

AsciiText text;

// Stands outside the fixture because it is passed to the ScreenTest constructor, which runs before
// any member of the fixture exists.
RecordingMailer failingMailer;

class EscapeLevelsTest : public ScreenTest {
  protected:
    EscapeLevelsTest() : ScreenTest(withMailAccount(failingMailer, text)) {
        // With the mail refused, submitting the form opens the error panel, the innermost level of
        // the test.
        failingMailer.accept = false;
    }
    bool escape() { return closeInnermost(session().screen()); }
    Element& named(const char* name) { return *session().tree().find(name); }
};

// One press closes one level, innermost first, the way each level's own close control does.
TEST_F(EscapeLevelsTest, EachPressClosesTheInnermostOpenLevel) {
    row(SlotId::PC).searchButton->click();
    controls().infoButtons[static_cast<std::size_t>(InfoButton::MainFunction)]->click();
    controls().infoButtons[static_cast<std::size_t>(InfoButton::GettingStarted)]->click();
    openContactForm(kt().context());
    session().tree().findAs<TextInput>("ContactNameInput")->setText("Ann");
    session().tree().findAs<TextInput>("ContactEmailInput")->setText("ann@example.org");
    session().tree().findAs<TextInput>("ContactMessageInput")->setText("Hi");
    session().tree().findAs<Button>("ContactSubmitButton")->click();
    ASSERT_TRUE(named("ContactErrorScreen").visible());

    struct Step {
        const char* closed;
        const char* stillOpen;
    };
    for (const Step& step :
         {Step{"ContactErrorScreen", "EasyContactFormReference"},
          Step{"EasyContactFormReference", "infoPage8"}, Step{"infoPage8", "infoPageMain"},
          Step{"infoPageMain", "playerCSearchBoxInput"}}) {
        EXPECT_TRUE(escape());
        EXPECT_FALSE(named(step.closed).visible()) << step.closed;
        EXPECT_TRUE(named(step.stillOpen).visible()) << step.stillOpen;
    }
    EXPECT_TRUE(named("ContactSubmitButton").shown()) << "closed as its own button does";
    EXPECT_TRUE(escape());
    EXPECT_FALSE(row(SlotId::PC).searchBox->visible());
    EXPECT_FALSE(controls().searchInputBackGround->visible());
    EXPECT_FALSE(escape()) << "nothing left to close";
}

}  // namespace
}  // namespace kt::test
