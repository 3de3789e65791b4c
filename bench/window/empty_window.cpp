// The references for the window's start-up, each shown until it has been painted once: an
// empty Qt Widgets window; with --one-label one that draws one line of text, which shows what
// the font database alone costs any window with text; with --floor a window of 129 plain
// widgets (the calculator screen's count when it was measured first, kept fixed), the floor for
// what the screen holds. With --keys it is the floor window waiting for keys, for
// bench/window_keys.sh: its first line field holds the keyboard and every edit rewrites all 79
// labels, as many as the calculator's screen has text; it runs until it is killed.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

class EmptyWindow : public QWidget {
  public:
    EmptyWindow(bool oneLabel, bool stay) : oneLabel_(oneLabel), reported_(stay) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        if (oneLabel_) {
            QPainter(this).drawText(rect(), Qt::AlignCenter, QStringLiteral("Kelto Ticks"));
        }
        if (reported_) {
            return;
        }
        reported_ = true;
        // Queued: it runs once this paint has reached the window.
        QTimer::singleShot(0, this, [] {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }

  private:
    bool oneLabel_;
    bool reported_;
};

// The screen's mix of widgets when the floor was set: with the window, 129 in all.
constexpr int kLabels = 79;
constexpr int kButtons = 31;
constexpr int kDropdowns = 10;
constexpr int kLines = 8;

// The floor's labels, then its line fields.
void addFloorWidgets(QWidget& window) {
    constexpr int kColumns = 4;
    int placed = 0;
    const auto place = [&](QWidget* w) {
        w->setGeometry(8 + (placed % kColumns) * 132, 8 + (placed / kColumns) * 28, 124, 24);
        ++placed;
    };
    for (int i = 0; i < kLabels; ++i) {
        place(new QLabel(QStringLiteral("Label %1").arg(i), &window));
    }
    for (int i = 0; i < kButtons; ++i) {
        place(new QPushButton(QStringLiteral("Button %1").arg(i), &window));
    }
    for (int i = 0; i < kDropdowns; ++i) {
        auto* box = new QComboBox(&window);
        box->addItems({QStringLiteral("One"), QStringLiteral("Two")});
        place(box);
    }
    for (int i = 0; i < kLines; ++i) {
        place(new QLineEdit(QStringLiteral("100"), &window));
    }
}

// Every edit of the first line field rewrites every label.
QLineEdit* answerKeys(QWidget& window) {
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    auto* field = window.findChild<QLineEdit*>();
    QObject::connect(field, &QLineEdit::textChanged, &window, [labels](const QString& text) {
        for (qsizetype i = 0; i < labels.size(); ++i) {
            labels[i]->setText(QStringLiteral("%1 / %2").arg(text).arg(i));
        }
    });
    return field;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "";
    const bool keys = std::strcmp(mode, "--keys") == 0;
    EmptyWindow window(std::strcmp(mode, "--one-label") == 0, keys);
    QLineEdit* field = nullptr;
    if (keys || std::strcmp(mode, "--floor") == 0) {
        addFloorWidgets(window);
    }
    if (keys) {
        // A blinking caret would repaint in the middle of a measurement.
        QApplication::setCursorFlashTime(0);
        field = answerKeys(window);
    }
    window.resize(540, 960);
    window.show();
    if (field != nullptr) {
        window.activateWindow();
        field->setFocus();
    }
    return QApplication::exec();
}
