#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>

#include "system/curl_mailer.h"

namespace kt {

// Sends on a thread of its own so that the event loop keeps running: the result comes back
// through the event loop of the thread that asked. One message at a time; a second send while
// one is on its way fails at once. Destroying the mailer cancels a send in progress and waits
// the moment that libcurl takes to notice (about a second), and the result is then dropped.
class BackgroundMailer : public QObject, public Mailer {
  public:
    explicit BackgroundMailer(const CurlMailer& mailer);
    ~BackgroundMailer() override;
    BackgroundMailer(const BackgroundMailer&) = delete;
    BackgroundMailer& operator=(const BackgroundMailer&) = delete;

    void send(const MailAccount& account, const MailMessage& message, Done done) override;
    bool sending() const { return worker_.joinable(); }

  private:
    const CurlMailer& mailer_;
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
};

}  // namespace kt
