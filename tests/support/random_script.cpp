#include "support/random_script.h"

#include <array>
#include <random>
#include <vector>

#include "model/roster.h"
#include "screen/screen_definition.h"

namespace kt {

// A dump takes the place of an action, so the script has exactly `lines` lines: 100 lines with a
// dump every 50 give 98 actions and 2 dumps. A `dumpEvery` of 0 gives no dumps and also keeps the
// remainder below from dividing by zero.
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
                // With two or more buttons inside, a click on the holder would not say which one
                // is meant.
                if (held == 1) {
                    buttons.push_back(e->name());
                }
            }
        }
    }
    // Mixes valid numbers with the limits of a 32-bit int, a number beyond them, surrounding
    // spaces, an exponent and plain words.
    static constexpr std::array<const char*, 16> kTexts = {
        "",           "0",           "120",         "-5",  " 42 ", "12.5", "abc", "-",
        "2147483647", "-2147483648", "99999999999", "1e3", "7",    "0.5",  "Chi", "a"};
    // The standard fixes the number sequence of mt19937 for a given seed. Its distributions are
    // not fixed in that way, so plain remainders are used instead.
    std::mt19937 random(seed);
    // The list must not be empty, as the remainder by a size of 0 is undefined.
    auto pick = [&](const auto& list) { return list[random() % list.size()]; };
    std::string script;
    for (std::size_t i = 1; i <= lines; ++i) {
        if (dumpEvery != 0 && i % dumpEvery == 0) {
            script += "dump\n";
            continue;
        }
        // Selecting and clicking have two of the ten cases each, and the other six kinds of case
        // have one.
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
                // The leading 1 makes sure that there is at least one key even when the picked
                // text is empty.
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
        const auto roll = static_cast<unsigned>(random() % 100);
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

namespace {

// Returns a reference into the list, which must therefore outlive the result and must not be
// empty.
template <typename List>
const auto& pickFrom(const List& list, std::mt19937& random) {
    return list[random() % list.size()];
}

// The last two entries hold control bytes and bytes above 0x7f. None of the texts has a line
// break, which would split a command in two.
constexpr std::array<const char*, 14> kJunkTexts = {"",
                                                    "0",
                                                    "120",
                                                    "-5",
                                                    " 42 ",
                                                    "12.5",
                                                    "abc",
                                                    "2147483647",
                                                    "99999999999",
                                                    "1e3",
                                                    "0.5",
                                                    "Chi",
                                                    "\xc3\xa4\xf0\x9f\x98\x80",
                                                    "\x1b[31m\x07"};

}  // namespace

std::string randomLiveAction(const ElementTree& tree, std::mt19937& random) {
    std::vector<const Element*> dropdowns, inputs, toggles, buttons;
    for (const Element* e : tree.namedElements()) {
        if (!e->visible()) {
            continue;
        }
        switch (e->kind()) {
            case ElementKind::Dropdown: {
                const auto* d = static_cast<const Dropdown*>(e);
                if (d->interactive() && !d->options().empty()) {
                    dropdowns.push_back(e);
                }
                break;
            }
            case ElementKind::TextInput:
                inputs.push_back(e);
                break;
            case ElementKind::Toggle:
                if (static_cast<const Toggle*>(e)->interactive()) {
                    toggles.push_back(e);
                }
                break;
            case ElementKind::Button:
                if (static_cast<const Button*>(e)->interactive()) {
                    buttons.push_back(e);
                }
                break;
            default: {
                // A holder of exactly one button is clicked through it, when that one is shown.
                const Element* held = nullptr;
                int count = 0;
                for (const auto& child : e->children()) {
                    if (child->kind() == ElementKind::Button) {
                        held = child.get();
                        ++count;
                    }
                }
                if (count == 1 && held->visible()) {
                    buttons.push_back(e);
                }
            }
        }
    }
    const auto roll = static_cast<unsigned>(random() % 100);
    if (roll < 12 && !dropdowns.empty()) {
        const auto* d = static_cast<const Dropdown*>(pickFrom(dropdowns, random));
        return "select " + d->name() + ' ' + std::to_string(random() % d->options().size());
    }
    if (roll < 24 && !inputs.empty()) {
        return "type " + pickFrom(inputs, random)->name() + ' ' + pickFrom(kJunkTexts, random);
    }
    if (roll < 30 && !inputs.empty()) {
        // Now and then far more keys than any field takes.
        const std::string keys = random() % 20 == 0 ? std::string(400, '9') : "1";
        return "keys " + pickFrom(inputs, random)->name() + ' ' + keys +
               pickFrom(kJunkTexts, random);
    }
    if (roll < 42 && !toggles.empty()) {
        return "toggle " + pickFrom(toggles, random)->name() + (random() % 2 ? " on" : " off");
    }
    if (roll < 70 && !buttons.empty()) {
        return "click " + pickFrom(buttons, random)->name();
    }
    if (roll < 78 && !inputs.empty()) {
        return (random() % 2 ? "focus " : "blur ") + pickFrom(inputs, random)->name();
    }
    if (roll < 88) {
        return "frame " + std::to_string(random() % 40);
    }
    if (roll < 93) {
        return "space";
    }
    static constexpr std::array<const char*, 5> kWaits = {"0.05", "0.2", "1e-50", "0", "3"};
    return std::string("wait ") + pickFrom(kWaits, random);
}

// Takes hidden controls too, because these lines must be refused for their form and not for what
// is on view. The tree needs at least one dropdown, text input, toggle and label, as each list is
// picked from without a check for emptiness.
std::string randomMalformedLine(const ElementTree& tree, std::mt19937& random) {
    std::vector<std::string> dropdowns, inputs, toggles, labels;
    for (const Element* e : tree.namedElements()) {
        switch (e->kind()) {
            case ElementKind::Dropdown:
                dropdowns.push_back(e->name());
                break;
            case ElementKind::TextInput:
                inputs.push_back(e->name());
                break;
            case ElementKind::Toggle:
                toggles.push_back(e->name());
                break;
            case ElementKind::Label:
                labels.push_back(e->name());
                break;
            default:
                break;
        }
    }
    // Stray bytes that keep a line one line: anything but the line break and the carriage return.
    std::string junk;
    // Adds zero to three bytes of any value. A line break or carriage return is replaced by an
    // escape byte, so the result stays one line for the script reader.
    for (unsigned n = random() % 4; n > 0; --n) {
        char c = static_cast<char>(random() % 256);
        junk += c == '\n' || c == '\r' ? '\x1b' : c;
    }
    // Picked on every call, even for the cases that do not use it, so the later draws do not
    // depend on which case comes up.
    const auto* d = tree.findAs<Dropdown>(pickFrom(dropdowns, random));
    switch (random() % 12) {
        case 0:
            return "jump" + junk;
        case 1:
            return "click NoSuch" + junk + "Control";
        case 2:
            return "select " + pickFrom(inputs, random) + " 0";
        case 3:
            // The first index outside the list or up to two beyond it: with 8 options this asks
            // for 8, 9 or 10.
            return "select " + d->name() + ' ' + std::to_string(d->options().size() + random() % 3);
        case 4:
            return "select " + d->name() + " x" + junk;
        case 5:
            return "toggle " + pickFrom(toggles, random) + " maybe";
        case 6:
            return "frame " + std::string(random() % 2 ? "-1" : "10000001");
        case 7:
            return "wait " + std::string(random() % 2 ? "-1" : "soon") + junk;
        case 8:
            return "dump now";
        case 9:
            // The control exists but is a label; the cases for select and blur likewise name a
            // real control of the wrong kind.
            return "click " + pickFrom(labels, random);
        case 10:
            return "blur " + pickFrom(toggles, random);
        default:
            // Begins with an escape byte, so the first word is no known command even when the junk
            // is empty.
            return "\x1b[2J" + junk;
    }
}

}  // namespace kt
