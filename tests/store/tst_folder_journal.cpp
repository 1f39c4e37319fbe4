/*
 * Tests the per-station change journal that folder saves write beside each folder file. The
 * fixture installs its own FolderJournal through setFolderJournal for its lifetime, so every
 * Lagre_mappe call in a test writes to that test's journal. The tests cover one entry per line and
 * parsing that skips cut or altered lines. They also cover what each save notes, the journal being
 * written before the file, history kept through rename and deletion, station names in journal
 * paths, and merging another station's copy. sameAsFile checks that replaying the journal gives
 * what the folder file holds.
 */
#include "admin/folder_maintenance.h"
#include "reports/journal_view.h"
#include "store/folder_file.h"
#include "store/folder_journal.h"
#include "store/journal_hook.h"
#include "store/text_file.h"
#include "tools/fakes.h"
#include "tools/files.h"
#include "tools/journal_check.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The text holds semicolons, backslashes, a line break and non-ASCII letters, and the time has
// milliseconds, so a round trip through journalLine checks the escaping and the time precision.
JournalEntry tricky() {
    return {QDateTime(QDate(2026, 6, 13), QTime(18, 4, 5, 120)),
            QStringLiteral("PC 2; bak\\scena"),
            QStringLiteral("Høyde J-13"),
            QStringLiteral("14"),
            QStringLiteral("Åse Ødegård"),
            QStringLiteral("Hopp"),
            QStringLiteral("145"),
            QStringLiteral("145(o)150(x"),
            QStringLiteral("145(o)150(xo)\nlinje;to\\;"),
            JournalHow::correction};
}

// The first name is "Kari" plus the start number, so each athlete gets a different name; lister is
// the attempt field and resultat the result.
TDeltakar athlete(const QString &nr, const QString &lister, const QString &resultat = {}) {
    return TDeltakar::fromFields({nr, QStringLiteral("Kari%1").arg(nr), "Nordmann", "IL Krim",
                                  "2013", "J-13", "", resultat, lister, ""});
}

// Each test gets its own temporary folder, fixed clock and journal, so tests cannot see each
// other's entries.
struct Meet {
    QTemporaryDir dir;
    FixedClock clock{QDate(2026, 6, 13)};
    // Members initialise in declaration order, so clock must stay declared before journal, which
    // is built from it.
    FolderJournal journal{QStringLiteral("PC-1"), clock};
    // The base name without ".txt" is what entries carry as their folder, as the checks on "Høyde
    // J13" show.
    QString file = dir.filePath(QStringLiteral("Høyde J13.txt"));
    FolderHeader header{"Høyde", "", HoydeKort, "120,125 +5", false, 0, 6, 0};

    // The journal is installed while the fixture lives and cleared in the destructor, so no save
    // after the test reaches a destroyed journal.
    Meet() { setFolderJournal(&journal); }
    ~Meet() { setFolderJournal(nullptr); }

    Status save(const QList<TDeltakar> &athletes) { return Lagre_mappe({header, athletes}, file); }
    // Only the entries of the journal file are returned; the read status is dropped.
    QList<JournalEntry> entries() const {
        return readJournal(journal.journalPath(dir.path())).value.entries;
    }
    void sameAsFile() const {
        const JournalAndFile both = journalAndFile(file, journal.journalPath(dir.path()));
        QCOMPARE(both.replayed, both.file);
    }
};

} // namespace

class TstFolderJournal : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void anEntryReadsBackWithItsSeparatorsAndLetters() {
        // The embedded newline in tricky() must be escaped, leaving exactly one line break, at the
        // end.
        const QByteArray line = journalLine(tricky());
        QVERIFY(line.endsWith("\r\n"));
        QCOMPARE(line.count('\n'), 1);
        // Two copies after the heading must both parse undamaged and equal the entry they came
        // from.
        const JournalContents read = parseJournal(journalHeading() + line + line);
        QCOMPARE(read.damagedLines, 0);
        QCOMPARE(read.entries.size(), 2);
        QCOMPARE(read.entries[0], tricky());
        // Comparing milliseconds since the epoch checks that the 120 ms of the time survive the
        // round trip.
        QCOMPARE(read.entries[0].time.toMSecsSinceEpoch(), tricky().time.toMSecsSinceEpoch());
    }

    // A journal cut off at any byte reads its whole lines and nothing of the cut one.
    void aLineCutAnywhereIsNotRead() {
        const QByteArray whole = journalHeading() + journalLine(tricky());
        JournalEntry second = tricky();
        second.newValue = QStringLiteral("145(o)150(xxo)");
        const QByteArray line = journalLine(second);
        // Cut 0 adds nothing, so there is one entry and no damage. The full length gives two
        // entries. Any cut in between gives one damaged line, and the first entry is still the
        // last one read.
        for (qsizetype cut = 0; cut <= line.size(); ++cut) {
            const JournalContents read = parseJournal(whole + line.first(cut));
            const bool all = cut == line.size();
            QCOMPARE(read.entries.size(), all ? 2 : 1);
            QCOMPARE(read.damagedLines, cut == 0 || all ? 0 : 1);
            QCOMPARE(read.entries.last(), all ? second : tricky());
        }
    }

    void aChangedByteIsNotRead() {
        QByteArray bytes = journalLine(tricky());
        // The first "145(o)150(x" begins the old value; offset 4 is the 'o' of "(o)", which
        // becomes 'x'. The line still looks whole, so only a check over its contents can refuse
        // it, while the intact second line is read.
        bytes[bytes.indexOf("145(o)150(x") + 4] = 'x';
        const JournalContents read = parseJournal(bytes + journalLine(tricky()));
        QCOMPARE(read.entries.size(), 1);
        QCOMPARE(read.damagedLines, 1);
    }

    // The next entry after a line cut off by a crash starts on a line of its own.
    void anEntryAfterACutLineStandsOnItsOwn() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Endringslogg-PC.logg"));
        // Appending to a file that does not exist yet creates it, and the heading comes first, as
        // the check for '#' shows.
        QVERIFY(appendToJournal(path, journalLine(tricky())).ok());
        const QByteArray whole = readBytes(path);
        QVERIFY(whole.startsWith('#'));
        // The first 30 bytes of another line, without their line break, stand for a write cut off
        // by a crash.
        writeBytes(path, whole + journalLine(tricky()).first(30));
        // The append must start on a new line, so the new entry is read whole and only the cut one
        // is damaged.
        QVERIFY(appendToJournal(path, journalLine(tricky())).ok());
        const JournalContents read = parseJournal(readBytes(path));
        QCOMPARE(read.entries.size(), 2);
        QCOMPARE(read.damagedLines, 1);
    }

    // Each value that changes gets one entry with its athlete, where and how.
    void everyChangedValueHasAnEntry() {
        Meet m;
        // The first save of two athletes notes all six values of each, even empty ones.
        QVERIFY(m.save({athlete("1", ""), athlete("2", "")}).ok());
        QCOMPARE(m.entries().size(), 12); // the six values of each athlete
        // Without a JournalCause the entry is noted as "tast" (e[0]).
        QVERIFY(m.save({athlete("1", "120(o)"), athlete("2", "")}).ok());
        {
            // The cause holds only inside this block: the save in it gives e[1] and e[2] as
            // "korrigering", and the next save is back to "tast".
            const JournalCause cause(JournalHow::correction);
            QVERIFY(m.save({athlete("1", "120(x)125(o)"), athlete("2", "120(o)")}).ok());
        }
        // Only the result changes here, so e[3] is a "Resultat" entry with an empty where.
        QVERIFY(m.save({athlete("1", "120(x)125(o)", "125"), athlete("2", "120(o)")}).ok());
        // The first 12 entries are those of the first save.
        const QList<JournalEntry> e = m.entries().mid(12);
        QCOMPARE(e.size(), 4);
        const auto at = [](const JournalEntry &x) {
            return QStringList{x.startNumber, x.name, x.field,   x.where, x.oldValue,
                               x.newValue,    x.how,  x.station, x.folder};
        };
        // The name joins first and last name, the station is the one given to FolderJournal, and
        // the folder is the file's base name.
        QCOMPARE(at(e[0]), (QStringList{"1", "Kari1 Nordmann", "Hopp", "120", "", "120(o)", "tast",
                                        "PC-1", "Høyde J13"}));
        QCOMPARE(at(e[1]), (QStringList{"1", "Kari1 Nordmann", "Hopp", "120", "120(o)",
                                        "120(x)125(o)", "korrigering", "PC-1", "Høyde J13"}));
        QCOMPARE(at(e[2]).mid(2, 5), (QStringList{"Hopp", "120", "", "120(o)", "korrigering"}));
        QCOMPARE(at(e[3]).mid(2, 5), (QStringList{"Resultat", "", "", "125", "tast"}));
        // The entry time comes from the fixed clock, not from the system.
        QCOMPARE(e[3].time, m.clock.time);
        m.sameAsFile();
        // A save identical to the last one adds nothing: 12 + 4 = 16 entries still.
        QVERIFY(m.save({athlete("1", "120(x)125(o)", "125"), athlete("2", "120(o)")}).ok());
        QCOMPARE(m.entries().size(), 16); // nothing changed, nothing noted
    }

    // A save whose entries were written but whose file was never renamed, and a file
    // copied in by hand: the next save notes what the file holds first.
    void whatTheFileHoldsBesideTheJournalIsNotedFirst() {
        Meet m;
        QVERIFY(m.save({athlete("1", "120(o)")}).ok());
        // noteSave notes a state with 125(o) without writing the file, which still holds 120(o),
        // as after a save whose file was never renamed.
        QVERIFY(
            m.journal.noteSave(m.file, {m.header, {athlete("1", "120(o)125(o)")}}, "tast").ok());
        // Moving the clock on gives the next save's entries a later time than those noteSave
        // wrote.
        m.clock.time = m.clock.time.addSecs(5);
        QVERIFY(m.save({athlete("1", "120(o)125(x)")}).ok());
        QList<JournalEntry> e = m.entries();
        // Before its own change, the next save notes with JournalHow::file the 120(o) the file
        // holds, since the journal last said 120(o)125(o).
        QCOMPARE(e[e.size() - 2].how, JournalHow::file);
        QCOMPARE(e[e.size() - 2].newValue, QString("120(o)"));
        QCOMPARE(e.last().newValue, QString("120(o)125(x)"));
        m.sameAsFile();

        // The file is rewritten by hand with athlete 3 only, so athlete 1 is gone from it without
        // any entry.
        QVERIFY(writeTextLines(m.file,
                               folderHeaderLines(m.header) + QStringList{athlete("3", "").toLine()})
                    .ok());
        QVERIFY(m.save({athlete("3", "120(-)")}).ok());
        m.sameAsFile();
        e = m.entries();
        // The missing athlete 1 is noted as a file entry with an empty new value.
        QVERIFY(std::any_of(e.begin(), e.end(), [](const JournalEntry &x) {
            return x.how == JournalHow::file && x.startNumber == "1" && x.newValue.isEmpty();
        }));

        // A new journal object (the program started again) knows the folder from its file.
        FolderJournal again(QStringLiteral("PC-1"), m.clock);
        setFolderJournal(&again);
        QVERIFY(m.save({athlete("3", "120(-)125(o)")}).ok());
        QCOMPARE(m.entries().last().oldValue, QString("120(-)"));
        QCOMPARE(m.entries().last().how, JournalHow::key);
        m.sameAsFile();
    }

    // Running folders name the values inside the attempt field.
    void aRunningFolderNamesTheValueThatChanged() {
        Meet m;
        m.header = FolderHeader{"60 meter", "", LopsKort, "", false, 1, 6, 1};
        // 18 empty slots joined by '/' form the attempt field: slot 0 holds the heat, slot 1 the
        // lane and slot 2 the time.
        QStringList values(18);
        values[0] = "1. heat";
        values[1] = "2";
        TDeltakar a = athlete("7", values.join(u'/'));
        QVERIFY(m.save({a}).ok());
        values[2] = "8.91";
        a.Lister = values.join(u'/');
        QVERIFY(m.save({a}).ok());
        const JournalEntry e = m.entries().last();
        // Setting slot 2 gives one entry named R1_Tid, with only that value instead of the whole
        // attempt field.
        QCOMPARE(e.field, QString("R1_Tid"));
        QCOMPARE(e.newValue, QString("8.91"));
        m.sameAsFile();
    }

    // When the journal cannot be written, neither is the folder file.
    void noFolderFileWithoutItsEntry() {
        Meet m;
        QVERIFY(m.save({athlete("1", "120(o)")}).ok());
        const QByteArray before = readBytes(m.file);
        const QString journal = m.journal.journalPath(m.dir.path());
        // Moving the journal aside and putting a directory at its path makes the next append fail.
        QVERIFY(QFile::rename(journal, journal + ".gammal"));
        QVERIFY(QDir().mkdir(journal));
        const Status saved = m.save({athlete("1", "120(o)125(o)")});
        QVERIFY(!saved.ok());
        QVERIFY(saved.message.contains("Endringa er difor ikkje lagra"));
        // The folder file keeps its bytes, so the journal is written before the file and a failed
        // journal stops the save.
        QCOMPARE(readBytes(m.file), before);
    }

    // A renamed folder keeps its history under its new name; a deleted one leaves its
    // values noted as gone, and a new folder under the old name starts afresh.
    void aFolderKeepsItsHistoryThroughRenameAndDeletion() {
        Meet m;
        // The scripted dialogs answer the questions renameFolder and deleteFolder ask.
        ScriptedDialogs dialogs;
        QVERIFY(m.save({athlete("1", "120(o)")}).ok());
        const std::optional<QString> renamed =
            renameFolder(m.file, QStringLiteral("Høyde J13 finale"), dialogs);
        QVERIFY(renamed);
        const QString old = m.file;
        m.file = *renamed;
        m.sameAsFile();
        QVERIFY(m.save({athlete("1", "120(o)125(x)")}).ok());
        // No file entries after the rename show that the journal knew the renamed file's contents
        // under its new name.
        for (const JournalEntry &e : m.entries())
            QVERIFY(e.how != JournalHow::file); // nothing unknown in the renamed file
        // The history read for the new path still starts with entries noted under the old name and
        // holds a folderField entry from old to new name.
        const MeetJournal history = readFolderJournal(m.file);
        QCOMPARE(history.entries.first().folder, QString("Høyde J13"));
        QCOMPARE(history.entries.last().newValue, QString("120(o)125(x)"));
        QVERIFY(std::any_of(history.entries.begin(), history.entries.end(), [](auto &e) {
            return e.field == folderField && e.oldValue == "Høyde J13" &&
                   e.newValue == "Høyde J13 finale";
        }));
        m.sameAsFile();

        // Deleting notes each value going to empty and then a folderField entry as
        // JournalHow::deletion.
        QVERIFY(deleteFolder(m.file, QStringLiteral("Høyde J13 finale"), dialogs));
        const QList<JournalEntry> e = m.entries();
        QCOMPARE(e.last().field, folderField);
        QCOMPARE(e.last().how, JournalHow::deletion);
        QCOMPARE(e[e.size() - 2].oldValue, QString("120(o)125(x)"));
        QCOMPARE(e[e.size() - 2].newValue, QString());
        QVERIFY(replayFolder(e, QStringLiteral("Høyde J13 finale")).isEmpty());
        QVERIFY(readFolderJournal(m.file).entries.isEmpty());

        // The old name now holds a new folder, and its history must not take in the first folder's
        // entries.
        m.file = old; // a new folder under the first name
        QVERIFY(m.save({athlete("7", "")}).ok());
        const MeetJournal fresh = readFolderJournal(m.file);
        for (const JournalEntry &x : fresh.entries)
            QCOMPARE(x.startNumber, QString("7"));
        m.sameAsFile();
    }

    void aStationNameCannotLeaveTheFolder() {
        FixedClock clock{QDate(2026, 6, 13)};
        // Path separators, dots and a drive colon in the station name must not move the journal
        // out of the given folder.
        const FolderJournal journal(QStringLiteral("../PC:2"), clock);
        QCOMPARE(QFileInfo(journal.journalPath("/m")).fileName(),
                 QString("Endringslogg-__PC_2.logg"));
        QCOMPARE(QFileInfo(journal.journalPath("/m")).path(), QString("/m"));
    }

    // A journal's name sent by another station is taken only as this program makes it.
    void aJournalNameFromAnotherStation_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("plain") << "Endringslogg-Bane 2.logg" << true;
        QTest::newRow("letters") << "Endringslogg-Høgdehopp.logg" << true;
        QTest::newRow("up") << "Endringslogg-../../x.logg" << false;
        QTest::newRow("dots") << "Endringslogg-...logg" << false;
        QTest::newRow("backslash") << "Endringslogg-..\\x.logg" << false;
        QTest::newRow("drive") << "Endringslogg-C:x.logg" << false;
        QTest::newRow("no station") << "Endringslogg-.logg" << false;
        QTest::newRow("a folder file") << "Endringslogg-x.txt" << false;
        QTest::newRow("line break") << "Endringslogg-a\nb.logg" << false;
    }
    void aJournalNameFromAnotherStation() {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        // isJournalFileName is the check applied to journal names that come from another station.
        QCOMPARE(isJournalFileName(name), taken);
    }

    // Another copy of a station's journal adds the lines it has that the journal here
    // lacks, and takes nothing away.
    void aStationsCopyOnlyAddsToItsJournal() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Endringslogg-Bane.logg"));
        JournalEntry first = tricky(), second = tricky(), third = tricky();
        second.newValue = QStringLiteral("145(o)150(xxo)");
        third.newValue = QStringLiteral("145(o)150(xxx)");
        const QByteArray one = journalHeading() + journalLine(first);
        // Taking a copy in where no journal exists yet writes its bytes exactly.
        QVERIFY(takeInJournal(one, path).ok());
        QCOMPARE(readBytes(path), one);
        const QByteArray two = one + journalLine(second);
        QVERIFY(takeInJournal(two, path).ok());
        QCOMPARE(readBytes(path), two); // the longer copy stands as it is
        QVERIFY(takeInJournal(one, path).ok());
        QCOMPARE(readBytes(path), two); // a shorter one takes nothing away
        // A copy begun anew (its station lost its journal) adds only its new lines.
        QVERIFY(takeInJournal(journalHeading() + journalLine(third) + journalLine(first) +
                                  journalLine(second).first(20),
                              path)
                    .ok());
        const JournalContents read = parseJournal(readBytes(path));
        QCOMPARE(read.damagedLines, 0);
        QCOMPARE(read.entries, (QList<JournalEntry>{first, second, third}));
    }
};

QTEST_GUILESS_MAIN(TstFolderJournal)
#include "tst_folder_journal.moc"
