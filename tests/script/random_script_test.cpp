#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "model/number_text.h"
#include "script/script_runner.h"
#include "support/random_script.h"

namespace kt {
namespace {

// Every base and combat speed label shows the model's value.
void expectSpeedLabelsMatchTheModel(const nlohmann::json& dump, int number) {
    for (const char* slot : {"playerA", "playerB", "playerC", "playerD", "enemyPlayerA",
                             "enemyPlayerB", "enemyPlayerC", "enemyPlayerD"}) {
        for (const char* speed : {"BaseSpeed", "CombatSpeed"}) {
            const std::string member = std::string(slot) + speed;
            const auto& value = dump["model"][member];
            ASSERT_TRUE(value.is_number()) << member;
            EXPECT_EQ(dump["controls"][member + "Text"]["text"].get<std::string>(),
                      formatWhole(value.get<float>()))
                << member << " at dump " << number;
        }
    }
}

// Ten thousand random user actions: the script runs to its end, every dump is well-formed, the
// turn counts add up and every speed label shows its model value.
TEST(RandomScript, TenThousandLinesRunToTheEndWithConsistentCounts) {
    for (unsigned seed : {1u, 2u}) {
        std::ostringstream out, err;
        ScriptRunner runner({}, out, err);
        std::istringstream in(randomScript(5000, seed));
        ASSERT_EQ(runner.run(in), kScriptOk) << err.str();
        std::istringstream dumps(out.str());
        int count = 0;
        for (std::string line; std::getline(dumps, line); ++count) {
            const auto dump = nlohmann::json::parse(line);
            const auto& model = dump["model"];
            EXPECT_EQ(model["totalTurnCount"].get<int>(),
                      model["PlayerTurnCount"].get<int>() + model["EnemyTurnCount"].get<int>());
            expectSpeedLabelsMatchTheModel(dump, count);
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
        const auto dump = nlohmann::json::parse(line);
        const auto& model = dump["model"];
        EXPECT_EQ(model["totalTurnCount"].get<int>(),
                  model["PlayerTurnCount"].get<int>() + model["EnemyTurnCount"].get<int>());
        turns += model["totalTurnCount"].get<int>();
        expectSpeedLabelsMatchTheModel(dump, count);
    }
    EXPECT_EQ(count, 1000);
    EXPECT_GT(turns, 0) << "the script must really play turns";
}

}  // namespace
}  // namespace kt
