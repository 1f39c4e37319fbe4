/*
 * Checks that a meet import killed by a signal at any rename, then followed by a normal startup,
 * leaves either the old meet or the finished one, never a mix, and no stray entry in the year
 * folder. runChild starts the IMPORT_KILL_CHILD program on a program folder with a rename number
 * to die at and a name of an entry set, and reads back whether it crashed and how many renames it
 * made. The test first runs the child to the end on a copy to learn the rename count and the
 * finished meet. Then, for each rename n, it kills a fresh copy at n, runs Oppstart, and compares
 * snapshots.
 */
#include "admin/startup.h"
#include "store/meet_tree.h"
#include "store/text_file.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The program killed at every rename while an import puts a meet in place, then
// started again: the meet is the old one or the new one, whole, and nothing of the
// import's own is left behind.

namespace {

using Snapshot = QMap<QString, QByteArray>;

// Keys are the paths filesBelow returns, joined to the folder before reading, so two snapshots are
// equal only when the same files hold the same bytes.
Snapshot snapshot(const QString &folder) {
    Snapshot files;
    for (const QString &file : filesBelow(folder))
        files.insert(file, readBytes(QDir(folder).filePath(file)));
    return files;
}

struct Child {
    bool killed = false;
    int renames = 0;
};

// Callers pass killAt 0 where they expect a full run. A crash exit counts as killed, a normal exit
// with a nonzero code aborts the whole test with the child's error output, and a child still
// running after 60 seconds aborts it too.
Child runChild(const QString &progkat, int killAt, const char *entries) {
    QProcess child;
    child.start(QStringLiteral(IMPORT_KILL_CHILD),
                {progkat, QString::number(killAt), QString::fromLatin1(entries)});
    if (!child.waitForFinished(60000))
        qFatal("the importing child did not finish");
    Child out;
    out.killed = child.exitStatus() == QProcess::CrashExit;
    // The child prints its rename count on standard output; output that is not a number gives 0.
    out.renames = child.readAllStandardOutput().trimmed().toInt();
    if (!out.killed && child.exitCode() != 0)
        qFatal("the importing child failed: %s", child.readAllStandardError().constData());
    return out;
}

// QVERIFY in a void helper only returns from the helper, so a failed copy ends the test function
// through the failure it records.
void copyFolder(const QString &from, const QString &to) {
    QVERIFY(QDir().mkpath(to));
    for (const QString &file : filesBelow(from)) {
        QVERIFY(QDir().mkpath(QFileInfo(QDir(to).filePath(file)).path()));
        QVERIFY(QFile::copy(QDir(from).filePath(file), QDir(to).filePath(file)));
    }
}

// A meet of three days imported once, with marks typed in two folders.
void prepareOldMeet(const QString &progkat) {
    // Index 3 is the folder's settings line and index 4 its first athlete; section(0, 5) keeps the
    // first six fields and the rest is replaced by typed marks, so the later import must merge
    // rather than rebuild.
    QVERIFY(!runChild(progkat, 0, "first").killed);
    const QString meet = meetPath(progkat, 2026, QStringLiteral("Vårstevnet"));
    const QString hoyde = meet + "/05-06/Høyde G14.txt", kule = meet + "/06-06/Kule G14.txt";
    QStringList lines = readTextLines(hoyde).value;
    lines[3] = "Oppflytting=110,115";
    lines[4] = lines[4].section(u';', 0, 5) + ";1;115;110(o)115(o)120(xxx);";
    QVERIFY(writeTextLines(hoyde, lines).ok());
    lines = readTextLines(kule).value;
    lines[4] = lines[4].section(u';', 0, 5) + ";;8,10;(810)(x);";
    QVERIFY(writeTextLines(kule, lines).ok());
}

} // namespace

class TstImportKill : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void killedAtEveryRename_data();
    void killedAtEveryRename();
};

void TstImportKill::killedAtEveryRename_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("a new meet") << false;
    QTest::newRow("into a meet with marks") << true;
}

void TstImportKill::killedAtEveryRename() {
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString base = dir.filePath("grunn");
    if (existing)
        prepareOldMeet(base);
    const auto meetOf = [](const QString &progkat) {
        return meetPath(progkat, 2026, QStringLiteral("Vårstevnet"));
    };
    // For a new meet the old snapshot is empty, so a killed run may count as "old" only if it left
    // no meet files at all.
    const Snapshot old = existing ? snapshot(meetOf(base)) : Snapshot();
    const char *entries = existing ? "again" : "first";

    const QString whole = dir.filePath("heil");
    copyFolder(base, whole);
    const Child complete = runChild(whole, 0, entries);
    QVERIFY(!complete.killed);
    QVERIFY(complete.renames > 1);
    const Snapshot made = snapshot(meetOf(whole));
    // If the finished meet equalled the old one, the either-or check below would pass whatever the
    // kill left.
    QVERIFY(made != old);

    for (int n = 1; n <= complete.renames; ++n) {
        const QString progkat = dir.filePath(QStringLiteral("drept-%1").arg(n));
        // Each kill starts from an untouched copy of the base folder, so one interrupted run
        // cannot change what the next one starts from.
        copyFolder(base, progkat);
        QVERIFY2(runChild(progkat, n, entries).killed, qPrintable(QString::number(n)));
        MainState state;
        // Startup runs before the snapshot, so the state checked is what the program shows after
        // it has handled the half-done import.
        Oppstart(state, progkat, FixedClock(QDate(2026, 5, 1)));
        const Snapshot after = snapshot(meetOf(progkat));
        QVERIFY2(after == old || after == made,
                 qPrintable(QStringLiteral("killed at rename %1: %2")
                                .arg(n)
                                .arg(QStringList(after.keys()).join(u' '))));
        // A meet folder must exist after a kill only when one existed before or the import got
        // through; QDir::Hidden makes any leftover hidden entry of the import fail the comparison.
        const QStringList expected = existing || after == made
                                         ? QStringList{"Resultatliste", "Vårstevnet"}
                                         : QStringList{"Resultatliste"};
        QCOMPARE(QDir(progkat + "/2026")
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 expected);
    }
}

QTEST_GUILESS_MAIN(TstImportKill)
#include "tst_import_kill.moc"
