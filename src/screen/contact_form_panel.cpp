#include "screen/contact_form_panel.h"

#include "platform/controls.h"
#include "screen/screen_definition.h"

namespace kt {

Element& buildContactFormPanel(Element& parent) {
    auto& panel = parent.add<Rect>("EasyContactFormReference");
    panel.setSize(kScreenSize);
    panel.hide();
    return panel;
}

}  // namespace kt
