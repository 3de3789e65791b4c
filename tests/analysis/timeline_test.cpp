#include "analysis/timeline.h"

#include <gtest/gtest.h>

#include <tuple>

#include "simulation/battle_effects.h"

namespace kt {
namespace {

constexpr RosterIndex kPlain = 0;  // Abellio, no skill
constexpr RosterIndex kTiana = 482;
constexpr RosterIndex kBernard = 52;

struct Unit {
    SlotId slot;
    RosterIndex monster;
    float combatSpeed;
};

// Units whose combat speed is their base speed (towers at 0); the other slots stand still.
Battle battleWith(std::initializer_list<Unit> units, bool realTimeArena = true) {
    Battle b;
    for (SideSettings& side : b.sides) {
        side.towerPercent = 0;
    }
    for (const Unit& u : units) {
        b.slot(u.slot).monster = u.monster;
        b.slot(u.slot).baseSpeed = u.combatSpeed;
    }
    b.RTA = realTimeArena;
    updateCombatSpeeds(b);
    return b;
}

// The run phase past its start-up, with the bars as a tick left them.
Battle running(Battle b, std::initializer_list<std::pair<SlotId, float>> bars) {
    b.running = true;
    b.maxCalcCompleted = true;
    for (const auto& [id, bar] : bars) {
        b.slot(id).speedbar = bar;
    }
    return b;
}

// Flattens the entries to turn, slot, ticks and bar, so that a whole list can be compared at once.
std::vector<std::tuple<int, SlotId, int, float>> turns(const Timeline& t) {
    std::vector<std::tuple<int, SlotId, int, float>> out;
    for (const TimelineEntry& e : t.entries) {
        out.emplace_back(e.turn, e.acting.slot, e.ticks, e.acting.bar);
    }
    return out;
}

TEST(TimelineTest, FromSetUpItIsWhatStartGivesThenTheTurnsInOrder) {
    // 3 and 2.25 bar points a tick.
    const Battle b = battleWith({{SlotId::PA, kPlain, 200}, {SlotId::EPA, kPlain, 150}});
    const Timeline t = lookAhead(b, {4, true});
    using T = std::tuple<int, SlotId, int, float>;
    // PA passes 100 after 34 ticks (34 × 3 = 102) while EPA stands at 34 × 2.25 = 76.5, hence the
    // margin of 25.5. PA then restarts from 0 and has 11 × 3 = 33 when EPA acts at tick 45.
    EXPECT_EQ(turns(t), (std::vector<T>{{0, SlotId::PA, 34, 102.0f},
                                        {1, SlotId::EPA, 45, 101.25f},
                                        {2, SlotId::PA, 68, 102.0f},
                                        {3, SlotId::EPA, 90, 101.25f}}));
    ASSERT_TRUE(t.entries[0].next);
    EXPECT_EQ(t.entries[0].next->slot, SlotId::EPA);
    EXPECT_EQ(t.entries[0].next->bar, 76.5f);
    EXPECT_EQ(t.entries[0].margin, 25.5f);
    EXPECT_EQ(t.entries[1].next->slot, SlotId::PA);
    EXPECT_EQ(t.entries[1].next->bar, 33.0f);
    EXPECT_FALSE(t.limitReached);
}

TEST(TimelineTest, ATieGoesToTheEarlierSlotWithAMarginOfZero) {
    const Battle b = battleWith({{SlotId::PB, kPlain, 200}, {SlotId::EPA, kPlain, 200}});
    const Timeline t = lookAhead(b, {4, false});
    EXPECT_EQ(t.entries[0].acting.slot, SlotId::PB);
    EXPECT_EQ(t.entries[0].next->slot, SlotId::EPA);
    EXPECT_EQ(t.entries[0].margin, 0.0f);
    // The enemy unit is still ready after the tick that completes the player unit's turn.
    EXPECT_EQ(t.entries[1].acting.slot, SlotId::EPA);
    EXPECT_EQ(t.entries[1].ticks, 35);
    EXPECT_EQ(t.entries[1].acting.bar, 105.0f);
    // PB's bar was emptied by its turn and has gained one tick of 3, while EPA went from 102 to
    // 105 in that same tick.
    EXPECT_EQ(t.entries[1].next->bar, 3.0f);
}

TEST(TimelineTest, InARunWithNoUnitReadyTheListStartsAtTheFirstPress) {
    const Battle b = running(battleWith({{SlotId::PA, kPlain, 200}}), {{SlotId::PA, 50}});
    const Timeline t = lookAhead(b, {4, true});
    EXPECT_EQ(t.entries[0].turn, 1);
    // 50 + 16 × 3 = 98 is not enough; the 17th tick brings 101. The entry is turn 1, because turn
    // 0 is kept for the start-up run.
    EXPECT_EQ(t.entries[0].ticks, 17);
    EXPECT_EQ(t.entries[0].acting.bar, 101.0f);
}

TEST(TimelineTest, ASkilledUnitPlaysItsSkillOnlyWhenSkillsArePlayed) {
    const Battle b = running(battleWith({{SlotId::PA, kTiana, 200}, {SlotId::PB, kPlain, 100}}),
                             {{SlotId::PA, 100}, {SlotId::PB, 90}});
    const Timeline played = lookAhead(b, {4, true});
    EXPECT_TRUE(played.entries[0].skill);
    ASSERT_EQ(played.entries[0].effects.size(), 1u);
    EXPECT_EQ(
        played.entries[0].effects[0],
        (TimelineEffect{TimelineEffectKind::Surge, Side::Player, {true, true, true, true}, 30}));
    // Tiana's surge puts PB at 120 in the tick that completes her turn.
    EXPECT_EQ(played.entries[1].acting.slot, SlotId::PB);
    EXPECT_EQ(played.entries[1].ticks, 1);
    EXPECT_EQ(played.entries[1].acting.bar, 121.5f);

    const Timeline plain = lookAhead(b, {4, false});
    EXPECT_FALSE(plain.entries[0].skill);
    EXPECT_TRUE(plain.entries[0].effects.empty());
    EXPECT_EQ(plain.entries[1].acting.slot, SlotId::PB);
    // Without the surge PB climbs from 90 at 1.5 a tick: six ticks give 99 and the seventh 100.5.
    EXPECT_EQ(plain.entries[1].ticks, 7);
    EXPECT_EQ(plain.entries[1].acting.bar, 100.5f);
}

TEST(TimelineTest, EffectsMarkedDuringTheCurrentTurnBelongToIt) {
    Battle b = running(battleWith({{SlotId::PA, kPlain, 200}, {SlotId::EPA, kPlain, 100}}),
                       {{SlotId::PA, 100}, {SlotId::EPA, 10}});
    // The switches are asserted because a refused one would leave the effect out and make the
    // later comparison misleading.
    ASSERT_TRUE(switchEffect(b, SlotId::PB, EffectToggle::Surge, true));
    ASSERT_TRUE(switchEffect(b, SlotId::EPA, EffectToggle::Debuff, true));
    ASSERT_TRUE(switchEffect(b, SlotId::EPC, EffectToggle::Purge, true));
    const Timeline t = lookAhead(b, {12, true});
    using enum TimelineEffectKind;
    // The four flags mark the affected units by letter, and a purge is reported as a cut. The last
    // number is the amount for a surge or cut, and a count for the slow.
    EXPECT_EQ(t.entries[0].effects,
              (std::vector<TimelineEffect>{{Surge, Side::Player, {false, true, false, false}, 100},
                                           {Cut, Side::Enemy, {false, false, true, false}, 100},
                                           {Slow, Side::Enemy, {true, false, false, false}, 2}}));
    // From the tick that completes PA's turn, EPA moves at 70.
    const auto epa = std::find_if(t.entries.begin(), t.entries.end(),
                                  [](const auto& e) { return e.acting.slot == SlotId::EPA; });
    ASSERT_NE(epa, t.entries.end());
    EXPECT_TRUE(epa->slowed);
}

TEST(TimelineTest, AUnitActsBuffedAfterItsSidesBuffSkill) {
    const Battle b = running(battleWith({{SlotId::PA, kBernard, 200}, {SlotId::PB, kPlain, 100}}),
                             {{SlotId::PA, 100}, {SlotId::PB, 50}});
    const Timeline t = lookAhead(b, {4, true});
    // The flag describes the unit as it acts. Bernard's own skill takes hold only when his turn
    // completes, so he is still unbuffed in his own entry.
    EXPECT_FALSE(t.entries[0].buffed);
    EXPECT_EQ(t.entries[1].acting.slot, SlotId::PB);
    EXPECT_TRUE(t.entries[1].buffed);
    EXPECT_FALSE(t.entries[1].slowed);
}

TEST(TimelineTest, TheLengthIsKeptBetweenFourAndFifty) {
    const Battle b = battleWith({{SlotId::PA, kPlain, 200}, {SlotId::EPA, kPlain, 150}});
    // Requests below 4 or above 50 are moved to the nearest limit, so 1 gives 4 entries and 99
    // gives 50.
    for (const auto& [asked, given] : {std::pair{1, 4}, {12, 12}, {50, 50}, {99, 50}}) {
        EXPECT_EQ(lookAhead(b, {asked, true}).entries.size(), static_cast<std::size_t>(given))
            << asked;
    }
}

TEST(TimelineTest, WithoutAPositiveSpeedTheStartUpRunNeverEnds) {
    const Timeline t = lookAhead(battleWith({}), {12, true});
    EXPECT_TRUE(t.entries.empty());
    EXPECT_TRUE(t.limitReached);
}

TEST(TimelineTest, TheWholeLookAheadStopsAtTheTickBound) {
    // A unit at combat speed 1 in real-time-arena mode needs 6,667 ticks a turn.
    const Timeline t = lookAhead(battleWith({{SlotId::PA, kPlain, 1}}), {50, true});
    EXPECT_TRUE(t.limitReached);
    ASSERT_FALSE(t.entries.empty());
    EXPECT_LT(t.entries.size(), 50u);
    EXPECT_LE(t.entries.back().ticks, kTimelineTickBound);
    // One more turn would have crossed the bound, which shows that the list was not cut short
    // earlier than necessary.
    EXPECT_GT(t.entries.back().ticks + 6667, kTimelineTickBound);
}

TEST(TimelineTest, ATurnThatEndsWithNoUnitReadyEndsTheList) {
    // A purge leaves every bar at 0 and no unit has a positive speed left.
    Battle b = running(battleWith({}), {{SlotId::PA, 100}});
    const Timeline t = lookAhead(b, {12, true});
    // PA is ready at 100 despite having no speed, so its turn is listed. Completing it empties the
    // bar, and nothing can fill one again.
    ASSERT_EQ(t.entries.size(), 1u);
    EXPECT_TRUE(t.limitReached);
}

TEST(TimelineTest, ATurnInWhichNoBarCanFillEndsTheList) {
    // Enemy A's gain is lost in rounding far below zero; enemy D's bar falls every tick.
    Battle b = battleWith({{SlotId::EPA, kPlain, 533}, {SlotId::EPD, kPlain, -3}});
    b = running(b, {{SlotId::EPA, -1e30f}});
    const Timeline t = lookAhead(b, {12, true});
    EXPECT_TRUE(t.entries.empty());
    EXPECT_TRUE(t.limitReached);
}

}  // namespace
}  // namespace kt
