#include "analysis/timeline.h"

#include <algorithm>

#include "analysis/timeline_turn.h"
#include "simulation/bars.h"
#include "simulation/battle_effects.h"
#include "simulation/battle_skills.h"
#include "simulation/battle_turns.h"
#include "simulation/effect_rules.h"
#include "simulation/turn_order.h"

namespace kt {

namespace {

TimelineUnit unitAt(const Battle& b, SlotId id) {
    return {id, b.slot(id).monster, b.slot(id).speedbar};
}

// The highest bar but the acting unit's; of equal bars the earlier slot.
TimelineUnit nextUnit(const Battle& b, SlotId acting) {
    std::optional<SlotId> best;
    for (SlotId id : kAllSlots) {
        if (id != acting && (!best || b.slot(id).speedbar > b.slot(*best).speedbar)) {
            best = id;
        }
    }
    return unitAt(b, *best);
}

// The entry of the unit ready now, as it stands before its turn's own switches.
TimelineEntry readyEntry(const Battle& b, SlotId acting, int turn, int ticks) {
    TimelineEntry entry;
    entry.turn = turn;
    entry.ticks = ticks;
    entry.acting = unitAt(b, acting);
    entry.next = nextUnit(b, acting);
    entry.margin = entry.acting.bar - entry.next->bar;
    const UnitSlot& unit = b.slot(acting);
    const SpeedUnderEffects marks =
        speedUnderEffects(unit.combatSpeedOriginal, unit.speedBuffCount, unit.speedDebuffCount);
    entry.buffed = marks.buffMark;
    entry.slowed = marks.debuffMark;
    return entry;
}

void addEffect(std::vector<TimelineEffect>& effects, TimelineEffectKind kind, SlotId id,
               float amount) {
    const Side side = sideOf(id);
    auto same = std::find_if(effects.begin(), effects.end(), [&](const TimelineEffect& e) {
        return e.kind == kind && e.side == side && e.amount == amount;
    });
    if (same == effects.end()) {
        effects.push_back({kind, side, {}, amount});
        same = effects.end() - 1;
    }
    same->units[letterIndex(id)] = true;
}

// What the completion of the turn applies: the pending surges and purges with the values they
// will be applied with, and the buffs and slows switched on during the turn with their counts.
std::vector<TimelineEffect> pendingEffects(const Battle& b) {
    std::vector<TimelineEffect> effects;
    for (SlotId id : kAllSlots) {
        const UnitSlot& unit = b.slot(id);
        if (unit.surge) {
            addEffect(effects, TimelineEffectKind::Surge, id, surgeAmount(b, id));
        }
        if (unit.purge) {
            addEffect(effects, TimelineEffectKind::Cut, id, purgeAmount(b, id));
        }
        if (unit.switches.buff) {
            addEffect(effects, TimelineEffectKind::Buff, id,
                      static_cast<float>(unit.speedBuffCount));
        }
        if (unit.switches.debuff) {
            addEffect(effects, TimelineEffectKind::Slow, id,
                      static_cast<float>(unit.speedDebuffCount));
        }
    }
    std::stable_sort(
        effects.begin(), effects.end(),
        [](const TimelineEffect& a, const TimelineEffect& c) { return a.kind < c.kind; });
    return effects;
}

// The start-up run as the frames play it: one tick per frame while the highest bar is below
// 100. Returns false when it would not end within the tick bound.
bool runStartUp(Battle& b, int& ticks) {
    if (!b.running) {
        startRun(b);
    }
    // The start-up run keeps the speeds it starts with: without a positive one no bar rises.
    if (!isReady(highestBar(b.slots)) && !anyPositiveSpeed(b.slots)) {
        return false;
    }
    for (;;) {
        if (isReady(highestBar(b.slots))) {
            playStartUpFrame(b);
            return true;
        }
        if (ticks == kTimelineTickBound) {
            return false;
        }
        const auto before = barsOf(b);
        playStartUpFrame(b);
        ++ticks;
        // A tick that moves no bar moves none ever after.
        if (barsOf(b) == before) {
            return false;
        }
    }
}

}  // namespace

Timeline lookAhead(const Battle& battle, const TimelineOptions& options) {
    const auto length = static_cast<std::size_t>(
        std::clamp(options.length, kTimelineMinLength, kTimelineMaxLength));
    Timeline timeline;
    Battle b = battle;
    int ticks = 0;
    if (!b.running || !b.maxCalcCompleted) {
        if (!runStartUp(b, ticks)) {
            timeline.limitReached = true;
            return timeline;
        }
    }
    int turn = 0;
    std::optional<SlotId> acting = whoseTurn(b);
    for (;;) {
        if (acting) {
            TimelineEntry entry = readyEntry(b, *acting, turn, ticks);
            const auto skill = skillMonsterAt(b.slot(*acting).monster);
            if (options.playSkills && skill) {
                entry.skill = prepareSkill(b, sideOf(*acting), *skill).played;
            }
            entry.effects = pendingEffects(b);
            timeline.entries.push_back(std::move(entry));
            if (timeline.entries.size() == length) {
                return timeline;
            }
        }
        const BudgetedTurn press = playTurnWithin(b, kTimelineTickBound - ticks);
        ticks += press.turn.ticks;
        ++turn;
        if (!press.turn.acting) {
            timeline.limitReached = true;
            return timeline;
        }
        acting = press.turn.acting;
    }
}

}  // namespace kt
