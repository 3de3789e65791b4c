#include <QJsonArray>
#include <QJsonObject>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QElapsedTimer>
#include "screen/calculator_session.h"
#include "smtp_test_server.h"

#include "system/background_mailer.h"
#include "system/curl_mailer.h"
#include "system/flag_image_loader.h"
#include "system/qt_unicode_text.h"

namespace kt {
namespace {

using test::SmtpTestServer;
using ::testing::HasSubstr;
using ::testing::Not;

std::string str(const QJsonObject& o, const char* key) {
    return o.value(key).toString().toStdString();
}

// A local server that requires STARTTLS and a login, with certificates made for this run.
std::unique_ptr<test::SmtpTestWorld> world;

// The real mailer, character rules and flags against that server.
class FeedbackMailTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!world) {
            world = std::make_unique<test::SmtpTestWorld>();
        }
    }
    static void TearDownTestSuite() { world.reset(); }
    void SetUp() override {
        ASSERT_NE(world->server.port(), 0) << "the test SMTP server did not start";
        server_ = &world->server;
    }

    static FeedbackSettings account() {
        FeedbackSettings s;
        s.account.server = "localhost";
        s.account.port = world->server.port();
        s.account.user = SmtpTestServer::kUser;
        s.account.password = SmtpTestServer::kPassword;
        s.ReceivingEmailAdress = "maker@maker.example";
        s.account.caFile = world->certificates.caFile;
        s.account.connectTimeoutSeconds = 2;
        s.account.timeoutSeconds = 5;
        return s;
    }

    // The panel as the user has it open, built with the deployment's services.
    std::unique_ptr<CalculatorSession> openForm(const FeedbackSettings& settings,
                                                Mailer* mailer = nullptr) {
        // The services point to members of the fixture or to the caller's mailer, so the session
        // must be destroyed before them. Tests that bring their own mailer therefore declare it
        // ahead of the session.
        SessionServices services;
        services.mailer = mailer != nullptr ? mailer : &mailer_;
        services.images = &flags_;
        services.text = &text_;
        services.feedback = settings;
        auto session = std::make_unique<CalculatorSession>(services);
        session->start();
        control<Button>(*session, "InfoPageMainFunctionButton").click();
        control<Button>(*session, "ContactFormButton").click();
        session->frame();
        return session;
    }
    template <class T>
    static T& control(CalculatorSession& s, const char* name) {
        // The lookup is dereferenced unchecked, so the name and the type must match a control in
        // the tree.
        return *s.tree().findAs<T>(name);
    }
    // Fills in the three text fields and presses Send. The country is left alone, so a test that
    // needs one picks it beforehand.
    static void typeAndSend(CalculatorSession& s, const std::string& name, const std::string& email,
                            const std::string& message) {
        control<TextInput>(s, "ContactNameInput").setText(name);
        control<TextInput>(s, "ContactEmailInput").setText(email);
        control<TextInput>(s, "ContactMessageInput").setText(message);
        control<Button>(s, "ContactSubmitButton").click();
    }

    SmtpTestServer* server_ = nullptr;
    CurlMailer mailer_;
    QtUnicodeText text_;
    FlagImageLoader flags_{systemFlagFolder()};
};

TEST_F(FeedbackMailTest, MailArrivesWithEnvelopeHeadersAndBody) {
    FeedbackSettings settings = account();
    // The literal is split because a hex escape takes in every hex digit that follows: "\xbc"
    // directly before "ckmeldung" would be read as "\xbcc", which does not fit in a char.
    settings.MailSubject =
        "R\xc3\xbc"
        "ckmeldung aus der App ";
    auto session = openForm(settings);
    const std::size_t before = server_->messages().size();
    // Entry 2 is the one that appears as "Country: Albania" in the body below.
    control<Dropdown>(*session, "ContactCountryDropdown").setValue(2);
    typeAndSend(*session, "J\xc3\xb6rg \xc3\x9cnal", "joerg@example.org", "Hallo\nzweite Zeile");

    EXPECT_TRUE(control<Element>(*session, "ContactSentScreen").visible());
    EXPECT_FALSE(control<Element>(*session, "ContactErrorScreen").shown());
    EXPECT_FALSE(control<Element>(*session, "ContactSubmitButton").shown());
    const auto messages = server_->messages();
    ASSERT_EQ(messages.size(), before + 1);
    const QJsonObject& m = messages.back();
    // The envelope sender is the login account, as account() sets no SenderAddress. The visitor's
    // address appears as the display name in From and as Reply-To, so an answer goes to the
    // visitor.
    EXPECT_EQ(str(m, "mail_from"), SmtpTestServer::kUser);
    EXPECT_EQ(m.value("rcpt_tos").toArray(), QJsonArray({"maker@maker.example"}));
    EXPECT_EQ(str(m, "auth_login"), SmtpTestServer::kUser);
    EXPECT_EQ(str(m, "from"), "\"joerg@example.org\" <feedback@maker.example>");
    EXPECT_EQ(str(m, "reply_to"), "joerg@example.org");
    EXPECT_EQ(str(m, "to"), "maker@maker.example");
    EXPECT_EQ(str(m, "subject"),
              "R\xc3\xbc"
              "ckmeldung aus der App ");
    EXPECT_TRUE(m.value("date_present").toBool());
    EXPECT_EQ(str(m, "content_type"), "text/plain");
    EXPECT_EQ(str(m, "charset"), "utf-8");
    EXPECT_EQ(str(m, "transfer_encoding"), "base64");
    // Mail lines end in CRLF, so the single "\n" typed in the message arrives as "\r\n".
    EXPECT_EQ(str(m, "body"),
              "Contact Form: \r\nName: J\xc3\xb6rg \xc3\x9cnal\r\nCountry: Albania\r\n"
              "E-Mail: joerg@example.org\r\nMessage: Hallo\r\nzweite Zeile\r\n\r\n");
    // The subject holds a non-ASCII letter, which a plain header cannot carry, so it is sent as a
    // Base64 encoded word in UTF-8.
    EXPECT_THAT(str(m, "raw_head"), HasSubstr("Subject: =?UTF-8?B?"));
    EXPECT_THAT(str(m, "raw_head"), Not(HasSubstr("Pa55")));
}

struct FailureCase {
    const char* name;
    // Turns working settings into failing ones. It runs before the form is opened, because the
    // session takes its settings at that point.
    std::function<void(FeedbackSettings&)> arrange;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FeedbackMailFailure : public FeedbackMailTest,
                            public ::testing::WithParamInterface<FailureCase> {};

// Every cause of failure must look the same to the user: the error screen appears, the Send button
// goes away and the typed text is kept. The click blocks until the attempt is over, so the time
// around it is the time of the whole send.
TEST_P(FeedbackMailFailure, EndsOnTheErrorScreenInTimeWithNothingDelivered) {
    FeedbackSettings settings = account();
    GetParam().arrange(settings);
    auto session = openForm(settings);
    const std::size_t before = server_->messages().size();
    const auto started = std::chrono::steady_clock::now();
    typeAndSend(*session, "Ann", "ann@example.org", "Hello");
    const auto took = std::chrono::steady_clock::now() - started;

    EXPECT_TRUE(control<Element>(*session, "ContactErrorScreen").visible());
    EXPECT_FALSE(control<Element>(*session, "ContactSentScreen").shown());
    EXPECT_FALSE(control<Element>(*session, "ContactSubmitButton").shown());
    EXPECT_EQ(control<TextInput>(*session, "ContactNameInput").text(), "Ann");
    EXPECT_EQ(control<TextInput>(*session, "ContactMessageInput").text(), "Hello");
    EXPECT_EQ(server_->messages().size(), before);
    // The time-out bounds the whole attempt; half a second covers the tick libcurl checks in.
    EXPECT_LT(took, std::chrono::seconds(settings.account.timeoutSeconds) +
                        std::chrono::milliseconds(500));
    // A failed login is the likeliest place for a password to slip into a message, so the warnings
    // are searched for it.
    for (const auto& warning : session->log().takeWarnings()) {
        EXPECT_THAT(warning, Not(HasSubstr(SmtpTestServer::kPassword)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FeedbackMailFailure,
    ::testing::Values(
        FailureCase{"WrongPassword", [](auto& s) { s.account.password = "wrong"; }},
        FailureCase{"UntrustedCertificate",
                    [](auto& s) { s.account.caFile = world->certificates.otherCaFile; }},
        FailureCase{"HostNameNotInCertificate", [](auto& s) { s.account.server = "127.0.0.1"; }},
        FailureCase{"ServerNotRunning", [](auto& s) { s.account.port = test::unusedPort(); }},
        FailureCase{"ServerNeverAnswers",
                    [](auto& s) {
                        static test::SilentListener silent;
                        s.account.port = silent.port();
                        s.account.connectTimeoutSeconds = 1;
                        s.account.timeoutSeconds = 1;
                    }},
        FailureCase{"ServerStallsAfterTheMessage",
                    [](auto& s) {
                        s.ReceivingEmailAdress = "stall@maker.example";
                        s.account.timeoutSeconds = 1;
                    }},
        FailureCase{"RecipientRefused",
                    [](auto& s) { s.ReceivingEmailAdress = "refused@maker.example"; }},
        FailureCase{"LoginWithoutTls", [](auto& s) { s.account.useStartTls = false; }}),
    [](const auto& test) { return std::string(test.param.name); });

// Once the message is accepted the mail is sent, even when the server then goes quiet; the
// screen is back within the time-out all the same.
TEST_F(FeedbackMailTest, ServerSilentAfterAcceptingStillCountsAsSent) {
    // With a time-out of 1 second plus half a second of slack, the click must return within 1.5
    // seconds.
    FeedbackSettings settings = account();
    settings.ReceivingEmailAdress = "quitstall@maker.example";
    settings.account.timeoutSeconds = 1;
    auto session = openForm(settings);
    const std::size_t before = server_->messages().size();
    const auto started = std::chrono::steady_clock::now();
    typeAndSend(*session, "Ann", "ann@example.org", "Hello");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500));
    EXPECT_TRUE(control<Element>(*session, "ContactSentScreen").visible());
    EXPECT_EQ(server_->messages().size(), before + 1);
}

// One press reports both bad fields, so checking goes on after the first error. The line break in
// the address would start a Bcc header of its own if it reached the mail head. Send stays on
// screen so that the input can be corrected.
TEST_F(FeedbackMailTest, InvalidFieldsSendNothing) {
    auto session = openForm(account());
    const std::size_t before = server_->messages().size();
    typeAndSend(*session, "", "ann@example.org\r\nBcc: eve@example.org", "Hello");

    EXPECT_EQ(server_->messages().size(), before);
    EXPECT_EQ(session->log().takeWarnings(),
              (std::vector<std::string>{"Please enter a Name!", "Email is wrong!"}));
    EXPECT_EQ(control<Label>(*session, "ContactEmailCaption").color(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(control<Element>(*session, "ContactSubmitButton").shown());
    EXPECT_FALSE(control<Element>(*session, "ContactErrorScreen").shown());
    EXPECT_FALSE(control<Element>(*session, "ContactSentScreen").shown());
}

TEST_F(FeedbackMailTest, RefusedLoginReportsWithoutThePassword) {
    FeedbackSettings settings = account();
    MailAccount mail = settings.account;
    // The real password is still contained in the wrong one, so an error text that echoed what was
    // sent would be caught below.
    mail.password += "x";
    // Calls the mailer directly, without the form, to look at the error text itself.
    const MailResult result = mailer_.sendNow(
        mail, {SmtpTestServer::kUser, "maker@maker.example", "Subject: x\r\n\r\nx\r\n"});
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_THAT(result.error, Not(HasSubstr(SmtpTestServer::kPassword)));
}

TEST_F(FeedbackMailTest, MissingMailLibraryEndsOnTheErrorScreen) {
    // Constructing the mailer with a library that does not exist succeeds; the failure surfaces at
    // the send, as an ordinary error with one warning.
    CurlMailer withoutLibrary("libkt-no-such-curl.so.4");
    auto session = openForm(account(), &withoutLibrary);
    const std::size_t before = server_->messages().size();
    typeAndSend(*session, "Ann", "ann@example.org", "Hello");

    EXPECT_TRUE(control<Element>(*session, "ContactErrorScreen").visible());
    EXPECT_FALSE(control<Element>(*session, "ContactSendingNotice").shown());
    EXPECT_EQ(control<TextInput>(*session, "ContactMessageInput").text(), "Hello");
    EXPECT_EQ(server_->messages().size(), before);
    const auto warnings = session->log().takeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("libkt-no-such-curl.so.4 could not be loaded"));
}

// The background mailer answers through an event loop.
class FeedbackMailInBackground : public FeedbackMailTest {
  protected:
    void SetUp() override {
        FeedbackMailTest::SetUp();
        if (QCoreApplication::instance() == nullptr) {
            // Qt keeps references to argc and argv for as long as the application object lives, so
            // they are static like the object. One instance serves the remaining tests, since a
            // process may hold just one at a time.
            static int argc = 1;
            static char name[] = "kt_system_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
    }
    // Lets the event loop run until `done` holds or `ms` have passed.
    static bool waitFor(const std::function<bool()>& done, int ms) {
        QElapsedTimer timer;
        timer.start();
        // One pass handles events for about 20 ms at most, so the condition and the time limit are
        // looked at often. The condition is checked once more at the end, so an answer that comes
        // in the last pass still counts.
        while (!done() && timer.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return done();
    }
};

// Between the click and the answer the form shows its sending notice and offers no Send button.
// The final count of one new message proves that the extra presses started nothing.
TEST_F(FeedbackMailInBackground, TheFormShowsItIsSendingAndSendsOnce) {
    BackgroundMailer background(mailer_);
    auto session = openForm(account(), &background);
    const std::size_t before = server_->messages().size();
    typeAndSend(*session, "Ann", "ann@example.org", "Hello");
    // Still on its way when Send returns: the answer comes through the event loop.
    EXPECT_TRUE(session->contactForm().sending());

    EXPECT_TRUE(control<Element>(*session, "ContactSendingNotice").visible());
    EXPECT_FALSE(control<Element>(*session, "ContactSubmitButton").shown());
    // Neither a second press nor a reset brings a second send.
    control<Button>(*session, "ContactSubmitButton").click();
    control<Button>(*session, "ContactResetButton").click();
    EXPECT_FALSE(control<Element>(*session, "ContactSubmitButton").shown());

    // The answer is delivered by the event loop, so without running it the form would stay in the
    // sending state.
    ASSERT_TRUE(waitFor([&] { return !session->contactForm().sending(); }, 10000));
    EXPECT_TRUE(control<Element>(*session, "ContactSentScreen").visible());
    EXPECT_FALSE(control<Element>(*session, "ContactSendingNotice").shown());
    EXPECT_EQ(server_->messages().size(), before + 1);
}

// The outcome must match that of a blocking send: the same error screen and a single warning.
TEST_F(FeedbackMailInBackground, AFailureComesBackToTheErrorScreen) {
    BackgroundMailer background(mailer_);
    FeedbackSettings settings = account();
    settings.ReceivingEmailAdress = "refused@maker.example";
    auto session = openForm(settings, &background);
    typeAndSend(*session, "Ann", "ann@example.org", "Hello");
    ASSERT_TRUE(waitFor([&] { return !session->contactForm().sending(); }, 10000));
    EXPECT_TRUE(control<Element>(*session, "ContactErrorScreen").visible());
    EXPECT_EQ(session->log().takeWarnings().size(), 1u);
}

TEST_F(FeedbackMailInBackground, ClosingDuringASendEndsItPromptly) {
    auto background = std::make_unique<BackgroundMailer>(mailer_);
    FeedbackSettings settings = account();
    settings.ReceivingEmailAdress = "stall@maker.example";
    // With 600 seconds allowed, finishing in under 20 cannot come from the time-out and shows that
    // the send was cancelled.
    settings.account.timeoutSeconds = 600;
    auto session = openForm(settings, background.get());
    typeAndSend(*session, "Ann", "ann@example.org", "Hello");
    // Without a send under way there would be nothing to cancel and the timing below would prove
    // nothing.
    ASSERT_TRUE(background->sending());

    // The window closes: the session goes first, then the services.
    session.reset();
    QElapsedTimer closing;
    closing.start();
    // Destroying the mailer has to end the running send. The session that would receive the answer
    // is already gone, so the answer must be dropped.
    background.reset();
    // Cancelled, not waited out: far sooner than the send's own time-out.
    EXPECT_LT(closing.elapsed(), 20000);
    // The dropped answer reaches nothing.
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace kt
