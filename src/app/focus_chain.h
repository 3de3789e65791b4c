#pragma once

#include <vector>

class QWidget;

namespace kt {

// The controls that Tab visits, in screen order: the text fields, selectors and toggles, then the
// buttons, each panel by panel (your team before the enemy's, also side by side) and within a
// panel in reading order (top to bottom, then left to right). Only
// controls the user can reach count: shown, enabled, and not covered by a panel on top.
// `surface` is the widget of the screen's root element.
std::vector<QWidget*> focusChain(QWidget& surface);

// The control after (or before) `current` in the chain, wrapping around; the first (or last)
// one when `current` is not in it. Null when the chain is empty.
QWidget* nextInChain(const std::vector<QWidget*>& chain, const QWidget* current, bool forward);

}  // namespace kt
