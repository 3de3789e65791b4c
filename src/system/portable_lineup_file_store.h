#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/lineup_store.h"
#include "system/file_snapshot.h"
#include "system/lineup_json.h"

namespace kt {

// The line-ups file of LineUpFileStore, in plain C++ and POSIX for builds without Qt (the
// script driver under node): the same file, format, lock file and broken-file rules.
class PortableLineUpFileStore : public LineUpStore {
  public:
    explicit PortableLineUpFileStore(std::string folder);

    // $XDG_DATA_HOME/KeltoTicks, or ~/.local/share/KeltoTicks.
    static std::string defaultFolder();
    std::string filePath() const;

    std::vector<std::string> names() override;
    StoredLineUp load(const std::string& name) override;
    StoreResult save(const std::string& name, const LineUp& lineUp) override;
    StoreResult rename(const std::string& from, const std::string& to) override;
    StoreResult remove(const std::string& name) override;
    StoredLineUp loadLast() override;
    StoreResult saveLast(const LineUp& lineUp) override;
    std::vector<std::string> takeNotices() override;

  private:
    struct Document {
        LineUpJson json;
        std::string readOnlyReason;  // why it must not be written; empty when it may
    };
    const Document& read(bool locked);
    bool moveAside(const std::string& reason, const FileIdentity& read, bool locked);
    StoreResult change(const std::function<std::string(LineUpJson&)>& edit);
    StoreResult write(const LineUpJson& json);
    std::string lockPath() const;

    std::string folder_;
    std::vector<std::string> notices_;
    Document document_;
    std::optional<FileIdentity> readIdentity_;
    std::string stuckFileReported_;
};

}  // namespace kt
