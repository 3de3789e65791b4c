#include "screen/contact_form_panel.h"

#include <string>

#include "screen/place.h"
#include "screen/screen_definition.h"

namespace kt {

namespace {

// What the fields take: any name or address, and a long message.
constexpr std::size_t kNameFieldLength = 254;
constexpr std::size_t kMessageLength = 20'000;
constexpr float kMargin = 24;
constexpr float kFieldWidth = kScreenSize.width - 2 * kMargin;
constexpr float kCaptionHeight = 32;
constexpr float kInputHeight = 48;
constexpr float kButtonWidth = 156;
constexpr float kButtonHeight = 56;
// Shares the width left by three buttons between two gaps, so the third one ends at the right
// margin: its x, kMargin + 2 * (156 + gap), comes to kMargin + kFieldWidth - 156. Another button
// in the row needs a new formula.
constexpr float kButtonGap = (kFieldWidth - 3 * kButtonWidth) / 2;
constexpr Color kPanelColor{0.08f, 0.1f, 0.16f, 1};
constexpr Color kResultColor{0.14f, 0.17f, 0.26f, 1};

Button& button(Element& parent, std::string name, std::string caption, float x, float y) {
    auto& b = place(parent.add<Button>(std::move(name)), x, y, kButtonWidth, kButtonHeight);
    b.setCaption(std::move(caption));
    return b;
}

// A result screen over the middle of the form, so that the typed content stays in view.
void buildResultScreen(Element& panel, const std::string& name, std::string closeName,
                       std::string text) {
    // Spans y 300 to 580, between the e-mail input, which ends at 272, and the button row at 724.
    // Inside, the text ends at 24 + 160 = 184 and the OK button starts at 280 - 56 - 24 = 200.
    constexpr float kTop = 300;
    constexpr float kHeight = 280;
    auto& screen = place(panel.add<Rect>(name), kMargin, kTop, kFieldWidth, kHeight);
    screen.hide();
    place(screen.add<Image>(name + "Background"), 0, 0, kFieldWidth, kHeight)
        .setColor(kResultColor);
    place(screen.add<Label>(name + "Text", std::move(text)), kMargin, kMargin,
          kFieldWidth - 2 * kMargin, 160);
    button(screen, std::move(closeName), "OK", (kFieldWidth - kButtonWidth) / 2,
           kHeight - kButtonHeight - kMargin);
}

}  // namespace

Element& buildContactFormPanel(Element& parent) {
    auto& panel = place(parent.add<Rect>("EasyContactFormReference"), 0, 0, kScreenSize.width,
                        kScreenSize.height);
    panel.hide();
    place(panel.add<Image>("ContactFormBackground"), 0, 0, kScreenSize.width, kScreenSize.height)
        .setColor(kPanelColor);
    place(panel.add<Label>("ContactFormTitle", "Send feedback"), kMargin, kMargin, kFieldWidth, 40);

    float y = 88;
    // Adds a caption with its input below and moves y, captured by reference, past both, so the
    // order of the calls is the order on the screen. Name takes y from 88 to 188: caption 32, gap
    // 4, input 48, then 16 before the next field.
    const auto field = [&](const char* captionName, const char* caption, const char* inputName,
                           bool multiLine, float height, std::size_t maxLength) {
        place(panel.add<Label>(captionName, caption), kMargin, y, kFieldWidth, kCaptionHeight);
        y += kCaptionHeight + 4;
        place(panel.add<TextInput>(inputName, multiLine), kMargin, y, kFieldWidth, height)
            .setMaxLength(maxLength);
        y += height + 16;
    };
    field("ContactNameCaption", "Name", "ContactNameInput", false, kInputHeight, kNameFieldLength);
    field("ContactEmailCaption", "E-Mail", "ContactEmailInput", false, kInputHeight,
          kNameFieldLength);
    auto& country =
        place(panel.add<Dropdown>("ContactCountryDropdown"), kMargin, y, kFieldWidth, kInputHeight);
    country.addOptions({"Country (optional)"});
    y += kInputHeight + 16;
    field("ContactMessageCaption", "Message", "ContactMessageInput", true, 320, kMessageLength);

    button(panel, "ContactSubmitButton", "Send", kMargin, y);
    // Stands where Send was while a message is on its way.
    place(panel.add<Label>("ContactSendingNotice", "Sending…"), kMargin, y, kButtonWidth,
          kButtonHeight)
        .hide();
    button(panel, "ContactResetButton", "Reset", kMargin + kButtonWidth + kButtonGap, y);
    button(panel, "ContactCloseButton", "Close", kMargin + 2 * (kButtonWidth + kButtonGap), y);

    buildResultScreen(panel, "ContactSentScreen", "ContactSentCloseButton",
                      "Thank you! Your message has been sent.");
    buildResultScreen(panel, "ContactErrorScreen", "ContactErrorCloseButton",
                      "Your message could not be sent. Please try again later.");
    return panel;
}

ContactFormControls findContactFormControls(const ElementTree& tree) {
    ContactFormControls c;
    c.panel = tree.find("EasyContactFormReference");
    c.nameCaption = tree.findAs<Label>("ContactNameCaption");
    c.nameInput = tree.findAs<TextInput>("ContactNameInput");
    c.emailCaption = tree.findAs<Label>("ContactEmailCaption");
    c.emailInput = tree.findAs<TextInput>("ContactEmailInput");
    c.countryDropdown = tree.findAs<Dropdown>("ContactCountryDropdown");
    c.messageCaption = tree.findAs<Label>("ContactMessageCaption");
    c.messageInput = tree.findAs<TextInput>("ContactMessageInput");
    c.submitButton = tree.findAs<Button>("ContactSubmitButton");
    c.resetButton = tree.findAs<Button>("ContactResetButton");
    c.closeButton = tree.findAs<Button>("ContactCloseButton");
    c.sentScreen = tree.find("ContactSentScreen");
    c.sentCloseButton = tree.findAs<Button>("ContactSentCloseButton");
    c.errorScreen = tree.find("ContactErrorScreen");
    c.errorCloseButton = tree.findAs<Button>("ContactErrorCloseButton");
    c.sendingNotice = tree.find("ContactSendingNotice");
    return c;
}

void setUpContactForm(EasyContactForm& form, const ContactFormControls& c) {
    form.FormFields = {
        {c.nameCaption, c.nameInput, true, SpecialValidation::Name},
        {c.emailCaption, c.emailInput, true, SpecialValidation::eMail},
        {c.messageCaption, c.messageInput, true, SpecialValidation::Message},
    };
    form.SubmitButton = c.submitButton;
    form.MessageSentScreen = c.sentScreen;
    form.ErrorScreen = c.errorScreen;
    form.SendingNotice = c.sendingNotice;
    form.CountryDropdown = c.countryDropdown;
    form.SendMail = true;

    c.submitButton->onClick = [&form] { form.SubmitContactForm(); };
    c.resetButton->onClick = [&form] { form.ResetContactForm(); };
    c.closeButton->onClick = [panel = c.panel] { panel->hide(); };
    // The message is gone: closing the thanks leaves an empty form, ready for the next one.
    c.sentCloseButton->onClick = [&form, screen = c.sentScreen] {
        screen->hide();
        form.ResetContactForm();
    };
    // After a failed send the user is back at the form as typed, ready to try again.
    c.errorCloseButton->onClick = [screen = c.errorScreen, submit = c.submitButton] {
        screen->hide();
        submit->show();
    };
}

ContactFormStarter::ContactFormStarter(ElementTree& tree, Element& panel, EasyContactForm& form)
    : tree_(tree), panel_(panel), form_(form) {
    // The tree gets a pointer to this object, which the destructor takes back; tree, panel and
    // form are held by reference and have to outlive the starter.
    tree_.addListener(this);
}

ContactFormStarter::~ContactFormStarter() {
    tree_.removeListener(this);
}

void ContactFormStarter::elementChanged(Element&, Aspect aspect) {
    // Which element changed does not matter, only whether the panel is visible now. The started()
    // test keeps Start from running again when the panel is reopened.
    if (aspect == Aspect::Shown && !form_.started() && panel_.visible()) {
        form_.Start();
    }
}

}  // namespace kt
