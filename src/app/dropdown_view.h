#pragma once

#include <QComboBox>
#include <QListView>
#include <QPointer>

#include "app/element_view.h"
#include "platform/controls.h"

namespace kt {

class OptionListModel;

// A dropdown. Its options come from the model shared by every dropdown with the same option
// list. A list the user opens is the combo box's own popup; a list the calculator opens (the
// search results while typing) drops down under the box without taking the keyboard from the
// search field.
class DropdownView : public QComboBox, public ElementView {
  public:
    DropdownView(Dropdown& dropdown, QWidget* parent, ViewContext& context);
    ~DropdownView() override;
    void sync(Aspect aspect) override;
    void detach() override;
    void placed() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;
    void hidePopup() override;
    // The list dropped down by the calculator, for tests; nullptr until first shown.
    QListView* droppedList() const { return dropped_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void useModelOfElement();
    void showValue();
    void refreshDroppedList();
    void pick(int row);

    Dropdown* dropdown_;
    ViewContext& context_;
    OptionListModel* model_ = nullptr;
    QPointer<QListView> dropped_;
    bool popupOpen_ = false;
    bool popupMade_ = false;
};

}  // namespace kt
