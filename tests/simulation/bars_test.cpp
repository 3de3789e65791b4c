#include "simulation/bars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kt {
namespace {

struct FillCase {
    const char* name;
    float bar;
    float gain;  // a tick's gain, the combat speed at a tick size of 1
};

// Whether adding `gain` tick after tick brings `bar` to 100, played out; false as soon as a tick
// leaves the bar where it was.
bool fillsByTicks(float bar, float gain) {
    for (int tick = 0; tick < 2'000'000; ++tick) {
        if (bar >= 100) {
            return true;
        }
        const float next = bar + gain;
        if (!(next > bar)) {
            return false;
        }
        bar = next;
    }
    ADD_FAILURE() << "no outcome within the ticks played";
    return false;
}

// The predicate may say a bar can fill when it cannot (the turn then runs on), but never the
// other way round; here it is also exact.
TEST(AnyBarCanFill, AgreesWithTicksPlayedOut) {
    const FillCase cases[] = {
        {"ordinary", 0, 1.5f},
        {"far below zero but moving", -1e6f, 1.5f},
        {"gain lost far below zero", -1e30f, 8},
        {"gain lost just below 100", 99.99f, 2e-6f},
        {"gain lost once the bar passes 64", 63.9999f, 3e-6f},
        {"small gain that still fills", 99.5f, 4e-6f},
        {"half a step from the float below 100", std::nextafter(100.0f, 0.0f), 0x1p-18f},
        {"falling", -3, -3},
        {"still", 50, 0},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 1},
    };
    for (const FillCase& c : cases) {
        std::array<UnitSlot, kSlotCount> slots{};
        slots[3].speedbar = c.bar;
        slots[3].combatSpeed = c.gain;
        EXPECT_EQ(anyBarCanFill(slots, 1), fillsByTicks(c.bar, c.gain)) << c.name;
    }
}

TEST(AnyBarCanFill, OneBarThatCanFillIsEnough) {
    std::array<UnitSlot, kSlotCount> slots{};
    for (UnitSlot& s : slots) {
        s.speedbar = -1e30f;
        s.combatSpeed = 100;
    }
    EXPECT_FALSE(anyBarCanFill(slots, 0.015f));
    slots[7].speedbar = 0;
    EXPECT_TRUE(anyBarCanFill(slots, 0.015f));
}

}  // namespace
}  // namespace kt
