#include "system/deployment_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "system/system_services.h"

namespace kt {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The quotes carry what a bare value would lose or break on: the password holds a semicolon, a
// hash and a comma, and the subject ends in a blank. Port and time-outs differ from the defaults
// of 587, 10 and 30, so a key that was skipped shows up in the comparison.
constexpr const char* kFullFile = R"([feedback]
SMTP_Server = smtp.maker.example
SMTP_Port = 2525
SMTP_UseSSL = true
SMTP_User = feedback@maker.example
SMTP_Password = "pa;ss#word, 1"
ReceivingEmailAdress = maker@maker.example
MailSubject = "Feedback from the app "
SenderAddress = noreply@maker.example
CAFile = ca.pem
ConnectTimeout = 5
Timeout = 20

[links]
YoutubeGuide = https://video.example/guide
DiscordInvite = https://chat.example/invite/abc
TwitchInvite = https://live.example/maker
)";

class SettingsFileTest : public ::testing::Test {
  protected:
    // The default permissions leave out group and others, since a file others can read adds a
    // warning and would break the tests that expect an empty log. They are set after writing and
    // replace whatever the umask gave.
    std::string write(const std::string& content,
                      std::filesystem::perms perms = std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_write) {
        const std::string path = folder.file("keltoticks.ini");
        test::writeFile(path, content);
        std::filesystem::permissions(path, perms);
        return path;
    }
    test::TempFolder folder;
    Log log;
};

TEST_F(SettingsFileTest, ReadsEveryKeyOfBothGroups) {
    const DeploymentSettings s = readSettingsFile(write(kFullFile), log);
    const FeedbackSettings& f = s.feedback;
    EXPECT_EQ(f.account.server, "smtp.maker.example");
    EXPECT_EQ(f.account.port, 2525);
    EXPECT_TRUE(f.account.useStartTls);
    EXPECT_EQ(f.account.user, "feedback@maker.example");
    EXPECT_EQ(f.account.password, "pa;ss#word, 1");
    EXPECT_EQ(f.ReceivingEmailAdress, "maker@maker.example");
    EXPECT_EQ(f.MailSubject, "Feedback from the app ");
    EXPECT_EQ(f.SenderAddress, "noreply@maker.example");
    // The file says just "ca.pem"; a relative path is resolved against the settings file's folder,
    // not the working directory.
    EXPECT_EQ(f.account.caFile, folder.file("ca.pem")) << "beside the settings file";
    EXPECT_EQ(f.account.connectTimeoutSeconds, 5);
    EXPECT_EQ(f.account.timeoutSeconds, 20);
    EXPECT_THAT(s.links.addresses,
                ElementsAre("https://video.example/guide", "https://chat.example/invite/abc",
                            "https://live.example/maker"));
    EXPECT_THAT(log.takeWarnings(), IsEmpty());
}

// A key that is left out is no error: its default stays and nothing is logged. MailSubject is then
// unset, which is distinct from an empty text.
TEST_F(SettingsFileTest, KeepsDefaultsForKeysNotGiven) {
    const DeploymentSettings s =
        readSettingsFile(write("[feedback]\nSMTP_Server=x.example\n"), log);
    EXPECT_EQ(s.feedback.account.port, 587);
    EXPECT_TRUE(s.feedback.account.useStartTls);
    EXPECT_FALSE(s.feedback.MailSubject);
    EXPECT_EQ(s.feedback.account.connectTimeoutSeconds, 10);
    EXPECT_EQ(s.feedback.account.timeoutSeconds, 30);
    EXPECT_EQ(s.links.addresses[0], "");
    EXPECT_THAT(log.takeWarnings(), IsEmpty());
}

// Each bad value is dropped on its own and the rest of the file is still read. For example, 70000
// is above 65535, the highest TCP port, so the port stays 587; a connect time-out of 0 is refused
// and stays 10. The password is refused because its comma is not quoted, and the links because of
// a javascript or file scheme or no scheme at all.
TEST_F(SettingsFileTest, ValuesNotUnderstoodAreNamedAndLeftAtTheirDefaults) {
    const DeploymentSettings s = readSettingsFile(write(R"([feedback]
SMTP_Port = 70000
SMTP_UseSSL = perhaps
SMTP_Password = secret, with a comma
ConnectTimeout = 0
Timeout = ten
[links]
YoutubeGuide = javascript:alert(1)
DiscordInvite = chat.example/invite
TwitchInvite = file:///etc/passwd
)"),
                                                  log);
    EXPECT_EQ(s.feedback.account.port, 587);
    EXPECT_TRUE(s.feedback.account.useStartTls);
    EXPECT_EQ(s.feedback.account.password, "");
    EXPECT_EQ(s.feedback.account.connectTimeoutSeconds, 10);
    EXPECT_EQ(s.feedback.account.timeoutSeconds, 30);
    EXPECT_THAT(s.links.addresses, ElementsAre("", "", ""));
    const auto warnings = log.takeWarnings();
    EXPECT_THAT(warnings, ElementsAre("Settings value not understood: feedback/SMTP_Port",
                                      "Settings value not understood: feedback/SMTP_UseSSL",
                                      "Settings value not understood: feedback/SMTP_Password",
                                      "Settings value not understood: feedback/ConnectTimeout",
                                      "Settings value not understood: feedback/Timeout",
                                      "Settings value not understood: links/YoutubeGuide",
                                      "Settings value not understood: links/DiscordInvite",
                                      "Settings value not understood: links/TwitchInvite"));
    // Warnings name the group and key but not the value, as the value may be a password.
    for (const auto& w : warnings) {
        EXPECT_THAT(w, Not(HasSubstr("secret")));
    }
}

// Group read access alone is enough for the warning, which does not stop the file from being used.
TEST_F(SettingsFileTest, WarnsWhenOthersMayReadTheFile) {
    const std::string path =
        write(kFullFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                             std::filesystem::perms::group_read);
    const DeploymentSettings s = readSettingsFile(path, log);
    EXPECT_THAT(log.takeWarnings(),
                ElementsAre("Settings file can be read by other users: " + path));
    EXPECT_EQ(s.feedback.account.server, "smtp.maker.example") << "still used";
}

// A path that was asked for by name must exist, or the log says so; an absent default file is
// passed over silently.
TEST_F(SettingsFileTest, MissingFileGivenByNameIsWarnedAbout) {
    const std::string path = folder.file("absent.ini");
    const DeploymentSettings s = readDeploymentSettings(path, log);
    EXPECT_THAT(log.takeWarnings(), ElementsAre("Settings file not found: " + path));
    EXPECT_EQ(s.feedback.account.server, "");
}

// A path is shown as refusals show texts: no byte of it reaches the terminal as a control.
TEST_F(SettingsFileTest, APathIsShownWithItsControlCharactersEscaped) {
    const std::string path = folder.file("\x1b[2J\xc2\x9b.ini");
    const std::string shown = folder.file("\\x1b[2J\\xc2\\x9b.ini");
    readDeploymentSettings(path, log);
    EXPECT_THAT(log.takeWarnings(), ElementsAre("Settings file not found: " + shown));
    std::string error;
    EXPECT_FALSE(SystemServices::open(path, MailDelivery::OnThisThread, error));
    EXPECT_EQ(error, "cannot read settings file " + shown);
}

// A FIFO would block a plain open until a writer came; a folder cannot be read as a file.
struct NotAFileCase {
    // Used as the suffix of the test's name, so it may hold just letters, digits and underscores.
    const char* name;
    // A plain function pointer, so the lambdas given here cannot capture anything.
    void (*make)(const std::string& path);
};

class SettingsNotAFileTest : public SettingsFileTest,
                             public ::testing::WithParamInterface<NotAFileCase> {};

// If the FIFO were opened in a way that waits for a writer, this test would hang instead of
// failing. settingsFileOpens is true for both cases, so its result does not tell whether the path
// can be used as settings.
TEST_P(SettingsNotAFileTest, GetsOneWarningAndTheDefaults) {
    const std::string path = folder.file("keltoticks.ini");
    GetParam().make(path);
    const DeploymentSettings s = readDeploymentSettings(path, log);
    EXPECT_THAT(log.takeWarnings(),
                ElementsAre("Settings file is not a regular file, the defaults are used: " + path));
    EXPECT_EQ(s.feedback.account.server, "");
    EXPECT_TRUE(settingsFileOpens(path));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsNotAFileTest,
    ::testing::Values(
        NotAFileCase{"Fifo", [](const std::string& p) { mkfifo(p.c_str(), 0600); }},
        NotAFileCase{"Folder", [](const std::string& p) { std::filesystem::create_directory(p); }}),
    [](const auto& test) { return std::string(test.param.name); });

// Both executables go on with the defaults when their settings file is a FIFO nobody writes.
struct ProgramCase {
    const char* name;
    // The program and its arguments; SCRIPT stands for a script that dumps.
    std::vector<std::string> arguments;
};

class FifoSettingsProgramTest : public SettingsFileTest,
                                public ::testing::WithParamInterface<ProgramCase> {};

// Starts the real program with the FIFO as its settings file and waits for one line of output. A
// program stuck on opening the FIFO prints nothing, so readLine gives up after ten seconds and the
// test fails.
TEST_P(FifoSettingsProgramTest, StartsWithoutWaiting) {
    const std::string fifo = folder.file("keltoticks.ini");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Set before the start because the child receives the environment as it is then; the offscreen
    // platform lets Qt run without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string script = folder.file("dump.kts");
    test::writeFile(script, "dump\n");
    std::vector<std::string> argv = GetParam().arguments;
    // {program, "SCRIPT"} becomes {program, "--settings", fifo, "SCRIPT"}, and the replacement
    // below then puts the script's path in the last place. Arguments without the placeholder stay
    // as they are.
    argv.insert(argv.begin() + 1, {"--settings", fifo});
    std::replace(argv.begin(), argv.end(), std::string("SCRIPT"), script);
    test::ChildProcess program(argv);
    ASSERT_TRUE(program.running());
    EXPECT_TRUE(program.readLine(std::chrono::seconds(10)).has_value());
}

// The window program takes part just when the build defines its path.
std::vector<ProgramCase> programs() {
    std::vector<ProgramCase> cases{{"ScriptDriver", {KT_SCRIPT_PROGRAM, "SCRIPT"}}};
#ifdef KT_WINDOW_PROGRAM
    cases.push_back({"Window", {KT_WINDOW_PROGRAM, "--quit-after-first-paint"}});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, FifoSettingsProgramTest, ::testing::ValuesIn(programs()),
                         [](const auto& test) { return std::string(test.param.name); });

// The default file lives in the user's configuration folder; XDG_CONFIG_HOME points there.
class DefaultSettingsFileTest : public SettingsFileTest {
  protected:
    // The variable belongs to the whole process, so the old value is put back after the test. It
    // is copied because setenv may invalidate the pointer from getenv.
    void SetUp() override {
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
            saved_ = old;
        }
        setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    }
    void TearDown() override {
        // An unset variable is kept apart from an empty one, so it is removed again and not set to
        // "".
        if (saved_) {
            setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
    }

  private:
    std::optional<std::string> saved_;
};

TEST_F(DefaultSettingsFileTest, IsReadFromTheConfigurationFolder) {
    EXPECT_EQ(defaultSettingsPath(), folder.file("KeltoTicks/keltoticks.ini"));
    // Writing a file does not create its folder, so this has to come first.
    std::filesystem::create_directory(folder.file("KeltoTicks"));
    test::writeFile(defaultSettingsPath(), "[feedback]\nSMTP_Server=from.default.example\n");
    // Without this the umask might leave the file readable by others, and the warning for that
    // would break the last check. It follows the write because it takes write access away.
    std::filesystem::permissions(defaultSettingsPath(), std::filesystem::perms::owner_read);
    EXPECT_EQ(readDeploymentSettings(std::nullopt, log).feedback.account.server,
              "from.default.example");
    EXPECT_THAT(log.takeWarnings(), IsEmpty());
}

// nullopt means that no path was named, so finding nothing at the default location is an ordinary
// start.
TEST_F(DefaultSettingsFileTest, AbsentDefaultFileMeansDefaultsWithoutWarning) {
    const DeploymentSettings s = readDeploymentSettings(std::nullopt, log);
    EXPECT_EQ(s.feedback.account.server, "");
    EXPECT_THAT(log.takeWarnings(), IsEmpty());
}

}  // namespace
}  // namespace kt
