// Coverage-guided fuzzing of the script runner: any bytes as a script. A run must end with one of
// the driver's statuses, every dump must be one line, and nothing may crash or leak.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "script/script_runner.h"

namespace {

// More than this many frames in all: legal, but it spends the fuzzing budget on waiting rather
// than on finding faults.
constexpr long kMaxFrames = 20'000;

bool asksForManyFrames(const std::string& script) {
    long frames = 0;
    for (auto at = script.find("frame"); at != std::string::npos;
         at = script.find("frame", at + 1)) {
        std::size_t i = at + 5;
        while (i < script.size() && (script[i] == ' ' || script[i] == '\t' || script[i] == '+')) {
            ++i;
        }
        long count = 1;
        if (i < script.size() && script[i] >= '0' && script[i] <= '9') {
            count = 0;
            for (; i < script.size() && script[i] >= '0' && script[i] <= '9'; ++i) {
                count = std::min(count * 10 + (script[i] - '0'), kMaxFrames + 1);
            }
        }
        frames += count;
        if (frames > kMaxFrames) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    if (asksForManyFrames(script)) {
        return -1;
    }
    std::ostringstream out, err;
    kt::ScriptRunner runner({.strict = size % 2 == 1}, out, err);
    std::istringstream in(script);
    const int status = runner.run(in);
    if (status != kt::kScriptOk && status != kt::kScriptMalformed && status != kt::kScriptRefused) {
        std::abort();
    }
    const std::string dumps = out.str();
    if (!dumps.empty() && dumps.back() != '\n') {
        std::abort();
    }
    return 0;
}
