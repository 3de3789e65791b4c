#include "app/dropdown_view.h"

#include <QListView>
#include <QPainter>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/option_models.h"
#include "app/paint_helpers.h"
#include "app/theme.h"

namespace kt {

namespace {

// Rows a dropped list shows before it scrolls.
constexpr int kDroppedRows = 6;

QPalette dropdownPalette(QPalette palette) {
    palette.setColor(QPalette::Button, theme::kButton);
    palette.setColor(QPalette::ButtonText, theme::kText);
    palette.setColor(QPalette::Base, theme::kField);
    palette.setColor(QPalette::Text, theme::kText);
    palette.setColor(QPalette::Highlight, theme::kAccent);
    palette.setColor(QPalette::HighlightedText, theme::kText);
    // A selector locked during a run still names its monster legibly.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, theme::kText.darker(115));
    palette.setColor(QPalette::Disabled, QPalette::Button, theme::kButton.darker(115));
    return palette;
}

}  // namespace

DropdownView::DropdownView(Dropdown& dropdown, QWidget* parent, ViewContext& context)
    : QComboBox(parent), dropdown_(&dropdown), context_(context) {
    setObjectName(QString::fromStdString(dropdown.name()));
    setFocusPolicy(Qt::NoFocus);
    setMaxVisibleItems(14);
    setPalette(dropdownPalette(palette()));
    setCursor(Qt::PointingHandCursor);
    useModelOfElement();
    showValue();
    setEnabled(dropdown.interactive());
    // activated is raised by the user's choice only, never by setCurrentIndex.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (dropdown_ != nullptr && !context_.syncing()) {
            dropdown_->setValue(index);
        }
    });
    placed();
}

DropdownView::~DropdownView() {
    delete dropped_.data();
    if (model_ != nullptr) {
        context_.optionModels().release(model_);
    }
}

void DropdownView::detach() {
    dropdown_ = nullptr;
    if (dropped_ != nullptr) {
        dropped_->hide();
    }
}

void DropdownView::useModelOfElement() {
    OptionListModel* next = context_.optionModels().acquire(dropdown_->sharedOptions());
    if (next == model_) {
        // The same list, changed in place.
        context_.optionModels().release(next);
        const QSignalBlocker quiet(this);
        model_->reload();
        return;
    }
    {
        const QSignalBlocker quiet(this);
        setModel(next);
    }
    if (dropped_ != nullptr) {
        dropped_->setModel(next);
    }
    if (model_ != nullptr) {
        context_.optionModels().release(model_);
    }
    model_ = next;
}

void DropdownView::showValue() {
    if (dropdown_ == nullptr || count() == 0 || currentIndex() == dropdown_->value()) {
        return;
    }
    const QSignalBlocker quiet(this);
    setCurrentIndex(dropdown_->value());
}

void DropdownView::sync(Aspect aspect) {
    if (dropdown_ == nullptr) {
        return;
    }
    // A list replaced by a new one may already be gone (clearing the options reports the value
    // first): move to the new list's model before anything reads the old one.
    if (aspect != Aspect::Options && !model_->shows(dropdown_->sharedOptions().get())) {
        useModelOfElement();
    }
    switch (aspect) {
        case Aspect::Value:
            showValue();
            if (dropped_ != nullptr && model_ != nullptr) {
                dropped_->setCurrentIndex(model_->index(dropdown_->value()));
            }
            break;
        case Aspect::Options:
            useModelOfElement();
            showValue();
            refreshDroppedList();
            break;
        case Aspect::Interactive:
            setEnabled(dropdown_->interactive());
            if (!dropdown_->interactive() && popupOpen_) {
                popupOpen_ = false;
                QComboBox::hidePopup();
            }
            break;
        case Aspect::State:
            if (!dropdown_->listOpen() && popupOpen_) {
                popupOpen_ = false;
                QComboBox::hidePopup();
            }
            refreshDroppedList();
            break;
        default:
            break;
    }
}

void DropdownView::placed() {
    const QFont controlFont = theme::textFont(font(), context_.scale());
    if (font() != controlFont) {
        setFont(controlFont);
    }
    refreshDroppedList();
}

void DropdownView::showPopup() {
    if (dropdown_ == nullptr || !dropdown_->interactive()) {
        return;
    }
    if (!popupMade_) {
        popupMade_ = true;
        // All rows are one height: laying out 535 names measures one.
        if (auto* list = qobject_cast<QListView*>(view())) {
            list->setUniformItemSizes(true);
        }
    }
    popupOpen_ = true;
    refreshDroppedList();
    QComboBox::showPopup();
    if (!context_.syncing() && !dropdown_->listOpen()) {
        dropdown_->openList();
    }
}

void DropdownView::hidePopup() {
    QComboBox::hidePopup();
    if (!popupOpen_) {
        return;
    }
    popupOpen_ = false;
    if (!context_.syncing() && dropdown_ != nullptr && dropdown_->listOpen()) {
        dropdown_->dismissList();
    }
}

QSize DropdownView::sizeHint() const {
    // The geometry comes from the screen definition: never measure 535 names for a size hint.
    return size();
}

QSize DropdownView::minimumSizeHint() const {
    return size();
}

void DropdownView::paintEvent(QPaintEvent*) {
    // Drawn like the other controls, and far cheaper than the style's own combo box.
    QPainter p(this);
    const double s = context_.scale();
    const bool enabled = isEnabled();
    QColor fill = enabled ? theme::kButton : theme::kButton.darker(125);
    if (enabled && underMouse()) {
        fill = fill.lighter(115);
    }
    paint::fillRounded(p, rect(), 7 * s, fill, hasFocus() ? theme::kFocus : theme::kButtonBorder);
    const int pad = static_cast<int>(std::lround(8 * s));
    const int arrow = enabled ? height() / 2 : 0;
    QRect text = rect().adjusted(pad, 0, -pad - arrow, 0);
    const QIcon icon = itemIcon(currentIndex());
    if (!icon.isNull()) {
        const int side = height() - 2 * pad / 2;
        icon.paint(&p, QRect(text.left(), (height() - side) / 2, side, side));
        text.setLeft(text.left() + side + pad / 2);
    }
    p.setFont(font());
    p.setPen(enabled ? theme::kText : theme::kText.darker(115));
    paint::drawElided(p, text, Qt::AlignLeft | Qt::AlignVCenter, currentText());
    if (enabled) {
        paint::drawChevron(p, QRectF(width() - pad - arrow, 0, arrow, height()), theme::kTextDim,
                           std::max(1.0, 1.6 * s));
    }
}

void DropdownView::wheelEvent(QWheelEvent* event) {
    // Scrolling over a selector must not change a unit.
    event->ignore();
}

void DropdownView::changeEvent(QEvent* event) {
    // A combo box makes its popup and lays out every entry on a change of font; a popup that
    // does not exist yet takes the font when it is made.
    if (event->type() == QEvent::FontChange && !popupMade_) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void DropdownView::showEvent(QShowEvent* event) {
    QComboBox::showEvent(event);
    refreshDroppedList();
}

void DropdownView::hideEvent(QHideEvent* event) {
    QComboBox::hideEvent(event);
    refreshDroppedList();
}

void DropdownView::refreshDroppedList() {
    const bool wanted = dropdown_ != nullptr && dropdown_->listOpen() && dropdown_->visible() &&
                        !popupOpen_ && count() > 0;
    if (!wanted) {
        if (dropped_ != nullptr) {
            dropped_->hide();
        }
        return;
    }
    if (dropped_ == nullptr) {
        dropped_ = new QListView(context_.surface());
        dropped_->setObjectName(objectName() + QStringLiteral("List"));
        dropped_->setModel(model_);
        dropped_->setFocusPolicy(Qt::NoFocus);
        dropped_->setUniformItemSizes(true);
        dropped_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        dropped_->setPalette(dropdownPalette(dropped_->palette()));
        connect(dropped_, &QListView::clicked, this,
                [this](const QModelIndex& index) { pick(index.row()); });
    }
    dropped_->setFont(font());
    const QRect box = context_.surfaceRect(*dropdown_);
    const int rowHeight = std::max(dropped_->sizeHintForRow(0), fontMetrics().height() + 4);
    const int rows = std::min(count(), kDroppedRows);
    const int height = rows * rowHeight + 2 * dropped_->frameWidth();
    int top = box.bottom() + 1;
    if (top + height > context_.surface()->height()) {
        top = box.top() - height;
    }
    dropped_->setGeometry(box.left(), top, box.width(), height);
    dropped_->setCurrentIndex(model_->index(dropdown_->value()));
    dropped_->show();
    dropped_->raise();
}

void DropdownView::pick(int row) {
    if (dropdown_ == nullptr) {
        return;
    }
    const QPointer<DropdownView> self(this);
    dropdown_->setValue(row);
    // Choosing an entry closes the list, as on a phone.
    if (self != nullptr && dropdown_ != nullptr && dropdown_->listOpen()) {
        dropdown_->dismissList();
    }
}

}  // namespace kt
