#include "screen/timeline_words.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

constexpr int kTiana = 482;
constexpr int kEshir = 138;
constexpr int kTablo = 461;
constexpr int kAbellio = 0;

// The four flags select slots A to D of the given side, in that order.
TimelineEffect effect(TimelineEffectKind kind, Side side, std::array<bool, 4> units, float amount) {
    return {kind, side, units, amount};
}

// With all four flags set the words name the whole team instead of listing letters.
constexpr std::array<bool, 4> kTeam = {true, true, true, true};

// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
struct WordsCase {
    const char* name;
    TimelineEntry entry;
    const char* words;
};

std::vector<WordsCase> cases() {
    using enum TimelineEffectKind;
    std::vector<WordsCase> list;

    TimelineEntry skill;
    skill.ticks = 7;
    skill.acting = {SlotId::PB, kTiana, 104.58f};
    skill.next = TimelineUnit{SlotId::EPA, kEshir, 98.47f};
    // 104.58 - 98.47 is 6.11, printed as how far the next unit is behind.
    skill.margin = 104.58f - 98.47f;
    skill.skill = true;
    skill.effects = {effect(Surge, Side::Player, kTeam, 30)};
    list.push_back({"SkillSurge", skill,
                    "tick 7: Tiana's bar 104.58; next was enemy Eshir at 98.47, 6.11 behind; "
                    "Tiana's skill adds 30 to your team"});

    // Ticks and margin keep their defaults, which read as tick 0 and "level"; slot order is then
    // given as the reason. Both states are joined in one phrase.
    TimelineEntry tie;
    tie.acting = {SlotId::EPA, kEshir, 100};
    tie.next = TimelineUnit{SlotId::EPC, kAbellio, 100};
    tie.buffed = true;
    tie.slowed = true;
    list.push_back({"TieBuffedAndSlowed", tie,
                    "tick 0: enemy Eshir's bar 100.00; next was enemy Abellio at 100.00, level, "
                    "slot order decides; acts buffed and slowed"});

    // The skill flag stays unset, so the effects are credited to "this turn" rather than to a
    // skill. Partial masks list their letters: first and third give "A, C".
    TimelineEntry marked;
    marked.ticks = 3;
    marked.acting = {SlotId::PA, kAbellio, 101.5f};
    marked.next = TimelineUnit{SlotId::PB, kTiana, 90};
    marked.margin = 11.5f;
    marked.slowed = true;
    marked.effects = {effect(Surge, Side::Player, {false, true, false, false}, 100),
                      effect(Cut, Side::Enemy, {true, false, true, false}, 10000),
                      effect(Slow, Side::Enemy, {false, false, false, true}, 1)};
    list.push_back({"MarkedByHand", marked,
                    "tick 3: Abellio's bar 101.50; next was Tiana at 90.00, 11.50 behind; acts "
                    "slowed; this turn adds 100 to your B, cuts 10000 from enemy A, C, slows "
                    "enemy D for 1 turn"});

    TimelineEntry tablo;
    tablo.ticks = 12;
    tablo.acting = {SlotId::PC, kTablo, 100.25f};
    tablo.next = TimelineUnit{SlotId::PA, kAbellio, 99};
    tablo.margin = 1.25f;
    tablo.skill = true;
    // Flags A, B and D leave out slot C, the acting unit's own. Effects are worded in list order,
    // and a cut on both sides yields two separate phrases.
    tablo.effects = {effect(Buff, Side::Player, {true, true, false, true}, 1),
                     effect(Cut, Side::Player, kTeam, 10000),
                     effect(Cut, Side::Enemy, kTeam, 10000)};
    list.push_back({"TabloBuffsTheOthers", tablo,
                    "tick 12: Tablo's bar 100.25; next was Abellio at 99.00, 1.25 behind; Tablo's "
                    "skill buffs your A, B, D for 1 turn, cuts 10000 from your team, cuts 10000 "
                    "from the enemy team"});
    return list;
}

class TimelineWordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(TimelineWordsTest, SaysWhyTheUnitGoes) {
    EXPECT_EQ(timelineWords(GetParam().entry), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Entries, TimelineWordsTest, ::testing::ValuesIn(cases()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kt
