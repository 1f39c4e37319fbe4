/*
 * Checks that saving survives being killed at random moments. The test binary runs itself as a
 * child with childOption; the child loops, loading one of two folders, adding a mark and raising
 * the note of every row, saving, and on every third round renumbering the register and folders.
 * The parent kills the child after a short random delay, forty times, and after each kill loads
 * the meet as a restart would and checks that every file is whole, no extra file is left in the
 * meet folder and each folder row's start number matches the register. Finally it removes the
 * folders and checks that the meet can still be deleted.
 */
#include "admin/selection.h"
#include "store/athlete_register.h"
#include "store/folder_file.h"
#include "store/meet_info.h"
#include "store/meet_ops.h"
#include "store/meet_tree.h"
#include "store/start_numbers.h"
#include "store/text_file.h"
#include "tools/fakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>

namespace {

const QString childOption = QStringLiteral("--lagre-til-drepen");
const QStringList folderNames{QStringLiteral("Kule G-14"), QStringLiteral("Lengde J-13")};
constexpr int athleteCount = 1500;
// The first folder gets the odd numbers and the second the even ones, folderRowCount rows each.
constexpr int folderRowCount = 150;
constexpr int kills = 40;

// The key uses first name, last name and club, fields that renumbering leaves alone, so folder
// rows can be matched to register rows after their numbers change.
QString athleteKey(const QString &fornamn, const QString &etternamn, const QString &klubb) {
    return fornamn + u';' + etternamn + u';' + klubb;
}

// The meet the child saves into: a register and two folders of long jumps whose
// rows each note how many marks their attempt field holds.
void makeMeet(const QString &meet) {
    QDir().mkpath(meet);
    writeMeetInfo(meetInfoPath(meet), defaultMeetInfo(QStringLiteral("Vår"), QStringLiteral("IL"),
                                                      QDate(2026, 6, 5)));
    QStringList reg{registerHeaderLine()};
    for (int i = 1; i <= athleteCount; ++i)
        reg << QStringLiteral("%1;Ola%1;Nordmann;Klubb %2;2012;G").arg(i).arg(i % 7);
    writeTextLines(registerPath(meet), reg);
    for (int f = 0; f < folderNames.size(); ++f) {
        QStringList lines{QStringLiteral("Kule"), QString(), QStringLiteral("Startkorttype=2"),
                          QStringLiteral("Noterevind=0")};
        // Folder f takes numbers 1+f, 3+f and so on up to 300, so the two folders share no athlete
        // and each gets 150 rows whose note 0 matches an empty attempt field.
        for (int i = 1 + f; i <= folderRowCount * 2; i += 2)
            lines << QStringLiteral("%1;Ola%1;Nordmann;Klubb %2;2012;G-14;;;;0").arg(i).arg(i % 7);
        writeTextLines(folderFilePath(meet, folderNames[f]), lines);
    }
}

// The child: saves a mark into every row of a folder, and now and then numbers
// the whole meet anew, until it is killed.
int saveUntilKilled(const QString &meet) {
    const QStringList folders{folderFilePath(meet, folderNames[0]),
                              folderFilePath(meet, folderNames[1])};
    // The printed line wakes the parent's waitForReadyRead; the flush is needed because stdout
    // into a pipe is buffered and the parent would otherwise wait for nothing.
    std::puts("lagrar");
    std::fflush(stdout);
    for (int n = 1;; ++n) {
        // Folders alternate by the parity of n.
        const QString path = folders[n % 2];
        Folder folder;
        if (!Opne_mappe(folder, path).ok())
            return 1;
        for (TDeltakar &a : folder.athletes) {
            // Each round appends one mark with one ')', and Notering rises by one, so a whole row
            // holds exactly as many ')' as its note says; a torn or mixed write breaks that
            // equality.
            a.Lister += QStringLiteral("5,%1(0,0)").arg(n % 90 + 10);
            a.Notering = QString::number(a.Notering.toInt() + 1);
        }
        if (!Lagre_mappe(folder, path).ok())
            return 1;
        if (n % 3 == 0 && !renumberMeet(registerPath(meet), QString::number(100 + n), folders).ok())
            return 1;
    }
}

// Every row of a folder file whole: ten fields, as many marks as its note says.
void verifyWholeFolder(const QString &path) {
    const QByteArray bytes = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // A file cut off in the middle of a line would lack the final CRLF.
    QVERIFY2(bytes.endsWith("\r\n"), qPrintable(path));
    const QStringList lines = decodeTextLines(bytes);
    // Four header lines plus every row, so no row may be lost or doubled.
    QCOMPARE(lines.size(), 4 + folderRowCount);
    for (int i = 4; i < lines.size(); ++i) {
        // Nine separators means exactly ten fields.
        QCOMPARE(lines[i].count(u';'), 9);
        const TDeltakar a = TDeltakar::fromLine(lines[i]);
        QCOMPARE(QString::number(a.Lister.count(u')')), a.Notering);
    }
}

} // namespace

// A program killed at any moment while it saves leaves every file whole, lists no
// leftover as a folder, keeps the folders' start numbers in step with the
// register, and leaves a meet that can still be deleted.
class TstInterruptedSaves : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void killedWhileSavingLosesNothing() {
        QTemporaryDir progkat;
        const QString meet = meetPath(progkat.path(), 2026, QStringLiteral("Vår"));
        makeMeet(meet);
        QRandomGenerator random(20261213);
        for (int k = 0; k < kills; ++k) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {childOption, meet});
            // Waits for the child's first line, so the kill always falls after saving has begun.
            QVERIFY(child.waitForReadyRead(30000));
            QThread::msleep(random.bounded(1, 80));
            QCOMPARE(child.state(), QProcess::Running); // still saving, nothing failed
            child.kill();                               // SIGKILL: no clean-up of any kind
            QVERIFY(child.waitForFinished(30000));
            verifyMeetAfterRestart(progkat.path());
            // A failing QVERIFY inside a helper returns only from the helper, so the test checks
            // for failure here and stops.
            if (QTest::currentTestFailed())
                return;
        }
        // Once the folders are removed, deleteMeet must still succeed on a meet that went through
        // the kills, and the meet directory must be gone.
        for (const QString &name : folderNames)
            QVERIFY(QFile::remove(folderFilePath(meet, name)));
        FixedClock clock(QDate(2026, 6, 5));
        MainState state = stateIn(progkat.path());
        chooseMeet(state, QStringLiteral("Vår"), clock);
        ScriptedDialogs dialogs;
        QVERIFY(deleteMeet(progkat.path(), 2026, QStringLiteral("Vår"), state.meetInfo, dialogs));
        QVERIFY(!QFileInfo::exists(meet));
    }

  private:
    static MainState stateIn(const QString &progkat) {
        MainState state;
        state.Progkat = progkat;
        state.Year = 2026;
        return state;
    }

    // Loads the meet through chooseMeet as the program would after a restart; it must report no
    // problems and list exactly the two folders, so no leftover file is taken for a folder.
    void verifyMeetAfterRestart(const QString &progkat) {
        FixedClock clock(QDate(2026, 6, 5));
        MainState state = stateIn(progkat);
        const MeetChoice choice = chooseMeet(state, QStringLiteral("Vår"), clock);
        QCOMPARE(choice.problems, QStringList());
        QCOMPARE(choice.folders, folderNames);
        // The register's rows plus its header row.
        QCOMPARE(state.register_.StringGrid_Deltaktar_arkiv.rowCount(), athleteCount + 1);
        QHash<QString, QString> numberOf;
        const Table &reg = state.register_.StringGrid_Deltaktar_arkiv;
        for (int r = 1; r < reg.rowCount(); ++r)
            numberOf.insert(athleteKey(reg.cell(r, ColFornavn), reg.cell(r, ColEtternavn),
                                       reg.cell(r, ColKlubb)),
                            reg.cell(r, ColStnr));
        for (const QString &name : folderNames) {
            const QString path = folderFilePath(state.meetFolder(), name);
            verifyWholeFolder(path);
            Folder folder;
            QVERIFY(Opne_mappe(folder, path).ok());
            for (const TDeltakar &a : folder.athletes)
                QCOMPARE(a.Starnr, numberOf.value(athleteKey(a.Fornamn, a.Etternamn, a.Klubb)));
        }
        // Hidden files are listed too, so any leftover file in the meet folder, hidden or not,
        // makes this comparison fail.
        QCOMPARE(QDir(state.meetFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Kule G-14.txt", "Lengde J-13.txt", "Rapport.ini", "utoverliste.csv"}));
    }
};

int main(int argc, char **argv) {
    // The child branch runs before any QCoreApplication exists and returns only if a load, save or
    // renumbering fails; otherwise the process runs the tests.
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == childOption)
        return saveUntilKilled(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TstInterruptedSaves test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_interrupted_saves.moc"
