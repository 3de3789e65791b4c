#pragma once

#include <string>
#include <vector>

#include "screen/screen_definition.h"

namespace kt {

// The two arrangements of the screen: the phone's portrait one, the teams one above the other,
// and a wide one for a window wider than tall, the teams side by side.
enum class ScreenShape { Portrait, Wide };

// The logical size of the screen in an arrangement.
Size screenSize(ScreenShape shape);

// The shape for a window of this size: wide when it is wider than tall.
ScreenShape shapeFor(int windowWidth, int windowHeight);

// Moves the screen's panels between the arrangements. Only the panels move: the rows inside a
// team, the ranking positions and every control's state stay as they are, so the switch can come
// at any time, in the set-up or in a run.
class ScreenArrangement {
  public:
    explicit ScreenArrangement(Screen& screen);

    ScreenShape shape() const { return shape_; }
    // Places the panels for `shape`; false when the screen already has that shape.
    bool arrange(ScreenShape shape);
    // Takes in an element added to the screen after it was built: its place now is its portrait
    // one, and `position` and `size` its wide one.
    void adopt(const std::string& name, Position position, Size size);

  private:
    struct Placement {
        std::string name;
        Position position;
        Size size;
    };
    void apply(const std::vector<Placement>& placements);

    Screen& screen_;
    ScreenShape shape_ = ScreenShape::Portrait;
    std::vector<Placement> portrait_;
    std::vector<Placement> wide_;
};

}  // namespace kt
