/*
 * Tests the changing of a meet's first or last date and the reshaping of its folder that follows.
 * A one-day meet keeps its folder files directly in the meet folder. A meet of several days keeps
 * them in dd-MM day folders, which are created, emptied, removed or merged back as the range
 * changes. The change functions take the meet path, the old first and last dates, the new first
 * and last dates, a callback that saves the dates, and the dialogs. Refused, failed or undone
 * changes return the old dates and leave the files where they were.
 */
#include "admin/day_reshape.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every test meet lies in June 2026, so day folders are named like "05-06".
QDate june(int day) {
    return QDate(2026, 6, day);
}

// A meet folder with its meet files and, in `where` (the meet folder or a day
// folder), the given folder files.
struct Meet {
    // The directory and everything in it are removed together with the Meet.
    QTemporaryDir dir;

    // Rapport.ini and utoverliste.csv are meet files that must stay in the meet folder through
    // every reshaping.
    Meet() {
        writeBytes(path("Rapport.ini"), cp1252("Stevne\r\n"));
        writeBytes(path("utoverliste.csv"), cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"));
    }
    QString path(const QString &relative) const { return dir.filePath(relative); }
    void day(const char *name) const { QDir(dir.path()).mkdir(QString::fromLatin1(name)); }
    // A folder file is a one-line file; the relative path decides whether it sits in the meet
    // folder or in a day folder.
    void folder(const QString &relative) const { writeBytes(path(relative), cp1252("Høyde\r\n")); }
    bool has(const QString &relative) const { return QFileInfo::exists(path(relative)); }
    // Records the dates saved; fails when `saveFails` holds a message.
    QList<QPair<QDate, QDate>> saved;
    QString saveFails;
    // Records every call, so a test can check that a refused change saved nothing and that a
    // successful one saved once.
    SaveDates save = [this](QDate first, QDate last) {
        saved << qMakePair(first, last);
        return saveFails.isEmpty() ? Status::success() : Status::failure(saveFails);
    };

    // Files and directories alike, sorted by name so that they compare against fixed lists.
    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
};

} // namespace

class TstDayReshape : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Going from 5–5 to 5–7 creates the three day folders and moves both files into the first day.
    // Nothing is shown, and the new range is saved once.
    void extendingAOneDayMeetMovesItsFoldersToTheFirstDay() {
        Meet meet;
        meet.folder("Høyde.txt");
        meet.folder("Kule.txt");
        ScriptedDialogs dialogs;
        const DateChange change =
            changeLastDate(meet.dir.path(), june(5), june(5), june(5), june(7), meet.save, dialogs);
        QVERIFY(change.done);
        QCOMPARE(change.first, june(5));
        QCOMPARE(change.last, june(7));
        QCOMPARE(meet.entries(),
                 QStringList({"05-06", "06-06", "07-06", "Rapport.ini", "utoverliste.csv"}));
        QVERIFY(meet.has("05-06/Høyde.txt"));
        QVERIFY(meet.has("05-06/Kule.txt"));
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(meet.saved, (QList<QPair<QDate, QDate>>{{june(5), june(7)}}));
    }

    // Going from 5–5 to 3–5 creates 03-06 and 04-06, while the existing file goes to 05-06, the
    // day it belonged to, not to the new first day.
    void startingEarlierCreatesTheNewDays() {
        Meet meet;
        meet.folder("Høyde.txt");
        ScriptedDialogs dialogs;
        const DateChange change = changeFirstDate(meet.dir.path(), june(5), june(5), june(3),
                                                  june(5), meet.save, dialogs);
        QVERIFY(change.done);
        QCOMPARE(change.first, june(3));
        QCOMPARE(meet.entries(),
                 QStringList({"03-06", "04-06", "05-06", "Rapport.ini", "utoverliste.csv"}));
        QVERIFY(meet.has("05-06/Høyde.txt"));
    }

    // 07-06 is empty and now out of range, so it goes. 06-06 stays although it is empty, because
    // it is still inside the range.
    void shrinkingRemovesEmptyDays() {
        Meet meet;
        for (const char *day : {"05-06", "06-06", "07-06"})
            meet.day(day);
        meet.folder("05-06/Høyde.txt");
        ScriptedDialogs dialogs;
        const DateChange change =
            changeLastDate(meet.dir.path(), june(5), june(7), june(5), june(6), meet.save, dialogs);
        QVERIFY(change.done);
        QCOMPARE(change.last, june(6));
        QVERIFY(!meet.has("07-06"));
        QVERIFY(meet.has("06-06"));
        QVERIFY(dialogs.shown.isEmpty());
    }

    void aDayHoldingFoldersStays_data() {
        QTest::addColumn<bool>("lastDate");
        QTest::newRow("last date") << true;
        QTest::newRow("first date") << false;
    }

    // The requested date would drop a day that holds a file, so the range stops at that day. The
    // result is still done, with one message naming the kept date as dd.MM.yyyy.
    void aDayHoldingFoldersStays() {
        QFETCH(bool, lastDate);
        Meet meet;
        for (const char *day : {"05-06", "06-06", "07-06"})
            meet.day(day);
        meet.folder(lastDate ? "07-06/Kule.txt" : "05-06/Kule.txt");
        ScriptedDialogs dialogs;
        const DateChange change = lastDate ? changeLastDate(meet.dir.path(), june(5), june(7),
                                                            june(5), june(5), meet.save, dialogs)
                                           : changeFirstDate(meet.dir.path(), june(5), june(7),
                                                             june(7), june(7), meet.save, dialogs);
        QVERIFY(change.done);
        const QDate kept = lastDate ? june(7) : june(5);
        QCOMPARE(lastDate ? change.last : change.first, kept);
        QCOMPARE(dialogs.texts(),
                 QStringList{QString("Kunne ikkje fjerne %1 då den datoen inneholt startmapper")
                                 .arg(kept.toString("dd.MM.yyyy"))});
        QVERIFY(meet.has(lastDate ? "07-06/Kule.txt" : "05-06/Kule.txt"));
    }

    // Shrinking to one day moves the files of 05-06 back to the meet folder and removes the day
    // folders.
    void becomingOneDayBringsTheFilesBack() {
        Meet meet;
        meet.day("05-06");
        meet.folder("05-06/Høyde.txt");
        // The 6 June folder is missing: it counts as empty.
        ScriptedDialogs dialogs;
        const DateChange change =
            changeLastDate(meet.dir.path(), june(5), june(6), june(5), june(5), meet.save, dialogs);
        QVERIFY(change.done);
        QCOMPARE(change.last, june(5));
        QCOMPARE(meet.entries(), QStringList({"Høyde.txt", "Rapport.ini", "utoverliste.csv"}));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The new first date, 9 June, is after the last, 7 June, so it is clamped to 7 June. The meet
    // becomes one day, and the file of 07-06 comes back to the meet folder.
    void aFirstDateAfterTheLastIsSetToTheLast() {
        Meet meet;
        for (const char *day : {"05-06", "06-06", "07-06"})
            meet.day(day);
        meet.folder("07-06/Høyde.txt");
        ScriptedDialogs dialogs;
        const DateChange change = changeFirstDate(meet.dir.path(), june(5), june(7), june(9),
                                                  june(7), meet.save, dialogs);
        QVERIFY(change.done);
        QCOMPARE(change.first, june(7));
        QCOMPARE(change.last, june(7));
        QCOMPARE(dialogs.texts(), QStringList{"\"Fra dato\" kan ikke starte etter \"til dato\", "
                                              "fradato er difor endret til 07.06.2026"});
        QCOMPARE(meet.entries(), QStringList({"Høyde.txt", "Rapport.ini", "utoverliste.csv"}));
    }

    // 2 June is before the first date, so the last date becomes 5 June. Both empty day folders are
    // removed, leaving only the meet files.
    void aLastDateBeforeTheFirstIsSetToTheFirst() {
        Meet meet;
        meet.day("05-06");
        meet.day("06-06");
        ScriptedDialogs dialogs;
        const DateChange change =
            changeLastDate(meet.dir.path(), june(5), june(6), june(5), june(2), meet.save, dialogs);
        QVERIFY(change.done);
        QCOMPARE(change.last, june(5));
        QCOMPARE(dialogs.texts(), QStringList{"\"Til dato\" kan ikke starte før \"fra dato\". "
                                              "\"Tildato\" er difor endret til 05.06.2026"});
        QCOMPARE(meet.entries(), QStringList({"Rapport.ini", "utoverliste.csv"}));
    }

    // Both rows exceed 31 days; the message quotes the requested range.
    void aMeetOfMoreThanAMonthIsRefused_data() {
        QTest::addColumn<bool>("lastDate");
        QTest::addColumn<QDate>("fra");
        QTest::addColumn<QDate>("til");
        QTest::addColumn<QString>("message");
        QTest::newRow("last date in year 9999")
            << true << june(5) << QDate(9999, 6, 5)
            << "Eit stevne kan ikkje vare meir enn 31 dagar (05.06.2026 til 05.06.9999).";
        QTest::newRow("first date a year back")
            << false << QDate(2025, 6, 5) << june(5)
            << "Eit stevne kan ikkje vare meir enn 31 dagar (05.06.2025 til 05.06.2026).";
    }

    // A refused range shows one message, saves nothing, moves nothing and returns the old dates.
    void aMeetOfMoreThanAMonthIsRefused() {
        QFETCH(bool, lastDate);
        QFETCH(QDate, fra);
        QFETCH(QDate, til);
        QFETCH(QString, message);
        Meet meet;
        meet.folder("Høyde.txt");
        ScriptedDialogs dialogs;
        const DateChange change =
            lastDate
                ? changeLastDate(meet.dir.path(), june(5), june(5), fra, til, meet.save, dialogs)
                : changeFirstDate(meet.dir.path(), june(5), june(5), fra, til, meet.save, dialogs);
        QVERIFY(!change.done);
        QCOMPARE(change.first, june(5));
        QCOMPARE(change.last, june(5));
        QCOMPARE(dialogs.texts(), QStringList{message});
        QVERIFY(meet.saved.isEmpty());
        QCOMPARE(meet.entries(), QStringList({"Høyde.txt", "Rapport.ini", "utoverliste.csv"}));
    }

    // The day folders and moves are undone when saving fails, and the save message is shown with
    // "Datoane er ikkje endra." on its own line.
    void aFailedSaveUndoesTheReshaping() {
        Meet meet;
        meet.folder("Høyde.txt");
        meet.saveFails = "Kunne ikkje skrive \"Rapport.ini\".";
        ScriptedDialogs dialogs;
        const DateChange change =
            changeLastDate(meet.dir.path(), june(5), june(5), june(5), june(6), meet.save, dialogs);
        QVERIFY(!change.done);
        QCOMPARE(change.last, june(5));
        QCOMPARE(dialogs.texts(),
                 QStringList{"Kunne ikkje skrive \"Rapport.ini\".\nDatoane er ikkje endra."});
        QCOMPARE(meet.entries(), QStringList({"Høyde.txt", "Rapport.ini", "utoverliste.csv"}));
    }

    // The move into 05-06 fails on Kule.txt. Høyde.txt is back in the meet folder, the stray file
    // keeps its bytes, no 06-06 is left behind and one error is shown.
    void aFailedMoveIsUndoneAndReported() {
        Meet meet;
        meet.folder("Høyde.txt");
        meet.folder("Kule.txt");
        // A stray day folder already holds a file of the same name.
        meet.day("05-06");
        writeBytes(meet.path("05-06/Kule.txt"), cp1252("annan\r\n"));
        ScriptedDialogs dialogs;
        const DateChange change =
            changeLastDate(meet.dir.path(), june(5), june(5), june(5), june(7), meet.save, dialogs);
        QVERIFY(!change.done);
        QCOMPARE(change.first, june(5));
        QCOMPARE(change.last, june(5));
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].kind, ScriptedDialogs::Error);
        QVERIFY(dialogs.shown[0].text.startsWith("Kunne ikkje flytte"));
        QVERIFY(dialogs.shown[0].text.endsWith("Datoane er ikkje endra."));
        QVERIFY(meet.has("Høyde.txt"));
        QVERIFY(meet.has("Kule.txt"));
        QVERIFY(!meet.has("05-06/Høyde.txt"));
        QCOMPARE(readBytes(meet.path("05-06/Kule.txt")), cp1252("annan\r\n"));
        QVERIFY(!meet.has("06-06"));
        QVERIFY(meet.saved.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstDayReshape)
#include "tst_day_reshape.moc"
