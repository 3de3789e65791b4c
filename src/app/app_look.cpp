#include "app/app_look.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include "app/theme.h"

namespace kt {

void applyLook(QApplication& app) {
    // One style on every desktop, so that the fields and lists match the painted controls.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette;
    palette.setColor(QPalette::Window, theme::kBackground);
    palette.setColor(QPalette::WindowText, theme::kText);
    palette.setColor(QPalette::Base, theme::kField);
    palette.setColor(QPalette::AlternateBase, theme::kButton);
    palette.setColor(QPalette::Text, theme::kText);
    palette.setColor(QPalette::Button, theme::kButton);
    palette.setColor(QPalette::ButtonText, theme::kText);
    palette.setColor(QPalette::Highlight, theme::kAccent);
    palette.setColor(QPalette::HighlightedText, theme::kText);
    palette.setColor(QPalette::ToolTipBase, theme::kButton);
    palette.setColor(QPalette::ToolTipText, theme::kText);
    palette.setColor(QPalette::PlaceholderText, theme::kTextDim);
    app.setPalette(palette);
    // Widgets start in the screen's own text font: a default font of another size would be
    // loaded and laid out once for every field and list only to be replaced at once.
    QApplication::setFont(theme::textFont(QApplication::font(), 1.0));
}

}  // namespace kt
