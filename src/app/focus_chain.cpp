/*
 * Works out the Tab order from where controls stand on the screen at the moment of the call.
 * focusChain gathers the reachable controls below the surface and sorts them; nextInChain then
 * steps through that list. The list is a snapshot of plain pointers, so it has to be built anew
 * once widgets move, hide or are deleted.
 */
#include "app/focus_chain.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "app/dropdown_view.h"
#include "app/painted_views.h"

namespace kt {

namespace {

// The order of the enumerators is the sort order: fields come before buttons.
enum class Rank { Field, Button, None };

// DropdownView declares no Q_OBJECT, so qobject_cast could not tell it apart; dynamic_cast can.
Rank rankOf(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget) != nullptr ||
        qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
        dynamic_cast<const DropdownView*>(widget) != nullptr ||
        dynamic_cast<const ToggleView*>(widget) != nullptr) {
        return Rank::Field;
    }
    if (dynamic_cast<const ButtonView*>(widget) != nullptr) {
        return Rank::Button;
    }
    return Rank::None;
}

// What a tap at the widget's middle would reach: the widget itself, not a panel over it.
bool reachable(QWidget& surface, QWidget* widget) {
    if (!widget->isVisible() || !widget->isEnabled() || widget->width() <= 0) {
        return false;
    }
    // childAt returns the deepest widget at the point, which may be a child of the control, such
    // as a text area's viewport; hence the ancestor test. A middle outside the surface hits
    // nothing and counts as unreachable.
    const QPoint middle = widget->mapTo(&surface, widget->rect().center());
    QWidget* hit = surface.childAt(middle);
    return hit == widget || widget->isAncestorOf(hit);
}

// The panel a control belongs to: its ancestor right under the screen. Panels are read in order
// first, so that a wide screen gives one team's rows before the other's.
QPoint panelOf(QWidget& surface, QWidget* widget) {
    // A control placed directly on the surface is its own panel.
    QWidget* panel = widget;
    while (panel->parentWidget() != nullptr && panel->parentWidget() != &surface) {
        panel = panel->parentWidget();
    }
    return panel->mapTo(&surface, QPoint(0, 0));
}

}  // namespace

std::vector<QWidget*> focusChain(QWidget& surface) {
    struct Entry {
        Rank rank;
        QPoint panel;
        QPoint at;
        QWidget* widget;
    };
    std::vector<Entry> entries;
    for (QWidget* widget : surface.findChildren<QWidget*>()) {
        const Rank rank = rankOf(widget);
        if (rank != Rank::None && reachable(surface, widget)) {
            entries.push_back(
                {rank, panelOf(surface, widget), widget->mapTo(&surface, QPoint(0, 0)), widget});
        }
    }
    // With panels at (0, 40) and (600, 40), every field of the left one precedes those of the
    // right one, even a field that stands higher. Panels at the same corner are merged and ordered
    // by the controls' own positions.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.rank != b.rank) {
            return a.rank < b.rank;
        }
        if (a.panel != b.panel) {
            return a.panel.y() != b.panel.y() ? a.panel.y() < b.panel.y()
                                              : a.panel.x() < b.panel.x();
        }
        if (a.at.y() != b.at.y()) {
            return a.at.y() < b.at.y();
        }
        return a.at.x() < b.at.x();
    });
    std::vector<QWidget*> chain;
    chain.reserve(entries.size());
    for (const Entry& e : entries) {
        chain.push_back(e.widget);
    }
    return chain;
}

QWidget* nextInChain(const std::vector<QWidget*>& chain, const QWidget* current, bool forward) {
    if (chain.empty()) {
        return nullptr;
    }
    const auto at = std::find(chain.begin(), chain.end(), current);
    if (at == chain.end()) {
        return forward ? chain.front() : chain.back();
    }
    const auto i = static_cast<std::size_t>(at - chain.begin());
    const std::size_t n = chain.size();
    // Adding n before subtracting keeps the unsigned index from wrapping below zero: from 0 in a
    // chain of 3, backward gives (0 + 3 - 1) % 3 = 2.
    return chain[forward ? (i + 1) % n : (i + n - 1) % n];
}

}  // namespace kt
