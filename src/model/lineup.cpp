#include "model/lineup.h"

#include <algorithm>

#include "model/number_text.h"
#include "model/quoted_text.h"

namespace kt {

namespace {

using namespace std::string_view_literals;

// Gives the path that opens a warning, such as "slots.PA.monster".
std::string slotField(SlotId id, std::string_view member) {
    return "slots." + shortTag(id) + "." + std::string(member);
}

std::string sideField(Side side, std::string_view member) {
    return "sides." + std::string(sideKey(side)) + "." + std::string(member);
}

// A range of code points, as the first and last UTF-8 sequence of the same length.
struct CodePoints {
    std::string_view first;
    std::string_view last;
};

// C0 and DEL, and C1 (U+0080 to U+009F), which some terminals take as the start of a sequence.
constexpr CodePoints kControlCharacters[] = {
    {"\x00"sv, "\x1f"sv}, {"\x7f"sv, "\x7f"sv}, {"\xc2\x80"sv, "\xc2\x9f"sv}};
// The bidirectional controls: the Arabic letter mark, the left-to-right and right-to-left marks,
// the embeddings and overrides, and the isolates. They make a name show other than it reads.
constexpr CodePoints kDirectionMarks[] = {{"\xd8\x9c"sv, "\xd8\x9c"sv},
                                          {"\xe2\x80\x8e"sv, "\xe2\x80\x8f"sv},
                                          {"\xe2\x80\xaa"sv, "\xe2\x80\xae"sv},
                                          {"\xe2\x81\xa6"sv, "\xe2\x81\xa9"sv}};

template <std::size_t N>
bool holdsAny(std::string_view text, const CodePoints (&ranges)[N]) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (const CodePoints& range : ranges) {
            const std::string_view here = text.substr(i, range.first.size());
            if (here.size() == range.first.size() && here >= range.first && here <= range.last) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool isOfferedLeaderPercent(int percent) {
    const auto& table = MonsterRoster::speedLeadArray;
    return std::find(table.begin(), table.end(), percent) != table.end();
}

std::string_view sideKey(Side side) {
    return side == Side::Player ? "player" : "enemy";
}

std::string_view modeKey(BattleMode mode) {
    return mode == BattleMode::RealTimeArena ? "RTA" : "Arena";
}

std::optional<BattleMode> modeFromKey(std::string_view key) {
    // Compares with modeKey's own output, so both directions share one spelling. The match is
    // exact: "arena" finds nothing. A new mode must be added to this list to be found.
    for (BattleMode mode : {BattleMode::RealTimeArena, BattleMode::Arena}) {
        if (key == modeKey(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}

CheckedLineUp checkedForScreen(const LineUp& lineUp) {
    CheckedLineUp checked{lineUp, {}};
    const LineUp start;
    for (SlotId id : kAllSlots) {
        SlotSetUp& slot = checked.lineUp.slot(id);
        if (slot.monster < 0 || slot.monster >= static_cast<int>(kRosterSize)) {
            const std::string first(kRosterEntries.front().name);
            checked.warnings.push_back(slotField(id, "monster") + ": " +
                                       std::to_string(slot.monster) +
                                       " is not in the roster; the slot keeps " + first);
            slot.monster = start.slot(id).monster;
        }
        if (!slot.runeSpeed.empty() && !parseInt32(slot.runeSpeed)) {
            checked.warnings.push_back(slotField(id, "runeSpeed") + ": " +
                                       quotedText(slot.runeSpeed) +
                                       " is not a whole number; the rune speed stays 0");
        }
    }
    for (Side side : kBothSides) {
        SideSetUp& settings = checked.lineUp.side(side);
        if (!isOfferedLeaderPercent(settings.leaderPercent)) {
            checked.warnings.push_back(sideField(side, "leaderPercent") + ": " +
                                       std::to_string(settings.leaderPercent) +
                                       " % is not offered; the leader selector keeps " +
                                       std::to_string(start.side(side).leaderPercent) + " %");
            settings.leaderPercent = start.side(side).leaderPercent;
        }
        if (settings.towerPercent < 0 || settings.towerPercent > kMaxTowerPercent) {
            checked.warnings.push_back(
                sideField(side, "tower") + ": " + std::to_string(settings.towerPercent) +
                " % is outside 0 to " + std::to_string(kMaxTowerPercent) + "; the tower keeps " +
                std::to_string(start.side(side).towerPercent) + " %");
            settings.towerPercent = start.side(side).towerPercent;
        }
    }
    for (std::size_t letter = 0; letter < kSlotsPerSide; ++letter) {
        auto& seen = checked.lineUp.enemySightings[letter];
        if (seen && !seen->movedFirst &&
            (seen->percent < 0 || seen->percent > kHighestSeenPercent)) {
            checked.warnings.push_back("seen." + shortTag(slotOf(Side::Enemy, letter)) + ": " +
                                       std::to_string(seen->percent) +
                                       " % is outside 0 to 99; nothing seen is kept");
            seen.reset();
        }
    }
    return checked;
}

std::string lineUpNameProblem(std::string_view name) {
    if (name.empty()) {
        return "a line-up needs a name";
    }
    if (name.front() == ' ' || name.back() == ' ') {
        return "a line-up name cannot begin or end with a blank";
    }
    if (holdsAny(name, kControlCharacters)) {
        return "a line-up name cannot hold control characters";
    }
    if (holdsAny(name, kDirectionMarks)) {
        return "a line-up name cannot hold marks that change the direction of its text";
    }
    std::size_t characters = 0;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Counts characters, not bytes: UTF-8 continuation bytes are 10xxxxxx.
        if ((byte & 0xc0) != 0x80) {
            ++characters;
        }
    }
    if (characters > kMaxLineUpNameLength) {
        return "a line-up name has at most " + std::to_string(kMaxLineUpNameLength) + " characters";
    }
    return {};
}

}  // namespace kt
