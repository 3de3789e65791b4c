#include "app/focus_chain.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "app/dropdown_view.h"
#include "app/painted_views.h"
#include "platform/focus_sections.h"

namespace kt {

namespace {

bool focusable(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
           dynamic_cast<const DropdownView*>(widget) != nullptr ||
           dynamic_cast<const ToggleView*>(widget) != nullptr ||
           dynamic_cast<const ButtonView*>(widget) != nullptr;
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

// The panel a control belongs to: its ancestor right under the screen.
QWidget* panelOf(QWidget& surface, QWidget* widget) {
    QWidget* panel = widget;
    while (panel->parentWidget() != nullptr && panel->parentWidget() != &surface) {
        panel = panel->parentWidget();
    }
    return panel;
}

struct Entry {
    int section;
    QPoint panel;
    QRect at;
    QWidget* widget;
};

}  // namespace

std::vector<QWidget*> focusChain(QWidget& surface) {
    std::vector<Entry> entries;
    for (QWidget* widget : surface.findChildren<QWidget*>()) {
        if (focusable(widget) && reachable(surface, widget)) {
            QWidget* panel = panelOf(surface, widget);
            entries.push_back({focusSection(panel->objectName().toStdString()),
                               panel->mapTo(&surface, QPoint(0, 0)),
                               QRect(widget->mapTo(&surface, QPoint(0, 0)), widget->size()),
                               widget});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.section != b.section) {
            return a.section < b.section;
        }
        if (a.panel != b.panel) {
            return a.panel.y() != b.panel.y() ? a.panel.y() < b.panel.y()
                                              : a.panel.x() < b.panel.x();
        }
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    // Within a panel, line by line: a control whose top lies above the bottom of a line's first
    // control stands on that line, and a line reads left to right.
    std::vector<QWidget*> chain;
    chain.reserve(entries.size());
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t end = first + 1;
        while (end < entries.size() && entries[end].section == entries[first].section &&
               entries[end].panel == entries[first].panel &&
               entries[end].at.top() <= entries[first].at.bottom()) {
            ++end;
        }
        std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(first),
                         entries.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Entry& a, const Entry& b) { return a.at.x() < b.at.x(); });
        for (std::size_t k = first; k < end; ++k) {
            chain.push_back(entries[k].widget);
        }
        first = end;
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
