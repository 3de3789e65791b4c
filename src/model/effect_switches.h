#pragma once

#include <array>

namespace kt {

enum class EffectToggle { Surge, Purge, Buff, Debuff };

inline constexpr std::array kAllEffectToggles = {EffectToggle::Surge, EffectToggle::Purge,
                                                 EffectToggle::Buff, EffectToggle::Debuff};

// Which of a unit's four effect switches are on. The screen's effect toggles show exactly these;
// a switch that is already in the asked state ignores the request, as a toggle does.
struct EffectSwitches {
    bool surge = false;
    bool purge = false;
    bool buff = false;
    bool debuff = false;

    bool& operator[](EffectToggle toggle) {
        switch (toggle) {
            case EffectToggle::Surge:
                return surge;
            case EffectToggle::Purge:
                return purge;
            case EffectToggle::Buff:
                return buff;
            case EffectToggle::Debuff:
                break;
        }
        return debuff;
    }
    bool operator[](EffectToggle toggle) const {
        return const_cast<EffectSwitches&>(*this)[toggle];
    }
    bool operator==(const EffectSwitches&) const = default;
};

}  // namespace kt
