#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "feedback/country.h"
#include "feedback/feedback_settings.h"
#include "feedback/form_item.h"
#include "feedback/unicode_text.h"
#include "platform/controls.h"
#include "platform/image_loader.h"
#include "platform/log.h"
#include "platform/mailer.h"

namespace kt {

// The feedback form: validates its fields by kind and mails their content. Knows nothing of the
// calculator; the screen definition fills in the settings and binds the buttons.
class EasyContactForm {
  public:
    // `text`, `images` and `mailer` may be absent: the form then cannot check its fields, offers
    // no flags, or cannot send, and says so in the log.
    EasyContactForm(Log& log, const UnicodeText* text, ImageLoader* images, Mailer* mailer);

    // --- settings ---
    Element* SubmitButton = nullptr;
    std::vector<FormItem> FormFields;
    Color ErrorColor{1, 0, 0, 1};
    bool MarkRequiredFields = true;
    Element* MessageSentScreen = nullptr;
    Element* ErrorScreen = nullptr;
    // Shown while a message is on its way.
    Element* SendingNotice = nullptr;
    Dropdown* CountryDropdown = nullptr;
    bool ShowCountryFlags = true;
    bool SendMail = false;
    // The mail account and addresses; the subject is the form's own unless they set one.
    FeedbackSettings settings;
    std::string MailSubject = "Message from the Kelto Ticks contact form ";
    // The clock that dates the mail.
    std::function<std::chrono::system_clock::time_point()> now = [] {
        return std::chrono::system_clock::now();
    };

    // Takes the deployment's mail account and addresses.
    void applySettings(const FeedbackSettings& deployment);

    // The start step: builds the country selector, marks required captions, saves the caption
    // colours. Runs once; later calls do nothing.
    void Start();
    bool started() const { return started_; }

    void SubmitContactForm();
    void ResetContactForm();
    void MarkFormItemAsInvalid(const FormItem& f);

    // Whether the settings name a mail account that a message can go out through.
    bool canSend() const { return accountProblem().empty(); }

    // The mail's text as the fields hold it now, lines ended by '\n'.
    std::string ComposeMailBody() const;

    const std::vector<Country>& countryList() const { return CountryList; }
    // True from Send until the mailer answered.
    bool sending() const { return sending_; }

  private:
    void InitCountryList();
    void MarkRequiredFieldsWithStar();
    void ResetFieldColors();
    bool CheckContactForm();
    std::string GetValuesByFieldType(SpecialValidation type, bool AppendDescription) const;
    void SendAsMail();
    void ShowSentMessage();
    void ShowErrorMessage();
    void showSending(bool sending);
    // Why the mail cannot go out as the settings stand; empty when it can.
    std::string accountProblem() const;
    // The configured sender, or the account's user when none is configured.
    const std::string& senderAddress() const;

    Log& log_;
    const UnicodeText* text_;
    ImageLoader* images_;
    Mailer* mailer_;
    std::vector<Country> CountryList;
    std::vector<Color> TextColors;
    bool started_ = false;
    bool sending_ = false;
    // Lives as long as the form: a late answer of the mailer checks it.
    std::shared_ptr<void> alive_ = std::make_shared<int>();
};

}  // namespace kt
