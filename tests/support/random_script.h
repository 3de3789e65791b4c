#pragma once

#include <cstddef>
#include <string>

namespace kt {

// A script of random but well-formed lines over the screen's controls: every kind of command,
// values that include junk text, with a dump every `dumpEvery` lines. The same seed gives the
// same script.
std::string randomScript(std::size_t lines, unsigned seed, std::size_t dumpEvery = 50);

// A random line-up started to its first turn, then `lines` random actions of the run phase:
// ticks, turns, effect toggles, skill buttons, value inputs with junk, the settings view and
// restarts, with a dump every `dumpEvery` lines.
std::string randomRunScript(std::size_t lines, unsigned seed, std::size_t dumpEvery = 100);

}  // namespace kt
