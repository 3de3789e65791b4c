#pragma once

#include "platform/mailer.h"

namespace kt {

// Sends over SMTP with libcurl: STARTTLS required when asked for, the server's certificate
// checked against the system's CAs (or the account's CA file) and its host name, the whole
// attempt bounded by the account's time-outs.
class CurlMailer : public Mailer {
  public:
    MailResult send(const MailAccount& account, const MailMessage& message) override;
};

}  // namespace kt
