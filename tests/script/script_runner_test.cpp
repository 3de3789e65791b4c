#include "script/script_runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace kt {
namespace {

struct Played {
    int status;
    std::vector<nlohmann::json> dumps;
    std::string err;
};

Played play(const std::string& script, ScriptOptions options = {}) {
    std::ostringstream out, err;
    ScriptRunner runner(options, out, err);
    std::istringstream in(script);
    Played run{runner.run(in), {}, {}};
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        run.dumps.push_back(nlohmann::json::parse(line));
    }
    run.err = err.str();
    return run;
}

struct MalformedCase {
    const char* line;
    const char* message;
};

class MalformedLines : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedLines, StopTheScriptWithStatusTwoNamingTheLine) {
    const Played run = play(std::string("dump\n") + GetParam().line + "\ndump\n");
    EXPECT_EQ(run.status, kScriptMalformed);
    EXPECT_EQ(run.dumps.size(), 1u) << "nothing after the malformed line runs";
    EXPECT_NE(run.err.find("line 2: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedLines,
    ::testing::Values(MalformedCase{"jump", "unknown command jump"},
                      MalformedCase{"click NoSuchControl", "unknown control NoSuchControl"},
                      MalformedCase{"select dropdownPlayerA 535", "outside the options"},
                      MalformedCase{"select dropdownPlayerA x", "expected select"},
                      MalformedCase{"select playerARuneSpeedInput 1", "is not a dropdown"},
                      MalformedCase{"toggle playerASwiftSetCheck maybe", "expected toggle"},
                      MalformedCase{"frame -1", "expected frame"},
                      MalformedCase{"wait soon", "expected wait"},
                      MalformedCase{"dump now", "expected dump"},
                      MalformedCase{"click playerABaseSpeedText", "is not a button"}));

TEST(ScriptRunner, RefusesHiddenAndLockedControlsAndGoesOnUnlessStrict) {
    const std::string script =
        "click RestartButtonReference\n"
        "click StartButtonReference\n"
        "select dropdownPlayerA 3\n"
        "dump\n";
    Played run = play(script);
    EXPECT_EQ(run.status, kScriptOk);
    EXPECT_NE(run.err.find("line 1: refused: RestartButtonReference is hidden"), std::string::npos);
    EXPECT_NE(run.err.find("line 3: refused: dropdownPlayerA is not interactive"),
              std::string::npos);
    ASSERT_EQ(run.dumps.size(), 1u);
    EXPECT_EQ(run.dumps[0]["controls"]["dropdownPlayerA"]["value"], 0);

    run = play(script, {.strict = true});
    EXPECT_EQ(run.status, kScriptRefused);
    EXPECT_TRUE(run.dumps.empty());
}

TEST(ScriptRunner, AClickIsRefusedWhenTheHeldButtonIsHiddenInAShownHolder) {
    std::ostringstream out, err;
    ScriptRunner runner({}, out, err);
    runner.session().screen().controls.startButton->hide();
    std::istringstream in("click StartButtonReference\n");
    EXPECT_EQ(runner.run(in), kScriptOk);
    EXPECT_NE(err.str().find("line 1: refused: StartButtonReference is hidden"), std::string::npos)
        << err.str();
    EXPECT_FALSE(runner.session().calculator().start);
}

TEST(ScriptRunner, TypeKeepsInnerAndTrailingBlanksAndKeysAppendsPerCharacter) {
    const Played run = play(
        "   # comment\n"
        "\n"
        "type playerARuneSpeedInput  12 \n"
        "keys playerBRuneSpeedInput 3ä\n"
        "keys\tplayerDRuneSpeedInput\t77\n"
        "type playerCRuneSpeedInput 5\n"
        "type playerCRuneSpeedInput\n"
        "dump\n");
    ASSERT_EQ(run.status, kScriptOk) << run.err;
    const auto& controls = run.dumps[0]["controls"];
    EXPECT_EQ(controls["playerARuneSpeedInput"]["text"], " 12 ");
    EXPECT_EQ(run.dumps[0]["model"]["playerARuneSpeed"], 12);
    EXPECT_EQ(controls["playerBRuneSpeedInput"]["text"], "3ä");
    EXPECT_EQ(run.dumps[0]["model"]["playerBRuneSpeed"], 3) << "the junk keystroke changed nothing";
    EXPECT_EQ(controls["playerCRuneSpeedInput"]["text"], "");
    EXPECT_EQ(controls["playerDRuneSpeedInput"]["text"], "77") << "a tab is a blank too";
}

TEST(ScriptRunner, DumpNamesEveryMemberAndControlAndDrainsTheLog) {
    const Played run = play("dump\ndump\n");
    ASSERT_EQ(run.dumps.size(), 2u);
    const auto& d = run.dumps[0];
    for (const char* member :
         {"playerABaseSpeed", "enemyPlayerDSpeedbar", "surgeEnemyC", "PATurn", "EPBMonsNamesList",
          "PCChangeToInt", "playerTowerPercentMultiplaier", "PlayerTurnCount", "playertoSwitch",
          "TickSize", "currntMaxBar", "ThisTurnsUnitReferenceValue", "VariableB",
          "MinrequiredCombatSpeedP2", "runeSpeedRequiredP4", "PlayerCombatSpeedSortingList",
          "EnemyCombatSpeedSortingList", "enemyPlayerActivateOnFirstSpeedBuff",
          "dropdownEnemyPlayerSwitchTargetTempSave"}) {
        EXPECT_TRUE(d["model"].contains(member)) << member;
    }
    EXPECT_FALSE(d["model"].contains("EPAChangeToInt"));
    EXPECT_EQ(d["model"]["TickSize"], 0.015);
    for (const char* control : {"dropdownPlayerA", "SurgeATBEnemyPlayerC", "StartButtonReference",
                                "playerTianaSkillReference", "enemyFrigatekillReference",
                                "PSlot4SkillHolder", "p3SmartRuneSpeedRequiremnt",
                                "EnemyAutoBuildButton", "infoPage7", "EasyContactFormReference"}) {
        EXPECT_TRUE(d["controls"].contains(control)) << control;
    }
    EXPECT_EQ(d["controls"]["dropdownPlayerA"]["options"].size(), 535u);
    EXPECT_EQ(d["controls"]["Player1"]["position"].size(), 2u);
    EXPECT_TRUE(run.dumps[1]["log"].empty());
    EXPECT_TRUE(d["opened"].is_array());
}

}  // namespace
}  // namespace kt
