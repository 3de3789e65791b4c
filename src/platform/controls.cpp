#include "platform/controls.h"

#include <algorithm>

#include "platform/element_tree.h"

namespace kt {

Label::Label(std::string name, std::string text)
    : Element(std::move(name), ElementKind::Label), text_(std::move(text)) {}

void Label::setText(std::string text) {
    if (text_ == text) {
        return;
    }
    text_ = std::move(text);
    ++textRevision_;
    notify(Aspect::Text);
}

void Label::setColor(Color color) {
    if (color_ == color) {
        return;
    }
    color_ = color;
    notify(Aspect::Color);
}

TextInput::TextInput(std::string name, bool multiLine)
    : Element(std::move(name), ElementKind::TextInput), multiLine_(multiLine) {}

namespace {

// The byte length of the UTF-8 character that starts with `lead`; a stray byte stands alone.
std::size_t characterBytes(unsigned char lead) {
    // Continuation bytes (0x80 to 0xBF) and leads from 0xF8 up count as one byte, so a scan over
    // malformed text still moves forward. A lead of 0xE2 gives 3.
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
}

// A character beyond the Basic Multilingual Plane takes two UTF-16 units.
std::size_t utf16Units(std::size_t bytes) {
    return bytes == 4 ? 2 : 1;
}

// The bytes of `text` that fit in `room` UTF-16 units, and the units they take.
std::pair<std::size_t, std::size_t> fittingPrefix(std::string_view text, std::size_t room) {
    std::size_t bytes = 0;
    std::size_t units = 0;
    while (bytes < text.size()) {
        // A character cut off at the end of the text claims only the bytes that are there, which
        // keeps the scan within bounds.
        const std::size_t n =
            std::min(characterBytes(static_cast<unsigned char>(text[bytes])), text.size() - bytes);
        // Stops before a character that does not fit whole. With room for 3 units, two ASCII
        // letters and a four-byte character give 2 bytes and 2 units, because the last one would
        // make 4.
        if (units + utf16Units(n) > room) {
            break;
        }
        units += utf16Units(n);
        bytes += n;
    }
    return {bytes, units};
}

}  // namespace

void TextInput::setText(std::string text) {
    if (replaceText(std::move(text))) {
        changed();
    }
}

void TextInput::setTextWithoutNotify(std::string text) {
    if (replaceText(std::move(text))) {
        notify(Aspect::Text);
    }
}

bool TextInput::replaceText(std::string text) {
    const auto [bytes, units] = fittingPrefix(text, maxLength_);
    text.resize(bytes);
    if (text_ == text) {
        return false;
    }
    text_ = std::move(text);
    length_ = units;
    return true;
}

void TextInput::type(std::string_view characters) {
    // The maximum may have been lowered below the present length. With length 5 and maximum 3 the
    // unsigned subtraction would wrap to a huge room, so the room is 0 instead.
    const auto [bytes, units] =
        fittingPrefix(characters, length_ < maxLength_ ? maxLength_ - length_ : 0);
    if (bytes == 0) {
        return;
    }
    text_.append(characters.substr(0, bytes));
    length_ += units;
    changed();
}

TextInput& TextInput::setMaxLength(std::size_t units) {
    maxLength_ = units;
    return *this;
}

void TextInput::changed() {
    notify(Aspect::Text);
    if (onTextChanged) {
        onTextChanged();
    }
}

void TextInput::setInvalid(bool invalid) {
    if (invalid_ == invalid) {
        return;
    }
    invalid_ = invalid;
    notify(Aspect::State);
}

void TextInput::startEditing() {
    // The focus moves first, so the input that was editing gets its request to stop, and its
    // onDeselect may run, before this one counts as editing.
    if (tree() != nullptr) {
        tree()->focus(this);
    }
    if (editing_) {
        return;
    }
    editing_ = true;
    notify(Aspect::Editing);
}

void TextInput::requestEndEditing() {
    if (!editing_ || skipDeactivation) {
        return;
    }
    endEditingWithoutNotify();
    if (onDeselect) {
        onDeselect();
    }
}

void TextInput::endEditingWithoutNotify() {
    if (!editing_) {
        return;
    }
    editing_ = false;
    if (tree() != nullptr) {
        tree()->unfocus(this);
    }
    notify(Aspect::Editing);
}

Dropdown::Dropdown(std::string name)
    : Element(std::move(name), ElementKind::Dropdown), options_(std::make_shared<OptionList>()) {}

void Dropdown::setOptions(std::shared_ptr<const OptionList> options) {
    // A null list becomes an empty one, because options() dereferences the pointer without a
    // check.
    options_ = options ? std::move(options) : std::make_shared<OptionList>();
    notify(Aspect::Options);
}

// Copy on write: while another holder shares the list, a private copy is made so that additions do
// not show up there. Must run before anything is appended.
void Dropdown::ensureOwnOptions() {
    if (options_.use_count() > 1) {
        options_ = std::make_shared<OptionList>(*options_);
    }
}

void Dropdown::clearOptions() {
    // A fresh list rather than emptying the present one, which other dropdowns may be showing.
    options_ = std::make_shared<OptionList>();
    if (value_ != 0) {
        value_ = 0;
        notify(Aspect::Value);
    }
    notify(Aspect::Options);
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    ensureOwnOptions();
    // Taken only after ensureOwnOptions, as this extra pointer would itself raise the use count
    // and force a copy.
    auto list = std::const_pointer_cast<OptionList>(options_);
    for (const auto& t : texts) {
        list->push_back({t, nullptr});
    }
    notify(Aspect::Options);
}

void Dropdown::addOption(DropdownOption option) {
    ensureOwnOptions();
    std::const_pointer_cast<OptionList>(options_)->push_back(std::move(option));
    notify(Aspect::Options);
}

void Dropdown::setValue(int value) {
    // With three options 0 to 2 are accepted; with an empty list no value is, so options have to
    // be filled in before a value is chosen.
    if (value == value_ || value < 0 || value >= static_cast<int>(options_->size())) {
        return;
    }
    value_ = value;
    notify(Aspect::Value);
    if (onValueChanged) {
        onValueChanged();
    }
}

void Dropdown::setValueWithoutNotify(int value) {
    if (value == value_ || value < 0 || value >= static_cast<int>(options_->size())) {
        return;
    }
    value_ = value;
    notify(Aspect::Value);
}

void Dropdown::setInteractive(bool interactive) {
    if (interactive_ == interactive) {
        return;
    }
    interactive_ = interactive;
    notify(Aspect::Interactive);
}

void Dropdown::openList() {
    if (listOpen_) {
        return;
    }
    listOpen_ = true;
    if (tree() != nullptr) {
        // Outside a tree the list still opens, but without a catcher, and blocker_ stays null.
        blocker_ = &tree()->addBlocker(*this);
    }
    notify(Aspect::State);
}

void Dropdown::closeListImmediately() {
    if (!listOpen_) {
        return;
    }
    listOpen_ = false;
    blocker_ = nullptr;
    notify(Aspect::State);
}

void Dropdown::dismissList() {
    // The tree clears blocker_ when someone else destroys the catcher first.
    Element* blocker = blocker_;
    // Closing sets blocker_ to null, hence the local copy above; without it there would be nothing
    // left to destroy.
    closeListImmediately();
    if (blocker != nullptr && tree() != nullptr) {
        tree()->destroy(*blocker);
    }
}

Toggle::Toggle(std::string name) : Element(std::move(name), ElementKind::Toggle) {}

void Toggle::setOn(bool on) {
    if (on_ == on) {
        return;
    }
    setOnWithoutNotify(on);
    if (onChanged) {
        onChanged(on);
    }
}

void Toggle::setOnWithoutNotify(bool on) {
    if (on_ == on) {
        return;
    }
    on_ = on;
    notify(Aspect::Value);
}

void Toggle::setAvailability(bool interactive, std::string hint) {
    if (interactive_ == interactive && this->hint() == hint) {
        return;
    }
    interactive_ = interactive;
    setHint(std::move(hint));
    notify(Aspect::Interactive);
}

Button::Button(std::string name) : Element(std::move(name), ElementKind::Button) {}

void Button::click() {
    if (interactive_ && onClick) {
        onClick();
    }
}

void Button::setInteractive(bool interactive) {
    if (interactive_ == interactive) {
        return;
    }
    interactive_ = interactive;
    notify(Aspect::Interactive);
}

Image::Image(std::string name) : Element(std::move(name), ElementKind::Image) {}

void Image::setColor(Color color) {
    if (color_ == color) {
        return;
    }
    color_ = color;
    notify(Aspect::Color);
}

void Image::setPicture(std::shared_ptr<const Picture> picture) {
    // No comparison here: setting the same picture again still notifies.
    picture_ = std::move(picture);
    notify(Aspect::State);
}

Gauge::Gauge(std::string name) : Element(std::move(name), ElementKind::Gauge) {}

}  // namespace kt
