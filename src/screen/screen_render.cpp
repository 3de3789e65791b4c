#include "screen/screen_render.h"

#include <string>
#include <vector>

#include "analysis/rune_requirement.h"
#include "analysis/tune_marks.h"
#include "model/effect_switches.h"
#include "model/number_text.h"
#include "screen/caption_hints.h"
#include "screen/effect_controls.h"
#include "screen/tune_lines.h"
#include "simulation/bars.h"
#include "simulation/battle_effects.h"
#include "simulation/effect_rules.h"

namespace kt {

namespace {

std::uint32_t bitsOf(float value) {
    return __builtin_bit_cast(std::uint32_t, value);
}

// Green where the rune speed typed now works, amber where it does not.
constexpr Color kWorksColor{0.56f, 0.86f, 0.62f, 1};
constexpr Color kFailsColor{0.97f, 0.76f, 0.42f, 1};

// A line with a reason can be longer than its two wrapped lines: the hint holds all of it.
void showLine(Label& label, std::string text, bool works) {
    label.setHint(text);
    label.setText(std::move(text));
    label.setColor(works ? kWorksColor : kFailsColor);
}

void setShown(const std::vector<Element*>& group, bool shown) {
    for (Element* e : group) {
        e->setShown(shown);
    }
}

}  // namespace

void ScreenRender::render(const Battle& battle, const ScreenState& screen,
                          const ShownAnalysis& analysis) {
    renderPhase(battle.running);
    for (SlotId id : kAllSlots) {
        renderUnit(id, battle.slot(id), screen.countedEffects[index(id)]);
    }
    renderEffectAvailability(battle, screen.settings.advancedShown);
    if (!battle.running) {
        // Out of a run the bars are hidden and empty; their texts keep the run's last values.
        for (SlotId id : kAllSlots) {
            SlotControls& c = controls_.slot(id);
            c.atb->setFill(0);
            c.atb2->setFill(0);
            shownBars_[index(id)].fillBits = bitsOf(0);
        }
    }
    if (!barTextsShown_) {
        barTextsShown_ = true;
        for (SlotId id : kAllSlots) {
            renderBar(id, battle.slot(id).speedbar);
        }
    }
    controls_.totalTurnCount->setText(std::to_string(battle.totalTurnCount));
    for (Side s : kBothSides) {
        controls_.side(s).turnCountLabel->setText(std::to_string(battle.side(s).turnCount));
        const auto& places = screen.rowPlaces[index(s)];
        for (SlotId id : slotsOf(s)) {
            controls_.slot(id).row->setPosition(
                controls_.side(s).rankPositions[places[letterIndex(id)]]->position());
        }
    }
    renderSwitching(screen);
    renderSkills(screen);

    const bool rta = battle.RTA;
    controls_.hideRTAAndActivateArenaButton->setShown(rta);
    controls_.hideArenaAndActivateRTAButton->setShown(!rta);
    controls_.rtaImage->setShown(rta);
    controls_.arenaImage->setShown(!rta);

    const SettingsView& settings = screen.settings;
    setShown(controls_.groups.advancedSettingControls, settings.advancedShown);
    controls_.hideSimpleButton->setShown(settings.advancedShown);
    controls_.hideAdvancedButton->setShown(settings.advancedOffered);

    renderRuneRequirements(screen, analysis);
    renderTuneLines(battle, screen, analysis);
}

// Each rank place shows the rune speed its ranked unit needs. While the rows are held, a unit's
// row may stand at another place: the number goes beside the row, and a place whose row is unit
// 1's shows none.
void ScreenRender::renderRuneRequirements(const ScreenState& screen,
                                          const ShownAnalysis& analysis) {
    const auto& labels = controls_.runeRequirementLabels;
    if (!screen.rowsHeld[index(Side::Player)]) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            labels[i]->setText(runeRequirementText(analysis.runeSpeedRequired[i]));
            labels[i]->show();
        }
        return;
    }
    const auto& places = screen.rowPlaces[index(Side::Player)];
    const auto& ranking = screen.ranking(Side::Player);
    for (std::size_t rank = 0; rank < ranking.size(); ++rank) {
        const std::size_t place = places[letterIndex(ranking[rank].slot)];
        if (place == 0) {
            continue;
        }
        Label& label = *labels[place - 1];
        label.setShown(rank > 0);
        if (rank > 0) {
            label.setText(runeRequirementText(analysis.runeSpeedRequired[rank - 1]));
        }
    }
}

// The controls of the phase the battle is in, a run or setting up for one. They change only
// with the phase.
void ScreenRender::renderPhase(bool running) {
    if (shownPhase_ == running) {
        return;
    }
    shownPhase_ = running;
    ScreenControls& c = controls_;
    MarkedGroups& g = c.groups;
    for (Element* e : {static_cast<Element*>(c.restartHolder), c.addTickHolder, c.addTurnHolder,
                       c.playAsShownHolder, static_cast<Element*>(c.totalTurnCount)}) {
        e->setShown(running);
    }
    setShown(g.barsAndSpeedTexts, running);
    c.startHolder->setShown(!running);
    c.hideEnemyAutoBuildButtons->setShown(!running);
    c.hideTickSizeButtons->setShown(!running);
    for (const std::vector<Element*>* group :
         {&g.monsterSearchButtons, &g.greyedSkillIcons, &g.dataStripImages}) {
        setShown(*group, !running);
    }
    for (Side s : kBothSides) {
        SideControls& side = c.side(s);
        side.turnCountLabel->setShown(running);
        side.leadHolder->setShown(!running);
        side.towerHolder->setShown(!running);
        for (const auto* group : {&g.baseSpeedControls, &g.runeSpeedControls,
                                  &g.combatSpeedControls, &g.runeTypeControls}) {
            setShown((*group)[index(s)], !running);
        }
    }
    // The line-up is fixed during a run.
    for (SlotControls& slot : c.slots) {
        slot.dropdown->setInteractive(!running);
    }
}

// The speeds, effect marks, counts and effect switches of a unit. A toggle set here finds its
// switch already in that state.
void ScreenRender::renderUnit(SlotId id, const UnitSlot& unit, EffectCounts counts) {
    SlotControls& c = controls_.slot(id);
    ShownUnit& shown = shownUnits_[index(id)];
    if (bitsOf(unit.baseSpeed) != shown.baseSpeed) {
        shown.baseSpeed = bitsOf(unit.baseSpeed);
        c.baseSpeedText->setText(formatWhole(unit.baseSpeed));
    }
    if (bitsOf(unit.combatSpeed) != shown.combatSpeed) {
        shown.combatSpeed = bitsOf(unit.combatSpeed);
        c.combatSpeedText->setText(formatWhole(unit.combatSpeed));
    }
    if (counts.buff != shown.buffCount) {
        shown.buffCount = counts.buff;
        c.buffText->setText(std::to_string(counts.buff));
    }
    if (counts.debuff != shown.debuffCount) {
        shown.debuffCount = counts.debuff;
        c.debuffText->setText(std::to_string(counts.debuff));
    }
    const SpeedUnderEffects effect =
        speedUnderEffects(unit.combatSpeedOriginal, counts.buff, counts.debuff);
    c.buffMark->setShown(effect.buffMark);
    c.debuffMark->setShown(effect.debuffMark);
    for (EffectToggle toggle : kAllEffectToggles) {
        toggleOf(c, toggle).setOnWithoutNotify(unit.switches[toggle]);
    }
}

// A toggle is available exactly when a tap on it would change something, by the rule that
// decides the tap. It is decided while the toggles show, with the advanced settings; hidden, a
// toggle keeps the plain look.
void ScreenRender::renderEffectAvailability(const Battle& battle, bool shown) {
    for (SlotId id : kAllSlots) {
        SlotControls& c = controls_.slot(id);
        for (EffectToggle toggle : kAllEffectToggles) {
            const bool available = !shown || switchCanAct(battle, id, toggle);
            // Its hint changes only with its availability, between what the toggle does and why
            // it cannot now: the words are built only then.
            if (Toggle& t = toggleOf(c, toggle); t.interactive() != available) {
                t.setAvailability(available, available ? std::string(captionHint(t.caption()))
                                                       : unavailableHint(toggle, sideOf(id)));
            }
        }
    }
}

void ScreenRender::renderSwitching(const ScreenState& screen) {
    for (Side s : kBothSides) {
        const SwitchView& view = screen.switchView(s);
        const auto ids = slotsOf(s);
        for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
            SlotControls& c = controls_.slot(ids[i]);
            c.switchSelector->setShown(view.selectors[i]);
            // An offered selector waits for a pick: it is off until the user turns it on.
            if (!view.picking && view.selectors[i]) {
                c.switchSelector->setOnWithoutNotify(false);
            }
            c.switchTarget->setShown(view.targets[i]);
        }
    }
}

// At most one skill button shows, and the holder stands beside the rank place it was put at.
void ScreenRender::renderSkills(const ScreenState& screen) {
    for (Side s : kBothSides) {
        const auto& elements = controls_.side(s).skillElements;
        for (std::size_t m = 0; m < elements.size(); ++m) {
            elements[m]->setShown(screen.shownSkill && screen.shownSkill->side == s &&
                                  static_cast<std::size_t>(screen.shownSkill->monster) == m);
        }
    }
    if (screen.skillHolder) {
        controls_.allUnitSpellsHolder->setPosition(controls_.side(screen.skillHolder->side)
                                                       .skillHolderSpots[screen.skillHolder->rank]
                                                       ->position());
    }
}

// Each unit's line stands at its rank place, or beside its row while the rows are held.
void ScreenRender::renderTuneLines(const Battle& battle, const ScreenState& screen,
                                   const ShownAnalysis& analysis) {
    // Nothing to show before the ranges are first found.
    if (analysis.tuneGeneration == 0) {
        return;
    }
    ShownTune now{analysis.tuneGeneration, analysis.tuneOpponent, {}, std::nullopt};
    for (SlotId id : kAllSlots) {
        now.typed[index(id)] = battle.slot(id).runeSpeed;
    }
    if (screen.rowsHeld[index(Side::Player)]) {
        now.heldPlaces = screen.rowPlaces[index(Side::Player)];
    }
    if (shownTune_ == now) {
        return;
    }
    shownTune_ = now;
    TuneControls& lines = controls_.tune;
    const auto lineAt = [&](SlotId slot, int rank) -> Label& {
        const std::size_t place = now.heldPlaces ? (*now.heldPlaces)[letterIndex(slot)]
                                                 : static_cast<std::size_t>(rank - 1);
        return place == 0 ? *lines.unitOne : *lines.ranked[place - 1];
    };
    const UnitOneTune& unit1 = analysis.tune.unit1;
    showLine(lineAt(unit1.slot, 1), unitOneLine(unit1, battle.slot(unit1.slot).runeSpeed),
             unit1.movesFirst);
    for (const UnitTune& unit : analysis.tune.units) {
        const float typed = battle.slot(unit.slot).runeSpeed;
        const TuneRange& range = unit.against(analysis.tuneOpponent);
        showLine(lineAt(unit.slot, unit.rank),
                 tuneLine(range, analysis.tuneOpponent, typed, unit.formulaGap),
                 typedRuneWorks(range, typed));
    }
}

bool ScreenRender::renderBars(const Battle& battle) {
    bool changed = false;
    for (SlotId id : kAllSlots) {
        const float bar = battle.slot(id).speedbar;
        changed = renderBar(id, bar) || changed;
        ShownBar& shown = shownBars_[index(id)];
        if (bitsOf(bar) != shown.fillBits) {
            shown.fillBits = bitsOf(bar);
            SlotControls& c = controls_.slot(id);
            c.atb->setFill(bar / 100.0f);
            c.atb2->setFill(overflowFill(bar));
        }
    }
    return changed;
}

// Writing a bar's text only when it changed keeps an idle run frame from formatting the same
// exact decimals again. The label's revision tells, without comparing texts, whether anything
// else wrote it since; such a text is put right.
bool ScreenRender::renderBar(SlotId id, float bar) {
    Label& text = *controls_.slot(id).atbText;
    ShownBar& shown = shownBars_[index(id)];
    if (bitsOf(bar) == shown.bits && text.textRevision() == shown.textRevision) {
        return false;
    }
    text.setText(formatF2(bar));
    shown.bits = bitsOf(bar);
    shown.textRevision = text.textRevision();
    return true;
}

}  // namespace kt
