#include <benchmark/benchmark.h>

#include <array>

#include "model/battle.h"
#include "simulation/battle_effects.h"
#include "simulation/battle_turns.h"

namespace kt {
namespace {

// A battle in the run phase at the given combat speeds (base speeds, towers at 0), bars empty.
Battle battleAt(const std::array<float, kSlotCount>& speeds) {
    Battle b;
    for (SideSettings& side : b.sides) {
        side.towerPercent = 0;
    }
    for (SlotId id : kAllSlots) {
        b.slot(id).baseSpeed = speeds[index(id)];
    }
    b.running = true;
    updateCombatSpeeds(b);
    return b;
}

// What a look-ahead does: copy the battle and play it forward, off-screen.
void BM_CopyBattleAndPlay50Turns(benchmark::State& state) {
    const Battle battle = battleAt({241, 198, 176, 152, 233, 205, 181, 160});
    for (auto _ : state) {
        Battle ahead = battle;
        for (int turn = 0; turn < 50; ++turn) {
            playTurn(ahead);
        }
        benchmark::DoNotOptimize(ahead.totalTurnCount);
    }
}
BENCHMARK(BM_CopyBattleAndPlay50Turns)->Unit(benchmark::kMicrosecond);

// A turn that cannot end: the only moving unit's bar is far below zero, so no tick changes it.
void BM_TurnWithABarThatStandsStill(benchmark::State& state) {
    Battle battle = battleAt({0, 0, 100, 0, 0, 0, 0, 0});
    battle.slot(SlotId::PC).speedbar = -3e38f;
    for (auto _ : state) {
        Battle stuck = battle;
        benchmark::DoNotOptimize(playTurn(stuck).ticks);
    }
}
BENCHMARK(BM_TurnWithABarThatStandsStill)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kt
