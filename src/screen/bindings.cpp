#include <array>
#include <string>

#include "screen/effect_handlers.h"
#include "screen/handler_table.h"
#include "screen/help_handlers.h"
#include "screen/input_handlers.h"
#include "screen/mode_handlers.h"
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
    void (*run)(ScreenContext&, SlotId);
};

struct SideHandler {
    const char* player;
    const char* enemy;
    void (*run)(ScreenContext&, Side);
};

struct ScreenHandler {
    const char* name;
    void (*run)(ScreenContext&);
};

constexpr std::array kSlotHandlers = {
    SlotHandler{"HandleInputDataPlayer%", "HandleInputDataEnemyPlayer%",
                [](ScreenContext& ctx, SlotId id) { readMonster(ctx, id); }},
    SlotHandler{"player%RuneSpeedInputFunction", "enemyPlayer%RuneSpeedInputFunction",
                [](ScreenContext& ctx, SlotId id) { readRuneSpeed(ctx, id); }},
    SlotHandler{"ArrangePlayer%SlotManualInjectTarget", "ArrangeEnemyPlayer%SlotManualInjectTarget",
                [](ScreenContext& ctx, SlotId id) { swapIntoTarget(ctx, id); }},
    SlotHandler{"searchButtonP%", "searchButtonEP%",
                [](ScreenContext& ctx, SlotId id) { toggleSearchBox(ctx, id); }},
    SlotHandler{"MonSearchP%", "MonSearchEP%",
                [](ScreenContext& ctx, SlotId id) { searchMonsters(ctx, id); }},
    SlotHandler{"MonSearchInjectP%", "MonSearchInjectEP%",
                [](ScreenContext& ctx, SlotId id) { pickSearchMatch(ctx, id); }},
    SlotHandler{"MonSearchClearP%", "MonSearchClearEP%",
                [](ScreenContext& ctx, SlotId id) { noteSearchDeselected(ctx, id); }},
};

constexpr std::array kSideHandlers = {
    SideHandler{"PlayerLeaderSkillInputToggle", "EnemyPlayerLeaderSkillInputToggle",
                [](ScreenContext& ctx, Side s) { readLeaderSkill(ctx, s); }},
    SideHandler{"PlayerTowerSpeedInputToggle", "EnemyPlayerTowerSpeedInputToggle",
                [](ScreenContext& ctx, Side s) { readTower(ctx, s); }},
    SideHandler{"playerATBSurgeInputFunction", "enemyATBSurgeInputFunction",
                [](ScreenContext& ctx, Side s) { readEffectField(ctx, s, SideInput::SurgeValue); }},
    SideHandler{"playerATBPurgeInputFunction", "enemyATBPurgeInputFunction",
                [](ScreenContext& ctx, Side s) { readEffectField(ctx, s, SideInput::PurgeValue); }},
    SideHandler{
        "playerSpeedBuffInput", "enemyPlayerSpeedBuffInput",
        [](ScreenContext& ctx, Side s) { readEffectField(ctx, s, SideInput::BuffDuration); }},
    SideHandler{
        "playerSpeedDebuffInput", "enemyPlayerSpeedDebuffInput",
        [](ScreenContext& ctx, Side s) { readEffectField(ctx, s, SideInput::DebuffDuration); }},
    SideHandler{"PlayerSwitchInjectBack", "EnemySwitchInjectBack",
                [](ScreenContext& ctx, Side s) { swapBackIntoPicked(ctx, s); }},
    SideHandler{"ArrangePlayerSlots", "ArrangeEnemySlots",
                [](ScreenContext& ctx, Side s) { arrangeSide(ctx, s); }},
};

// Brings the controls up to date, as after any handler.
void refreshScreen(ScreenContext& ctx) {
    const HandlerScope scope(ctx);
}

constexpr std::array kScreenHandlers = {
    ScreenHandler{"StartCalc", [](ScreenContext& ctx) { startCalculation(ctx); }},
    ScreenHandler{"RestartCalc", [](ScreenContext& ctx) { restartCalculation(ctx); }},
    ScreenHandler{"ManualTicks", [](ScreenContext& ctx) { addTick(ctx); }},
    ScreenHandler{"ManualTurns", [](ScreenContext& ctx) { addTurn(ctx); }},
    ScreenHandler{"PlayAsShown", [](ScreenContext& ctx) { playAsShown(ctx); }},
    // Run only by the delayed call that lets held rows follow a pause in the typing.
    ScreenHandler{kArrangeRowsAfterTyping, [](ScreenContext& ctx) { arrangeRowsAfterTyping(ctx); }},
    ScreenHandler{"AdvancedSettings", [](ScreenContext& ctx) { showAdvancedSettings(ctx); }},
    ScreenHandler{"SimpleSettings", [](ScreenContext& ctx) { showSimpleSettings(ctx); }},
    ScreenHandler{"RTASwitchToArena", [](ScreenContext& ctx) { chooseMode(ctx, false); }},
    ScreenHandler{"ArenaSwitchToRTA", [](ScreenContext& ctx) { chooseMode(ctx, true); }},
    ScreenHandler{"EnemyAutoBuild", [](ScreenContext& ctx) { mirrorPlayerTeam(ctx, 1); }},
    ScreenHandler{"EnemyAutoBuildType2", [](ScreenContext& ctx) { mirrorPlayerTeam(ctx, 0); }},
    ScreenHandler{"InfoPageMainFunction", [](ScreenContext& ctx) { openInfoMenu(ctx); }},
    ScreenHandler{"CloseInfoPages", [](ScreenContext& ctx) { closeInfoPages(ctx); }},
    ScreenHandler{"ContactForm", [](ScreenContext& ctx) { openContactForm(ctx); }},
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

// The order must follow the values of Link, because the index is cast to Link when the handler
// runs. The same index picks the link button.
constexpr std::array<const char*, kLinkCount> kLinkHandlers = {"YoutubeGuide", "DiscordInvite",
                                                               "TwitchInvite"};

// Makes the handler name of one slot from a family's pattern.
std::string nameFor(const char* pattern, SlotId slot) {
    std::string name = pattern;
    // Replaces the first '%' with one letter. A slot pattern must contain the mark: without it
    // find gives npos, and replace throws std::out_of_range.
    name.replace(name.find('%'), 1, 1, letterOf(slot));
    return name;
}

const char* patternFor(Side side, const char* player, const char* enemy) {
    return side == Side::Player ? player : enemy;
}

}  // namespace

// Both the table and the skill buttons get their names here, so the one irregular spelling matches
// on both ends. The enemy name of the same monster follows the regular form: side, row name,
// "Skill".
std::string skillHandlerName(Side side, SkillMonster monster) {
    // The player's Eshir handler carries its historical spelling.
    if (side == Side::Player && monster == SkillMonster::Eshir) {
        return "PlayerEshirdSkill";
    }
    return std::string(side == Side::Player ? "Player" : "Enemy") +
           std::string(skillRow(monster).name) + "Skill";
}

NamedHandlers makeNamedHandlers(ScreenContext& ctx) {
    NamedHandlers table;
    for (SlotId slot : kAllSlots) {
        const Side side = sideOf(slot);
        for (const auto& h : kSlotHandlers) {
            table[nameFor(patternFor(side, h.player, h.enemy), slot)] = [&ctx, slot, run = h.run] {
                run(ctx, slot);
            };
        }
        table[closeSearchBoxName(slot)] = [&ctx, slot] { closeSearchBox(ctx, slot); };
    }
    for (Side side : kBothSides) {
        for (const auto& h : kSideHandlers) {
            table[patternFor(side, h.player, h.enemy)] = [&ctx, side, run = h.run] {
                run(ctx, side);
            };
        }
        for (const auto& row : kSkillRows) {
            table[skillHandlerName(side, row.monster)] = [&ctx, side, m = row.monster] {
                playSkillShown(ctx, side, m);
            };
        }
    }
    for (const auto& h : kScreenHandlers) {
        table[h.name] = [&ctx, run = h.run] { run(ctx); };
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

}  // namespace kt
