#include "model/lineup_text.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/monster_lookup.h"
#include "model/number_field_text.h"
#include "model/number_text.h"
#include "model/quoted_text.h"

namespace kt {

namespace {

constexpr char kFieldSeparator = '|';
constexpr char kSlotSeparator = '/';
constexpr std::string_view kSwiftMark = "s";

bool hasBlank(std::string_view text) {
    return text.find_first_of(" \t\r\n\v\f") != std::string_view::npos;
}

// Numbers inside the line are written without blanks or anything around them.
std::optional<std::int32_t> strictWhole(std::string_view text) {
    // parseInt32 trims blanks, so without this test "L 24" would pass as 24.
    return hasBlank(text) ? std::nullopt : parseInt32(text);
}

std::optional<float> strictDecimal(std::string_view text) {
    return hasBlank(text) ? std::nullopt : parseDecimal(text);
}

std::string leaderPercentList() {
    std::string list;
    for (int percent : MonsterRoster::speedLeadArray) {
        // The comma goes in front of each number but the first, which gives "10, 13, 15" and so
        // on.
        list += (list.empty() ? "" : ", ") + std::to_string(percent);
    }
    return list;
}

// One of a side's six fields: a letter, then its number. Returns the problem, or empty.
struct SideField {
    char prefix;
    std::string_view what;
    // Plain function pointers, so the lambdas in kSideFields cannot capture anything.
    std::string (*write)(const SideSetUp&);
    // Gets the text after the prefix letter. The side is changed only when the returned problem is
    // empty.
    std::string (*read)(std::string_view, SideSetUp&);
};

std::string readWholeInto(std::string_view text, int& target) {
    const auto value = strictWhole(text);
    if (!value) {
        return quotedText(text) + " is not a whole number";
    }
    target = *value;
    return {};
}

std::string readDecimalInto(std::string_view text, float& target) {
    const auto value = strictDecimal(text);
    if (!value) {
        return quotedText(text) + " is not a number";
    }
    target = *value;
    return {};
}

const std::array<SideField, 6> kSideFields = {{
    {'L', "leader percentage",
     [](const SideSetUp& s) { return std::to_string(s.leaderSkill ? s.leaderPercent : 0); },
     [](std::string_view text, SideSetUp& s) -> std::string {
         const auto value = strictWhole(text);
         if (value && *value == 0) {
             s.leaderSkill = false;
             return {};
         }
         if (!value || !isOfferedLeaderPercent(*value)) {
             return quotedText(text) + " is neither 0 (no leader skill) nor one of " +
                    leaderPercentList();
         }
         s.leaderSkill = true;
         s.leaderPercent = *value;
         return {};
     }},
    {'T', "tower percentage", [](const SideSetUp& s) { return std::to_string(s.towerPercent); },
     [](std::string_view text, SideSetUp& s) -> std::string {
         const auto value = strictWhole(text);
         if (!value || *value < 0 || *value > kMaxTowerPercent) {
             return quotedText(text) + " is not a tower percentage from 0 to " +
                    std::to_string(kMaxTowerPercent);
         }
         s.towerPercent = *value;
         return {};
     }},
    {'B', "buff duration", [](const SideSetUp& s) { return std::to_string(s.buffDuration); },
     [](std::string_view text, SideSetUp& s) { return readWholeInto(text, s.buffDuration); }},
    {'D', "debuff duration", [](const SideSetUp& s) { return std::to_string(s.debuffDuration); },
     [](std::string_view text, SideSetUp& s) { return readWholeInto(text, s.debuffDuration); }},
    {'S', "surge value", [](const SideSetUp& s) { return numberFieldText(s.surgeValue); },
     [](std::string_view text, SideSetUp& s) { return readDecimalInto(text, s.surgeValue); }},
    {'P', "purge value", [](const SideSetUp& s) { return numberFieldText(s.purgeValue); },
     [](std::string_view text, SideSetUp& s) { return readDecimalInto(text, s.purgeValue); }},
}};

// Tag, slots, both sides' settings and mode: 1 + 8 + 12 + 1 = 22. fieldName uses it to recognise
// the mode as the last field, index 21.
constexpr std::size_t kFieldCount = 1 + kSlotCount + 2 * 6 + 1;

std::string slotName(SlotId id) {
    return std::string(sideKey(sideOf(id))) + " slot " + letterOf(id);
}

// What field `n` (0-based) of the line holds, for messages.
std::string fieldName(std::size_t n) {
    if (n == 0) {
        return "the tag " + std::string(kLineUpTextTag);
    }
    if (n <= kSlotCount) {
        return slotName(kAllSlots[n - 1]);
    }
    if (n < kFieldCount - 1) {
        const std::size_t k = n - 1 - kSlotCount;
        const SideField& field = kSideFields[k % kSideFields.size()];
        return std::string(sideKey(kBothSides[k / kSideFields.size()])) + " " +
               std::string(field.what) + " (" + field.prefix + "...)";
    }
    if (n == kFieldCount - 1) {
        return "the mode (RTA or Arena)";
    }
    return "what was seen (V...)";
}

// The pieces of `text` between separators; one more than there are separators.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    // The pieces are views into the caller's characters and must not outlive them.
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find(separator, begin)) != std::string_view::npos;
         begin = end + 1) {
        parts.push_back(text.substr(begin, end - begin));
    }
    // The rest is added even when it is empty: "Tiana/" gives "Tiana" and "", and an empty text
    // gives one empty piece. The result therefore has at least one element, which lets callers
    // read the first without a check.
    parts.push_back(text.substr(begin));
    return parts;
}

// The optional last field: what was seen of the four enemies' bars, "V87,f,,0".
constexpr char kSeenPrefix = 'V';
constexpr char kSeenSeparator = ',';
constexpr std::string_view kMovedFirstMark = "f";

bool anySighting(const EnemySightings& seen) {
    return std::any_of(seen.begin(), seen.end(), [](const auto& s) { return s.has_value(); });
}

std::string writeSeen(const EnemySightings& seen) {
    std::string text(1, kSeenPrefix);
    for (std::size_t letter = 0; letter < seen.size(); ++letter) {
        if (letter > 0) {
            text += kSeenSeparator;
        }
        if (const auto& s = seen[letter]) {
            text += s->movedFirst ? std::string(kMovedFirstMark) : std::to_string(s->percent);
        }
    }
    return text;
}

std::string readSeen(std::string_view text, EnemySightings& seen) {
    const std::vector<std::string_view> entries = splitAt(text, kSeenSeparator);
    if (entries.size() != kSlotsPerSide) {
        return "\"" + std::string(text) + "\" is not four entries separated by commas";
    }
    for (std::size_t letter = 0; letter < kSlotsPerSide; ++letter) {
        const std::string_view entry = entries[letter];
        if (entry.empty()) {
            continue;
        }
        if (entry == kMovedFirstMark) {
            seen[letter] = BarSighting::moved();
            continue;
        }
        const auto percent = strictWhole(entry);
        if (!percent || *percent < 0 || *percent > kHighestSeenPercent) {
            return "\"" + std::string(entry) +
                   "\" is neither f (moved first) nor a bar from 0 to 99";
        }
        seen[letter] = BarSighting::bar(*percent);
    }
    return {};
}

std::string readSlot(std::string_view text, SlotSetUp& slot) {
    const std::vector<std::string_view> parts = splitAt(text, kSlotSeparator);
    if (parts.size() < 2 || parts.size() > 3 || (parts.size() == 3 && parts[2] != kSwiftMark)) {
        return quotedText(text) + " is not name/rune or name/rune/s";
    }
    // An empty name leaves the slot at the screen's start: the roster's first monster.
    if (!parts[0].empty()) {
        const auto monster = findMonsterByName(parts[0]);
        if (!monster) {
            return "no monster is named " + quotedText(parts[0]);
        }
        slot.monster = *monster;
    }
    if (!parts[1].empty()) {
        const auto rune = strictWhole(parts[1]);
        if (!rune) {
            return "the rune speed " + quotedText(parts[1]) + " is not a whole number";
        }
        slot.runeSpeed = std::to_string(*rune);
    }
    slot.swiftSet = parts.size() == 3;
    return {};
}

std::string writeSlot(const SlotSetUp& slot) {
    std::string text;
    // An index outside the roster is written as an empty name, which readSlot accepts and leaves
    // at the slot's starting monster.
    if (slot.monster >= 0 && slot.monster < static_cast<int>(kRosterSize)) {
        text = kRosterEntries[static_cast<std::size_t>(slot.monster)].name;
    }
    text += kSlotSeparator;
    // parseInt32 rather than strictWhole: blanks around the slot's own text are tolerated and do
    // not reach the line.
    if (const auto rune = parseInt32(slot.runeSpeed)) {
        text += std::to_string(*rune);
    }
    if (slot.swiftSet) {
        text += kSlotSeparator;
        text += kSwiftMark;
    }
    return text;
}

struct Field {
    std::string_view text;
    std::size_t column;  // 1-based position of its first character in the given text
};

std::vector<Field> splitFields(std::string_view line, std::size_t offset) {
    std::vector<Field> fields;
    for (std::string_view part : splitAt(line, kFieldSeparator)) {
        // The subtraction is valid because splitAt returns views into this same line.
        const auto begin = static_cast<std::size_t>(part.data() - line.data());
        // The offset is the number of blanks cut off in front, and 1 makes the position 1-based.
        // In "  KT1|Tiana/120" the second field has offset 2 and begin 4, so its column is 7.
        fields.push_back({part, offset + begin + 1});
    }
    return fields;
}

// n is 0-based as in the field vector; the message counts from 1, so n = 1 is reported as field 2.
std::string failure(std::size_t n, const Field& field, const std::string& problem) {
    return "field " + std::to_string(n + 1) + " (" + fieldName(n) + ") at character " +
           std::to_string(field.column) + ": " + problem;
}

}  // namespace

std::string lineUpToText(const LineUp& lineUp) {
    std::string text(kLineUpTextTag);
    const auto add = [&](const std::string& field) {
        text += kFieldSeparator;
        text += field;
    };
    for (const SlotSetUp& slot : lineUp.slots) {
        add(writeSlot(slot));
    }
    for (const SideSetUp& side : lineUp.sides) {
        for (const SideField& field : kSideFields) {
            add(field.prefix + field.write(side));
        }
    }
    add(std::string(modeKey(lineUp.mode)));
    if (anySighting(lineUp.enemySightings)) {
        add(writeSeen(lineUp.enemySightings));
    }
    return text;
}

LineUpTextResult lineUpFromText(std::string_view text) {
    if (text.size() > kMaxLineUpTextLength) {
        return {std::nullopt, "the text is too long to be a line-up (" +
                                  std::to_string(text.size()) + " characters, at most " +
                                  std::to_string(kMaxLineUpTextLength) + ")"};
    }
    const std::size_t first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) {
        return {std::nullopt, "the line is empty"};
    }
    const std::size_t last = text.find_last_not_of(" \t\r\n\v\f");
    const std::vector<Field> fields = splitFields(text.substr(first, last - first + 1), first);

    if (fields[0].text != kLineUpTextTag) {
        return {std::nullopt, "the line does not start with " + std::string(kLineUpTextTag) + "|"};
    }
    LineUp lineUp;
    std::size_t n = 1;
    const auto missing = [&]() -> LineUpTextResult {
        return {std::nullopt, "the line ends after field " + std::to_string(n) + "; field " +
                                  std::to_string(n + 1) + " (" + fieldName(n) + ") is missing"};
    };
    for (SlotSetUp& slot : lineUp.slots) {
        if (n >= fields.size()) {
            return missing();
        }
        if (auto problem = readSlot(fields[n].text, slot); !problem.empty()) {
            return {std::nullopt, failure(n, fields[n], problem)};
        }
        ++n;
    }
    for (SideSetUp& side : lineUp.sides) {
        for (const SideField& field : kSideFields) {
            if (n >= fields.size()) {
                return missing();
            }
            const std::string_view value = fields[n].text;
            if (value.empty() || value.front() != field.prefix) {
                return {std::nullopt,
                        failure(n, fields[n],
                                quotedText(value) + " does not start with " + field.prefix)};
            }
            if (auto problem = field.read(value.substr(1), side); !problem.empty()) {
                return {std::nullopt, failure(n, fields[n], problem)};
            }
            ++n;
        }
    }
    if (n >= fields.size()) {
        return missing();
    }
    const auto mode = modeFromKey(fields[n].text);
    if (!mode) {
        return {std::nullopt, failure(n, fields[n], quotedText(fields[n].text) + " is not a mode")};
    }
    lineUp.mode = *mode;
    if (++n < fields.size() && !fields[n].text.empty() && fields[n].text.front() == kSeenPrefix) {
        if (auto problem = readSeen(fields[n].text.substr(1), lineUp.enemySightings);
            !problem.empty()) {
            return {std::nullopt, failure(n, fields[n], problem)};
        }
        ++n;
    }
    if (n < fields.size()) {
        return {std::nullopt, "field " + std::to_string(n + 1) + " at character " +
                                  std::to_string(fields[n].column) +
                                  ": the line goes on after the mode"};
    }
    return {lineUp, {}};
}

}  // namespace kt
