#pragma once

#include <vector>

#include "screen/screen_definition.h"

namespace kt {

// The page's arrangement for a phone narrower than the portrait screen: the portrait screen
// folded to a third less width, so that it shows whole at the scale that keeps its smallest
// text readable. Each unit's row takes three lines, the bars and the panels' headers two; the
// panels laid over the whole screen keep their margins and narrow their content.
//
// It works on top of the portrait arrangement: apply() from portrait, undo() back to portrait
// before another shape is arranged. What the screen places as it runs follows: the rows and the
// skill holder go to the narrow places of their rank and spot, and the turn-order strip lays its
// chips out for the narrow chip area at its next refresh.
class NarrowArrangement {
  public:
    static constexpr float kWidth = 360;

    explicit NarrowArrangement(Screen& screen);

    static Size size();
    bool applied() const { return applied_; }
    void apply();
    void undo();

  private:
    struct Placement {
        Element* element;
        Position position;
        Size size;
    };
    void plan(Element& e, float x, float y, float w, float h);
    void planOverlay(Element& e, float parentLeft, float parentNarrowLeft);
    void planRows(Side side);
    void placeRanked(bool toNarrow);

    Screen& screen_;
    std::vector<Placement> portrait_;
    std::vector<Placement> narrow_;
    bool applied_ = false;
};

}  // namespace kt
