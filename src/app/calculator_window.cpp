#include "app/calculator_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "app/screen_view.h"
#include "app/tree_renderer.h"
#include "screen/lineup_entry.h"

namespace kt {

namespace {

bool isTextField(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

void printLogLine(bool warning, const std::string& line) {
    std::fprintf(stderr, "%s%s\n", warning ? "warning: " : "", line.c_str());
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
    // Diagnostics go to standard error; the settings' warnings were logged before there was a
    // place to print them.
    for (const std::string& warning : session().log().takeWarnings()) {
        printLogLine(true, warning);
    }
    host_.setLogSink(printLogLine);
    restoreLastSetUp();
    renderer_ = std::make_unique<TreeRenderer>(session().tree(), *view_, pictures_);
    // The panel's Load button sits on the screen being replaced: replace it once the click
    // is over.
    host_.onLoadRequested = [this] { QTimer::singleShot(0, this, [this] { host_.settle(); }); };
    host_.onReplacing = [this] {
        view_->setRenderer(nullptr);
        renderer_.reset();
        frames_.releaseSession();
    };
    host_.onReplaced = [this] { showNewScreen(); };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setRenderer(renderer_.get());
    setMinimumSize(static_cast<int>(kScreenSize.width / 2),
                   static_cast<int>(kScreenSize.height / 2));
    resize(static_cast<int>(kScreenSize.width), static_cast<int>(kScreenSize.height));

    qApp->installEventFilter(this);
    frames_.start();
}

CalculatorWindow::~CalculatorWindow() {
    qApp->removeEventFilter(this);
    frames_.stop();
    if (lineUps_.store != nullptr && lineUps_.keepSetUpAtExit) {
        const StoreResult kept = lineUps_.store->saveLast(lineUpOf(session().calculator()));
        if (!kept.ok) {
            printLogLine(true, "the set-up was not kept for the next launch: " + kept.message);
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
        // Nothing shows the first screen yet but the frame driver, which listens to it.
        frames_.releaseSession();
        host_.loadNow(*last.lineUp, "the set-up of the last launch");
        frames_.setSession(session());
    }
    // A file found broken at launch is reported where the user looks: on the line-ups panel.
    for (const std::string& notice : notices) {
        host_.tell(notice);
    }
}

void CalculatorWindow::showNewScreen() {
    renderer_ = std::make_unique<TreeRenderer>(session().tree(), *view_, pictures_);
    view_->setRenderer(renderer_.get());
    frames_.setSession(session());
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
    // A tap anywhere outside the text field being edited ends its editing, as on a phone.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* target = static_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        if (isTextField(focus) && target->window() == this && target != focus &&
            !focus->isAncestorOf(target)) {
            focus->clearFocus();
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
