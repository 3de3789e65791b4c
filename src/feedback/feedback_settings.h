#pragma once

#include <optional>
#include <string>

#include "platform/mailer.h"

namespace kt {

// The mail account and addresses of the feedback form, supplied with the deployment (group
// [feedback] of the settings file), held once: the form reads them from here and hands the
// account to the mailer as it is. Empty texts are unset.
struct FeedbackSettings {
    // SMTP_Server, SMTP_Port, SMTP_UseSSL, SMTP_User, SMTP_Password, CAFile (a CA bundle to
    // trust instead of the system's), ConnectTimeout and Timeout (seconds, the whole send).
    MailAccount account;
    std::string ReceivingEmailAdress;
    std::optional<std::string> MailSubject;  // unset keeps the form's own subject
    // The account's own address for From; SMTP_User when unset.
    std::string SenderAddress;
};

}  // namespace kt
