#pragma once

#include <QColor>
#include <QFont>

#include "platform/element.h"

namespace kt {

// The window's look: one dark colour scheme, font sizes in logical pixels, and the role each
// element plays in it. Roles come from the element's kind, name and markers, so the screen
// definition stays free of styling beyond its captions and colours.
namespace theme {

inline const QColor kBackground{0x12, 0x17, 0x22};
inline const QColor kText{0xEE, 0xF1, 0xF6};
inline const QColor kTextDim{0x9A, 0xA5, 0xB8};
inline const QColor kField{0x0B, 0x0F, 0x17};
inline const QColor kFieldBorder{0x3A, 0x46, 0x5C};
inline const QColor kFocus{0x5C, 0xB8, 0xFF};
// The outline of a field whose text is not used.
inline const QColor kInvalid{0xFF, 0x5A, 0x4F};
inline const QColor kButton{0x2B, 0x35, 0x48};
inline const QColor kButtonBorder{0x44, 0x52, 0x6B};
inline const QColor kPrimary{0x2F, 0x9E, 0x6E};
inline const QColor kSkill{0x74, 0x4C, 0xD8};
inline const QColor kAccent{0x3A, 0x86, 0xD6};
inline const QColor kBuff{0x3C, 0xC8, 0x64};
inline const QColor kDebuff{0xE8, 0x54, 0x48};
inline const QColor kSurge{0x38, 0xB6, 0xE8};
inline const QColor kPurge{0xF0, 0x9A, 0x2C};
inline const QColor kGaugeTrack{0x0A, 0x0D, 0x14};
inline const QColor kGaugeFill{0x4C, 0xA8, 0xF5};
inline const QColor kGaugeOverflow{0xF5, 0xC5, 0x3C};

// The screen's three fonts, sizes in logical pixels (scaled with the window): every font set
// up costs start-up time, so each text takes one of these.
inline constexpr double kFontCaption = 11;  // bold: captions above values
inline constexpr double kFontText = 13;     // regular: controls, values, body text
inline constexpr double kFontStrong = 14;   // bold: titles, typed values, emphasised buttons
// No text is drawn smaller than this, in logical pixels of the window: the screen is never
// scaled below the size at which its smallest font reaches it.
inline constexpr double kMinimumTextPx = 11;
inline constexpr double kSmallestFont = kFontCaption;
inline constexpr double kMinimumScale = kMinimumTextPx / kSmallestFont;

// Note: small print that wraps; Small: the turn-order strip's chip texts.
enum class LabelRole { Value, Title, Body, Line, Note, Small };
// Chip: a tap target over elements that draw themselves; it paints nothing of its own.
enum class ButtonRole { Normal, Primary, Skill, Menu, Accent, Chip };

LabelRole labelRole(const Element& label);
ButtonRole buttonRole(const Element& button);
// The colour a toggle shows when it is on.
QColor toggleAccent(const Element& toggle);
QColor buttonFill(ButtonRole role);

QColor toQColor(Color c);
// `base` as each of the three fonts at `scale`.
QFont captionFont(const QFont& base, double scale);
QFont textFont(const QFont& base, double scale);
QFont strongFont(const QFont& base, double scale);

}  // namespace theme
}  // namespace kt
