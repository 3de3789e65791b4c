#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "system/lineup_document.h"
#include "system/lineup_document_store.h"
#include "system/lineup_json.h"

namespace kt {

// The line-ups file of LineUpFileStore, in plain C++ and POSIX for builds without Qt (the
// script driver under node): the same file, format, lock file and broken-file rules.
class PortableLineUpFileStore : public LineUpDocumentStore {
  public:
    explicit PortableLineUpFileStore(std::string folder);

    // $XDG_DATA_HOME/KeltoTicks, or ~/.local/share/KeltoTicks.
    static std::string defaultFolder();
    std::string filePath() const;

    std::vector<std::string> takeNotices() override;

  private:
    // The file's document; with the lock held, a broken file is moved aside.
    const LineUpDocumentCache::Document& read(bool locked);
    // Renames the broken line-ups file to a free name beside it: the new path, or none.
    std::optional<std::string> moveAside() const;
    // Under the lock when it can be taken.
    const LineUpJson& lookUp() override;
    StoreResult change(const std::function<std::string(LineUpJson&)>& edit) override;
    StoreResult write(const LineUpJson& json);
    std::string lockPath() const;

    std::string folder_;
    std::vector<std::string> notices_;
    LineUpDocumentCache cache_;
};

}  // namespace kt
