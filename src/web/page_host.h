#pragma once

#include <emscripten/val.h>

#include <optional>
#include <set>
#include <string>

#include "platform/browser.h"
#include "platform/clipboard.h"
#include "platform/image_loader.h"
#include "platform/mailer.h"
#include "web/key_value_storage.h"

namespace kt {

// The page's own services, each a call into the JavaScript object the page hands over: links
// in a new tab, the clipboard, the browser's storage, the mail program, the flags copied in
// beside the page. Nothing here talks to a server.
class PageHost : public BrowserOpener,
                 public Clipboard,
                 public KeyValueStorage,
                 public Mailer,
                 public ImageLoader {
  public:
    // `flagCodes`: the lower-case country codes whose flags the site holds.
    PageHost(emscripten::val host, std::set<std::string> flagCodes);

    // BrowserOpener: only http(s) addresses are opened.
    void open(const std::string& address) override;
    // Clipboard: what was pasted is handed over by the page before the Paste button's click,
    // as a browser reads the clipboard only while it answers the user.
    void setText(const std::string& text) override;
    std::string text() override;
    // KeyValueStorage
    std::optional<std::string> get(const std::string& key) override;
    bool set(const std::string& key, const std::string& value) override;
    bool remove(const std::string& key) override;
    std::string stamp() override;
    // Mailer: opens the user's mail program with the message; it is sent from there.
    void send(const MailAccount& account, const MailMessage& message, Done done) override;
    // ImageLoader: "CountryFlags/de" is flags/de.png when the site has it.
    std::shared_ptr<const Picture> load(const std::string& path) override;

    void log(bool warning, const std::string& line);

  private:
    emscripten::val host_;
    std::set<std::string> flagCodes_;
};

}  // namespace kt
