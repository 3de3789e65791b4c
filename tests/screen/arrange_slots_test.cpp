#include <gtest/gtest.h>

#include "screen/calculator_session.h"

namespace kt {
namespace {

// On the screen each row stands at the rank position of its unit; an enemy edit moves only
// enemy rows.
TEST(RankingOnScreen, RowsFollowTheRankingOfTheirSide) {
    CalculatorSession s;
    s.start();
    ScreenControls& c = s.screen().controls;
    const std::array<const char*, 4> runes = {"30", "80", "60", "80"};
    for (SlotId id : slotsOf(Side::Player)) {
        c.slot(id).dropdown->setValue(203);  // base speed 101
        c.slot(id).runeSpeedInput->setText(runes[letterIndex(id)]);
    }
    const auto& positions = c.side(Side::Player).rankPositions;
    const std::array<SlotId, 4> expected = {SlotId::PB, SlotId::PD, SlotId::PC, SlotId::PA};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(c.slot(expected[k]).row->position(), positions[k]->position()) << k;
    }

    c.slot(SlotId::EPD).dropdown->setValue(203);
    c.slot(SlotId::EPD).runeSpeedInput->setText("90");
    EXPECT_EQ(c.slot(SlotId::EPD).row->position(),
              c.side(Side::Enemy).rankPositions[0]->position());
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(c.slot(expected[k]).row->position(), positions[k]->position()) << k;
    }
}

}  // namespace
}  // namespace kt
