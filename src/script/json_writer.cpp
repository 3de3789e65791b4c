/*
 * Appends JSON to one growing string, with no tree in between. Every value and key first passes
 * through separate, which decides on a comma from a stack holding one flag per open container and
 * from whether a key was just written. Callers must pair each begin with its end and follow each
 * key with one value, as nothing here checks it.
 */
#include "script/json_writer.h"

#include <cstdio>

#include "model/number_text.h"

namespace kt {

// For {"a":1,"b":2} the key a finds the flag false and sets it, its value only clears afterKey_,
// and the key b finds the flag true and writes the comma. At top level the stack is empty and
// nothing is added.
void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasElement_.empty()) {
        if (hasElement_.back()) {
            out_ += ',';
        }
        hasElement_.back() = true;
    }
}

void JsonWriter::beginObject() {
    // Must run before the push, so that the new container counts as an element of its parent and
    // not of itself.
    separate();
    out_ += '{';
    hasElement_.push_back(false);
}

void JsonWriter::endObject() {
    out_ += '}';
    // Uncovers the parent's flag, which was set when this object began. Calling this with nothing
    // open would pop an empty vector, which is undefined.
    hasElement_.pop_back();
}

void JsonWriter::beginArray() {
    separate();
    out_ += '[';
    hasElement_.push_back(false);
}

void JsonWriter::endArray() {
    out_ += ']';
    hasElement_.pop_back();
}

void JsonWriter::key(std::string_view name) {
    separate();
    writeString(name);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::value(std::string_view text) {
    separate();
    writeString(text);
}

void JsonWriter::value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
}

void JsonWriter::value(int number) {
    separate();
    out_ += std::to_string(number);
}

void JsonWriter::value(std::size_t count) {
    separate();
    out_ += std::to_string(count);
}

void JsonWriter::value(float number) {
    const std::string text = formatShortest(number);
    // JSON has no literals for these, so they go out as quoted text. That overload calls separate
    // itself; calling it here too would add a stray comma.
    if (text == "NaN" || text == "Infinity" || text == "-Infinity") {
        value(std::string_view(text));
        return;
    }
    separate();
    out_ += text;
}

void JsonWriter::value(const std::vector<std::string>& texts) {
    beginArray();
    for (const auto& t : texts) {
        value(std::string_view(t));
    }
    endArray();
}

namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not valid.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t n = 0;
    unsigned min = 0;
    unsigned cp = 0;
    if (c < 0x80) {
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        n = 2, min = 0x80, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3, min = 0x800, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4, min = 0x10000, cp = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, and this check keeps the loop below
    // within bounds.
    if (i + n > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < n; ++k) {
        const auto cc = static_cast<unsigned char>(text[i + k]);
        if ((cc & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Rejects overlong forms, values above the Unicode range and surrogates. C0 80 decodes to 0,
    // below the two-byte minimum of 0x80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return n;
}

}  // namespace

void JsonWriter::writeString(std::string_view text) {
    out_ += '"';
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8Length(text, i);
        if (n == 0) {
            // Replaces one bad byte and tries again at the next, so the output stays valid and
            // good text after it survives.
            out_ += "\\ufffd";
            ++i;
            continue;
        }
        if (n > 1) {
            out_.append(text.substr(i, n));
            i += n;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i++]);
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            default:
                // JSON forbids raw control characters. The escape takes six characters and a
                // terminator, which fits the buffer of eight.
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out_ += buf;
                } else {
                    out_ += static_cast<char>(c);
                }
        }
    }
    out_ += '"';
}

}  // namespace kt
