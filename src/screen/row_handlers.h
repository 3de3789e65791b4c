#pragma once

#include "model/slot_id.h"
#include "screen/screen_context.h"

namespace kt {

// The rows of each side in rank order. While a row's text field is being edited the rows keep
// their places: they follow the ranking once the editing ends, or after a pause in the typing.

// Whether the field with the keyboard is one of the rows' own (a rune speed or a search).
bool rowFieldEditing(const ScreenContext& ctx);
// The rows of a side take their ranked places.
void placeRows(ScreenContext& ctx, Side side);
// The rows of the sides whose rows are held take their ranked places.
void placeHeldRows(ScreenContext& ctx);

}  // namespace kt
