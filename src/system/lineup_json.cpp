#include "system/lineup_json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/float_chars.h"
#include "model/number_field_text.h"

namespace kt {

namespace {

class Reader {
  public:
    explicit Reader(std::vector<std::string>& warnings) : warnings_(warnings) {}

    void readBool(const LineUpJson& object, std::string_view path, const char* key, bool& target) {
        const LineUpJson* member = find(object, key);
        if (!member) {
            return;
        }
        if (member->is_boolean()) {
            target = member->get<bool>();
        } else {
            wrongType(path, key, "true or false");
        }
    }

    void readInt(const LineUpJson& object, std::string_view path, const char* key, int& target) {
        const LineUpJson* member = find(object, key);
        if (!member) {
            return;
        }
        if (auto value = wholeNumber(*member)) {
            target = *value;
        } else {
            wrongType(path, key, "a whole number");
        }
    }

    void readFloat(const LineUpJson& object, std::string_view path, const char* key,
                   float& target) {
        const LineUpJson* member = find(object, key);
        if (!member) {
            return;
        }
        // A member that is not a number becomes NaN, so the one isfinite test catches it together
        // with values too large for a float, such as 1e300.
        const float value = member->is_number() ? static_cast<float>(member->get<double>())
                                                : std::numeric_limits<float>::quiet_NaN();
        if (std::isfinite(value)) {
            target = value;
        } else {
            wrongType(path, key, "a number");
        }
    }

    void readString(const LineUpJson& object, std::string_view path, const char* key,
                    std::string& target) {
        const LineUpJson* member = find(object, key);
        if (!member) {
            return;
        }
        if (member->is_string()) {
            target = member->get<std::string>();
        } else {
            wrongType(path, key, "a text");
        }
    }

    // A null, which files written before every slot counted a monster hold for a slot never
    // chosen, reads as the screen's start: the roster's first monster.
    void readMonster(const LineUpJson& object, std::string_view path, RosterIndex& target) {
        const LineUpJson* member = find(object, "monster");
        if (!member || member->is_null()) {
            return;
        }
        if (auto value = wholeNumber(*member)) {
            target = *value;
        } else {
            wrongType(path, "monster", "a roster index or null");
        }
    }

    void readMode(const LineUpJson& object, BattleMode& target) {
        const LineUpJson* member = find(object, "mode");
        if (!member) {
            return;
        }
        // A member that is not text and a text that modeFromKey does not know both end as an empty
        // optional, and so share one warning.
        const auto mode = member->is_string() ? modeFromKey(member->get<std::string>())
                                              : std::optional<BattleMode>{};
        if (mode) {
            target = *mode;
        } else {
            wrongType("", "mode", "\"RTA\" or \"Arena\"");
        }
    }

    // One enemy's sighting: a bar percentage or "first"; null or missing for none.
    void readSighting(const LineUpJson& object, std::string_view path, const char* key,
                      std::optional<BarSighting>& target) {
        const LineUpJson* member = find(object, key);
        if (!member || member->is_null()) {
            return;
        }
        if (member->is_string() && member->get<std::string>() == "first") {
            target = BarSighting::moved();
        } else if (auto value = wholeNumber(*member)) {
            target = BarSighting::bar(*value);
        } else {
            wrongType(path, key, "a bar percentage or \"first\"");
        }
    }

    // An object member, or none when missing; a member that is not an object is reported.
    const LineUpJson* object(const LineUpJson& parent, std::string_view path, const char* key) {
        const LineUpJson* member = find(parent, key);
        if (member && !member->is_object()) {
            wrongType(path, key, "an object");
            return nullptr;
        }
        return member;
    }

  private:
    // The pointer leads into the document. find on a JSON value that is not an object gives end(),
    // hence null.
    static const LineUpJson* find(const LineUpJson& object, const char* key) {
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    static std::optional<int> wholeNumber(const LineUpJson& member) {
        // Unsigned comes first because is_number_integer is true for it as well, and
        // 18446744073709551615 fetched as int64 would turn into -1. With these bounds 2147483647
        // is accepted and 2147483648 refused; 5.0 is floating-point and refused too.
        if (member.is_number_unsigned()) {
            const auto value = member.get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return static_cast<int>(value);
            }
        } else if (member.is_number_integer()) {
            const auto value = member.get<std::int64_t>();
            if (value >= std::numeric_limits<int>::min() &&
                value <= std::numeric_limits<int>::max()) {
                return static_cast<int>(value);
            }
        }
        return std::nullopt;
    }

    void wrongType(std::string_view path, const char* key, const char* expected) {
        std::string field(path);
        // An empty path gives the bare key, as for "mode" at the top level, while the path "sides"
        // puts "sides." in front.
        field += (field.empty() ? "" : ".") + std::string(key);
        warnings_.push_back(field + ": is not " + std::string(expected) +
                            "; the start value is used");
    }

    std::vector<std::string>& warnings_;
};

std::string slotPath(SlotId id) {
    return "slots." + shortTag(id);
}

std::string sidePath(Side side) {
    return "sides." + std::string(sideKey(side));
}

// The double of the float's text in its field, so the file shows 0.1 rather than
// 0.100000001490116, and -0 keeps its sign.
double shortestNumber(float value) {
    const std::string text = numberFieldText(value);
    double number = 0;
    readDecimal(text.data(), text.data() + text.size(), number);
    return number;
}

// The member `key` of `parent` as an object, replacing anything else found there.
LineUpJson& objectMember(LineUpJson& parent, const std::string& key) {
    // A missing key is added as null and then becomes an object. Adding a further member to
    // `parent` can move this one, so the reference must be used before that.
    LineUpJson& member = parent[key];
    if (!member.is_object()) {
        member = LineUpJson::object();
    }
    return member;
}

}  // namespace

LineUpFromJson lineUpFromJson(const LineUpJson& object) {
    LineUpFromJson result;
    Reader read(result.warnings);
    if (const LineUpJson* slots = read.object(object, "", "slots")) {
        for (SlotId id : kAllSlots) {
            const std::string path = slotPath(id);
            const LineUpJson* member = read.object(*slots, "slots", shortTag(id).c_str());
            if (!member) {
                continue;
            }
            SlotSetUp& slot = result.lineUp.slot(id);
            read.readMonster(*member, path, slot.monster);
            read.readString(*member, path, "runeSpeed", slot.runeSpeed);
            read.readBool(*member, path, "swiftSet", slot.swiftSet);
        }
    }
    if (const LineUpJson* sides = read.object(object, "", "sides")) {
        for (Side side : kBothSides) {
            const std::string path = sidePath(side);
            const LineUpJson* member =
                read.object(*sides, "sides", std::string(sideKey(side)).c_str());
            if (!member) {
                continue;
            }
            SideSetUp& settings = result.lineUp.side(side);
            read.readBool(*member, path, "leaderSkill", settings.leaderSkill);
            read.readInt(*member, path, "leaderPercent", settings.leaderPercent);
            read.readInt(*member, path, "tower", settings.towerPercent);
            read.readInt(*member, path, "buffDuration", settings.buffDuration);
            read.readInt(*member, path, "debuffDuration", settings.debuffDuration);
            read.readFloat(*member, path, "surgeValue", settings.surgeValue);
            read.readFloat(*member, path, "purgeValue", settings.purgeValue);
        }
    }
    read.readMode(object, result.lineUp.mode);
    if (const LineUpJson* seen = read.object(object, "", "seen")) {
        for (std::size_t letter = 0; letter < kSlotsPerSide; ++letter) {
            read.readSighting(*seen, "seen", shortTag(slotOf(Side::Enemy, letter)).c_str(),
                              result.lineUp.enemySightings[letter]);
        }
    }
    return result;
}

void writeLineUpJson(const LineUp& lineUp, LineUpJson& object) {
    LineUpJson& slots = objectMember(object, "slots");
    for (SlotId id : kAllSlots) {
        const SlotSetUp& slot = lineUp.slot(id);
        LineUpJson& member = objectMember(slots, shortTag(id));
        member["monster"] = slot.monster;
        member["runeSpeed"] = slot.runeSpeed;
        member["swiftSet"] = slot.swiftSet;
    }
    LineUpJson& sides = objectMember(object, "sides");
    for (Side side : kBothSides) {
        const SideSetUp& settings = lineUp.side(side);
        LineUpJson& member = objectMember(sides, std::string(sideKey(side)));
        member["leaderSkill"] = settings.leaderSkill;
        member["leaderPercent"] = settings.leaderPercent;
        member["tower"] = settings.towerPercent;
        member["buffDuration"] = settings.buffDuration;
        member["debuffDuration"] = settings.debuffDuration;
        member["surgeValue"] = shortestNumber(settings.surgeValue);
        member["purgeValue"] = shortestNumber(settings.purgeValue);
    }
    object["mode"] = std::string(modeKey(lineUp.mode));
    // Written only when something was seen, so a line-up without sightings reads as before.
    const auto& sightings = lineUp.enemySightings;
    if (std::none_of(sightings.begin(), sightings.end(),
                     [](const auto& s) { return s.has_value(); })) {
        object.erase("seen");
        return;
    }
    LineUpJson& seen = object["seen"];
    seen = LineUpJson::object();
    for (std::size_t letter = 0; letter < kSlotsPerSide; ++letter) {
        if (const auto& s = sightings[letter]) {
            const std::string key = shortTag(slotOf(Side::Enemy, letter));
            if (s->movedFirst) {
                seen[key] = "first";
            } else {
                seen[key] = s->percent;
            }
        }
    }
}

}  // namespace kt
