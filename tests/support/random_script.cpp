#include "support/random_script.h"

#include <array>
#include <random>
#include <vector>

#include "model/roster.h"
#include "screen/screen_definition.h"

namespace kt {

std::string randomScript(std::size_t lines, unsigned seed, std::size_t dumpEvery) {
    const auto screen = buildScreen();
    std::vector<std::string> dropdowns, inputs, toggles, buttons;
    for (const Element* e : screen->tree.namedElements()) {
        switch (e->kind()) {
            case ElementKind::Dropdown:
                // Lists that start empty are filled by searches; picking in them is not fuzzed.
                if (static_cast<const Dropdown*>(e)->options().size() >= 8) {
                    dropdowns.push_back(e->name());
                }
                break;
            case ElementKind::TextInput:
                inputs.push_back(e->name());
                break;
            case ElementKind::Toggle:
                toggles.push_back(e->name());
                break;
            case ElementKind::Button:
                buttons.push_back(e->name());
                break;
            default: {
                // An element that holds exactly one button is clicked through it.
                int held = 0;
                for (const auto& child : e->children()) {
                    held += child->kind() == ElementKind::Button ? 1 : 0;
                }
                if (held == 1) {
                    buttons.push_back(e->name());
                }
            }
        }
    }
    static constexpr std::array<const char*, 16> kTexts = {
        "",           "0",           "120",         "-5",  " 42 ", "12.5", "abc", "-",
        "2147483647", "-2147483648", "99999999999", "1e3", "7",    "0.5",  "Chi", "a"};
    std::mt19937 random(seed);
    auto pick = [&](const auto& list) { return list[random() % list.size()]; };
    std::string script;
    for (std::size_t i = 1; i <= lines; ++i) {
        if (dumpEvery != 0 && i % dumpEvery == 0) {
            script += "dump\n";
            continue;
        }
        switch (random() % 10) {
            case 0:
                script += "select " + pick(dropdowns) + " 0\n";
                break;
            case 1:
                script += "select " + pick(dropdowns) + ' ' + std::to_string(random() % 8) + '\n';
                break;
            case 2:
                script += "type " + pick(inputs) + ' ' + pick(kTexts) + '\n';
                break;
            case 3:
                script += "keys " + pick(inputs) + " 1" + pick(kTexts) + '\n';
                break;
            case 4:
                script += "toggle " + pick(toggles) + (random() % 2 ? " on\n" : " off\n");
                break;
            case 5:
            case 6:
                script += "click " + pick(buttons) + '\n';
                break;
            case 7:
                script += "frame " + std::to_string(random() % 5) + '\n';
                break;
            case 8:
                script += random() % 2 ? "space\n" : "wait 0.1\n";
                break;
            default:
                script += (random() % 2 ? "focus " : "blur ") + pick(inputs) + '\n';
                break;
        }
    }
    return script;
}

std::string randomRunScript(std::size_t lines, unsigned seed, std::size_t dumpEvery) {
    const auto screen = buildScreen();
    std::vector<std::string> toggles, skills, values;
    for (const Element* e : screen->tree.namedElements()) {
        if (e->hasMarker(markers::UntickAllAdvancedToggles)) {
            toggles.push_back(e->name());
        } else if (e->hasMarker(markers::AllSkillsIcons)) {
            skills.push_back(e->name());
        } else if (e->kind() == ElementKind::TextInput && e->parent() != nullptr &&
                   e->parent()->hasMarker(markers::AdvancedSettingObjects)) {
            values.push_back(e->name());
        }
    }
    static constexpr std::array<const char*, 12> kValues = {
        "", "abc", "-", "12,5", "-50", "150", "0.5", "1e3", "-300", "3", "0", " 25 "};
    static constexpr std::array<const char*, 8> kSlots = {
        "PlayerA",      "PlayerB",      "PlayerC",      "PlayerD",
        "EnemyPlayerA", "EnemyPlayerB", "EnemyPlayerC", "EnemyPlayerD"};
    std::mt19937 random(seed);
    auto pick = [&](const auto& list) { return std::string(list[random() % list.size()]); };
    std::string script;
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        // Mostly skill monsters, so that their buttons come up.
        const int monster = random() % 3 == 0 ? static_cast<int>(random() % kRosterSize)
                                              : kSkillRows[random() % kSkillRows.size()].index;
        const std::string lower =
            i < 4 ? "player" + std::string(1, static_cast<char>('A' + i))
                  : "enemyPlayer" + std::string(1, static_cast<char>('A' + i - 4));
        script += "select dropdown" + std::string(kSlots[i]) + ' ' + std::to_string(monster) + '\n';
        script += "type " + lower + "RuneSpeedInput " + std::to_string(random() % 160) + '\n';
    }
    const std::string restart =
        "click RestartButtonReference\nclick StartButtonReference\nframe 120\n";
    script += "click StartButtonReference\nframe 120\nclick HideAdvancedButton\n";
    for (std::size_t i = 1; i <= lines; ++i) {
        if (dumpEvery != 0 && i % dumpEvery == 0) {
            script += "dump\n";
            continue;
        }
        const unsigned roll = random() % 100;
        if (roll < 18) {
            script += "click AddTickButtonReference\n";
        } else if (roll < 32) {
            script += "click AddTurnButtonReference\n";
        } else if (roll < 60) {
            script += "toggle " + pick(toggles) + (random() % 3 ? " on\n" : " off\n");
        } else if (roll < 76) {
            script += "click " + pick(skills) + '\n';
        } else if (roll < 88) {
            script += "type " + pick(values) + ' ' + pick(kValues) + '\n';
        } else if (roll < 92) {
            script += random() % 4 == 0 ? "click HideSimpleButton\n" : "click HideAdvancedButton\n";
        } else if (roll < 97) {
            script += "frame\n";
        } else if (roll < 98) {
            script += "space\n";
        } else {
            script += restart;
        }
    }
    return script;
}

}  // namespace kt
