#pragma once

#include <optional>
#include <string>

namespace kt {

// A browser's string storage for this page (localStorage), as the line-up store needs it.
class KeyValueStorage {
  public:
    virtual ~KeyValueStorage() = default;
    // The value under `key`; nothing when there is none or the storage cannot be read.
    virtual std::optional<std::string> get(const std::string& key) = 0;
    // False when the storage refused the value (full, turned off).
    virtual bool set(const std::string& key, const std::string& value) = 0;
    virtual bool remove(const std::string& key) = 0;
    // The local time as yyyyMMdd-HHmmss, to date a broken entry moved aside.
    virtual std::string stamp() = 0;
};

}  // namespace kt
