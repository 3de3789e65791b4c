#include "screen/effect_handlers.h"

#include <array>

#include "screen/effect_controls.h"

namespace kt {

void switchUnitEffect(ScreenContext& ctx, SlotId id, EffectToggle toggle, bool on) {
    const HandlerScope scope(ctx);
    switchEffect(ctx.battle, id, toggle, on);
}

void readEffectField(ScreenContext& ctx, Side s, SideInput input) {
    const HandlerScope scope(ctx);
    readSideInput(ctx.battle, s, input, inputOf(ctx.controls.side(s), input).text());
}

void bindEffectControls(ScreenContext& ctx) {
    constexpr std::array kToggles = {EffectToggle::Surge, EffectToggle::Purge, EffectToggle::Buff,
                                     EffectToggle::Debuff};
    constexpr std::array kFields = {SideInput::SurgeValue, SideInput::PurgeValue,
                                    SideInput::BuffDuration, SideInput::DebuffDuration};
    for (SlotId id : kAllSlots) {
        for (EffectToggle toggle : kToggles) {
            toggleOf(ctx.controls.slot(id), toggle).onChanged = [&ctx, id, toggle](bool on) {
                switchUnitEffect(ctx, id, toggle, on);
            };
        }
    }
    for (Side side : kBothSides) {
        for (SideInput input : kFields) {
            inputOf(ctx.controls.side(side), input).onTextChanged = [&ctx, side, input] {
                readEffectField(ctx, side, input);
            };
        }
    }
}

}  // namespace kt
