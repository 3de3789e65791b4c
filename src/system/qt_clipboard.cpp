/*
 * Passes text between the program's UTF-8 strings and the QString that Qt's clipboard holds,
 * converting on each call.
 */
#include "system/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace kt {

void QtClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string QtClipboard::text() {
    return QGuiApplication::clipboard()->text().toStdString();
}

}  // namespace kt
