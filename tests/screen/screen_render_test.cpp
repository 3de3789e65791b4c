#include "screen/screen_render.h"

#include <gtest/gtest.h>

#include <memory>

#include "screen/caption_hints.h"
#include "screen/screen_definition.h"

namespace kt::testing {
namespace {

using enum SlotId;

// The render step over a fresh screen, with a battle and screen state set by each test.
class ScreenRenderTest : public ::testing::Test {
  protected:
    void render() {
        renderer.render(battle, state,
                        ShownAnalysis{runeSpeedRequired, tune, TuneOpponent::Enemy, 0});
    }
    SlotControls& row(SlotId id) { return screen->controls.slot(id); }

    std::unique_ptr<Screen> screen = buildScreen();
    ScreenRender renderer{screen->controls};
    Battle battle;
    ScreenState state;
    std::array<float, 3> runeSpeedRequired{};
    TuneRanges tune;
};

TEST_F(ScreenRenderTest, SetsEffectTogglesAndSelectorsWithoutRunningTheirHandlers) {
    int events = 0;
    for (SlotControls& c : screen->controls.slots) {
        for (Toggle* t :
             {c.surgeToggle, c.purgeToggle, c.buffToggle, c.debuffToggle, c.switchSelector}) {
            t->onChanged = [&events](bool) { ++events; };
        }
    }
    battle.slot(PB).switches[EffectToggle::Buff] = true;
    battle.slot(EPC).switches[EffectToggle::Purge] = true;
    row(PA).switchSelector->setOnWithoutNotify(true);
    state.switchView(Side::Player).selectors = {true, false, false, false};
    const Battle before = battle;

    render();

    EXPECT_TRUE(row(PB).buffToggle->on());
    EXPECT_TRUE(row(EPC).purgeToggle->on());
    EXPECT_FALSE(row(PA).buffToggle->on());
    // An offered selector waits for a pick, so it shows off.
    EXPECT_FALSE(row(PA).switchSelector->on());
    EXPECT_EQ(events, 0);
    EXPECT_EQ(battle, before);
}

// Greyed while the toggles show and the rule refuses them, with the hint that says why, and
// back to what the toggle does once it can act; hidden, no toggle is greyed.
TEST_F(ScreenRenderTest, GreysTheEffectTogglesThatCannotActWhileTheyShow) {
    battle.running = true;
    battle.slot(PA).speedbar = 100;  // the player's turn
    Toggle& ownPurge = *row(PB).purgeToggle;
    Toggle& enemyPurge = *row(EPB).purgeToggle;

    render();
    EXPECT_TRUE(ownPurge.interactive());

    state.settings.advancedShown = true;
    render();
    EXPECT_FALSE(ownPurge.interactive());
    EXPECT_EQ(ownPurge.hint().rfind("Not now", 0), 0u) << ownPurge.hint();
    EXPECT_TRUE(enemyPurge.interactive());

    battle.slot(PA).speedbar = 50;
    battle.slot(EPA).speedbar = 100;  // the enemy's turn
    render();
    EXPECT_TRUE(ownPurge.interactive());
    EXPECT_EQ(ownPurge.hint(), captionHint("Purge"));
    EXPECT_FALSE(enemyPurge.interactive());
}

TEST_F(ScreenRenderTest, ShowsTheEffectCountsTheSpeedsWereCountedWith) {
    struct Case {
        const char* name;
        int battleCount;  // what the battle holds now
        int counted;      // what the speeds were last counted with
        const char* text;
    };
    const Case cases[] = {
        {"a buff toggled on since the last count", 2, 0, "0"},
        {"a buff counted", 2, 2, "2"},
        {"a buff switched off since the last count", 0, 2, "2"},
    };
    for (const Case& c : cases) {
        battle.slot(PC).speedBuffCount = c.battleCount;
        state.countedEffects[index(PC)] = {c.counted, 0};
        render();
        EXPECT_EQ(row(PC).buffText->text(), c.text) << c.name;
    }
}

TEST_F(ScreenRenderTest, RowsStandAtThePlacesTheScreenStateGives) {
    state.rowPlaces[index(Side::Player)] = {3, 2, 1, 0};
    render();
    const SideControls& side = screen->controls.side(Side::Player);
    EXPECT_EQ(row(PA).row->position(), side.rankPositions[3]->position());
    EXPECT_EQ(row(PD).row->position(), side.rankPositions[0]->position());

    // The battle's speeds alone do not move a row: the handlers decide the order shown.
    battle.slot(PD).combatSpeed = 1;
    render();
    EXPECT_EQ(row(PD).row->position(), side.rankPositions[0]->position());
}

TEST_F(ScreenRenderTest, PickedSwitchShowsItsSelectorOnAndItsTargets) {
    row(EPB).switchSelector->setOnWithoutNotify(true);
    state.switchView(Side::Enemy) =
        SwitchView{{false, true, false, false}, {true, false, false, true}, true};
    render();
    EXPECT_TRUE(row(EPB).switchSelector->on());
    EXPECT_TRUE(row(EPB).switchSelector->shown());
    EXPECT_FALSE(row(EPA).switchSelector->shown());
    EXPECT_TRUE(row(EPA).switchTarget->shown());
    EXPECT_FALSE(row(EPB).switchTarget->shown());
    EXPECT_TRUE(row(EPD).switchTarget->shown());
}

TEST_F(ScreenRenderTest, ShowsOnlyTheChosenSkillButton) {
    state.shownSkill = ShownSkill{Side::Enemy, SkillMonster::Tablo};
    render();
    for (Side s : kBothSides) {
        for (const auto& skill : kSkillRows) {
            const Element& element =
                *screen->controls.side(s).skillElements[static_cast<std::size_t>(skill.monster)];
            EXPECT_EQ(element.shown(), s == Side::Enemy && skill.monster == SkillMonster::Tablo)
                << element.name();
        }
    }
}

// Between two run frames: what happens, whether the second frame writes the bar's text, and the
// text it then shows. A text that anything else wrote is put right even though the bar stands.
TEST_F(ScreenRenderTest, WritesABarTextWhenTheBarMovesOrTheTextWasWrittenElsewhere) {
    struct Case {
        const char* name;
        void (*between)(UnitSlot& unit, Label& text);
        bool written;
        const char* text;
    };
    const Case cases[] = {
        {"nothing", [](UnitSlot&, Label&) {}, false, "42.50"},
        {"the bar moves", [](UnitSlot& unit, Label&) { unit.speedbar = 43.0f; }, true, "43.00"},
        {"another text written", [](UnitSlot&, Label& text) { text.setText("changed"); }, true,
         "42.50"},
        {"the shown text written again", [](UnitSlot&, Label& text) { text.setText("42.50"); },
         false, "42.50"},
        {"another text written and then the shown one",
         [](UnitSlot&, Label& text) {
             text.setText("changed");
             text.setText("42.50");
         },
         true, "42.50"},
        {"the bar moves and another text written",
         [](UnitSlot& unit, Label& text) {
             unit.speedbar = 100.25f;
             text.setText("changed");
         },
         true, "100.25"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<Screen> fresh = buildScreen();
        ScreenRender bars{fresh->controls};
        Battle run;
        run.running = true;
        run.slot(PB).speedbar = 42.5f;
        EXPECT_TRUE(bars.renderBars(run)) << c.name;
        Label& text = *fresh->controls.slot(PB).atbText;
        ASSERT_EQ(text.text(), "42.50") << c.name;

        c.between(run.slot(PB), text);
        EXPECT_EQ(bars.renderBars(run), c.written) << c.name;
        EXPECT_EQ(text.text(), c.text) << c.name;
        EXPECT_FALSE(bars.renderBars(run)) << c.name;
    }
}

}  // namespace
}  // namespace kt::testing
