/*
 * Opens two windows on one folder, each through its own store object, and checks that saves made
 * in turn all survive. The stores are given nothing in common but the folder's path. Once both
 * windows have closed, a third store reads the names, line-ups and last set-up back from disk.
 */
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "screen/lineup_entry.h"
#include "system/lineup_file_store.h"
#include "window_fixture.h"

using kt::testing::WindowFixture;
using namespace kt;

// Two windows open at once on one line-ups file, as a user with two of them would have.
class WindowLineUpFileTest : public QObject {
    Q_OBJECT

    static void saveAs(WindowFixture& f, const QString& name) {
        f.click("LineUpsButton");
        auto* input = f.widgetAs<QLineEdit>("LineUpNameInput");
        // Typed keys are added to the text in the field, so a name left there would become part of
        // the new one.
        input->clear();
        f.click(input);
        QTest::keyClicks(input, name);
        f.click("LineUpSaveButton");
        f.click("LineUpCloseButton");
    }

  private Q_SLOTS:
    void twoWindowsSavingInTurnLoseNothing() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::string path = folder.path().toStdString();
        LineUpFileStore firstStore(path);
        LineUpFileStore secondStore(path);
        {
            // Only `first` gets filled, so the two windows save different line-ups. Locals are
            // destroyed in reverse order, so `second` closes before `first`.
            WindowFixture first({}, {&firstStore, nullptr, true, true});
            WindowFixture second({}, {&secondStore, nullptr, true, true});
            first.fillTeams();
            saveAs(first, "first");
            saveAs(second, "second");
            saveAs(first, "third");
            // "third" was saved by the other window after this one's own save, so the list has to
            // pick it up.
            second.click("LineUpsButton");
            const auto& names = second.tree().findAs<Dropdown>("LineUpList")->options();
            QCOMPARE(names.size(), std::size_t{3});
            QCOMPARE(names[2].text, std::string("third"));
        }

        QFile file(folder.filePath("lineups.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QJsonDocument::fromJson(file.readAll()).isObject());
        LineUpFileStore reader(path);
        QCOMPARE(reader.names(), (std::vector<std::string>{"first", "second", "third"}));
        QVERIFY(reader.load("first").lineUp != reader.load("second").lineUp);
        QCOMPARE(reader.load("first").lineUp, reader.load("third").lineUp);
        // Both windows kept their set-up at exit; the one closed last is the one kept.
        QCOMPARE(reader.loadLast().lineUp, reader.load("first").lineUp);
        QVERIFY(reader.takeNotices().empty());
    }
};

QTEST_MAIN(WindowLineUpFileTest)
#include "window_lineup_file_test.moc"
