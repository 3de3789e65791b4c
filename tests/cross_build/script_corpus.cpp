// Writes generated scripts into a folder for playing on both builds: random lines with junk,
// random run phases, and live actions picked from the screen as it stands, with the line-up
// verbs mixed in and, in every other live script, one malformed line that ends it.
//   kt_script_corpus FOLDER COUNT
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "model/lineup_text.h"
#include "script/script_runner.h"
#include "support/memory_lineups.h"
#include "support/random_script.h"
#include "support/sample_lineups.h"

namespace {

std::string lineUpVerb(std::mt19937& random) {
    static const char* const kNames[] = {"a", "Team 1", "\xc3\xbc\xe5\x90\x8d", "x y"};
    const std::string name = kNames[random() % std::size(kNames)];
    switch (random() % 4) {
        case 0:
            return "save " + name;
        case 1:
            return "load " + name;
        case 2:
            return "copy";
        default: {
            std::string text = kt::lineUpToText(kt::test::sampleLineUp());
            if (random() % 3 == 0) {
                text.resize(random() % text.size());
            }
            return "paste " + text;
        }
    }
}

// Live actions played as they are picked, so that each fits the screen it meets.
std::string liveScript(unsigned seed, std::size_t actions, bool malformed) {
    std::mt19937 random(seed);
    std::ostringstream out, err;
    kt::test::MemoryLineUpStore lineUps;
    kt::ScriptRunner runner({}, out, err, {}, &lineUps);
    const std::size_t malformedAt = malformed ? 1 + random() % actions : actions + 1;
    std::string script;
    for (std::size_t i = 1; i <= actions; ++i) {
        std::string line;
        if (i == malformedAt) {
            line = kt::randomMalformedLine(runner.session().tree(), random);
        } else if (i % 50 == 0) {
            line = "dump";
        } else if (random() % 15 == 0) {
            line = lineUpVerb(random);
        } else {
            line = kt::randomLiveAction(runner.session().tree(), random);
        }
        script += line + '\n';
        std::istringstream in(line + '\n');
        if (runner.run(in) != kt::kScriptOk && i == malformedAt) {
            break;
        }
    }
    return script + "dump\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kt_script_corpus FOLDER COUNT\n";
        return 2;
    }
    const std::string folder = argv[1];
    const int count = std::atoi(argv[2]);
    for (int i = 0; i < count; ++i) {
        const auto seed = static_cast<unsigned>(i + 1);
        std::string script;
        switch (i % 4) {
            case 0:
                script = kt::randomScript(400, seed);
                break;
            case 1:
                script = kt::randomRunScript(600, seed);
                break;
            default:
                script = liveScript(seed, 300, i % 4 == 3);
                break;
        }
        std::ofstream(folder + "/generated-" + std::to_string(i) + ".kts") << script;
    }
    return 0;
}
