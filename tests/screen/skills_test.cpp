#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "screen/skill_handlers.h"
#include "screen/turn_handlers.h"
#include "simulation/turn_order.h"
#include "support/run_fixture.h"

namespace kt::testing {
namespace {

using enum SlotId;

constexpr std::array<float, kSlotsPerSide> kOwnBars = {100, 99, 40, 10};  // A acts; B 99
constexpr std::array<float, kSlotsPerSide> kOtherBars = {10, 40, 70, 95};

RosterIndex indexOf(SkillMonster m) {
    return skillRow(m).index;
}

class SkillFixture : public RunFixture {
  protected:
    SkillFixture() {
        for (SlotId id : kAllSlots) {
            unit(id, kPlain, 100);
        }
    }
    // The monster acting from slot A of its side, the bars as in kOwnBars and kOtherBars.
    void acting(Side own, SkillMonster monster) {
        unit(slotOf(own, 0), indexOf(monster), 100);
        for (std::size_t k = 0; k < kSlotsPerSide; ++k) {
            slot(slotOf(own, k)).speedbar = kOwnBars[k];
            slot(slotOf(otherSide(own), k)).speedbar = kOtherBars[k];
        }
        run({});
    }
};

struct SkillCase {
    SkillMonster monster;
    float surge;  // added to every own bar; 0 for none
    float purge;  // taken from every other bar; 0 for none
    bool buffsOwnSide;
    bool debuffsOtherSide;
};

// Every side input before the press: typed, so that each value and duration is 7.
constexpr const char* kTyped = "7";

void typeIntoEveryInput(SideControls& side) {
    for (TextInput* input : {side.surgeValueInput, side.purgeValueInput, side.buffDurationInput,
                             side.debuffDurationInput}) {
        input->setText(kTyped);
    }
}

struct SideSkillCase {
    Side own;
    SkillCase skill;
};

void PrintTo(const SideSkillCase& c, std::ostream* os) {
    *os << (c.own == Side::Player ? "player " : "enemy ") << skillRow(c.skill.monster).name;
}

class SkillEffectTest : public SkillFixture, public ::testing::WithParamInterface<SideSkillCase> {};

TEST_P(SkillEffectTest, LandsInTheTickThatCompletesTheMonstersTurn) {
    const Side own = GetParam().own;
    const Side other = otherSide(own);
    const SkillCase& c = GetParam().skill;
    acting(own, c.monster);
    for (Side s : kBothSides) {
        typeIntoEveryInput(controls(s));
    }
    playSkillShown(kt().context(), own, c.monster);

    // One tick: ally B is ready after it, so add one turn stops there.
    EXPECT_EQ(kt().battle.totalTurnCount, 1);
    EXPECT_EQ(kt().side(own).turnCount, 1);
    const float ownGain = tick(c.buffsOwnSide ? 130 : 100);
    const float otherGain = tick(c.debuffsOtherSide ? 70 : 100);
    for (std::size_t k = 0; k < kSlotsPerSide; ++k) {
        const SlotId mine = slotOf(own, k);
        const SlotId theirs = slotOf(other, k);
        const float start = k == 0 ? 0.0f : kOwnBars[k];  // the monster starts again from 0
        EXPECT_EQ(slot(mine).speedbar, (start + c.surge) + ownGain) << shortTag(mine);
        const float purged = kOtherBars[k] - c.purge;
        EXPECT_EQ(slot(theirs).speedbar, (purged > 0 ? purged : 0.0f) + otherGain)
            << shortTag(theirs);
        // The monster's own buff is not counted down: its side buffed during its turn. The
        // debuffs last the other side's debuff duration, not the one the skill wrote.
        EXPECT_EQ(slot(mine).speedBuffCount, c.buffsOwnSide ? 2 : 0) << shortTag(mine);
        EXPECT_EQ(slot(mine).speedDebuffCount, 0) << shortTag(mine);
        EXPECT_EQ(slot(theirs).speedBuffCount, 0) << shortTag(theirs);
        EXPECT_EQ(slot(theirs).speedDebuffCount, c.debuffsOtherSide ? 7 : 0) << shortTag(theirs);
    }
    // The skill's amounts acted on its own marks only: every input keeps what was typed.
    for (Side s : kBothSides) {
        const SideControls& inputs = controls(s);
        for (const TextInput* input : {inputs.surgeValueInput, inputs.purgeValueInput,
                                       inputs.buffDurationInput, inputs.debuffDurationInput}) {
            EXPECT_EQ(input->text(), kTyped) << input->name();
        }
        const SideSettings& values = kt().side(s);
        EXPECT_EQ(values.surgeValue, 7);
        EXPECT_EQ(values.purgeValue, 7);
        EXPECT_EQ(values.speedBuffDuration, 7);
        EXPECT_EQ(values.speedDebuffDuration, 7);
    }
}

constexpr std::array<SkillCase, 11> kSkillCases = {{
    {SkillMonster::Tiana, 30, 0, false, false},
    {SkillMonster::Kabilla, 30, 0, false, false},
    {SkillMonster::Verdehile, 40, 0, false, false},
    {SkillMonster::Frigate, 50, 0, false, false},
    {SkillMonster::Bastet, 25, 0, false, false},
    {SkillMonster::Bernard, 34.5f, 0, true, false},
    {SkillMonster::Eshir, 15, 0, true, false},
    {SkillMonster::Chiwu, 0, 15, false, false},
    {SkillMonster::Triton, 0, 25, false, false},
    {SkillMonster::Ganymede, 0, 10000, false, false},
    {SkillMonster::Poseidon, 0, 10000, false, true},
}};

std::vector<SideSkillCase> sideSkillCases() {
    std::vector<SideSkillCase> cases;
    for (Side s : kBothSides) {
        for (const SkillCase& c : kSkillCases) {
            cases.push_back({s, c});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, SkillEffectTest, ::testing::ValuesIn(sideSkillCases()));

class SkillsTest : public SkillFixture {
  protected:
    using BarSnapshot = std::array<float, kSlotCount>;
    BarSnapshot bars() {
        BarSnapshot snapshot{};
        for (SlotId id : kAllSlots) {
            snapshot[index(id)] = slot(id).speedbar;
        }
        return snapshot;
    }
};

TEST_F(SkillsTest, APressThatDoesNotMatchTheActingUnitDoesNothing) {
    acting(Side::Enemy, SkillMonster::Tiana);
    unit(PB, indexOf(SkillMonster::Bernard), 100);
    const BarSnapshot before = bars();
    playSkillShown(kt().context(), Side::Player, SkillMonster::Tiana);   // wrong side
    playSkillShown(kt().context(), Side::Enemy, SkillMonster::Kabilla);  // wrong monster
    // A Bernard, but not the acting unit.
    playSkillShown(kt().context(), Side::Player, SkillMonster::Bernard);
    EXPECT_EQ(bars(), before);
    EXPECT_EQ(kt().battle.totalTurnCount, 0);
    EXPECT_EQ(kt().side(Side::Enemy).surgeValue, 100);
    EXPECT_EQ(kt().side(Side::Player).surgeValue, 100);
    EXPECT_EQ(slot(PB).speedBuffCount, 0);
}

TEST_F(SkillsTest, EitherOfTwoBernardsPlaysInItsOwnTurn) {
    unit(PA, indexOf(SkillMonster::Bernard), 100);
    unit(PC, indexOf(SkillMonster::Bernard), 100);
    run({{PC, 120}, {PA, 50}});
    playSkillShown(kt().context(), Side::Player, SkillMonster::Bernard);
    EXPECT_EQ(kt().battle.totalTurnCount, 1);
    EXPECT_EQ(slot(PC).speedBuffCount, 2);
}

TEST_F(SkillsTest, BernardsBuffsLastTwoTurnsWhileAHandSetDurationStays) {
    acting(Side::Player, SkillMonster::Bernard);
    controls(Side::Player).buffDurationInput->setText("5");
    playSkillShown(kt().context(), Side::Player, SkillMonster::Bernard);
    EXPECT_EQ(controls(Side::Player).buffDurationInput->text(), "5");
    EXPECT_EQ(controls(Side::Player).surgeValueInput->text(), "100");
    EXPECT_EQ(slot(PD).speedBuffCount, 2);
    // A later buff by hand uses the duration the user typed.
    ASSERT_TRUE(slot(PB).turn);
    controls(PC).buffToggle->setOn(true);
    EXPECT_EQ(slot(PC).speedBuffCount, 5);
}

TEST_F(SkillsTest, AManualPurgeAfterGanymedeUsesTheTypedValue) {
    acting(Side::Player, SkillMonster::Ganymede);
    playSkillShown(kt().context(), Side::Player, SkillMonster::Ganymede);
    ASSERT_TRUE(slot(PB).turn);
    // Above the purge of 100 but below the ready PB, so the purge, not a turn, empties it.
    ASSERT_GT(slot(PB).speedbar, 100.25f);
    slot(EPD).speedbar = 100.25f;
    controls(EPD).purgeToggle->setOn(true);
    addTick(kt().context());
    EXPECT_EQ(slot(EPD).speedbar, 0.25f + tick(100));
}

TEST_F(SkillsTest, PoseidonsDebuffsTakeTheOtherSidesDuration) {
    acting(Side::Enemy, SkillMonster::Poseidon);
    kt().controls().side(Side::Player).debuffDurationInput->setText("3");
    kt().controls().side(Side::Enemy).debuffDurationInput->setText("5");
    ASSERT_EQ(kt().side(Side::Enemy).speedDebuffDuration, 5);
    playSkillShown(kt().context(), Side::Enemy, SkillMonster::Poseidon);
    EXPECT_EQ(kt().side(Side::Enemy).speedDebuffDuration, 5);  // as typed
    for (SlotId id : slotsOf(Side::Player)) {
        EXPECT_EQ(slot(id).speedDebuffCount, 3);
    }
}

struct TabloCase {
    SlotId tablo;
};

void PrintTo(const TabloCase& c, std::ostream* os) {
    *os << shortTag(c.tablo);
}

class TabloTest : public SkillFixture, public ::testing::WithParamInterface<TabloCase> {};

TEST_P(TabloTest, EmptiesEveryBarAndBuffsTheOtherThreeAllies) {
    const SlotId tablo = GetParam().tablo;
    const Side own = sideOf(tablo);
    unit(tablo, indexOf(SkillMonster::Tablo), 100);
    const std::array<float, kSlotCount> others = {90, 60, 30, 0, 95, 50, 0, 99};
    for (SlotId id : kAllSlots) {
        slot(id).speedbar = others[index(id)];
    }
    run({{tablo, 100}});
    kt().side(own).speedBuffDuration = 4;
    kt().side(otherSide(own)).speedBuffDuration = 3;
    playSkillShown(kt().context(), own, SkillMonster::Tablo);

    // The sides keep their own values; the skill's amounts went to its marks.
    EXPECT_EQ(kt().side(own).speedBuffDuration, 4);
    EXPECT_EQ(kt().side(otherSide(own)).speedBuffDuration, 3);
    for (Side s : kBothSides) {
        EXPECT_EQ(kt().side(s).purgeValue, 100);
        EXPECT_EQ(controls(s).purgeValueInput->text(), "100");
        EXPECT_EQ(kt().side(s).surgeValue, 100);
    }
    EXPECT_EQ(kt().battle.totalTurnCount, 1);
    // From 0 all together: the buffed allies are ahead, everyone else level with the Tablo.
    const float tabloBar = slot(tablo).speedbar;
    for (SlotId id : kAllSlots) {
        const bool buffed = sideOf(id) == own && id != tablo;
        EXPECT_EQ(slot(id).speedBuffCount, buffed ? 1 : 0) << shortTag(id);
        if (buffed) {
            EXPECT_GE(slot(id).speedbar, 100) << shortTag(id);
        } else {
            EXPECT_EQ(slot(id).speedbar, tabloBar) << shortTag(id);
        }
    }
    EXPECT_LT(tabloBar, 100);
    EXPECT_GT(tabloBar, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TabloTest,
                         ::testing::Values(TabloCase{PA}, TabloCase{PC}, TabloCase{EPB},
                                           TabloCase{EPD}));

TEST_F(SkillsTest, TheShownButtonPlaysTheSkill) {
    acting(Side::Enemy, SkillMonster::Frigate);
    const auto i = static_cast<std::size_t>(SkillMonster::Frigate);
    ASSERT_TRUE(controls(Side::Enemy).skillElements[i]->shown());
    controls(Side::Enemy).skillButtons[i]->click();
    EXPECT_EQ(slot(EPC).speedbar, (kOwnBars[2] + 50) + tick(100));
    EXPECT_EQ(kt().battle.totalTurnCount, 1);
}

}  // namespace
}  // namespace kt::testing
