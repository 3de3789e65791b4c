/*
 * Runs a contact form from its start step to the sent mail. Start fills the country selector,
 * stars the captions of required fields and saves the caption colours that ResetFieldColors later
 * restores. SubmitContactForm checks the required fields and, when they pass, SendAsMail checks
 * the account, composes the text from the fields by kind and hands it to the mailer. The mailer's
 * callback ends the sending state and shows the sent or the error screen. FormFields and
 * TextColors are matched by index, so the fields should stand in their final order before Start.
 * While sending_ is set, a further submission is ignored.
 */
#include "feedback/easy_contact_form.h"

#include <algorithm>
#include <memory>

#include "feedback/field_rules.h"
#include "feedback/mail_composition.h"

namespace kt {

namespace {

// Appended to captions and stripped again for the mail, so both sides must use this same text.
constexpr std::string_view kRequiredMark = " *";

// The control of kind T that an object holds: the object itself or one of its children.
template <class T>
T* partOf(Element* object) {
    if (object == nullptr) {
        return nullptr;
    }
    if (auto* self = dynamic_cast<T*>(object)) {
        return self;
    }
    // Looks one level deep: a control nested further down is not found, and the first matching
    // child wins.
    for (const auto& child : object->children()) {
        if (auto* part = dynamic_cast<T*>(child.get())) {
            return part;
        }
    }
    return nullptr;
}

// The search resumes where the mark was erased, so adjacent marks go too: "Name * *" becomes "Name
// *", then "Name".
std::string withoutRequiredMarks(std::string caption) {
    for (auto at = caption.find(kRequiredMark); at != std::string::npos;
         at = caption.find(kRequiredMark, at)) {
        caption.erase(at, kRequiredMark.size());
    }
    return caption;
}

// Changes A to Z alone, whatever the locale, so the picture names built from country codes stay
// the same on each system.
std::string lowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

}  // namespace

EasyContactForm::EasyContactForm(Log& log, const UnicodeText* text, ImageLoader* images,
                                 Mailer* mailer)
    : log_(log), text_(text), images_(images), mailer_(mailer) {}

void EasyContactForm::applySettings(const FeedbackSettings& deployment) {
    settings = deployment;
    // An unset subject leaves MailSubject as it is, including one that an earlier call put there.
    if (settings.MailSubject) {
        MailSubject = *settings.MailSubject;
    }
}

void EasyContactForm::Start() {
    if (started_) {
        return;
    }
    started_ = true;
    if (CountryDropdown != nullptr) {
        InitCountryList();
    }
    if (MarkRequiredFields) {
        MarkRequiredFieldsWithStar();
    }
    // One slot per field keeps the indexes aligned; a field without a caption keeps the
    // transparent placeholder.
    TextColors.assign(FormFields.size(), Color{0, 0, 0, 0});
    for (std::size_t i = 0; i < FormFields.size(); ++i) {
        if (FormFields[i].FieldDescription != nullptr) {
            TextColors[i] = FormFields[i].FieldDescription->color();
        }
    }
}

void EasyContactForm::InitCountryList() {
    const std::vector<Country> countries = makeCountryList();
    CountryList.insert(CountryList.end(), countries.begin(), countries.end());
    // Extends a copy of the options already there, so an entry at index 0 stays in front and can
    // stand for "no country chosen".
    auto options = std::make_shared<OptionList>(CountryDropdown->options());
    for (const Country& country : countries) {
        if (!ShowCountryFlags) {
            options->push_back({country.name, nullptr});
            continue;
        }
        // With flags on, a country whose picture does not load is left out of the selector though
        // CountryList holds it, so positions in the two lists can differ.
        auto flag = images_ != nullptr ? images_->load("CountryFlags/" + lowerAscii(country.code))
                                       : nullptr;
        if (flag) {
            options->push_back({country.name, std::move(flag)});
        }
    }
    CountryDropdown->setOptions(std::move(options));
}

// A star anywhere in the caption counts as a mark, so captions that already carry one do not get a
// second.
void EasyContactForm::MarkRequiredFieldsWithStar() {
    for (const FormItem& field : FormFields) {
        Label* caption = field.FieldDescription;
        if (field.IsRequired && caption != nullptr &&
            caption->text().find('*') == std::string::npos) {
            caption->setText(caption->text() + std::string(kRequiredMark));
        }
    }
}

void EasyContactForm::ResetFieldColors() {
    // Fields added after the start step have no saved colour and keep theirs.
    const std::size_t saved = std::min(FormFields.size(), TextColors.size());
    for (std::size_t i = 0; i < saved; ++i) {
        if (FormFields[i].FieldDescription != nullptr) {
            FormFields[i].FieldDescription->setColor(TextColors[i]);
        }
    }
}

// Colours are restored before the check, so a field corrected since the last attempt loses its
// error colour. This happens even when SendMail is off and nothing further follows.
void EasyContactForm::SubmitContactForm() {
    if (sending_) {
        return;
    }
    ResetFieldColors();
    if (!SendMail) {
        return;
    }
    if (!CheckContactForm()) {
        return;
    }
    SendAsMail();
}

// Goes on after a failure so that one attempt marks each failing field, not just the first.
// Optional fields are skipped, even when they hold text.
bool EasyContactForm::CheckContactForm() {
    if (text_ == nullptr) {
        log_.warning("Feedback form cannot check its fields: no Unicode support");
        return false;
    }
    bool allPass = true;
    for (const FormItem& field : FormFields) {
        if (!field.IsRequired) {
            continue;
        }
        const TextInput* input = partOf<TextInput>(field.FormField);
        const Toggle* toggle = partOf<Toggle>(field.FormField);
        // A field without a text input is judged as empty text, and one without a toggle as not
        // ticked.
        const std::string_view typed = input != nullptr ? std::string_view(input->text()) : "";
        const bool ticked = toggle != nullptr && toggle->on();
        if (passesFieldRule(field.FieldType, typed, ticked, *text_)) {
            continue;
        }
        allPass = false;
        MarkFormItemAsInvalid(field);
        if (const auto warning = fieldWarning(field.FieldType)) {
            log_.warning(std::string(*warning));
        }
    }
    return allPass;
}

// The caption takes the error colour when there is one; a field without a caption shows it on its
// image instead.
void EasyContactForm::MarkFormItemAsInvalid(const FormItem& f) {
    if (f.FieldDescription != nullptr) {
        f.FieldDescription->setColor(ErrorColor);
    } else if (auto* image = partOf<Image>(f.FormField)) {
        image->setColor(ErrorColor);
    }
}

// Gives one entry per matching field, in FormFields order: caption "Name *" with text "Ann" yields
// "Name: Ann" and a line end. Fields without a text input, such as toggles, add nothing.
std::string EasyContactForm::GetValuesByFieldType(SpecialValidation type,
                                                  bool AppendDescription) const {
    std::string values;
    for (const FormItem& field : FormFields) {
        const TextInput* input = partOf<TextInput>(field.FormField);
        if (field.FieldType != type || input == nullptr) {
            continue;
        }
        if (AppendDescription && field.FieldDescription != nullptr) {
            values += withoutRequiredMarks(field.FieldDescription->text()) + ": ";
        }
        values += input->text() + "\n";
    }
    return values;
}

// The order of the calls is the order in the mail, whatever the order of the fields on screen. A
// kind without a call here does not reach the mail.
std::string EasyContactForm::ComposeMailBody() const {
    std::string body = "Contact Form: \n";
    body += GetValuesByFieldType(SpecialValidation::Name, true);
    body += GetValuesByFieldType(SpecialValidation::Address, true);
    body += GetValuesByFieldType(SpecialValidation::ZIP, true);
    body += GetValuesByFieldType(SpecialValidation::City, true);
    // Index 0 counts as no choice, so the country line is then left out.
    if (CountryDropdown != nullptr && CountryDropdown->value() > 0) {
        const auto chosen = static_cast<std::size_t>(CountryDropdown->value());
        const OptionList& options = CountryDropdown->options();
        if (chosen < options.size()) {
            body += "Country: " + options[chosen].text + "\n";
        }
    }
    body += GetValuesByFieldType(SpecialValidation::Phone, true);
    body += GetValuesByFieldType(SpecialValidation::eMail, true);
    body += GetValuesByFieldType(SpecialValidation::Message, true);
    body += "\n";
    body += GetValuesByFieldType(SpecialValidation::NoSpecialValidation, true);
    return body;
}

// Returns a reference into settings, so it follows later changes there and must not outlive the
// form.
const std::string& EasyContactForm::senderAddress() const {
    return settings.SenderAddress.empty() ? settings.account.user : settings.SenderAddress;
}

// Reports the first problem found, as the name of the setting to correct. canSend and SendAsMail
// both take the empty text as "ready", so a new requirement added here reaches both.
std::string EasyContactForm::accountProblem() const {
    if (mailer_ == nullptr) {
        return "no mail client";
    }
    if (settings.account.server.empty()) {
        return "SMTP_Server";
    }
    if (!isSingleMailAddress(settings.ReceivingEmailAdress)) {
        return "ReceivingEmailAdress";
    }
    if (!isSingleMailAddress(senderAddress())) {
        return "SenderAddress";
    }
    return {};
}

void EasyContactForm::SendAsMail() {
    // The user's address, when a usable one was typed; the mail goes without it otherwise.
    std::string userAddress;
    // With several eMail fields the last one decides. An optional one was not checked on
    // submission, hence the test below before the address goes into the mail.
    for (const FormItem& field : FormFields) {
        const TextInput* input = partOf<TextInput>(field.FormField);
        if (field.FieldType == SpecialValidation::eMail) {
            userAddress = input != nullptr ? input->text() : "";
        }
    }
    if (!isSingleMailAddress(userAddress)) {
        userAddress.clear();
    }

    // This also covers a null mailer_, which is dereferenced further down without another test.
    if (const std::string problem = accountProblem(); !problem.empty()) {
        log_.warning("Feedback mail account is not set up: " + problem);
        ShowErrorMessage();
        return;
    }
    // The password never crosses an unencrypted connection.
    if (!settings.account.useStartTls &&
        (!settings.account.user.empty() || !settings.account.password.empty())) {
        log_.warning("Feedback mail not sent: logging in needs SMTP_UseSSL");
        ShowErrorMessage();
        return;
    }

    OutgoingMail mail;
    // The mail is sent from the account's own address; the user's appears as display name and
    // Reply-To, so a reply goes to the user.
    mail.fromAddress = senderAddress();
    mail.fromDisplayName = userAddress;
    mail.replyTo = userAddress;
    mail.to = settings.ReceivingEmailAdress;
    mail.subject = MailSubject;
    mail.body = ComposeMailBody();
    mail.date = now();

    const MailMessage message{mail.fromAddress, mail.to, composeMailContent(mail)};
    // Set before the call because a mailer may answer from within send(). Set afterwards, it would
    // overwrite the answer's reset and block submissions for good.
    sending_ = true;
    showSending(true);
    // A mailer that sends in the background answers later; the form may be gone by then.
    mailer_->send(settings.account, message,
                  [this, alive = std::weak_ptr<void>(alive_)](MailResult result) {
                      // Must come before any use of this: alive_ dies with the form, and the
                      // captured pointer dangles from then on.
                      if (alive.expired()) {
                          return;
                      }
                      sending_ = false;
                      showSending(false);
                      if (result.ok) {
                          ShowSentMessage();
                      } else {
                          // The mailer's error text never holds the password; it is what a deployer
                          // needs.
                          log_.warning("Feedback mail not sent: " + result.error);
                          ShowErrorMessage();
                      }
                  });
}

// Hides the button when sending begins but does not bring it back at the end; ResetContactForm
// does that.
void EasyContactForm::showSending(bool sending) {
    if (SendingNotice != nullptr) {
        SendingNotice->setShown(sending);
    }
    if (SubmitButton != nullptr && sending) {
        SubmitButton->hide();
    }
}

void EasyContactForm::ShowSentMessage() {
    if (MessageSentScreen != nullptr) {
        MessageSentScreen->show();
    }
    if (SubmitButton != nullptr) {
        SubmitButton->hide();
    }
}

void EasyContactForm::ShowErrorMessage() {
    if (ErrorScreen != nullptr) {
        ErrorScreen->show();
    }
    // Needed here as well, because the account checks in SendAsMail end in this screen without
    // showSending having hidden the button.
    if (SubmitButton != nullptr) {
        SubmitButton->hide();
    }
}

// Returns the form to its unfilled state but leaves sending_ alone: a pending answer still arrives
// and shows its screen.
void EasyContactForm::ResetContactForm() {
    ResetFieldColors();
    for (const FormItem& field : FormFields) {
        if (auto* input = partOf<TextInput>(field.FormField)) {
            input->setText("");
        } else if (auto* toggle = partOf<Toggle>(field.FormField)) {
            toggle->setOn(false);
        }
    }
    if (CountryDropdown != nullptr) {
        // Back to the entry that ComposeMailBody reads as no country, without telling the
        // selector's listeners.
        CountryDropdown->setValueWithoutNotify(0);
    }
    // While a message is on its way, Send stays away: it cannot go twice.
    if (SubmitButton != nullptr && !sending_) {
        SubmitButton->show();
    }
}

}  // namespace kt
