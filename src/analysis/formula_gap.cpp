#include "analysis/formula_gap.h"

#include <charconv>
#include <optional>
#include <vector>

#include "analysis/opening.h"
#include "analysis/rune_requirement.h"
#include "analysis/rune_speed_bounds.h"
#include "analysis/tune_ranges.h"
#include "analysis/tune_reasons.h"
#include "analysis/unit_tune_search.h"
#include "simulation/skill_plays.h"

namespace kt {

namespace {

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int leastWorking(const TuneRange& range) {
    return range.below ? range.below->lo : range.span->lo;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) {
            text += k + 1 == parts.size() ? " and " : ", ";
        }
        text += parts[k];
    }
    return text;
}

// What one of a player unit's skill's sweeps does.
std::string sweepText(const ToggleSweep& sweep) {
    const char* whose = sweep.sides == SkillSides::Own     ? "your team's"
                        : sweep.sides == SkillSides::Other ? "the enemy's"
                                                           : "both teams'";
    const char* who = sweep.skipActing                   ? "the rest of your team"
                      : sweep.sides == SkillSides::Own   ? "your team"
                      : sweep.sides == SkillSides::Other ? "the enemy"
                                                         : "both teams";
    switch (sweep.toggle) {
        case EffectToggle::Surge:
            return std::string("boosts ") + whose + " bars";
        case EffectToggle::Purge:
            return std::string(sweep.amount == Amount::WholeBar ? "empties " : "cuts ") + whose +
                   " bars";
        case EffectToggle::Buff:
            return std::string("speeds up ") + who;
        case EffectToggle::Debuff:
            break;
    }
    return std::string("slows ") + who;
}

// "Chiwu's skill cuts the enemy's bars".
std::string skillText(const Battle& battle, SlotId slot, SkillMonster monster) {
    std::vector<std::string> effects;
    for (const ToggleSweep& sweep : skillPlay(monster).sweeps) {
        effects.push_back(sweepText(sweep));
    }
    return monsterName(battle, slot) + "'s skill " + joined(effects);
}

// The opening against the formula's enemy, started as the tune search starts it.
struct FormulaStart {
    RankedSlots order;
    StartedBattle started;
};

FormulaStart formulaStart(const Battle& battle) {
    const Battle setUp = restartedCopy(battle);
    const RankedSlots order = rankedPlayerSlots(setUp);
    return {order, runStartUp(formulaOpponent(setUp, order[0]))};
}

// That opening with one ranked unit's rune speed changed.
class FormulaOpening {
  public:
    FormulaOpening(const FormulaStart& start, int rank)
        : order_(start.order), started_(start.started), rank_(rank) {}

    OpeningPlay play(int rune, SkillUse skills) const {
        return playOpeningAtRune(started_, order_, rank_, rune, skills);
    }

    // At this rune speed the unit drops behind the unit ranked below it.
    bool ranksBehindNext(int rune) const {
        if (rank_ == static_cast<int>(kSlotsPerSide)) {
            return false;
        }
        const Battle& b = started_.battle;
        const SlotId slot = order_[static_cast<std::size_t>(rank_ - 1)];
        const SlotId next = order_[static_cast<std::size_t>(rank_)];
        return !ranksAbove(combatSpeedAt(b, slot, rune), slot, b.slot(next).combatSpeed, next);
    }

    std::string unitBelow() const {
        const SlotId next = order_[static_cast<std::size_t>(rank_)];
        return "unit " + std::to_string(rank_ + 1) + " (" + monsterName(started_.battle, next) +
               ")";
    }

    std::string fault(const OpeningPlay& play) const {
        return openingFaultText(play, started_.battle, order_, rank_, false);
    }

    // The skills played before `turn` in the opening at `rune` whose leaving out alone changes
    // whether it holds.
    std::vector<std::string> decidingSkills(int rune, int turn) const {
        const bool holds = play(rune, kEverySkill).holds;
        std::vector<std::string> deciding;
        forSkillsBefore(turn, [&](std::size_t k, std::string text) {
            SkillUse without = kEverySkill;
            without.reset(k);
            if (play(rune, without).holds != holds) {
                deciding.push_back(std::move(text));
            }
        });
        return deciding;
    }

    std::vector<std::string> skillsBefore(int turn) const {
        std::vector<std::string> played;
        forSkillsBefore(turn,
                        [&](std::size_t, std::string text) { played.push_back(std::move(text)); });
        return played;
    }

  private:
    // Calls `visit(position, text)` for each unit with a skill that plays it before `turn`.
    template <class Visit>
    void forSkillsBefore(int turn, Visit visit) const {
        for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(turn); ++k) {
            const SlotId slot = order_[k];
            if (const auto monster = skillMonsterAt(started_.battle.slot(slot).monster)) {
                visit(k, skillText(started_.battle, slot, *monster));
            }
        }
    }

    const RankedSlots& order_;
    const StartedBattle& started_;
    int rank_;
};

// Why `least` is enough where the formula asks more: the skills without which it would not be,
// one by one or together, or else what the ticks give.
std::string whyLessIsEnough(const FormulaOpening& opening, int least) {
    const OpeningPlay plain = opening.play(least, kNoSkill);
    if (!plain.holds) {
        std::vector<std::string> skills = opening.decidingSkills(least, plain.faultTurn());
        if (skills.empty()) {
            skills = opening.skillsBefore(plain.faultTurn());
        }
        return " because " + joined(skills);
    }
    if (least == 0) {
        return ": played tick by tick, the opening holds even at rune speed 0";
    }
    if (opening.ranksBehindNext(least - 1)) {
        return ": played tick by tick, the opening holds down to " + std::to_string(least) +
               ", and below that it ranks behind " + opening.unitBelow();
    }
    return ": played tick by tick, it first fails at " + std::to_string(least - 1) + ", where " +
           opening.fault(opening.play(least - 1, kEverySkill));
}

// Why `least` is needed where the formula asks less: the rank, a skill that stands in the way,
// or the move that breaks the opening one below.
std::string whyMoreIsNeeded(const FormulaOpening& opening, int least) {
    if (opening.ranksBehindNext(least - 1)) {
        return ": below " + std::to_string(least) + " it ranks behind " + opening.unitBelow();
    }
    const OpeningPlay played = opening.play(least - 1, kEverySkill);
    const std::vector<std::string> skills = opening.decidingSkills(least - 1, played.faultTurn());
    if (!skills.empty()) {
        return " because " + joined(skills);
    }
    return ": at " + std::to_string(least - 1) + " " + opening.fault(played);
}

std::string gapText(const FormulaStart& start, const UnitTune& unit, std::string_view runeNeeded) {
    const std::optional<int> asks = wholeNumber(runeNeeded);
    if (!unit.formula.span || !asks) {
        return {};
    }
    const int least = leastWorking(unit.formula);
    if (least == *asks) {
        return {};
    }
    const FormulaOpening opening(start, unit.rank);
    const std::string head =
        "the formula asks " + std::to_string(*asks) + "; " + std::to_string(least) + " is ";
    return least < *asks ? head + "enough here" + whyLessIsEnough(opening, least)
                         : head + "needed here" + whyMoreIsNeeded(opening, least);
}

}  // namespace

std::string formulaGapText(const Battle& battle, const UnitTune& unit,
                           std::string_view runeNeeded) {
    return gapText(formulaStart(battle), unit, runeNeeded);
}

void explainFormulaGaps(const Battle& battle, const std::array<float, 3>& runeNeeded,
                        TuneRanges& tune) {
    const FormulaStart start = formulaStart(battle);
    for (UnitTune& unit : tune.units) {
        unit.formulaGap = gapText(
            start, unit, runeRequirementText(runeNeeded[static_cast<std::size_t>(unit.rank - 2)]));
    }
}

}  // namespace kt
