#include "system/deployment_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QUrl>
#include <QVariant>

namespace kt {

namespace {

class QtSettingsSource : public SettingsSource {
  public:
    explicit QtSettingsSource(const std::string& path)
        : settings_(QString::fromStdString(path), QSettings::IniFormat) {}

    bool readable() const override { return settings_.status() == QSettings::NoError; }

    SettingsValue value(const char* key) override {
        if (!settings_.contains(key)) {
            return {};
        }
        const QVariant value = settings_.value(key);
        if (value.typeId() != QMetaType::QString) {
            return {SettingsValue::Kind::Other, {}};
        }
        return {SettingsValue::Kind::Text, value.toString().toStdString()};
    }

    std::string flagWord(const std::string& text) const override {
        return QString::fromStdString(text).trimmed().toLower().toStdString();
    }

    bool isWebAddress(const std::string& text) const override {
        const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
        return url.isValid() && (url.scheme() == "https" || url.scheme() == "http") &&
               !url.host().isEmpty();
    }

    std::string besideSettings(const std::string& settingsPath,
                               const std::string& file) const override {
        if (!QFileInfo(QString::fromStdString(file)).isRelative()) {
            return file;
        }
        return QFileInfo(QString::fromStdString(settingsPath))
            .dir()
            .filePath(QString::fromStdString(file))
            .toStdString();
    }

  private:
    QSettings settings_;
};

}  // namespace

std::string defaultSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
           "/KeltoTicks/keltoticks.ini";
}

DeploymentSettings readSettingsFile(const std::string& path, Log& log) {
    return readSettingsFileWith(path, log, [](const OpenSettingsFile& file) {
        return std::make_unique<QtSettingsSource>(file.pathOfOpenFile());
    });
}

DeploymentSettings readDeploymentSettings(const std::optional<std::string>& path, Log& log) {
    if (path) {
        return readSettingsFile(*path, log);
    }
    const std::string fallback = defaultSettingsPath();
    // A missing default file is normal and gives no warning, unlike a path named explicitly, which
    // goes to readSettingsFile unchecked.
    if (!QFileInfo::exists(QString::fromStdString(fallback))) {
        return {};
    }
    return readSettingsFile(fallback, log);
}

}  // namespace kt
