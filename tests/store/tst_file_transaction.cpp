/*
 * Checks FileTransaction, which replaces several files in a meet folder as one change. It also
 * checks completeFileTransaction, which a later start runs to finish or undo a change that was cut
 * off. The test setups show the steps of a change. First each new content is written beside its
 * target with a ".ny" suffix. Then the marker Filskifte.merke is written, listing the targets
 * relative to the folder. Then the new files are moved into place, and last the marker is removed.
 * Recovery keeps the old contents while no marker exists and completes the change once it does.
 */
#include "store/file_transaction.h"
#include "tools/files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList entries(const QString &directory) {
    // Hidden entries are listed too, so any working file left behind would show up in the
    // comparisons.
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// A change of several files that was cut off at each of its steps, as the next
// start finds it: every file must then hold all old or all new contents.
class TstFileTransaction : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void replacesEveryFileAndLeavesNothingBehind() {
        QTemporaryDir meet;
        QDir(meet.path()).mkdir("05-06");
        writeBytes(meet.filePath("utoverliste.csv"), "gamal\r\n");
        writeBytes(meet.filePath("05-06/Kule.txt"), "gamal\r\n");
        FileTransaction change(meet.path());
        // add takes the lines of the new content. The read-back shows that commit writes each line
        // with a CRLF ending.
        change.add(meet.filePath("utoverliste.csv"), {"ny"});
        change.add(meet.filePath("05-06/Kule.txt"), {"ny"});
        QVERIFY(change.commit().ok());
        QCOMPARE(readBytes(meet.filePath("utoverliste.csv")), QByteArray("ny\r\n"));
        QCOMPARE(readBytes(meet.filePath("05-06/Kule.txt")), QByteArray("ny\r\n"));
        // After commit only the target files are left: no ".ny" files and no marker.
        QCOMPARE(entries(meet.path()), QStringList({"05-06", "utoverliste.csv"}));
        QCOMPARE(entries(meet.filePath("05-06")), QStringList({"Kule.txt"}));
    }

    void finishesOrRollsBackACutOffChange_data() {
        QTest::addColumn<QStringList>("waiting"); // new files written before the cut
        QTest::addColumn<bool>("marked");         // the marker was written
        QTest::addColumn<QStringList>("placed");  // new files already put in place
        QTest::addColumn<QByteArray>("expected"); // what every file holds afterwards
        const QStringList all{"utoverliste.csv", "Høyde.txt", "05-06/Kule.txt"};
        // With no marker, the ".ny" files are thrown away and every target keeps its old content,
        // however many were written.
        QTest::newRow("cut while writing the new files")
            << QStringList{"utoverliste.csv", "Høyde.txt"} << false << QStringList{}
            << QByteArray("gamal\r\n");
        QTest::newRow("cut before the marker")
            << all << false << QStringList{} << QByteArray("gamal\r\n");
        // Once the marker exists every target ends with the new content. This holds whether its
        // ".ny" file is still waiting or was already moved into place.
        QTest::newRow("cut after the marker")
            << all << true << QStringList{} << QByteArray("ny\r\n");
        QTest::newRow("cut while putting in place")
            << QStringList{"05-06/Kule.txt"} << true << QStringList{"utoverliste.csv", "Høyde.txt"}
            << QByteArray("ny\r\n");
        QTest::newRow("cut before the marker was removed")
            << QStringList{} << true << all << QByteArray("ny\r\n");
    }

    void finishesOrRollsBackACutOffChange() {
        QFETCH(QStringList, waiting);
        QFETCH(bool, marked);
        QFETCH(QStringList, placed);
        QFETCH(QByteArray, expected);
        QTemporaryDir meet;
        QDir(meet.path()).mkdir("05-06");
        const QStringList all{"utoverliste.csv", "Høyde.txt", "05-06/Kule.txt"};
        for (const QString &file : all)
            writeBytes(meet.filePath(file), placed.contains(file) ? "ny\r\n" : "gamal\r\n");
        for (const QString &file : waiting)
            writeBytes(meet.filePath(file + ".ny"), "ny\r\n");
        // Notat.ny is not named in the marker, so recovery must leave it alone. The expected
        // listing still contains it.
        writeBytes(meet.filePath("Notat.ny"), "ikkje vår\r\n");
        if (marked)
            writeBytes(meet.filePath("Filskifte.merke"),
                       cp1252("utoverliste.csv\r\nHøyde.txt\r\n05-06/Kule.txt\r\n"));
        QVERIFY(completeFileTransaction(meet.path()).ok());
        for (const QString &file : all)
            QCOMPARE(readBytes(meet.filePath(file)), expected);
        QCOMPARE(entries(meet.path()),
                 QStringList({"05-06", "Høyde.txt", "Notat.ny", "utoverliste.csv"}));
        QCOMPARE(entries(meet.filePath("05-06")), QStringList({"Kule.txt"}));
    }

    void neverReachesOutsideItsFolder() {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("meet");
        writeBytes(dir.filePath("ute.txt"), "gamal\r\n");
        writeBytes(dir.filePath("ute.txt.ny"), "ny\r\n");
        // The marker names a path that leads out of the meet folder. Recovery must leave that file
        // untouched but still remove the marker.
        writeBytes(dir.filePath("meet/Filskifte.merke"), "../ute.txt\r\n");
        QVERIFY(completeFileTransaction(dir.filePath("meet")).ok());
        QCOMPARE(readBytes(dir.filePath("ute.txt")), QByteArray("gamal\r\n"));
        QVERIFY(!QFileInfo::exists(dir.filePath("meet/Filskifte.merke")));
    }
};

QTEST_GUILESS_MAIN(TstFileTransaction)
#include "tst_file_transaction.moc"
