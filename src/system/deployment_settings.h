#pragma once

#include <optional>
#include <string>

#include "feedback/feedback_settings.h"
#include "platform/log.h"
#include "screen/link_settings.h"

namespace kt {

// What a deployment supplies from its settings file: the feedback form's mail account
// (group [feedback]) and the addresses of the three links (group [links]).
struct DeploymentSettings {
    FeedbackSettings feedback;
    LinkSettings links;
};

// <the user's configuration folder>/KeltoTicks/keltoticks.ini
std::string defaultSettingsPath();

// Reads an INI settings file. A missing or unreadable file, one that is not a regular file (a
// FIFO, a device, a folder), or a value that is not understood, gets a warning and leaves the
// defaults; so does a file that others than its owner may read
// (its values are still used). No warning ever shows a value. A relative CAFile is taken
// from the settings file's folder.
DeploymentSettings readSettingsFile(const std::string& path, Log& log);

// Whether the file can be opened for reading, found out without waiting (a FIFO with no
// writer included).
bool settingsFileOpens(const std::string& path);

// The file given on the command line, or else the default file when there is one; with
// neither, the defaults: the form then checks its fields but cannot send.
DeploymentSettings readDeploymentSettings(const std::optional<std::string>& path, Log& log);

}  // namespace kt
