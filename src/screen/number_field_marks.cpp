/*
 * Listens to the element tree and re-checks a number field whenever its text changes. The
 * constructor records which inputs are whole or decimal; elements not recorded are ignored.
 */
#include "screen/number_field_marks.h"

namespace kt {

NumberFieldMarks::NumberFieldMarks(ElementTree& tree, const ScreenControls& controls)
    : tree_(tree) {
    for (const SlotControls& slot : controls.slots) {
        fields_[slot.runeSpeedInput] = NumberKind::Whole;
    }
    for (const SideControls& side : controls.sides) {
        fields_[side.buffDurationInput] = NumberKind::Whole;
        fields_[side.debuffDurationInput] = NumberKind::Whole;
        fields_[side.surgeValueInput] = NumberKind::Decimal;
        fields_[side.purgeValueInput] = NumberKind::Decimal;
    }
    tree_.addListener(this);
}

NumberFieldMarks::~NumberFieldMarks() {
    // The tree was given a bare pointer to this object, so it must be taken back here.
    tree_.removeListener(this);
}

void NumberFieldMarks::elementChanged(Element& element, Aspect aspect) {
    if (aspect != Aspect::Text) {
        return;
    }
    const auto field = fields_.find(&element);
    if (field != fields_.end()) {
        // The cast holds because fields_ is filled only with the number inputs.
        auto& input = static_cast<TextInput&>(element);
        input.setInvalid(!numberTextIsUsed(input.text(), field->second));
    }
}

}  // namespace kt
