#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "feedback/unicode_text.h"
#include "platform/image_loader.h"
#include "platform/log.h"
#include "platform/mailer.h"
#include "system/background_mailer.h"
#include "system/curl_mailer.h"
#include "system/deployment_settings.h"
#include "system/flag_image_loader.h"
#include "system/qt_unicode_text.h"

namespace kt {

// How the mail goes out: on the thread that asks (a script waits for it), or in the
// background while an event loop keeps a window answering.
enum class MailDelivery { OnThisThread, InBackground };

// The real platform pieces of a deployment: the mailer, the flags, the Unicode rules and the
// settings file's values, owned together for the life of a screen.
class SystemServices {
  public:
    // What both executables do first: nullptr, with `error` set, when a settings file was given
    // that cannot be opened. The file's other problems become the session's start-up warnings.
    static std::unique_ptr<SystemServices> open(const std::optional<std::string>& settingsFile,
                                                MailDelivery delivery, std::string& error);

    // Reads the given settings file, or the default one; its warnings go to `log`.
    SystemServices(const std::optional<std::string>& settingsFile, Log& log,
                   MailDelivery delivery = MailDelivery::OnThisThread);
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    const DeploymentSettings& settings() const { return settings_; }
    // The pieces, valid while this object lives: the mailer sends in the background when asked
    // to.
    ImageLoader& flags() { return flags_; }
    Mailer& mailer();
    const UnicodeText& text() const { return text_; }
    // The settings' warnings that `open` collected, once.
    std::vector<std::string> takeStartupWarnings();

  private:
    DeploymentSettings settings_;
    CurlMailer mailer_;
    std::unique_ptr<BackgroundMailer> background_;
    FlagImageLoader flags_;
    QtUnicodeText text_;
    std::vector<std::string> startupWarnings_;
};

}  // namespace kt
