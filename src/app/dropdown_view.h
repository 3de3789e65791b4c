#pragma once

#include <QElapsedTimer>
#include <QIcon>
#include <QListView>
#include <QPointer>
#include <QWidget>

#include "app/element_view.h"
#include "platform/controls.h"

class QAbstractItemModel;

namespace kt {

class OptionListModel;

// A dropdown, painted like the other controls. Its options come from the model shared by every
// dropdown with the same option list, and only a list that is shown reads them. A list the user
// opens pops up under the box and holds the keyboard until it closes; a list the calculator
// opens (the search results while typing) drops down under the box without taking the keyboard
// from the search field.
class DropdownView : public QWidget, public ElementView {
  public:
    DropdownView(Dropdown& dropdown, QWidget* parent, ViewContext& context);
    ~DropdownView() override;
    void sync(Aspect aspect) override;
    void detach() override;
    void placed() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Opens the list for the user to choose from, as a click on the box does.
    void showPopup();
    void hidePopup();
    bool popupOpen() const { return popupOpen_; }

    // What the box shows, read from the model: the options, and the row shown (-1 for none).
    QAbstractItemModel* model() const;
    int count() const;
    int currentIndex() const { return row_; }
    QString currentText() const { return itemText(row_); }
    QString itemText(int row) const;
    QIcon itemIcon(int row) const;

    // The list the user opened and the list dropped down by the calculator, for tests; nullptr
    // until first shown.
    QListView* popupList() const { return popup_; }
    QListView* droppedList() const { return dropped_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void useModelOfElement();
    void showValue();
    void refreshDroppedList();
    void placePopup();
    QListView* makeList(QWidget* parent, const QString& name);
    // The user chose `row` from the box's keys: the value changes, the list stays as it is.
    void choose(int row);
    // The user chose `row` from a list: the value changes and the list closes.
    void pick(int row);
    void searchTyped(const QString& typed);

    Dropdown* dropdown_;
    ViewContext& context_;
    OptionListModel* model_ = nullptr;
    int row_ = -1;
    QPointer<QListView> popup_;
    QPointer<QListView> dropped_;
    bool popupOpen_ = false;
    // Letters typed in a quick run search the options together.
    QString typed_;
    QElapsedTimer typedAt_;
};

}  // namespace kt
