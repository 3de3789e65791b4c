#include "app/calculator_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "app/diagnostics_log.h"
#include "app/focus_chain.h"
#include "app/screen_view.h"
#include "app/tree_renderer.h"
#include "screen/escape_levels.h"
#include "screen/lineup_entry.h"

namespace kt {

namespace {

bool isTextField(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

}  // namespace

SessionServices CalculatorWindow::withBrowser(SessionServices services, DesktopBrowser& browser) {
    services.browser = &browser;
    return services;
}

CalculatorWindow::CalculatorWindow(SessionServices services, WindowLineUps lineUps, QWidget* parent)
    : QWidget(parent),
      lineUps_(lineUps),
      host_(withBrowser(std::move(services), browser_), lineUps.store, lineUps.clipboard),
      view_(new ScreenView(kScreenSize, this)),
      frames_(host_.session(), this) {
    setWindowTitle(QStringLiteral("Kelto Ticks"));
    // Diagnostics go to their logging category; the settings' warnings were logged before there
    // was a place to send them.
    for (const std::string& warning : session().log().takeWarnings()) {
        writeDiagnostic(true, warning);
    }
    host_.setLogSink(writeDiagnostic);
    restoreLastSetUp();
    frames_.setAfterFrame([this] {
        if (renderer_ != nullptr) {
            renderer_->placePending();
        }
    });
    // The first frame runs before the window is shown, so that its first paint is the finished
    // screen; and before the widgets are made, so that they are made as that frame left the
    // screen rather than made and then moved and rewritten.
    frames_.start();
    renderer_ = std::make_unique<TreeRenderer>(session().tree(), *view_, pictures_);
    // A line-up from the panel's Load button loads once the click is over; the loaded screen's
    // frame runs at once, so that its first paint is complete.
    host_.onLoadRequested = [this] { QTimer::singleShot(0, this, [this] { host_.settle(); }); };
    host_.onLoaded = [this] { frames_.setSession(session()); };

    // The screen fills the window; below the size at which its text stays readable it scrolls.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(view_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    view_->setRenderer(renderer_.get());
    setMinimumSize(static_cast<int>(kScreenSize.width / 2),
                   static_cast<int>(kScreenSize.height / 2));
    resize(static_cast<int>(kScreenSize.width), static_cast<int>(kScreenSize.height));

    qApp->installEventFilter(this);
}

CalculatorWindow::~CalculatorWindow() {
    qApp->removeEventFilter(this);
    frames_.stop();
    if (lineUps_.store != nullptr && lineUps_.keepSetUpAtExit) {
        const StoreResult kept = lineUps_.store->saveLast(lineUpOf(session().calculator()));
        if (!kept.ok) {
            writeDiagnostic(true, "the set-up was not kept for the next launch: " + kept.message);
        }
    }
    renderer_.reset();
}

void CalculatorWindow::restoreLastSetUp() {
    if (lineUps_.store == nullptr || !lineUps_.restoreLastSetUp) {
        return;
    }
    StoredLineUp last = lineUps_.store->loadLast();
    const std::vector<std::string> notices = lineUps_.store->takeNotices();
    if (last.lineUp) {
        for (const std::string& warning : last.warnings) {
            session().log().warning(warning);
        }
        host_.loadOnFirstScreen(*last.lineUp, "the set-up of the last launch");
    }
    // A file found broken at launch is reported where the user looks: on the line-ups panel.
    for (const std::string& notice : notices) {
        host_.tell(notice);
    }
}

void CalculatorWindow::fitShape() {
    if (session().arrangement().arrange(shapeFor(width(), height()))) {
        view_->setLogicalSize(screenSize(session().arrangement().shape()));
        session().calculator().shapeChanged();
    }
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        closeInnermost(session().screen());
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool CalculatorWindow::focusNextPrevChild(bool next) {
    QWidget* target =
        nextInChain(focusChain(*renderer_->surface()), QApplication::focusWidget(), next);
    if (target == nullptr) {
        return false;
    }
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    scroll_->ensureWidgetVisible(target);
    return true;
}

void CalculatorWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitShape();
}

void CalculatorWindow::keyReleaseEvent(QKeyEvent* event) {
    // Space re-ranks the teams, unless it was typed into a text field.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() &&
        !isTextField(QApplication::focusWidget())) {
        session().keyboard().releaseSpace();
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    noteKeys(watched, event);
    // A tap anywhere outside the text field being edited ends its editing, as on a phone. The
    // tree says which field that is: after a list popped up over it, the field may no longer
    // hold the keyboard and still be in editing mode.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* target = static_cast<QWidget*>(watched);
        TextInput* editing = session().tree().focused();
        QWidget* field = editing != nullptr ? renderer_->widgetFor(*editing) : nullptr;
        if (field != nullptr && target->window() == this && target != field &&
            !field->isAncestorOf(target)) {
            if (field->hasFocus()) {
                field->clearFocus();
            } else {
                editing->requestEndEditing();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CalculatorWindow::noteKeys(QObject* watched, const QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate && watched == this) {
        frames_.releaseAllKeys();
        return;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->isAutoRepeat() || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this) {
        return;
    }
    if (event->type() == QEvent::KeyPress) {
        frames_.keyPressed(key->key());
    } else {
        frames_.keyReleased(key->key());
    }
}

}  // namespace kt
