#pragma once

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "feedback/feedback_settings.h"
#include "platform/link_settings.h"
#include "platform/log.h"

namespace kt {

// What a deployment supplies from its settings file: the feedback form's mail account
// (group [feedback]) and the addresses of the three links (group [links]).
struct DeploymentSettings {
    FeedbackSettings feedback;
    LinkSettings links;
};

// One value of the settings file: absent, one text, or anything else (a list, a typed value).
struct SettingsValue {
    enum class Kind { Absent, Text, Other };
    Kind kind = Kind::Absent;
    std::string text;
};

// The settings file, open for reading. Opened without waiting, since opening a FIFO would
// block until a writer came, and checked on the open file, so that the file read is the file
// checked.
class OpenSettingsFile {
  public:
    explicit OpenSettingsFile(const std::string& path);
    ~OpenSettingsFile();
    OpenSettingsFile(const OpenSettingsFile&) = delete;
    OpenSettingsFile& operator=(const OpenSettingsFile&) = delete;

    bool opened() const { return fd_ >= 0; }
    bool regular() const { return S_ISREG(status_.st_mode); }
    bool othersMayRead() const { return (status_.st_mode & (S_IRGRP | S_IROTH)) != 0; }
    int descriptor() const { return fd_; }
    // A name for exactly this open file, for readers that take a path.
    std::string pathOfOpenFile() const { return "/proc/self/fd/" + std::to_string(fd_); }

  private:
    void close();

    int fd_;
    struct stat status_ {};
};

// A build's reader of the INI text of an open settings file, with the checks of the values
// that the build's own libraries make.
class SettingsSource {
  public:
    virtual ~SettingsSource() = default;
    // False when the file could not be read as an INI file.
    virtual bool readable() const = 0;
    // Asked in the order the keys are read.
    virtual SettingsValue value(const char* key) = 0;
    // The text without blanks at either end, in lower case: compared with the yes and no words.
    virtual std::string flagWord(const std::string& text) const = 0;
    // Whether the text is an absolute http or https address with a host.
    virtual bool isWebAddress(const std::string& text) const = 0;
    // `file` (not empty) when it is absolute, else the name of `file` in the folder of the
    // settings file at `settingsPath`.
    virtual std::string besideSettings(const std::string& settingsPath,
                                       const std::string& file) const = 0;
};

using SettingsSourceMaker =
    std::function<std::unique_ptr<SettingsSource>(const OpenSettingsFile& file)>;

// Reads an INI settings file through the source `makeSource` makes of it. A missing or
// unreadable file, one that is not a regular file (a FIFO, a device, a folder), or a value
// that is not understood, gets a warning and leaves the defaults; so does a file that others
// than its owner may read (its values are still used). No warning ever shows a value. A
// relative CAFile is taken from the settings file's folder.
DeploymentSettings readSettingsFileWith(const std::string& path, Log& log,
                                        const SettingsSourceMaker& makeSource);

// Whether the file can be opened for reading, found out without waiting (a FIFO with no
// writer included).
bool settingsFileOpens(const std::string& path);

// What both drivers say before they start when the settings file given cannot be opened;
// nullopt when there is none or it opens.
std::optional<std::string> settingsFileProblem(const std::optional<std::string>& path);

}  // namespace kt
