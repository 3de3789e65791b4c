#pragma once

#include <cstddef>
#include <random>
#include <string>

#include "platform/element_tree.h"

namespace kt {

// A script of random but well-formed lines over the screen's controls: every kind of command,
// values that include junk text, with a dump every `dumpEvery` lines. The same seed gives the
// same script.
std::string randomScript(std::size_t lines, unsigned seed, std::size_t dumpEvery = 50);

// A random line-up started to its first turn, then `lines` random actions of the run phase:
// ticks, turns, effect toggles, skill buttons, value inputs with junk, the settings view and
// restarts, with a dump every `dumpEvery` lines.
std::string randomRunScript(std::size_t lines, unsigned seed, std::size_t dumpEvery = 100);

// One random action that fits the screen as it stands now: it acts only on controls that are
// visible and, for dropdowns, interactive, so the script driver refuses none of them. Texts
// include junk and, rarely, long runs of keys.
std::string randomLiveAction(const ElementTree& tree, std::mt19937& random);

// One line that is malformed however the screen stands: an unknown command or control, a control
// of the wrong kind, an option outside a dropdown, a malformed number or extra words, with stray
// control characters and bytes mixed in.
std::string randomMalformedLine(const ElementTree& tree, std::mt19937& random);

}  // namespace kt
