#include "web/page_host.h"

namespace kt {

namespace {

bool isWebAddress(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

constexpr std::string_view kFlagPrefix = "CountryFlags/";

}  // namespace

PageHost::PageHost(emscripten::val host, std::set<std::string> flagCodes)
    : host_(std::move(host)), flagCodes_(std::move(flagCodes)) {}

void PageHost::open(const std::string& address) {
    if (isWebAddress(address)) {
        host_.call<void>("openLink", address);
    }
}

void PageHost::setText(const std::string& text) {
    host_.call<void>("copyText", text);
}

std::string PageHost::text() {
    return host_.call<std::string>("pastedText");
}

std::optional<std::string> PageHost::get(const std::string& key) {
    const emscripten::val value = host_.call<emscripten::val>("storageGet", key);
    if (!value.isString()) {
        return std::nullopt;
    }
    return value.as<std::string>();
}

bool PageHost::set(const std::string& key, const std::string& value) {
    return host_.call<bool>("storageSet", key, value);
}

bool PageHost::remove(const std::string& key) {
    return host_.call<bool>("storageRemove", key);
}

std::string PageHost::stamp() {
    return host_.call<std::string>("stamp");
}

void PageHost::send(const MailAccount&, const MailMessage& message, Done done) {
    const bool opened = host_.call<bool>("openMail", message.envelopeTo, message.content);
    done(opened ? MailResult{true, {}}
                : MailResult{false, "the browser did not open a mail program"});
}

std::shared_ptr<const Picture> PageHost::load(const std::string& path) {
    if (!path.starts_with(kFlagPrefix)) {
        return nullptr;
    }
    const std::string code = path.substr(kFlagPrefix.size());
    if (!flagCodes_.contains(code)) {
        return nullptr;
    }
    return std::make_shared<const Picture>(Picture{"flags/" + code + ".png"});
}

void PageHost::log(bool warning, const std::string& line) {
    host_.call<void>("log", warning, line);
}

}  // namespace kt
