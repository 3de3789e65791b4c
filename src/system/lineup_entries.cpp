#include "system/lineup_entries.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "model/quoted_text.h"
#include "platform/utf8.h"

namespace kt {

namespace {

constexpr const char* kLineUpsKey = "lineUps";
constexpr const char* kNameKey = "name";
constexpr const char* kLastKey = "lastSetUp";

std::string quoted(const std::string& name) {
    return quotedText(name);
}

// The stored line-up entries are objects with a name; anything else in the list is kept
// untouched. The name of an entry, or null where the entry is not one.
const std::string* entryName(const LineUpJson& entry) {
    if (!entry.is_object()) {
        return nullptr;
    }
    const auto key = entry.find(kNameKey);
    return key != entry.end() && key->is_string() ? &key->get_ref<const std::string&>() : nullptr;
}

// The entry stored under `name`, or null; `Json` is LineUpJson, const or not.
template <typename Json>
Json* findEntry(Json& json, const std::string& name) {
    auto lineUps = json.find(kLineUpsKey);
    if (lineUps == json.end() || !lineUps->is_array()) {
        return nullptr;
    }
    for (Json& entry : *lineUps) {
        const std::string* stored = entryName(entry);
        if (stored != nullptr && *stored == name) {
            return &entry;
        }
    }
    return nullptr;
}

StoredLineUp fromEntry(const LineUpJson& entry, const std::string& label) {
    LineUpFromJson read = lineUpFromJson(entry);
    StoredLineUp stored{read.lineUp, {}, {}};
    for (const std::string& warning : read.warnings) {
        stored.warnings.push_back(label + ": " + warning);
    }
    return stored;
}

}  // namespace

std::vector<std::string> lineUpNames(const LineUpJson& document) {
    std::vector<std::string> names;
    const auto lineUps = document.find(kLineUpsKey);
    if (lineUps == document.end() || !lineUps->is_array()) {
        return names;
    }
    // A set of the names so far: a search of the list for each would take a large file's
    // thousands of entries times their number.
    std::unordered_set<std::string_view> seen;
    for (const LineUpJson& entry : *lineUps) {
        const std::string* name = entryName(entry);
        if (name != nullptr && seen.insert(*name).second) {
            names.push_back(*name);
        }
    }
    return names;
}

StoredLineUp loadLineUpEntry(const LineUpJson& document, const std::string& name) {
    const LineUpJson* entry = findEntry(document, name);
    if (!entry) {
        return {std::nullopt, {}, "No line-up is named " + quoted(name) + "."};
    }
    return fromEntry(*entry, "line-up " + quoted(name));
}

StoredLineUp loadLastSetUp(const LineUpJson& document) {
    const auto last = document.find(kLastKey);
    if (last == document.end() || !last->is_object()) {
        return {};
    }
    return fromEntry(*last, "last set-up");
}

std::string storedNameProblem(const std::string& name) {
    if (wellFormedUtf8(name) != name) {
        return "a line-up name must be UTF-8 text without NUL";
    }
    return lineUpNameProblem(name);
}

std::string saveLineUpEntry(LineUpJson& document, const std::string& name, const LineUp& lineUp) {
    LineUpJson* entry = findEntry(document, name);
    if (!entry) {
        LineUpJson& lineUps = document[kLineUpsKey];
        lineUps.push_back(LineUpJson{{kNameKey, name}});
        entry = &lineUps.back();
    }
    writeLineUpJson(lineUp, *entry);
    return {};
}

std::string renameLineUpEntry(LineUpJson& document, const std::string& from,
                              const std::string& to) {
    LineUpJson* entry = findEntry(document, from);
    if (!entry) {
        return "No line-up is named " + quoted(from) + ".";
    }
    if (to != from && findEntry(document, to)) {
        return "A line-up named " + quoted(to) + " exists already.";
    }
    (*entry)[kNameKey] = to;
    return {};
}

std::string removeLineUpEntry(LineUpJson& document, const std::string& name) {
    const LineUpJson* entry = findEntry(document, name);
    if (!entry) {
        return "No line-up is named " + quoted(name) + ".";
    }
    LineUpJson& lineUps = document[kLineUpsKey];
    for (auto it = lineUps.begin(); it != lineUps.end(); ++it) {
        if (&*it == entry) {
            lineUps.erase(it);
            break;
        }
    }
    return {};
}

std::string saveLastSetUp(LineUpJson& document, const LineUp& lineUp) {
    LineUpJson& last = document[kLastKey];
    if (!last.is_object()) {
        last = LineUpJson::object();
    }
    writeLineUpJson(lineUp, last);
    return {};
}

}  // namespace kt
