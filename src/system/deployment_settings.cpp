#include "system/deployment_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <system_error>

#include "model/number_text.h"
#include "platform/utf8.h"

namespace kt {

namespace {

constexpr int kMaxTimeoutSeconds = 600;

class SettingsFile {
  public:
    SettingsFile(const std::string& path, Log& log)
        : settings_(QString::fromStdString(path), QSettings::IniFormat), log_(log) {}

    bool readable() const { return settings_.status() == QSettings::NoError; }

    // The key's text; nullopt when the key is absent or its value is not one text.
    std::optional<std::string> text(const char* key) {
        if (!settings_.contains(key)) {
            return std::nullopt;
        }
        const QVariant value = settings_.value(key);
        if (value.typeId() != QMetaType::QString) {
            // An unquoted comma makes a list out of the value.
            notUnderstood(key);
            return std::nullopt;
        }
        return value.toString().toStdString();
    }

    void readText(const char* key, std::string& into) {
        if (auto value = text(key)) {
            into = std::move(*value);
        }
    }

    void readFlag(const char* key, bool& into) {
        const auto value = text(key);
        if (!value) {
            return;
        }
        const QString v = QString::fromStdString(*value).trimmed().toLower();
        if (v == "true" || v == "yes" || v == "on" || v == "1") {
            into = true;
        } else if (v == "false" || v == "no" || v == "off" || v == "0") {
            into = false;
        } else {
            notUnderstood(key);
        }
    }

    template <class T>
    void readWhole(const char* key, T& into, int lowest, int highest) {
        const auto value = text(key);
        if (!value) {
            return;
        }
        const auto number = parseInt32(*value);
        if (number && *number >= lowest && *number <= highest) {
            into = static_cast<T>(*number);
        } else {
            notUnderstood(key);
        }
    }

    // An absolute http or https address; anything else is not offered.
    void readLink(const char* key, std::string& into) {
        const auto value = text(key);
        if (!value) {
            return;
        }
        const QUrl url(QString::fromStdString(*value), QUrl::StrictMode);
        if (url.isValid() && (url.scheme() == "https" || url.scheme() == "http") &&
            !url.host().isEmpty()) {
            into = *value;
        } else {
            notUnderstood(key);
        }
    }

  private:
    void notUnderstood(const char* key) {
        log_.warning(std::string("Settings value not understood: ") + key);
    }

    QSettings settings_;
    Log& log_;
};

// The settings file, open for reading. Opened without waiting, since opening a FIFO would
// block until a writer came, and checked on the open file, so that the file read is the file
// checked.
class OpenFile {
  public:
    explicit OpenFile(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        if (fd_ >= 0 && fstat(fd_, &status_) != 0) {
            close();
        }
    }
    ~OpenFile() { close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool opened() const { return fd_ >= 0; }
    bool regular() const { return S_ISREG(status_.st_mode); }
    bool othersMayRead() const { return (status_.st_mode & (S_IRGRP | S_IROTH)) != 0; }
    // A name for exactly this open file, for readers that take a path.
    std::string pathOfOpenFile() const { return "/proc/self/fd/" + std::to_string(fd_); }

  private:
    void close() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    int fd_;
    struct stat status_ {};
};

}  // namespace

std::string defaultSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
           "/KeltoTicks/keltoticks.ini";
}

DeploymentSettings readSettingsFile(const std::string& path, Log& log) {
    DeploymentSettings result;
    const OpenFile opened(path);
    if (!opened.opened()) {
        log.warning("Settings file not found: " + escapeControls(path));
        return result;
    }
    if (!opened.regular()) {
        log.warning("Settings file is not a regular file, the defaults are used: " +
                    escapeControls(path));
        return result;
    }
    SettingsFile file(opened.pathOfOpenFile(), log);
    if (!file.readable()) {
        log.warning("Settings file could not be read: " + escapeControls(path));
        return result;
    }
    if (opened.othersMayRead()) {
        log.warning("Settings file can be read by other users: " + escapeControls(path));
    }

    FeedbackSettings& f = result.feedback;
    file.readText("feedback/SMTP_Server", f.account.server);
    file.readWhole("feedback/SMTP_Port", f.account.port, 1, 65535);
    file.readFlag("feedback/SMTP_UseSSL", f.account.useStartTls);
    file.readText("feedback/SMTP_User", f.account.user);
    file.readText("feedback/SMTP_Password", f.account.password);
    file.readText("feedback/ReceivingEmailAdress", f.ReceivingEmailAdress);
    f.MailSubject = file.text("feedback/MailSubject");
    file.readText("feedback/SenderAddress", f.SenderAddress);
    file.readText("feedback/CAFile", f.account.caFile);
    if (!f.account.caFile.empty() &&
        QFileInfo(QString::fromStdString(f.account.caFile)).isRelative()) {
        // A CA file beside the settings file travels with it.
        f.account.caFile = QFileInfo(QString::fromStdString(path))
                               .dir()
                               .filePath(QString::fromStdString(f.account.caFile))
                               .toStdString();
    }
    file.readWhole("feedback/ConnectTimeout", f.account.connectTimeoutSeconds, 1,
                   kMaxTimeoutSeconds);
    file.readWhole("feedback/Timeout", f.account.timeoutSeconds, 1, kMaxTimeoutSeconds);

    static constexpr std::array<const char*, kLinkCount> kLinkKeys = {
        "links/YoutubeGuide", "links/DiscordInvite", "links/TwitchInvite"};
    for (std::size_t i = 0; i < kLinkCount; ++i) {
        file.readLink(kLinkKeys[i], result.links.addresses[i]);
    }
    return result;
}

bool settingsFileOpens(const std::string& path) {
    return OpenFile(path).opened();
}

DeploymentSettings readDeploymentSettings(const std::optional<std::string>& path, Log& log) {
    if (path) {
        return readSettingsFile(*path, log);
    }
    const std::string fallback = defaultSettingsPath();
    if (!QFileInfo::exists(QString::fromStdString(fallback))) {
        return {};
    }
    return readSettingsFile(fallback, log);
}

}  // namespace kt
