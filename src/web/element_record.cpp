#include "web/element_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/controls.h"

namespace kt {

namespace {

void member(JsonWriter& out, std::string_view key, std::string_view text) {
    out.key(key);
    out.value(text);
}

void member(JsonWriter& out, std::string_view key, bool flag) {
    out.key(key);
    out.value(flag);
}

void member(JsonWriter& out, std::string_view key, int number) {
    out.key(key);
    out.value(number);
}

void member(JsonWriter& out, std::string_view key, float number) {
    out.key(key);
    // Places and sizes are whole numbers nearly always: written as such, they skip the search
    // for the shortest text of a float.
    if (std::trunc(number) == number && std::fabs(number) < 1e7f) {
        out.value(static_cast<int>(number));
    } else {
        out.value(number);
    }
}

// As CSS writes it, "#rrggbbaa": the page sets it as it comes.
void colorMember(JsonWriter& out, Color c) {
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text = "#";
    for (float channel : {c.r, c.g, c.b, c.a}) {
        const long level = std::lround(static_cast<double>(std::clamp(channel, 0.0f, 1.0f)) * 255);
        text += kDigits[static_cast<std::size_t>(level / 16)];
        text += kDigits[static_cast<std::size_t>(level % 16)];
    }
    member(out, "color", std::string_view(text));
}

void writePlace(JsonWriter& out, const Element& element, int id, int parent, int index) {
    member(out, "id", id);
    member(out, "parent", parent);
    member(out, "index", index);
    member(out, "kind", kindName(element.kind()));
    member(out, "name", element.name());
    member(out, "tag", element.tag());
    member(out, "shown", element.shown());
}

void writeKindState(JsonWriter& out, const Element& element) {
    switch (element.kind()) {
        case ElementKind::Label: {
            const auto& label = static_cast<const Label&>(element);
            member(out, "text", label.text());
            colorMember(out, label.color());
            break;
        }
        case ElementKind::TextInput: {
            const auto& input = static_cast<const TextInput&>(element);
            member(out, "text", input.text());
            member(out, "multiLine", input.multiLine());
            member(out, "maxLength",
                   input.maxLength() == TextInput::kUnlimited
                       ? -1
                       : static_cast<int>(input.maxLength()));
            member(out, "editing", input.editing());
            member(out, "invalid", input.invalid());
            break;
        }
        case ElementKind::Dropdown: {
            const auto& dropdown = static_cast<const Dropdown&>(element);
            const OptionList& options = dropdown.options();
            const int value = dropdown.value();
            member(out, "value", value);
            member(out, "interactive", dropdown.interactive());
            member(out, "listOpen", dropdown.listOpen());
            // Dropdowns that show one shared list give the same key: the page keeps its
            // options once.
            out.key("options");
            out.value(static_cast<std::size_t>(
                reinterpret_cast<std::uintptr_t>(dropdown.sharedOptions().get())));
            out.key("optionCount");
            out.value(options.size());
            // What the box shows comes with the record: the options are read only when a
            // list opens.
            const DropdownOption* shown =
                value >= 0 && static_cast<std::size_t>(value) < options.size()
                    ? &options[static_cast<std::size_t>(value)]
                    : nullptr;
            member(out, "valueText",
                   shown != nullptr ? std::string_view(shown->text) : std::string_view());
            member(out, "valuePicture",
                   shown != nullptr && shown->picture != nullptr
                       ? std::string_view(shown->picture->path)
                       : std::string_view());
            break;
        }
        case ElementKind::Toggle: {
            const auto& toggle = static_cast<const Toggle&>(element);
            member(out, "on", toggle.on());
            member(out, "interactive", toggle.interactive());
            break;
        }
        case ElementKind::Button:
            member(out, "interactive", static_cast<const Button&>(element).interactive());
            break;
        case ElementKind::Image: {
            const auto& image = static_cast<const Image&>(element);
            colorMember(out, image.color());
            member(out, "picture",
                   image.picture() != nullptr ? std::string_view(image.picture()->path)
                                              : std::string_view());
            break;
        }
        case ElementKind::Gauge:
            member(out, "fill", static_cast<const Gauge&>(element).fill());
            break;
        case ElementKind::Group:
        case ElementKind::Rect:
            break;
    }
}

}  // namespace

void writeElementRecord(JsonWriter& out, const Element& element, int id, int parent, int index,
                        unsigned aspects) {
    out.beginObject();
    writePlace(out, element, id, parent, index);
    out.key("markers");
    out.value(element.markers());
    member(out, "x", element.position().x);
    member(out, "y", element.position().y);
    member(out, "w", element.size().width);
    member(out, "h", element.size().height);
    member(out, "caption", element.caption());
    member(out, "hint", element.hint());
    writeKindState(out, element);
    if (aspects != 0) {
        member(out, "aspects", static_cast<int>(aspects));
    }
    out.endObject();
}

void writeElementStub(JsonWriter& out, const Element& element, int id, int parent, int index) {
    out.beginObject();
    writePlace(out, element, id, parent, index);
    member(out, "stub", true);
    out.endObject();
}

}  // namespace kt
