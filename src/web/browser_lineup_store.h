#pragma once

#include <functional>
#include <string>
#include <vector>

#include "system/lineup_document_store.h"
#include "system/lineup_json.h"
#include "web/key_value_storage.h"

namespace kt {

// The line-ups of the page, kept in the browser's storage as one entry holding the same JSON
// document as the desktop's lineups.json (docs/lineups.md), with the same rules: a broken entry
// is moved aside under a dated key and a new one is started, an entry from a newer format is
// read but never written, and members this version does not know are kept. Every change reads the
// entry afresh and writes it back in the same call, so a tab never writes back a list it read
// before another tab saved.
class BrowserLineUpStore : public LineUpDocumentStore {
  public:
    static constexpr const char* kKey = "keltoticks/lineups.json";
    // The notices a page going away could not show, for the next page of the site to start.
    static constexpr const char* kPendingNoticesKey = "keltoticks/pending-notices.json";

    explicit BrowserLineUpStore(KeyValueStorage& storage) : storage_(storage) {}

    // The notices since the last take, with those a page that went away left for later (taken
    // out of the storage: each shows once).
    std::vector<std::string> takeNotices() override;
    // Leaves the notices not taken yet in the storage, for the next page that starts or comes
    // back: this one may be going away.
    void keepNoticesForLater();

  protected:
    // The entry as it is in the storage now: a look-up reads it afresh too.
    const LineUpJson& lookUp() override;
    StoreResult change(const std::function<std::string(LineUpJson&)>& edit) override;

  private:
    struct Document {
        LineUpJson json;
        // Why it must not be written (a newer format, a broken entry left in place); empty when
        // it may.
        std::string readOnlyReason;
    };
    Document read();
    void moveAside(const std::string& reason, const std::string& text, Document& document);
    std::vector<std::string> pendingNotices();

    KeyValueStorage& storage_;
    LineUpJson lookedUp_;
    std::vector<std::string> notices_;
    std::string stuckReported_;
};

}  // namespace kt
