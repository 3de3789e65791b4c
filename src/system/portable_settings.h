#pragma once

#include <optional>
#include <string>

#include "platform/log.h"
#include "system/settings_file.h"

namespace kt {

// The settings file of the window's build, read in plain C++ and POSIX for builds without Qt
// (the script driver under node): the same file, keys, values and warnings.

// $XDG_CONFIG_HOME/KeltoTicks/keltoticks.ini, or ~/.config/KeltoTicks/keltoticks.ini.
std::string portableDefaultSettingsPath();

// readSettingsFile without Qt.
DeploymentSettings readPortableSettingsFile(const std::string& path, Log& log);

// readDeploymentSettings without Qt.
DeploymentSettings readPortableDeploymentSettings(const std::optional<std::string>& path, Log& log);

// Whether `text` is an absolute http or https address with a host, as a strict address
// parser takes it: only the characters an address may hold, every '%' followed by two hex
// digits, and a port of digits.
bool isPortableWebAddress(const std::string& text);

}  // namespace kt
