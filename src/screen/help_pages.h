#pragma once

#include <string>

namespace kt {

// The help pages, one topic each, in page order (0 ... 7).
std::string helpPageTitle(int page);
std::string helpPageText(int page);

}  // namespace kt
