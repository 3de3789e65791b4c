// The reference for the window's start-up: an empty Qt Widgets window, shown until it has
// been painted once. With --one-label it also draws one line of text, which shows what the
// font database alone costs any window with text.
#include <QApplication>
#include <QPainter>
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

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    EmptyWindow window(argc > 1 && std::strcmp(argv[1], "--one-label") == 0);
    window.resize(540, 960);
    window.show();
    return QApplication::exec();
}
