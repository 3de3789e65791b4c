#include "app/text_input_views.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "app/paint_helpers.h"
#include "app/theme.h"

namespace kt {

namespace {

using paint::qt;

// Focus that moves because the window lost activation or a menu popped up does not end
// editing: the user has not tapped anywhere else on the screen.
bool endsEditing(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

QPalette fieldPalette(QPalette palette) {
    // The style draws a field's outline a shade darker than the window colour.
    palette.setColor(QPalette::Window, theme::kFieldBorder.lighter(170));
    palette.setColor(QPalette::Base, theme::kField);
    palette.setColor(QPalette::Text, theme::kText);
    palette.setColor(QPalette::PlaceholderText, theme::kTextDim);
    palette.setColor(QPalette::Highlight, theme::kAccent);
    return palette;
}

// A field whose text is not used says so on hover; any other element shows its hint.
QString toolTipOf(const TextInput& input) {
    return input.invalid()
               ? QStringLiteral("Not a number this field takes: the last valid value still counts.")
               : qt(input.hint());
}

// The widget's keyboard focus follows the element's editing mode.
void followEditing(QWidget& widget, const TextInput& input) {
    if (input.editing() && !widget.hasFocus()) {
        widget.setFocus(Qt::OtherFocusReason);
    } else if (!input.editing() && widget.hasFocus()) {
        widget.clearFocus();
    }
}

// A tap into the field starts editing; a tap elsewhere asks it to end.
void focusGained(TextInput* input, const ViewContext& context) {
    if (input != nullptr && !context.syncing()) {
        input->startEditing();
    }
}

void focusLost(TextInput* input, const ViewContext& context, const QFocusEvent* event) {
    if (input != nullptr && !context.syncing() && endsEditing(event)) {
        input->requestEndEditing();
    }
}

// Hidden by the calculator: let go of the keyboard rather than pass it on to another field.
void releaseFocusWhenHidden(QWidget& widget, const QHideEvent* event) {
    if (!event->spontaneous() && widget.hasFocus()) {
        widget.clearFocus();
    }
}

}  // namespace

LineInputView::LineInputView(TextInput& input, QWidget* parent, ViewContext& context)
    : QLineEdit(parent), input_(&input), context_(context) {
    setObjectName(qt(input.name()));
    // Fields take the keyboard only when tapped: no field starts editing just because the
    // window opened.
    setFocusPolicy(Qt::ClickFocus);
    setPalette(fieldPalette(palette()));
    setFrame(true);
    if (input.maxLength() != TextInput::kUnlimited) {
        setMaxLength(static_cast<int>(input.maxLength()));
    }
    // Font, margins and alignment first: each change lays the text out anew.
    placed();
    setText(qt(input.text()));
    setToolTip(toolTipOf(input));
    // textEdited is raised by typing only, never by setText: updates from the tree cannot come
    // back as edits.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (input_ != nullptr && !context_.syncing()) {
            input_->setText(text.toStdString());
        }
    });
}

void LineInputView::placed() {
    const double s = context_.scale();
    const QFont valueFont = theme::strongFont(font(), s);
    if (font() != valueFont) {
        setFont(valueFont);
    }
    const bool captioned = input_ != nullptr && !input_->caption().empty();
    const int captionHeight = captioned ? QFontMetrics(theme::captionFont(font(), s)).height() : 0;
    const QMargins margins(0, captionHeight / 2, 0, 0);
    if (textMargins() != margins) {
        setTextMargins(margins);
    }
    const Qt::Alignment align =
        width() < std::lround(130 * s) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    if (alignment() != align) {
        setAlignment(align);
    }
}

void LineInputView::sync(Aspect aspect) {
    if (input_ == nullptr) {
        return;
    }
    if (aspect == Aspect::Text) {
        const QString text = qt(input_->text());
        if (this->text() != text) {
            setText(text);
        }
    } else if (aspect == Aspect::Editing) {
        followEditing(*this, *input_);
    } else if (aspect == Aspect::State) {
        setToolTip(toolTipOf(*input_));
        update();
    }
}

void LineInputView::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    focusGained(input_, context_);
}

void LineInputView::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    focusLost(input_, context_, event);
}

void LineInputView::hideEvent(QHideEvent* event) {
    releaseFocusWhenHidden(*this, event);
    QLineEdit::hideEvent(event);
}

void LineInputView::keyPressEvent(QKeyEvent* event) {
    // Enter ends the editing; Escape ends it and goes on to the window, which closes what is
    // open around the field.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        clearFocus();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        clearFocus();
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LineInputView::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (input_ == nullptr) {
        return;
    }
    QPainter p(this);
    const double s = context_.scale();
    if (input_->invalid()) {
        const int w = std::max(2, static_cast<int>(std::lround(2 * s)));
        p.setPen(QPen(theme::kInvalid, w));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(w / 2, w / 2, -(w + 1) / 2, -(w + 1) / 2));
    }
    if (input_->caption().empty()) {
        return;
    }
    p.setFont(theme::captionFont(font(), s));
    p.setPen(theme::kTextDim);
    p.drawText(rect().adjusted(0, static_cast<int>(std::lround(2 * s)), 0, 0),
               Qt::AlignHCenter | Qt::AlignTop, qt(input_->caption()));
}

MultiLineInputView::MultiLineInputView(TextInput& input, QWidget* parent, ViewContext& context)
    : QPlainTextEdit(parent), input_(&input), context_(context) {
    setObjectName(qt(input.name()));
    setFocusPolicy(Qt::ClickFocus);
    setPalette(fieldPalette(palette()));
    setPlainText(qt(input.text()));
    setPlaceholderText(qt(input.caption()));
    // Tab moves on to the next control rather than typing a tab.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (input_ != nullptr && !context_.syncing()) {
            input_->setText(toPlainText().toStdString());
            // This widget has no maximum of its own: show what the input kept of a long edit.
            if (const QString kept = qt(input_->text()); toPlainText() != kept) {
                const QSignalBlocker quiet(this);
                setPlainText(kept);
                moveCursor(QTextCursor::End);
            }
        }
    });
    placed();
}

void MultiLineInputView::placed() {
    const QFont bodyFont = theme::textFont(font(), context_.scale());
    if (font() != bodyFont) {
        setFont(bodyFont);
    }
}

void MultiLineInputView::sync(Aspect aspect) {
    if (input_ == nullptr) {
        return;
    }
    if (aspect == Aspect::Text) {
        const QString text = qt(input_->text());
        if (toPlainText() != text) {
            const QSignalBlocker quiet(this);
            setPlainText(text);
        }
    } else if (aspect == Aspect::Editing) {
        followEditing(*this, *input_);
    }
}

void MultiLineInputView::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    focusGained(input_, context_);
}

void MultiLineInputView::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    focusLost(input_, context_, event);
}

void MultiLineInputView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        clearFocus();
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineInputView::hideEvent(QHideEvent* event) {
    releaseFocusWhenHidden(*this, event);
    QPlainTextEdit::hideEvent(event);
}

}  // namespace kt
