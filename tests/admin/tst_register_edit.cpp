/*
 * Tests the athlete-register edits: adding, editing, deleting, renumbering and sorting by a
 * heading click. Each test builds a Fixture that writes a cp1252 CSV file into a temporary
 * directory and loads it into an AthleteRegister. It then calls the edit functions through a
 * RegisterWork that ties that register, its file path and scripted dialogs together. Each edit is
 * checked both in the rewritten file bytes and in the in-memory table and Siste_startnr, so file
 * and register must stay in step.
 */
#include "admin/register_edit.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The heading row that every fixture file starts with; a file whose first heading differs (see the
// last test) loses sorting on that heading.
const char *header = "St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n";

// A register file in a temporary directory, loaded as the register in use.
struct Fixture {
    QTemporaryDir dir;
    AthleteRegister reg;
    ScriptedDialogs dialogs;
    // Declared last so that dir, reg and dialogs are built before it, because it binds to reg and
    // takes its path from dir.
    RegisterWork work{reg, dir.filePath("utoverliste.csv"), dialogs};

    explicit Fixture(const char *athletes) {
        // Writes the heading and athletes as one cp1252 file before loading, so the register is
        // read from disk exactly as the program would read it.
        writeBytes(work.path, cp1252(header) + cp1252(athletes));
        // Assigning into reg keeps the object that work already refers to, so work sees the loaded
        // register.
        reg = loadRegister(work.path).value;
    }
    // Reads the register file back as raw bytes so that the tests compare the exact encoding and
    // CRLF line ends.
    QByteArray file() const { return readBytes(work.path); }
};

// Collects column c of the given table rows in the order of rows; used to read the display order
// that a sort produced.
QStringList column(const Table &t, const QList<int> &rows, int c) {
    QStringList out;
    for (int r : rows)
        out << t.cell(r, c);
    return out;
}

} // namespace

class TstRegisterEdit : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void addingKeepsTheFileInNumberOrder() {
        // Table row 0 is the heading, so the two athletes sit in rows 1 and 2.
        Fixture f("3;Ola;Lie;IL A;2012;G\r\n12;Kari;Berg;IL B;2011;J\r\n");
        // The number " 7" is trimmed, and the ';' and '"' in the names are dropped, as the
        // expected file shows.
        const Result<TUtovernode> added =
            addRegisterAthlete(f.work, {" 7", "Per;", "Dal\"", "IL A", "2010", "G"});
        QVERIFY2(added.ok(), qPrintable(added.status.message));
        QCOMPARE(f.file(), cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                                  "3;Ola;Lie;IL A;2012;G\r\n7;Per;Dal;IL A;2010;G\r\n"
                                  "12;Kari;Berg;IL B;2011;J\r\n"));
        // Per lands in table row 2, between numbers 3 and 12, so the table is kept in number order
        // just like the file.
        QCOMPARE(f.reg.StringGrid_Deltaktar_arkiv.cell(2, ColFornavn), QString("Per"));
        // Siste_startnr follows the highest number: adding 7 leaves it at 12, and adding 40 raises
        // it to 40.
        QCOMPARE(f.reg.Siste_startnr, 12);
        QVERIFY(addRegisterAthlete(f.work, {"40", "Siv", "Dal", "IL A", "2010", "J"}).ok());
        QCOMPARE(f.reg.Siste_startnr, 40);
    }

    void aNumberMustBeFreeAndANumber_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("message");
        // "012" is refused as well, so numbers are compared by value and not as text.
        QTest::newRow("taken") << "12"
                               << "Nummer 12 er opptatt.";
        QTest::newRow("taken, written with a zero") << "012"
                                                    << "Nummer 12 er opptatt.";
        QTest::newRow("empty") << ""
                               << "Utøvaren må ha eit startnummer.";
        QTest::newRow("no number") << "1a"
                                   << "\"1a\" er ikkje eit gyldig startnummer.";
    }
    void aNumberMustBeFreeAndANumber() {
        QFETCH(QString, number);
        QFETCH(QString, message);
        Fixture f("3;Ola;Lie;IL A;2012;G\r\n12;Kari;Berg;IL B;2011;J\r\n");
        const QByteArray before = f.file();
        QCOMPARE(
            addRegisterAthlete(f.work, {number, "Per", "Dal", "IL A", "2010", "G"}).status.message,
            message);
        // Editing row 1 (Ola, number 3) to the same bad number must fail with the same message as
        // adding.
        QCOMPARE(editRegisterAthlete(f.work, 1, {number, "Ola", "Lie", "IL A", "2012", "G"})
                     .status.message,
                 message);
        // A refused add or edit leaves the file byte for byte unchanged and the table at heading
        // plus two rows.
        QCOMPARE(f.file(), before);
        QCOMPARE(f.reg.StringGrid_Deltaktar_arkiv.rowCount(), 3);
    }

    void numberTakenMessage() {
        Fixture f("3;Ola;Lie;IL A;2012;G\r\n12;Kari;Berg;IL B;2011;J\r\n");
        const Table &t = f.reg.StringGrid_Deltaktar_arkiv;
        QCOMPARE(::numberTakenMessage(t, "12"), QString("Nummer 12 er opptatt."));
        // The third argument is a row to ignore: row 2 holds 12 itself, so a row keeping its own
        // number is not reported as taken.
        QCOMPARE(::numberTakenMessage(t, "12", 2), QString());
        QCOMPARE(::numberTakenMessage(t, "13"), QString());
        // An empty number gives no message here, while adding or editing reports a missing number.
        QCOMPARE(::numberTakenMessage(t, ""), QString());
    }

    void editingMayChangeTheNumberAndReorders() {
        Fixture f("3;Ola;Lie;IL A;2012;G\r\n12;Kari;Berg;IL B;2011;J\r\n");
        // Renumbering Ola from 3 to 20 moves him after 12 in the file and raises Siste_startnr to
        // 20.
        QVERIFY(editRegisterAthlete(f.work, 1, {"20", "Ola", "Lien", "IL C", "2013", "G"}).ok());
        QCOMPARE(f.file(), cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                                  "12;Kari;Berg;IL B;2011;J\r\n20;Ola;Lien;IL C;2013;G\r\n"));
        QCOMPARE(f.reg.Siste_startnr, 20);
        // After the reorder Ola is row 2; keeping his own number 20 while changing only the sex is
        // accepted.
        QVERIFY(editRegisterAthlete(f.work, 2, {"20", "Ola", "Lien", "IL C", "2013", "J"}).ok());
        QVERIFY(f.file().endsWith(cp1252("20;Ola;Lien;IL C;2013;J\r\n")));
    }

    void deleteAsksForAllThenForEach() {
        Fixture f("3;Ola;Lie;IL A;2012;G\r\n5;Siv;Dal;IL A;2012;J\r\n12;Kari;Berg;IL B;2011;J\r\n");
        // The answers are consumed in order: yes to the overall question, no for Ola, yes for
        // Kari.
        f.dialogs.answers = {true, false, true};
        QVERIFY(deleteRegisterAthletes(f.work, {1, 3}).ok());
        QCOMPARE(f.dialogs.texts(),
                 QStringList({"Er du sikker på at du vil slette utøvere frå utøvarlisten?",
                              "Er du sikker på at du vil slette \"Ola Lie\"?",
                              "Er du sikker på at du vil slette \"Kari Berg\"?"}));
        // Only Kari is removed; Ola stays because his answer was no.
        QCOMPARE(f.file(), cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                                  "3;Ola;Lie;IL A;2012;G\r\n5;Siv;Dal;IL A;2012;J\r\n"));
        f.dialogs.answers = {true, true, true};
        QVERIFY(deleteRegisterAthletes(f.work, {1, 2}).ok());
        // Deleting every athlete leaves only the heading, and Siste_startnr drops to 0.
        QCOMPARE(f.file(), cp1252(header));
        QCOMPARE(f.reg.Siste_startnr, 0);
    }

    void changeStartNumberRenumbersTheFolders() {
        Fixture f("3;Ola;Lie;IL A;2012;G\r\n12;Kari;Berg;IL B;2011;J\r\n");
        const QString folder = f.dir.filePath("Kule.txt");
        // A start folder whose athlete line begins with Ola's number 3.
        writeBytes(folder, cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n"
                                  "3;Ola;Lie;IL A;2012;G-14;;;;\r\n"));
        const Result<StartNumberChange> taken =
            changeRegisterStartNumber(f.work, 1, "12", {folder});
        // A taken number is refused before anything is written.
        QCOMPARE(taken.status.message, QString("Nummer 12 er opptatt."));
        const Result<StartNumberChange> moved =
            changeRegisterStartNumber(f.work, 1, "30", {folder});
        QVERIFY(moved.ok());
        QCOMPARE(f.file(), cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                                  "12;Kari;Berg;IL B;2011;J\r\n30;Ola;Lie;IL A;2012;G\r\n"));
        // The folder's line for Ola is renumbered to 30 along with the register, and the rest of
        // the line is kept.
        QVERIFY(readBytes(folder).endsWith(cp1252("30;Ola;Lie;IL A;2012;G-14;;;;\r\n")));
        QCOMPARE(f.reg.Siste_startnr, 30);
        QCOMPARE(f.reg.StringGrid_Deltaktar_arkiv.cell(2, ColStnr), QString("30"));
    }

    void sortByHeading() {
        Fixture f(
            "9;Åse;Berg;IL A;2012;J\r\n10;Per;Aas;IL B;2011;G\r\n100;Ola;Dal;IL A;2010;G\r\n");
        const Table &t = f.reg.StringGrid_Deltaktar_arkiv;
        // Row indices into the table start in no particular order; the sort reorders this list and
        // leaves the table alone.
        QList<int> rows{3, 1, 2};
        int sortedBy = -1, direction = 1;
        auto click = [&](int heading) {
            const bool sorts = sortHeadingClicked(heading, t, sortedBy, direction);
            sortRegisterRows(rows, t, sortedBy, direction);
            return sorts;
        };
        // Clicking the number heading first reverses the order, and the numbers sort numerically:
        // 100, 10, 9 and not as text.
        QVERIFY(click(0)); // the start number counts as sorted already
        QCOMPARE(direction, -1);
        QCOMPARE(column(t, rows, ColStnr), QStringList({"100", "10", "9"}));
        QVERIFY(click(0));
        QCOMPARE(column(t, rows, ColStnr), QStringList({"9", "10", "100"}));
        QVERIFY(click(2));
        // Heading 2 (surname) is recorded as sort key 1, and its first click sorts ascending.
        QCOMPARE(sortedBy, 1);
        QCOMPARE(column(t, rows, ColEtternavn), QStringList({"Aas", "Berg", "Dal"}));
        QVERIFY(click(2));
        QCOMPARE(column(t, rows, ColEtternavn), QStringList({"Dal", "Berg", "Aas"}));
        QVERIFY(click(1));
        // Clicking another heading starts again ascending.
        QCOMPARE(direction, 1);
    }

    void aHeadingOtherThanTheStandardDoesNotSort() {
        QTemporaryDir dir;
        writeBytes(dir.filePath("u.csv"), cp1252("Nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                                                 "9;Åse;Berg;IL A;2012;J\r\n"));
        const Table t = loadRegister(dir.filePath("u.csv")).value.StringGrid_Deltaktar_arkiv;
        int sortedBy = -1, direction = 1;
        // With "Nr" instead of the standard first heading, heading 0 reports no sort and leaves
        // sortedBy and direction untouched.
        QVERIFY(!sortHeadingClicked(0, t, sortedBy, direction));
        QCOMPARE(sortedBy, -1);
        QCOMPARE(direction, 1);
        QVERIFY(sortHeadingClicked(1, t, sortedBy, direction));
    }
};

// Runs without a GUI application; the .moc include is needed because the Q_OBJECT class is defined
// in this .cpp file.
QTEST_GUILESS_MAIN(TstRegisterEdit)
#include "tst_register_edit.moc"
