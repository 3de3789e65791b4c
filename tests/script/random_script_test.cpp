#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <random>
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

// How many generated actions or lines a test plays: a fixed budget, larger in CI's long run.
std::size_t budget(std::size_t normal) {
    const char* set = std::getenv("KT_GENERATED_LINES");
    return set != nullptr ? std::strtoull(set, nullptr, 10) : normal;
}

// What holds of every dump, whatever was played before it.
void expectSoundDump(const std::string& line) {
    const auto dump = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(dump.is_discarded()) << "not JSON: " << line.substr(0, 200);
    for (const char* member : {"model", "controls", "log", "logDropped", "warnings", "opened"}) {
        ASSERT_TRUE(dump.contains(member)) << member;
    }
    const auto& model = dump["model"];
    EXPECT_EQ(model["totalTurnCount"].get<int>(),
              model["PlayerTurnCount"].get<int>() + model["EnemyTurnCount"].get<int>());
    EXPECT_LE(dump["log"].size(), Log::kMaxKeptLines);
    const auto text = dump["controls"]["playerARuneSpeedInput"]["text"].get<std::string>();
    EXPECT_LE(text.size(), 32u * 4) << "a number field holds at most 32 characters";
    expectSpeedLabelsMatchTheModel(dump, 0);
}

// Actions picked from what the screen shows at each step: none is refused, the run ends with
// status 0, every dump is sound, and the recorded script replays to the same dumps.
TEST(LiveRandomScript, ActionsThatFitTheScreenAreNeverRefusedAndReplayAlike) {
    int runningDumps = 0;
    for (unsigned seed : {11u, 12u, 13u}) {
        std::mt19937 random(seed);
        std::ostringstream out, err;
        ScriptRunner runner({.strict = true}, out, err);
        std::string script;
        const std::size_t actions = budget(3'000);
        for (std::size_t i = 1; i <= actions; ++i) {
            const std::string line =
                i % 100 == 0 ? "dump" : randomLiveAction(runner.session().tree(), random);
            script += line + '\n';
            std::istringstream in(line + '\n');
            ASSERT_EQ(runner.run(in), kScriptOk)
                << "seed " << seed << ", action " << i << ": " << line << '\n'
                << err.str();
        }
        std::istringstream dumps(out.str());
        for (std::string line; std::getline(dumps, line);) {
            expectSoundDump(line);
            runningDumps += nlohmann::json::parse(line)["model"]["start"] == true ? 1 : 0;
        }
        std::ostringstream replayed, replayErr;
        ScriptRunner replay({.strict = true}, replayed, replayErr);
        std::istringstream in(script);
        EXPECT_EQ(replay.run(in), kScriptOk) << replayErr.str();
        EXPECT_EQ(replayed.str(), out.str()) << "seed " << seed;
    }
    EXPECT_GT(runningDumps, 0) << "the actions must reach the run phase too";
}

// Every generated malformed line stops the script with status 2 and names its line, strict or
// not, and its echo carries no control character to the terminal.
TEST(MalformedLineGenerator, EveryLineExitsTwoNamingItsLine) {
    std::mt19937 random(5);
    // A malformed line changes nothing, so one screen of each kind serves every line.
    std::ostringstream out, err;
    ScriptRunner plain({}, out, err);
    ScriptRunner strict({.strict = true}, out, err);
    const std::size_t lines = budget(1'000);
    for (std::size_t i = 0; i < lines; ++i) {
        ScriptRunner& runner = i % 2 == 0 ? plain : strict;
        out.str({});
        err.str({});
        const std::string line = randomMalformedLine(runner.session().tree(), random);
        std::istringstream in("# first\n" + line + "\ndump\n");
        ASSERT_EQ(runner.run(in), kScriptMalformed) << line << '\n' << err.str();
        const std::string message = err.str();
        EXPECT_EQ(message.rfind("line 2: ", 0), 0u) << message;
        EXPECT_TRUE(out.str().empty()) << "nothing after it runs";
        for (char c : message.substr(0, message.size() - 1)) {
            ASSERT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\t') << message;
        }
    }
}

TEST(MalformedLineGenerator, StrictStillExitsThreeOnARefusal) {
    std::ostringstream out, err;
    ScriptRunner runner({.strict = true}, out, err);
    std::istringstream in("click RestartButtonReference\njump\n");
    EXPECT_EQ(runner.run(in), kScriptRefused) << err.str();
}

}  // namespace
}  // namespace kt
