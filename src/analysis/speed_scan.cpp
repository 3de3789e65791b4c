#include "analysis/speed_scan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/opening.h"
#include "analysis/rune_speed_bounds.h"
#include "analysis/tune_ranges.h"
#include "analysis/tune_reasons.h"
#include "model/combat_speed.h"
#include "model/number_text.h"
#include "simulation/battle_effects.h"
#include "simulation/battle_turns.h"
#include "simulation/turn_order.h"

namespace kt {

namespace {

// How the fight went up to unit 1's first turn with the scanned enemy at one combat speed.
struct FirstTurn {
    bool reached = false;     // unit 1 took its turn, or the enemy moved before it
    bool enemyMoved = false;  // the enemy took a turn before unit 1
    int ticks = 0;            // ticks from the start up to that turn
    float unitOneBar = 0;     // unit 1's bar as it takes the turn
};

// The scanned enemy at a combat speed of its own choosing: with no base speed, no swift set and
// the speed as its rune speed, every combat-speed update of the run gives exactly that speed.
Battle withCombatSpeed(const Battle& setUp, SlotId enemy, int combat) {
    Battle b = setUp;
    UnitSlot& unit = b.slot(enemy);
    unit.baseSpeed = 0;
    unit.swiftSet = false;
    unit.runeSpeed = static_cast<float>(combat);
    updateCombatSpeeds(b);
    return b;
}

// The start-up run, then add one turn while another unit is ready before unit 1.
FirstTurn playToUnitOne(Battle setUp, SlotId unit1, SlotId enemy) {
    StartedBattle started = runStartUp(std::move(setUp));
    FirstTurn out;
    if (started.stalled) {
        return out;
    }
    Battle& b = started.battle;
    int ticks = started.ticks;
    std::optional<SlotId> acting = whoseTurn(b);
    while (acting != unit1) {
        if (acting == enemy) {
            out.enemyMoved = true;
            break;
        }
        const TurnOutcome turn = playTurn(b);
        ticks += turn.ticks;
        if (turn.stalled || ticks > kMaxTicksPerTurn) {
            return out;
        }
        acting = turn.acting;
    }
    out.reached = true;
    out.ticks = ticks;
    out.unitOneBar = b.slot(unit1).speedbar;
    return out;
}

// The bar of a unit that has not moved after `ticks` ticks, grown as every tick grows it.
float barAfter(int combat, float tickSize, int ticks) {
    const float gain = static_cast<float>(combat) * tickSize;
    float bar = 0;
    for (int tick = 0; tick < ticks; ++tick) {
        bar = bar + gain;
    }
    return bar;
}

std::string unitOneText(const Battle& b, SlotId unit1) {
    return "unit 1 (" + monsterName(b, unit1) + ")";
}

std::string spanText(const SpeedSpan& s) {
    if (!s.hi) {
        return std::to_string(s.lo) + " or more";
    }
    return *s.hi == s.lo ? std::to_string(s.lo)
                         : std::to_string(s.lo) + "-" + std::to_string(*s.hi);
}

// The scan of one sighting against the battle as a restart leaves it.
class SlotScan {
  public:
    SlotScan(const Battle& setUp, SlotId unit1, SlotId enemy)
        : setUp_(setUp), unit1_(unit1), enemy_(enemy) {}

    EnemyScan run(const BarSighting& seen) const {
        EnemyScan scan;
        scan.slot = enemy_;
        scan.seen = seen;
        if (!seen.movedFirst && (seen.percent < 0 || seen.percent > kHighestSeenPercent)) {
            scan.reason = "a bar is seen as a whole percentage from 0 to 99";
            return scan;
        }
        if (!(setUp_.slot(unit1_).combatSpeed > 0)) {
            scan.reason = unitOneText(setUp_, unit1_) + " has no combat speed, so it never moves";
            return scan;
        }
        const FirstTurn still = playTo(0);
        if (!still.reached) {
            scan.reason = unitOneText(setUp_, unit1_) + " takes no turn within " +
                          std::to_string(kMaxTicksPerTurn) + " ticks";
            return scan;
        }
        // Saturated: a unit too fast for a whole number leaves no faster speed to try.
        const int fastest = fastestOther();
        const int ceiling = fastest == std::numeric_limits<int>::max() ? fastest : fastest + 1;
        const std::optional<int> firstMover = leastMovingFirst(still, ceiling);
        if (seen.movedFirst) {
            if (!firstMover) {
                scan.reason = "no combat speed up to " + std::to_string(ceiling) +
                              " moves it before " + unitOneText(setUp_, unit1_);
                return scan;
            }
            scan.combat.push_back({*firstMover, std::nullopt});
        } else {
            const int fastestWaiting = firstMover ? *firstMover - 1 : ceiling;
            scan.combat = barSpans(seen.percent, fastestWaiting, still.ticks, scan.reason);
        }
        if (scan.combat.empty()) {
            return scan;
        }
        scan.runePlain = runeSpans(scan.combat, false);
        scan.runeSwift = runeSpans(scan.combat, true);
        scan.reason = runeReason(scan);
        return scan;
    }

  private:
    FirstTurn playTo(int combat) const {
        return playToUnitOne(withCombatSpeed(setUp_, enemy_, combat), unit1_, enemy_);
    }

    // The least combat speed with which the enemy moves before unit 1. Up to its move the
    // fight goes as with the enemy standing still, so it moves only once its bar could reach
    // 100 by unit 1's turn, and it does when its bar would pass unit 1's there: only the speeds
    // between are played out. Faster than every other unit, its bar is the highest at every
    // tick, so `ceiling` always moves first.
    std::optional<int> leastMovingFirst(const FirstTurn& still, int ceiling) const {
        const auto moves = [&](int combat) { return playTo(combat).enemyMoved; };
        const auto bar = [&](int combat) { return barAfter(combat, setUp_.TickSize, still.ticks); };
        if (!(bar(ceiling) > still.unitOneBar)) {
            return moves(ceiling) ? std::optional(firstHolding(0, ceiling, moves)) : std::nullopt;
        }
        const int passes =
            firstHolding(0, ceiling, [&](int c) { return bar(c) > still.unitOneBar; });
        const int full = firstHolding(0, passes, [&](int c) { return bar(c) >= kReadyBar; });
        return firstHolding(full, passes, moves);
    }

    int fastestOther() const {
        float fastest = 0;
        for (SlotId id : kAllSlots) {
            if (id != enemy_) {
                fastest = std::max(fastest, setUp_.slot(id).combatSpeed);
            }
        }
        return truncateToInt32(fastest);
    }

    // The combat speeds up to `fastestWaiting` (the fastest that does not move before unit 1)
    // whose bar at unit 1's turn shows `percent`. Up to there the enemy's speed changes no
    // other bar and no turn, so the run takes as many ticks as with the enemy standing still,
    // and its bar grows with its speed.
    std::vector<SpeedSpan> barSpans(int percent, int fastestWaiting, int ticks,
                                    std::string& reason) const {
        const float tickSize = setUp_.TickSize;
        const auto bar = [&](int combat) { return barAfter(combat, tickSize, ticks); };
        const auto low = static_cast<float>(percent);
        const auto high = static_cast<float>(percent + 1);
        const std::string seenText = std::to_string(percent) + " %";
        if (bar(fastestWaiting) < low) {
            reason = "a bar of " + seenText + " needs more speed than moving after " +
                     unitOneText(setUp_, unit1_) + " allows: combat speed " +
                     std::to_string(fastestWaiting) + " fills " + formatF2(bar(fastestWaiting)) +
                     " %";
            return {};
        }
        const int lo = firstHolding(0, fastestWaiting, [&](int c) { return bar(c) >= low; });
        if (!(bar(lo) < high)) {
            reason = "no combat speed shows " + seenText + ": " + std::to_string(lo - 1) +
                     " fills " + formatF2(bar(lo - 1)) + " %, " + std::to_string(lo) + " fills " +
                     formatF2(bar(lo)) + " %";
            return {};
        }
        const int hi = lastHolding(lo, fastestWaiting, [&](int c) { return bar(c) < high; });
        return {{lo, hi}};
    }

    float combatAt(int rune, bool swift) const {
        UnitSlot unit = setUp_.slot(enemy_);
        unit.runeSpeed = static_cast<float>(rune);
        unit.swiftSet = swift;
        const SideSettings& side = setUp_.side(Side::Enemy);
        computeSlotCombatSpeed(unit, towerFraction(side.towerPercent),
                               leaderFraction(side.useLeaderSkill, side.leaderPercent));
        return unit.combatSpeed;
    }

    // A swift set's bonus is counted in the rune speed typed, so less than it is not typed.
    int leastRune(bool swift) const {
        if (!swift) {
            return 0;
        }
        return truncateToInt32(std::ceil(setUp_.slot(enemy_).baseSpeed * 0.25f));
    }

    // The rune speeds typed that give a combat speed in the spans: the combat speed grows with
    // the rune speed, so each span is one stretch of rune speeds, or none.
    std::vector<SpeedSpan> runeSpans(const std::vector<SpeedSpan>& combat, bool swift) const {
        std::vector<SpeedSpan> runes;
        const int least = leastRune(swift);
        const auto at = [&](int rune) { return combatAt(rune, swift); };
        for (const SpeedSpan& span : combat) {
            const auto lo = static_cast<float>(span.lo);
            if (at(kMaxTunedRune) < lo) {
                continue;
            }
            const int runeLo =
                firstHolding(least, kMaxTunedRune, [&](int r) { return at(r) >= lo; });
            if (!span.hi) {
                runes.push_back({runeLo, std::nullopt});
                continue;
            }
            const auto hi = static_cast<float>(*span.hi);
            if (at(runeLo) > hi) {
                continue;
            }
            runes.push_back(
                {runeLo, lastHolding(runeLo, kMaxTunedRune, [&](int r) { return at(r) <= hi; })});
        }
        return runes;
    }

    std::string runeReason(const EnemyScan& scan) const {
        std::string reason;
        const auto add = [&](bool swift, const std::vector<SpeedSpan>& runes) {
            if (!runes.empty()) {
                return;
            }
            const int least = leastRune(swift);
            if (!reason.empty()) {
                reason += "; ";
            }
            reason += std::string(swift ? "with Swift" : "without Swift") + ", " +
                      monsterName(setUp_, enemy_) + " is at combat speed " +
                      formatWhole(combatAt(least, swift)) + " with rune speed " +
                      std::to_string(least) + ", above " + spanText(scan.combat.back());
        };
        add(false, scan.runePlain);
        add(true, scan.runeSwift);
        return reason;
    }

    const Battle& setUp_;
    SlotId unit1_;
    SlotId enemy_;
};

}  // namespace

std::vector<EnemyScan> scanEnemySpeeds(const Battle& battle) {
    std::vector<EnemyScan> scans;
    const auto seenAny = std::any_of(battle.enemySightings.begin(), battle.enemySightings.end(),
                                     [](const auto& s) { return s.has_value(); });
    if (!seenAny) {
        return scans;
    }
    const Battle setUp = restartedCopy(battle);
    const SlotId unit1 = rankedPlayerSlots(setUp)[0];
    for (SlotId enemy : slotsOf(Side::Enemy)) {
        if (const auto& seen = battle.enemySightings[letterIndex(enemy)]) {
            scans.push_back(SlotScan(setUp, unit1, enemy).run(*seen));
        }
    }
    return scans;
}

}  // namespace kt
