#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "window_fixture.h"

using kt::testing::WindowFixture;
using namespace kt;

namespace {

// Whether the widget's painted left edge carries the invalid outline's red.
bool outlined(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    const QColor edge = image.pixelColor(1, image.height() / 2);
    return edge.red() > 200 && edge.green() < 120 && edge.blue() < 120;
}

}  // namespace

// A number field whose text is not used shows it with an outline and a tooltip; the mark goes
// when the text becomes valid again. Captions tell on hover what their value is.
class WindowFieldMarksTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void junkIsMarkedUntilTheTextIsValid() {
        WindowFixture f;
        SlotControls& pb = f.controls().slot(SlotId::PB);
        auto* field = qobject_cast<QLineEdit*>(f.widget(*pb.runeSpeedInput));
        const QString hint = field->toolTip();
        QVERIFY(!hint.isEmpty());
        QVERIFY(!outlined(field));

        f.click(field);
        QTest::keyClicks(field, "12.");
        f.settle();
        QVERIFY(pb.runeSpeedInput->invalid());
        QVERIFY(field->toolTip().contains(QStringLiteral("last valid value still counts")));
        QVERIFY(outlined(field));
        f.window().grab().save(kt::testing::artefactPath(QStringLiteral("invalid-field.png")));
        QCOMPARE(f.session().calculator().slot(SlotId::PB).runeSpeed, 12.0f);

        QTest::keyClick(field, Qt::Key_Backspace);
        f.settle();
        QVERIFY(!pb.runeSpeedInput->invalid());
        QCOMPARE(field->toolTip(), hint);
        QVERIFY(!outlined(field));
    }

    void valueCaptionsHaveTooltips() {
        WindowFixture f;
        for (const char* name :
             {"playerABaseSpeedText", "playerACombatSpeedText", "playerASwiftSetCheck",
              "PlayerTowerCaption", "p2SmartRuneSpeedRequiremnt"}) {
            QWidget* widget = f.widget(name);
            QVERIFY2(widget != nullptr && !widget->toolTip().isEmpty(), name);
        }
    }
};

QTEST_MAIN(WindowFieldMarksTest)
#include "window_field_marks_test.moc"
