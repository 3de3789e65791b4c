#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kt {

// A value of an INI file as a settings reader sees it: one text, or anything else (a list made
// by an unquoted comma, a typed value such as @ByteArray(...) or @Invalid()).
struct IniValue {
    enum class Kind { Text, Other };
    Kind kind = Kind::Text;
    std::string text;  // UTF-8; only for a text
    bool operator==(const IniValue&) const = default;
};

// The keys of an INI file by section, read section by section as keys are asked for.
class IniFile {
  public:
    // False when a section's header has no closing bracket: such a file is not read.
    bool wellFormed() const { return wellFormed_; }
    // The value of "section/key" ("key" for one before any section or in [General]), the last
    // one when a key is given twice. As the window's reader does, a name with a '/' is looked up
    // in the section that sorts last at or before it, when the name starts with that section's
    // name, and a name without one before any section; a section once read stays read.
    std::optional<IniValue> value(std::string_view name);

  private:
    friend IniFile parseIni(std::string_view bytes);
    using Keys = std::vector<std::pair<std::string, IniValue>>;
    bool wellFormed_ = true;
    std::map<std::string, Keys, std::less<>> unread_;  // by section name with its '/'
    std::map<std::string, IniValue, std::less<>> read_;
};

// The INI text of a settings file, read by the rules of the window's settings reader: UTF-8
// with an optional byte order mark, ';' starts a comment line, a key's value ends at the line's
// end (or at an unquoted ';'), quotes keep blanks and commas, backslash escapes (\n, \t, \x41,
// \101 and a backslash before the line's end to continue it), '\' in a key or section name
// stands for '/', and %XX or %UXXXX for that character.
IniFile parseIni(std::string_view bytes);

}  // namespace kt
