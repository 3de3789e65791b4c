#pragma once

#include <optional>
#include <string>

namespace kt {

// The mail account and addresses of the feedback form, supplied with the deployment (group
// [feedback] of the settings file). Empty texts are unset.
struct FeedbackSettings {
    std::string SMTP_Server;
    int SMTP_Port = 587;
    bool SMTP_UseSSL = true;
    std::string SMTP_User;
    std::string SMTP_Password;
    std::string ReceivingEmailAdress;
    std::optional<std::string> MailSubject;  // unset keeps the form's own subject
    // The account's own address for From; SMTP_User when unset.
    std::string SenderAddress;
    // A CA bundle to trust instead of the system's; the system's when unset.
    std::string CAFile;
    long ConnectTimeout = 10;  // seconds
    long Timeout = 30;         // seconds, for the whole send
};

}  // namespace kt
