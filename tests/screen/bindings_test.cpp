#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "screen/run_handlers.h"
#include "screen/screen_fixture.h"

namespace kt {

// GoogleTest looks for PrintTo in the namespace of the printed type, which is why these two
// overloads stand in kt and not in the test namespace below.
void PrintTo(SlotId id, std::ostream* os) {
    *os << shortTag(id);
}

void PrintTo(Side side, std::ostream* os) {
    *os << (side == Side::Player ? "player" : "enemy");
}

namespace test {
namespace {

constexpr int kAbigail = 1;  // base speed 103
constexpr int kAeilene = 5;
constexpr int kChiwu = 84;

// Every control of a slot's row runs the handler of that slot and of no other.
class SlotBindingsTest : public ScreenTest, public ::testing::WithParamInterface<SlotId> {
  protected:
    SlotId id() const { return GetParam(); }
};

TEST_P(SlotBindingsTest, UnitInputsReachTheirOwnSlot) {
    row(id()).dropdown->setValue(kAbigail);
    row(id()).runeSpeedInput->setText("7");
    row(id()).swiftSetCheck->setOn(true);
    for (SlotId other : kAllSlots) {
        const bool own = other == id();
        // Untouched slots show 99 and not 0, because the roster's first monster is already chosen
        // on a new screen.
        EXPECT_EQ(kt().slot(other).baseSpeed, own ? 103 : 99) << shortTag(other);
        EXPECT_EQ(kt().slot(other).runeSpeed, own ? 7 : 0) << shortTag(other);
        EXPECT_EQ(kt().slot(other).swiftSet, own) << shortTag(other);
    }
}

TEST_P(SlotBindingsTest, SearchControlsReachTheirOwnSlot) {
    row(id()).searchButton->click();
    EXPECT_TRUE(row(id()).searchBox->visible());
    row(id()).searchBox->setText("Chi");
    EXPECT_EQ(kt().screen.matches(id()), (std::vector<std::string>{"Chichi", "Chilling", "Chiwu"}));
    row(id()).searchResults->setValue(2);
    EXPECT_EQ(row(id()).dropdown->value(), kChiwu);
    session().log().takeLines();
    row(id()).searchBox->requestEndEditing();
    EXPECT_EQ(session().log().takeLines(), std::vector<std::string>{"DESLSECTED"});
    for (SlotId other : kAllSlots) {
        if (other != id()) {
            EXPECT_TRUE(kt().screen.matches(other).empty()) << shortTag(other);
            EXPECT_EQ(row(other).dropdown->value(), 0) << shortTag(other);
        }
    }
}

TEST_P(SlotBindingsTest, SwitchControlsReachTheirOwnSide) {
    // On a fresh screen every unit is tied at combat speed 114.
    const Side side = sideOf(id());
    const SlotId target = slotOf(side, (letterIndex(id()) + 1) % kSlotsPerSide);
    row(target).dropdown->setValueWithoutNotify(kAeilene);
    row(id()).switchSelector->setOn(true);
    EXPECT_EQ(kt().screen.switching(side).pickedPosition, static_cast<int>(letterIndex(id())) + 1);
    EXPECT_EQ(kt().screen.switching(otherSide(side)).pickedPosition, 0);
    row(target).switchTarget->click();
    EXPECT_EQ(kt().screen.switching(side).targetMonster, kAeilene);
    EXPECT_EQ(row(id()).dropdown->value(), kAeilene);
    EXPECT_EQ(row(target).dropdown->value(), 0);
}

TEST_P(SlotBindingsTest, EffectTogglesReachTheirOwnSlot) {
    startCalculation(kt().context());
    // A player bar and an enemy bar at the highest value: every effect toggle is accepted.
    kt().slot(SlotId::PA).speedbar = 100;
    kt().slot(SlotId::EPA).speedbar = 100;
    row(id()).surgeToggle->setOn(true);
    row(id()).purgeToggle->setOn(true);
    row(id()).buffToggle->setOn(true);
    row(id()).debuffToggle->setOn(true);
    for (SlotId other : kAllSlots) {
        const bool own = other == id();
        EXPECT_EQ(kt().slot(other).surge, own) << shortTag(other);
        EXPECT_EQ(kt().slot(other).purge, own) << shortTag(other);
        EXPECT_EQ(kt().slot(other).speedBuffCount, own ? 2 : 0) << shortTag(other);
        EXPECT_EQ(kt().slot(other).speedDebuffCount, own ? 2 : 0) << shortTag(other);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySlot, SlotBindingsTest, ::testing::ValuesIn(kAllSlots));

// Every control of a side runs the handler of that side and of no other.
class SideBindingsTest : public ScreenTest, public ::testing::WithParamInterface<Side> {};

TEST_P(SideBindingsTest, SideInputsReachTheirOwnSide) {
    const Side side = GetParam();
    SideControls& c = controls().side(side);
    c.leaderToggle->setOn(true);
    c.leaderDropdown->setValue(3);
    c.towerDropdown->setValue(3);
    c.surgeValueInput->setText("33");
    c.purgeValueInput->setText("44");
    c.buffDurationInput->setText("5");
    c.debuffDurationInput->setText("6");
    const SideSettings& own = kt().side(side);
    EXPECT_TRUE(own.useLeaderSkill);
    EXPECT_EQ(own.leaderPercent, 19);
    EXPECT_EQ(own.towerPercent, 3);
    EXPECT_EQ(own.surgeValue, 33);
    EXPECT_EQ(own.purgeValue, 44);
    EXPECT_EQ(own.speedBuffDuration, 5);
    EXPECT_EQ(own.speedDebuffDuration, 6);
    const SideSettings& other = kt().side(otherSide(side));
    EXPECT_FALSE(other.useLeaderSkill);
    EXPECT_EQ(other.towerPercent, 15);
    EXPECT_EQ(other.surgeValue, 100);
    EXPECT_EQ(other.purgeValue, 100);
    EXPECT_EQ(other.speedBuffDuration, 2);
    EXPECT_EQ(other.speedDebuffDuration, 2);
}

INSTANTIATE_TEST_SUITE_P(BothSides, SideBindingsTest, ::testing::ValuesIn(kBothSides));

// An unknown name ends a debug build, while a build with NDEBUG carries on, returns false and logs
// a warning. Only one of the two tests is compiled, to match the build.
class NamedHandlerTest : public ScreenTest {};

#ifdef NDEBUG
TEST_F(NamedHandlerTest, AnUnknownNameIsReportedNotIgnored) {
    // Drops whatever was logged before, so that only the warning of this call is compared.
    session().log().takeWarnings();
    EXPECT_FALSE(kt().invokeByName("turnOffSearchBoxPZ"));
    EXPECT_EQ(session().log().takeWarnings(),
              std::vector<std::string>{"no handler named turnOffSearchBoxPZ"});
}
#else
TEST_F(NamedHandlerTest, AnUnknownNameStopsADebugBuild) {
    EXPECT_DEATH(kt().invokeByName("turnOffSearchBoxPZ"), "names no handler");
}
#endif

}  // namespace
}  // namespace test
}  // namespace kt
