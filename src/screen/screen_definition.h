#pragma once

#include <memory>

#include "platform/element_tree.h"
#include "screen/screen_controls.h"

namespace kt {

// Marker kinds of the screen's control groups.
namespace markers {
inline constexpr const char* InfoPage = "InfoPage";
inline constexpr const char* AdvancedSettingObjects = "AdvancedSettingObjectsScript";
inline constexpr const char* SpeedBarsAndSpeedTextsForAll = "SpeedBarsAndSpeedTextsForAllScript";
inline constexpr const char* SwitchSlotTarget = "SwitchSlotTargetScript";
inline constexpr const char* GreyedScaledIcons = "GreyedScaledIconsScript";
inline constexpr const char* DataStripImage = "DataStripImageScript";
inline constexpr const char* RemoveOnCombat = "RemoveOnCombatScript";
inline constexpr const char* SwitchingUnitLocationToggle = "SwitchingUnitLocationToggleScripts";
inline constexpr const char* PlayerBaseSpeedObjects = "PlayerBaseSpeedObjectsScript";
inline constexpr const char* EnemyBaseSpeedObjects = "EnemyBaseSpeedObjectsScript";
inline constexpr const char* PlayerRuneSpeedObjects = "PlayerRuneSpeedObjectsScript";
inline constexpr const char* EnemyRuneSpeedObjects = "EnemyRuneSpeedObjectsScript";
inline constexpr const char* PlayerCombatSpeedObjects = "PlayerCombatSpeedObjectsScript";
inline constexpr const char* EnemyCombatSpeedObjects = "EnemyCombatSpeedObjectsScript";
inline constexpr const char* PlayerRuneTypeObjects = "PlayerRuneTypeObjectsScript";
inline constexpr const char* EnemyRuneTypeObjects = "EnemyRuneTypeObjectsScript";
inline constexpr const char* SearchMonsterButtons = "SearchMonsterButtonsScript";
inline constexpr const char* AllSkillsIcons = "AllSkillsIcons";
inline constexpr const char* UntickAllAdvancedToggles = "UntickAllAdvancedToggles";
inline constexpr const char* MonSearchInput = "MonSearchInputScript";
inline constexpr const char* MonSearchSecondaryDropDown = "MonSearchSecondaryDropDownScript";
}  // namespace markers

// The logical size of the screen: a portrait phone.
inline constexpr Size kScreenSize{540, 960};

// The whole calculator screen: its element tree and typed handles to its controls.
struct Screen {
    ElementTree tree;
    ScreenControls controls;
};

// Builds every control of the screen with its markers, start states and layout.
std::unique_ptr<Screen> buildScreen();

// The 535 roster names as one option list, shared by all monster selectors.
std::shared_ptr<const OptionList> rosterOptions();

}  // namespace kt
