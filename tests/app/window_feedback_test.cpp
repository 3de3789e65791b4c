#include <QTest>
#include <QTimer>

#include "system/qt_unicode_text.h"
#include "window_fixture.h"

using kt::testing::artefactPath;
using kt::testing::WindowFixture;
using namespace kt;

namespace {

// Answers a while after it was asked, from the event loop, as the background mailer does.
class SlowMailer : public QObject, public Mailer {
  public:
    void send(const MailAccount&, const MailMessage&, Done done) override {
        ++sends;
        QTimer::singleShot(400, this, [done = std::move(done)] { done({true, ""}); });
    }
    int sends = 0;
};

SessionServices mailServices(SlowMailer& mailer, const QtUnicodeText& text) {
    SessionServices s;
    s.mailer = &mailer;
    s.text = &text;
    s.feedback.account.server = "smtp.maker.example";
    s.feedback.account.user = "feedback@maker.example";
    s.feedback.ReceivingEmailAdress = "maker@maker.example";
    return s;
}

}  // namespace

// The feedback form in the window while a message is on its way.
class WindowFeedbackTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void theWindowKeepsAnsweringWhileTheMessageIsOnItsWay() {
        auto mailer = std::make_unique<SlowMailer>();
        const QtUnicodeText text;
        WindowFixture f(mailServices(*mailer, text));
        f.click("InfoPageMainFunctionButton");
        f.click("ContactFormButton");
        f.tree().findAs<TextInput>("ContactNameInput")->setText("Ann");
        f.tree().findAs<TextInput>("ContactEmailInput")->setText("ann@example.org");
        f.tree().findAs<TextInput>("ContactMessageInput")->setText("Hello");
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
            WindowFixture f(mailServices(*mailer, text));
            f.click("InfoPageMainFunctionButton");
            f.click("ContactFormButton");
            f.tree().findAs<TextInput>("ContactNameInput")->setText("Ann");
            f.tree().findAs<TextInput>("ContactEmailInput")->setText("ann@example.org");
            f.tree().findAs<TextInput>("ContactMessageInput")->setText("Hello");
            f.click("ContactSubmitButton");
            QCOMPARE(mailer->sends, 1);
        }
        // The answer comes after the window is gone and reaches nothing.
        QTest::qWait(600);
    }
};

QTEST_MAIN(WindowFeedbackTest)
#include "window_feedback_test.moc"
