#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace kt {

enum class Link { YoutubeGuide, DiscordInvite, TwitchInvite };
inline constexpr std::size_t kLinkCount = 3;

// The addresses behind the three link buttons, which the browser is asked to open; empty means
// not offered.
struct LinkSettings {
    std::array<std::string, kLinkCount> addresses;
};

}  // namespace kt
