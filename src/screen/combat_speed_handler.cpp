#include "screen/input_handlers.h"
#include "screen/switch_handlers.h"
#include "simulation/battle_effects.h"

namespace kt {

void recalculateSpeeds(ScreenContext& ctx) {
    const HandlerScope scope(ctx);
    updateCombatSpeeds(ctx.battle);
    noteCountedEffects(ctx);
    offerSwitches(ctx);
}

void noteCountedEffects(ScreenContext& ctx) {
    for (SlotId id : kAllSlots) {
        const UnitSlot& unit = ctx.slot(id);
        ctx.screen.countedEffects[index(id)] = {unit.speedBuffCount, unit.speedDebuffCount};
    }
}

}  // namespace kt
