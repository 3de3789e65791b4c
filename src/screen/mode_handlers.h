#pragma once

#include <cstdint>

#include "screen/screen_context.h"

namespace kt {

// The mirror buttons, the settings panels of a run and the battle mode.

// A mirror button (EnemyAutoBuild: each rune speed 1 lower; EnemyAutoBuildType2: alike): the
// enemy team becomes a copy of the player team, each rune speed `slower` points lower. The enemy
// fields show the copy, and the battle takes what changed.
void mirrorPlayerTeam(ScreenContext& ctx, std::int32_t slower);
// The advanced settings panel opens (AdvancedSettings) or closes (SimpleSettings).
void showAdvancedSettings(ScreenContext& ctx);
void showSimpleSettings(ScreenContext& ctx);
// The mode switch (ArenaSwitchToRTA, RTASwitchToArena): a new mode counts at once, so that a run
// never mixes two tick sizes.
void chooseMode(ScreenContext& ctx, bool realTimeArena);

void bindModeControls(ScreenContext& ctx);

}  // namespace kt
