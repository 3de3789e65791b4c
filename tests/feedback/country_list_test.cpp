/*
 * Pins the table that makeCountryList builds: its length and order, the rows that differ from
 * today's standard, and the form of its codes. The order matters beyond this table, because the
 * form's dropdown offers the countries in the same sequence.
 */
#include "feedback/country.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kt {
namespace {

TEST(CountryList, HoldsTheCountriesInSelectorOrder) {
    const std::vector<Country> list = makeCountryList();
    ASSERT_EQ(list.size(), kCountryCount);
    EXPECT_EQ(list.front(), (Country{"Afghanistan", "AF", "4"}));
    // Fixed positions in the middle catch a row that was added in one place and dropped in
    // another, which the size and both ends would miss.
    EXPECT_EQ(list[48], (Country{"Cook Islands", "CK", "184"}));
    EXPECT_EQ(list[110], (Country{"Republic of Korea (South)", "KR", "410"}));
    EXPECT_EQ(list.back(), (Country{"Zimbabwe", "ZW", "716"}));
}

TEST(CountryList, KeepsTheRowsThatDepartFromTheCurrentStandard) {
    const std::vector<Country> list = makeCountryList();
    const auto find = [&](const std::string& name) {
        // The name must be in the list, because the iterator is dereferenced without comparing it
        // to end().
        return *std::find_if(list.begin(), list.end(),
                             [&](const Country& c) { return c.name == name; });
    };
    EXPECT_EQ(find("France, Metropolitan"), (Country{"France, Metropolitan", "FX", "249"}));
    EXPECT_EQ(find("Netherlands Antilles"), (Country{"Netherlands Antilles", "AN", "530"}));
    // The current ISO 3166 numbers are 729 for Sudan and 231 for Ethiopia; updating these rows
    // would fail here.
    EXPECT_EQ(find("Sudan").iso, "736");
    EXPECT_EQ(find("Ethiopia").iso, "210");
    for (const char* absent : {"Serbia", "Montenegro", "South Sudan", "Antarctica"}) {
        EXPECT_EQ(std::count_if(list.begin(), list.end(),
                                [&](const Country& c) { return c.name == absent; }),
                  0)
            << absent;
    }
}

TEST(CountryList, CodesAreUniqueAndWellFormed) {
    std::set<std::string> codes;
    std::set<std::string> numbers;
    for (const Country& c : makeCountryList()) {
        EXPECT_TRUE(c.code.size() == 2 &&
                    std::all_of(c.code.begin(), c.code.end(),
                                [](char ch) { return ch >= 'A' && ch <= 'Z'; }))
            << c.name;
        // Numbers are stored without leading zeros, so Afghanistan is "4" and not "004".
        EXPECT_TRUE(
            !c.iso.empty() && c.iso[0] != '0' &&
            std::all_of(c.iso.begin(), c.iso.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            << c.name;
        codes.insert(c.code);
        numbers.insert(c.iso);
    }
    // A set drops duplicates, so a full count means that no code occurs twice.
    EXPECT_EQ(codes.size(), kCountryCount);
    EXPECT_EQ(numbers.size(), kCountryCount);
}

}  // namespace
}  // namespace kt
