#include "web/element_record.h"

#include <cstdint>

#include "platform/controls.h"

namespace kt {

namespace {

nlohmann::json colorRecord(Color c) {
    return nlohmann::json::array({c.r, c.g, c.b, c.a});
}

void addKindState(const Element& element, nlohmann::json& r) {
    switch (element.kind()) {
        case ElementKind::Label: {
            const auto& label = static_cast<const Label&>(element);
            r["text"] = label.text();
            r["color"] = colorRecord(label.color());
            break;
        }
        case ElementKind::TextInput: {
            const auto& input = static_cast<const TextInput&>(element);
            r["text"] = input.text();
            r["multiLine"] = input.multiLine();
            r["maxLength"] = input.maxLength() == TextInput::kUnlimited
                                 ? -1
                                 : static_cast<std::int64_t>(input.maxLength());
            r["editing"] = input.editing();
            r["invalid"] = input.invalid();
            break;
        }
        case ElementKind::Dropdown: {
            const auto& dropdown = static_cast<const Dropdown&>(element);
            r["value"] = dropdown.value();
            r["interactive"] = dropdown.interactive();
            r["listOpen"] = dropdown.listOpen();
            // Dropdowns that show one shared list give the same key: the page keeps its
            // options once.
            r["options"] = reinterpret_cast<std::uintptr_t>(dropdown.sharedOptions().get());
            r["optionCount"] = dropdown.options().size();
            const int value = dropdown.value();
            r["valueText"] =
                value >= 0 && static_cast<std::size_t>(value) < dropdown.options().size()
                    ? dropdown.options()[static_cast<std::size_t>(value)].text
                    : std::string();
            break;
        }
        case ElementKind::Toggle:
            r["on"] = static_cast<const Toggle&>(element).on();
            break;
        case ElementKind::Button:
            r["interactive"] = static_cast<const Button&>(element).interactive();
            break;
        case ElementKind::Image: {
            const auto& image = static_cast<const Image&>(element);
            r["color"] = colorRecord(image.color());
            r["picture"] = image.picture() != nullptr ? image.picture()->path : std::string();
            break;
        }
        case ElementKind::Gauge:
            r["fill"] = static_cast<const Gauge&>(element).fill();
            break;
        case ElementKind::Group:
        case ElementKind::Rect:
            break;
    }
}

}  // namespace

nlohmann::json elementRecord(const Element& element, int id, int parent, int index) {
    nlohmann::json r = {
        {"id", id},
        {"parent", parent},
        {"index", index},
        {"kind", kindName(element.kind())},
        {"name", element.name()},
        {"tag", element.tag()},
        {"markers", element.markers()},
        {"shown", element.shown()},
        {"x", element.position().x},
        {"y", element.position().y},
        {"w", element.size().width},
        {"h", element.size().height},
        {"caption", element.caption()},
        {"hint", element.hint()},
    };
    addKindState(element, r);
    return r;
}

}  // namespace kt
