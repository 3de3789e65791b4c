#pragma once

#include <vector>

#include "screen/screen_definition.h"

namespace kt {

// The page's arrangement for a phone narrower than the portrait screen: the portrait screen
// folded to a third less width, so that it shows whole at the scale that keeps its smallest
// text readable. Each unit's row takes three lines, the bars and the panels' headers two; the
// panels laid over the whole screen keep their margins and narrow their content. A phone
// narrower still (down to 320 pixels) gets the same arrangement drawn in: places and widths
// across the screen shrink in proportion, but for the controls at the ends of a row's lines and
// the bars' figures, which keep their widths, and the panels over the screen, whose margins
// narrow instead; heights and text stay.
//
// It works on top of the portrait arrangement: apply() from portrait, undo() back to portrait
// before another shape is arranged. What the screen places as it runs follows: the rows and the
// skill holder go to the narrow places of their rank and spot, and the turn-order strip lays its
// chips out for the narrow chip area at its next refresh.
class NarrowArrangement {
  public:
    static constexpr float kWidth = 360;
    static constexpr float kSmallestWidth = 320;

    // The arrangement's width for a viewport of this width: kWidth, or kSmallestWidth below it.
    static float widthFor(float viewportWidth);

    NarrowArrangement(Screen& screen, float width);

    float width() const { return width_; }
    Size size() const;
    bool applied() const { return applied_; }
    void apply();
    void undo();

  private:
    struct Placement {
        Element* element;
        Position position;
        Size size;
    };
    // A place across the screen planned for kWidth, drawn in to this arrangement's width.
    float drawnIn(float x) const;
    // Where a row's right-hand column starts in the row: it keeps its width at the row's end.
    float rightColumnX() const;
    // Plans a place given for kWidth; planExactly, one for this arrangement's width.
    void plan(Element& e, float x, float y, float w, float h);
    void planExactly(Element& e, float x, float y, float w, float h);
    // The children of `e` drawn in from the places they have.
    void planChildren(Element& e);
    // Where a place across a panel laid over the whole portrait screen comes in this width.
    float overlayX(float x) const;
    void planOverlay(Element& e, float parentLeft, float parentNarrowLeft);
    void planRows(Side side);
    void placeRanked(bool toNarrow);

    Screen& screen_;
    float width_;
    // Places across the screen are planned for kWidth and drawn in by this factor.
    float across_;
    float overlayMargin_;
    std::vector<Placement> portrait_;
    std::vector<Placement> narrow_;
    bool applied_ = false;
};

}  // namespace kt
