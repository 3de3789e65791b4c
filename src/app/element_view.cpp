/*
 * Picks the widget class for an element and builds it, returning the one new object both as a
 * QWidget and as an ElementView. The tag is looked at before the kind, and kinds without a widget
 * class of their own become containers.
 */
#include "app/element_view.h"

#include "app/dropdown_view.h"
#include "app/painted_views.h"
#include "app/text_input_views.h"

namespace kt {

namespace {

// View has to derive from both QWidget and ElementView: the two conversions in the return fill
// MadeView from the same pointer.
template <class View, class E>
MadeView made(E& element, QWidget* parent, ViewContext& context) {
    auto* view = new View(element, parent, context);
    return {view, view};
}

}  // namespace

MadeView makeView(Element& element, QWidget* parent, ViewContext& context) {
    if (element.tag() == "Blocker") {
        return made<ClickCatcher>(element, parent, context);
    }
    // The casts below are unchecked, so kind() must agree with the element's real class.
    switch (element.kind()) {
        case ElementKind::Label:
            return made<LabelView>(static_cast<Label&>(element), parent, context);
        case ElementKind::TextInput: {
            auto& input = static_cast<TextInput&>(element);
            if (input.multiLine()) {
                return made<MultiLineInputView>(input, parent, context);
            }
            return made<LineInputView>(input, parent, context);
        }
        case ElementKind::Dropdown:
            return made<DropdownView>(static_cast<Dropdown&>(element), parent, context);
        case ElementKind::Toggle:
            return made<ToggleView>(static_cast<Toggle&>(element), parent, context);
        case ElementKind::Button:
            return made<ButtonView>(static_cast<Button&>(element), parent, context);
        case ElementKind::Image:
            return made<ImageView>(static_cast<Image&>(element), parent, context);
        // GaugeView is built without the context, so made(), which passes one, does not fit here.
        case ElementKind::Gauge: {
            auto* view = new GaugeView(static_cast<Gauge&>(element), parent);
            return {view, view};
        }
        case ElementKind::Group:
        case ElementKind::Rect:
            break;
    }
    auto* view = new ContainerView(element, parent, context);
    return {view, view};
}

}  // namespace kt
