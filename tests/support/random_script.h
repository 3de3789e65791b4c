#pragma once

#include <cstddef>
#include <string>

namespace kt {

// A script of random but well-formed lines over the screen's controls: every kind of command,
// values that include junk text, with a dump every `dumpEvery` lines. The same seed gives the
// same script.
std::string randomScript(std::size_t lines, unsigned seed, std::size_t dumpEvery = 50);

}  // namespace kt
