/*
 * Describes dropdowns to assistive technology through a factory registered with Qt, which answers
 * for a DropdownView and returns null for other objects. The interface stores no copy of the value
 * or the open state: it reads both from the live view when asked, and its actions drive that view.
 */
#include "app/dropdown_accessible.h"

#include <QAccessibleWidget>

#include "app/dropdown_view.h"

namespace kt {

namespace {

class DropdownAccessible : public QAccessibleWidget {
  public:
    explicit DropdownAccessible(DropdownView* view)
        : QAccessibleWidget(view, QAccessible::ComboBox) {}

    QString text(QAccessible::Text text) const override {
        if (text == QAccessible::Value) {
            return view()->currentText();
        }
        return QAccessibleWidget::text(text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = view()->popupOpen();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // Pressing opens the list as well; showPopup() itself declines when the selector is locked
        // or empty.
        if (action == showMenuAction() || action == pressAction()) {
            view()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    DropdownView* view() const { return static_cast<DropdownView*>(widget()); }
};

QAccessibleInterface* dropdownInterface(const QString&, QObject* object) {
    auto* view = dynamic_cast<DropdownView*>(object);
    return view != nullptr ? new DropdownAccessible(view) : nullptr;
}

}  // namespace

void installDropdownAccessibility() {
    // A function-local static is initialised once, so every view's constructor can call this and
    // the factory is still registered a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&dropdownInterface);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace kt
