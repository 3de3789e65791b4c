#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "analysis/ranking.h"
#include "analysis/tune_ranges.h"
#include "model/roster.h"
#include "screen/calculator_session.h"

namespace kt {
namespace {

constexpr std::array<RosterIndex, kSkillMonsterCount> kSkillMonsters = {
    482, 241, 503, 152, 52, 138, 84, 493, 158, 371, 461, 44};

struct RandomUnit {
    RosterIndex monster;
    int rune;
    bool swift;
};

struct RandomTeam {
    std::array<RandomUnit, kSlotCount> units;
    std::array<int, 2> tower;   // option of the tower selector
    std::array<int, 2> leader;  // option of the leader selector, -1 for off
    bool arena;
};

// Tunable-looking teams: one fast player unit, the others slower, a third of the monsters with
// skills, enemies mostly slower than the fast unit.
RandomTeam randomTeam(std::mt19937& rng) {
    const auto below = [&](unsigned n) { return static_cast<int>(rng() % n); };
    RandomTeam team{};
    const int lead = below(4);
    for (SlotId id : kAllSlots) {
        RandomUnit& u = team.units[index(id)];
        u.monster = below(3) == 0 ? kSkillMonsters[static_cast<std::size_t>(below(12))]
                                  : below(static_cast<unsigned>(kRosterSize));
        const bool player = sideOf(id) == Side::Player;
        u.rune =
            player ? (static_cast<int>(letterIndex(id)) == lead ? 130 + below(60) : 40 + below(90))
                   : below(90);
        u.swift = below(2) == 0;
    }
    for (std::size_t s = 0; s < 2; ++s) {
        team.tower[s] = below(16);
        team.leader[s] = below(3) == 0 ? -1 : below(8);
    }
    team.arena = below(3) == 0;
    return team;
}

// The screen as a user drives it: every value goes through its control.
class TuneScreen {
  public:
    TuneScreen() { session_.start(); }

    KeltoTicks& kt() { return session_.calculator(); }
    ScreenControls& c() { return session_.screen().controls; }

    // Picks an option so that its handler runs even when the selector already shows it.
    static void choose(Dropdown& d, int option) {
        if (d.value() == option) {
            d.setValue(option == 0 ? 1 : 0);
        }
        d.setValue(option);
    }

    void enterUnit(SlotId id, RosterIndex monster, int rune, bool swift) {
        choose(*c().slot(id).dropdown, monster);
        c().slot(id).runeSpeedInput->setText(std::to_string(rune));
        c().slot(id).swiftSetCheck->setOn(swift);
    }

    void enterSide(Side s, int tower, int leader) {
        choose(*c().side(s).towerDropdown, tower);
        c().side(s).leaderToggle->setOn(leader >= 0);
        if (leader >= 0) {
            choose(*c().side(s).leaderDropdown, leader);
        }
    }

    void enter(const RandomTeam& team) {
        if (team.arena) {
            c().hideRTAAndActivateArenaButton->click();
        }
        for (Side s : kBothSides) {
            enterSide(s, team.tower[index(s)], team.leader[index(s)]);
        }
        for (SlotId id : kAllSlots) {
            const RandomUnit& u = team.units[index(id)];
            enterUnit(id, u.monster, u.rune, u.swift);
        }
    }

    // The formula's enemy: slot A a copy of unit 1 with the player side's tower and leader, the
    // other three too slow ever to move.
    void enterFormulaEnemy(SlotId unit1) {
        SideControls& player = c().side(Side::Player);
        enterSide(Side::Enemy, player.towerDropdown->value(),
                  player.leaderToggle->on() ? player.leaderDropdown->value() : -1);
        SlotControls& lead = c().slot(unit1);
        enterUnit(SlotId::EPA, lead.dropdown->value(), std::stoi(lead.runeSpeedInput->text()),
                  lead.swiftSetCheck->on());
        for (SlotId id : {SlotId::EPB, SlotId::EPC, SlotId::EPD}) {
            c().slot(id).runeSpeedInput->setText("-100000");
        }
    }

    // Types the rune speed, then plays the run with start, add one turn and the skill buttons:
    // whether the ranking stays and units 1-4 take the first four turns in rank order.
    bool playsOpening(SlotId slot, int rune, const RankedSlots& order) {
        const std::string typed = c().slot(slot).runeSpeedInput->text();
        c().slot(slot).runeSpeedInput->setText(std::to_string(rune));
        const bool holds = rankedAsBefore(order) && playOpening(order);
        c().slot(slot).runeSpeedInput->setText(typed);
        return holds;
    }

  private:
    bool rankedAsBefore(const RankedSlots& order) {
        const auto& list = kt().screen.ranking(Side::Player);
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (list[k].slot != order[k]) {
                return false;
            }
        }
        return true;
    }

    std::optional<SlotId> acting() {
        for (SlotId id : kAllSlots) {
            if (kt().slot(id).turn) {
                return id;
            }
        }
        return std::nullopt;
    }

    bool playOpening(const RankedSlots& order) {
        c().startButton->click();
        for (int frame = 0; frame < 20'000 && !kt().battle.maxCalcCompleted; ++frame) {
            session_.frame();
        }
        bool holds = true;
        for (std::size_t turn = 0; turn < order.size() && holds; ++turn) {
            const auto actor = acting();
            holds = actor == order[turn];
            if (!holds || turn + 1 == order.size()) {
                break;
            }
            if (const auto skill = skillMonsterAt(kt().slot(*actor).monster)) {
                Button* button =
                    c().side(Side::Player).skillButtons[static_cast<std::size_t>(*skill)];
                EXPECT_TRUE(button->visible()) << "the acting unit's skill button is missing";
                button->click();
            } else {
                c().addTurnButton->click();
            }
            session_.frame();
        }
        c().restartButton->click();
        session_.frame();
        return holds;
    }

    CalculatorSession session_;
};

// Every rune speed of a range, typed on the screen and played with add one turn and the skill
// buttons, gives the opening; one below and one above the range do not.
void checkRanges(TuneScreen& screen, const TuneRanges& tune, TuneOpponent opponent,
                 const RankedSlots& order, int& checked) {
    for (const UnitTune& unit : tune.units) {
        const TuneRange& range = unit.against(opponent);
        if (!range.span) {
            continue;
        }
        ++checked;
        const std::string label =
            std::string(opponent == TuneOpponent::Enemy ? "enemy" : "formula") + " rank " +
            std::to_string(unit.rank);
        for (int rune = range.span->lo; rune <= range.span->hi; ++rune) {
            EXPECT_TRUE(screen.playsOpening(unit.slot, rune, order)) << label << " at " << rune;
        }
        if (range.span->lo > 0) {
            EXPECT_FALSE(screen.playsOpening(unit.slot, range.span->lo - 1, order))
                << label << " below " << range.span->lo;
        }
        EXPECT_FALSE(screen.playsOpening(unit.slot, range.span->hi + 1, order))
            << label << " above " << range.span->hi;
    }
}

TEST(TuneRangesPropertyTest, RangesHoldOnTheScreenForRandomTeams) {
    std::mt19937 rng(20261223);
    int checked = 0;
    for (int team = 0; team < 50; ++team) {
        SCOPED_TRACE("team " + std::to_string(team));
        const RandomTeam input = randomTeam(rng);
        TuneScreen screen;
        screen.enter(input);
        const TuneRanges tune = tuneRanges(screen.kt().battle);
        const RankedSlots order = rankedPlayerSlots(screen.kt().battle);
        checkRanges(screen, tune, TuneOpponent::Enemy, order, checked);
        screen.enterFormulaEnemy(order[0]);
        checkRanges(screen, tune, TuneOpponent::Formula, order, checked);
    }
    // The teams are drawn so that many of them can be tuned; a draw without any would test
    // nothing.
    EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace kt
