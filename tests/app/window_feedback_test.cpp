#include <QTest>

#include "../feedback/feedback_fakes.h"
#include "window_fixture.h"

using kt::testing::artefactPath;
using kt::testing::WindowFixture;
using namespace kt;

namespace {

kt::test::RecordingMailer mailer;
kt::test::AsciiText asciiText;

SessionServices withMailAccount() {
    SessionServices s;
    s.mailer = &mailer;
    s.text = &asciiText;
    s.feedback.SMTP_Server = "smtp.maker.example";
    s.feedback.SMTP_User = "feedback@maker.example";
    s.feedback.ReceivingEmailAdress = "maker@maker.example";
    return s;
}

}  // namespace

// The feedback form in the window: opaque over the help menu, and a failed send leads back to
// the form as typed.
class WindowFeedbackTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void nothingOfTheMenuShowsThroughTheForm() {
        WindowFixture overMenu(withMailAccount());
        overMenu.click("InfoPageMainFunctionButton");
        overMenu.click("ContactFormButton");
        const QImage layered = overMenu.window().grab().toImage();
        QVERIFY(layered.save(artefactPath(QStringLiteral("screenshot-feedback.png"))));

        WindowFixture alone(withMailAccount());
        alone.session().calculator().ContactForm();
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
        mailer.accept = false;
        WindowFixture f(withMailAccount());
        f.click("InfoPageMainFunctionButton");
        f.click("ContactFormButton");
        f.click("ContactNameInput");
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
        QCOMPARE(f.tree().findAs<TextInput>("ContactMessageInput")->text(), std::string("Hello"));
        mailer.accept = true;
        f.click("ContactSubmitButton");
        QVERIFY(f.widget("ContactSentScreen")->isVisible());
        QCOMPARE(mailer.messages.size(), std::size_t{2});
    }

    void withoutAnAccountTheMenuEntryIsDisabled() {
        WindowFixture f;
        f.click("InfoPageMainFunctionButton");
        QVERIFY(!f.widget("ContactFormButton")->isEnabled());
        QVERIFY(f.widget("ContactFormUnavailableText")->isVisible());
        QVERIFY(f.window().grab().save(artefactPath(QStringLiteral("screenshot-help.png"))));
    }
};

QTEST_MAIN(WindowFeedbackTest)
#include "window_feedback_test.moc"
