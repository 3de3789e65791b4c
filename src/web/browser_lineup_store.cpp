#include "web/browser_lineup_store.h"

#include <algorithm>

#include "platform/utf8.h"
#include "system/lineup_document.h"

namespace kt {

namespace {

constexpr const char* kLineUpsKey = "lineUps";
constexpr const char* kNameKey = "name";
constexpr const char* kLastKey = "lastSetUp";

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// How messages name the stored document: as the file store names its file.
std::string entryLabel() {
    return std::string("The line-ups entry ") + BrowserLineUpStore::kKey +
           " in this browser's storage";
}

// Entries are objects with a name; anything else in the list is kept untouched.
const std::string* entryName(const LineUpJson& entry) {
    if (!entry.is_object()) {
        return nullptr;
    }
    const auto key = entry.find(kNameKey);
    return key != entry.end() && key->is_string() ? &key->get_ref<const std::string&>() : nullptr;
}

LineUpJson* findEntry(LineUpJson& json, const std::string& name) {
    auto lineUps = json.find(kLineUpsKey);
    if (lineUps == json.end() || !lineUps->is_array()) {
        return nullptr;
    }
    for (LineUpJson& entry : *lineUps) {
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

StoreResult refused(std::string message) {
    return {false, std::move(message)};
}

std::string nameProblem(const std::string& name) {
    if (wellFormedUtf8(name) != name) {
        return "a line-up name must be UTF-8 text without NUL";
    }
    return lineUpNameProblem(name);
}

}  // namespace

BrowserLineUpStore::Document BrowserLineUpStore::read() {
    Document document{freshLineUpDocument(), {}};
    const std::optional<std::string> text = storage_.get(kKey);
    if (!text) {
        return document;
    }
    if (static_cast<std::int64_t>(text->size()) > kMaxLineUpFileBytes) {
        moveAside("is too large to be a line-ups file", *text, document);
        return document;
    }
    LineUpFileContent content = parseLineUpFile(*text);
    if (!content.brokenReason.empty()) {
        moveAside(content.brokenReason, *text, document);
        return document;
    }
    document.json = std::move(content.json);
    if (content.newerFormat > 0) {
        document.readOnlyReason = entryLabel() +
                                  " comes from a newer version of Kelto Ticks (format " +
                                  std::to_string(content.newerFormat) +
                                  "). It is kept as it is, and this version saves nothing to it.";
    }
    return document;
}

void BrowserLineUpStore::moveAside(const std::string& reason, const std::string& text,
                                   Document& document) {
    const std::string stamp = storage_.stamp();
    std::string target = "keltoticks/lineups.broken-" + stamp + ".json";
    for (int n = 2; storage_.get(target).has_value(); ++n) {
        target = "keltoticks/lineups.broken-" + stamp + "-" + std::to_string(n) + ".json";
    }
    if (storage_.set(target, text) && storage_.remove(kKey)) {
        notices_.push_back(entryLabel() + " " + reason + ". It was moved to " + target +
                           " and a new one is started.");
        return;
    }
    document.readOnlyReason = entryLabel() + " " + reason +
                              " and could not be moved aside. It is left as it is, and nothing "
                              "is saved until the site's data is cleared.";
    if (stuckReported_ != document.readOnlyReason) {
        stuckReported_ = document.readOnlyReason;
        notices_.push_back(document.readOnlyReason);
    }
}

StoreResult BrowserLineUpStore::change(const std::function<std::string(LineUpJson&)>& edit) {
    Document document = read();
    if (!document.readOnlyReason.empty()) {
        return refused(document.readOnlyReason);
    }
    if (std::string problem = edit(document.json); !problem.empty()) {
        return refused(std::move(problem));
    }
    const std::string text =
        document.json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    if (!storage_.set(kKey, text)) {
        return refused(
            "The browser did not keep the line-ups (its storage for this page is full or turned "
            "off); the saved ones are unchanged.");
    }
    return {true, {}};
}

std::vector<std::string> BrowserLineUpStore::names() {
    const Document document = read();
    std::vector<std::string> names;
    const auto lineUps = document.json.find(kLineUpsKey);
    if (lineUps == document.json.end() || !lineUps->is_array()) {
        return names;
    }
    for (const LineUpJson& entry : *lineUps) {
        const std::string* name = entryName(entry);
        if (name != nullptr && std::find(names.begin(), names.end(), *name) == names.end()) {
            names.push_back(*name);
        }
    }
    return names;
}

StoredLineUp BrowserLineUpStore::load(const std::string& name) {
    Document document = read();
    const LineUpJson* entry = findEntry(document.json, name);
    if (entry == nullptr) {
        return {std::nullopt, {}, "No line-up is named " + quoted(name) + "."};
    }
    return fromEntry(*entry, "line-up " + quoted(name));
}

StoreResult BrowserLineUpStore::save(const std::string& name, const LineUp& lineUp) {
    if (const std::string problem = nameProblem(name); !problem.empty()) {
        return refused("Not saved: " + problem + ".");
    }
    return change([&](LineUpJson& json) {
        LineUpJson* entry = findEntry(json, name);
        if (entry == nullptr) {
            LineUpJson& lineUps = json[kLineUpsKey];
            lineUps.push_back(LineUpJson{{kNameKey, name}});
            entry = &lineUps.back();
        }
        writeLineUpJson(lineUp, *entry);
        return std::string();
    });
}

StoreResult BrowserLineUpStore::rename(const std::string& from, const std::string& to) {
    if (const std::string problem = nameProblem(to); !problem.empty()) {
        return refused("Not renamed: " + problem + ".");
    }
    return change([&](LineUpJson& json) -> std::string {
        LineUpJson* entry = findEntry(json, from);
        if (entry == nullptr) {
            return "No line-up is named " + quoted(from) + ".";
        }
        if (to != from && findEntry(json, to) != nullptr) {
            return "A line-up named " + quoted(to) + " exists already.";
        }
        (*entry)[kNameKey] = to;
        return {};
    });
}

StoreResult BrowserLineUpStore::remove(const std::string& name) {
    return change([&](LineUpJson& json) -> std::string {
        const LineUpJson* entry = findEntry(json, name);
        if (entry == nullptr) {
            return "No line-up is named " + quoted(name) + ".";
        }
        LineUpJson& lineUps = json[kLineUpsKey];
        for (auto it = lineUps.begin(); it != lineUps.end(); ++it) {
            if (&*it == entry) {
                lineUps.erase(it);
                break;
            }
        }
        return {};
    });
}

StoredLineUp BrowserLineUpStore::loadLast() {
    const Document document = read();
    const auto last = document.json.find(kLastKey);
    if (last == document.json.end() || !last->is_object()) {
        return {};
    }
    return fromEntry(*last, "last set-up");
}

StoreResult BrowserLineUpStore::saveLast(const LineUp& lineUp) {
    return change([&](LineUpJson& json) {
        LineUpJson& last = json[kLastKey];
        if (!last.is_object()) {
            last = LineUpJson::object();
        }
        writeLineUpJson(lineUp, last);
        return std::string();
    });
}

std::vector<std::string> BrowserLineUpStore::takeNotices() {
    return std::exchange(notices_, {});
}

}  // namespace kt
