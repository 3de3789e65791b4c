#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/lineup.h"

namespace kt {

// The outcome of a change to the saved line-ups; `message` says why when it failed.
struct StoreResult {
    bool ok = false;
    std::string message;
};

// A line-up read back, with a warning line for each field that was not what it should be.
// Without a line-up, `message` says why.
struct StoredLineUp {
    std::optional<LineUp> lineUp;
    std::vector<std::string> warnings;
    std::string message;
};

// Named line-ups kept between launches, and the set-up the window had at its last exit. Each
// call reads what is stored afresh, so two screens saving in turn keep each other's line-ups.
class LineUpStore {
  public:
    virtual ~LineUpStore() = default;

    // The saved names, in the order they were first saved.
    virtual std::vector<std::string> names() = 0;
    virtual StoredLineUp load(const std::string& name) = 0;
    // Saves under `name`, replacing a line-up of that name.
    virtual StoreResult save(const std::string& name, const LineUp& lineUp) = 0;
    // Refused when `to` is taken.
    virtual StoreResult rename(const std::string& from, const std::string& to) = 0;
    virtual StoreResult remove(const std::string& name) = 0;

    virtual StoredLineUp loadLast() = 0;
    virtual StoreResult saveLast(const LineUp& lineUp) = 0;

    // Messages about the storage itself (a broken file moved aside), each given once.
    virtual std::vector<std::string> takeNotices() = 0;
};

}  // namespace kt
