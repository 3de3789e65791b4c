#include "system/ini_file.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/utf8.h"

namespace kt {

namespace {

bool isLineSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

void appendCodePoint(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Bytes read as UTF-8: each byte that starts no well-formed character becomes U+FFFD.
void appendUtf8(std::string& out, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t n = wellFormedUtf8Length(bytes);
        if (n == 0) {
            appendCodePoint(out, 0xFFFD);
            bytes.remove_prefix(1);
        } else {
            out.append(bytes.substr(0, n));
            bytes.remove_prefix(n);
        }
    }
}

struct Line {
    std::size_t start = 0;
    std::size_t length = 0;
    std::optional<std::size_t> equals;  // within the line
};

// The next line from `pos` on, comment lines skipped; a line ends at a line break or a ';' that
// is not in quotes, and a backslash keeps the next character (a line break too) in the line.
std::optional<Line> nextLine(std::string_view data, std::size_t& pos) {
    std::size_t start = pos;
    while (start < data.size() && isLineSpace(data[start])) {
        ++start;
    }
    std::optional<std::size_t> equals;
    bool inQuotes = false;
    std::size_t i = start;
    while (i < data.size()) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && !equals) {
                equals = i - 1;
            }
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < data.size()) {
                const char escaped = data[i++];
                if (i < data.size()) {
                    const char after = data[i];
                    if ((escaped == '\n' && after == '\r') || (escaped == '\r' && after == '\n')) {
                        ++i;
                    }
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < data.size() && data[i] != '\n' && data[i] != '\r') {
                    ++i;
                }
                while (i < data.size() && isLineSpace(data[i])) {
                    ++i;
                }
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    if (i == start) {
        return std::nullopt;
    }
    Line line{start, i - start, std::nullopt};
    if (equals) {
        line.equals = *equals - start;
    }
    return line;
}

// A key or section name: '\' stands for '/', %XX and %UXXXX for the character of that code.
std::string unescapedName(std::string_view raw) {
    std::string decoded;
    appendUtf8(decoded, raw);
    std::string name;
    std::size_t i = 0;
    while (i < decoded.size()) {
        const char c = decoded[i];
        if (c == '\\') {
            name += '/';
            ++i;
            continue;
        }
        if (c != '%' || i + 1 == decoded.size()) {
            name += c;
            ++i;
            continue;
        }
        const bool wide = decoded[i + 1] == 'U';
        const std::size_t first = i + (wide ? 2 : 1);
        const std::size_t digits = wide ? 4 : 2;
        std::uint32_t code = 0;
        bool ok = first + digits <= decoded.size();
        for (std::size_t d = 0; ok && d < digits; ++d) {
            const int h = hexValue(decoded[first + d]);
            ok = h >= 0;
            code = code * 16 + static_cast<std::uint32_t>(h < 0 ? 0 : h);
        }
        if (!ok) {
            name += '%';
            ++i;
            continue;
        }
        appendCodePoint(name, code);
        i = first + digits;
    }
    return name;
}

void chopTrailingBlanks(std::string& s, std::size_t limit) {
    while (s.size() > limit && (s.back() == ' ' || s.back() == '\t')) {
        s.pop_back();
    }
}

char simpleEscape(char c) {
    switch (c) {
        case 'a':
            return '\a';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        case 'v':
            return '\v';
        case '"':
        case '?':
        case '\'':
        case '\\':
            return c;
        default:
            return 0;
    }
}

// The text of a value, or nullopt when an unquoted comma makes it a list.
std::optional<std::string> unescapedValue(std::string_view s) {
    std::string text;
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) {
            ++i;
        }
    };
    // A numeric escape's digits, then the code unit they make.
    const auto numericEscape = [&](std::uint16_t value, int base) {
        for (; i < s.size(); ++i) {
            const int digit = hexValue(s[i]);
            if (digit < 0 || digit >= base) {
                break;
            }
            value = static_cast<std::uint16_t>(value * base + digit);
        }
        appendCodePoint(text, value);
    };
    skipBlanks();
    std::size_t chopLimit = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\\') {
            ++i;
            if (i >= s.size()) {
                chopLimit = text.size();  // a backslash at the end keeps the blanks before it
                break;
            }
            const char e = s[i++];
            if (const char plain = simpleEscape(e); plain != 0) {
                text += plain;
            } else if (e == 'x') {
                if (i < s.size() && hexValue(s[i]) >= 0) {
                    numericEscape(0, 16);
                }
            } else if (e >= '0' && e <= '7') {
                numericEscape(static_cast<std::uint16_t>(e - '0'), 8);
            } else if ((e == '\n' || e == '\r') && i < s.size() && (s[i] == '\n' || s[i] == '\r') &&
                       s[i] != e) {
                ++i;  // a line continued with \r\n or \n\r
            }
            chopLimit = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                chopLimit = text.size();
            }
        } else if (c == ',' && !inQuotes) {
            isList = true;
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
        } else {
            std::size_t j = i + 1;
            while (j < s.size() && s[j] != '\\' && s[j] != '"' && s[j] != ',') {
                ++j;
            }
            appendUtf8(text, s.substr(i, j - i));
            i = j;
        }
    }
    if (isList) {
        return std::nullopt;
    }
    if (!quoted) {
        chopTrailingBlanks(text, chopLimit);
    }
    return text;
}

// How many arguments a typed value such as @Rect(1 2 3 4) has, from its '(' on.
std::size_t argumentCount(std::string_view s, std::size_t open) {
    std::size_t count = 0;
    for (std::size_t i = open + 1; i < s.size(); ++i) {
        if (s[i] == ')' || s[i] == ' ') {
            ++count;
        }
    }
    return count;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// A value's text as the reader types it: the @ forms are typed values, "@@" stands for "@".
IniValue typedValue(std::string text) {
    const IniValue other{IniValue::Kind::Other, {}};
    if (startsWith(text, "@") && !text.empty() && text.back() == ')') {
        if (startsWith(text, "@ByteArray(") || startsWith(text, "@Variant(") ||
            startsWith(text, "@DateTime(") || text == "@Invalid()") {
            return other;
        }
        if (startsWith(text, "@String(")) {
            return {IniValue::Kind::Text, text.substr(8, text.size() - 9)};
        }
        if ((startsWith(text, "@Rect(") && argumentCount(text, 5) == 4) ||
            (startsWith(text, "@Size(") && argumentCount(text, 5) == 2) ||
            (startsWith(text, "@Point(") && argumentCount(text, 6) == 2)) {
            return other;
        }
    }
    if (startsWith(text, "@@")) {
        text.erase(0, 1);
    }
    return {IniValue::Kind::Text, std::move(text)};
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

IniFile parseIni(std::string_view bytes) {
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    IniFile file;
    IniFile::Keys* keys = &file.unread_[""];
    std::size_t pos = 0;
    while (const std::optional<Line> found = nextLine(bytes, pos)) {
        const std::string_view line = bytes.substr(found->start, found->length);
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            if (close == std::string_view::npos) {
                file.wellFormed_ = false;
                close = line.size();
            }
            const std::string_view name = trimmed(line.substr(1, close - 1));
            std::string section;
            if (!equalsIgnoringCase(name, "general")) {
                section = equalsIgnoringCase(name, "%general") ? std::string(name.substr(1))
                                                               : unescapedName(name);
                section += '/';
            }
            keys = &file.unread_[section];
            continue;
        }
        if (!found->equals) {
            continue;  // neither a key nor a section: skipped
        }
        std::string key = unescapedName(trimmed(line.substr(0, *found->equals)));
        std::optional<std::string> text = unescapedValue(line.substr(*found->equals + 1));
        keys->emplace_back(std::move(key), text ? typedValue(std::move(*text))
                                                : IniValue{IniValue::Kind::Other, {}});
    }
    return file;
}

std::optional<IniValue> IniFile::value(std::string_view name) {
    auto section = unread_.end();
    if (name.find('/') != std::string_view::npos) {
        section = unread_.upper_bound(name);
        if (section != unread_.begin()) {
            --section;
            if (section->first.empty() || !startsWith(name, section->first)) {
                section = unread_.end();
            }
        } else {
            section = unread_.end();
        }
    } else if (!unread_.empty() && unread_.begin()->first.empty()) {
        section = unread_.begin();
    }
    if (section != unread_.end()) {
        for (auto& [key, value] : section->second) {
            read_[section->first + key] = std::move(value);
        }
        unread_.erase(section);
    }
    const auto found = read_.find(name);
    if (found == read_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace kt
