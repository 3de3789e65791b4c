#pragma once

#include <functional>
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

// Sends one message, bounded in time, and hands the result to `done`: at once, before send
// returns, or later from the caller's event loop when the mailer sends in the background. A
// mailer never calls `done` after it was destroyed.
class Mailer {
  public:
    using Done = std::function<void(MailResult)>;
    virtual ~Mailer() = default;
    virtual void send(const MailAccount& account, const MailMessage& message, Done done) = 0;
};

}  // namespace kt
