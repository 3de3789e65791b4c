#pragma once

#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace kt {

// Why the value of a command-line option that names a folder cannot be used, or empty when it
// can. An empty value would mean the current folder, and one that starts with "-" is most often
// the next option, taken for the value because the folder was left out.
inline std::string folderOptionProblem(std::string_view option, std::string_view value) {
    if (value.empty()) {
        return std::string(option) + " needs a folder, not an empty text";
    }
    if (value.front() == '-') {
        const std::string shown = escapeControls(value);
        return std::string(option) + " needs a folder, and " + shown +
               " looks like an option (write ./" + shown + " for a folder of that name)";
    }
    return {};
}

}  // namespace kt
