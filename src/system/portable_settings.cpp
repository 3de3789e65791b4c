#include "system/portable_settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/utf8.h"
#include "system/ini_file.h"

namespace kt {

namespace {

// The largest settings file read: far beyond any real one.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

std::string lowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// The length of the white-space character at the start of `s`, or 0: the ASCII blanks and the
// Unicode separators.
std::size_t whiteSpaceLength(std::string_view s) {
    const auto c = static_cast<unsigned char>(s[0]);
    if (c == ' ' || (c >= '\t' && c <= '\r')) {
        return 1;
    }
    const std::size_t n = wellFormedUtf8Length(s);
    if (n < 2) {
        return 0;
    }
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    std::uint32_t code = at(0) & (n == 2 ? 0x1Fu : n == 3 ? 0x0Fu : 0x07u);
    for (std::size_t i = 1; i < n; ++i) {
        code = code << 6 | (at(i) & 0x3Fu);
    }
    const bool space = code == 0x85 || code == 0xA0 || code == 0x1680 ||
                       (code >= 0x2000 && code <= 0x200A) || code == 0x2028 || code == 0x2029 ||
                       code == 0x202F || code == 0x205F || code == 0x3000;
    return space ? n : 0;
}

std::string trimmedWhiteSpace(std::string_view s) {
    while (!s.empty()) {
        const std::size_t n = whiteSpaceLength(s);
        if (n == 0) {
            break;
        }
        s.remove_prefix(n);
    }
    // From the end: the longest white-space character that ends the text.
    for (bool trimmed = true; trimmed && !s.empty();) {
        trimmed = false;
        for (std::size_t n = 1; n <= 3 && n <= s.size(); ++n) {
            const std::string_view last = s.substr(s.size() - n);
            if (whiteSpaceLength(last) == n) {
                s.remove_suffix(n);
                trimmed = true;
                break;
            }
        }
    }
    return std::string(s);
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Characters an address holds unescaped beyond letters and digits.
bool isAddressCharacter(char c) {
    static constexpr std::string_view kAllowed = "-._~:/?#@!$&'()*+,;=";
    return isAsciiLetter(c) || isDigit(c) || kAllowed.find(c) != std::string_view::npos ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Every '%' starts an escape of two hex digits, and every other character may stand unescaped.
bool wellEscaped(std::string_view part, bool (*allowed)(char)) {
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (part[i] == '%') {
            if (i + 2 >= part.size() || !isHexDigit(part[i + 1]) || !isHexDigit(part[i + 2])) {
                return false;
            }
            i += 2;
        } else if (!allowed(part[i])) {
            return false;
        }
    }
    return true;
}

bool isHostCharacter(char c) {
    return isAsciiLetter(c) || isDigit(c) || c == '-' || c == '.' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool validHost(std::string_view host) {
    if (host.empty()) {
        return false;
    }
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') {
            return false;
        }
        for (char c : host.substr(1, host.size() - 2)) {
            if (!isHexDigit(c) && c != ':' && c != '.') {
                return false;
            }
        }
        return true;
    }
    for (char c : host) {
        if (!isHostCharacter(c)) {
            return false;
        }
    }
    return true;
}

bool validPort(std::string_view port) {
    if (port.size() > 5) {
        return false;
    }
    int value = 0;
    for (char c : port) {
        if (!isDigit(c)) {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return value <= 65535;
}

class PortableSettingsSource : public SettingsSource {
  public:
    explicit PortableSettingsSource(int fd) {
        std::string bytes;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 || bytes.size() + static_cast<std::size_t>(n) > kMaxSettingsBytes) {
                return;
            }
            if (n == 0) {
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
        file_ = parseIni(bytes);
        readable_ = file_.wellFormed();
    }

    bool readable() const override { return readable_; }

    SettingsValue value(const char* key) override {
        const std::optional<IniValue> value = file_.value(key);
        if (!value) {
            return {};
        }
        if (value->kind != IniValue::Kind::Text) {
            return {SettingsValue::Kind::Other, {}};
        }
        return {SettingsValue::Kind::Text, value->text};
    }

    std::string flagWord(const std::string& text) const override {
        // None of the words has a letter whose capital form lies outside ASCII.
        return lowerAscii(trimmedWhiteSpace(text));
    }

    bool isWebAddress(const std::string& text) const override { return isPortableWebAddress(text); }

    std::string besideSettings(const std::string& settingsPath,
                               const std::string& file) const override {
        if (file.front() == '/') {
            return file;
        }
        const std::size_t slash = settingsPath.rfind('/');
        if (slash == std::string::npos) {
            return "./" + file;
        }
        std::string folder = settingsPath.substr(0, slash);
        while (!folder.empty() && folder.back() == '/') {
            folder.pop_back();
        }
        return folder + "/" + file;
    }

  private:
    IniFile file_;
    bool readable_ = false;
};

}  // namespace

bool isPortableWebAddress(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0) {
        return false;
    }
    const std::string scheme = lowerAscii(text.substr(0, colon));
    if (scheme != "http" && scheme != "https") {
        return false;
    }
    const std::string_view rest = std::string_view(text).substr(colon + 1);
    if (rest.substr(0, 2) != "//") {
        return false;
    }
    const std::string_view afterSlashes = rest.substr(2);
    const std::size_t authorityEnd = afterSlashes.find_first_of("/?#");
    std::string_view authority = afterSlashes.substr(0, authorityEnd);
    const std::string_view tail = authorityEnd == std::string_view::npos
                                      ? std::string_view()
                                      : afterSlashes.substr(authorityEnd);
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        if (!wellEscaped(authority.substr(0, at), [](char c) {
                return c != '/' && c != '?' && c != '#' && c != '@' && isAddressCharacter(c);
            })) {
            return false;
        }
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    const std::size_t portColon = authority.rfind(':');
    if (portColon != std::string_view::npos &&
        authority.find(']', portColon) == std::string_view::npos) {
        host = authority.substr(0, portColon);
        if (!validPort(authority.substr(portColon + 1))) {
            return false;
        }
    }
    // Brackets stand unescaped in the path too.
    return validHost(host) &&
           wellEscaped(tail, [](char c) { return c == '[' || c == ']' || isAddressCharacter(c); });
}

std::string portableDefaultSettingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        return std::string(config) + "/KeltoTicks/keltoticks.ini";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.config/KeltoTicks/keltoticks.ini";
}

DeploymentSettings readPortableSettingsFile(const std::string& path, Log& log) {
    return readSettingsFileWith(path, log, [](const OpenSettingsFile& file) {
        return std::make_unique<PortableSettingsSource>(file.descriptor());
    });
}

DeploymentSettings readPortableDeploymentSettings(const std::optional<std::string>& path,
                                                  Log& log) {
    if (path) {
        return readPortableSettingsFile(*path, log);
    }
    const std::string fallback = portableDefaultSettingsPath();
    struct stat status {};
    if (::stat(fallback.c_str(), &status) != 0) {
        return {};
    }
    return readPortableSettingsFile(fallback, log);
}

}  // namespace kt
