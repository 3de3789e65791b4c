#pragma once

#include <string>

namespace kt {

// The help pages, one topic each, in page order (0 ... 9); the menu lists page 8 first.
std::string helpPageTitle(int page);
std::string helpPageText(int page);

}  // namespace kt
