#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/element.h"

namespace kt {

// A grouping element with no content of its own (panels, holders, rows).
class Group : public Element {
  public:
    explicit Group(std::string name) : Element(std::move(name), ElementKind::Group) {}
};

// A positioned rectangle: a group whose position other elements copy.
class Rect : public Element {
  public:
    explicit Rect(std::string name) : Element(std::move(name), ElementKind::Rect) {}
};

class Label : public Element {
  public:
    explicit Label(std::string name, std::string text = {});
    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Counts the changes of the text: a writer that keeps the revision it left can tell with one
    // comparison, instead of comparing texts, whether anyone has written the label since.
    std::uint64_t textRevision() const { return textRevision_; }
    Color color() const { return color_; }
    void setColor(Color color);

  private:
    std::string text_;
    std::uint64_t textRevision_ = 0;
    Color color_;
};

class TextInput : public Element {
  public:
    explicit TextInput(std::string name, bool multiLine = false);
    bool multiLine() const { return multiLine_; }

    const std::string& text() const { return text_; }
    // Fires onTextChanged synchronously, and only when the text really changes. A text longer
    // than the maximum is cut to it, as a text field cuts pasted text.
    void setText(std::string text);
    // The same without raising onTextChanged: the program shows a value it has already taken.
    void setTextWithoutNotify(std::string text);
    // Types `characters` at the end, as many as fit: one keystroke. Costs the keystroke's
    // length, not the text's, once the field is full.
    void type(std::string_view characters);

    // The most the field takes, in UTF-16 code units as a text field counts them; a character
    // is never split. Applies to later texts only.
    static constexpr std::size_t kUnlimited = static_cast<std::size_t>(-1);
    std::size_t maxLength() const { return maxLength_; }
    TextInput& setMaxLength(std::size_t units);

    bool editing() const { return editing_; }
    // Starts editing (a tap into the field); whichever input was editing is asked to stop.
    void startEditing();
    // Asks the input to stop editing (a tap elsewhere); ignored while skipDeactivation is set.
    void requestEndEditing();
    // Stops editing without onDeselect: the program takes the field back, not the user.
    void endEditingWithoutNotify();

    // The text is not used: the last valid value still counts. Front ends mark the field.
    bool invalid() const { return invalid_; }
    void setInvalid(bool invalid);

    bool skipDeactivation = false;
    std::function<void()> onTextChanged;
    // Editing has ended: the input lost the selection.
    std::function<void()> onDeselect;

  private:
    // Takes `text`, cut to the maximum; false when the field already shows it.
    bool replaceText(std::string text);
    void changed();

    bool multiLine_;
    std::string text_;
    std::size_t length_ = 0;  // text_ in UTF-16 code units
    std::size_t maxLength_ = kUnlimited;
    bool editing_ = false;
    bool invalid_ = false;
};

struct Picture {
    std::string path;
    bool operator==(const Picture&) const = default;
};

struct DropdownOption {
    std::string text;
    std::shared_ptr<const Picture> picture;
};

using OptionList = std::vector<DropdownOption>;

// A selector. Options are shared: several dropdowns may show one option list without copying it.
class Dropdown : public Element {
  public:
    explicit Dropdown(std::string name);

    const OptionList& options() const { return *options_; }
    const std::shared_ptr<const OptionList>& sharedOptions() const { return options_; }
    void setOptions(std::shared_ptr<const OptionList> options);
    // Clears the options; the value becomes 0 without an event.
    void clearOptions();
    void addOptions(const std::vector<std::string>& texts);
    void addOption(DropdownOption option);

    int value() const { return value_; }
    // Fires onValueChanged synchronously, only on a real change. Out-of-range values are ignored.
    void setValue(int value);
    // Sets the value without raising the change event.
    void setValueWithoutNotify(int value);

    bool interactive() const { return interactive_; }
    void setInteractive(bool interactive);

    bool listOpen() const { return listOpen_; }
    // Opens the list and puts a full-screen click-catcher tagged "Blocker" behind it.
    void openList();
    // Closes the list at once; its click-catcher is left behind.
    void closeListImmediately();
    // A click on the click-catcher: closes the list and removes that catcher.
    void dismissList();

    std::function<void()> onValueChanged;

  private:
    friend class ElementTree;
    void ensureOwnOptions();
    void forgetBlocker(const Element& blocker) {
        if (blocker_ == &blocker) {
            blocker_ = nullptr;
        }
    }

    std::shared_ptr<const OptionList> options_;
    int value_ = 0;
    bool interactive_ = true;
    bool listOpen_ = false;
    Element* blocker_ = nullptr;
};

class Toggle : public Element {
  public:
    explicit Toggle(std::string name);
    bool on() const { return on_; }
    // Fires onChanged(newState) synchronously, only on a real change.
    void setOn(bool on);
    // Sets the state without raising the change event.
    void setOnWithoutNotify(bool on);
    std::function<void(bool)> onChanged;

    // Whether a tap can change it now; front ends grey it and take no tap while it cannot.
    bool interactive() const { return interactive_; }
    // Sets that, with the hint it shows meanwhile (why it cannot act, or what it does). Front
    // ends are told of either change as one of Interactive.
    void setAvailability(bool interactive, std::string hint);

  private:
    bool on_ = false;
    bool interactive_ = true;
};

class Button : public Element {
  public:
    explicit Button(std::string name);
    // A press: runs onClick, unless the button is not interactive.
    void click();
    bool interactive() const { return interactive_; }
    void setInteractive(bool interactive);
    std::function<void()> onClick;

  private:
    bool interactive_ = true;
};

class Image : public Element {
  public:
    explicit Image(std::string name);
    Color color() const { return color_; }
    void setColor(Color color);
    const std::shared_ptr<const Picture>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<const Picture> picture);

  private:
    Color color_;
    std::shared_ptr<const Picture> picture_;
};

// A bar gauge: the fill fraction is clamped to 0..1 and setting the shown fraction again is
// ignored.
class Gauge : public Element {
  public:
    explicit Gauge(std::string name);
    float fill() const { return fill_; }
    // Always inline, into code compiled for size too: the run phase sets every bar's fill each
    // frame, mostly to the fill it has.
    [[gnu::always_inline]] void setFill(float fraction) {
        // By value, not std::clamp's references, which some optimizers leave in memory.
        const float clamped = std::isnan(fraction) ? 0.0f
                              : fraction < 0.0f    ? 0.0f
                              : fraction > 1.0f    ? 1.0f
                                                   : fraction;
        if (clamped == fill_) {
            return;
        }
        fill_ = clamped;
        notify(Aspect::Fill);
    }

  private:
    float fill_ = 0;
};

}  // namespace kt
