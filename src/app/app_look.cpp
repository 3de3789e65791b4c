#include "app/app_look.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

#include "app/theme.h"

namespace kt {

namespace {

// Fusion with lists that drop down under their box, a few entries high, rather than cover the
// screen around the chosen entry: 535 names are easier to scroll that way.
class LookStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ComboBox_Popup) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

}  // namespace

void applyLook(QApplication& app) {
    // One style on every desktop, so that the fields and lists match the painted controls.
    QApplication::setStyle(new LookStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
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
