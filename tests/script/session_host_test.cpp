#include "screen/session_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "script/dump.h"
#include "support/memory_lineups.h"
#include "support/sample_lineups.h"

namespace kt {
namespace {

// What the script driver dumps of a screen, its log left out: the battle, the analysis, every
// named control and the strip.
nlohmann::json state(SessionHost& host) {
    CalculatorSession& s = host.session();
    nlohmann::json dump = nlohmann::json::parse(dumpState(s.calculator(), s.tree(), {}, 0, {}, {}));
    dump.erase("log");
    return dump;
}

struct Host {
    test::MemoryLineUpStore store;
    test::MemoryClipboard clipboard;
    SessionHost host{{}, &store, &clipboard};
    ScreenControls& c() { return host.session().screen().controls; }
    KeltoTicks& kt() { return host.session().calculator(); }
    Element& named(const std::string& name) { return *host.session().tree().find(name); }
};

struct DoneBefore {
    const char* name;
    std::function<void(Host&)> act;
};

void PrintTo(const DoneBefore& c, std::ostream* os) {
    *os << c.name;
}

void typeTwinTeams(Host& h) {
    for (SlotId id : kAllSlots) {
        h.c().slot(id).dropdown->setValue(100);
        h.c().slot(id).runeSpeedInput->setText("40");
    }
}

class LoadOverAUsedScreen : public ::testing::TestWithParam<DoneBefore> {};

// Whatever was done on the screen before, a loaded line-up leaves it as a fresh screen with the
// same line-up loaded, at once and after the next frame, and the screen is the same one.
TEST_P(LoadOverAUsedScreen, LeavesTheSameScreenAsAFreshOne) {
    Host used;
    used.host.session().frame();
    GetParam().act(used);
    CalculatorSession* const session = &used.host.session();
    Element* const selector = used.c().slot(SlotId::PA).dropdown;
    used.host.loadNow(test::sampleLineUp(), "the sample");

    Host fresh;
    fresh.host.loadNow(test::sampleLineUp(), "the sample");
    EXPECT_EQ(&used.host.session(), session);
    EXPECT_EQ(&used.named("dropdownPlayerA"), selector);
    EXPECT_EQ(used.host.session().clock().pending(), 0u);
    EXPECT_EQ(state(used.host), state(fresh.host));
    used.host.session().frame();
    fresh.host.session().frame();
    EXPECT_EQ(state(used.host), state(fresh.host));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadOverAUsedScreen,
    ::testing::Values(
        DoneBefore{"nothing", [](Host&) {}},
        DoneBefore{"a run with effects, then restarted",
                   [](Host& h) {
                       typeTwinTeams(h);
                       h.c().startButton->click();
                       for (int i = 0; i < 30; ++i) {
                           h.host.session().frame();
                       }
                       h.c().slot(SlotId::PA).buffToggle->setOn(true);
                       h.c().addTurnButton->click();
                       h.c().restartButton->click();
                   }},
        DoneBefore{"a run still going",
                   [](Host& h) {
                       typeTwinTeams(h);
                       h.c().startButton->click();
                       for (int i = 0; i < 30; ++i) {
                           h.host.session().frame();
                       }
                       h.c().addTickButton->click();
                   }},
        DoneBefore{"a search open with a name typed, closing later",
                   [](Host& h) {
                       h.c().slot(SlotId::EPB).searchButton->click();
                       h.c().slot(SlotId::EPB).searchBox->setText("Chi");
                       // Left, the box closes after a pause: a delayed call waits.
                       h.c().slot(SlotId::EPB).searchBox->requestEndEditing();
                       h.host.session().frame();
                       ASSERT_GT(h.host.session().clock().pending(), 0u);
                   }},
        DoneBefore{"a unit picked for a slot switch",
                   [](Host& h) {
                       typeTwinTeams(h);
                       h.c().slot(SlotId::PB).switchSelector->setOn(true);
                   }},
        DoneBefore{"the tune and strip options changed",
                   [](Host& h) {
                       h.c().tune.opponentToggle->setOn(true);
                       TimelineStripControls& strip = h.c().timeline;
                       strip.length->setValue(0);
                       strip.playSkills->setOn(false);
                       strip.lanesView->setOn(true);
                   }},
        DoneBefore{
            "the scan panel filled in",
            [](Host& h) {
                dynamic_cast<TextInput&>(h.named("enemyPlayerAScanSeenInput")).setText("40x");
                dynamic_cast<Toggle&>(h.named("enemyPlayerBScanMovedFirstToggle")).setOn(true);
            }},
        DoneBefore{"the line-ups panel asking a question",
                   [](Host& h) {
                       h.store.save("team", LineUp{});
                       dynamic_cast<Button&>(h.named("LineUpsButton")).click();
                       dynamic_cast<TextInput&>(h.named("LineUpNameInput")).setText("team");
                       dynamic_cast<Button&>(h.named("LineUpSaveButton")).click();
                   }},
        DoneBefore{"the help and the advanced settings open",
                   [](Host& h) {
                       dynamic_cast<Button&>(h.named("InfoPageMainFunctionButton")).click();
                       dynamic_cast<Button&>(h.named("InfoPageTickButton")).click();
                       h.c().hideAdvancedButton->click();
                   }},
        DoneBefore{"a field being edited and a key release not yet seen", [](Host& h) {
                       h.c().slot(SlotId::PC).runeSpeedInput->startEditing();
                       h.host.session().keyboard().releaseSpace();
                   }}));

}  // namespace
}  // namespace kt
