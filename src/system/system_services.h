#pragma once

#include <optional>
#include <string>

#include "platform/log.h"
#include "screen/calculator_session.h"
#include "system/curl_mailer.h"
#include "system/deployment_settings.h"
#include "system/flag_image_loader.h"
#include "system/qt_unicode_text.h"

namespace kt {

// The real platform pieces of a deployment: the mailer, the flags, the Unicode rules and the
// settings file's values, owned together for the life of a screen.
class SystemServices {
  public:
    // Reads the given settings file, or the default one; its warnings go to `log`.
    SystemServices(const std::optional<std::string>& settingsFile, Log& log);
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    const DeploymentSettings& settings() const { return settings_; }
    // Services that point at this object's pieces: valid while it lives.
    SessionServices sessionServices(BrowserOpener* browser = nullptr);

  private:
    DeploymentSettings settings_;
    CurlMailer mailer_;
    FlagImageLoader flags_;
    QtUnicodeText text_;
};

}  // namespace kt
