#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kt {

// Included files nest at most this deep below the top script.
inline constexpr std::size_t kMaxIncludeDepth = 8;
// One run plays at most this many included files, so that files that each include the next
// many times cannot multiply a small script into an endless one.
inline constexpr std::size_t kMaxIncludesPerRun = 10'000;

// An `include` line's file, named from the top script's folder.
struct IncludePlace {
    std::string path;     // normalised, with '/' between folders
    std::string problem;  // empty when the path may be read
};

// The file that `written` names from the folder of `includingFile` (itself named from the top
// script's folder). The name must be relative and, once normalised, stay inside the top
// script's folder, so that a folder of scripts carries everything it plays.
IncludePlace placeOfInclude(std::string_view includingFile, std::string_view written);

}  // namespace kt
