#include "model/lineup_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/sample_lineups.h"

namespace kt {
namespace {

using test::monster;
using ::testing::HasSubstr;

// A slot is name/rune with an optional /s, and an empty rune part stays distinct from 0. The
// values sit at awkward spots on purpose of the tests below: 2147483647 is the largest 32-bit rune
// speed, and -5, D-1 and S-10 carry signs. Changing the text shifts the character positions
// expected in the bad-line table.
constexpr const char* kSampleText =
    "KT1|Tiana/120/s|Abellio/-5|Homunculus(Attack)//s|Kai'en/2147483647|Chiwu/98|Feng Yan/0/s|"
    "Zinc/77|Bernard//s|L24|T0|B3|D-1|S25.5|P15|L33|T9|B0|D4|S-10|P0.015|Arena";

TEST(LineUpText, WritesTheDocumentedLine) {
    EXPECT_EQ(lineUpToText(test::sampleLineUp()), kSampleText);
    EXPECT_EQ(lineUpToText(LineUp{}),
              "KT1|Abellio/|Abellio/|Abellio/|Abellio/|Abellio/|Abellio/|Abellio/|Abellio/|"
              "L0|T15|B2|D2|S100|P100|L0|T15|B2|D2|S100|P100|RTA");
}

// An empty name stands for the screen's start: the roster's first monster in that slot.
TEST(LineUpText, AnEmptyNameIsTheRostersFirstMonster) {
    const auto read =
        lineUpFromText("KT1|/|/|/|/|/|/|/|/|L0|T15|B2|D2|S100|P100|L0|T15|B2|D2|S100|P100|RTA");
    ASSERT_TRUE(read.lineUp) << read.error;
    EXPECT_EQ(*read.lineUp, LineUp{});
}

TEST(LineUpText, ReadsBackEveryField) {
    const LineUpTextResult read = lineUpFromText(kSampleText);
    ASSERT_TRUE(read.lineUp) << read.error;
    EXPECT_EQ(*read.lineUp, test::sampleLineUp());

    // Each edit starts from a default line-up, so a field lost in writing or reading shows up
    // under its own name.
    for (const test::FieldEdit& edit : test::everyFieldEdit()) {
        LineUp lineUp;
        edit.apply(lineUp);
        // An edit that changed nothing would pass the round trip even if its field were dropped.
        ASSERT_NE(lineUp, LineUp{}) << edit.field;
        const LineUpTextResult back = lineUpFromText(lineUpToText(lineUp));
        ASSERT_TRUE(back.lineUp) << edit.field << ": " << back.error;
        EXPECT_EQ(*back.lineUp, lineUp) << edit.field;
    }
}

// Only a line-up with something seen of the enemy's bars has the last field.
TEST(LineUpText, WhatWasSeenIsAnOptionalLastField) {
    LineUp lineUp;
    lineUp.enemySightings = {BarSighting::bar(47), BarSighting::moved(), std::nullopt,
                             BarSighting::bar(0)};
    const std::string text = lineUpToText(lineUp);
    EXPECT_THAT(text, ::testing::EndsWith("|RTA|V47,f,,0"));
    const LineUpTextResult back = lineUpFromText(text);
    ASSERT_TRUE(back.lineUp) << back.error;
    EXPECT_EQ(*back.lineUp, lineUp);
}

// L0 stands for the skill being off, so the 30 set here is not written and the side reads back
// with its default percentage.
TEST(LineUpText, LeaderSkillOffCarriesNoPercentage) {
    LineUp lineUp;
    lineUp.side(Side::Enemy).leaderPercent = 30;
    const std::string text = lineUpToText(lineUp);
    EXPECT_THAT(text, HasSubstr("|L0|"));
    EXPECT_EQ(lineUpFromText(text).lineUp->side(Side::Enemy), SideSetUp{});
}

// Text that parses is normalised, so the blanks, plus sign and zeros of the first slot shrink to
// 7. Text that does not parse is written as an empty rune part.
TEST(LineUpText, RuneTextIsWrittenAsTheNumberItCountsFor) {
    LineUp lineUp;
    lineUp.slot(SlotId::PA).runeSpeed = " +007 ";
    lineUp.slot(SlotId::PB).runeSpeed = "fast";  // the field keeps it, the screen counts 0
    EXPECT_THAT(lineUpToText(lineUp), HasSubstr("KT1|Abellio/7|Abellio/|"));
}

// A match covers the whole name: neither the beginning of a name nor a name with a leading blank
// is enough.
TEST(LineUpText, MonsterNamesMatchExactlyThenIgnoringCase) {
    EXPECT_EQ(findMonsterByName("Mei Hou Wang"), monster("Mei Hou Wang"));
    EXPECT_EQ(findMonsterByName("mei HOU wang"), monster("Mei Hou Wang"));
    EXPECT_EQ(findMonsterByName("homunculus(support)"), monster("Homunculus(Support)"));
    EXPECT_FALSE(findMonsterByName("Mei Hou"));
    EXPECT_FALSE(findMonsterByName(" Tiana"));

    const auto read = lineUpFromText(
        "KT1|tIaNa/1|/|/|/|/|/|/|/|L0|T15|B2|D2|S100|P100|L0|T15|B2|D2|S100|P100|RTA");
    ASSERT_TRUE(read.lineUp) << read.error;
    EXPECT_EQ(read.lineUp->slot(SlotId::PA).monster, monster("Tiana"));
}

TEST(LineUpText, BlanksAroundTheLineAreIgnored) {
    const auto read = lineUpFromText(std::string("  ") + kSampleText + " \r\n");
    ASSERT_TRUE(read.lineUp) << read.error;
    EXPECT_EQ(*read.lineUp, test::sampleLineUp());
}

TEST(LineUpText, EveryCutShortLineIsRefused) {
    const std::string full = kSampleText;
    // Length 0 up to one short of the full line covers every proper prefix, including cuts inside
    // a name, a number or the closing mode.
    for (std::size_t length = 0; length < full.size(); ++length) {
        const auto read = lineUpFromText(full.substr(0, length));
        EXPECT_FALSE(read.lineUp) << "cut at " << length;
        EXPECT_FALSE(read.error.empty()) << "cut at " << length;
    }
    EXPECT_EQ(lineUpFromText(full.substr(0, full.find("|L24"))).error,
              "the line ends after field 9; field 10 (player leader percentage (L...)) is "
              "missing");
}

// The first occurrence of find in the sample is replaced, so it has to be specific enough to hit
// the intended field. Bars around a setting, as in |T0|, keep it from matching inside another
// field.
struct BadLine {
    std::string find;     // replaced in the sample line
    std::string replace;  // by this
    std::string error;    // part of the message
};

void PrintTo(const BadLine& bad, std::ostream* out) {
    *out << '"' << bad.replace << '"';
}

class LineUpTextBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(LineUpTextBadLine, SaysWhereItFailed) {
    std::string text = kSampleText;
    const std::size_t at = text.find(GetParam().find);
    // Stops a case whose search text no longer occurs in the sample; replacing at npos would
    // throw.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, GetParam().find.size(), GetParam().replace);
    const LineUpTextResult read = lineUpFromText(text);
    EXPECT_FALSE(read.lineUp);
    EXPECT_THAT(read.error, HasSubstr(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LineUpTextBadLine,
    ::testing::Values(
        BadLine{"KT1|", "KT2|", "does not start with KT1|"},
        BadLine{"Tiana/120/s", "Tiara/120/s",
                "field 2 (player slot A) at character 5: no monster is named \"Tiara\""},
        BadLine{"Abellio/-5", "Abellio/-5.5",
                "field 3 (player slot B) at character 17: the rune speed \"-5.5\""},
        BadLine{"Abellio/-5", "Abellio/ 5", "the rune speed \" 5\" is not a whole number"},
        BadLine{"Abellio/-5", "Abellio", "field 3 (player slot B)"},
        BadLine{"Kai'en/2147483647", "Kai'en/2147483648", "field 5 (player slot D)"},
        BadLine{"Bernard//s", "Bernard//swift", "field 9 (enemy slot D)"},
        BadLine{"Bernard//s", "Bernard//s/", "not name/rune or name/rune/s"},
        BadLine{"|L24|", "|L25|", "field 10 (player leader percentage (L...))"},
        BadLine{"|L24|", "|24|", "\"24\" does not start with L"},
        BadLine{"|T0|", "|T16|", "field 11 (player tower percentage (T...))"},
        BadLine{"|B3|", "|Btwo|", "field 12 (player buff duration (B...))"},
        BadLine{"|D4|", "|D|", "field 19 (enemy debuff duration (D...))"},
        BadLine{"|S-10|", "|S1,5|", "field 20 (enemy surge value (S...))"},
        BadLine{"|P0.015|", "|Pnan|", "field 21 (enemy purge value (P...))"},
        BadLine{"|Arena", "|PvP", "field 22 (the mode (RTA or Arena))"},
        BadLine{"|Arena", "|Arena|", "field 23 at character 164: the line goes on after the mode"},
        BadLine{"|Arena", "|Arena|L0", "the line goes on after the mode"},
        BadLine{"|Arena", "|Arena|V1,2,3", "field 23 (what was seen (V...)) at character 164"},
        BadLine{"|Arena", "|Arena|V,100,,", "\"100\" is neither f (moved first) nor a bar"},
        BadLine{"|Arena", "|Arena|V,first,,", "\"first\" is neither f"},
        BadLine{"|Arena", "|Arena|V,,,|", "field 24 at character 169: the line goes on"}));

TEST(LineUpText, EmptyOrOverlongTextIsRefused) {
    EXPECT_EQ(lineUpFromText(" \n").error, "the line is empty");
    // Blanks at the end are otherwise ignored, so this refusal shows that the length is measured
    // before trimming.
    const std::string huge = kSampleText + std::string(kMaxLineUpTextLength, ' ');
    EXPECT_THAT(lineUpFromText(huge).error, HasSubstr("too long to be a line-up"));
}

}  // namespace
}  // namespace kt
