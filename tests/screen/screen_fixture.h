/*
 * Gives each test its own started calculator session, with short ways to its model and its
 * controls. Both come from the same session, so what a test does to a control can be read back
 * through kt().
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "screen/calculator_session.h"

namespace kt::test {

// A started calculator screen, driven through its controls as a user would.
class ScreenTest : public ::testing::Test {
  protected:
    // The session is started here, so the body of a derived test can use the controls at once.
    explicit ScreenTest(SessionServices services = {})
        : session_(std::make_unique<CalculatorSession>(std::move(services))) {
        session_->start();
    }

    CalculatorSession& session() { return *session_; }
    KeltoTicks& kt() { return session_->calculator(); }
    ScreenControls& controls() { return session_->screen().controls; }
    SlotControls& row(SlotId id) { return controls().slot(id); }

    void setUnit(SlotId id, int monster, const std::string& rune, bool swift) {
        row(id).dropdown->setValue(monster);
        row(id).runeSpeedInput->setText(rune);
        row(id).swiftSetCheck->setOn(swift);
    }

    // Counts the runs of a bound handler while keeping it bound.
    static void countCalls(std::function<void()>& handler, int& calls) {
        // The capture copies the old handler before the assignment replaces it, so the wrapper
        // calls the original and not itself. The counter is held by reference and must outlive the
        // handler, which must already be bound.
        handler = [inner = handler, &calls] {
            ++calls;
            inner();
        };
    }
    static void countCalls(std::function<void(bool)>& handler, int& calls) {
        handler = [inner = handler, &calls](bool on) {
            ++calls;
            inner(on);
        };
    }

  private:
    std::unique_ptr<CalculatorSession> session_;
};

}  // namespace kt::test
