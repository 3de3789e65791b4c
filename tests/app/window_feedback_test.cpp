#include <QTest>
#include <QTimer>

#include "../screen/mail_account_services.h"
#include "screen/help_handlers.h"
#include "system/qt_unicode_text.h"
#include "window_fixture.h"

using kt::testing::artefactPath;
using kt::testing::WindowFixture;
using namespace kt;

namespace {

// Shared by the tests, so the accept flag and the recorded messages carry over from one to the
// next.
kt::test::RecordingMailer mailer;
kt::test::AsciiText asciiText;

// Answers a while after it was asked, from the event loop, as the background mailer does.
class SlowMailer : public QObject, public Mailer {
  public:
    void send(const MailAccount&, const MailMessage&, Done done) override {
        // Counted when the call arrives, not when the answer goes out, so a second send shows up
        // at once.
        ++sends;
        // The callback is moved into the timer's lambda because send returns long before it is
        // needed. Passing this as context cancels the answer if the mailer is destroyed first.
        QTimer::singleShot(400, this, [done = std::move(done)] { done({true, ""}); });
    }
    int sends = 0;
};

// Opens the feedback form from the help menu with every field filled in.
void openFilledForm(WindowFixture& f) {
    f.click("InfoPageMainFunctionButton");
    f.click("ContactFormButton");
    f.tree().findAs<TextInput>("ContactNameInput")->setText("Ann");
    f.tree().findAs<TextInput>("ContactEmailInput")->setText("ann@example.org");
    f.tree().findAs<TextInput>("ContactMessageInput")->setText("Hello");
}

}  // namespace

// The feedback form in the window: opaque over the help menu, a failed send leads back to
// the form as typed, and the window keeps answering while a message is on its way.
class WindowFeedbackTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void nothingOfTheMenuShowsThroughTheForm() {
        WindowFixture overMenu(kt::test::withMailAccount(mailer, asciiText));
        overMenu.click("InfoPageMainFunctionButton");
        overMenu.click("ContactFormButton");
        const QImage layered = overMenu.window().grab().toImage();
        QVERIFY(layered.save(artefactPath(QStringLiteral("screenshot-feedback.png"))));

        WindowFixture alone(kt::test::withMailAccount(mailer, asciiText));
        kt::openContactForm(alone.session().calculator().context());
        alone.settle();
        const QImage single = alone.window().grab().toImage();
        QCOMPARE(layered.size(), single.size());
        QRect differs;
        for (int y = 0; y < single.height(); ++y) {
            for (int x = 0; x < single.width(); ++x) {
                if (layered.pixel(x, y) != single.pixel(x, y)) {
                    differs |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                   .arg(differs.x())
                                                   .arg(differs.y())
                                                   .arg(differs.width())
                                                   .arg(differs.height())));
    }

    void closingTheErrorScreenShowsSendAgain() {
        // The mailer refuses the first attempt, which brings up the error screen.
        mailer.accept = false;
        WindowFixture f(kt::test::withMailAccount(mailer, asciiText));
        f.click("InfoPageMainFunctionButton");
        f.click("ContactFormButton");
        f.click("ContactNameInput");
        // Typed as keys into the widget, so the text reaches the element by the way a user's input
        // takes.
        QTest::keyClicks(f.widget("ContactNameInput"), "Ann");
        f.click("ContactEmailInput");
        QTest::keyClicks(f.widget("ContactEmailInput"), "ann@example.org");
        f.click("ContactMessageInput");
        QTest::keyClicks(f.widget("ContactMessageInput"), "Hello");
        f.click("ContactSubmitButton");
        QVERIFY(f.widget("ContactErrorScreen")->isVisible());
        QVERIFY(!f.widget("ContactSubmitButton")->isVisible());
        f.click("ContactErrorCloseButton");
        QVERIFY(f.widget("ContactSubmitButton")->isVisible());
        // The refused send must not have cleared what was typed.
        QCOMPARE(f.tree().findAs<TextInput>("ContactMessageInput")->text(), std::string("Hello"));
        mailer.accept = true;
        f.click("ContactSubmitButton");
        QVERIFY(f.widget("ContactSentScreen")->isVisible());
        // The recorder counts the refused attempt as well as the accepted one. An earlier test
        // that sent something through it would raise this number.
        QCOMPARE(mailer.messages.size(), std::size_t{2});
    }

    void withoutAnAccountTheMenuEntryIsDisabled() {
        // A fixture made without arguments has no mail account.
        WindowFixture f;
        f.click("InfoPageMainFunctionButton");
        QVERIFY(!f.widget("ContactFormButton")->isEnabled());
        QVERIFY(f.tree().find("ContactFormUnavailableText")->visible());
        QVERIFY(!f.look(*f.tree().find("ContactFormUnavailableText")).isNull());
        QVERIFY(f.window().grab().save(artefactPath(QStringLiteral("screenshot-help.png"))));
    }

    void theWindowKeepsAnsweringWhileTheMessageIsOnItsWay() {
        auto mailer = std::make_unique<SlowMailer>();
        const QtUnicodeText text;
        WindowFixture f(kt::test::withMailAccount(*mailer, text));
        openFilledForm(f);
        f.settle();
        f.click("ContactSubmitButton");

        QWidget* notice = f.widget("ContactSendingNotice");
        QVERIFY(notice != nullptr && notice->isVisible());
        QVERIFY(!f.widget("ContactSubmitButton")->isVisible());
        QVERIFY(f.window().grab().toImage().save(artefactPath("screenshot-sending.png")));
        // The window still paints and takes input; the message goes once.
        f.click("ContactResetButton");
        QCOMPARE(f.tree().findAs<TextInput>("ContactNameInput")->text(), std::string());
        QCOMPARE(mailer->sends, 1);

        QTRY_VERIFY_WITH_TIMEOUT(f.tree().find("ContactSentScreen")->visible(), 3000);
        f.settle();
        QVERIFY(f.widget("ContactSentScreen")->isVisible());
        QVERIFY(!notice->isVisible());
    }

    void closingDuringASendDropsTheAnswer() {
        auto mailer = std::make_unique<SlowMailer>();
        const QtUnicodeText text;
        {
            WindowFixture f(kt::test::withMailAccount(*mailer, text));
            openFilledForm(f);
            f.click("ContactSubmitButton");
            QCOMPARE(mailer->sends, 1);
        }
        // The answer comes after the window is gone and reaches nothing.
        QTest::qWait(600);
    }
};

QTEST_MAIN(WindowFeedbackTest)
#include "window_feedback_test.moc"
