#include "web/browser_lineup_store.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "system/lineup_document.h"

namespace kt {

namespace {

// How messages name the stored document: as the file store names its file.
std::string entryLabel() {
    return std::string("The line-ups entry ") + BrowserLineUpStore::kKey +
           " in this browser's storage";
}

StoreResult refused(std::string message) {
    return {false, std::move(message)};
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

const LineUpJson& BrowserLineUpStore::lookUp() {
    lookedUp_ = read().json;
    return lookedUp_;
}

std::vector<std::string> BrowserLineUpStore::takeNotices() {
    std::vector<std::string> notices = pendingNotices();
    if (!notices.empty()) {
        storage_.remove(kPendingNoticesKey);
    }
    notices.insert(notices.end(), notices_.begin(), notices_.end());
    notices_.clear();
    return notices;
}

void BrowserLineUpStore::keepNoticesForLater() {
    if (notices_.empty()) {
        return;
    }
    std::vector<std::string> notices = pendingNotices();
    notices.insert(notices.end(), notices_.begin(), notices_.end());
    if (storage_.set(kPendingNoticesKey,
                     nlohmann::json(notices).dump(-1, ' ', false,
                                                  nlohmann::json::error_handler_t::replace))) {
        notices_.clear();
    }
}

std::vector<std::string> BrowserLineUpStore::pendingNotices() {
    const std::optional<std::string> text = storage_.get(kPendingNoticesKey);
    if (!text) {
        return {};
    }
    std::vector<std::string> notices;
    const nlohmann::json stored = nlohmann::json::parse(*text, nullptr, false);
    if (stored.is_array()) {
        for (const nlohmann::json& notice : stored) {
            if (notice.is_string()) {
                notices.push_back(notice.get<std::string>());
            }
        }
    }
    return notices;
}

}  // namespace kt
