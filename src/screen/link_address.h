#pragma once

#include <string_view>

namespace kt {

// Whether a link setting can be offered: an absolute http or https address with a host and no
// blanks or control characters. Anything else (empty, relative, another scheme) is not opened.
bool isWebAddress(std::string_view address);

}  // namespace kt
