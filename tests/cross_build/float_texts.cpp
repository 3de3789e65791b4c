// Prints every number text of the screen over a sweep of float bit patterns, one line each: the
// native and the WebAssembly builds must print the same lines.
#include <cstdint>
#include <cstdio>
#include <string>

#include "support/float_sweep.h"
#include "support/float_text_line.h"

int main() {
    std::string out;
    for (std::uint32_t bits : kt::floatSweep(64)) {
        out += kt::floatTextLine(bits);
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
