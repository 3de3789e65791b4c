#pragma once

#include <string>
#include <string_view>

namespace kt {

// Standard base64 (RFC 4648) with padding, on one line.
std::string base64(std::string_view bytes);

}  // namespace kt
