#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "feedback/unicode_text.h"
#include "platform/image_loader.h"
#include "platform/mailer.h"

namespace kt::test {

// Character rules for ASCII texts: one byte is one character, digits are 0-9.
class AsciiText : public UnicodeText {
  public:
    std::u32string characters(std::string_view utf8) const override {
        return {utf8.begin(), utf8.end()};
    }
    std::size_t utf16Length(std::string_view utf8) const override { return utf8.size(); }
    bool isDecimalDigit(char32_t c) const override { return c >= U'0' && c <= U'9'; }
};

// Records every send and answers as told.
class RecordingMailer : public Mailer {
  public:
    void send(const MailAccount& account, const MailMessage& message, Done done) override {
        accounts.push_back(account);
        messages.push_back(message);
        done({accept, accept ? "" : "refused"});
    }
    bool accept = true;
    std::vector<MailAccount> accounts;
    std::vector<MailMessage> messages;
};

// Has a picture for the listed paths only, and remembers what was asked for.
class ListedImages : public ImageLoader {
  public:
    explicit ListedImages(std::set<std::string> paths) : paths_(std::move(paths)) {}
    std::shared_ptr<const Picture> load(const std::string& path) override {
        requested.push_back(path);
        if (paths_.count(path) == 0) {
            return nullptr;
        }
        return std::make_shared<Picture>(Picture{path + ".png"});
    }
    std::vector<std::string> requested;

  private:
    std::set<std::string> paths_;
};

}  // namespace kt::test
