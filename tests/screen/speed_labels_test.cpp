#include <gtest/gtest.h>

#include <functional>

#include "model/number_text.h"
#include "screen/screen_fixture.h"

namespace kt::test {
namespace {

struct LabelCase {
    const char* what;
    // The steps receive the base class because this struct is the parameter type of the fixture
    // below and so comes before it. They cast back to SpeedLabelsTest, which holds because the one
    // caller passes a fixture of that type.
    std::function<void(ScreenTest&, ScreenControls&)> steps;
};

// The members are protected in ScreenTest. Naming them in the public part lets the free function
// and the lambdas use them.
class SpeedLabelsTest : public ScreenTest, public ::testing::WithParamInterface<LabelCase> {
  public:
    using ScreenTest::controls;
    using ScreenTest::kt;
    using ScreenTest::session;
    using ScreenTest::setUnit;
};

// A Kabilla acts first and buffs itself; the tick applies the buff.
void buffInARun(ScreenTest& t, ScreenControls& c) {
    auto& f = static_cast<SpeedLabelsTest&>(t);
    f.setUnit(SlotId::PA, 241, "60", false);
    c.startButton->click();
    for (int i = 0; i < 100 && !f.kt().battle.maxCalcCompleted; ++i) {
        f.session().frame();
    }
    c.hideAdvancedButton->click();
    c.slot(SlotId::PA).buffToggle->setOn(true);
    c.addTickButton->click();
    c.addTurnButton->click();
}

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.what;
}

// After every user action, every base and combat speed label shows the model's value.
TEST_P(SpeedLabelsTest, EveryLabelShowsTheModelsSpeedAfterTheAction) {
    GetParam().steps(*this, controls());
    for (SlotId id : kAllSlots) {
        // The expected text comes from formatWhole applied to the model's current value, so no
        // sequence needs expected speeds of its own.
        EXPECT_EQ(row(id).baseSpeedText->text(), formatWhole(kt().slot(id).baseSpeed))
            << shortTag(id);
        EXPECT_EQ(row(id).combatSpeedText->text(), formatWhole(kt().slot(id).combatSpeed))
            << shortTag(id);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, SpeedLabelsTest,
    ::testing::Values(LabelCase{"a zero rune speed typed before the equal mirror",
                                [](ScreenTest& test, ScreenControls& c) {
                                    static_cast<SpeedLabelsTest&>(test).setUnit(SlotId::PC, 1, "",
                                                                                false);
                                    c.slot(SlotId::EPC).runeSpeedInput->setText("0");
                                    c.enemyAutoBuildAlikeButton->click();
                                }},
                      LabelCase{"a mirror that stops part way",
                                [](ScreenTest& test, ScreenControls& c) {
                                    auto& f = static_cast<SpeedLabelsTest&>(test);
                                    f.setUnit(SlotId::PA, 1, "50", false);
                                    f.setUnit(SlotId::PB, 64, "40", true);
                                    f.setUnit(SlotId::PC, 516, "fast", true);
                                    f.setUnit(SlotId::PD, 1, "60", false);
                                    c.enemyAutoBuildButton->click();
                                }},
                      LabelCase{"a buff during a run",
                                [](ScreenTest& test, ScreenControls& c) { buffInARun(test, c); }},
                      LabelCase{"a restart after a run with a buff",
                                [](ScreenTest& test, ScreenControls& c) {
                                    buffInARun(test, c);
                                    c.restartButton->click();
                                }}));

}  // namespace
}  // namespace kt::test
