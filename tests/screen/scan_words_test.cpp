#include "screen/scan_words.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

constexpr std::optional<int> kOpen = std::nullopt;

EnemyScan scanOf(std::vector<SpeedSpan> combat, std::vector<SpeedSpan> plain,
                 std::vector<SpeedSpan> swift, std::string reason = {}) {
    EnemyScan scan;
    scan.combat = std::move(combat);
    scan.runePlain = std::move(plain);
    scan.runeSwift = std::move(swift);
    scan.reason = std::move(reason);
    return scan;
}

struct WordsCase {
    const char* name;
    EnemyScan scan;
    const char* words;
    std::optional<int> usePlain;
    std::optional<int> useSwift;
};

class ScanWordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(ScanWordsTest, SaysTheSpeedsAndUsesTheHighestRuneSpeed) {
    const WordsCase& c = GetParam();
    EXPECT_EQ(scanWords(c.scan), c.words);
    EXPECT_EQ(runeToUse(c.scan, false), c.usePlain);
    EXPECT_EQ(runeToUse(c.scan, true), c.useSwift);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanWordsTest,
    ::testing::Values(
        WordsCase{"Ranges", scanOf({{231, 234}}, {{98, 101}}, {{90, 93}}),
                  "combat speed 231–234 · rune 98–101 (or 90–93 with Swift)", 101, 93},
        WordsCase{"SingleSpeeds", scanOf({{99, 99}}, {{47, 47}}, {{48, 48}}),
                  "combat speed 99 · rune 47 (or 48 with Swift)", 47, 48},
        WordsCase{"SeveralSpans", scanOf({{10, 12}, {15, 16}}, {{1, 3}, {6, 7}}, {{2, 4}, {7, 8}}),
                  "combat speed 10–12, 15–16 · rune 1–3, 6–7 (or 2–4, 7–8 with Swift)", 7, 8},
        // Every faster speed moves first too: Use types the least.
        WordsCase{"MovedFirst", scanOf({{301, kOpen}}, {{249, kOpen}}, {{250, kOpen}}),
                  "combat speed 301 or more · rune 249 or more (or 250 or more with Swift)", 249,
                  250},
        WordsCase{"NoRuneWithSwift",
                  scanOf({{60, 62}}, {{0, 2}}, {}, "with Swift, Abellio is above 60–62"),
                  "combat speed 60–62 · rune 0–2 (none with Swift)\nWith Swift, Abellio is above "
                  "60–62",
                  2, std::nullopt},
        WordsCase{"NothingFits", scanOf({}, {}, {}, "no combat speed shows 3 %"),
                  "No speed fits: no combat speed shows 3 %", std::nullopt, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kt
