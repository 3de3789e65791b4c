#include <array>
#include <string>

#include "kelto_ticks.h"
#include "screen/effect_handlers.h"
#include "screen/handler_table.h"
#include "screen/help_handlers.h"
#include "screen/input_handlers.h"
#include "screen/row_handlers.h"
#include "screen/run_handlers.h"
#include "screen/search_handlers.h"
#include "screen/skill_handlers.h"
#include "screen/switch_handlers.h"
#include "screen/turn_handlers.h"

namespace kt {

namespace {

// A name pattern per side; '%' stands for the slot letter.
struct SlotHandler {
    const char* player;
    const char* enemy;
    void (*run)(KeltoTicks&, SlotId);
};

struct SideHandler {
    const char* player;
    const char* enemy;
    void (*run)(KeltoTicks&, Side);
};

struct ScreenHandler {
    const char* name;
    void (*run)(KeltoTicks&);
};

constexpr std::array kSlotHandlers = {
    SlotHandler{"HandleInputDataPlayer%", "HandleInputDataEnemyPlayer%",
                [](KeltoTicks& kt, SlotId id) { readMonster(kt.context(), id); }},
    SlotHandler{"player%RuneSpeedInputFunction", "enemyPlayer%RuneSpeedInputFunction",
                [](KeltoTicks& kt, SlotId id) { readRuneSpeed(kt.context(), id); }},
    SlotHandler{"ArrangePlayer%SlotManualInjectTarget", "ArrangeEnemyPlayer%SlotManualInjectTarget",
                [](KeltoTicks& kt, SlotId id) { swapIntoTarget(kt.context(), id); }},
    SlotHandler{"searchButtonP%", "searchButtonEP%",
                [](KeltoTicks& kt, SlotId id) { toggleSearchBox(kt.context(), id); }},
    SlotHandler{"MonSearchP%", "MonSearchEP%",
                [](KeltoTicks& kt, SlotId id) { searchMonsters(kt.context(), id); }},
    SlotHandler{"MonSearchInjectP%", "MonSearchInjectEP%",
                [](KeltoTicks& kt, SlotId id) { pickSearchMatch(kt.context(), id); }},
    SlotHandler{"MonSearchClearP%", "MonSearchClearEP%",
                [](KeltoTicks& kt, SlotId id) { noteSearchDeselected(kt.context(), id); }},
};

constexpr std::array kSideHandlers = {
    SideHandler{"PlayerLeaderSkillInputToggle", "EnemyPlayerLeaderSkillInputToggle",
                [](KeltoTicks& kt, Side s) { readLeaderSkill(kt.context(), s); }},
    SideHandler{"PlayerTowerSpeedInputToggle", "EnemyPlayerTowerSpeedInputToggle",
                [](KeltoTicks& kt, Side s) { readTower(kt.context(), s); }},
    SideHandler{
        "playerATBSurgeInputFunction", "enemyATBSurgeInputFunction",
        [](KeltoTicks& kt, Side s) { readEffectField(kt.context(), s, SideInput::SurgeValue); }},
    SideHandler{
        "playerATBPurgeInputFunction", "enemyATBPurgeInputFunction",
        [](KeltoTicks& kt, Side s) { readEffectField(kt.context(), s, SideInput::PurgeValue); }},
    SideHandler{
        "playerSpeedBuffInput", "enemyPlayerSpeedBuffInput",
        [](KeltoTicks& kt, Side s) { readEffectField(kt.context(), s, SideInput::BuffDuration); }},
    SideHandler{"playerSpeedDebuffInput", "enemyPlayerSpeedDebuffInput",
                [](KeltoTicks& kt, Side s) {
                    readEffectField(kt.context(), s, SideInput::DebuffDuration);
                }},
    SideHandler{"PlayerSwitchInjectBack", "EnemySwitchInjectBack",
                [](KeltoTicks& kt, Side s) { swapBackIntoPicked(kt.context(), s); }},
    SideHandler{"ArrangePlayerSlots", "ArrangeEnemySlots",
                [](KeltoTicks& kt, Side s) { arrangeSide(kt.context(), s); }},
};

// Brings the controls up to date, as after any handler.
void refreshScreen(KeltoTicks& kt) {
    const HandlerScope scope(kt.context());
}

constexpr std::array kScreenHandlers = {
    ScreenHandler{"StartCalc", [](KeltoTicks& kt) { startCalculation(kt.context()); }},
    ScreenHandler{"RestartCalc", [](KeltoTicks& kt) { restartCalculation(kt.context()); }},
    ScreenHandler{"ManualTicks", [](KeltoTicks& kt) { addTick(kt.context()); }},
    ScreenHandler{"ManualTurns", [](KeltoTicks& kt) { addTurn(kt.context()); }},
    ScreenHandler{"PlayAsShown", [](KeltoTicks& kt) { playAsShown(kt.context()); }},
    // Run only by the delayed call that lets held rows follow a pause in the typing.
    ScreenHandler{kArrangeRowsAfterTyping,
                  [](KeltoTicks& kt) { arrangeRowsAfterTyping(kt.context()); }},
    ScreenHandler{"AdvancedSettings", [](KeltoTicks& kt) { kt.AdvancedSettings(); }},
    ScreenHandler{"SimpleSettings", [](KeltoTicks& kt) { kt.SimpleSettings(); }},
    ScreenHandler{"RTASwitchToArena", [](KeltoTicks& kt) { kt.RTASwitchToArena(); }},
    ScreenHandler{"ArenaSwitchToRTA", [](KeltoTicks& kt) { kt.ArenaSwitchToRTA(); }},
    ScreenHandler{"EnemyAutoBuild", [](KeltoTicks& kt) { kt.buildEnemyOneSlower(); }},
    ScreenHandler{"EnemyAutoBuildType2", [](KeltoTicks& kt) { kt.buildEnemyAlike(); }},
    ScreenHandler{"InfoPageMainFunction", [](KeltoTicks& kt) { openInfoMenu(kt.context()); }},
    ScreenHandler{"CloseInfoPages", [](KeltoTicks& kt) { closeInfoPages(kt.context()); }},
    ScreenHandler{"ContactForm", [](KeltoTicks& kt) { openContactForm(kt.context()); }},
    // The label refreshers of old delayed calls: the render step that follows every handler
    // does their work.
    ScreenHandler{"PlayerCombatTextRefresh", refreshScreen},
    ScreenHandler{"EnemyPlayerCombatTextRefresh", refreshScreen},
    ScreenHandler{"PlayerBaseSpeedTextRefresh", refreshScreen},
    ScreenHandler{"EnemyPlayerBaseSpeedTextRefresh", refreshScreen},
    ScreenHandler{"PlayerATBTextRefresh", refreshScreen},
    ScreenHandler{"EnemyPlayerATBTextRefresh", refreshScreen},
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

NamedHandlers makeNamedHandlers(KeltoTicks& kt) {
    NamedHandlers table;
    ScreenContext& ctx = kt.context();
    for (SlotId slot : kAllSlots) {
        const Side side = sideOf(slot);
        for (const auto& h : kSlotHandlers) {
            table[nameFor(patternFor(side, h.player, h.enemy), slot)] = [&kt, slot, run = h.run] {
                run(kt, slot);
            };
        }
        table[closeSearchBoxName(slot)] = [&ctx, slot] { closeSearchBox(ctx, slot); };
    }
    for (Side side : kBothSides) {
        for (const auto& h : kSideHandlers) {
            table[patternFor(side, h.player, h.enemy)] = [&kt, side, run = h.run] {
                run(kt, side);
            };
        }
        for (const auto& row : kSkillRows) {
            table[skillHandlerName(side, row.monster)] = [&ctx, side, m = row.monster] {
                playSkillShown(ctx, side, m);
            };
        }
    }
    for (const auto& h : kScreenHandlers) {
        table[h.name] = [&kt, run = h.run] { run(kt); };
    }
    for (std::size_t page = 0; page < kInfoPageCount; ++page) {
        table[kInfoPageHandlers[page]] = [&ctx, page] {
            openInfoPage(ctx, static_cast<int>(page));
        };
    }
    for (std::size_t link = 0; link < kLinkCount; ++link) {
        table[kLinkHandlers[link]] = [&ctx, link] { openLink(ctx, static_cast<Link>(link)); };
    }
    return table;
}

void bindCalculatorControls(KeltoTicks& kt) {
    ScreenControls& c = kt.controls();
    c.hideAdvancedButton->onClick = [&kt] { kt.AdvancedSettings(); };
    c.hideSimpleButton->onClick = [&kt] { kt.SimpleSettings(); };
    c.hideRTAAndActivateArenaButton->onClick = [&kt] { kt.RTASwitchToArena(); };
    c.hideArenaAndActivateRTAButton->onClick = [&kt] { kt.ArenaSwitchToRTA(); };
    c.enemyAutoBuildButton->onClick = [&kt] { kt.buildEnemyOneSlower(); };
    c.enemyAutoBuildAlikeButton->onClick = [&kt] { kt.buildEnemyAlike(); };
}

}  // namespace kt
