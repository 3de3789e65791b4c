#include "screen/input_handlers.h"

#include "model/number_text.h"
#include "model/roster.h"
#include "screen/row_handlers.h"

namespace kt {

namespace {

// The selector's value is an index into speedLeadArray, so its options must stand in the table's
// order.
float leaderPercentOf(const Dropdown& selector) {
    return static_cast<float>(
        MonsterRoster::speedLeadArray[static_cast<std::size_t>(selector.value())]);
}

}  // namespace

void recalculateAfterInput(ScreenContext& ctx, Side s) {
    recalculateSpeeds(ctx);
    arrangeSide(ctx, s);
}

void readMonster(ScreenContext& ctx, SlotId id) {
    const HandlerScope scope(ctx);
    UnitSlot& s = ctx.slot(id);
    s.monster = ctx.controls.slot(id).dropdown->value();
    s.baseSpeed = static_cast<float>(roster().MonsArray[static_cast<std::size_t>(s.monster)]);
    recalculateAfterInput(ctx, sideOf(id));
}

void readRuneSpeed(ScreenContext& ctx, SlotId id) {
    const HandlerScope scope(ctx);
    UnitSlot& s = ctx.slot(id);
    const std::string& text = ctx.controls.slot(id).runeSpeedInput->text();
    if (text.empty()) {
        s.runeSpeed = 0;
    } else if (auto value = parseInt32(text)) {
        s.runeSpeed = static_cast<float>(*value);
    } else {
        return;
    }
    recalculateAfterInput(ctx, sideOf(id));
}

void readSwiftSet(ScreenContext& ctx, SlotId id, bool on) {
    const HandlerScope scope(ctx);
    ctx.slot(id).swiftSet = on;
    recalculateAfterInput(ctx, sideOf(id));
}

void switchLeaderSkill(ScreenContext& ctx, Side s, bool on) {
    const HandlerScope scope(ctx);
    SideSettings& settings = ctx.side(s);
    SideControls& c = ctx.controls.side(s);
    settings.useLeaderSkill = on;
    if (on) {
        c.leaderDropdown->show();
        settings.leaderPercent = leaderPercentOf(*c.leaderDropdown);
    } else {
        c.leaderDropdown->hide();
    }
    recalculateAfterInput(ctx, s);
}

void readLeaderSkill(ScreenContext& ctx, Side s) {
    const HandlerScope scope(ctx);
    ctx.side(s).leaderPercent = leaderPercentOf(*ctx.controls.side(s).leaderDropdown);
    recalculateAfterInput(ctx, s);
}

void readTower(ScreenContext& ctx, Side s) {
    const HandlerScope scope(ctx);
    ctx.side(s).towerPercent =
        static_cast<float>(MonsterRoster::speedTowerArray[static_cast<std::size_t>(
            ctx.controls.side(s).towerDropdown->value())]);
    recalculateAfterInput(ctx, s);
}

void bindInputControls(ScreenContext& ctx) {
    for (SlotId id : kAllSlots) {
        SlotControls& c = ctx.controls.slot(id);
        c.dropdown->onValueChanged = [&ctx, id] { readMonster(ctx, id); };
        c.runeSpeedInput->onTextChanged = [&ctx, id] { readRuneSpeed(ctx, id); };
        c.swiftSetCheck->onChanged = [&ctx, id](bool on) { readSwiftSet(ctx, id, on); };
    }
    for (Side side : kBothSides) {
        SideControls& c = ctx.controls.side(side);
        c.leaderToggle->onChanged = [&ctx, side](bool on) { switchLeaderSkill(ctx, side, on); };
        c.leaderDropdown->onValueChanged = [&ctx, side] { readLeaderSkill(ctx, side); };
        c.towerDropdown->onValueChanged = [&ctx, side] { readTower(ctx, side); };
    }
}

}  // namespace kt
