#include "analysis/speed_scan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "analysis/tune_ranges.h"
#include "simulation/battle_effects.h"
#include "simulation/battle_turns.h"

namespace kt {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A unit entered by its base and rune speed; the monster only names it.
struct Entered {
    float base = 0;
    int rune = 0;
};

// Player slot A as unit 1 at exactly `unit1Speed`, the other units standing still unless
// given; the enemy side has no tower bonus, so the scanned enemy's combat speed is its base
// plus its runes.
Battle battleWith(bool arena, int unit1Speed, SlotId scanned, float scannedBase,
                  std::optional<std::pair<SlotId, int>> otherEnemy = std::nullopt) {
    Battle b;
    b.RTA = !arena;
    b.slot(SlotId::PA).runeSpeed = static_cast<float>(unit1Speed);
    b.slot(scanned).baseSpeed = scannedBase;
    b.slot(scanned).runeSpeed = 10;
    if (otherEnemy) {
        b.slot(otherEnemy->first).runeSpeed = static_cast<float>(otherEnemy->second);
    }
    b.side(Side::Enemy).towerPercent = 0;
    updateCombatSpeeds(b);
    return b;
}

}  // namespace

void PrintTo(const SpeedSpan& s, std::ostream* os) {
    *os << "[" << s.lo << ", " << (s.hi ? std::to_string(*s.hi) : std::string("open")) << "]";
}

namespace {

constexpr std::optional<int> kOpen = std::nullopt;
using Spans = std::vector<SpeedSpan>;

struct ScanCase {
    const char* name;
    Battle battle;
    SlotId scanned;
    BarSighting seen;
    Spans combat;
    Spans runePlain;
    Spans runeSwift;
    const char* reason;  // a part of it; empty when everything fits
};

class SpeedScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SpeedScanTest, FindsTheSpeedsThatShowTheSighting) {
    const ScanCase& c = GetParam();
    Battle b = c.battle;
    b.enemySightings[letterIndex(c.scanned)] = c.seen;
    const std::vector<EnemyScan> scans = scanEnemySpeeds(b);
    ASSERT_EQ(scans.size(), 1u);
    const EnemyScan& scan = scans[0];
    EXPECT_EQ(scan.slot, c.scanned);
    EXPECT_EQ(scan.seen, c.seen);
    EXPECT_EQ(scan.combat, c.combat);
    EXPECT_EQ(scan.runePlain, c.runePlain);
    EXPECT_EQ(scan.runeSwift, c.runeSwift);
    if (std::string(c.reason).empty()) {
        EXPECT_THAT(scan.reason, IsEmpty());
    } else {
        EXPECT_THAT(scan.reason, HasSubstr(c.reason));
    }
}

// Arena mode with unit 1 at 300 takes 5 ticks (21 a tick); an enemy gains 0.35 % per point of
// combat speed by then, so 100 fills exactly 35 %. Base speed 52 has a whole quarter outside
// the table of whole quarters, so a swift set costs one point: combat speed = 51 + rune speed.
// Real-time-arena mode with unit 1 at 200 takes 34 ticks (3 a tick): 100 fills exactly 51 %.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedScanTest,
    ::testing::Values(
        ScanCase{"ArenaBarExactlyAtItsLowerBound",
                 battleWith(true, 300, SlotId::EPB, 52),
                 SlotId::EPB,
                 BarSighting::bar(35),
                 {{100, 102}},
                 {{48, 50}},
                 {{49, 51}},
                 ""},
        ScanCase{"ArenaBarJustBelowABound",
                 battleWith(true, 300, SlotId::EPB, 52),
                 SlotId::EPB,
                 BarSighting::bar(34),
                 {{98, 99}},
                 {{46, 47}},
                 {{47, 48}},
                 ""},
        ScanCase{"ArenaEmptyBarWithNoMonster",
                 battleWith(true, 300, SlotId::EPC, 0),
                 SlotId::EPC,
                 BarSighting::bar(0),
                 {{0, 2}},
                 {{0, 2}},
                 {{1, 3}},
                 ""},
        ScanCase{"ArenaFullestWaitingBar",
                 battleWith(true, 300, SlotId::EPB, 52),
                 SlotId::EPB,
                 BarSighting::bar(99),
                 {{283, 285}},
                 {{231, 233}},
                 {{232, 234}},
                 ""},
        ScanCase{"ArenaMovedFirstNeedsMoreThanATieWithUnitOne",
                 battleWith(true, 300, SlotId::EPA, 52),
                 SlotId::EPA,
                 BarSighting::moved(),
                 {{301, kOpen}},
                 {{249, kOpen}},
                 {{250, kOpen}},
                 ""},
        ScanCase{"ArenaAnotherEnemyMovingFirstDelaysUnitOne",
                 battleWith(true, 300, SlotId::EPB, 52, std::pair{SlotId::EPA, 1600}),
                 SlotId::EPB,
                 BarSighting::bar(42),
                 {{100, 102}},
                 {{48, 50}},
                 {{49, 51}},
                 ""},
        ScanCase{"RealTimeArenaBarExactlyAtItsLowerBound",
                 battleWith(false, 200, SlotId::EPD, 52),
                 SlotId::EPD,
                 BarSighting::bar(51),
                 {{100, 101}},
                 {{48, 49}},
                 {{49, 50}},
                 ""},
        ScanCase{"RealTimeArenaSingleSpeed",
                 battleWith(false, 200, SlotId::EPD, 52),
                 SlotId::EPD,
                 BarSighting::bar(50),
                 {{99, 99}},
                 {{47, 47}},
                 {{48, 48}},
                 ""},
        ScanCase{"RealTimeArenaMovedFirst",
                 battleWith(false, 200, SlotId::EPD, 52),
                 SlotId::EPD,
                 BarSighting::moved(),
                 {{201, kOpen}},
                 {{149, kOpen}},
                 {{150, kOpen}},
                 ""},
        // Unit 1 at 50 takes 134 ticks: each point of speed fills about 2 %.
        ScanCase{"RealTimeArenaBarNoSpeedShows",
                 battleWith(false, 50, SlotId::EPB, 52),
                 SlotId::EPB,
                 BarSighting::bar(3),
                 {},
                 {},
                 {},
                 "no combat speed shows 3 %: 1 fills 2.01 %, 2 fills 4.02 %"},
        ScanCase{"MonsterTooFastForTheBar",
                 battleWith(true, 300, SlotId::EPB, 90),
                 SlotId::EPB,
                 BarSighting::bar(10),
                 {{29, 31}},
                 {},
                 {},
                 "without Swift, Abellio is at combat speed 90 with rune speed 0, above 29-31; "
                 "with Swift, Abellio is at combat speed 113 with rune speed 23"},
        ScanCase{"PercentOutsideTheBar",
                 battleWith(true, 300, SlotId::EPB, 52),
                 SlotId::EPB,
                 BarSighting::bar(100),
                 {},
                 {},
                 {},
                 "a bar is seen as a whole percentage from 0 to 99"},
        ScanCase{"UnitOneStandingStill",
                 battleWith(true, 0, SlotId::EPB, 52),
                 SlotId::EPB,
                 BarSighting::bar(10),
                 {},
                 {},
                 {},
                 "has no combat speed, so it never moves"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SpeedScanSightingsTest, NothingWithoutASighting) {
    EXPECT_THAT(scanEnemySpeeds(battleWith(true, 300, SlotId::EPB, 52)), IsEmpty());
}

// A rune speed typed as large as a field allows makes a combat speed past every whole number:
// the scan still answers, for a bar and for a first move.
TEST(SpeedScanSightingsTest, AnswersWhenAUnitIsFasterThanAnyWholeNumber) {
    for (const BarSighting seen : {BarSighting::bar(0), BarSighting::moved()}) {
        Battle b = battleWith(true, std::numeric_limits<int>::max(), SlotId::EPB, 52);
        b.enemySightings[1] = seen;
        const std::vector<EnemyScan> scans = scanEnemySpeeds(b);
        ASSERT_EQ(scans.size(), 1u);
        EXPECT_TRUE(!scans[0].combat.empty() || !scans[0].reason.empty());
    }
}

TEST(SpeedScanSightingsTest, EachSightingIsScannedInSlotOrder) {
    Battle b = battleWith(true, 300, SlotId::EPB, 52);
    b.enemySightings[3] = BarSighting::moved();
    b.enemySightings[1] = BarSighting::bar(35);
    const std::vector<EnemyScan> scans = scanEnemySpeeds(b);
    ASSERT_EQ(scans.size(), 2u);
    EXPECT_EQ(scans[0].slot, SlotId::EPB);
    EXPECT_EQ(scans[0].combat, (Spans{{100, 102}}));
    EXPECT_EQ(scans[1].slot, SlotId::EPD);
    EXPECT_EQ(scans[1].combat, (Spans{{301, kOpen}}));
}

// --- Every reported speed checked by playing the fight ---

struct Played {
    bool reached = false;  // unit 1 took its first turn, or the enemy moved before it
    bool moved = false;    // the enemy moved before unit 1
    float bar = 0;         // the enemy's bar at unit 1's first turn
};

// The fight from the start with the enemy at exactly `combat`, up to unit 1's first turn.
Played playWith(const Battle& battle, SlotId enemy, int combat) {
    Battle b = battle;
    restartRun(b);
    UnitSlot& unit = b.slot(enemy);
    unit.baseSpeed = 0;
    unit.swiftSet = false;
    unit.runeSpeed = static_cast<float>(combat);
    updateCombatSpeeds(b);
    EXPECT_EQ(unit.combatSpeed, static_cast<float>(combat));
    const SlotId unit1 = rankedPlayerSlots(b)[0];
    startRun(b);
    int ticks = 0;
    while (playStartUpFrame(b)) {
        if (++ticks > kMaxTicksPerTurn) {
            return {};
        }
    }
    std::optional<SlotId> acting = whoseTurn(b);
    while (acting != unit1) {
        if (acting == enemy) {
            return {true, true, 0};
        }
        const TurnOutcome turn = playTurn(b);
        ticks += turn.ticks;
        if (turn.stalled || ticks > kMaxTicksPerTurn) {
            return {};
        }
        acting = turn.acting;
    }
    return {true, false, b.slot(enemy).speedbar};
}

bool shows(const Played& p, int percent) {
    return p.reached && !p.moved && p.bar >= static_cast<float>(percent) &&
           p.bar < static_cast<float>(percent + 1);
}

bool inSpans(const Spans& spans, float speed) {
    return std::any_of(spans.begin(), spans.end(), [&](const SpeedSpan& s) {
        return speed >= static_cast<float>(s.lo) && (!s.hi || speed <= static_cast<float>(*s.hi));
    });
}

float combatTyped(const Battle& battle, SlotId slot, int rune, bool swift) {
    Battle b = battle;
    b.slot(slot).runeSpeed = static_cast<float>(rune);
    b.slot(slot).swiftSet = swift;
    updateCombatSpeeds(b);
    return b.slot(slot).combatSpeed;
}

Battle randomBattle(std::mt19937& rng) {
    const auto below = [&](unsigned n) { return static_cast<int>(rng() % n); };
    Battle b;
    b.RTA = below(3) != 0;
    for (SlotId id : kAllSlots) {
        UnitSlot& u = b.slot(id);
        u.monster = below(static_cast<unsigned>(kRosterSize));
        u.baseSpeed = static_cast<float>(roster().MonsArray[static_cast<std::size_t>(u.monster)]);
        u.runeSpeed = static_cast<float>(below(sideOf(id) == Side::Player ? 180 : 120));
        u.swiftSet = below(2) == 0;
    }
    for (SideSettings& side : b.sides) {
        side.towerPercent = static_cast<float>(below(16));
        side.useLeaderSkill = below(3) != 0;
        side.leaderPercent =
            static_cast<float>(MonsterRoster::speedLeadArray[static_cast<std::size_t>(below(8))]);
    }
    updateCombatSpeeds(b);
    // Mostly what the enemies as entered would show, sometimes any sighting at all.
    for (SlotId enemy : slotsOf(Side::Enemy)) {
        const int pick = below(6);
        auto& seen = b.enemySightings[letterIndex(enemy)];
        if (pick == 0) {
            continue;
        }
        if (pick == 1) {
            seen = BarSighting::moved();
        } else if (pick == 2) {
            seen = BarSighting::bar(below(100));
        } else {
            const Played p = playWith(b, enemy, static_cast<int>(b.slot(enemy).combatSpeed));
            seen = p.moved ? BarSighting::moved()
                           : BarSighting::bar(std::clamp(static_cast<int>(p.bar), 0, 99));
        }
    }
    return b;
}

void checkCombat(const Battle& b, const EnemyScan& scan) {
    const SlotId e = scan.slot;
    if (scan.seen.movedFirst) {
        for (const SpeedSpan& s : scan.combat) {
            EXPECT_TRUE(playWith(b, e, s.lo).moved) << s.lo;
            EXPECT_TRUE(playWith(b, e, s.lo + 37).moved) << s.lo + 37;
            if (s.lo > 0) {
                EXPECT_FALSE(playWith(b, e, s.lo - 1).moved) << s.lo - 1;
            }
        }
        return;
    }
    const int p = scan.seen.percent;
    if (scan.combat.empty()) {
        // Nothing up to a speed faster than every unit shows it.
        float fastest = 0;
        for (const UnitSlot& u : b.slots) {
            fastest = std::max(fastest, u.combatSpeed);
        }
        for (int c = 0; c <= static_cast<int>(fastest) + 1; ++c) {
            EXPECT_FALSE(shows(playWith(b, e, c), p)) << c;
        }
        return;
    }
    for (const SpeedSpan& s : scan.combat) {
        ASSERT_TRUE(s.hi);
        for (int c = s.lo; c <= *s.hi; ++c) {
            EXPECT_TRUE(shows(playWith(b, e, c), p)) << c;
        }
        if (s.lo > 0) {
            EXPECT_FALSE(shows(playWith(b, e, s.lo - 1), p)) << s.lo - 1;
        }
        EXPECT_FALSE(shows(playWith(b, e, *s.hi + 1), p)) << *s.hi + 1;
    }
}

void checkRunes(const Battle& b, const EnemyScan& scan, bool swift) {
    const Spans& runes = swift ? scan.runeSwift : scan.runePlain;
    const int least = swift ? static_cast<int>(std::ceil(b.slot(scan.slot).baseSpeed * 0.25f)) : 0;
    for (const SpeedSpan& s : runes) {
        const int top = s.hi ? *s.hi : s.lo + 20;
        for (int r = s.lo; r <= top; ++r) {
            EXPECT_TRUE(inSpans(scan.combat, combatTyped(b, scan.slot, r, swift))) << r;
        }
        if (s.lo > least) {
            EXPECT_FALSE(inSpans(scan.combat, combatTyped(b, scan.slot, s.lo - 1, swift)));
        }
        if (s.hi) {
            EXPECT_FALSE(inSpans(scan.combat, combatTyped(b, scan.slot, *s.hi + 1, swift)));
        }
    }
    if (runes.empty() && !scan.combat.empty()) {
        EXPECT_FALSE(inSpans(scan.combat, combatTyped(b, scan.slot, least, swift)));
        EXPECT_THAT(scan.reason, HasSubstr(swift ? "with Swift" : "without Swift"));
    }
}

TEST(SpeedScanPropertyTest, ReportedSpeedsShowTheSightingAndTheirNeighboursDoNot) {
    std::mt19937 rng(29);
    for (int n = 0; n < 2000; ++n) {
        const Battle b = randomBattle(rng);
        for (const EnemyScan& scan : scanEnemySpeeds(b)) {
            SCOPED_TRACE("battle " + std::to_string(n) + " slot " + shortTag(scan.slot));
            if (scan.combat.empty()) {
                EXPECT_THAT(scan.reason, ::testing::Not(IsEmpty()));
                EXPECT_THAT(scan.runePlain, IsEmpty());
                EXPECT_THAT(scan.runeSwift, IsEmpty());
            }
            checkCombat(b, scan);
            checkRunes(b, scan, false);
            checkRunes(b, scan, true);
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace kt
