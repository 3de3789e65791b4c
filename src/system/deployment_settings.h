#pragma once

#include <optional>
#include <string>

#include "platform/log.h"
#include "system/settings_file.h"

namespace kt {

// <the user's configuration folder>/KeltoTicks/keltoticks.ini
std::string defaultSettingsPath();

// Reads an INI settings file with Qt's settings reader, by the rules of readSettingsFileWith.
DeploymentSettings readSettingsFile(const std::string& path, Log& log);

// The file given on the command line, or else the default file when there is one; with
// neither, the defaults: the form then checks its fields but cannot send.
DeploymentSettings readDeploymentSettings(const std::optional<std::string>& path, Log& log);

}  // namespace kt
