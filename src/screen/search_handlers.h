#pragma once

#include <string>

#include "model/slot_id.h"
#include "screen/screen_context.h"

namespace kt {

// The monster search of each slot: a search button opens the slot's box, typing lists the
// monsters whose names match, and a pick from the list becomes the slot's monster.

// The box's text changed (MonSearchPA ...): the matches are found again and listed; the line-up
// is fixed during a run.
void searchMonsters(ScreenContext& ctx, SlotId slot);
// A match picked from the list (MonSearchInjectPA ...) becomes the slot's monster.
void pickSearchMatch(ScreenContext& ctx, SlotId slot);
// The box stopped being edited (MonSearchClearPA ...).
void noteSearchDeselected(ScreenContext& ctx, SlotId slot);
// The slot's search button (searchButtonPA ...): opens the box, or closes an open one.
void toggleSearchBox(ScreenContext& ctx, SlotId slot);
// Closes the box unless it is being edited (turnOffSearchBoxPA ...: only by the delayed call of
// the late-frame check).
void closeSearchBox(ScreenContext& ctx, SlotId slot);
// Closes every search box with its result list and the backdrop (Start).
void closeAllSearches(ScreenContext& ctx);
// The late-frame check: each shown box that is not being edited closes a moment later, by the
// delayed call of its name.
void closeIdleSearchBoxes(ScreenContext& ctx);
// The delayed call's name of the slot's box closing: turnOffSearchBoxPA ...
std::string closeSearchBoxName(SlotId slot);

void bindSearchControls(ScreenContext& ctx);

}  // namespace kt
