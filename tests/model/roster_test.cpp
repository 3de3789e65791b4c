#include "model/roster.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kt {
namespace {

TEST(Roster, HoldsFiveHundredThirtyFiveDistinctNamesFromAbellioToZinc) {
    const MonsterRoster& r = roster();
    EXPECT_EQ(r.MonNamesArray.size(), 535u);
    EXPECT_EQ(r.MonNamesArray.front(), "Abellio");
    EXPECT_EQ(r.MonsArray.front(), 99);
    EXPECT_EQ(r.MonNamesArray.back(), "Zinc");
    EXPECT_EQ(r.MonsArray.back(), 98);
    std::set<std::string_view> names(r.MonNamesArray.begin(), r.MonNamesArray.end());
    // A set drops duplicates, so a repeated name would lower this count.
    EXPECT_EQ(names.size(), 535u);
    for (int speed : r.MonsArray) {
        EXPECT_GE(speed, 87);
        EXPECT_LE(speed, 126);
    }
}

// One expected row across the arrays. In these rows skill equals surge plus purge, and including
// is 1 even where all three are 0, as for Ganymede.
struct SkillCase {
    int index;
    const char* name;
    int base;
    float skill, including, surge, surgeCheck, purge, purgeCheck, buff;
};

class SkillRowsTest : public ::testing::TestWithParam<SkillCase> {};

TEST_P(SkillRowsTest, MatchTheTable) {
    const SkillCase& c = GetParam();
    const MonsterRoster& r = roster();
    const auto i = static_cast<std::size_t>(c.index);
    EXPECT_EQ(r.MonNamesArray[i], c.name);
    EXPECT_EQ(r.MonsArray[i], c.base);
    EXPECT_EQ(r.SkillArray[i], c.skill);
    EXPECT_EQ(r.SkillArrayIncluding100PurgeAsPositive[i], c.including);
    EXPECT_EQ(r.SurgeSkillArray[i], c.surge);
    EXPECT_EQ(r.SurgeSkillCheckArray[i], c.surgeCheck);
    EXPECT_EQ(r.PurgeSkillArray[i], c.purge);
    EXPECT_EQ(r.purgeSkillCheckArray[i], c.purgeCheck);
    EXPECT_EQ(r.BuffArray[i], c.buff);
    // The lookup from roster index to skill row is kept apart from the arrays, so its name is
    // compared as well. The assertion must come first because the next line dereferences the
    // optional.
    ASSERT_TRUE(skillMonsterAt(c.index).has_value());
    EXPECT_EQ(skillRow(*skillMonsterAt(c.index)).name, c.name);
}

INSTANTIATE_TEST_SUITE_P(TwelveMonsters, SkillRowsTest,
                         ::testing::Values(SkillCase{44, "Bastet", 99, 25, 1, 25, 1, 0, 0, 1},
                                           SkillCase{52, "Bernard", 111, 34.5f, 1, 34.5f, 1, 0, 0,
                                                     1.3f},
                                           SkillCase{84, "Chiwu", 103, 15, 1, 0, 0, 15, 1, 1},
                                           SkillCase{138, "Eshir", 115, 15, 1, 15, 1, 0, 0, 1.3f},
                                           SkillCase{152, "Frigate", 108, 50, 1, 50, 1, 0, 0, 1},
                                           SkillCase{158, "Ganymede", 113, 0, 1, 0, 0, 0, 0, 1},
                                           SkillCase{241, "Kabilla", 120, 30, 1, 30, 1, 0, 0, 1},
                                           SkillCase{371, "Poseidon", 101, 0, 1, 0, 0, 0, 0, 1},
                                           SkillCase{461, "Tablo", 102, 0, 1, 0, 0, 0, 0, 1},
                                           SkillCase{482, "Tiana", 96, 30, 1, 30, 1, 0, 0, 1},
                                           SkillCase{493, "Triton", 116, 25, 1, 0, 0, 25, 1, 1},
                                           SkillCase{503, "Verdehile", 99, 40, 1, 40, 1, 0, 0, 1}));

TEST(Roster, OnlyTheTwelveHaveSkillsAndEveryOtherBuffFactorIsOne) {
    const MonsterRoster& r = roster();
    int skilled = 0;
    for (std::size_t i = 0; i < kRosterSize; ++i) {
        // The including column is the one that marks a skilled monster. Testing the skill value
        // instead would miss Ganymede, Poseidon and Tablo, whose value is 0.
        if (r.SkillArrayIncluding100PurgeAsPositive[i] != 0) {
            ++skilled;
            continue;
        }
        EXPECT_EQ(r.SkillArray[i] + r.SurgeSkillArray[i] + r.PurgeSkillArray[i], 0) << i;
        EXPECT_EQ(r.BuffArray[i], 1) << i;
    }
    EXPECT_EQ(skilled, 12);
    // Index 0 is a real monster without a skill, while kNoActingUnit stands for no monster at all;
    // both give an empty result.
    EXPECT_FALSE(skillMonsterAt(0).has_value());
    EXPECT_FALSE(skillMonsterAt(kNoActingUnit).has_value());
}

TEST(RuleTables, WholeQuarterBaseSpeeds) {
    for (float b : {80.f, 92.f, 96.f, 100.f, 104.f, 108.f, 112.f, 116.f, 120.f, 140.f}) {
        EXPECT_TRUE(MonsterRoster::isWholeNoBaseSpeed(b)) << b;
    }
    for (float b : {0.f, 99.f, 101.f, 144.f, 76.f}) {
        EXPECT_FALSE(MonsterRoster::isWholeNoBaseSpeed(b)) << b;
    }
    EXPECT_EQ(MonsterRoster::speedLeadArray[4], 24);
    EXPECT_EQ(MonsterRoster::speedTowerArray[15], 15);
    EXPECT_EQ(MonsterRoster::runeSpeedTrialOffsets.front(), -4);
}

}  // namespace
}  // namespace kt
