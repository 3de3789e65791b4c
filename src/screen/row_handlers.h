#pragma once

#include "model/slot_id.h"
#include "screen/screen_context.h"

namespace kt {

// The rows of each side in rank order, and the player side's predictions. While a row's text
// field is being edited the rows keep their places: they follow the ranking once the editing
// ends, or after a pause in the typing.

// Ranks the side again (ArrangePlayerSlots, ArrangeEnemySlots; the space key ranks both): its
// rows take their places, or wait while a row field is edited; the player side's predictions
// are worked out again.
void arrangeSide(ScreenContext& ctx, Side side);
// The delayed call after a pause in the typing (ArrangeRowsAfterTyping): held rows follow, unless
// a later keystroke put the pause off.
void arrangeRowsAfterTyping(ScreenContext& ctx);
inline constexpr char kArrangeRowsAfterTyping[] = "ArrangeRowsAfterTyping";

// Whether the field with the keyboard is one of the rows' own (a rune speed or a search).
bool rowFieldEditing(const ScreenContext& ctx);
// The rows of a side take their ranked places.
void placeRows(ScreenContext& ctx, Side side);
// The rows of the sides whose rows are held take their ranked places.
void placeHeldRows(ScreenContext& ctx);

}  // namespace kt
