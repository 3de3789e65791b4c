#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <string_view>

#include "app/calculator_window.h"
#include "app/tree_renderer.h"

namespace kt::testing {

// A shown calculator window whose frames the test runs by hand.
struct WindowFixture {
    // `lineUps` gives the window a place to keep line-ups; by default it has none.
    explicit WindowFixture(SessionServices services = {}, WindowLineUps lineUps = {});
    ~WindowFixture();

    CalculatorWindow& window() { return *window_; }
    CalculatorSession& session() { return window_->session(); }
    ElementTree& tree() { return window_->session().tree(); }
    ScreenControls& controls() { return window_->session().screen().controls; }
    TreeRenderer& renderer() { return window_->renderer(); }

    // The widget of the element with that name (fails the test when there is none; a passive
    // element that its container paints has none).
    QWidget* widget(std::string_view name);
    template <class W>
    W* widgetAs(std::string_view name) {
        return qobject_cast<W*>(widget(name));
    }
    // The widget of an element that has no name of its own (a held button).
    QWidget* widget(const Element& element) { return renderer().widgetFor(element); }

    void frames(int count);
    // Lets Qt deliver what is pending (posted events, repaints).
    void settle();
    // Clicks the middle of a widget, as the user does.
    void click(QWidget* widget);
    // The element of that name: its own widget, or where its container paints it.
    void click(std::string_view name);
    // How an element looks on screen, from its own widget or its container's painting.
    QImage look(const Element& element);
    // Taps the window where the user would: the widget on top at that point takes it.
    void tap(QPoint windowPoint);

    // Starts a run and lets frames pass until the first turn is shown.
    void startRunToFirstTurn();
    // A team on both sides, so that the screen shows real numbers.
    void fillTeams();
    // Both teams filled, the window brought to that size, and two frames run so that the
    // screen stands as that size lays it out.
    void fillTeamsAt(QSize windowSize);
    // Both teams filled, and the speed scan panel open with what was seen of three enemies.
    void openScanWithSightings();

  private:
    std::unique_ptr<CalculatorWindow> window_;
};

// The two shapes a test runs in, as the rows of a "window" column: a phone held upright and
// a wide window of that size.
void addPhoneAndWideRows(QSize wide);

// Where test artefacts go: the build tree under ctest, else the working directory.
QString artefactPath(const QString& fileName);

}  // namespace kt::testing
