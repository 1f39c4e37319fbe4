// The program killed at random moments while marks are typed with the journal on. After
// every kill: every entry read is whole, the folder file holds what the journal's entries
// give (or, killed between the journal and the folder file, what they give without the
// save that never reached the file), and after the next save (which notes that) exactly
// what they give. KRIMFELD_JOURNAL_KILLS sets the number of kills (scripts/journal-kills
// runs a thousand).

#include "store/folder_journal.h"
#include "store/text_file.h"
#include "tools/fakes.h"
#include "tools/journal_check.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

const QString folderName = QStringLiteral("Høyde J14");

// Whether the file's state is the journal's after its entries, or after all but the last
// save's. The entries of one save share their time, but two saves may fall in the same
// millisecond: the file may then stand after any of the entries of that last millisecond.
bool fileIsAJournalState(const QList<JournalEntry> &entries, const QString &file) {
    const Result<Folder> read = Les_inn_mappe(file);
    const FolderState onDisk = folderState(read.value.athletes, HoydeKort);
    if (replayFolder(entries, folderName) == onDisk)
        return true;
    for (qsizetype kept = entries.size() - 1;
         kept >= 0 && entries[kept].time == entries.last().time; --kept)
        if (replayFolder(entries.first(kept), folderName) == onDisk)
            return true;
    return false;
}

} // namespace

class TstJournalKill : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void killedWhileTyping() {
        const int kills = qEnvironmentVariableIntValue("KRIMFELD_JOURNAL_KILLS") > 0
                              ? qEnvironmentVariableIntValue("KRIMFELD_JOURNAL_KILLS")
                              : 25;
        QTemporaryDir meet;
        const QString file = meet.filePath(folderName + ".txt");
        SystemClock clock;
        FolderJournal journal(QStringLiteral("PC-1"), clock);
        const QString journalFile = journal.journalPath(meet.path());
        QRandomGenerator draw(2028);
        int ahead = 0;
        for (int kill = 0; kill < kills; ++kill) {
            QProcess child;
            child.start(QStringLiteral(JOURNAL_KILL_CHILD),
                        {meet.path(), QString::number(draw.generate())});
            QVERIFY(child.waitForReadyRead(20000));
            QThread::usleep(draw.bounded(40000));
            child.kill();
            QVERIFY(child.waitForFinished(20000));
            const QString step = QStringLiteral("kill %1").arg(kill);

            const Result<JournalContents> read = readJournal(journalFile);
            QVERIFY2(read.ok(), qPrintable(step));
            QVERIFY2(read.value.damagedLines <= 1, qPrintable(step));
            QVERIFY2(fileIsAJournalState(read.value.entries, file), qPrintable(step));
            const JournalAndFile before = journalAndFile(file, journalFile);
            ahead += before.file != before.replayed;

            // The next save notes what the file holds that the journal's last save lacks.
            Folder onDisk;
            QVERIFY(Opne_mappe(onDisk, file).ok());
            QVERIFY(
                FolderJournal(QStringLiteral("PC-1"), clock).noteSave(file, onDisk, "tast").ok());
            const JournalAndFile after = journalAndFile(file, journalFile);
            QVERIFY2(after.file == after.replayed, qPrintable(step));
        }
        qInfo("%d kills, %d between the journal and the folder file", kills, ahead);
    }
};

QTEST_GUILESS_MAIN(TstJournalKill)
#include "tst_journal_kill.moc"
