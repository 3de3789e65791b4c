#include <array>
#include <stdexcept>
#include <string>

#include "kelto_ticks.h"
#include "screen/handler_table.h"

namespace kt {

namespace {

// A name pattern per side; '%' stands for the slot letter.
struct SlotFamily {
    const char* player;
    const char* enemy;
    void (KeltoTicks::*action)(SlotId);
};

struct SlotToggleFamily {
    const char* player;
    const char* enemy;
    void (KeltoTicks::*action)(SlotId, bool);
};

struct SideFamily {
    const char* player;
    const char* enemy;
    void (KeltoTicks::*action)(Side);
};

struct SideToggleFamily {
    const char* player;
    const char* enemy;
    void (KeltoTicks::*action)(Side, bool);
};

constexpr std::array kSlotFamilies = {
    SlotFamily{"HandleInputDataPlayer%", "HandleInputDataEnemyPlayer%",
               &KeltoTicks::HandleInputData},
    SlotFamily{"player%RuneSpeedInputFunction", "enemyPlayer%RuneSpeedInputFunction",
               &KeltoTicks::RuneSpeedInputFunction},
    SlotFamily{"ArrangePlayer%SlotManualInjectTarget", "ArrangeEnemyPlayer%SlotManualInjectTarget",
               &KeltoTicks::SlotManualInjectTarget},
    SlotFamily{"searchButtonP%", "searchButtonEP%", &KeltoTicks::searchButton},
    SlotFamily{"MonSearchP%", "MonSearchEP%", &KeltoTicks::MonSearch},
    SlotFamily{"MonSearchInjectP%", "MonSearchInjectEP%", &KeltoTicks::MonSearchInject},
    SlotFamily{"MonSearchClearP%", "MonSearchClearEP%", &KeltoTicks::MonSearchClear},
    SlotFamily{"turnOffSearchBoxP%", "turnOffSearchBoxEP%", &KeltoTicks::turnOffSearchBox},
};

constexpr std::array kSlotToggleFamilies = {
    SlotToggleFamily{"SwiftCheckP%", "SwiftCheckEP%", &KeltoTicks::SwiftCheck},
    SlotToggleFamily{"ATBSurgeP%", "ATBSurgeEP%", &KeltoTicks::ATBSurge},
    SlotToggleFamily{"ATBPurgeP%", "ATBPurgeEP%", &KeltoTicks::ATBPurge},
    SlotToggleFamily{"SpeedBuffP%", "SpeedBuffEP%", &KeltoTicks::SpeedBuff},
    SlotToggleFamily{"SpeedDebuffP%", "SpeedDebuffEP%", &KeltoTicks::SpeedDebuff},
};

constexpr std::array kSideFamilies = {
    SideFamily{"PlayerLeaderSkillInputToggle", "EnemyPlayerLeaderSkillInputToggle",
               &KeltoTicks::LeaderSkillInputToggle},
    SideFamily{"PlayerTowerSpeedInputToggle", "EnemyPlayerTowerSpeedInputToggle",
               &KeltoTicks::TowerSpeedInputToggle},
    SideFamily{"playerATBSurgeInputFunction", "enemyATBSurgeInputFunction",
               &KeltoTicks::ATBSurgeInputFunction},
    SideFamily{"playerATBPurgeInputFunction", "enemyATBPurgeInputFunction",
               &KeltoTicks::ATBPurgeInputFunction},
    SideFamily{"playerSpeedBuffInput", "enemyPlayerSpeedBuffInput", &KeltoTicks::SpeedBuffInput},
    SideFamily{"playerSpeedDebuffInput", "enemyPlayerSpeedDebuffInput",
               &KeltoTicks::SpeedDebuffInput},
    SideFamily{"PlayerCombatTextRefresh", "EnemyPlayerCombatTextRefresh",
               &KeltoTicks::CombatTextRefresh},
    SideFamily{"PlayerBaseSpeedTextRefresh", "EnemyPlayerBaseSpeedTextRefresh",
               &KeltoTicks::BaseSpeedTextRefresh},
    SideFamily{"PlayerATBTextRefresh", "EnemyPlayerATBTextRefresh", &KeltoTicks::ATBTextRefresh},
    SideFamily{"PlayerSwitchInjectBack", "EnemySwitchInjectBack", &KeltoTicks::SwitchInjectBack},
    SideFamily{"ArrangePlayerSlots", "ArrangeEnemySlots", &KeltoTicks::ArrangeSlots},
};

constexpr std::array kSideToggleFamilies = {
    SideToggleFamily{"PlayeSpeedLeadCheck", "EnemyPlayeSpeedLeadCheck",
                     &KeltoTicks::SpeedLeadCheck},
    SideToggleFamily{"ArrangePlayerSlotsManualyClicks", "ArrangeEnemySlotsManualyClicks",
                     &KeltoTicks::ArrangeSlotsManualyClicks},
};

struct ScreenAction {
    const char* name;
    void (KeltoTicks::*action)();
};

constexpr std::array kScreenActions = {
    ScreenAction{"StartCalc", &KeltoTicks::StartCalc},
    ScreenAction{"RestartCalc", &KeltoTicks::RestartCalc},
    ScreenAction{"ManualTicks", &KeltoTicks::ManualTicks},
    ScreenAction{"ManualTurns", &KeltoTicks::ManualTurns},
    ScreenAction{"AdvancedSettings", &KeltoTicks::AdvancedSettings},
    ScreenAction{"SimpleSettings", &KeltoTicks::SimpleSettings},
    ScreenAction{"RTASwitchToArena", &KeltoTicks::RTASwitchToArena},
    ScreenAction{"ArenaSwitchToRTA", &KeltoTicks::ArenaSwitchToRTA},
    ScreenAction{"EnemyAutoBuild", &KeltoTicks::EnemyAutoBuild},
    ScreenAction{"EnemyAutoBuildType2", &KeltoTicks::EnemyAutoBuildType2},
    ScreenAction{"InfoPageMainFunction", &KeltoTicks::InfoPageMainFunction},
    ScreenAction{"CloseInfoPages", &KeltoTicks::CloseInfoPages},
    ScreenAction{"ContactForm", &KeltoTicks::ContactForm},
};

// Page handlers in page order: InfoPageTick shows page 0.
constexpr std::array<const char*, kInfoPageCount> kInfoPageHandlers = {
    "InfoPageTick",
    "InfoPageSwiftRunes",
    "InfoPageHowAccurateIsThisApp",
    "InfoPageSpeedPrediction",
    "InfoPageAccResi",
    "InfoPageCopyStatsMode",
    "InfoPageAdvanceMode",
    "InfoPagePvEMode"};

constexpr std::array<const char*, kLinkCount> kLinkHandlers = {"YoutubeGuide", "DiscordInvite",
                                                               "TwitchInvite"};

std::string nameFor(const char* pattern, SlotId slot) {
    std::string name = pattern;
    name.replace(name.find('%'), 1, 1, letterOf(slot));
    return name;
}

const char* patternFor(Side side, const char* player, const char* enemy) {
    return side == Side::Player ? player : enemy;
}

}  // namespace

std::string skillHandlerName(Side side, SkillMonster monster) {
    // The player's Eshir handler carries its historical spelling.
    if (side == Side::Player && monster == SkillMonster::Eshir) {
        return "PlayerEshirdSkill";
    }
    return std::string(side == Side::Player ? "Player" : "Enemy") +
           std::string(skillRow(monster).name) + "Skill";
}

HandlerTable makeHandlerTable(KeltoTicks& kt) {
    HandlerTable table;
    for (SlotId slot : kAllSlots) {
        const Side side = sideOf(slot);
        for (const auto& f : kSlotFamilies) {
            table.actions[nameFor(patternFor(side, f.player, f.enemy), slot)] =
                [&kt, slot, fn = f.action] { (kt.*fn)(slot); };
        }
        for (const auto& f : kSlotToggleFamilies) {
            table.toggles[nameFor(patternFor(side, f.player, f.enemy), slot)] =
                [&kt, slot, fn = f.action](bool check) { (kt.*fn)(slot, check); };
        }
    }
    for (Side side : kBothSides) {
        for (const auto& f : kSideFamilies) {
            table.actions[patternFor(side, f.player, f.enemy)] = [&kt, side, fn = f.action] {
                (kt.*fn)(side);
            };
        }
        for (const auto& f : kSideToggleFamilies) {
            table.toggles[patternFor(side, f.player, f.enemy)] =
                [&kt, side, fn = f.action](bool check) { (kt.*fn)(side, check); };
        }
        for (const auto& row : kSkillRows) {
            table.actions[skillHandlerName(side, row.monster)] = [&kt, side, m = row.monster] {
                kt.Skill(side, m);
            };
        }
    }
    for (const auto& a : kScreenActions) {
        table.actions[a.name] = [&kt, fn = a.action] { (kt.*fn)(); };
    }
    for (std::size_t page = 0; page < kInfoPageCount; ++page) {
        table.actions[kInfoPageHandlers[page]] = [&kt, page] {
            kt.WhichInfoPages(static_cast<int>(page));
        };
    }
    for (std::size_t link = 0; link < kLinkCount; ++link) {
        table.actions[kLinkHandlers[link]] = [&kt, link] { kt.OpenLink(static_cast<Link>(link)); };
    }
    return table;
}

namespace {

const std::function<void()>& action(const HandlerTable& table, const std::string& name) {
    auto it = table.actions.find(name);
    if (it == table.actions.end()) {
        throw std::logic_error("no handler named " + name);
    }
    return it->second;
}

const std::function<void(bool)>& toggle(const HandlerTable& table, const std::string& name) {
    auto it = table.toggles.find(name);
    if (it == table.toggles.end()) {
        throw std::logic_error("no toggle handler named " + name);
    }
    return it->second;
}

}  // namespace

void bindControls(KeltoTicks& kt, const HandlerTable& h) {
    ScreenControls& c = kt.controls();
    for (SlotId slot : kAllSlots) {
        const Side side = sideOf(slot);
        SlotControls& s = c.slot(slot);
        auto named = [&](const char* player, const char* enemy) {
            return nameFor(patternFor(side, player, enemy), slot);
        };
        s.dropdown->onValueChanged =
            action(h, named("HandleInputDataPlayer%", "HandleInputDataEnemyPlayer%"));
        s.runeSpeedInput->onTextChanged =
            action(h, named("player%RuneSpeedInputFunction", "enemyPlayer%RuneSpeedInputFunction"));
        s.swiftSetCheck->onChanged = toggle(h, named("SwiftCheckP%", "SwiftCheckEP%"));
        s.surgeToggle->onChanged = toggle(h, named("ATBSurgeP%", "ATBSurgeEP%"));
        s.purgeToggle->onChanged = toggle(h, named("ATBPurgeP%", "ATBPurgeEP%"));
        s.buffToggle->onChanged = toggle(h, named("SpeedBuffP%", "SpeedBuffEP%"));
        s.debuffToggle->onChanged = toggle(h, named("SpeedDebuffP%", "SpeedDebuffEP%"));
        s.switchSelector->onChanged = toggle(h, patternFor(side, "ArrangePlayerSlotsManualyClicks",
                                                           "ArrangeEnemySlotsManualyClicks"));
        s.switchTarget->onClick = action(h, named("ArrangePlayer%SlotManualInjectTarget",
                                                  "ArrangeEnemyPlayer%SlotManualInjectTarget"));
        s.searchButton->onClick = action(h, named("searchButtonP%", "searchButtonEP%"));
        s.searchBox->onTextChanged = action(h, named("MonSearchP%", "MonSearchEP%"));
        s.searchBox->onDeselect = action(h, named("MonSearchClearP%", "MonSearchClearEP%"));
        s.searchResults->onValueChanged =
            action(h, named("MonSearchInjectP%", "MonSearchInjectEP%"));
    }
    for (Side side : kBothSides) {
        SideControls& s = c.side(side);
        auto named = [&](const char* player, const char* enemy) {
            return std::string(patternFor(side, player, enemy));
        };
        s.leaderToggle->onChanged =
            toggle(h, named("PlayeSpeedLeadCheck", "EnemyPlayeSpeedLeadCheck"));
        s.leaderDropdown->onValueChanged =
            action(h, named("PlayerLeaderSkillInputToggle", "EnemyPlayerLeaderSkillInputToggle"));
        s.towerDropdown->onValueChanged =
            action(h, named("PlayerTowerSpeedInputToggle", "EnemyPlayerTowerSpeedInputToggle"));
        s.surgeValueInput->onTextChanged =
            action(h, named("playerATBSurgeInputFunction", "enemyATBSurgeInputFunction"));
        s.purgeValueInput->onTextChanged =
            action(h, named("playerATBPurgeInputFunction", "enemyATBPurgeInputFunction"));
        s.buffDurationInput->onTextChanged =
            action(h, named("playerSpeedBuffInput", "enemyPlayerSpeedBuffInput"));
        s.debuffDurationInput->onTextChanged =
            action(h, named("playerSpeedDebuffInput", "enemyPlayerSpeedDebuffInput"));
        for (const auto& row : kSkillRows) {
            s.skillButtons[static_cast<std::size_t>(row.monster)]->onClick =
                action(h, skillHandlerName(side, row.monster));
        }
    }
    c.startButton->onClick = action(h, "StartCalc");
    c.restartButton->onClick = action(h, "RestartCalc");
    c.addTickButton->onClick = action(h, "ManualTicks");
    c.addTurnButton->onClick = action(h, "ManualTurns");
    c.hideAdvancedButton->onClick = action(h, "AdvancedSettings");
    c.hideSimpleButton->onClick = action(h, "SimpleSettings");
    c.hideRTAAndActivateArenaButton->onClick = action(h, "RTASwitchToArena");
    c.hideArenaAndActivateRTAButton->onClick = action(h, "ArenaSwitchToRTA");
    c.enemyAutoBuildButton->onClick = action(h, "EnemyAutoBuild");
    c.enemyAutoBuildType2Button->onClick = action(h, "EnemyAutoBuildType2");
    c.infoButtons[static_cast<std::size_t>(InfoButton::MainFunction)]->onClick =
        action(h, "InfoPageMainFunction");
    for (std::size_t page = 0; page < kInfoPageCount; ++page) {
        c.infoButtons[page + 1]->onClick = action(h, kInfoPageHandlers[page]);
    }
    c.infoButtons[static_cast<std::size_t>(InfoButton::Close)]->onClick =
        action(h, "CloseInfoPages");
    for (std::size_t link = 0; link < kLinkCount; ++link) {
        c.linkButtons[link]->onClick = action(h, kLinkHandlers[link]);
    }
    c.contactFormButton->onClick = action(h, "ContactForm");
}

}  // namespace kt
