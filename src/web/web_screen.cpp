#include "web/web_screen.h"

#include <algorithm>
#include <string_view>

#include "screen/escape_levels.h"
#include "screen/lineup_entry.h"
#include "script/json_writer.h"

namespace kt {

namespace {

std::set<std::string> splitCodes(std::string_view codes) {
    std::set<std::string> out;
    while (!codes.empty()) {
        const std::size_t comma = std::min(codes.find(','), codes.size());
        if (comma > 0) {
            out.emplace(codes.substr(0, comma));
        }
        codes.remove_prefix(std::min(comma + 1, codes.size()));
    }
    return out;
}

bool isObject(const emscripten::val& value) {
    return value.typeOf().as<std::string>() == "object" && !value.isNull();
}

std::string stringMember(const emscripten::val& object, const char* group, const char* key) {
    const emscripten::val g = object[group];
    if (!isObject(g)) {
        return {};
    }
    const emscripten::val value = g[key];
    return value.isString() ? value.as<std::string>() : std::string();
}

}  // namespace

PageSettings readPageSettings(const emscripten::val& config, bool fresh) {
    PageSettings settings;
    settings.fresh = fresh;
    if (!isObject(config)) {
        return settings;
    }
    settings.feedbackAddress = stringMember(config, "feedback", "ReceivingEmailAdress");
    settings.mailSubject = stringMember(config, "feedback", "MailSubject");
    static constexpr std::array<const char*, kLinkCount> kLinkKeys = {
        "YoutubeGuide", "DiscordInvite", "TwitchInvite"};
    for (std::size_t i = 0; i < kLinkCount; ++i) {
        settings.links.addresses[i] = stringMember(config, "links", kLinkKeys[i]);
    }
    return settings;
}

SessionServices WebScreen::services() {
    SessionServices services;
    services.browser = &host_;
    services.images = &host_;
    services.text = &text_;
    services.links = settings_.links;
    if (!settings_.feedbackAddress.empty()) {
        // The mail program sends the message: the account only has to name the addresses.
        services.mailer = &host_;
        services.feedback.account.server = "the user's mail program";
        services.feedback.ReceivingEmailAdress = settings_.feedbackAddress;
        services.feedback.SenderAddress = settings_.feedbackAddress;
        if (!settings_.mailSubject.empty()) {
            services.feedback.MailSubject = settings_.mailSubject;
        }
    }
    return services;
}

WebScreen::WebScreen(emscripten::val host, const emscripten::val& config, bool fresh,
                     const std::string& flagCodes)
    : settings_(readPageSettings(config, fresh)),
      host_(host, splitCodes(flagCodes)),
      store_(host_),
      session_(services(), &store_, &host_),
      frames_(session_.session(), journal_) {
    session_.setLogSink(
        [this](bool warning, const std::string& line) { host_.log(warning, line); });
    restoreLastSetUp();
    journal_.follow(session_.session().tree());
}

WebScreen::~WebScreen() {
    journal_.release();
}

void WebScreen::restoreLastSetUp() {
    // A fresh start reads nothing before the screen first shows; the page asks for what an
    // earlier page left to say once it has (refreshLineUps).
    if (settings_.fresh) {
        return;
    }
    StoredLineUp last = store_.loadLast();
    const std::vector<std::string> notices = store_.takeNotices();
    if (last.lineUp) {
        for (const std::string& warning : last.warnings) {
            session_.session().log().warning(warning);
        }
        session_.loadOnFirstScreen(*last.lineUp, "the set-up of the last visit");
    }
    for (const std::string& notice : notices) {
        session_.tell(notice);
    }
}

template <class T>
T* WebScreen::elementAs(int id) const {
    return dynamic_cast<T*>(journal_.element(id));
}

emscripten::val WebScreen::handOut(std::string text) {
    // Decoded by the browser in one go, where a returned string would be copied into JavaScript
    // a byte at a time.
    handedOut_ = std::move(text);
    return emscripten::val(emscripten::typed_memory_view(
        handedOut_.size(), reinterpret_cast<const unsigned char*>(handedOut_.data())));
}

emscripten::val WebScreen::takeChanges() {
    return handOut(journal_.take());
}

emscripten::val WebScreen::describe(int id) {
    return handOut(journal_.describe(id));
}

emscripten::val WebScreen::numberFields() {
    JsonWriter out;
    out.beginObject();
    const ScreenControls& controls = session_.session().screen().controls;
    const auto add = [&](const TextInput* input, const char* kind) {
        if (input != nullptr) {
            out.key(input->name());
            out.value(kind);
        }
    };
    for (const SlotControls& slot : controls.slots) {
        add(slot.runeSpeedInput, "whole");
    }
    for (const SideControls& side : controls.sides) {
        add(side.buffDurationInput, "whole");
        add(side.debuffDurationInput, "whole");
        add(side.surgeValueInput, "decimal");
        add(side.purgeValueInput, "decimal");
    }
    out.endObject();
    return handOut(out.str());
}

emscripten::val WebScreen::options(int id) {
    JsonWriter out;
    out.beginArray();
    if (const auto* dropdown = elementAs<Dropdown>(id)) {
        for (const DropdownOption& option : dropdown->options()) {
            out.beginArray();
            out.value(option.text);
            out.value(option.picture != nullptr ? std::string_view(option.picture->path)
                                                : std::string_view());
            out.endArray();
        }
    }
    out.endArray();
    return handOut(out.str());
}

emscripten::val WebScreen::arrange(int viewportWidth, int viewportHeight) {
    shape_ = shapeFor(viewportWidth, viewportHeight);
    narrow_ =
        shape_ == ScreenShape::Portrait && static_cast<float>(viewportWidth) < kScreenSize.width;
    narrowWidth_ = NarrowArrangement::widthFor(static_cast<float>(viewportWidth));
    arrangeScreen();
    const Size size = narrow_ ? narrowArrangement_->size() : screenSize(shape_);
    JsonWriter out;
    out.beginArray();
    out.value(size.width);
    out.value(size.height);
    out.endArray();
    return handOut(out.str());
}

void WebScreen::arrangeScreen() {
    if (narrowArrangement_ && (!narrow_ || narrowArrangement_->width() != narrowWidth_)) {
        narrowArrangement_->undo();
    }
    session_.session().arrangement().arrange(shape_);
    if (narrow_) {
        // Made the first time a phone needs it, from the portrait places; again for a phone of
        // the other width.
        if (!narrowArrangement_ || narrowArrangement_->width() != narrowWidth_) {
            narrowArrangement_ =
                std::make_unique<NarrowArrangement>(session_.session().screen(), narrowWidth_);
        }
        narrowArrangement_->apply();
    }
    session_.session().calculator().shapeChanged();
}

void WebScreen::endEvent() {
    frames_.inputArrived();
    // A line-up's Load replaces the screen once the click that asked for it is over.
    session_.settle();
}

void WebScreen::click(int id) {
    if (auto* button = elementAs<Button>(id)) {
        button->click();
    }
    endEvent();
}

void WebScreen::setOn(int id, bool on) {
    // A page that has not caught up yet may still offer a toggle that cannot act.
    if (auto* toggle = elementAs<Toggle>(id); toggle != nullptr && toggle->interactive()) {
        toggle->setOn(on);
    }
    endEvent();
}

void WebScreen::setText(int id, const std::string& text) {
    if (auto* input = elementAs<TextInput>(id)) {
        input->setText(text);
    }
    endEvent();
}

void WebScreen::startEditing(int id) {
    if (auto* input = elementAs<TextInput>(id)) {
        input->startEditing();
    }
    endEvent();
}

void WebScreen::endEditing(int id) {
    if (auto* input = elementAs<TextInput>(id)) {
        input->requestEndEditing();
    }
    endEvent();
}

void WebScreen::choose(int id, int value) {
    if (auto* dropdown = elementAs<Dropdown>(id)) {
        dropdown->setValue(value);
    }
    endEvent();
}

void WebScreen::openList(int id) {
    if (auto* dropdown = elementAs<Dropdown>(id)) {
        dropdown->openList();
    }
    endEvent();
}

void WebScreen::dismissList(int id) {
    if (auto* dropdown = elementAs<Dropdown>(id)) {
        dropdown->dismissList();
    }
    endEvent();
}

void WebScreen::dismissBlocker(int id) {
    if (Element* blocker = journal_.element(id)) {
        if (auto* owner = session_.session().tree().findAs<Dropdown>(blocker->caption())) {
            owner->dismissList();
        }
    }
    endEvent();
}

void WebScreen::escape() {
    closeInnermost(session_.session().screen());
    endEvent();
}

void WebScreen::spaceReleased() {
    session_.session().keyboard().releaseSpace();
}

void WebScreen::keyPressed(const std::string& key) {
    frames_.keyPressed(key);
}

void WebScreen::keyReleased(const std::string& key) {
    frames_.keyReleased(key);
}

void WebScreen::releaseAllKeys() {
    frames_.releaseAllKeys();
}

void WebScreen::runFrame(double elapsedSeconds) {
    frames_.runFrame(elapsedSeconds);
    // The page shows no diagnostics; they went to the log's sink as they were written.
    session_.session().log().takeLines();
    session_.session().log().takeWarnings();
    session_.settle();
}

void WebScreen::keepSetUp() {
    const StoreResult kept = store_.saveLast(lineUpOf(session_.session().calculator()));
    if (!kept.ok) {
        host_.log(true, "the set-up was not kept for the next visit: " + kept.message);
    }
    store_.keepNoticesForLater();
}

void WebScreen::refreshLineUps() {
    session_.refreshLineUps();
    for (const std::string& notice : store_.takeNotices()) {
        session_.tell(notice);
    }
    endEvent();
}

}  // namespace kt
