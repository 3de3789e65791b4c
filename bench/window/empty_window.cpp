// The references for the window's start-up, each shown until it has been painted once: an
// empty Qt Widgets window; with --one-label one that draws one line of text, which shows what
// the font database alone costs any window with text; with --floor a window of 129 plain
// widgets (the calculator screen's count when it was measured first, kept fixed), the floor for
// what the screen holds.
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
    explicit EmptyWindow(bool oneLabel) : oneLabel_(oneLabel) {}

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
    bool reported_ = false;
};

// The screen's mix of widgets when the floor was set: with the window, 129 in all.
constexpr int kLabels = 79;
constexpr int kButtons = 31;
constexpr int kDropdowns = 10;
constexpr int kLines = 8;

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

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "";
    EmptyWindow window(std::strcmp(mode, "--one-label") == 0);
    if (std::strcmp(mode, "--floor") == 0) {
        addFloorWidgets(window);
    }
    window.resize(540, 960);
    window.show();
    return QApplication::exec();
}
