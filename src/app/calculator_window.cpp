#include "app/calculator_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/diagnostics_log.h"
#include "app/screen_view.h"
#include "app/tree_renderer.h"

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

CalculatorWindow::CalculatorWindow(SessionServices services, QWidget* parent)
    : QWidget(parent),
      session_(withBrowser(std::move(services), browser_)),
      view_(new ScreenView(kScreenSize, this)),
      frames_(session_, this) {
    setWindowTitle(QStringLiteral("Kelto Ticks"));
    // Diagnostics go to their logging category; the settings' warnings were logged before there
    // was a place to send them.
    for (const std::string& warning : session_.log().takeWarnings()) {
        writeDiagnostic(true, warning);
    }
    session_.log().setSink(writeDiagnostic);
    session_.start();
    renderer_ = std::make_unique<TreeRenderer>(session_.tree(), *view_, pictures_);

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
    renderer_.reset();
}

void CalculatorWindow::keyReleaseEvent(QKeyEvent* event) {
    // Space re-ranks the teams, unless it was typed into a text field.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() &&
        !isTextField(QApplication::focusWidget())) {
        session_.keyboard().releaseSpace();
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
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

}  // namespace kt
