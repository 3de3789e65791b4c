#pragma once

#include <functional>
#include <string>

namespace kt {

// Why a window cannot be opened here, as a message that names the fix, or an empty string.
// `environment` looks a variable up (nullptr when unset); `platformArgument` says whether the
// command line chooses a platform itself (-platform NAME).
std::string missingDisplayMessage(const std::function<const char*(const char*)>& environment,
                                  bool platformArgument);

}  // namespace kt
