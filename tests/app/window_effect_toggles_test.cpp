#include <QTest>

#include "simulation/battle_effects.h"
#include "window_fixture.h"

using kt::testing::addPhoneAndWideRows;
using kt::testing::WindowFixture;
using namespace kt;

namespace {

// The middle of a toggle's left end, where its fill shows and its caption does not.
QColor fillOf(QWidget* toggle) {
    const QImage look = toggle->grab().toImage();
    return look.pixelColor(look.width() / 10, look.height() / 2);
}

}  // namespace

// An effect toggle that cannot act now is greyed, says why, and takes no tap; it is available
// again as soon as it can act.
class WindowEffectTogglesTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void aToggleThatCannotActIsGreyedUntilItCan_data() { addPhoneAndWideRows(QSize(1080, 556)); }
    void aToggleThatCannotActIsGreyedUntilItCan() {
        QFETCH(QSize, window);
        WindowFixture f;
        f.fillTeamsAt(window);
        f.startRunToFirstTurn();
        f.click(f.widget(*f.controls().hideAdvancedButton));
        KeltoTicks& kt = f.session().calculator();

        // During a turn of one side, that side's own units cannot be purged.
        const Side acting = kt.side(Side::Player).turn ? Side::Player : Side::Enemy;
        const SlotId own = slotsOf(acting)[1];
        const SlotId other = slotsOf(otherSide(acting))[1];
        Toggle& ownPurge = *f.controls().slot(own).purgeToggle;
        Toggle& otherPurge = *f.controls().slot(other).purgeToggle;
        QWidget* greyed = f.widget(ownPurge);
        QWidget* available = f.widget(otherPurge);
        QVERIFY(!greyed->isEnabled());
        QVERIFY(available->isEnabled());
        // The greyed one says why; the other says what it does.
        QVERIFY(greyed->toolTip().startsWith("Not now"));
        QVERIFY(available->toolTip().startsWith("Cut this unit"));
        QVERIFY(fillOf(greyed) != fillOf(available));

        const Battle before = kt.battle;
        f.click(greyed);
        QVERIFY(!ownPurge.on());
        QVERIFY(kt.battle == before);
        f.click(available);
        QVERIFY(otherPurge.on());
        QVERIFY(kt.battle.slot(other).purge);

        // Turns go by until the other side acts: then the same toggle can act, and does.
        for (int turn = 0; turn < 20 && kt.side(acting).turn; ++turn) {
            f.click(f.widget(*f.controls().addTurnButton));
        }
        QVERIFY(!kt.side(acting).turn);
        QCOMPARE(greyed->isEnabled(), switchCanAct(kt.battle, own, EffectToggle::Purge));
        QVERIFY(greyed->isEnabled());
        QVERIFY(greyed->toolTip().startsWith("Cut this unit"));
        f.click(greyed);
        QVERIFY(ownPurge.on());
        QVERIFY(kt.battle.slot(own).purge);
    }
};

QTEST_MAIN(WindowEffectTogglesTest)
#include "window_effect_toggles_test.moc"
