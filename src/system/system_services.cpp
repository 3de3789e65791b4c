#include "system/system_services.h"

namespace kt {

std::unique_ptr<SystemServices> SystemServices::open(const std::optional<std::string>& settingsFile,
                                                     MailDelivery delivery, std::string& error) {
    if (auto problem = settingsFileProblem(settingsFile)) {
        error = std::move(*problem);
        return nullptr;
    }
    Log settingsLog;
    auto services = std::make_unique<SystemServices>(settingsFile, settingsLog, delivery);
    services->startupWarnings_ = settingsLog.takeWarnings();
    return services;
}

// Members are built in declaration order, so mailer_ exists before background_ takes it and
// outlives it on destruction.
SystemServices::SystemServices(const std::optional<std::string>& settingsFile, Log& log,
                               MailDelivery delivery)
    : settings_(readDeploymentSettings(settingsFile, log)),
      background_(delivery == MailDelivery::InBackground
                      ? std::make_unique<BackgroundMailer>(mailer_)
                      : nullptr),
      flags_(systemFlagFolder()) {}

Mailer& SystemServices::mailer() {
    return background_ ? static_cast<Mailer&>(*background_) : mailer_;
}

std::vector<std::string> SystemServices::takeStartupWarnings() {
    std::vector<std::string> warnings = std::move(startupWarnings_);
    startupWarnings_.clear();
    return warnings;
}

}  // namespace kt
