#pragma once

#include <unordered_map>

#include "model/number_text.h"
#include "platform/element_tree.h"
#include "screen/screen_controls.h"

namespace kt {

// Marks every number field of the screen whose text is not used (junk, out of range, a decimal
// in a whole-number field), and clears the mark once the text is valid again. The value rules
// stay with the handlers; this only shows which texts they ignore.
class NumberFieldMarks : public ChangeListener {
  public:
    NumberFieldMarks(ElementTree& tree, const ScreenControls& controls);
    ~NumberFieldMarks() override;
    NumberFieldMarks(const NumberFieldMarks&) = delete;
    NumberFieldMarks& operator=(const NumberFieldMarks&) = delete;
    void elementChanged(Element& element, Aspect aspect) override;

  private:
    ElementTree& tree_;
    std::unordered_map<const Element*, NumberKind> fields_;
};

}  // namespace kt
