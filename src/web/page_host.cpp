#include "web/page_host.h"

#include "platform/utf8.h"

namespace kt {

namespace {

bool isWebAddress(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

constexpr std::string_view kFlagPrefix = "CountryFlags/";

// The code point of the well-formed UTF-8 sequence at the start of `s` (`length` bytes).
char32_t decode(std::string_view s, std::size_t length) {
    const auto byte = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(s[i]));
    };
    switch (length) {
        case 1:
            return byte(0);
        case 2:
            return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
        case 3:
            return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        default:
            return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
                   (byte(3) & 0x3F);
    }
}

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

std::u32string PageUnicodeText::characters(std::string_view utf8) const {
    std::u32string out;
    while (!utf8.empty()) {
        const std::size_t length = wellFormedUtf8Length(utf8);
        if (length == 0) {
            out.push_back(U'\uFFFD');
            utf8.remove_prefix(1);
            continue;
        }
        out.push_back(decode(utf8, length));
        utf8.remove_prefix(length);
    }
    return out;
}

std::size_t PageUnicodeText::utf16Length(std::string_view utf8) const {
    std::size_t units = 0;
    for (const char32_t c : characters(utf8)) {
        units += c > 0xFFFF ? 2 : 1;
    }
    return units;
}

bool PageUnicodeText::isDecimalDigit(char32_t c) const {
    return host_.call<bool>("isDecimalDigit", static_cast<unsigned>(c));
}

}  // namespace kt
