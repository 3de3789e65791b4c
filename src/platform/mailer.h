#pragma once

#include <string>

namespace kt {

struct MailAccount {
    std::string server;
    int port = 587;
    bool useStartTls = true;
    std::string user;
    std::string password;
    std::string caFile;
    long connectTimeoutSeconds = 10;
    long timeoutSeconds = 30;
};

struct MailMessage {
    std::string envelopeFrom;
    std::string envelopeTo;
    // Complete header block and body, CRLF line endings, ready for DATA.
    std::string content;
};

struct MailResult {
    bool ok = false;
    std::string error;  // never holds the password
};

// Sends one message synchronously, bounded in time.
class Mailer {
  public:
    virtual ~Mailer() = default;
    virtual MailResult send(const MailAccount& account, const MailMessage& message) = 0;
};

}  // namespace kt
