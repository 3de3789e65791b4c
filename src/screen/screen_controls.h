#pragma once

#include <array>
#include <vector>

#include "model/roster.h"
#include "model/slot_id.h"
#include "platform/controls.h"
#include "platform/element_tree.h"
#include "platform/link_settings.h"
#include "screen/timeline_strip.h"

namespace kt {

// Typed handles to the controls of one slot's row (names for player slot A / enemy slot A).
struct SlotControls {
    Dropdown* dropdown = nullptr;         // dropdownPlayerA / dropdownEnemyPlayerA
    Label* baseSpeedText = nullptr;       // playerABaseSpeedText
    TextInput* runeSpeedInput = nullptr;  // playerARuneSpeedInput
    Label* combatSpeedText = nullptr;     // playerACombatSpeedText
    Toggle* swiftSetCheck = nullptr;      // playerASwiftSetCheck
    Gauge* atb = nullptr;                 // playerAATB
    Gauge* atb2 = nullptr;                // playerAATB2
    Label* atbText = nullptr;             // playerAATBText
    Toggle* surgeToggle = nullptr;        // SurgeATBPlayerA / SurgeATBEnemyPlayerA
    Toggle* purgeToggle = nullptr;        // PurgeATBPlayerA
    Toggle* buffToggle = nullptr;         // PlayerASpeedBuffToggle
    Toggle* debuffToggle = nullptr;       // PlayerASpeedDebuffToggle
    Image* buffMark = nullptr;            // PASpeedBuff / EPASpeedBuff
    Image* debuffMark = nullptr;          // PASpeedDebuff
    Label* buffText = nullptr;            // PASpeedBuffText
    Label* debuffText = nullptr;          // PASpeedDebuffText
    Toggle* switchSelector = nullptr;     // SwitchSlotSelectorPA
    Button* switchTarget = nullptr;       // SwitchSlotTargetPA
    TextInput* searchBox = nullptr;       // playerASearchBoxInput / EnemyPlayerASearchBoxInput
    Dropdown* searchResults = nullptr;    // playerASearchResultDropdown
    Button* searchButton = nullptr;       // playerASearchButton / EnemyPlayerASearchButton
    Rect* row = nullptr;                  // Player1 / Enemy1
};

struct SideControls {
    Toggle* leaderToggle = nullptr;            // playerLeaderSkillToggle
    Dropdown* leaderDropdown = nullptr;        // playerLeaderSkillMultiplier
    Dropdown* towerDropdown = nullptr;         // playerTowerMultiplier
    Element* leadHolder = nullptr;             // HidePlayerLeadReference
    Element* towerHolder = nullptr;            // HidePlayerTowerSpeedReference
    TextInput* buffDurationInput = nullptr;    // playerSpeedBuffDurationInput
    TextInput* debuffDurationInput = nullptr;  // playerSpeedDebuffDurationInput
    TextInput* surgeValueInput = nullptr;      // playerSurgeValueInput / enemySurgeValueInput
    TextInput* purgeValueInput = nullptr;      // playerPurgeValueInput
    Label* turnCountLabel = nullptr;           // PlayerTurnCountReference
    // Skill elements (playerTianaSkillReference ...) and the button each holds, by SkillMonster.
    std::array<Element*, kSkillMonsterCount> skillElements{};
    std::array<Button*, kSkillMonsterCount> skillButtons{};
    std::array<Rect*, kSlotsPerSide> rankPositions{};     // PSlot1 ... / ESlot1 ...
    std::array<Rect*, kSlotsPerSide> skillHolderSpots{};  // PSlot1SkillHolder ...
};

enum class InfoButton {
    MainFunction,
    Tick,
    SwiftRunes,
    HowAccurateIsThisApp,
    SpeedPrediction,
    AccResi,
    CopyStatsMode,
    AdvanceMode,
    PvEMode,
    GettingStarted,
    SpeedScan,
    Close
};
inline constexpr std::size_t kInfoButtonCount = 12;
inline constexpr std::size_t kInfoPageCount = 10;
// The getting-started page, listed first in the info menu.
inline constexpr std::size_t kGettingStartedPage = 8;

// The tune-range lines at the player side's rank places, and the switch of opponent they mark.
struct TuneControls {
    Label* unitOne = nullptr;          // p1TuneRange
    std::array<Label*, 3> ranked{};    // p2TuneRange .. p4TuneRange (ranked units 2, 3, 4)
    Toggle* opponentToggle = nullptr;  // TuneOpponentToggle
};

// The controls found by their markers once the screen starts (each group holds the ones shown
// at that time).
struct MarkedGroups {
    std::vector<Element*> infoPages;
    std::vector<Element*> advancedSettingControls;
    std::vector<Element*> barsAndSpeedTexts;
    std::vector<Element*> greyedSkillIcons;
    std::vector<Element*> dataStripImages;
    std::vector<Element*> hiddenWhileRunning;
    std::vector<Element*> monsterSearchButtons;
    std::vector<Element*> advancedToggles;
    // The speed columns of each side: base, rune and combat speed, rune type.
    std::array<std::vector<Element*>, 2> baseSpeedControls;
    std::array<std::vector<Element*>, 2> runeSpeedControls;
    std::array<std::vector<Element*>, 2> combatSpeedControls;
    std::array<std::vector<Element*>, 2> runeTypeControls;
};

struct ScreenControls {
    std::array<SlotControls, kSlotCount> slots;
    std::array<SideControls, 2> sides;

    Element* startHolder = nullptr;  // StartButtonReference, and the button it holds
    Button* startButton = nullptr;
    Element* restartHolder = nullptr;  // RestartButtonReference
    Button* restartButton = nullptr;
    Element* addTickHolder = nullptr;  // AddTickButtonReference
    Button* addTickButton = nullptr;
    Element* addTurnHolder = nullptr;  // AddTurnButtonReference
    Button* addTurnButton = nullptr;
    Element* playAsShownHolder = nullptr;  // PlayAsShownButton: the turn as the strip shows it
    Button* playAsShownButton = nullptr;
    Label* totalTurnCount = nullptr;  // totalTurnCountReference

    Button* hideAdvancedButton = nullptr;
    Button* hideSimpleButton = nullptr;
    Button* hideRTAAndActivateArenaButton = nullptr;
    Button* hideArenaAndActivateRTAButton = nullptr;
    Image* rtaImage = nullptr;
    Image* arenaImage = nullptr;
    Rect* hideEnemyAutoBuildButtons = nullptr;
    Button* enemyAutoBuildButton = nullptr;       // EnemyAutoBuildButton
    Button* enemyAutoBuildAlikeButton = nullptr;  // EnemyAutoBuildType2Button
    Rect* hideTickSizeButtons = nullptr;
    std::vector<Dropdown*> secondaryDropDowns;  // SecondayDropDownArray

    Image* searchInputBackGround = nullptr;  // SearchInputBackGroundReference
    Label* searchHintText = nullptr;         // SearchHintText
    Rect* allUnitSpellsHolder = nullptr;     // allUnitSpellsHolderReference

    // p2SmartRuneSpeedRequiremnt, p3..., p4... (ranked units 2, 3, 4).
    std::array<Label*, 3> runeRequirementLabels{};
    TuneControls tune;

    Element* infoPageMain = nullptr;
    Element* infoPagesHolder = nullptr;  // infoPagesHoldeReference
    std::array<Button*, kInfoButtonCount> infoButtons{};
    std::array<Button*, kLinkCount> linkButtons{};
    Button* contactFormButton = nullptr;
    // Shown in place of a working feedback entry where no mail account is set up.
    Label* contactFormUnavailable = nullptr;
    Element* easyContactForm = nullptr;  // EasyContactFormReference

    TimelineStripControls timeline;  // the turn-order strip under the run buttons

    MarkedGroups groups;

    SlotControls& slot(SlotId id) { return slots[index(id)]; }
    const SlotControls& slot(SlotId id) const { return slots[index(id)]; }
    SideControls& side(Side s) { return sides[index(s)]; }
    const SideControls& side(Side s) const { return sides[index(s)]; }
};

}  // namespace kt
