#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "app/painted_views.h"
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

    // Hovering a caption shows what its value is, whether the element has a widget of its
    // own or its container paints it.
    void valueCaptionsHaveTooltips() {
        WindowFixture f;
        for (const char* name :
             {"playerABaseSpeedText", "playerACombatSpeedText", "playerASwiftSetCheck",
              "PlayerTowerCaption", "p2SmartRuneSpeedRequiremnt"}) {
            const Element& element = *f.tree().find(name);
            QString shown;
            if (QWidget* own = f.renderer().widgetFor(element)) {
                shown = own->toolTip();
            } else {
                QWidget* painter = f.renderer().painterOf(element);
                QVERIFY2(painter != nullptr, name);
                const QRect r = f.renderer().surfaceRect(element).translated(
                    -f.renderer().surfaceRect(*element.parent()).topLeft());
                QHelpEvent hover(QEvent::ToolTip, r.center(), painter->mapToGlobal(r.center()));
                QCoreApplication::sendEvent(painter, &hover);
                shown = QToolTip::text();
            }
            QVERIFY2(!shown.isEmpty(), name);
            QCOMPARE(shown, QString::fromStdString(element.hint()));
        }
    }
};

QTEST_MAIN(WindowFieldMarksTest)
#include "window_field_marks_test.moc"
