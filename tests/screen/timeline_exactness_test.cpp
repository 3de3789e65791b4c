// The timeline against the run itself: from random line-ups, effects and points of a run, the
// first entries must be exactly the turns, ticks and bars that the screen then produces when
// add one turn is pressed (a skilled unit's turn taken by its skill button).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "analysis/timeline.h"
#include "screen/screen_fixture.h"
#include "simulation/bars.h"
#include "simulation/battle_skills.h"
#include "simulation/turn_order.h"

namespace kt::test {
namespace {

class TimelineExactnessTest : public ScreenTest {
  protected:
    std::mt19937 random{0};

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    void randomLineUp() {
        for (SlotId id : kAllSlots) {
            const int monster = chance(45)
                                    ? kSkillRows[static_cast<std::size_t>(between(0, 11))].index
                                    : between(0, static_cast<int>(kRosterSize) - 1);
            setUnit(id, monster, std::to_string(between(0, 160)), chance(30));
        }
        for (Side s : kBothSides) {
            controls().side(s).leaderToggle->setOn(chance(50));
            controls().side(s).leaderDropdown->setValue(between(0, 7));
            controls().side(s).towerDropdown->setValue(between(0, 15));
        }
        if (chance(40)) {
            controls().hideRTAAndActivateArenaButton->click();
            // The tick size follows the mode at the next calculation, which may come only
            // with the first tick after Start.
            if (chance(50)) {
                row(SlotId::PA).runeSpeedInput->setText(std::to_string(between(0, 160)));
            }
        }
    }

    void startAndRunUp() {
        controls().startButton->click();
        for (int frame = 0; frame < 100'000 && !kt().battle.maxCalcCompleted; ++frame) {
            session().frame();
        }
    }

    // A few things a user does during a run: steps, skills, effects and their values.
    void randomRunActions() {
        controls().hideAdvancedButton->click();
        for (int action = between(0, 8); action > 0; --action) {
            switch (between(0, 5)) {
                case 0:
                    controls().addTurnButton->click();
                    break;
                case 1:
                    controls().addTickButton->click();
                    break;
                case 2:
                    pressTurn(true);
                    break;
                case 3: {
                    SlotControls& r = row(kAllSlots[static_cast<std::size_t>(between(0, 7))]);
                    Toggle* toggles[] = {r.surgeToggle, r.purgeToggle, r.buffToggle,
                                         r.debuffToggle};
                    toggles[between(0, 3)]->setOn(true);
                    break;
                }
                case 4: {
                    SideControls& s = controls().side(chance(50) ? Side::Player : Side::Enemy);
                    TextInput* inputs[] = {s.surgeValueInput, s.purgeValueInput,
                                           s.buffDurationInput, s.debuffDurationInput};
                    inputs[between(0, 3)]->setText(std::to_string(between(-5, 120)));
                    break;
                }
                default:
                    for (int mark = between(1, 3); mark > 0; --mark) {
                        row(kAllSlots[static_cast<std::size_t>(between(0, 7))])
                            .surgeToggle->setOn(true);
                    }
            }
        }
    }

    // One press as a user makes it; returns the ticks it took, counted by the rules on a copy
    // that must end where the screen does.
    int pressTurn(bool playSkills) {
        Battle copy = kt().battle;
        const auto acting = actingSlot(copy.slots, highestBar(copy.slots));
        const auto skill = acting ? skillMonsterAt(copy.slot(*acting).monster) : std::nullopt;
        int ticks = 0;
        if (playSkills && skill) {
            const Side side = sideOf(*acting);
            controls().side(side).skillButtons[static_cast<std::size_t>(*skill)]->click();
            ticks = playSkill(copy, side, *skill).turn.ticks;
        } else {
            controls().addTurnButton->click();
            ticks = playTurn(copy).ticks;
        }
        EXPECT_TRUE(copy == kt().battle) << "the screen and the rules parted";
        return ticks;
    }

    // Presses add one turn as often as the timeline reaches and compares every entry with
    // the turn the screen then shows.
    void expectTheRunFollows(const Timeline& timeline, bool playSkills, int ticksSoFar) {
        int ticks = ticksSoFar;
        int turn = 0;
        for (const TimelineEntry& entry : timeline.entries) {
            while (turn < entry.turn) {
                ticks += pressTurn(playSkills);
                ++turn;
            }
            const Battle& b = kt().battle;
            const auto acting = actingSlot(b.slots, highestBar(b.slots));
            ASSERT_TRUE(acting) << "turn " << turn;
            EXPECT_EQ(entry.acting.slot, *acting) << "turn " << turn;
            EXPECT_EQ(entry.acting.monster, b.slot(*acting).monster) << "turn " << turn;
            EXPECT_EQ(entry.acting.bar, b.slot(*acting).speedbar) << "turn " << turn;
            EXPECT_EQ(entry.ticks, ticks) << "turn " << turn;
            ASSERT_TRUE(entry.next);
            EXPECT_EQ(entry.next->bar, b.slot(entry.next->slot).speedbar) << "turn " << turn;
            EXPECT_EQ(entry.margin, entry.acting.bar - entry.next->bar) << "turn " << turn;
            for (SlotId id : kAllSlots) {
                EXPECT_TRUE(id == *acting || b.slot(id).speedbar <= entry.next->bar);
            }
        }
        if (timeline.limitReached) {
            pressTurn(playSkills);
            const Battle& b = kt().battle;
            EXPECT_FALSE(actingSlot(b.slots, highestBar(b.slots)) &&
                         ticks + 1 <= kTimelineTickBound)
                << "the list ended while the run goes on";
        }
    }
};

TEST_F(TimelineExactnessTest, FromSetUpTheListIsWhatStartAndThePressesGive) {
    for (unsigned seed = 0; seed < 100; ++seed) {
        random.seed(seed);
        randomLineUp();
        const bool skills = chance(70);
        const Timeline timeline = lookAhead(kt().battle, {between(4, 16), skills});
        controls().startButton->click();
        int frames = 0;
        for (; frames < 100'000 && !kt().battle.maxCalcCompleted; ++frames) {
            session().frame();
        }
        // The frame that shows the bars plays no tick.
        SCOPED_TRACE("seed " + std::to_string(seed));
        expectTheRunFollows(timeline, skills, frames - 1);
        controls().restartButton->click();
    }
}

TEST_F(TimelineExactnessTest, DuringTheStartUpRunTheListIsWhatTheFramesAndPressesGive) {
    for (unsigned seed = 50; seed < 100; ++seed) {
        random.seed(seed);
        randomLineUp();
        controls().startButton->click();
        for (int frame = between(1, 20); frame > 0; --frame) {
            session().frame();
        }
        const bool skills = chance(70);
        const Timeline timeline = lookAhead(kt().battle, {between(4, 16), skills});
        int frames = 0;
        for (; frames < 100'000 && !kt().battle.maxCalcCompleted; ++frames) {
            session().frame();
        }
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The frame that shows the bars plays no tick.
        expectTheRunFollows(timeline, skills, frames > 0 ? frames - 1 : 0);
        controls().restartButton->click();
    }
}

TEST_F(TimelineExactnessTest, FromAnyPointOfARunTheListIsWhatThePressesGive) {
    for (unsigned seed = 100; seed < 400; ++seed) {
        random.seed(seed);
        randomLineUp();
        startAndRunUp();
        randomRunActions();
        const bool skills = chance(70);
        const Timeline timeline = lookAhead(kt().battle, {between(4, 16), skills});
        SCOPED_TRACE("seed " + std::to_string(seed));
        expectTheRunFollows(timeline, skills, 0);
        controls().restartButton->click();
    }
}

}  // namespace
}  // namespace kt::test
