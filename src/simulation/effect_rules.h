#pragma once

namespace kt {

inline constexpr float kSpeedBuffFactor = 1.3f;
inline constexpr float kSpeedDebuffFactor = 0.7f;

// A unit's combat speed under its buff and debuff counts, and which marks it shows.
struct SpeedUnderEffects {
    float combatSpeed;
    bool buffMark;
    bool debuffMark;
};

// A count is in force at 1 or more. A buff and a debuff in force cancel out; a negative count
// has no effect and shows no mark, and a negative debuff count also keeps a buff from acting
// (a negative buff count likewise a debuff).
SpeedUnderEffects speedUnderEffects(float unroundedSpeed, int buffCount, int debuffCount);

// A purge never takes a bar below 0.
float purgedBar(float bar, float purgeValue);

}  // namespace kt
