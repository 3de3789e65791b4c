#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/ranking.h"
#include "analysis/side_predictions.h"
#include "screen/screen_definition.h"
#include "script/script_runner.h"
#include "simulation/battle_effects.h"
#include "simulation/battle_skills.h"
#include "simulation/battle_turns.h"

namespace kt {
namespace {

using enum SlotId;

// The battle played by the rules alone, with the diagnostic lines they returned.
struct OffScreen {
    Battle battle;
    std::vector<std::string> log;
    int skillsPlayed = 0;

    // As the screen starts: every slot counts the monster its selector shows, the roster's
    // first, and the player side's predictions are written.
    OffScreen() {
        for (SlotId id : kAllSlots) {
            battle.slot(id).monster = 0;
            battle.slot(id).baseSpeed = static_cast<float>(roster().MonsArray[0]);
        }
        updateCombatSpeeds(battle);
        const SidePredictions p = predictPlayerSide(battle);
        log.insert(log.end(), p.lines.begin(), p.lines.end());
    }

    // A unit input changed: speeds again and the player side's predictions.
    void unitChanged(SlotId id) {
        updateCombatSpeeds(battle);
        if (sideOf(id) == Side::Player) {
            const SidePredictions p = predictPlayerSide(battle);
            log.insert(log.end(), p.lines.begin(), p.lines.end());
        }
    }
    void monster(SlotId id, int monster) {
        battle.slot(id).monster = monster;
        battle.slot(id).baseSpeed =
            static_cast<float>(roster().MonsArray[static_cast<std::size_t>(monster)]);
        unitChanged(id);
    }
    void rune(SlotId id, float rune) {
        battle.slot(id).runeSpeed = rune;
        unitChanged(id);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            playStartUpFrame(battle);
        }
    }
};

// One user step: the script lines that play it on the screen and the same step off-screen.
struct Step {
    std::string script;
    std::function<void(OffScreen&)> play;
};

std::string skillButton(Side side, SkillMonster monster) {
    const auto screen = buildScreen();
    return screen->controls.side(side).skillElements[static_cast<std::size_t>(monster)]->name();
}

// Start-up, turns, effects, skills and a restart, then a second run.
std::vector<Step> wholeRun() {
    using enum SkillMonster;
    return {
        {"select dropdownPlayerA 482\ntype playerARuneSpeedInput 120\n",
         [](OffScreen& o) { o.monster(PA, 482), o.rune(PA, 120); }},
        {"select dropdownPlayerB 84\ntype playerBRuneSpeedInput 60\n",
         [](OffScreen& o) { o.monster(PB, 84), o.rune(PB, 60); }},
        {"select dropdownEnemyPlayerA 52\ntype enemyPlayerARuneSpeedInput 90\n",
         [](OffScreen& o) { o.monster(EPA, 52), o.rune(EPA, 90); }},
        {"select dropdownEnemyPlayerC 371\ntype enemyPlayerCRuneSpeedInput 70\n",
         [](OffScreen& o) { o.monster(EPC, 371), o.rune(EPC, 70); }},
        {"select dropdownPlayerD 461\n", [](OffScreen& o) { o.monster(PD, 461); }},
        {"click StartButtonReference\nframe 200\n",
         [](OffScreen& o) { startRun(o.battle), o.frames(200); }},
        {"click HideAdvancedButton\n", [](OffScreen&) {}},
        {"click AddTurnButtonReference\n", [](OffScreen& o) { playTurn(o.battle); }},
        {"toggle SurgeATBPlayerB on\ntoggle PlayerCSpeedBuffToggle on\n",
         [](OffScreen& o) {
             switchEffect(o.battle, PB, EffectToggle::Surge, true);
             switchEffect(o.battle, PC, EffectToggle::Buff, true);
         }},
        {"click AddTickButtonReference\n", [](OffScreen& o) { playTick(o.battle); }},
        {"click AddTurnButtonReference\nclick AddTurnButtonReference\n",
         [](OffScreen& o) {
             playTurn(o.battle);
             playTurn(o.battle);
         }},
    };
}

// The skills of every monster on the field, each pressed (a hidden button is refused on the
// screen, as the rule declines a monster that is not acting), then turns between.
std::vector<Step> skillsAndRestart() {
    using enum SkillMonster;
    std::vector<Step> steps;
    for (int round = 0; round < 6; ++round) {
        for (auto [side, monster] : {std::pair{Side::Player, Tiana},
                                     {Side::Player, Chiwu},
                                     {Side::Player, Tablo},
                                     {Side::Enemy, Bernard},
                                     {Side::Enemy, Poseidon}}) {
            steps.push_back(
                {"click " + skillButton(side, monster) + "\n", [side, monster](OffScreen& o) {
                     o.skillsPlayed += playSkill(o.battle, side, monster).played;
                 }});
        }
        steps.push_back(
            {"click AddTurnButtonReference\n", [](OffScreen& o) { playTurn(o.battle); }});
    }
    steps.push_back({"click RestartButtonReference\n", [](OffScreen& o) { restartRun(o.battle); }});
    steps.push_back({"type playerBRuneSpeedInput 75\n", [](OffScreen& o) { o.rune(PB, 75); }});
    steps.push_back(
        {"click StartButtonReference\nframe 150\nclick AddTurnButtonReference\n", [](OffScreen& o) {
             startRun(o.battle);
             o.frames(150);
             playTurn(o.battle);
         }});
    return steps;
}

std::string barKey(SlotId id) {
    const std::string side = sideOf(id) == Side::Player ? "player" : "enemyPlayer";
    return side + letterOf(id) + "Speedbar";
}

TEST(WholeRun, TheRulesAloneMatchTheScreenBarForBarAndLineForLine) {
    std::vector<Step> steps = wholeRun();
    for (Step& step : skillsAndRestart()) {
        steps.push_back(std::move(step));
    }
    std::string script = "dump\n";
    for (const Step& step : steps) {
        script += step.script + "dump\n";
    }
    std::ostringstream out, err;
    ScriptRunner runner({}, out, err);
    std::istringstream in(script);
    ASSERT_EQ(runner.run(in), kScriptOk) << err.str();
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        dumps.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(dumps.size(), steps.size() + 1);

    OffScreen offScreen;
    int turnsSeen = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        offScreen.log.clear();
        steps[i].play(offScreen);
        const nlohmann::json& dump = dumps[i + 1];
        for (SlotId id : kAllSlots) {
            EXPECT_EQ(dump["model"][barKey(id)].get<float>(), offScreen.battle.slot(id).speedbar)
                << "step " << i << ' ' << shortTag(id);
        }
        EXPECT_EQ(dump["model"]["totalTurnCount"].get<int>(), offScreen.battle.totalTurnCount)
            << "step " << i;
        EXPECT_EQ(dump["log"].get<std::vector<std::string>>(), offScreen.log) << "step " << i;
        turnsSeen = std::max(turnsSeen, offScreen.battle.totalTurnCount);
    }
    // The run really went somewhere: turns and skills were played before the restart.
    EXPECT_GT(turnsSeen, 8);
    EXPECT_GE(offScreen.skillsPlayed, 3);
    EXPECT_EQ(offScreen.battle.side(Side::Player).turnCount +
                  offScreen.battle.side(Side::Enemy).turnCount,
              offScreen.battle.totalTurnCount);
}

}  // namespace
}  // namespace kt
