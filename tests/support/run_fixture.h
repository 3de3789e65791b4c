#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>

#include "kelto_ticks.h"
#include "screen/calculator_session.h"
#include "screen/input_handlers.h"
#include "screen/run_handlers.h"
#include "screen/skill_handlers.h"

namespace kt::testing {

// Monsters without a skill, for units whose monster does not matter.
inline constexpr RosterIndex kPlain = 0;   // Abellio
inline constexpr RosterIndex kPlain2 = 1;  // Abigail

// A started screen in the run phase whose units are placed directly: each unit's combat speed is
// its base speed (no runes, towers at 0), so speeds and bars are exact.
class RunFixture : public ::testing::Test {
  protected:
    RunFixture() {
        session.start();
        for (Side s : kBothSides) {
            kt().side(s).towerPercent = 0;
        }
        for (SlotId id : kAllSlots) {
            unit(id, kPlain, 0);
        }
    }

    KeltoTicks& kt() { return session.calculator(); }
    UnitSlot& slot(SlotId id) { return kt().slot(id); }
    SlotControls& controls(SlotId id) { return kt().controls().slot(id); }
    SideControls& controls(Side s) { return kt().controls().side(s); }

    void unit(SlotId id, RosterIndex monster, float combatSpeed) {
        controls(id).dropdown->setValueWithoutNotify(monster);
        slot(id).monster = monster;
        slot(id).baseSpeed = combatSpeed;
        slot(id).runeSpeed = 0;
    }

    // Enters the run phase with the given bars, as if the last tick had left them: speeds
    // computed and the acting unit decided.
    void run(std::initializer_list<std::pair<SlotId, float>> bars, bool realTimeArena = true) {
        kt().battle.RTA = realTimeArena;
        startCalculation(kt().context());
        recalculateSpeeds(kt().context());
        for (const auto& [id, bar] : bars) {
            slot(id).speedbar = bar;
        }
        showActingSkill(kt().context());
        placeSkillHolder(kt().context());
    }

    static float tick(float combatSpeed, bool realTimeArena = true) {
        return combatSpeed * (realTimeArena ? 0.015f : 0.07f);
    }

    CalculatorSession session;
};

}  // namespace kt::testing
