#include "model/combat_speed.h"
#include "model/number_text.h"
#include "screen/switch_handlers.h"
#include "screen/tied_units.h"

namespace kt {

void offerSwitches(ScreenContext& ctx) {
    if (ctx.battle.running) {
        return;
    }
    for (Side s : kBothSides) {
        ctx.screen.switchView(s) = SwitchView{tiedUnits(ctx.battle.slots, s), {}, false};
    }
}

void selectForSwitch(ScreenContext& ctx, Side s, bool check) {
    const HandlerScope scope(ctx);
    SwitchView& view = ctx.screen.switchView(s);
    if (!check) {
        // Ends the selection: the targets go and the tied units' selectors are offered again.
        view = SwitchView{tiedUnits(ctx.battle.slots, s), {}, false};
        return;
    }
    const auto ids = slotsOf(s);
    // A selector that does not show (its unit stopped being tied) is not the user's choice.
    std::size_t selected = kSlotsPerSide;
    for (std::size_t i = 0; i < kSlotsPerSide && selected == kSlotsPerSide; ++i) {
        if (view.selectors[i] && ctx.controls.slot(ids[i]).switchSelector->on()) {
            selected = i;
        }
    }
    if (selected == kSlotsPerSide) {
        return;
    }
    const SlotId chosen = ids[selected];
    SlotSwitch& settings = ctx.screen.switching(s);
    settings.pickedCombatSpeed = truncateToInt32(ctx.slot(chosen).combatSpeed);
    view.selectors = {};
    view.selectors[selected] = true;
    view.targets = switchTargets(ctx.battle.slots, s, settings.pickedCombatSpeed);
    view.targets[selected] = false;
    view.picking = true;
    settings.pickedMonster = ctx.controls.slot(chosen).dropdown->value();
    settings.pickedRuneSpeed = ctx.slot(chosen).runeSpeed;
    settings.pickedSwiftSet = ctx.controls.slot(chosen).swiftSetCheck->on();
    settings.pickedPosition = static_cast<int>(selected) + 1;
}

// Screen behaviour: a switch swaps what the two slots' inputs show, and their handlers bring
// the battle up to date.
void swapIntoTarget(ScreenContext& ctx, SlotId target) {
    const HandlerScope scope(ctx);
    const Side s = sideOf(target);
    SlotSwitch& settings = ctx.screen.switching(s);
    SlotControls& c = ctx.controls.slot(target);
    settings.targetMonster = c.dropdown->value();
    settings.targetRuneSpeed = ctx.slot(target).runeSpeed;
    settings.targetSwiftSet = c.swiftSetCheck->on();
    // Each write runs the slot's own input handler when it changes the value; the recalculation
    // that follows ends the selection on screen but leaves the saved values alone.
    c.dropdown->setValue(settings.pickedMonster);
    c.runeSpeedInput->setText(formatShortestPlain(settings.pickedRuneSpeed));
    c.swiftSetCheck->setOn(settings.pickedSwiftSet);
    swapBackIntoPicked(ctx, s);
}

void swapBackIntoPicked(ScreenContext& ctx, Side s) {
    const HandlerScope scope(ctx);
    const SlotSwitch& settings = ctx.screen.switching(s);
    if (settings.pickedPosition < 1 || settings.pickedPosition > static_cast<int>(kSlotsPerSide)) {
        return;
    }
    SlotControls& c =
        ctx.controls.slot(slotOf(s, static_cast<std::size_t>(settings.pickedPosition - 1)));
    c.dropdown->setValue(settings.targetMonster);
    c.runeSpeedInput->setText(formatShortestPlain(settings.targetRuneSpeed));
    c.swiftSetCheck->setOn(settings.targetSwiftSet);
}

void bindSwitchControls(ScreenContext& ctx) {
    for (SlotId id : kAllSlots) {
        SlotControls& c = ctx.controls.slot(id);
        // All four selectors of a side run the side's one handler.
        c.switchSelector->onChanged = [&ctx, side = sideOf(id)](bool check) {
            selectForSwitch(ctx, side, check);
        };
        c.switchTarget->onClick = [&ctx, id] { swapIntoTarget(ctx, id); };
    }
}

}  // namespace kt
