#include "screen/screen_definition.h"

#include <string>

#include "model/roster.h"
#include "screen/caption_hints.h"
#include "screen/contact_form_panel.h"
#include "screen/help_pages.h"
#include "screen/name_search.h"
#include "screen/place.h"

namespace kt {

namespace {

// What a text field takes: enough for any valid number, or any name.
constexpr std::size_t kNumberFieldLength = 32;
constexpr std::size_t kNameFieldLength = 254;

// Row geometry (logical pixels): two lines of controls per unit. Line 1 holds the monster and,
// in the set-up phase, its speeds or, in a run, its attack bar; line 2 holds the slot switching
// in the set-up phase and the effects in a run, and at its right end the rune speed needed by
// the unit ranked there.
constexpr float kRowWidth = 532;
constexpr float kRowHeight = 86;
constexpr float kRowGap = 4;
constexpr float kLine1 = 5;
constexpr float kLine2 = 45;
constexpr float kLineHeight = 36;
// x of the skill button spot and of the rune-speed result, within a row.
constexpr float kSkillSpotX = 342;
// The spot ends at 342 + 88 = 430, just before the rune-speed result, which runs from 432 to 526
// of the row's 532.
constexpr float kSkillSpotWidth = 88;
constexpr float kRuneNeededX = 432;
constexpr float kRuneNeededWidth = 94;
// The tune-range line, between the slot switching and the rune-speed result.
constexpr float kTuneLineX = 232;
// The line starts after the swap button, which ends at 228, and reaches to 430. It therefore
// covers the skill spot's place, so the two cannot be on view together.
constexpr float kTuneLineWidth = 198;
constexpr float kSideHeaderHeight = 44;
// Four rows of 90 under a header of 44 make 404.
constexpr float kSidePanelHeight = kSideHeaderHeight + 4 * (kRowHeight + kRowGap);
constexpr float kTopBarHeight = 48;
constexpr float kControlBarHeight = 104;
constexpr float kRowX = 4;
constexpr float kPlayerPanelY = kTopBarHeight;
// 48 + 404 = 452. The wide arrangement writes 48 and 452 out as plain numbers, so a change to the
// row, header or bar heights has to be made there too.
constexpr float kControlBarY = kPlayerPanelY + kSidePanelHeight;
// 452 + 104 = 556, so the enemy panel ends at 960.
constexpr float kEnemyPanelY = kControlBarY + kControlBarHeight;

template <class T>
T& captioned(T& e, std::string caption) {
    e.setCaption(std::move(caption));
    return e;
}

std::string letter(SlotId slot) {
    return std::string(1, letterOf(slot));
}

// "playerA" / "enemyPlayerA"
std::string lowerPrefix(SlotId slot) {
    // The parentheses give both sides their letter; without them the letter would be joined to the
    // enemy prefix alone.
    return (sideOf(slot) == Side::Player ? "player" : "enemyPlayer") + letter(slot);
}
// "PlayerA" / "EnemyPlayerA"
std::string upperPrefix(SlotId slot) {
    return (sideOf(slot) == Side::Player ? "Player" : "EnemyPlayer") + letter(slot);
}
// "playerA" / "EnemyPlayerA": the search controls' spelling.
std::string searchPrefix(SlotId slot) {
    return (sideOf(slot) == Side::Player ? "player" : "EnemyPlayer") + letter(slot);
}

const char* sideMarker(Side side, const char* player, const char* enemy) {
    return side == Side::Player ? player : enemy;
}

// The name of a side's skill element; the Frigate elements keep their historical spelling.
std::string skillElementName(Side side, const SkillRow& row) {
    std::string name = side == Side::Player ? "player" : "enemy";
    if (row.monster == SkillMonster::Frigate) {
        return name + "FrigatekillReference";
    }
    // A row named Tiana gives "playerTianaSkillReference". The enemy's names begin with "enemy"
    // here, not with the "enemyPlayer" used for most of its row controls.
    return name + std::string(row.name) + "SkillReference";
}

// Fills the holder with one button of the same size. The holder is what gets placed, marked and
// hidden, while the returned button is what callers keep for clicks.
Button& holdButton(Element& holder, std::string caption, float w, float h) {
    auto& button = holder.add<Button>("");
    place(button, 0, 0, w, h);
    button.setCaption(std::move(caption));
    return button;
}

// Adds everything a slot's row can show in either phase and fills the slot's handles. Controls
// that take the same place are told apart by their markers or by being hidden here, so a new
// control needs a marker or a hide call that fits its phase.
void buildRow(ScreenControls& c, Element& panel, SlotId slot) {
    const Side side = sideOf(slot);
    const std::string tag = shortTag(slot);
    const std::string lower = lowerPrefix(slot);
    const std::string upper = upperPrefix(slot);
    SlotControls& s = c.slot(slot);

    // Rows are numbered from 1 where slots have letters, so the player's slot B is "Player2".
    auto& row = panel.add<Rect>((side == Side::Player ? "Player" : "Enemy") +
                                std::to_string(letterIndex(slot) + 1));
    // The starting place follows the slot's letter: the second row lies at 44 + 90 = 134 and the
    // fourth ends at 400, inside the panel's 404.
    place(row, kRowX,
          kSideHeaderHeight + static_cast<float>(letterIndex(slot)) * (kRowHeight + kRowGap),
          kRowWidth, kRowHeight);
    s.row = &row;

    auto& strip = row.add<Image>(upper + "DataStrip");
    place(strip, 0, 0, kRowWidth, kRowHeight).mark(markers::DataStripImage);
    strip.setColor(side == Side::Player ? Color{0.16f, 0.22f, 0.34f, 1}
                                        : Color{0.34f, 0.17f, 0.17f, 1});

    // Line 1: the monster, then the set-up speeds or, in a run, the attack bar.
    s.dropdown = &place(row.add<Dropdown>("dropdown" + upper), 6, kLine1, 176, kLineHeight);
    // Each row's dropdown is given the same shared list, so the roster's names are not copied for
    // every slot.
    s.dropdown->setOptions(rosterOptions());
    s.searchButton =
        &place(row.add<Button>(searchPrefix(slot) + "SearchButton"), 186, kLine1, 44, kLineHeight);
    s.searchButton->mark(markers::SearchMonsterButtons).setCaption("Find");

    s.baseSpeedText = &place(row.add<Label>(lower + "BaseSpeedText"), 234, kLine1, 52, kLineHeight);
    // Each side has its own marker for speeds and rune types, so that one side's controls can be
    // shown or hidden without the other's.
    s.baseSpeedText
        ->mark(sideMarker(side, markers::PlayerBaseSpeedObjects, markers::EnemyBaseSpeedObjects))
        .setCaption("BASE");
    s.runeSpeedInput =
        &place(row.add<TextInput>(lower + "RuneSpeedInput"), 290, kLine1, 64, kLineHeight)
             .setMaxLength(kNumberFieldLength);
    s.runeSpeedInput
        ->mark(sideMarker(side, markers::PlayerRuneSpeedObjects, markers::EnemyRuneSpeedObjects))
        .setCaption("RUNE");
    s.swiftSetCheck =
        &place(row.add<Toggle>(lower + "SwiftSetCheck"), 358, kLine1, 72, kLineHeight);
    s.swiftSetCheck
        ->mark(sideMarker(side, markers::PlayerRuneTypeObjects, markers::EnemyRuneTypeObjects))
        .setCaption("Swift");
    s.combatSpeedText =
        &place(row.add<Label>(lower + "CombatSpeedText"), 434, kLine1, 92, kLineHeight);
    s.combatSpeedText
        ->mark(
            sideMarker(side, markers::PlayerCombatSpeedObjects, markers::EnemyCombatSpeedObjects))
        .setCaption("SPEED");

    // The group covers 186 to 526, exactly the span from the Find button to the combat speed, so
    // those must be hidden while the bars show. Inside it the two gauges lie one above the other,
    // 248 wide, and the label fills the rest: 252 + 88 = 340.
    auto& bars = place(row.add<Group>(upper + "Bars"), 186, kLine1, 340, kLineHeight);
    bars.mark(markers::SpeedBarsAndSpeedTextsForAll);
    s.atb = &place(bars.add<Gauge>(lower + "ATB"), 0, 5, 248, 12);
    s.atb2 = &place(bars.add<Gauge>(lower + "ATB2"), 0, 20, 248, 12);
    s.atbText = &place(bars.add<Label>(lower + "ATBText"), 252, 0, 88, kLineHeight);
    s.atbText->setCaption("BAR");

    // Line 2: switching in the set-up phase, effects in a run.
    s.switchSelector =
        &place(row.add<Toggle>("SwitchSlotSelector" + tag), 46, kLine2, 82, kLineHeight);
    s.switchSelector->mark(markers::SwitchingUnitLocationToggle).setCaption("Swap");
    // The button lies at 132 to 228, right after the Swap toggle. screenStart hides it at first,
    // while the toggle keeps the state it is built with.
    s.switchTarget =
        &place(row.add<Button>("SwitchSlotTarget" + tag), 132, kLine2, 96, kLineHeight);
    s.switchTarget->mark(markers::SwitchSlotTarget).setCaption("Swap here");
    // The slot's letter: rows move with the ranking, the letter says which unit a row is.
    auto& greyed = place(row.add<Image>(upper + "GreyedIcon"), 6, kLine2, 36, kLineHeight);
    greyed.mark(markers::GreyedScaledIcons);
    greyed.setColor({0.42f, 0.46f, 0.54f, 0.55f});
    greyed.setCaption(letter(slot));

    // The toggles take the place of the letter and the swap controls. Four of them, 56 wide with
    // gaps of 4, fill the 236: the last runs from 180 to 236.
    auto& effects = place(row.add<Group>(upper + "EffectToggles"), 6, kLine2, 236, kLineHeight);
    effects.mark(markers::AdvancedSettingObjects);
    // These names put the side after the effect, as in "SurgeATBEnemyPlayerA", whereas the buff
    // and debuff toggles begin with the slot's prefix.
    const std::string sideWord = side == Side::Player ? "Player" : "EnemyPlayer";
    s.surgeToggle =
        &place(effects.add<Toggle>("SurgeATB" + sideWord + letter(slot)), 0, 0, 56, kLineHeight);
    s.purgeToggle =
        &place(effects.add<Toggle>("PurgeATB" + sideWord + letter(slot)), 60, 0, 56, kLineHeight);
    s.buffToggle = &place(effects.add<Toggle>(upper + "SpeedBuffToggle"), 120, 0, 56, kLineHeight);
    s.debuffToggle =
        &place(effects.add<Toggle>(upper + "SpeedDebuffToggle"), 180, 0, 56, kLineHeight);
    s.surgeToggle->setCaption("Surge");
    s.purgeToggle->setCaption("Purge");
    s.buffToggle->setCaption("Buff");
    s.debuffToggle->setCaption("Slow");
    // Through this marker screenStart finds the effect toggles of all slots and switches them off.
    for (Toggle* t : {s.surgeToggle, s.purgeToggle, s.buffToggle, s.debuffToggle}) {
        t->mark(markers::UntickAllAdvancedToggles);
    }

    // Speed buff and debuff marks: a green rising and a red falling arrow, each holding the
    // turns left, so that a count shows exactly while its mark does.
    auto mark = [&](const std::string& name, float x, Color color, const char* arrow, Image*& image,
                    Label*& count) {
        // The handles come in by reference, so this assignment fills the slot's own fields. Arrow
        // and count share the mark's 44 pixels: 4 to 24 and 24 to 42.
        image = &place(row.add<Image>(name), x, kLine2, 44, kLineHeight);
        image->setColor(color);
        place(image->add<Label>("", arrow), 4, 0, 20, kLineHeight);
        count = &place(image->add<Label>(name + "Text"), 24, 0, 18, kLineHeight);
        image->hide();
    };
    // The marks continue where the effect toggles end at 242: the buff mark covers 246 to 290 and
    // the debuff mark 294 to 338, just short of the skill spot at 342.
    mark(tag + "SpeedBuff", 246, {0.24f, 0.78f, 0.39f, 1}, "\u25B2", s.buffMark, s.buffText);
    mark(tag + "SpeedDebuff", 294, {0.91f, 0.33f, 0.28f, 1}, "\u25BC", s.debuffMark, s.debuffText);

    // The search overlay for this slot.
    s.searchBox = &place(row.add<TextInput>(searchPrefix(slot) + "SearchBoxInput"), 6, kLine1, 176,
                         kLineHeight)
                       .setMaxLength(kNameFieldLength);
    s.searchBox->mark(markers::MonSearchInput);
    s.searchBox->setCaption("TYPE A NAME");
    s.searchResults = &place(row.add<Dropdown>(searchPrefix(slot) + "SearchResultDropdown"), 6,
                             kLine2, 222, kLineHeight);
    s.searchResults->mark(markers::MonSearchSecondaryDropDown);
    s.searchResults->hide();
    // The list grows in the order the rows are built, so the player's dropdowns come before the
    // enemy's.
    c.secondaryDropDowns.push_back(s.searchResults);
}

void buildSide(ScreenControls& c, Element& root, Side side) {
    const bool player = side == Side::Player;
    SideControls& s = c.side(side);
    auto& panel = place(root.add<Group>(player ? "PlayerSide" : "EnemySide"), 0,
                        player ? kPlayerPanelY : kEnemyPanelY, kScreenSize.width, kSidePanelHeight);

    const std::string lower = player ? "player" : "enemyPlayer";
    const std::string upper = player ? "Player" : "EnemyPlayer";
    auto& title = place(panel.add<Label>(upper + "SideTitle", player ? "Your team" : "Enemy team"),
                        8, 4, 108, 36);
    (void)title;

    auto& lead = place(panel.add<Group>("Hide" + upper + "LeadReference"), 118, 4, 188, 36);
    s.leadHolder = &lead;
    s.leaderToggle = &place(lead.add<Toggle>(lower + "LeaderSkillToggle"), 0, 0, 84, 36);
    s.leaderToggle->setCaption("Leader");
    s.leaderDropdown = &place(lead.add<Dropdown>(lower + "LeaderSkillMultiplier"), 88, 0, 100, 36);
    for (int v : MonsterRoster::speedLeadArray) {
        s.leaderDropdown->addOption({std::to_string(v) + " %", nullptr});
    }
    s.leaderDropdown->hide();

    auto& tower = place(panel.add<Group>("Hide" + upper + "TowerSpeedReference"), 308, 4, 140, 36);
    s.towerHolder = &tower;
    place(tower.add<Label>(upper + "TowerCaption", "Tower"), 0, 0, 48, 36);
    s.towerDropdown = &place(tower.add<Dropdown>(lower + "TowerMultiplier"), 52, 0, 88, 36);
    for (int v : MonsterRoster::speedTowerArray) {
        s.towerDropdown->addOption({std::to_string(v) + " %", nullptr});
    }

    s.turnCountLabel = &place(
        panel.add<Label>(player ? "PlayerTurnCountReference" : "EnemyTurnCountReference", "0"), 452,
        4, 80, 36);
    s.turnCountLabel->setCaption("TURNS");
    s.turnCountLabel->hide();

    auto& advanced = place(panel.add<Group>(upper + "AdvancedSettings"), 118, 4, 332, 36);
    advanced.mark(markers::AdvancedSettingObjects);
    const std::string valuePrefix = player ? "player" : "enemy";
    const auto numberField = [&advanced](const std::string& name, float x, const char* caption) {
        TextInput& input =
            place(advanced.add<TextInput>(name), x, 0, 80, 36).setMaxLength(kNumberFieldLength);
        input.setCaption(caption);
        return &input;
    };
    s.buffDurationInput = numberField(lower + "SpeedBuffDurationInput", 0, "BUFF TURNS");
    s.debuffDurationInput = numberField(lower + "SpeedDebuffDurationInput", 84, "SLOW TURNS");
    s.surgeValueInput = numberField(valuePrefix + "SurgeValueInput", 168, "SURGE");
    s.purgeValueInput = numberField(valuePrefix + "PurgeValueInput", 252, "PURGE");

    for (SlotId slot : slotsOf(side)) {
        buildRow(c, panel, slot);
    }
    for (std::size_t k = 0; k < kSlotsPerSide; ++k) {
        const std::string rank = std::to_string(k + 1);
        auto& pos = panel.add<Rect>((player ? "PSlot" : "ESlot") + rank);
        place(pos, kRowX, kSideHeaderHeight + static_cast<float>(k) * (kRowHeight + kRowGap),
              kRowWidth, kRowHeight);
        s.rankPositions[k] = &pos;
    }
    if (player) {
        for (std::size_t k = 0; k < 3; ++k) {
            const std::string unit = std::to_string(k + 2);
            auto& label = panel.add<Label>("p" + unit + "SmartRuneSpeedRequiremnt");
            place(label, kRowX + kRuneNeededX,
                  kSideHeaderHeight + static_cast<float>(k + 1) * (kRowHeight + kRowGap) + kLine2,
                  kRuneNeededWidth, kLineHeight);
            label.setCaption("RUNE NEEDED");
            c.runeRequirementLabels[k] = &label;
        }
        for (std::size_t k = 0; k < kSlotsPerSide; ++k) {
            auto& line = panel.add<Label>("p" + std::to_string(k + 1) + "TuneRange");
            place(line, kRowX + kTuneLineX,
                  kSideHeaderHeight + static_cast<float>(k) * (kRowHeight + kRowGap) + kLine2,
                  kTuneLineWidth, kLineHeight);
            line.mark(markers::PlayerRuneSpeedObjects);
            (k == 0 ? c.tune.unitOne : c.tune.ranked[k - 1]) = &line;
        }
    }
}

// Adds one skill spot for each rank of both sides and a single holder for all skill buttons. Spots
// and holder are children of the root, so the holder can be moved by copying a spot's position
// without converting from panel coordinates.
void buildSkills(ScreenControls& c, Element& root) {
    for (Side side : kBothSides) {
        const float panelY = side == Side::Player ? kPlayerPanelY : kEnemyPanelY;
        for (std::size_t k = 0; k < kSlotsPerSide; ++k) {
            auto& spot = root.add<Rect>((side == Side::Player ? "PSlot" : "ESlot") +
                                        std::to_string(k + 1) + "SkillHolder");
            // As the spot is not inside the panel, the panel's y is added: the first is at 48 + 44
            // + 45 = 137 for the player and at 556 + 89 = 645 for the enemy.
            place(spot, kRowX + kSkillSpotX,
                  panelY + kSideHeaderHeight + static_cast<float>(k) * (kRowHeight + kRowGap) +
                      kLine2,
                  kSkillSpotWidth, kLineHeight);
            c.side(side).skillHolderSpots[k] = &spot;
        }
    }
    auto& holder = root.add<Rect>("allUnitSpellsHolderReference");
    // The start place repeats the sum for the player's first spot. The wide and portrait switch
    // finds the holder's spot by comparing positions for equality, so the two must stay the same.
    place(holder, kRowX + kSkillSpotX, kPlayerPanelY + kSideHeaderHeight + kLine2, kSkillSpotWidth,
          kLineHeight);
    c.allUnitSpellsHolder = &holder;
    for (Side side : kBothSides) {
        for (const auto& row : kSkillRows) {
            // The elements of both sides lie on top of each other at the holder's corner;
            // screenStart hides them all, and showing one brings it up wherever the holder stands.
            auto& element = place(holder.add<Group>(skillElementName(side, row)), 0, 0,
                                  kSkillSpotWidth, kLineHeight);
            element.mark(markers::AllSkillsIcons);
            // The enum value is the index in both arrays, so a monster's element and button can be
            // reached without searching by name.
            const auto i = static_cast<std::size_t>(row.monster);
            c.side(side).skillElements[i] = &element;
            c.side(side).skillButtons[i] =
                &holdButton(element, std::string(row.name), kSkillSpotWidth, kLineHeight);
        }
    }
}

void buildTopBar(ScreenControls& c, Element& root) {
    auto& bar = place(root.add<Group>("TopBar"), 0, 0, kScreenSize.width, kTopBarHeight);
    place(bar.add<Label>("AppTitle", "Kelto Ticks"), 12, 8, 150, 32);
    // The mode mark names the mode in force, also during a run; the button next to it switches
    // to the other mode in the set-up.
    c.rtaImage = &place(bar.add<Image>("RTAImage"), 168, 11, 58, 26);
    c.rtaImage->setColor({0.23f, 0.53f, 0.84f, 1});
    c.rtaImage->setCaption("RTA");
    // The screen opens in RTA mode: the Arena mark is hidden here and so is the "Use RTA" button
    // below. Mark and button have to be switched together, or the bar would offer the mode already
    // in force.
    c.arenaImage = &place(bar.add<Image>("ArenaImage"), 168, 11, 58, 26);
    c.arenaImage->setColor({0.94f, 0.6f, 0.17f, 1});
    c.arenaImage->setCaption("Arena");
    c.arenaImage->hide();
    auto& modes = place(bar.add<Rect>("HideTickSizeButtons"), 230, 8, 116, 32);
    c.hideTickSizeButtons = &modes;
    c.hideRTAAndActivateArenaButton = &captioned(
        place(modes.add<Button>("HideRTAAndActivateArenaButton"), 0, 0, 116, 32), "Use Arena");
    c.hideArenaAndActivateRTAButton = &captioned(
        place(modes.add<Button>("HideArenaAndActivateRTAButton"), 0, 0, 116, 32), "Use RTA");
    c.hideArenaAndActivateRTAButton->hide();
    // This button and "Hide effects" share one place and both start hidden, so at most one of them
    // should be shown at a time.
    c.hideAdvancedButton =
        &captioned(place(bar.add<Button>("HideAdvancedButton"), 352, 8, 102, 32), "Effects");
    c.hideAdvancedButton->hide();
    c.hideSimpleButton =
        &captioned(place(bar.add<Button>("HideSimpleButton"), 352, 8, 102, 32), "Hide effects");
    c.hideSimpleButton->hide();
    // Help opens the menu, so its button is on the top bar, unlike the other info buttons, which
    // are inside the menu.
    c.infoButtons[static_cast<std::size_t>(InfoButton::MainFunction)] =
        &captioned(place(bar.add<Button>("InfoPageMainFunctionButton"), 460, 8, 72, 32), "Help");
}

void buildControlBar(ScreenControls& c, Element& root) {
    auto& bar =
        place(root.add<Group>("ControlBar"), 0, kControlBarY, kScreenSize.width, kControlBarHeight);
    constexpr float kButtonHeight = 44;
    auto holder = [&](const char* name, const char* caption, float x, float w,
                      Button*& button) -> Element& {
        auto& e = place(bar.add<Group>(name), x, 8, w, kButtonHeight);
        button = &holdButton(e, caption, w, kButtonHeight);
        return e;
    };
    c.startHolder = &holder("StartButtonReference", "Start", 8, 168, c.startButton);
    c.restartHolder = &holder("RestartButtonReference", "Restart", 8, 96, c.restartButton);
    c.addTickHolder = &holder("AddTickButtonReference", "+1 tick", 110, 96, c.addTickButton);
    c.addTurnHolder = &holder("AddTurnButtonReference", "+1 turn", 212, 96, c.addTurnButton);
    c.playAsShownHolder =
        &holder("PlayAsShownButton", "Next \u25B6", 314, 104, c.playAsShownButton);
    for (Element* e : {c.restartHolder, c.addTickHolder, c.addTurnHolder, c.playAsShownHolder}) {
        e->hide();
    }
    c.totalTurnCount =
        &place(bar.add<Label>("totalTurnCountReference", "0"), 424, 8, 108, kButtonHeight);
    c.totalTurnCount->setCaption("ALL TURNS");
    c.totalTurnCount->hide();

    auto& autoBuild = place(bar.add<Rect>("HideEnemyAutoBuildButtons"), 184, 8, 348, kButtonHeight);
    c.hideEnemyAutoBuildButtons = &autoBuild;
    c.enemyAutoBuildButton =
        &captioned(place(autoBuild.add<Button>("EnemyAutoBuildButton"), 0, 0, 170, kButtonHeight),
                   "Mirror, 1 slower");
    c.enemyAutoBuildAlikeButton = &captioned(
        place(autoBuild.add<Button>("EnemyAutoBuildType2Button"), 178, 0, 170, kButtonHeight),
        "Mirror, equal");

    // In the turn-order strip's line of controls, which leaves its right part free.
    c.tune.opponentToggle = &place(bar.add<Toggle>("TuneOpponentToggle"), 286, 52, 246, 22);
    c.tune.opponentToggle->mark(markers::PlayerRuneSpeedObjects)
        .setCaption("Marks vs formula enemy");

    // Shown while a search box is open: a band in the chips' place (the strip gives way to it)
    // that says what to do, under the strip's line of controls.
    auto& backdrop = place(root.add<Image>("SearchInputBackGroundReference"), 8, kControlBarY + 76,
                           kScreenSize.width - 16, 28);
    backdrop.setColor({0.23f, 0.53f, 0.84f, 0.35f});
    backdrop.setCaption(std::string(kSearchBandHint));
    backdrop.hide();
    c.searchInputBackGround = &backdrop;
    c.searchHintText =
        &place(bar.add<Label>("SearchHintText", std::string(kSearchHint)), 8, 60, 524, 36);
    c.searchHintText->mark(markers::RemoveOnCombat);
}

void buildInfoPages(ScreenControls& c, Element& root) {
    auto& menu = place(root.add<Rect>("infoPageMain"), 0, 0, kScreenSize.width, kScreenSize.height);
    c.infoPageMain = &menu;
    place(menu.add<Image>("InfoMenuBackground"), 0, 0, kScreenSize.width, kScreenSize.height)
        .setColor({0.08f, 0.1f, 0.16f, 1});
    place(menu.add<Label>("InfoMenuTitle", "Help"), 24, 24, 300, 40);
    static constexpr std::array<const char*, kInfoPageCount> kButtons = {
        "InfoPageTickButton",
        "InfoPageSwiftRunesButton",
        "InfoPageHowAccurateIsThisAppButton",
        "InfoPageSpeedPredictionButton",
        "InfoPageAccResiButton",
        "InfoPageCopyStatsModeButton",
        "InfoPageAdvanceModeButton",
        "InfoPagePvEModeButton",
        "InfoPageGettingStartedButton",
        "InfoPageSpeedScanButton"};
    // The getting-started page comes late in page order but first in the menu.
    for (std::size_t i = 0; i < kInfoPageCount; ++i) {
        const std::size_t row = i == kGettingStartedPage ? 0 : i < kGettingStartedPage ? i + 1 : i;
        auto& b =
            place(menu.add<Button>(kButtons[i]), 24, 76 + static_cast<float>(row) * 50, 492, 44);
        b.setCaption(helpPageTitle(static_cast<int>(i)));
        c.infoButtons[i + 1] = &b;
    }
    static constexpr std::array<const char*, kLinkCount> kLinkButtons = {
        "YoutubeGuideButton", "DiscordInviteButton", "TwitchInviteButton"};
    static constexpr std::array<const char*, kLinkCount> kLinkCaptions = {
        "Video guide", "Chat group", "Live stream"};
    for (std::size_t i = 0; i < kLinkCount; ++i) {
        auto& b = place(menu.add<Button>(kLinkButtons[i]), 24 + static_cast<float>(i) * 167, 590,
                        158, 48);
        b.setCaption(kLinkCaptions[i]);
        c.linkButtons[i] = &b;
    }
    c.contactFormButton =
        &captioned(place(menu.add<Button>("ContactFormButton"), 24, 650, 492, 48), "Send feedback");
    c.contactFormUnavailable =
        &place(menu.add<Label>("ContactFormUnavailableText",
                               "Feedback is not set up in this installation."),
               24, 702, 492, 32);
    c.contactFormUnavailable->hide();

    auto& pages = place(menu.add<Rect>("infoPagesHoldeReference"), 0, 0, kScreenSize.width,
                        kScreenSize.height);
    c.infoPagesHolder = &pages;
    for (std::size_t i = 0; i < kInfoPageCount; ++i) {
        auto& page = place(pages.add<Group>("infoPage" + std::to_string(i)), 0, 0,
                           kScreenSize.width, kScreenSize.height);
        page.mark(markers::InfoPage);
        place(page.add<Image>("infoPage" + std::to_string(i) + "Background"), 0, 0,
              kScreenSize.width, kScreenSize.height)
            .setColor({0.08f, 0.1f, 0.16f, 1});
        place(page.add<Label>("infoPage" + std::to_string(i) + "Title",
                              helpPageTitle(static_cast<int>(i))),
              24, 24, 492, 40);
        place(page.add<Label>("infoPage" + std::to_string(i) + "Text",
                              helpPageText(static_cast<int>(i))),
              24, 72, 492, 792);
    }
    c.infoButtons[static_cast<std::size_t>(InfoButton::Close)] =
        &captioned(place(menu.add<Button>("CloseInfoPagesButton"), 24, 880, 492, 56), "Close");
}

}  // namespace

// Builds the list on the first call and returns the same one afterwards. It is shared as const, so
// no dropdown can alter it for the others.
std::shared_ptr<const OptionList> rosterOptions() {
    static const std::shared_ptr<const OptionList> options = [] {
        auto list = std::make_shared<OptionList>();
        list->reserve(std::size(kRosterEntries));
        // Entries keep the roster's order, since KeltoTicks uses a selected position as the
        // monster's index.
        for (const auto& entry : kRosterEntries) {
            list->push_back({std::string(entry.name), nullptr});
        }
        return list;
    }();
    return options;
}

// The screen is created on the heap first, so the pointers and references the builders take into
// it stay valid when ownership passes to the caller.
std::unique_ptr<Screen> buildScreen() {
    auto screen = std::make_unique<Screen>();
    ScreenControls& c = screen->controls;
    Element& root = screen->tree.root();
    root.setSize(kScreenSize);
    buildTopBar(c, root);
    buildSide(c, root, Side::Player);
    buildControlBar(c, root);
    buildSide(c, root, Side::Enemy);
    buildSkills(c, root);
    // The strip is built into the control bar, which is looked up by name, so buildControlBar has
    // to have run.
    c.timeline = buildTimelineStrip(*screen->tree.find("ControlBar"), root);
    buildInfoPages(c, root);
    c.easyContactForm = &buildContactFormPanel(root);
    // This comes last, when every builder has added its captions to the tree.
    giveCaptionsTheirHints(root);
    return screen;
}

}  // namespace kt
