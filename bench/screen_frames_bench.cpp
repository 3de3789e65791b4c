#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "screen/calculator_session.h"
#include "screen/session_host.h"

namespace kt {
namespace {

// A team in every slot, so that the tune lines and the strip have something to show.
void typeTeam(CalculatorSession& session) {
    auto& c = session.screen().controls;
    int monster = 40;
    for (SlotId id : kAllSlots) {
        c.slot(id).dropdown->setValue(monster);
        c.slot(id).runeSpeedInput->setText(std::to_string(60 + monster % 50));
        monster += 57;
    }
    session.frame();
}

// The timed loop of an edit: a rune speed typed, then the frame after it.
void typeRuneSpeeds(benchmark::State& state, CalculatorSession& session) {
    TextInput& rune = *session.screen().controls.slot(SlotId::PC).runeSpeedInput;
    int typed = 0;
    for (auto _ : state) {
        typed = (typed + 1) % 40;
        rune.setText(std::to_string(70 + typed));
        session.frame();
    }
}

// A frame of the set-up phase in which nothing happened: nothing may be looked at again.
void BM_IdleFrame(benchmark::State& state) {
    CalculatorSession session;
    session.start();
    typeTeam(session);
    for (auto _ : state) {
        session.frame();
    }
}
BENCHMARK(BM_IdleFrame);

// A rune speed typed and the frame after it: speeds, ranking and predictions, then all the
// tune ranges and the strip brought up to date.
void BM_TuneRangesAfterEdit(benchmark::State& state) {
    CalculatorSession session;
    session.start();
    typeTeam(session);
    typeRuneSpeeds(state, session);
}
BENCHMARK(BM_TuneRangesAfterEdit)->Unit(benchmark::kMicrosecond);

// The same edit with the strip at its longest, 50 turns, shown as chips (0) or as lanes (1):
// the look-ahead, the chips' or lanes' parts and the tune lines, within a frame's budget.
void BM_EditWithTheLongestStrip(benchmark::State& state) {
    CalculatorSession session;
    session.start();
    typeTeam(session);
    TimelineStripControls& strip = session.screen().controls.timeline;
    strip.length->setValue(kTimelineMaxLength - kTimelineMinLength);
    strip.lanesView->setOn(state.range(0) == 1);
    session.frame();
    typeRuneSpeeds(state, session);
    state.SetLabel(state.range(0) == 1 ? "lanes" : "chips");
}
BENCHMARK(BM_EditWithTheLongestStrip)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Two teams that differ in every slot and setting, so that each load changes the whole screen.
LineUp benchLineUp(int first, BattleMode mode) {
    LineUp lineUp;
    int monster = first;
    for (SlotId id : kAllSlots) {
        lineUp.slot(id) = {monster, std::to_string(60 + monster % 50), monster % 2 == 0};
        monster += 57;
    }
    for (SideSetUp& side : lineUp.sides) {
        side.leaderSkill = mode == BattleMode::Arena;
        side.leaderPercent = 24;
        side.towerPercent = first % 16;
    }
    lineUp.mode = mode;
    return lineUp;
}

// A saved line-up loaded over the teams on screen, and the frame after it.
void BM_LoadALineUp(benchmark::State& state) {
    SessionHost host({}, nullptr, nullptr);
    const std::array lineUps = {benchLineUp(40, BattleMode::Arena),
                                benchLineUp(71, BattleMode::RealTimeArena)};
    std::size_t next = 0;
    for (auto _ : state) {
        host.loadNow(lineUps[next], "line-up");
        next = 1 - next;
        host.session().frame();
        benchmark::DoNotOptimize(host.session().log().takeLines());
    }
}
BENCHMARK(BM_LoadALineUp)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kt
