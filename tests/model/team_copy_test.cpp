#include "model/team_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace kt {
namespace {

struct CopyCase {
    const char* text;
    std::int32_t slower;
    std::optional<std::int32_t> copy;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" less " << c.slower;
}

class CopiedRuneSpeedTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopiedRuneSpeedTest, ReadsAWholeNumberAndLowersIt) {
    const CopyCase& c = GetParam();
    EXPECT_EQ(copiedRuneSpeed(c.text, c.slower), c.copy) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopiedRuneSpeedTest,
    ::testing::Values(CopyCase{"100", 1, 99}, CopyCase{"100", 0, 100}, CopyCase{"0", 1, -1},
                      CopyCase{" -5 ", 1, -6}, CopyCase{"2147483647", 0, 2147483647},
                      CopyCase{"-2147483648", 0, INT32_MIN},
                      // The copy itself would leave the 32-bit range.
                      CopyCase{"-2147483648", 1, std::nullopt},
                      CopyCase{"2147483648", 1, std::nullopt}, CopyCase{"12.5", 1, std::nullopt},
                      CopyCase{"abc", 1, std::nullopt}, CopyCase{"", 1, std::nullopt}));

// The player team as four (monster, rune text, swift set) rows, A to D.
using Team = std::array<SlotSetUp, kSlotsPerSide>;
using Speeds = std::array<int, kSlotsPerSide>;

struct TeamCopyCase {
    const char* name;
    Team player;
    Speeds readBefore;
    std::int32_t slower;
    bool copied;
    Speeds read;
};

void PrintTo(const TeamCopyCase& c, std::ostream* os) {
    *os << c.name;
}

class TeamCopyTest : public ::testing::TestWithParam<TeamCopyCase> {};

TEST_P(TeamCopyTest, CopiesMonstersAndSwiftSetsAndReadsRuneSpeedsUpToAnUnreadableText) {
    const TeamCopyCase& c = GetParam();
    const TeamCopy copy = copyPlayerTeam(c.player, c.readBefore, c.slower);
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        EXPECT_EQ(copy.enemy[i].monster, c.player[i].monster) << i;
        EXPECT_EQ(copy.enemy[i].swiftSet, c.player[i].swiftSet) << i;
    }
    EXPECT_EQ(copy.runeSpeedsCopied, c.copied);
    EXPECT_EQ(copy.readRuneSpeeds, c.read);
    if (c.copied) {
        for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
            EXPECT_EQ(copy.enemy[i].runeSpeed, std::to_string(c.read[i])) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TeamCopyTest,
    ::testing::Values(
        TeamCopyCase{"one slower",
                     {{{1, "100", true}, {64, "0", false}, {516, "", true}, {0, "", false}}},
                     {},
                     1,
                     true,
                     {99, -1, 0, 0}},
        TeamCopyCase{"alike", {{{1, "100", false}, {}, {}, {}}}, {}, 0, true, {100, 0, 0, 0}},
        // An empty field reads nothing: its enemy gets the rune speed read last time again.
        TeamCopyCase{"empty fields keep the last read",
                     {{{1, "", false}, {2, "7", false}, {3, "", false}, {4, "", false}}},
                     {{50, 60, 70, 80}},
                     1,
                     true,
                     {50, 6, 70, 80}},
        // The letters before the unreadable text are read, the ones after keep the last read.
        TeamCopyCase{"unreadable text stops the reading",
                     {{{1, "50", false}, {2, "", true}, {3, "fast", true}, {4, "60", false}}},
                     {{1, 2, 3, 4}},
                     0,
                     false,
                     {50, 2, 3, 4}},
        TeamCopyCase{"a copy below the 32-bit range stops it too",
                     {{{1, "10", false}, {2, "-2147483648", false}, {}, {3, "5", false}}},
                     {},
                     1,
                     false,
                     {9, 0, 0, 0}}));

}  // namespace
}  // namespace kt
