#pragma once

#include "model/battle.h"
#include "model/slot_id.h"

namespace kt {

// Rune speeds are searched up to this, or up to the one typed when that is higher: every whole
// number up to it is exact in a float.
inline constexpr int kMaxTunedRune = 1 << 24;

// A slot's combat speed in the set-up phase with another rune speed typed.
float combatSpeedAt(const Battle& b, SlotId slot, int rune);

// The highest rune speed a search of this unit tries.
int searchCeiling(const UnitSlot& unit);

// The ranking's order: the faster first, of two equally fast the earlier slot.
bool ranksAbove(float speedA, SlotId a, float speedB, SlotId b);

// For a predicate that holds up to some value and not above it, the last value in
// [from, to] where it holds; `pred(from)` must hold.
template <class Pred>
int lastHolding(int from, int to, Pred pred) {
    if (pred(to)) {
        return to;
    }
    while (to - from > 1) {
        const int mid = from + (to - from) / 2;
        if (pred(mid)) {
            from = mid;
        } else {
            to = mid;
        }
    }
    return from;
}

// For a predicate that fails up to some value and holds above it, the first value in
// [from, to] where it holds; `pred(to)` must hold.
template <class Pred>
int firstHolding(int from, int to, Pred pred) {
    if (pred(from)) {
        return from;
    }
    while (to - from > 1) {
        const int mid = from + (to - from) / 2;
        if (pred(mid)) {
            to = mid;
        } else {
            from = mid;
        }
    }
    return to;
}

}  // namespace kt
