#include <QLineEdit>
#include <QTest>

#include "model/lineup_text.h"
#include "screen/lineup_entry.h"
#include "support/memory_lineups.h"
#include "support/sample_lineups.h"
#include "window_fixture.h"

using kt::testing::artefactPath;
using kt::testing::WindowFixture;
using namespace kt;

// The saved line-ups panel as the user works it, and the set-up kept between launches.
class WindowLineUpsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void savingOverANameAsksInTheWindow() {
        test::MemoryLineUpStore store;
        // An empty line-up under the same name makes the save ask first, and differs from the
        // filled teams, so the later comparison fails if the old entry stays.
        store.save("Arena", LineUp{});
        test::MemoryClipboard clipboard;
        WindowFixture f({}, {&store, &clipboard, false, false});
        f.fillTeams();

        f.click("LineUpsButton");
        auto* name = f.widgetAs<QLineEdit>("LineUpNameInput");
        QVERIFY(name != nullptr);
        f.click(name);
        QTest::keyClicks(name, "Arena");
        f.click("LineUpSaveButton");
        QVERIFY(f.tree().find("LineUpConfirm")->shown());
        QVERIFY(f.widget("LineUpConfirmYesButton")->isVisible());
        QVERIFY(f.window().grab().save(artefactPath(QStringLiteral("screenshot-lineups.png"))));
        f.click("LineUpConfirmYesButton");
        QVERIFY(!f.tree().find("LineUpConfirm")->shown());
        // The store is compared only after Yes, when the question has gone and the entry should
        // hold the window's teams.
        QCOMPARE(store.load("Arena").lineUp, lineUpOf(f.session().calculator()));

        f.click("LineUpCopyButton");
        QCOMPARE(clipboard.content, lineUpToText(lineUpOf(f.session().calculator())));
    }

    // In either shape of the window: the new screen takes the window's shape, as the old one had.
    void loadingShowsTheNewScreen_data() {
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<int>("shape");
        QTest::newRow("portrait") << QSize(540, 960) << static_cast<int>(ScreenShape::Portrait);
        QTest::newRow("wide") << QSize(1280, 720) << static_cast<int>(ScreenShape::Wide);
    }
    void loadingShowsTheNewScreen() {
        QFETCH(QSize, windowSize);
        QFETCH(int, shape);
        test::MemoryLineUpStore store;
        store.save("sample", test::sampleLineUp());
        WindowFixture f({}, {&store, nullptr, false, false});
        f.window().resize(windowSize);
        f.click("LineUpsButton");
        QVERIFY(f.widget("LineUpLoadButton")->isVisible());
        QVERIFY(f.widget("LineUpCloseButton")->isVisible());
        f.click("LineUpLoadButton");
        f.settle();

        QCOMPARE(static_cast<int>(f.session().arrangement().shape()), shape);
        QCOMPARE(lineUpOf(f.session().calculator()), test::sampleLineUp());
        // The widgets show the new screen, and it takes taps.
        QVERIFY(!f.tree().find("LineUpPanel")->shown());
        auto* rune = f.widgetAs<QLineEdit>("playerARuneSpeedInput");
        QVERIFY(rune != nullptr && rune->isVisible());
        QCOMPARE(rune->text(), QStringLiteral("120"));
        f.click("HideArenaAndActivateRTAButton");
        QVERIFY(f.session().calculator().battle.RTA);
        f.frames(2);
    }

    void theLastSetUpComesBackAtTheNextLaunch() {
        test::MemoryLineUpStore store;
        {
            // The inner scope closes this window before `store.last` is read, as the set-up is
            // written at exit.
            WindowFixture first({}, {&store, nullptr, true, true});
            QCOMPARE(lineUpOf(first.session().calculator()), LineUp{});
            enterLineUp(first.session().calculator(), test::sampleLineUp());
        }
        QCOMPARE(store.last, test::sampleLineUp());

        // This window stays open to the end of the test, so its own exit cannot write over what
        // `fresh` leaves in the store.
        WindowFixture second({}, {&store, nullptr, true, true});
        QCOMPARE(lineUpOf(second.session().calculator()), test::sampleLineUp());
        QCOMPARE(second.widgetAs<QLineEdit>("playerARuneSpeedInput")->text(),
                 QStringLiteral("120"));

        // Started fresh, the window shows the start set-up but still keeps its set-up at exit.
        {
            // The store still holds the sample here, so an empty set-up shows that the last flag,
            // when false, keeps it from being restored.
            WindowFixture fresh({}, {&store, nullptr, true, false});
            QCOMPARE(lineUpOf(fresh.session().calculator()), LineUp{});
        }
        QCOMPARE(store.last, LineUp{});
    }

    void aBrokenFileFoundAtLaunchIsReportedInTheWindow() {
        const std::string notice =
            "The line-ups file lineups.json is not valid JSON. It was moved.";
        test::MemoryLineUpStore store;
        // The notice waits in the store before the window exists, and no click follows: the panel
        // has to open by itself at launch.
        store.notices.push_back(notice);
        WindowFixture f({}, {&store, nullptr, true, true});
        QVERIFY(f.widget("LineUpPanel")->isVisible());
        QCOMPARE(f.tree().findAs<Label>("LineUpMessage")->text(), notice);
    }
};

QTEST_MAIN(WindowLineUpsTest)
#include "window_lineups_test.moc"
