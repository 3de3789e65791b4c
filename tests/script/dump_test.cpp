#include "script/dump.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "screen/calculator_session.h"
#include "screen/input_handlers.h"

namespace kt {
namespace {

nlohmann::json modelOf(CalculatorSession& session) {
    return nlohmann::json::parse(
        dumpState(session.calculator(), session.tree(), {}, 0, {}, {}))["model"];
}

// The model holds the percentages as picked; the dump shows them as typed until the first
// calculation and as the fractions it uses after, the same on every later calculation.
TEST(Dump, LeaderAndTowerShowPercentagesUntilTheFirstCalculationAndFractionsAfter) {
    CalculatorSession session;
    const nlohmann::json before = modelOf(session);
    EXPECT_EQ(before["TickSize"], 0);
    EXPECT_EQ(before["playerTowerPercentMultiplaier"], 15);
    EXPECT_EQ(before["playerLeaderSkillMulti"], 0);

    session.start();
    SideSettings& player = session.calculator().side(Side::Player);
    player.useLeaderSkill = true;
    player.leaderPercent = 24;
    SideSettings& enemy = session.calculator().side(Side::Enemy);
    enemy.leaderPercent = 30;  // picked, but the enemy's leader skill is off
    for (int calculation = 0; calculation < 2; ++calculation) {
        recalculateSpeeds(session.calculator().context());
        const nlohmann::json after = modelOf(session);
        EXPECT_EQ(after["playerTowerPercentMultiplaier"], 0.15);
        EXPECT_EQ(after["playerLeaderSkillMulti"], 0.24);
        EXPECT_EQ(after["enemyLeaderSkillMulti"], 0);
    }
}

}  // namespace
}  // namespace kt
