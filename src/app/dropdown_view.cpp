/*
 * Shows one Dropdown element as a widget and edits it: input reaches the element through
 * setValue(), openList() and dismissList(), and sync() brings the element's changes back to the
 * screen. Two lists share one option model: popup_, a window the user opens, and dropped_, placed
 * on the surface when the element's list is open without the popup. row_ caches the row shown, -1
 * for none. After detach() the element pointer is null and nothing reaches the element any more.
 */
#include "app/dropdown_view.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "app/dropdown_accessible.h"
#include "app/option_models.h"
#include "app/paint_helpers.h"
#include "app/theme.h"

namespace kt {

namespace {

// Rows a list shows before it scrolls: the user's own list, and one dropped by the calculator.
constexpr int kPopupRows = 14;
constexpr int kDroppedRows = 6;

QPalette dropdownPalette(QPalette palette) {
    palette.setColor(QPalette::Base, theme::kField);
    palette.setColor(QPalette::Text, theme::kText);
    palette.setColor(QPalette::Highlight, theme::kAccent);
    palette.setColor(QPalette::HighlightedText, theme::kText);
    return palette;
}

// The modifier matters: an arrow with Alt opens the list, while a plain arrow steps the value in
// keyPressEvent().
bool isOpenKey(const QKeyEvent& event) {
    const bool alt = event.modifiers().testFlag(Qt::AltModifier);
    return event.key() == Qt::Key_F4 || event.key() == Qt::Key_Space ||
           (alt && (event.key() == Qt::Key_Down || event.key() == Qt::Key_Up));
}

}  // namespace

DropdownView::DropdownView(Dropdown& dropdown, QWidget* parent, ViewContext& context)
    : QWidget(parent), dropdown_(&dropdown), context_(context) {
    installDropdownAccessibility();
    setObjectName(QString::fromStdString(dropdown.name()));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // The model has to be in place before showValue(), which limits the value to the model's row
    // count; without a model the count is 0 and no option would be shown.
    useModelOfElement();
    showValue();
    setEnabled(dropdown.interactive());
    placed();
}

DropdownView::~DropdownView() {
    // The tree may be going away too: closing the list on the way out must not touch it.
    dropdown_ = nullptr;
    popupOpen_ = false;
    delete popup_.data();
    // This list is a child of the surface, not of this widget, so it would outlive the view if it
    // were not deleted here.
    delete dropped_.data();
    if (model_ != nullptr) {
        context_.optionModels().release(model_);
    }
}

// Cuts the view off from its element while the widget may live on. Both the pointer and popupOpen_
// are cleared before the popup is hidden, so the hide event cannot lead to a dismissList() call.
// The option model stays held until the destructor.
void DropdownView::detach() {
    dropdown_ = nullptr;
    if (popup_ != nullptr) {
        popupOpen_ = false;
        popup_->hide();
    }
    if (dropped_ != nullptr) {
        dropped_->hide();
    }
}

QAbstractItemModel* DropdownView::model() const {
    return model_;
}

int DropdownView::count() const {
    return model_ != nullptr ? model_->rowCount() : 0;
}

// Rows outside the model give an empty text, which covers row_ being -1.
QString DropdownView::itemText(int row) const {
    return row >= 0 && row < count() ? model_->index(row).data(Qt::DisplayRole).toString()
                                     : QString();
}

QIcon DropdownView::itemIcon(int row) const {
    return row >= 0 && row < count() ? model_->index(row).data(Qt::DecorationRole).value<QIcon>()
                                     : QIcon();
}

void DropdownView::useModelOfElement() {
    // Each acquire is paired with a release, so the view holds one model at a time. If the same
    // model comes back, the extra hold is given up at once and the earlier one still keeps model_
    // usable for the reload.
    OptionListModel* next = context_.optionModels().acquire(dropdown_->sharedOptions());
    if (next == model_) {
        // The same list, changed in place.
        context_.optionModels().release(next);
        model_->reload();
        return;
    }
    // Both lists move to the new model before the old one is released, so neither goes on reading
    // a model this view no longer holds.
    for (QListView* list : {popup_.data(), dropped_.data()}) {
        if (list != nullptr) {
            list->setModel(next);
        }
    }
    if (model_ != nullptr) {
        context_.optionModels().release(model_);
    }
    model_ = next;
}

void DropdownView::showValue() {
    const int rows = count();
    // A value out of range is drawn as the nearest row, without changing the element: value 9 in a
    // list of 4 options shows row 3.
    const int row =
        dropdown_ == nullptr || rows == 0 ? -1 : std::clamp(dropdown_->value(), 0, rows - 1);
    if (row == row_) {
        return;
    }
    row_ = row;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, currentText());
        QAccessible::updateAccessibility(&changed);
    }
}

void DropdownView::sync(Aspect aspect) {
    if (dropdown_ == nullptr) {
        return;
    }
    // A list replaced by a new one may already be gone (clearing the options reports the value
    // first): move to the new list's model before anything reads the old one.
    if (aspect != Aspect::Options && !model_->shows(dropdown_->sharedOptions().get())) {
        // Aspect::Options is left out of this test because its own case below makes the same call.
        useModelOfElement();
    }
    switch (aspect) {
        case Aspect::Value:
            showValue();
            for (QListView* list : {popup_.data(), dropped_.data()}) {
                if (list != nullptr) {
                    list->setCurrentIndex(model_->index(row_));
                }
            }
            break;
        case Aspect::Options:
            useModelOfElement();
            // Forgetting the row makes showValue() act even if the number is the same, since row 2
            // of the new options may hold another text.
            row_ = -1;
            showValue();
            // Needed when the new list is empty: the row is then still -1, so showValue() returns
            // before its own repaint.
            update();
            if (popupOpen_) {
                placePopup();
            }
            refreshDroppedList();
            break;
        case Aspect::Interactive:
            setEnabled(dropdown_->interactive());
            if (!dropdown_->interactive()) {
                hidePopup();
            }
            break;
        case Aspect::State:
            // The element has closed its list itself, so the popup follows; as listOpen() is
            // already false, hidePopup() does not dismiss it a second time.
            if (!dropdown_->listOpen() && popupOpen_) {
                hidePopup();
            }
            refreshDroppedList();
            break;
        default:
            break;
    }
}

// Brings up to date what depends on scale and position: the font, and the dropped list, which sits
// on the surface and does not move along with this widget.
void DropdownView::placed() {
    const QFont controlFont = theme::textFont(font(), context_.scale());
    if (font() != controlFont) {
        setFont(controlFont);
    }
    refreshDroppedList();
}

// Both lists choose through pick(). The parent decides ownership: this view for the popup, the
// surface for the dropped list.
QListView* DropdownView::makeList(QWidget* parent, const QString& name) {
    auto* list = new QListView(parent);
    list->setObjectName(name);
    list->setModel(model_);
    // All rows are one height: laying out 535 names measures one.
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setPalette(dropdownPalette(list->palette()));
    connect(list, &QListView::clicked, this,
            [this](const QModelIndex& index) { pick(index.row()); });
    return list;
}

void DropdownView::showPopup() {
    if (dropdown_ == nullptr || !dropdown_->interactive() || count() == 0) {
        return;
    }
    if (popup_ == nullptr) {
        popup_ = makeList(this, objectName() + QStringLiteral("Popup"));
        // The flag turns the child into a top-level window that this view still owns, which is why
        // placePopup() works in global coordinates.
        popup_->setWindowFlags(Qt::Popup);
        // The row under the pointer is the one Enter would choose.
        popup_->setMouseTracking(true);
        connect(popup_, &QListView::entered, popup_, &QListView::setCurrentIndex);
        popup_->installEventFilter(this);
        popup_->viewport()->installEventFilter(this);
    }
    // Set before the refresh below, which then hides the dropped list, so that the two lists are
    // not shown together.
    popupOpen_ = true;
    refreshDroppedList();
    placePopup();
    popup_->setCurrentIndex(model_->index(row_));
    popup_->scrollTo(popup_->currentIndex(), QAbstractItemView::PositionAtCenter);
    popup_->show();
    popup_->setFocus(Qt::PopupFocusReason);
    // The element is told only of an opening that starts here, not of one made while its own
    // changes are being applied.
    if (!context_.syncing() && !dropdown_->listOpen()) {
        dropdown_->openList();
    }
}

// The flag is copied and cleared before hide(), because hiding sends an event through
// eventFilter(), which would call back here if the flag were still set. The element is told only
// if the list really was open, no sync is running and the element still counts it as open.
void DropdownView::hidePopup() {
    const bool wasOpen = popupOpen_;
    popupOpen_ = false;
    if (popup_ != nullptr) {
        popup_->hide();
    }
    if (wasOpen && !context_.syncing() && dropdown_ != nullptr && dropdown_->listOpen()) {
        dropdown_->dismissList();
    }
}

void DropdownView::placePopup() {
    popup_->setFont(font());
    const int rows = std::min(count(), kPopupRows);
    // sizeHintForRow() gives -1 when there is no row to measure; the font's height plus 4 is the
    // least a row gets.
    const int rowHeight = std::max(popup_->sizeHintForRow(0), fontMetrics().height() + 4);
    int height = rows * rowHeight + 2 * popup_->frameWidth();
    const QRect box(mapToGlobal(QPoint(0, 0)), size());
    const QRect room = screen()->availableGeometry();
    int top = box.bottom() + 1;
    // QRect::bottom() is the last line inside the rectangle, hence the + 1. On a screen 1000 high
    // with a box from 700 to 729, top is 730, below is 270 and above is 700; a list 338 high does
    // not fit below and is placed at 700 - 338 = 362.
    const int below = room.bottom() + 1 - top;
    const int above = box.top() - room.top();
    // Under the box where it fits; else on the side with more room, scrolling sooner.
    if (height > below && above > below) {
        height = std::min(height, above);
        top = box.top() - height;
    } else if (height > below) {
        // One row is kept even when less room than that is left.
        height = std::max(below, rowHeight);
    }
    popup_->setGeometry(box.left(), top, box.width(), height);
}

bool DropdownView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
                key.key() == Qt::Key_Select) {
                pick(popup_->currentIndex().row());
                return true;
            }
            // Space opens a closed box but does not close an open list: it goes on to the list
            // itself.
            if (key.key() == Qt::Key_Escape || (isOpenKey(key) && key.key() != Qt::Key_Space)) {
                hidePopup();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonPress: {
            // The open list holds the pointer: a press outside it closes it. A press on the box
            // must not then reach the box and open the list again; any other press goes on to
            // what lies under it.
            const auto& press = static_cast<const QMouseEvent&>(*event);
            const QPoint at = press.globalPosition().toPoint();
            if (watched == popup_ && !popup_->rect().contains(popup_->mapFromGlobal(at))) {
                // Assigned on each outside press, not merely switched on, because the popup is
                // reused: a press elsewhere has to clear what a press on the box left behind.
                popup_->setAttribute(Qt::WA_NoMouseReplay, rect().contains(mapFromGlobal(at)));
                hidePopup();
                return true;
            }
            break;
        }
        case QEvent::Hide:
            // Closed by a click outside it.
            if (watched == popup_ && popupOpen_) {
                // hidePopup() and detach() clear the flag before hiding, so this runs when
                // something else hid the list, and the element still has to be told.
                hidePopup();
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

QSize DropdownView::sizeHint() const {
    // The geometry comes from the screen definition.
    return size();
}

QSize DropdownView::minimumSizeHint() const {
    return size();
}

void DropdownView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double s = context_.scale();
    const bool enabled = isEnabled();
    QColor fill = enabled ? theme::kButton : theme::kButton.darker(125);
    if (enabled && underMouse()) {
        fill = fill.lighter(115);
    }
    paint::fillRounded(p, rect(), 7 * s, fill, hasFocus() ? theme::kFocus : theme::kButtonBorder);
    const int pad = static_cast<int>(std::lround(8 * s));
    // A disabled box draws no chevron, and its text gets that width.
    const int arrow = enabled ? height() / 2 : 0;
    QRect text = rect().adjusted(pad, 0, -pad - arrow, 0);
    const QIcon icon = itemIcon(row_);
    if (!icon.isNull()) {
        // This equals the height less one pad. At scale 1 a box 30 high has a pad of 8, so the
        // icon is 22 wide, starts 4 from the top, and the text begins at 8 + 22 + 4 = 34.
        const int side = height() - 2 * pad / 2;
        icon.paint(&p, QRect(text.left(), (height() - side) / 2, side, side));
        text.setLeft(text.left() + side + pad / 2);
    }
    p.setFont(font());
    // A selector locked during a run still names its monster legibly.
    p.setPen(enabled ? theme::kText : theme::kText.darker(115));
    paint::drawElided(p, text, Qt::AlignLeft | Qt::AlignVCenter, currentText());
    if (enabled) {
        paint::drawChevron(p, QRectF(width() - pad - arrow, 0, arrow, height()), theme::kTextDim,
                           std::max(1.0, 1.6 * s));
    }
}

void DropdownView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    showPopup();
    event->accept();
}

void DropdownView::keyPressEvent(QKeyEvent* event) {
    // With nothing to choose, the base class ignores the key, which lets it travel on to the
    // parent widget.
    if (dropdown_ == nullptr || !dropdown_->interactive() || count() == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (isOpenKey(*event)) {
        showPopup();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            // Steps stop at the ends instead of wrapping; on the first row this yields the same
            // row, and choose() then does nothing. The page keys move by one row as well.
            choose(std::max(row_ - 1, 0));
            return;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            choose(std::min(row_ + 1, count() - 1));
            return;
        case Qt::Key_Home:
            choose(0);
            return;
        case Qt::Key_End:
            choose(count() - 1);
            return;
        default:
            break;
    }
    const QString typed = event->text();
    // The text of Return is a control character, so isPrint() turns it away from the search and it
    // goes to the base class.
    if (!typed.isEmpty() && typed.at(0).isPrint() && !typed.at(0).isSpace()) {
        searchTyped(typed);
        return;
    }
    QWidget::keyPressEvent(event);
}

void DropdownView::searchTyped(const QString& typed) {
    // As in a list: letters typed in a quick run name one option; a single letter typed again
    // moves on to the next option that starts with it.
    if (!typedAt_.isValid() || typedAt_.elapsed() > QApplication::keyboardInputInterval()) {
        typed_.clear();
    }
    // Restarted with each key, so the limit applies to the pause between two letters and not to
    // the whole word.
    typedAt_.start();
    const bool again = typed_.size() == 1 && typed_.compare(typed, Qt::CaseInsensitive) == 0;
    if (!again) {
        typed_ += typed;
    }
    const int rows = count();
    // One letter searches from the row after the current one; a longer prefix starts at the
    // current row, which may still fit. With Ant, Bat and Bear and Bat shown, "b" starts at row 2
    // and finds Bear. An "e" typed next makes "be" and stays on Bear; a second "b" instead starts
    // at 3, wraps to row 0 and finds Bat.
    const int first = again || typed_.size() == 1 ? row_ + 1 : std::max(row_, 0);
    for (int i = 0; i < rows; ++i) {
        const int row = (first + i) % rows;
        if (itemText(row).startsWith(typed_, Qt::CaseInsensitive)) {
            choose(row);
            return;
        }
    }
}

// Only the element is told. row_ changes in showValue(), when the new value comes back through
// sync().
void DropdownView::choose(int row) {
    if (dropdown_ != nullptr && row != row_) {
        dropdown_->setValue(row);
    }
}

void DropdownView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refreshDroppedList();
}

void DropdownView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, as when the window is minimised; the list
    // is then not dismissed in the element.
    if (!event->spontaneous()) {
        hidePopup();
    }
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
        // As a child of the surface the list can extend beyond this box, so it is placed in
        // surface coordinates and raised above its siblings.
        dropped_ = makeList(context_.surface(), objectName() + QStringLiteral("List"));
        dropped_->setFocusPolicy(Qt::NoFocus);
    }
    dropped_->setFont(font());
    const QRect box = context_.surfaceRect(*dropdown_);
    const int rowHeight = std::max(dropped_->sizeHintForRow(0), fontMetrics().height() + 4);
    const int rows = std::min(count(), kDroppedRows);
    const int height = rows * rowHeight + 2 * dropped_->frameWidth();
    int top = box.bottom() + 1;
    // Unlike the popup, this list is not shortened but moved above the box. On a surface 800 high
    // with a box from 760 to 789, a list 146 high would end at 936, so its top becomes 760 - 146 =
    // 614.
    if (top + height > context_.surface()->height()) {
        top = box.top() - height;
    }
    dropped_->setGeometry(box.left(), top, box.width(), height);
    dropped_->setCurrentIndex(model_->index(row_));
    dropped_->show();
    dropped_->raise();
}

void DropdownView::pick(int row) {
    if (dropdown_ == nullptr) {
        return;
    }
    // Setting the value may run code that deletes or detaches this view, so both are tested before
    // anything else is touched.
    const QPointer<DropdownView> self(this);
    // A list without a current row gives -1, which closes the list and leaves the value alone.
    if (row >= 0) {
        dropdown_->setValue(row);
    }
    // Choosing an entry closes the list, as on a phone.
    if (self == nullptr || dropdown_ == nullptr) {
        return;
    }
    if (popupOpen_) {
        hidePopup();
    } else if (dropdown_->listOpen()) {
        // The choice came from the dropped list, which has no popup to hide; the element closes
        // it.
        dropdown_->dismissList();
    }
}

}  // namespace kt
