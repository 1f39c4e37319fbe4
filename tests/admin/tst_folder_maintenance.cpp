/*
 * Tests the folder maintenance operations on start-folder files in temporary directories:
 * renaming, deleting behind two confirmations, writing a comment line, ordering classes, drawing a
 * start order and moving folders to another day. Each test writes the files it needs with
 * writeBytes and cp1252, calls one operation, and checks both its return value and the bytes left
 * on disk. ScriptedDialogs stands in for the user: it records each message shown, in order, and
 * hands back the answers a test scripts, so tests can assert which dialogs appeared and with what
 * text. ListRandom replays fixed draws so the draw test can reach every outcome on purpose.
 */
#include "admin/class_order.h"
#include "admin/folder_maintenance.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A header and one athlete row, all lines ended by CRLF; the second line is empty, and
// commentIsLineTwo expects setComment to write into exactly that line.
const char *kule = "Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n"
                   "1;Ola;Lie;IL;2013;G-13;;;;\r\n";

// Each athlete's first name is "F" plus its number, so after a shuffle a test can check that every
// row kept its own name and note.
TDeltakar athlete(const QString &nr, const QString &klasse, const QString &note = {}) {
    TDeltakar d;
    d.Starnr = nr;
    d.Fornamn = QStringLiteral("F") + nr;
    d.Klasse = klasse;
    d.Notering = note;
    return d;
}

// Plays back a fixed list of draws, recording each bound asked for.
class ListRandom : public Random {
  public:
    explicit ListRandom(QList<int> draws) : draws_(std::move(draws)) {}
    // The bound is recorded before drawing, so a test can assert the exact sequence of bounds
    // asked for; once the list runs out it returns 0 rather than failing.
    int bounded(int bound) override {
        bounds << bound;
        return draws_.isEmpty() ? 0 : draws_.takeFirst();
    }
    // Every bound passed to bounded, in call order; public so a test can compare it directly.
    QList<int> bounds;

  private:
    QList<int> draws_;
};

} // namespace

class TstFolderMaintenance : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A plain rename keeps the .txt extension, carries the content over byte for byte, leaves
    // nothing under the old name and shows no dialog.
    void renameMovesTheFile() {
        QTemporaryDir dir;
        writeBytes(dir.filePath("Kule G13.txt"), cp1252(kule));
        ScriptedDialogs dialogs;
        const std::optional<QString> path =
            renameFolder(dir.filePath("Kule G13.txt"), "Kule gutter", dialogs);
        QCOMPARE(path, std::optional<QString>(dir.filePath("Kule gutter.txt")));
        QCOMPARE(readBytes(*path), cp1252(kule));
        QVERIFY(!QFile::exists(dir.filePath("Kule G13.txt")));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Each row is a name renameFolder must refuse, with the single dialog kind and text it must
    // show. Names are trimmed before the taken-name check, so " Spyd " collides with Spyd.txt just
    // as "Spyd" does, and empty or blank names get the same error as a taken one. Only a forbidden
    // character yields a warning instead of an error.
    void renameRefusals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("forbidden character")
            << "Kule/G" << int(ScriptedDialogs::Warning)
            << "Navnet på startkortmappa kan ikke inneholde følgende tegn: \\ / : * ? \" < > |";
        QTest::newRow("taken") << "Spyd" << int(ScriptedDialogs::Error)
                               << "Mappenavnet blei ikke endret";
        QTest::newRow("empty") << "" << int(ScriptedDialogs::Error)
                               << "Mappenavnet blei ikke endret";
        QTest::newRow("blanks") << "   " << int(ScriptedDialogs::Error)
                                << "Mappenavnet blei ikke endret";
        QTest::newRow("taken once trimmed")
            << " Spyd " << int(ScriptedDialogs::Error) << "Mappenavnet blei ikke endret";
    }
    void renameRefusals() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        writeBytes(dir.filePath("Kule.txt"), cp1252(kule));
        // Spyd.txt gives the taken-name rows something to collide with; both files are checked
        // afterwards to be unchanged.
        writeBytes(dir.filePath("Spyd.txt"), "Spyd\r\n");
        ScriptedDialogs dialogs;
        QVERIFY(!renameFolder(dir.filePath("Kule.txt"), name, dialogs));
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(int(dialogs.shown[0].kind), kind);
        QCOMPARE(dialogs.shown[0].text, message);
        QCOMPARE(readBytes(dir.filePath("Kule.txt")), cp1252(kule));
        QCOMPARE(readBytes(dir.filePath("Spyd.txt")), QByteArray("Spyd\r\n"));
    }

    // The answers go to the two confirmation prompts in order; a no to the first ends the call, so
    // the row "no" needs only one answer and the file survives.
    void deleteNeedsTwoYes_data() {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("no") << QList<bool>{false} << false;
        QTest::newRow("yes, no") << QList<bool>{true, false} << false;
        QTest::newRow("yes, yes") << QList<bool>{true, true} << true;
    }
    void deleteNeedsTwoYes() {
        QFETCH(QList<bool>, answers);
        QFETCH(bool, deleted);
        QTemporaryDir dir;
        const QString path = dir.filePath("Kule.txt");
        writeBytes(path, cp1252(kule));
        ScriptedDialogs dialogs;
        dialogs.answers = answers;
        QCOMPARE(deleteFolder(path, "Kule", dialogs), deleted);
        QCOMPARE(QFile::exists(path), !deleted);
        QCOMPARE(dialogs.texts().first(), QString("Slette startmappa \"Kule\"!?"));
        // The second prompt's text is checked only in rows where a first yes led to it.
        if (answers.size() > 1)
            QCOMPARE(dialogs.texts()[1],
                     QString("Er du helt sikker på at du vil slette startmappa \"Kule\"!?"));
    }

    // No file is ever written here, so the removal itself must fail: the call returns false and
    // the last dialog shown is the I/O error text.
    void deletingAMissingFileIsReported() {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        QVERIFY(!deleteFolder(dir.filePath("Borte.txt"), "Borte", dialogs));
        QCOMPARE(dialogs.texts().last(), QString("File I/O error."));
    }

    // The comment replaces the empty second line; its embedded newline becomes a space, and the
    // semicolon is kept as written even though rows use it as their field separator.
    void commentIsLineTwo() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Kule.txt");
        writeBytes(path, cp1252(kule));
        Folder folder;
        QVERIFY(Opne_mappe(folder, path).ok());
        QVERIFY(setComment(folder, "Finale kl. 12;30\nute", path).ok());
        QCOMPARE(readBytes(path), cp1252("Kule\r\nFinale kl. 12;30 ute\r\nStartkorttype=2\r\n"
                                         "Noterevind=0\r\n1;Ola;Lie;IL;2013;G-13;;;;\r\n"));
    }

    // Each row asks whether class upper sorts after class lower, e.g. G-12 after G-Rekr., G-18/19
    // after G-17 and M35-39 after MS. Identical classes are never after each other, and an
    // unrecognised upper class ("X") or an empty lower class gives false.
    void classOrder_data() {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<bool>("after");
        const auto add = [](const char *u, const char *l, bool a) {
            // Each row is named after its two classes, so a failure report names the pair.
            QTest::addRow("%s over %s", u, l) << QString(u) << QString(l) << a;
        };
        add("J-12", "G-12", true);
        add("G-12", "J-12", false);
        add("K35-39", "J-12", true);
        add("M35-39", "J-Rekr.", false);
        add("G-12", "G-Rekr.", true);
        add("G-Rekr.", "G-12", false);
        add("J-Rekr.", "J-Rekr.", false);
        add("G-18/19", "G-17", true);
        add("G-11", "G-10", true);
        add("MS", "MJ", true);
        add("MJ", "MS", false);
        add("M35-39", "MS", true);
        add("KS", "KS", false);
        add("M40-44", "M35-39", true);
        add("X", "G-12", false);
        add("J-12", "", false);
    }
    void classOrder() {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        // QTEST compares the result with the row's "after" column.
        QTEST(klasseKjemEtter(upper, lower), "after");
    }

    // Six athletes in four classes, each class with its own note, are drawn with a fixed seed and
    // saved to path. Read back, the rows must come grouped in class order G-Rekr., G-12, J-12,
    // K35-39, each of the six numbers exactly once, and every row's name and note still attached
    // to its number.
    void drawGroupsClassesAndKeepsRowsWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Hekk.txt");
        Folder folder;
        folder.header.oevelse = "60 meter hekk";
        folder.header.StartKortType = LopsKort;
        folder.athletes = {athlete("1", "J-12", "76,2cm"),   athlete("2", "G-12", "76,2cm"),
                           athlete("3", "K35-39", "76,2cm"), athlete("4", "G-Rekr.", "68,0cm"),
                           athlete("5", "G-12", "76,2cm"),   athlete("6", "J-12", "76,2cm")};
        SeededRandom random(7);
        QVERIFY(drawStartOrder(folder, random, path).ok());
        Folder disk;
        QVERIFY(Opne_mappe(disk, path).ok());
        QStringList classes;
        QSet<QString> numbers;
        for (const TDeltakar &d : disk.athletes) {
            classes << d.Klasse;
            numbers << d.Starnr;
            QCOMPARE(d.Fornamn, "F" + d.Starnr);
            QCOMPARE(d.Notering, d.Klasse == "G-Rekr." ? QString("68,0cm") : QString("76,2cm"));
        }
        QCOMPARE(classes, QStringList({"G-Rekr.", "G-12", "G-12", "J-12", "J-12", "K35-39"}));
        QCOMPARE(numbers.size(), 6);
    }

    void everyOrderCanBeDrawn() {
        // Three athletes of one class: all six orders must come out of the draws.
        QSet<QString> orders;
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 2; ++b) {
                Folder folder;
                folder.athletes = {athlete("1", "G-12"), athlete("2", "G-12"),
                                   athlete("3", "G-12")};
                // The first draw a is taken with bound 3 and the second b with bound 2, as the
                // bounds check confirms; the 3 × 2 = 6 pairs must give six distinct orders, so no
                // order of the three is unreachable.
                ListRandom random({a, b});
                // An empty path is passed; only the folder in memory is inspected.
                QVERIFY(drawStartOrder(folder, random, {}).ok());
                QCOMPARE(random.bounds, QList<int>({3, 2}));
                orders << folder.athletes[0].Starnr + folder.athletes[1].Starnr +
                              folder.athletes[2].Starnr;
            }
        QCOMPARE(orders.size(), 6);
    }

    // A row whose class is not recognised keeps its place: "Gjest" must stay in the middle between
    // J-12 and G-12.
    void anUnknownClassStaysPut() {
        QList<TDeltakar> rows{athlete("1", "J-12"), athlete("2", "Gjest"), athlete("3", "G-12")};
        groupByClass(rows);
        QCOMPARE(rows[1].Starnr, QString("2"));
    }

    // Kule moves, while Spyd is refused because the target day already has its own Spyd; the
    // return value 1 counts only folders actually moved, and both Spyd files stay as they were.
    // The second call names the same directory, with a trailing slash, as target and must move
    // nothing, leaving Lengde in place.
    void moveToAnotherDay() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("05-06");
        QDir(dir.path()).mkpath("06-06");
        writeBytes(dir.filePath("05-06/Kule.txt"), cp1252(kule));
        writeBytes(dir.filePath("05-06/Spyd.txt"), "Spyd\r\n");
        writeBytes(dir.filePath("05-06/Lengde.txt"), "Lengde\r\n");
        writeBytes(dir.filePath("06-06/Spyd.txt"), "Spyd dag 2\r\n");
        ScriptedDialogs dialogs;
        QCOMPARE(moveFoldersToDay({"Kule", "Spyd"}, dir.filePath("05-06"), dir.filePath("06-06"),
                                  dialogs),
                 1);
        QCOMPARE(readBytes(dir.filePath("06-06/Kule.txt")), cp1252(kule));
        QVERIFY(!QFile::exists(dir.filePath("05-06/Kule.txt")));
        QCOMPARE(readBytes(dir.filePath("05-06/Spyd.txt")), QByteArray("Spyd\r\n"));
        QCOMPARE(readBytes(dir.filePath("06-06/Spyd.txt")), QByteArray("Spyd dag 2\r\n"));
        QCOMPARE(dialogs.texts(), QStringList{"Mappa \"Spyd\" eksisterer alt!"});
        QCOMPARE(
            moveFoldersToDay({"Lengde"}, dir.filePath("05-06"), dir.filePath("05-06/"), dialogs),
            0);
        QVERIFY(QFile::exists(dir.filePath("05-06/Lengde.txt")));
    }
};

QTEST_GUILESS_MAIN(TstFolderMaintenance)
#include "tst_folder_maintenance.moc"
