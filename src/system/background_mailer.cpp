#include "system/background_mailer.h"

#include <QMetaObject>

namespace kt {

BackgroundMailer::BackgroundMailer(const CurlMailer& mailer) : mailer_(mailer) {}

BackgroundMailer::~BackgroundMailer() {
    if (worker_.joinable()) {
        cancel_->store(true);
        worker_.join();
    }
}

void BackgroundMailer::send(const MailAccount& account, const MailMessage& message, Done done) {
    if (worker_.joinable()) {
        done({false, "a message is already being sent"});
        return;
    }
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    worker_ = std::thread([this, account, message, cancel = cancel_, done = std::move(done)] {
        MailResult result = mailer_.sendNow(account, message, cancel.get());
        if (cancel->load()) {
            return;
        }
        // Queued to this object: Qt drops the call if the object is gone by then, and the
        // destructor's join waits for this thread, so `this` is never used after it.
        QMetaObject::invokeMethod(
            this,
            [this, done, result = std::move(result)] {
                worker_.join();
                done(result);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace kt
