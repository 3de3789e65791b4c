#pragma once

#include "feedback/easy_contact_form.h"
#include "platform/controls.h"
#include "platform/element_tree.h"

namespace kt {

// The controls of the feedback panel.
struct ContactFormControls {
    Element* panel = nullptr;  // EasyContactFormReference
    Label* nameCaption = nullptr;
    TextInput* nameInput = nullptr;
    Label* emailCaption = nullptr;
    TextInput* emailInput = nullptr;
    Dropdown* countryDropdown = nullptr;
    Label* messageCaption = nullptr;
    TextInput* messageInput = nullptr;
    Button* submitButton = nullptr;
    Button* resetButton = nullptr;
    Button* closeButton = nullptr;
    Element* sentScreen = nullptr;
    Button* sentCloseButton = nullptr;
    Element* errorScreen = nullptr;
    Button* errorCloseButton = nullptr;
    Element* sendingNotice = nullptr;
};

// Builds the feedback form's panel (EasyContactFormReference) under `parent`, hidden.
Element& buildContactFormPanel(Element& parent);

// The panel's controls in a screen built by buildContactFormPanel.
ContactFormControls findContactFormControls(const ElementTree& tree);

// Runs the form's start step when its panel first becomes visible, before its first frame.
class ContactFormStarter : public ChangeListener {
  public:
    ContactFormStarter(ElementTree& tree, Element& panel, EasyContactForm& form);
    ~ContactFormStarter() override;
    ContactFormStarter(const ContactFormStarter&) = delete;
    ContactFormStarter& operator=(const ContactFormStarter&) = delete;
    void elementChanged(Element& element, Aspect aspect) override;

  private:
    ElementTree& tree_;
    Element& panel_;
    EasyContactForm& form_;
};

// Gives the form this screen's fields (Name, E-Mail and Message required, the country
// optional), turns sending on and binds the panel's buttons.
void setUpContactForm(EasyContactForm& form, const ContactFormControls& controls);

}  // namespace kt
