#include "system/portable_settings.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <QVariant>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "system/deployment_settings.h"
#include "system/ini_file.h"

namespace kt {
namespace {

// The settings reader of builds without Qt must read every file as Qt's reader does: both are
// given the same files, and the keys they find and the settings and warnings they make must
// be the same.

struct SettingsCase {
    const char* what;
    std::string content;
};

void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.what;
}

// The keys the calculator reads, in its order, then names that only the INI rules decide.
const std::vector<std::string> kNames = {"feedback/SMTP_Server",
                                         "feedback/SMTP_Port",
                                         "feedback/SMTP_UseSSL",
                                         "feedback/SMTP_User",
                                         "feedback/SMTP_Password",
                                         "feedback/ReceivingEmailAdress",
                                         "feedback/MailSubject",
                                         "feedback/SenderAddress",
                                         "feedback/CAFile",
                                         "feedback/ConnectTimeout",
                                         "feedback/Timeout",
                                         "links/YoutubeGuide",
                                         "links/DiscordInvite",
                                         "links/TwitchInvite",
                                         "feedback/a/b",
                                         "General/key",
                                         "key",
                                         "other/key"};

std::string describe(const std::optional<IniValue>& value) {
    if (!value) {
        return "absent";
    }
    return value->kind == IniValue::Kind::Text ? "text [" + value->text + "]" : "other";
}

std::string keysByQt(const std::string& path) {
    QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
    std::string out = settings.status() == QSettings::NoError ? "read\n" : "not read\n";
    for (const std::string& name : kNames) {
        const QString key = QString::fromStdString(name);
        std::optional<IniValue> value;
        if (settings.contains(key)) {
            const QVariant v = settings.value(key);
            value = v.typeId() == QMetaType::QString
                        ? IniValue{IniValue::Kind::Text, v.toString().toStdString()}
                        : IniValue{IniValue::Kind::Other, {}};
        }
        out += name + ": " + describe(value) + "\n";
    }
    return out;
}

std::string keysByOurs(const std::string& path) {
    IniFile file = parseIni(test::readFile(path));
    std::string out = file.wellFormed() ? "read\n" : "not read\n";
    for (const std::string& name : kNames) {
        out += name + ": " + describe(file.value(name)) + "\n";
    }
    return out;
}

std::string transcript(DeploymentSettings (*read)(const std::string&, Log&),
                       const std::string& path) {
    Log log;
    const DeploymentSettings s = read(path, log);
    const MailAccount& a = s.feedback.account;
    std::ostringstream out;
    out << "server [" << a.server << "] port " << a.port << " tls " << a.useStartTls << " user ["
        << a.user << "] password [" << a.password << "] ca [" << a.caFile << "] timeouts "
        << a.connectTimeoutSeconds << ' ' << a.timeoutSeconds << "\nto ["
        << s.feedback.ReceivingEmailAdress << "] subject ["
        << s.feedback.MailSubject.value_or("(none)") << "] from [" << s.feedback.SenderAddress
        << "]\n";
    for (const std::string& link : s.links.addresses) {
        out << "link [" << link << "]\n";
    }
    for (const std::string& warning : log.takeWarnings()) {
        out << "warning " << warning << '\n';
    }
    return out.str();
}

class PortableSettingsAgree : public ::testing::TestWithParam<SettingsCase> {
  protected:
    std::string write() {
        const std::string path = folder.file("keltoticks.ini");
        test::writeFile(path, GetParam().content);
        std::filesystem::permissions(
            path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        // Qt keeps what it read of a path (here /proc/self/fd/N, the same for every case) and
        // reads it again only when its size or time differs: each file gets a time of its own.
        static int written = 0;
        std::filesystem::last_write_time(
            path, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(++written));
        return path;
    }
    test::TempFolder folder;
};

TEST_P(PortableSettingsAgree, WithQtOnTheKeysFound) {
    const std::string path = write();
    EXPECT_EQ(keysByOurs(path), keysByQt(path));
}

TEST_P(PortableSettingsAgree, WithQtOnTheSettingsAndWarnings) {
    const std::string path = write();
    EXPECT_EQ(transcript(readPortableSettingsFile, path), transcript(readSettingsFile, path));
}

std::vector<SettingsCase> iniFiles() {
    std::vector<SettingsCase> cases = {
        {"Empty", ""},
        {"TheDocumentedExample", R"([feedback]
; The submission server of the sending account and its STARTTLS port.
SMTP_Server = smtp.example.org
SMTP_Port = 587
SMTP_UseSSL = true
SMTP_User = feedback@example.org
SMTP_Password = "replace-with-the-account-password"
ReceivingEmailAdress = maker@example.org
MailSubject = "Message from the Kelto Ticks contact form "
SenderAddress = feedback@example.org
CAFile =
ConnectTimeout = 10
Timeout = 30

[links]
YoutubeGuide = https://www.example.org/guide
DiscordInvite = https://chat.example.org/invite
TwitchInvite = https://live.example.org/channel
)"},
        {"CommentsBlankLinesAndLineEnds",
         "; first\r\n\r\n[feedback]\r\n  ; indented comment\r\n# not a comment\r\n"
         "SMTP_Server = a.example ; after the value\rSMTP_User=u\n\n\nSMTP_Password = p ;"},
        {"QuotesKeepBlanksCommasAndSemicolons",
         "[feedback]\nSMTP_Password = \"  a, b ; c  \"\nMailSubject = \"x\" y \"z\"   \n"
         "SMTP_User =   spaced out   \nSenderAddress = \"open quote, never closed\n"},
        {"UnquotedCommasMakeLists",
         "[feedback]\nSMTP_Server = a, b\nSMTP_Port = 1,2\nSMTP_User = ,\n"
         "[links]\nYoutubeGuide = https://example.org/a,b\n"},
        {"Escapes",
         "[feedback]\nSMTP_Password = a\\tb\\n\\\"q\\\"\\\\\\x41\\101\\z\\x\n"
         "SMTP_User = first \\\n  second\nMailSubject = trailing  \\\n"
         "SenderAddress = \\x00e9t\\351\n"},
        {"SectionsNamesAndCase",
         "key = top\n[Feedback]\nSMTP_Server = wrong case\n[general]\nkey = general\n"
         "[feedback]\nSMTP_Server = first\nSMTP%5FUser = escaped\nSMTP\\Port = 25\n"
         "a\\b = slash\n[links]\n[feedback]\nSMTP_Server = second\n[%General]\nkey = g\n"
         "[other]\n  key  =  spaced key  \n"},
        {"KeysBeforeAnySectionWithASlash", "feedback\\SMTP_Server = top\nother\\key = k\n"},
        {"HeaderWithoutItsBracket", "[feedback\nSMTP_Server = x\n"},
        {"TypedValues",
         "[feedback]\nSMTP_Server = @String(text)\nSMTP_User = @@at\nSMTP_Password = "
         "@ByteArray(x)\n"
         "MailSubject = @Invalid()\nSenderAddress = @Size(1 2)\nCAFile = @Rect(1 2 3)\n"
         "ReceivingEmailAdress = @Point(1 2)\n[links]\nYoutubeGuide = @Unknown(x)\n"},
        {"FlagWords", "[feedback]\nSMTP_UseSSL = \" YES \"\n"},
        {"FlagWordWithUnicodeBlanks", "[feedback]\nSMTP_UseSSL = \"\xC2\xA0Off\xE3\x80\x80\"\n"},
        {"FlagNotAWord", "[feedback]\nSMTP_UseSSL = maybe\n"},
        {"WholeNumbers",
         "[feedback]\nSMTP_Port = \" 25 \"\nConnectTimeout = 601\nTimeout = +600\n"},
        {"WholeNumbersOutOfRange", "[feedback]\nSMTP_Port = 70000\nTimeout = 0x10\n"},
        {"ByteOrderMarkAndUtf8",
         "\xEF\xBB\xBF[feedback]\nMailSubject = Gr\xC3\xBC\xC3\x9F\x65\nSMTP_User = a\xFFz\n"},
        {"CaFileBesideTheSettings", "[feedback]\nCAFile = certs/ca.pem\n"},
        {"CaFileAbsolute", "[feedback]\nCAFile = /etc/ssl/ca.pem\n"},
    };
    // Each address as a link: the rules of a strict address parser.
    for (const char* address : {"https://example.org",
                                "http://example.org/path?q=1#part",
                                "HTTPS://Example.ORG/",
                                "https://user:pw@example.org:8443/x",
                                "https://example.org:99999/",
                                "https://example.org:/x",
                                "https://example.org:8a/",
                                "https://[::1]/",
                                "https://exa mple.org/",
                                "https://example.org/a b",
                                "https://example.org/%zz",
                                "https://example.org/%41",
                                "ftp://example.org/",
                                "mailto:a@example.org",
                                "https:///path",
                                "https://",
                                "//example.org",
                                "example.org",
                                "http:example.org",
                                "https://example.org/\xC3\xA4",
                                "https://example.org/<x>",
                                "https://example.org/a|b",
                                "https://example.org/{x}",
                                "https://example.org/[x]",
                                "https://example.org/a^b",
                                "https://ex!ample.org/",
                                "https://exa_mple.org/",
                                "https://example.org/a\\b"}) {
        cases.push_back({"Address", std::string("[links]\nYoutubeGuide = \"") + address + "\"\n"});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, PortableSettingsAgree, ::testing::ValuesIn(iniFiles()),
                         [](const auto& test) {
                             return std::string(test.param.what) + std::to_string(test.index);
                         });

}  // namespace
}  // namespace kt
