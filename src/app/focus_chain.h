#pragma once

#include <vector>

class QWidget;

namespace kt {

// The controls that Tab visits, in reading order: panel by panel in the order of
// focus_sections.h (the top bar, your team, Start and Mirror with the strip, the enemy team),
// in either shape, and within a panel line by line, each line left to right. Only controls the
// user can reach count: shown, enabled, and not covered by a panel on top.
// `surface` is the widget of the screen's root element.
std::vector<QWidget*> focusChain(QWidget& surface);

// The control after (or before) `current` in the chain, wrapping around; the first (or last)
// one when `current` is not in it. Null when the chain is empty.
QWidget* nextInChain(const std::vector<QWidget*>& chain, const QWidget* current, bool forward);

}  // namespace kt
