#include "screen/screen_arrangement.h"

#include <gtest/gtest.h>

#include "screen/screen_fixture.h"
#include "screen/session_host.h"
#include "support/memory_lineups.h"

namespace kt::test {
namespace {

class ScreenArrangementTest : public ScreenTest {
  protected:
    Element& named(const char* name) { return *session().tree().find(name); }
};

TEST(ScreenShape, WideOnlyWhenWiderThanTall) {
    EXPECT_EQ(shapeFor(1280, 720), ScreenShape::Wide);
    EXPECT_EQ(shapeFor(720, 720), ScreenShape::Portrait);
    EXPECT_EQ(shapeFor(540, 960), ScreenShape::Portrait);
}

// The teams go side by side and come back; the rows, the rankings and the run's skill holder go
// with their panels.
TEST_F(ScreenArrangementTest, PanelsMoveAndComeBackWithTheSkillHolder) {
    const Position enemyPortrait = named("EnemySide").position();
    const Position spotPortrait = named("ESlot2SkillHolder").position();
    Element& holder = *controls().allUnitSpellsHolder;
    holder.setPosition(spotPortrait);  // the enemy's second unit acts

    ScreenArrangement& arrangement = session().arrangement();
    EXPECT_TRUE(arrangement.arrange(ScreenShape::Wide));
    EXPECT_FALSE(arrangement.arrange(ScreenShape::Wide));
    EXPECT_EQ(session().tree().root().size(), screenSize(ScreenShape::Wide));
    EXPECT_EQ(named("EnemySide").position().y, named("PlayerSide").position().y);
    EXPECT_GE(named("EnemySide").position().x, named("PlayerSide").size().width);
    EXPECT_EQ(holder.position(), named("ESlot2SkillHolder").position());
    EXPECT_NE(holder.position(), spotPortrait);
    const Position rowInPanel = row(SlotId::EPB).row->position();

    EXPECT_TRUE(arrangement.arrange(ScreenShape::Portrait));
    EXPECT_EQ(named("EnemySide").position(), enemyPortrait);
    EXPECT_EQ(holder.position(), spotPortrait);
    EXPECT_EQ(row(SlotId::EPB).row->position(), rowInPanel);
    EXPECT_EQ(session().tree().root().size(), kScreenSize);
}

// Nothing lies outside the screen in either arrangement, shown or not: whatever shows later
// shows on the screen.
void expectEveryElementOnTheScreenInBothShapes(CalculatorSession& session) {
    for (ScreenShape shape : {ScreenShape::Wide, ScreenShape::Portrait}) {
        session.arrangement().arrange(shape);
        const Size screen = screenSize(shape);
        for (const Element* e : session.tree().namedElements()) {
            float x = 0;
            float y = 0;
            for (const Element* a = e; a != nullptr; a = a->parent()) {
                x += a->position().x;
                y += a->position().y;
            }
            EXPECT_LE(x + e->size().width, screen.width) << e->name();
            EXPECT_LE(y + e->size().height, screen.height) << e->name();
        }
    }
}

TEST_F(ScreenArrangementTest, EveryElementLiesOnTheScreenInBothShapes) {
    expectEveryElementOnTheScreenInBothShapes(session());
}

// The line-ups panel is added after the screen is built, and a load replaces the screen.
TEST(ScreenArrangementLineUps, ThePanelLiesOnTheScreenInBothShapes) {
    MemoryLineUpStore store;
    SessionHost host({}, &store, nullptr);
    expectEveryElementOnTheScreenInBothShapes(host.session());
}

}  // namespace
}  // namespace kt::test
