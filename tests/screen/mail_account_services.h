#pragma once

#include "feedback/feedback_fakes.h"
#include "screen/calculator_session.h"

namespace kt::test {

// Services with a mail account set up, so that the feedback form opens.
inline SessionServices withMailAccount(Mailer& mailer, const UnicodeText& text) {
    SessionServices s;
    s.mailer = &mailer;
    s.text = &text;
    s.feedback.account.server = "smtp.maker.example";
    s.feedback.account.user = "feedback@maker.example";
    s.feedback.ReceivingEmailAdress = "maker@maker.example";
    return s;
}

}  // namespace kt::test
