/*
 * Builds timelines by hand, writes them as JSON and reads the result back, so the checks concern
 * names, values and nulls rather than the layout of the text. dumped() does the round trip for the
 * tests of whole entries; the wording of single effects is tested directly on effectText().
 */
#include "script/timeline_dump.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace kt {
namespace {

// Monster indexes whose names the dump has to look up: the first test expects "Tiana" and "Eshir"
// for them.
constexpr int kTiana = 482;
constexpr int kEshir = 138;

// writeTimelineMembers writes members without the braces around them, so the object must be opened
// before the call and closed after it, or the text would not parse.
nlohmann::json dumped(const Timeline& timeline) {
    JsonWriter w;
    w.beginObject();
    writeTimelineMembers(w, timeline);
    w.endObject();
    return nlohmann::json::parse(w.str());
}

TEST(TimelineDumpTest, WritesEachEntryWithItsNextUnitAndEffects) {
    Timeline timeline;
    TimelineEntry first;
    first.turn = 0;
    first.ticks = 7;
    first.acting = {SlotId::PB, kTiana, 104.58f};
    first.next = TimelineUnit{SlotId::EPA, kEshir, 98.47f};
    // The expected margin below repeats this float subtraction, so both sides carry the same
    // rounding; a literal 6.11f need not be equal.
    first.margin = 104.58f - 98.47f;
    first.skill = true;
    first.effects = {{TimelineEffectKind::Surge, Side::Player, {true, true, true, true}, 30}};
    first.buffed = true;
    timeline.entries.push_back(first);

    const nlohmann::json dump = dumped(timeline);
    ASSERT_EQ(dump["timeline"].size(), 1u);
    const nlohmann::json& entry = dump["timeline"][0];
    EXPECT_EQ(entry["turn"], 0);
    EXPECT_EQ(entry["side"], "player");
    EXPECT_EQ(entry["slot"], "B");
    EXPECT_EQ(entry["monster"], "Tiana");
    EXPECT_EQ(entry["ticks"], 7);
    // Read back as a float, because the decimal text need not give the same double as 104.58f
    // widened.
    EXPECT_EQ(entry["bar"].get<float>(), 104.58f);
    EXPECT_EQ(entry["next"]["side"], "enemy");
    EXPECT_EQ(entry["next"]["slot"], "A");
    EXPECT_EQ(entry["next"]["monster"], "Eshir");
    EXPECT_EQ(entry["next"]["bar"].get<float>(), 98.47f);
    EXPECT_EQ(entry["margin"].get<float>(), 104.58f - 98.47f);
    EXPECT_EQ(entry["effects"], nlohmann::json::array({"surge 30 to player team"}));
    EXPECT_EQ(entry["buffed"], true);
    EXPECT_EQ(entry["slowed"], false);
    EXPECT_EQ(dump["timelineLimitReached"], false);
}

TEST(TimelineDumpTest, AnEntryWithoutANextUnitAndACutShortList) {
    Timeline timeline;
    // A default entry has no next unit and no effects. The first must come out as null and the
    // second as an empty array, so a reader finds both members in any case.
    timeline.entries.push_back({});
    timeline.limitReached = true;
    const nlohmann::json dump = dumped(timeline);
    EXPECT_TRUE(dump["timeline"][0]["next"].is_null());
    EXPECT_EQ(dump["timeline"][0]["effects"], nlohmann::json::array());
    EXPECT_EQ(dump["timelineLimitReached"], true);
}

TEST(TimelineDumpTest, EffectTexts) {
    using enum TimelineEffectKind;
    // The four flags stand for slots A to D: with all of them set the text says "team", otherwise
    // it lists the letters. A cut reads "from" where the other kinds read "to", a whole value
    // shows no decimals, and one turn is singular.
    const struct {
        TimelineEffect effect;
        const char* text;
    } cases[] = {
        {{Surge, Side::Player, {true, true, true, true}, 34.5f}, "surge 34.5 to player team"},
        {{Surge, Side::Enemy, {false, true, false, false}, 100}, "surge 100 to enemy B"},
        {{Cut, Side::Enemy, {true, false, true, false}, 15}, "cut 15 from enemy A, C"},
        {{Buff, Side::Player, {true, true, false, true}, 1}, "buff 1 turn to player A, B, D"},
        {{Slow, Side::Enemy, {true, true, true, true}, 2}, "slow 2 turns to enemy team"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(effectText(c.effect), c.text);
    }
}

}  // namespace
}  // namespace kt
