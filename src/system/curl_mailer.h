#pragma once

#include <atomic>
#include <string>

#include "platform/mailer.h"

namespace kt {

// Sends over SMTP with libcurl: STARTTLS required when asked for, the server's certificate
// checked against the system's CAs (or the account's CA file) and its host name, the whole
// attempt bounded by the account's time-outs. libcurl is loaded on the first send; when it
// cannot be, the send fails and says so.
class CurlMailer : public Mailer {
  public:
    static constexpr const char* kLibraryName = "libcurl.so.4";

    // `libraryName` is the shared object to load (tests point it at one that is missing).
    explicit CurlMailer(std::string libraryName = kLibraryName)
        : libraryName_(std::move(libraryName)) {}

    // Sends on the calling thread and calls `done` before returning.
    void send(const MailAccount& account, const MailMessage& message, Done done) override;
    // Sends on the calling thread; gives up within about a second once `cancel` is set.
    MailResult sendNow(const MailAccount& account, const MailMessage& message,
                       const std::atomic<bool>* cancel = nullptr) const;

  private:
    std::string libraryName_;
};

}  // namespace kt
