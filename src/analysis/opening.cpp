#include "analysis/opening.h"

#include "model/roster.h"
#include "simulation/battle_skills.h"
#include "simulation/battle_turns.h"
#include "simulation/turn_order.h"

namespace kt {

Battle restartedCopy(const Battle& battle) {
    Battle b = battle;
    restartRun(b);
    return b;
}

StartedBattle runStartUp(Battle setUp) {
    StartedBattle started{std::move(setUp)};
    Battle& b = started.battle;
    startRun(b);
    // Without a positive speed the start-up run never ends; one turn's bound caps it as well.
    if (!anyPositiveSpeed(b.slots)) {
        started.stalled = true;
        return started;
    }
    while (playStartUpFrame(b)) {
        if (++started.ticks == kMaxTicksPerTurn) {
            started.stalled = true;
            break;
        }
    }
    whoseTurn(b);
    return started;
}

OpeningPlay playOpening(StartedBattle started, const RankedSlots& order, SkillUse skills) {
    OpeningPlay play;
    Battle& b = started.battle;
    int tick = started.ticks;
    for (std::size_t turn = 0; turn < order.size(); ++turn) {
        const std::optional<SlotId> actor = started.stalled ? std::nullopt : whoseTurn(b);
        play.moves[turn] = {actor, tick};
        ++play.count;
        if (actor != order[turn]) {
            return play;
        }
        if (turn + 1 == order.size()) {
            break;
        }
        const auto skill = skills[turn] ? skillMonsterAt(b.slot(*actor).monster) : std::nullopt;
        const TurnOutcome outcome = skill ? playSkill(b, Side::Player, *skill).turn : playTurn(b);
        tick += outcome.ticks;
        started.stalled = outcome.stalled;
    }
    play.holds = true;
    return play;
}

}  // namespace kt
