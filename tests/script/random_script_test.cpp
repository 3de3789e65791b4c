#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "script/script_runner.h"
#include "support/random_script.h"

namespace kt {
namespace {

// Ten thousand random user actions: the script runs to its end, every dump is well-formed and
// the turn counts add up.
TEST(RandomScript, TenThousandLinesRunToTheEndWithConsistentCounts) {
    for (unsigned seed : {1u, 2u}) {
        std::ostringstream out, err;
        ScriptRunner runner({}, out, err);
        std::istringstream in(randomScript(5000, seed));
        ASSERT_EQ(runner.run(in), kScriptOk) << err.str();
        std::istringstream dumps(out.str());
        int count = 0;
        for (std::string line; std::getline(dumps, line); ++count) {
            const auto model = nlohmann::json::parse(line)["model"];
            EXPECT_EQ(model["totalTurnCount"].get<int>(),
                      model["PlayerTurnCount"].get<int>() + model["EnemyTurnCount"].get<int>());
        }
        EXPECT_EQ(count, 100);
    }
}

// A hundred thousand random actions of the run phase, junk values and restarts included.
TEST(RandomScript, AHundredThousandRunPhaseActionsKeepTheTurnCountsConsistent) {
    std::ostringstream out, err;
    ScriptRunner runner({}, out, err);
    std::istringstream in(randomRunScript(100'000, 7));
    ASSERT_EQ(runner.run(in), kScriptOk) << err.str();
    std::istringstream dumps(out.str());
    int count = 0;
    int turns = 0;
    for (std::string line; std::getline(dumps, line); ++count) {
        const auto model = nlohmann::json::parse(line)["model"];
        EXPECT_EQ(model["totalTurnCount"].get<int>(),
                  model["PlayerTurnCount"].get<int>() + model["EnemyTurnCount"].get<int>());
        turns += model["totalTurnCount"].get<int>();
    }
    EXPECT_EQ(count, 1000);
    EXPECT_GT(turns, 0) << "the script must really play turns";
}

}  // namespace
}  // namespace kt
