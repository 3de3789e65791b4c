// Next ▶ against the strip: from random line-ups, pressed k times it reaches the turn the strip
// showed at k, skills and all, whatever the strip's length and Skills switch.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/roster.h"
#include "script/script_runner.h"

namespace kt {
namespace {

// Under the address sanitizer every dump costs tens of times more; a tenth of the battles still
// walks every path for memory faults, and the normal build plays them all.
#ifdef __SANITIZE_ADDRESS__
constexpr int kBattles = 30;
#else
constexpr int kBattles = 300;
#endif

struct RandomBattle {
    std::string script;
    int presses = 0;
};

RandomBattle randomBattle(std::mt19937& random) {
    auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    static constexpr std::array<const char*, 8> kSlots = {
        "PlayerA",      "PlayerB",      "PlayerC",      "PlayerD",
        "EnemyPlayerA", "EnemyPlayerB", "EnemyPlayerC", "EnemyPlayerD"};
    static constexpr std::array<const char*, 8> kRuneInputs = {
        "playerA",      "playerB",      "playerC",      "playerD",
        "enemyPlayerA", "enemyPlayerB", "enemyPlayerC", "enemyPlayerD"};
    RandomBattle battle;
    std::string& s = battle.script;
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        // Mostly skill monsters, so that the strip plans skills.
        const int monster = between(0, 2) == 0
                                ? between(0, static_cast<int>(kRosterSize) - 1)
                                : kSkillRows[static_cast<std::size_t>(between(0, 11))].index;
        s += "select dropdown" + std::string(kSlots[i]) + ' ' + std::to_string(monster) + '\n';
        s += "type " + std::string(kRuneInputs[i]) + "RuneSpeedInput " +
             std::to_string(between(0, 140)) + '\n';
    }
    if (between(0, 3) == 0) {
        s += "click HideRTAAndActivateArenaButton\n";
    }
    if (between(0, 4) == 0) {
        s += "toggle TimelinePlaySkillsToggle off\n";
    }
    const int option = between(0, 5) == 0 ? between(0, 46) : 8;  // 12 turns mostly
    s += "select TimelineLengthDropdown " + std::to_string(option) + '\n';
    battle.presses = 4 + option;
    s += "click StartButtonReference\nframe 200\n";
    // Sometimes the run is between turns, or has an effect marked by hand.
    if (between(0, 4) == 0) {
        s += "click AddTickButtonReference\n";
    }
    if (between(0, 4) == 0) {
        s += "click HideAdvancedButton\ntoggle SurgeATB" + std::string(kSlots[between(0, 7)]) +
             " on\n";
    }
    s += "dump\n";
    for (int k = 0; k < battle.presses; ++k) {
        s += "click PlayAsShownButton\ndump\n";
    }
    return battle;
}

// An entry as it stands for the turn it shows, whatever the turns and ticks still to go.
nlohmann::json turnItself(nlohmann::json entry) {
    entry.erase("turn");
    entry.erase("ticks");
    return entry;
}

TEST(PlayAsShown, KPressesReachTheStripsEntryK) {
    std::mt19937 random(26);
    for (int b = 0; b < kBattles; ++b) {
        const RandomBattle battle = randomBattle(random);
        std::ostringstream out, err;
        ScriptRunner runner({}, out, err);
        std::istringstream in(battle.script);
        ASSERT_EQ(runner.run(in), kScriptOk) << err.str();
        std::istringstream lines(out.str());
        std::vector<nlohmann::json> dumps;
        for (std::string line; std::getline(lines, line);) {
            dumps.push_back(nlohmann::json::parse(line));
        }
        ASSERT_EQ(dumps.size(), static_cast<std::size_t>(battle.presses) + 1);
        const nlohmann::json& strip = dumps[0]["timeline"];
        for (const nlohmann::json& shown : strip) {
            const int k = shown["turn"].get<int>();
            if (k == 0) {
                continue;
            }
            ASSERT_LE(k, battle.presses);
            const nlohmann::json& now = dumps[static_cast<std::size_t>(k)]["timeline"];
            ASSERT_FALSE(now.empty()) << "battle " << b << ", press " << k << '\n' << battle.script;
            EXPECT_EQ(now[0]["turn"], 0) << "battle " << b << ", press " << k;
            EXPECT_EQ(turnItself(now[0]), turnItself(shown))
                << "battle " << b << ", press " << k << '\n'
                << battle.script;
        }
    }
}

}  // namespace
}  // namespace kt
