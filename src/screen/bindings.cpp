#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "kelto_ticks.h"
#include "screen/handler_table.h"

namespace kt {

namespace {

// A name pattern per side; '%' stands for the slot letter. `event` is the control event of a
// slot or side that the handler is bound to; handlers without a control have none.
using SlotAction = std::function<void()>& (*)(SlotControls&);
using SlotToggleAction = std::function<void(bool)>& (*)(SlotControls&);
using SideAction = std::function<void()>& (*)(SideControls&);

struct SlotFamily {
    const char* player;
    const char* enemy;
    void (KeltoTicks::*action)(SlotId);
    SlotAction event;
};

struct SlotToggleFamily {
    const char* player;
    const char* enemy;
    void (KeltoTicks::*action)(SlotId, bool);
    SlotToggleAction event;
};

struct SideFamily {
    const char* player;
    const char* enemy;
    void (KeltoTicks::*action)(Side);
    SideAction event;
};

struct SideToggleFamily {
    const char* player;
    const char* enemy;
    void (KeltoTicks::*action)(Side, bool);
};

constexpr std::array kSlotFamilies = {
    SlotFamily{
        "HandleInputDataPlayer%", "HandleInputDataEnemyPlayer%", &KeltoTicks::HandleInputData,
        [](SlotControls& c) -> std::function<void()>& { return c.dropdown->onValueChanged; }},
    SlotFamily{
        "player%RuneSpeedInputFunction", "enemyPlayer%RuneSpeedInputFunction",
        &KeltoTicks::RuneSpeedInputFunction,
        [](SlotControls& c) -> std::function<void()>& { return c.runeSpeedInput->onTextChanged; }},
    SlotFamily{"ArrangePlayer%SlotManualInjectTarget", "ArrangeEnemyPlayer%SlotManualInjectTarget",
               &KeltoTicks::SlotManualInjectTarget,
               [](SlotControls& c) -> std::function<void()>& { return c.switchTarget->onClick; }},
    SlotFamily{"searchButtonP%", "searchButtonEP%", &KeltoTicks::searchButton,
               [](SlotControls& c) -> std::function<void()>& { return c.searchButton->onClick; }},
    SlotFamily{
        "MonSearchP%", "MonSearchEP%", &KeltoTicks::MonSearch,
        [](SlotControls& c) -> std::function<void()>& { return c.searchBox->onTextChanged; }},
    SlotFamily{
        "MonSearchInjectP%", "MonSearchInjectEP%", &KeltoTicks::MonSearchInject,
        [](SlotControls& c) -> std::function<void()>& { return c.searchResults->onValueChanged; }},
    SlotFamily{"MonSearchClearP%", "MonSearchClearEP%", &KeltoTicks::MonSearchClear,
               [](SlotControls& c) -> std::function<void()>& { return c.searchBox->onDeselect; }},
    // Run only by the delayed call of the late-frame check.
    SlotFamily{"turnOffSearchBoxP%", "turnOffSearchBoxEP%", &KeltoTicks::turnOffSearchBox, nullptr},
};

constexpr std::array kSlotToggleFamilies = {
    SlotToggleFamily{
        "SwiftCheckP%", "SwiftCheckEP%", &KeltoTicks::SwiftCheck,
        [](SlotControls& c) -> std::function<void(bool)>& { return c.swiftSetCheck->onChanged; }},
    SlotToggleFamily{
        "ATBSurgeP%", "ATBSurgeEP%", &KeltoTicks::ATBSurge,
        [](SlotControls& c) -> std::function<void(bool)>& { return c.surgeToggle->onChanged; }},
    SlotToggleFamily{
        "ATBPurgeP%", "ATBPurgeEP%", &KeltoTicks::ATBPurge,
        [](SlotControls& c) -> std::function<void(bool)>& { return c.purgeToggle->onChanged; }},
    SlotToggleFamily{
        "SpeedBuffP%", "SpeedBuffEP%", &KeltoTicks::SpeedBuff,
        [](SlotControls& c) -> std::function<void(bool)>& { return c.buffToggle->onChanged; }},
    SlotToggleFamily{
        "SpeedDebuffP%", "SpeedDebuffEP%", &KeltoTicks::SpeedDebuff,
        [](SlotControls& c) -> std::function<void(bool)>& { return c.debuffToggle->onChanged; }},
};

constexpr std::array kSideFamilies = {
    SideFamily{
        "PlayerLeaderSkillInputToggle", "EnemyPlayerLeaderSkillInputToggle",
        &KeltoTicks::LeaderSkillInputToggle,
        [](SideControls& c) -> std::function<void()>& { return c.leaderDropdown->onValueChanged; }},
    SideFamily{
        "PlayerTowerSpeedInputToggle", "EnemyPlayerTowerSpeedInputToggle",
        &KeltoTicks::TowerSpeedInputToggle,
        [](SideControls& c) -> std::function<void()>& { return c.towerDropdown->onValueChanged; }},
    SideFamily{
        "playerATBSurgeInputFunction", "enemyATBSurgeInputFunction",
        &KeltoTicks::ATBSurgeInputFunction,
        [](SideControls& c) -> std::function<void()>& { return c.surgeValueInput->onTextChanged; }},
    SideFamily{
        "playerATBPurgeInputFunction", "enemyATBPurgeInputFunction",
        &KeltoTicks::ATBPurgeInputFunction,
        [](SideControls& c) -> std::function<void()>& { return c.purgeValueInput->onTextChanged; }},
    SideFamily{"playerSpeedBuffInput", "enemyPlayerSpeedBuffInput", &KeltoTicks::SpeedBuffInput,
               [](SideControls& c) -> std::function<void()>& {
                   return c.buffDurationInput->onTextChanged;
               }},
    SideFamily{"playerSpeedDebuffInput", "enemyPlayerSpeedDebuffInput",
               &KeltoTicks::SpeedDebuffInput,
               [](SideControls& c) -> std::function<void()>& {
                   return c.debuffDurationInput->onTextChanged;
               }},
    SideFamily{"PlayerSwitchInjectBack", "EnemySwitchInjectBack", &KeltoTicks::SwitchInjectBack,
               nullptr},
    SideFamily{"ArrangePlayerSlots", "ArrangeEnemySlots", &KeltoTicks::ArrangeSlots, nullptr},
};

// The side's leader toggle calls it.
constexpr SideToggleFamily kLeaderCheck{"PlayeSpeedLeadCheck", "EnemyPlayeSpeedLeadCheck",
                                        &KeltoTicks::SpeedLeadCheck};
// All four switch selectors of a side call the side's one handler.
constexpr SideToggleFamily kSwitchSelection{"ArrangePlayerSlotsManualyClicks",
                                            "ArrangeEnemySlotsManualyClicks",
                                            &KeltoTicks::switchSelectionChanged};
constexpr std::array kSideToggleFamilies = {kLeaderCheck, kSwitchSelection};

struct ScreenAction {
    const char* name;
    void (KeltoTicks::*action)();
};

constexpr std::array kScreenActions = {
    ScreenAction{"StartCalc", &KeltoTicks::StartCalc},
    ScreenAction{"RestartCalc", &KeltoTicks::RestartCalc},
    ScreenAction{"ManualTicks", &KeltoTicks::ManualTicks},
    ScreenAction{"ManualTurns", &KeltoTicks::ManualTurns},
    ScreenAction{"PlayAsShown", &KeltoTicks::PlayAsShown},
    // Run only by the delayed call that lets held rows follow a pause in the typing.
    ScreenAction{"ArrangeRowsAfterTyping", &KeltoTicks::ArrangeRowsAfterTyping},
    ScreenAction{"AdvancedSettings", &KeltoTicks::AdvancedSettings},
    ScreenAction{"SimpleSettings", &KeltoTicks::SimpleSettings},
    ScreenAction{"RTASwitchToArena", &KeltoTicks::RTASwitchToArena},
    ScreenAction{"ArenaSwitchToRTA", &KeltoTicks::ArenaSwitchToRTA},
    ScreenAction{"EnemyAutoBuild", &KeltoTicks::buildEnemyOneSlower},
    ScreenAction{"EnemyAutoBuildType2", &KeltoTicks::buildEnemyAlike},
    ScreenAction{"InfoPageMainFunction", &KeltoTicks::InfoPageMainFunction},
    ScreenAction{"CloseInfoPages", &KeltoTicks::CloseInfoPages},
    ScreenAction{"ContactForm", &KeltoTicks::ContactForm},
    // The label refreshers of old delayed calls: the render step that follows every handler
    // does their work.
    ScreenAction{"PlayerCombatTextRefresh", &KeltoTicks::refreshScreen},
    ScreenAction{"EnemyPlayerCombatTextRefresh", &KeltoTicks::refreshScreen},
    ScreenAction{"PlayerBaseSpeedTextRefresh", &KeltoTicks::refreshScreen},
    ScreenAction{"EnemyPlayerBaseSpeedTextRefresh", &KeltoTicks::refreshScreen},
    ScreenAction{"PlayerATBTextRefresh", &KeltoTicks::refreshScreen},
    ScreenAction{"EnemyPlayerATBTextRefresh", &KeltoTicks::refreshScreen},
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
    "InfoPagePvEMode",
    "InfoPageGettingStarted",
    "InfoPageSpeedScan"};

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
    table.toggles["TuneOpponentToggle"] = [&kt](bool check) { kt.TuneOpponentToggle(check); };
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
        for (const auto& f : kSlotFamilies) {
            if (f.event != nullptr) {
                f.event(s) = action(h, nameFor(patternFor(side, f.player, f.enemy), slot));
            }
        }
        for (const auto& f : kSlotToggleFamilies) {
            f.event(s) = toggle(h, nameFor(patternFor(side, f.player, f.enemy), slot));
        }
        s.switchSelector->onChanged =
            toggle(h, patternFor(side, kSwitchSelection.player, kSwitchSelection.enemy));
    }
    for (Side side : kBothSides) {
        SideControls& s = c.side(side);
        for (const auto& f : kSideFamilies) {
            if (f.event != nullptr) {
                f.event(s) = action(h, patternFor(side, f.player, f.enemy));
            }
        }
        s.leaderToggle->onChanged =
            toggle(h, patternFor(side, kLeaderCheck.player, kLeaderCheck.enemy));
        for (const auto& row : kSkillRows) {
            s.skillButtons[static_cast<std::size_t>(row.monster)]->onClick =
                action(h, skillHandlerName(side, row.monster));
        }
    }
    c.startButton->onClick = action(h, "StartCalc");
    c.restartButton->onClick = action(h, "RestartCalc");
    c.addTickButton->onClick = action(h, "ManualTicks");
    c.addTurnButton->onClick = action(h, "ManualTurns");
    c.playAsShownButton->onClick = action(h, "PlayAsShown");
    c.hideAdvancedButton->onClick = action(h, "AdvancedSettings");
    c.hideSimpleButton->onClick = action(h, "SimpleSettings");
    c.hideRTAAndActivateArenaButton->onClick = action(h, "RTASwitchToArena");
    c.hideArenaAndActivateRTAButton->onClick = action(h, "ArenaSwitchToRTA");
    c.enemyAutoBuildButton->onClick = action(h, "EnemyAutoBuild");
    c.enemyAutoBuildAlikeButton->onClick = action(h, "EnemyAutoBuildType2");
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
    c.tune.opponentToggle->onChanged = toggle(h, "TuneOpponentToggle");
}

}  // namespace kt
