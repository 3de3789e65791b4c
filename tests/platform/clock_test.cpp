/*
 * Drives time and frames by hand, so nothing here waits on a real clock. Delayed calls are held by
 * method name and due time, and advancing the clock passes the due names to an invoker. The frame
 * loop runs its clients in two passes, and the log collects lines until they are taken.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "platform/frame_loop.h"
#include "platform/log.h"

namespace kt {
namespace {

TEST(Clock, RunsDueCallsInDueOrderAndKeepsLaterOnes) {
    std::vector<std::string> ran;
    Clock clock([&](const std::string& m) { ran.push_back(m); });
    clock.callLater("late", 0.5);
    // Both calls are due at 0.2, so their order shows that ties run in the order of scheduling.
    clock.callLater("first", 0.2);
    clock.callLater("second", 0.2);
    clock.advance(0.1);
    EXPECT_TRUE(ran.empty());
    // In double arithmetic 0.1 + 0.1 equals 0.2 exactly, so this also shows that a call due right
    // at the current time runs.
    clock.advance(0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    clock.advance(1);
    EXPECT_EQ(ran.back(), "late");
    EXPECT_EQ(clock.pending(), 0u);
}

TEST(Clock, CallsScheduledWhileRunningAreHonoured) {
    Clock clock;
    int runs = 0;
    // The runs fall at 0.1, 0.2 and 0.3 within one advance. If a new delay were counted from the
    // end of the advance, the second call would be due at 1.1 and runs would stop at 1.
    clock.setInvoker([&](const std::string&) {
        if (++runs < 3) {
            clock.callLater("again", 0.1);
        }
    });
    clock.callLater("again", 0.1);
    clock.advance(1);
    EXPECT_EQ(runs, 3);
}

TEST(Clock, TheSameMethodDueAtTheSameMomentIsCalledOnce) {
    std::vector<std::string> ran;
    Clock clock([&](const std::string& m) { ran.push_back(m); });
    for (int i = 0; i < 1000; ++i) {
        clock.callLater("close", 0.2);
        clock.callLater("other", 0.2);
    }
    clock.advance(0.1);
    clock.callLater("close", 0.1);  // due at the same moment as the first
    clock.callLater("close", 0.2);  // a later moment is a call of its own
    // The loop leaves one close and one other, both at 0.2, and the later close at about 0.3 is
    // the third.
    EXPECT_EQ(clock.pending(), 3u);
    clock.advance(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"close", "other", "close"}));
}

TEST(Clock, IgnoresNonsenseTimes) {
    Clock clock;
    clock.advance(-1);
    clock.advance(std::numeric_limits<double>::infinity());
    EXPECT_EQ(clock.now(), 0);
}

// Records its calls in a list shared between clients, which makes the order across clients
// visible. It holds references, so the list and the keyboard must outlive it.
struct Client : FrameClient {
    std::vector<std::string>& calls;
    const char* name;
    Keyboard& keyboard;
    Client(std::vector<std::string>& c, const char* n, Keyboard& k)
        : calls(c), name(n), keyboard(k) {}
    void update() override {
        calls.push_back(std::string(name) +
                        (keyboard.spaceReleasedThisFrame() ? " update space" : " update"));
    }
    void lateUpdate() override { calls.push_back(std::string(name) + " late"); }
};

TEST(FrameLoop, AllUpdatesThenAllLateUpdatesAndSpaceForOneFrame) {
    Keyboard keyboard;
    FrameLoop loop(keyboard);
    std::vector<std::string> calls;
    Client a(calls, "a", keyboard), b(calls, "b", keyboard);
    loop.add(a);
    loop.add(b);
    keyboard.releaseSpace();
    loop.runFrame();
    loop.runFrame();
    // Both clients see the key in the first frame, so reading it does not use it up; by the second
    // frame it is gone.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a update space", "b update space", "a late", "b late",
                                        "a update", "b update", "a late", "b late"}));
}

TEST(Log, KeepsPlainAndWarningLinesApartUntilTaken) {
    Log log;
    log.line("one ");
    log.warning("careful");
    log.line("two");
    EXPECT_EQ(log.takeLines(), (std::vector<std::string>{"one ", "two"}));
    EXPECT_EQ(log.takeWarnings(), (std::vector<std::string>{"careful"}));
    EXPECT_TRUE(log.takeLines().empty());
}

}  // namespace
}  // namespace kt
