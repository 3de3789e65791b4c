#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "system/lineup_document.h"
#include "system/lineup_document_store.h"
#include "system/lineup_json.h"

namespace kt {

// The line-ups kept in one JSON file, lineups.json, in a data folder (format in
// docs/lineups.md). Changes hold a lock, and so does a read while another store holds it or
// when the file is broken; every write replaces the file atomically, after reading it afresh.
// A file that cannot be read or parsed is moved aside, never overwritten; a file from a newer
// format is read but never written.
class LineUpFileStore : public LineUpDocumentStore {
  public:
    explicit LineUpFileStore(std::string folder);

    // The user's data folder for the calculator (~/.local/share/KeltoTicks on Linux).
    static std::string defaultFolder();
    std::string filePath() const;

    std::vector<std::string> takeNotices() override;

  private:
    // The file's document; with the lock held, a broken file is moved aside.
    const LineUpDocumentCache::Document& read(bool locked);
    // Under the lock only while another store holds it or when the file is broken.
    const LineUpJson& lookUp() override;
    // Renames the broken line-ups file to a free name beside it: the new path, or none.
    std::optional<std::string> moveAside() const;
    // Under the lock.
    StoreResult change(const std::function<std::string(LineUpJson&)>& edit) override;
    StoreResult write(const LineUpJson& json);
    std::string lockPath() const;

    std::string folder_;
    std::vector<std::string> notices_;
    LineUpDocumentCache cache_;
};

}  // namespace kt
