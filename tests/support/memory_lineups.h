#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/lineup_store.h"
#include "platform/clipboard.h"

namespace kt::test {

// Saved line-ups kept in memory, in the order first saved.
class MemoryLineUpStore : public LineUpStore {
  public:
    std::vector<std::string> names() override {
        std::vector<std::string> names;
        for (const auto& entry : entries_) {
            names.push_back(entry.first);
        }
        return names;
    }
    // An unknown name gives no line-up and a message that quotes the name.
    StoredLineUp load(const std::string& name) override {
        const auto it = find(name);
        if (it == entries_.end()) {
            return {std::nullopt, {}, "No line-up is named \"" + name + "\"."};
        }
        return {it->second, {}, {}};
    }
    // A refusal is checked first, so a refused save changes nothing. Saving under a known name
    // replaces the line-up where it stands and keeps its place in the order.
    StoreResult save(const std::string& name, const LineUp& lineUp) override {
        if (!refusal.empty()) {
            return {false, refusal};
        }
        if (auto it = find(name); it != entries_.end()) {
            it->second = lineUp;
        } else {
            entries_.emplace_back(name, lineUp);
        }
        return {true, {}};
    }
    // Fails when the source is missing or the target belongs to another entry. Renaming to the
    // same name succeeds.
    StoreResult rename(const std::string& from, const std::string& to) override {
        auto it = find(from);
        if (it == entries_.end() || (from != to && find(to) != entries_.end())) {
            return {false, "cannot rename"};
        }
        it->first = to;
        return {true, {}};
    }
    StoreResult remove(const std::string& name) override {
        auto it = find(name);
        if (it == entries_.end()) {
            return {false, "No line-up is named \"" + name + "\"."};
        }
        entries_.erase(it);
        return {true, {}};
    }
    StoredLineUp loadLast() override { return {last, {}, {}}; }
    StoreResult saveLast(const LineUp& lineUp) override {
        last = lineUp;
        return {true, {}};
    }
    // Hands the notices over and leaves the list empty, so each is delivered once.
    std::vector<std::string> takeNotices() override { return std::exchange(notices, {}); }

    std::optional<LineUp> last;
    std::vector<std::string> notices;
    std::string refusal;  // when set, saving is refused with it

  private:
    using Entries = std::vector<std::pair<std::string, LineUp>>;
    // The first match is the only one, since saving and renaming keep names unique.
    Entries::iterator find(const std::string& name) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const auto& entry) { return entry.first == name; });
    }
    Entries entries_;
};

class MemoryClipboard : public Clipboard {
  public:
    void setText(const std::string& text) override { content = text; }
    std::string text() override { return content; }
    std::string content;
};

}  // namespace kt::test
