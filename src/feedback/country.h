#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kt {

// A country of the selector: display name, upper-case alpha-2 code, numeric code as decimal
// text without leading zeros.
struct Country {
    std::string name;
    std::string code;
    std::string iso;
    bool operator==(const Country&) const = default;
};

inline constexpr std::size_t kCountryCount = 234;

// The countries in the order the selector offers them.
std::vector<Country> makeCountryList();

}  // namespace kt
