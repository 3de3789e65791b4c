#include "script/include_place.h"

#include <filesystem>

namespace kt {

IncludePlace placeOfInclude(std::string_view includingFile, std::string_view written) {
    if (written.empty()) {
        return {{}, "expected include FILE"};
    }
    const std::filesystem::path name{written};
    if (name.has_root_path()) {
        return {{}, "an included file is named from the script's folder, not from the root"};
    }
    const std::filesystem::path place =
        (std::filesystem::path{includingFile}.parent_path() / name).lexically_normal();
    const auto first = place.begin();
    if (first == place.end() || *first == "..") {
        return {{}, "the included file is outside the script's folder"};
    }
    return {place.generic_string(), {}};
}

}  // namespace kt
