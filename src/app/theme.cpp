#include "app/theme.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kt::theme {

namespace {

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// The name of the element itself or, for an unnamed button, of the holder it sits in.
std::string_view ownName(const Element& e) {
    if (!e.name().empty() || e.parent() == nullptr) {
        return e.name();
    }
    return e.parent()->name();
}

}  // namespace

LabelRole labelRole(const Element& label) {
    if (label.hasMarker("TimelineText")) {
        return LabelRole::Small;
    }
    if (label.hasMarker("TimelineDetailText")) {
        return LabelRole::Note;
    }
    if (endsWith(label.name(), "Title")) {
        return LabelRole::Title;
    }
    // A tune range's line can carry a reason in words: small print that wraps.
    if (endsWith(label.name(), "TuneRange")) {
        return LabelRole::Note;
    }
    // Tall labels hold running text (help pages), wide ones a line of it (form captions).
    if (label.size().height >= 80) {
        return LabelRole::Body;
    }
    if (label.size().width >= 200) {
        return LabelRole::Line;
    }
    return LabelRole::Value;
}

ButtonRole buttonRole(const Element& button) {
    // The strip's chips, and the catcher of a tap beside an open chip's details.
    if (button.hasMarker("TimelineChip") || button.hasMarker("TimelineDetailCloser")) {
        return ButtonRole::Chip;
    }
    const std::string_view name = ownName(button);
    if (contains(name, "SkillReference") || contains(name, "killReference")) {
        return ButtonRole::Skill;
    }
    if (name == "StartButtonReference" || name == "AddTickButtonReference" ||
        name == "AddTurnButtonReference" || name == "PlayAsShownButton") {
        return ButtonRole::Primary;
    }
    if (contains(name, "SwitchSlotTarget")) {
        return ButtonRole::Accent;
    }
    if (name.starts_with("InfoPage") && name != "InfoPageMainFunctionButton") {
        return ButtonRole::Menu;
    }
    return ButtonRole::Normal;
}

QColor toggleAccent(const Element& toggle) {
    const std::string_view name = toggle.name();
    if (contains(name, "Debuff")) {
        return kDebuff;
    }
    if (contains(name, "Buff")) {
        return kBuff;
    }
    if (name.starts_with("Surge")) {
        return kSurge;
    }
    if (name.starts_with("Purge")) {
        return kPurge;
    }
    return kAccent;
}

QColor buttonFill(ButtonRole role) {
    switch (role) {
        case ButtonRole::Primary:
            return kPrimary;
        case ButtonRole::Skill:
            return kSkill;
        case ButtonRole::Accent:
            return kAccent;
        case ButtonRole::Menu:
        case ButtonRole::Normal:
        case ButtonRole::Chip:
            return kButton;
    }
    return kButton;
}

QColor toQColor(Color c) {
    auto channel = [](float v) { return std::clamp(static_cast<double>(v), 0.0, 1.0); };
    return QColor::fromRgbF(static_cast<float>(channel(c.r)), static_cast<float>(channel(c.g)),
                            static_cast<float>(channel(c.b)), static_cast<float>(channel(c.a)));
}

namespace {

QFont scaledFont(const QFont& base, double logicalPx, double scale, bool bold) {
    QFont f = base;
    // Rounded down (sizes are positive, so truncation): at any scale a text takes no more room
    // than its box was laid out for.
    f.setPixelSize(std::max(1, static_cast<int>(logicalPx * scale + 1e-6)));
    f.setBold(bold);
    return f;
}

}  // namespace

QFont captionFont(const QFont& base, double scale) {
    return scaledFont(base, kFontCaption, scale, true);
}

QFont textFont(const QFont& base, double scale) {
    return scaledFont(base, kFontText, scale, false);
}

QFont strongFont(const QFont& base, double scale) {
    return scaledFont(base, kFontStrong, scale, true);
}

}  // namespace kt::theme
