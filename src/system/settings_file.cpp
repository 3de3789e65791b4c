#include "system/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>

#include "model/number_text.h"
#include "platform/utf8.h"

namespace kt {

namespace {

constexpr int kMaxTimeoutSeconds = 600;

// The values of the settings file as the calculator takes them.
class SettingsValues {
  public:
    SettingsValues(SettingsSource& source, Log& log) : source_(source), log_(log) {}

    // The key's text; nullopt when the key is absent or its value is not one text.
    std::optional<std::string> text(const char* key) {
        SettingsValue value = source_.value(key);
        if (value.kind == SettingsValue::Kind::Absent) {
            return std::nullopt;
        }
        if (value.kind != SettingsValue::Kind::Text) {
            // An unquoted comma makes a list out of the value.
            notUnderstood(key);
            return std::nullopt;
        }
        return std::move(value.text);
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
        const std::string v = source_.flagWord(*value);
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
        if (source_.isWebAddress(*value)) {
            into = *value;
        } else {
            notUnderstood(key);
        }
    }

  private:
    void notUnderstood(const char* key) {
        log_.warning(std::string("Settings value not understood: ") + key);
    }

    SettingsSource& source_;
    Log& log_;
};

}  // namespace

OpenSettingsFile::OpenSettingsFile(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (fd_ >= 0 && fstat(fd_, &status_) != 0) {
        close();
    }
}

OpenSettingsFile::~OpenSettingsFile() {
    close();
}

void OpenSettingsFile::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

DeploymentSettings readSettingsFileWith(const std::string& path, Log& log,
                                        const SettingsSourceMaker& makeSource) {
    DeploymentSettings result;
    const OpenSettingsFile opened(path);
    if (!opened.opened()) {
        log.warning("Settings file not found: " + escapeControls(path));
        return result;
    }
    if (!opened.regular()) {
        log.warning("Settings file is not a regular file, the defaults are used: " +
                    escapeControls(path));
        return result;
    }
    const std::unique_ptr<SettingsSource> source = makeSource(opened);
    if (!source->readable()) {
        log.warning("Settings file could not be read: " + escapeControls(path));
        return result;
    }
    if (opened.othersMayRead()) {
        log.warning("Settings file can be read by other users: " + escapeControls(path));
    }

    SettingsValues file(*source, log);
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
    if (!f.account.caFile.empty()) {
        // A CA file beside the settings file travels with it.
        f.account.caFile = source->besideSettings(path, f.account.caFile);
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
    return OpenSettingsFile(path).opened();
}

std::optional<std::string> settingsFileProblem(const std::optional<std::string>& path) {
    if (path && !settingsFileOpens(*path)) {
        return "cannot read settings file " + escapeControls(*path);
    }
    return std::nullopt;
}

}  // namespace kt
