// Writes generated scripts to a folder, for playing them through two builds of the script driver
// and comparing what they print (scripts/compare-dumps.sh). Three kinds take turns: random lines
// over every control, random run-phase actions, and actions picked from the live screen.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "script/script_runner.h"
#include "support/random_script.h"

namespace {

// Actions that fit the screen at each step, recorded as the script that replays them.
std::string liveScript(std::size_t actions, unsigned seed) {
    std::mt19937 random(seed);
    std::ostringstream out, err;
    kt::ScriptRunner runner({.strict = true}, out, err);
    std::string script;
    for (std::size_t i = 1; i <= actions; ++i) {
        const std::string line =
            i % 100 == 0 ? "dump" : kt::randomLiveAction(runner.session().tree(), random);
        script += line + '\n';
        std::istringstream in(line + '\n');
        runner.run(in);
        out.str({});
    }
    return script;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kt_write_random_scripts FOLDER COUNT\n";
        return 2;
    }
    const std::string folder = argv[1];
    const auto count = std::strtoul(argv[2], nullptr, 10);
    for (unsigned i = 0; i < count; ++i) {
        const unsigned seed = 1000 + i;
        std::string script;
        switch (i % 3) {
            case 0:
                script = kt::randomScript(600, seed);
                break;
            case 1:
                script = kt::randomRunScript(1500, seed);
                break;
            default:
                script = liveScript(800, seed);
        }
        std::ofstream file(folder + "/random_" + std::to_string(i) + ".kts", std::ios::binary);
        file << script;
        if (!file) {
            std::cerr << "kt_write_random_scripts: cannot write into " << folder << '\n';
            return 1;
        }
    }
    return 0;
}
