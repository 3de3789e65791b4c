#include "screen/name_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> search(std::string_view text) {
    return namesContaining(text, roster().MonNamesArray);
}

TEST(NameSearchTest, MatchesAreOrdinalCaseSensitiveSubstringsInRosterOrder) {
    EXPECT_THAT(search("Abi"), ElementsAre("Abigail"));
    EXPECT_THAT(search("Chi"), ElementsAre("Chichi", "Chilling", "Chiwu"));
    // Lower-case "chi" finds Chichi through its second syllable, while Chilling and Chiwu drop
    // out.
    EXPECT_THAT(search("chi"), ElementsAre("Chichi", "Orochi", "Woochi"));
    EXPECT_THAT(search("oo"), ElementsAre("Sisroo", "Woochi", "Woonhak", "Woonsa", "Woosa"));
    EXPECT_THAT(search("zzz"), IsEmpty());
    EXPECT_THAT(search("ABI"), IsEmpty());
}

TEST(NameSearchTest, ALowerCaseLetterSkipsNamesWhoseOnlyOneIsTheCapitalInitial) {
    const auto found = search("a");
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), "Abigail");
    // Abellio is roster entry 0, so a search that ignored case would put it first.
    EXPECT_THAT(found, ::testing::Not(::testing::Contains("Abellio")));
    EXPECT_THAT(found, ::testing::Each(::testing::HasSubstr("a")));
}

// A text with no match in its case finds the names that have it in any case, and says so.
TEST(NameSearchTest, CaseIsIgnoredOnlyWhenTheTypedCaseFindsNothing) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
        bool caseIgnored;
    };
    const Case cases[] = {
        {"chi", {"Chichi", "Orochi", "Woochi"}, false},
        {"tiana", {"Tiana"}, true},
        {"ABI", {"Abigail", "Kabilla"}, true},
        {"zzz", {}, false},
    };
    for (const Case& c : cases) {
        const NameMatches found = findNames(c.text, roster().MonNamesArray);
        EXPECT_EQ(found.names, c.names) << c.text;
        EXPECT_EQ(found.caseIgnored, c.caseIgnored) << c.text;
    }
}

TEST(NameSearchTest, PositionOfNameIsTheRosterIndex) {
    EXPECT_EQ(positionOfName("Abellio", roster().MonNamesArray), 0);
    EXPECT_EQ(positionOfName("Woonhak", roster().MonNamesArray), 516);
    // An unknown spelling gives no position instead of a usable index such as 0, which is Abellio.
    EXPECT_EQ(positionOfName("woonhak", roster().MonNamesArray), std::nullopt);
}

}  // namespace
}  // namespace kt
