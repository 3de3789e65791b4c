#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "script/script_runner.h"
#include "smtp_test_server.h"
#include "system/system_services.h"
#include "wiring/system_session_services.h"

namespace kt {
namespace {

using test::SmtpTestServer;
using ::testing::HasSubstr;
using ::testing::Not;

// A user opens the feedback panel from the info menu, types, and presses Send.
constexpr const char* kUserScript = R"(click InfoPageMainFunctionButton
click ContactFormButton
frame
type ContactNameInput Ann
type ContactEmailInput ann@example.org
keys ContactMessageInput Hello there
click ContactSubmitButton
dump
click ContactSubmitButton
)";

std::unique_ptr<test::SmtpTestWorld> world;

// The script driver's path: the deployment's settings file, the real services, a script.
class FeedbackScriptTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!world) {
            world = std::make_unique<test::SmtpTestWorld>();
        }
    }
    static void TearDownTestSuite() { world.reset(); }
    void SetUp() override { ASSERT_NE(world->server.port(), 0); }

    // Points the services at the test server; only the password varies. The host is localhost
    // because the server's certificate names that and nothing else, and CAFile is the CA that
    // signed it. Each call overwrites the same path.
    std::string settingsFile(const std::string& password) {
        const std::string path = world->folder.file("settings.ini");
        test::writeFile(path, "[feedback]\nSMTP_Server = localhost\nSMTP_Port = " +
                                  std::to_string(world->server.port()) + "\nSMTP_User = " +
                                  SmtpTestServer::kUser + "\nSMTP_Password = \"" + password +
                                  "\"\nReceivingEmailAdress = maker@maker.example\nCAFile = " +
                                  world->certificates.caFile + "\nTimeout = 5\n");
        // The default option replaces the mode, so the file with the password ends up as 0600
        // whatever the umask gave it.
        std::filesystem::permissions(
            path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        return path;
    }

    // Runs the script; the first dump as JSON.
    QJsonObject run(const std::string& settings, const std::string& lines = kUserScript) {
        SystemServices system(settings, settingsLog);
        std::istringstream script(lines);
        ScriptRunner runner({}, out, err, sessionServicesOf(system));
        status = runner.run(script);
        return dumpNumber(0);
    }
    QJsonObject dumpNumber(std::size_t n) const {
        std::istringstream lines(out.str());
        std::string line;
        for (std::size_t i = 0; i <= n && std::getline(lines, line); ++i) {
        }
        return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    }
    static bool visible(const QJsonObject& dump, const char* control) {
        return dump["controls"][control]["visible"].toBool();
    }

    Log settingsLog;
    std::ostringstream out;
    std::ostringstream err;
    int status = -1;
};

TEST_F(FeedbackScriptTest, UserSendsFeedback) {
    const std::size_t before = world->server.messages().size();
    const QJsonObject dump = run(settingsFile(SmtpTestServer::kPassword));
    EXPECT_EQ(status, kScriptOk);
    EXPECT_TRUE(visible(dump, "ContactSentScreen"));
    EXPECT_FALSE(visible(dump, "ContactErrorScreen"));
    EXPECT_FALSE(visible(dump, "ContactSubmitButton"));
    EXPECT_THAT(err.str(), HasSubstr("line 9: refused: ContactSubmitButton is hidden"));
    const auto messages = world->server.messages();
    ASSERT_EQ(messages.size(), before + 1);
    EXPECT_EQ(messages.back()["body"].toString().toStdString(),
              "Contact Form: \r\nName: Ann\r\nE-Mail: ann@example.org\r\nMessage: Hello there\r\n"
              "\r\n");
    EXPECT_THAT(out.str(), Not(HasSubstr(SmtpTestServer::kPassword)));
}

TEST_F(FeedbackScriptTest, WrongPasswordEndsOnTheErrorScreenWithTheContentKept) {
    const std::size_t before = world->server.messages().size();
    const QJsonObject dump = run(settingsFile("not-the-password"));
    EXPECT_EQ(status, kScriptOk);
    EXPECT_TRUE(visible(dump, "ContactErrorScreen"));
    EXPECT_FALSE(visible(dump, "ContactSentScreen"));
    EXPECT_FALSE(visible(dump, "ContactSubmitButton"));
    EXPECT_EQ(dump["controls"]["ContactNameInput"]["text"].toString(), "Ann");
    EXPECT_EQ(dump["controls"]["ContactMessageInput"]["text"].toString(), "Hello there");
    EXPECT_EQ(world->server.messages().size(), before);
    EXPECT_THAT(out.str() + err.str(), Not(HasSubstr("not-the-password")));
}

// The added lines make three dumps: 0 shows the error screen, 1 follows closing it, 2 follows
// sending again. The settings still hold the wrong password, so the returning error screen proves
// a second attempt.
TEST_F(FeedbackScriptTest, AfterAFailedSendTheUserClosesTheErrorAndSendsAgain) {
    const std::string script =
        std::string(kUserScript) +
        "click ContactErrorCloseButton\ndump\nclick ContactSubmitButton\ndump\n";
    run(settingsFile("not-the-password"), script);
    EXPECT_EQ(status, kScriptOk);
    const QJsonObject back = dumpNumber(1);
    EXPECT_FALSE(visible(back, "ContactErrorScreen"));
    EXPECT_TRUE(visible(back, "ContactSubmitButton"));
    EXPECT_EQ(back["controls"]["ContactNameInput"]["text"].toString(), "Ann");
    EXPECT_EQ(back["controls"]["ContactEmailInput"]["text"].toString(), "ann@example.org");
    EXPECT_EQ(back["controls"]["ContactMessageInput"]["text"].toString(), "Hello there");
    const QJsonObject again = dumpNumber(2);
    EXPECT_TRUE(visible(again, "ContactErrorScreen")) << "the second attempt was sent and failed";
    EXPECT_FALSE(visible(again, "ContactSubmitButton"));
}

TEST_F(FeedbackScriptTest, WithoutSettingsTheHelpMenuSaysFeedbackIsNotSetUp) {
    const QJsonObject dump = run(world->folder.file("absent.ini"));
    EXPECT_EQ(status, kScriptOk);
    EXPECT_FALSE(dump["controls"]["ContactFormButton"]["interactive"].toBool());
    EXPECT_TRUE(visible(dump, "ContactFormUnavailableText"));
    EXPECT_FALSE(visible(dump, "EasyContactFormReference"));
    EXPECT_THAT(err.str(), HasSubstr("line 2: refused: ContactFormButton is not interactive"));
    EXPECT_EQ(
        settingsLog.takeWarnings(),
        std::vector<std::string>{"Settings file not found: " + world->folder.file("absent.ini")});
}

}  // namespace
}  // namespace kt
