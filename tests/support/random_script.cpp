#include "support/random_script.h"

#include <array>
#include <random>
#include <vector>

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

}  // namespace kt
