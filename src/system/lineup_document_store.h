#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/lineup_store.h"
#include "system/lineup_json.h"

namespace kt {

// A line-up store that keeps everything in one line-ups document, as entries of it
// (system/lineup_entries.h). A store of this kind says how it reads the document for a look-up
// and how it changes it; the name rules and the entries are the same for every one.
class LineUpDocumentStore : public LineUpStore {
  public:
    std::vector<std::string> names() final;
    StoredLineUp load(const std::string& name) final;
    StoreResult save(const std::string& name, const LineUp& lineUp) final;
    StoreResult rename(const std::string& from, const std::string& to) final;
    StoreResult remove(const std::string& name) final;
    StoredLineUp loadLast() final;
    StoreResult saveLast(const LineUp& lineUp) final;

  protected:
    // The document for a look-up, which changes nothing.
    virtual const LineUpJson& lookUp() = 0;
    // Reads the document afresh, lets `edit` change it and keeps it. `edit` returns a message
    // when it refuses, and then nothing is kept.
    virtual StoreResult change(const std::function<std::string(LineUpJson&)>& edit) = 0;
};

}  // namespace kt
