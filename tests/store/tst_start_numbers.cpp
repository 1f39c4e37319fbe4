/*
 * Tests the start-number functions against real files in temporary folders. Lag_startnummer
 * numbers a table of entries and writes the athlete register, and renumberMeet gives a whole meet
 * new numbers from a range. changeStartNumber moves one athlete to a new number, and
 * updateOpenFolderRows applies such a change to rows held in memory. The Meet fixture writes a
 * register and three folder files in Windows-1252; each test runs a function and then compares the
 * exact bytes of every file, so line ends, unrelated lines and result text are checked too. The
 * failure tests demand that nothing is written when any input is wrong, which verifyUnchanged
 * checks file by file.
 */
#include "store/start_numbers.h"
#include "tools/files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The register header as the tests expect it written, with CRLF; each use converts it with cp1252.
const char *header = "St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n";

// A meet of two days: the register and three folder files, one of them with LF
// line ends and no athlete of the register, so rewriting it would show.
struct Meet {
    // Declared first so that the paths below, initialised in declaration order, can already call
    // dir.filePath.
    QTemporaryDir dir;
    QString registerPath = dir.filePath("utoverliste.csv");
    QString highJump = dir.filePath("Dag 1/Høyde J13.txt");
    QString longJump = dir.filePath("Dag 2/Lengde G.txt");
    QString sprint = dir.filePath("Dag 2/60 m.txt");

    QByteArray registerBytes = cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                                      "1;Ola;Nordmann;Tyrving;2010;G\r\n"
                                      "2;Kari;Berg;Bøler;2011;J\r\n"
                                      "3;Åse;Lie;Tyrving;2012;J\r\n"
                                      "4;Per;Dahl;Ask;2010;G\r\n"
                                      "5;Siri;Holm;Bøler;2013;J\r\n");
    // Holds Kari and Åse of the register and athlete 8, who is not in it, beside a result string
    // and a note that renumbering must keep.
    QByteArray highJumpBytes = cp1252("Høyde\r\n"
                                      "\r\n"
                                      "Startkorttype=1\r\n"
                                      "Oppflytting=100,105;5\r\n"
                                      "2;Kari;Berg;Bøler;2011;J-13;;;100(o)105(xo);\r\n"
                                      "3;Åse;Lie;Tyrving;2012;J-13;;;;notat\r\n"
                                      "8;Kari;Lie;Nes;2011;J-13;;;;\r\n");
    // Per matches the register, while this Ola Nordmann is of another club than the register's
    // Ola; the blank line between them must stay.
    QByteArray longJumpBytes = cp1252("Lengde\r\n"
                                      "Kommentar\r\n"
                                      "Startkorttype=2\r\n"
                                      "Noterevind=1\r\n"
                                      "4;Per;Dahl;Ask;2010;G-16;;; 5,23( 1,2)  x(-) ;\r\n"
                                      "\r\n"
                                      "1;Ola;Nordmann;Gneist;2010;G-16;;;;\r\n");
    QByteArray sprintBytes = cp1252("60 m\n"
                                    "\n"
                                    "Startkorttype=3\n"
                                    "Heatoppsett=0;Antalbanar=8;Finaleuttak=0\n"
                                    "7;Bjørn;Dæhlie;Nes;2010;G-16;;;;\n");

    // The day folders must exist before the files inside them can be written.
    Meet() {
        QDir(dir.path()).mkpath("Dag 1");
        QDir(dir.path()).mkpath("Dag 2");
        writeBytes(registerPath, registerBytes);
        writeBytes(highJump, highJumpBytes);
        writeBytes(longJump, longJumpBytes);
        writeBytes(sprint, sprintBytes);
    }

    QStringList folders() const { return {highJump, longJump, sprint}; }

    // Compares against the member byte arrays, so a test that extends registerBytes must change
    // the member itself, as the failure tests do.
    void verifyUnchanged() const {
        QCOMPARE(readBytes(registerPath), registerBytes);
        QCOMPARE(readBytes(highJump), highJumpBytes);
        QCOMPARE(readBytes(longJump), longJumpBytes);
        QCOMPARE(readBytes(sprint), sprintBytes);
    }
};

Table entryTable(const QList<QStringList> &entries) {
    // Row 0 is a header, and column 0 stays blank in every row for the start number that the
    // function under test fills in.
    Table table(11);
    table.setRow(0, {"", "Fornavn", "Etternavn", "Klubb", "År", "Kjønn", "Klasse"});
    for (const QStringList &e : entries)
        table.insertRow(table.rowCount(), QStringList{""} + e);
    return table;
}

QStringList startNumbers(const Table &table) {
    QStringList numbers;
    for (int row = 1; row < table.rowCount(); ++row)
        numbers << table.cell(row, 0);
    return numbers;
}

} // namespace

class TstStartNumbers : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void numbersEntriesOnceForEachAthlete_data() {
        // The numbering mode travels as an int and is cast back to StartNumbering in the test
        // slot.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("series");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("highest");
        // Rows 1, 2 and 4 are the same Ola and share a number, while the Ola born in 2011 counts
        // as another athlete, so consecutive numbering gives 1, 1, 2, 1, 3, 4.
        QTest::newRow("consecutive") << int(StartNumbering::Fortlopende) << QList<int>{7}
                                     << QStringList{"1", "1", "2", "1", "3", "4"} << 4;
        // With series 20, 10 the first athlete takes 20 and the second 10. Once the series is used
        // up, numbering continues from its last value with 11 and 12, and the highest number given
        // is 20.
        QTest::newRow("series used up, then onwards")
            << int(StartNumbering::Nummerserie) << QList<int>{20, 10}
            << QStringList{"20", "20", "10", "20", "11", "12"} << 20;
    }

    void numbersEntriesOnceForEachAthlete() {
        QFETCH(int, mode);
        QFETCH(QList<int>, series);
        QFETCH(QStringList, numbers);
        QFETCH(int, highest);
        QTemporaryDir dir;
        // The register does not exist beforehand; Lag_startnummer creates it with the header.
        const QString path = dir.filePath("utoverliste.csv");
        Table entries = entryTable({{"Ola", "Nordmann", "Ask", "2010", "G", "G-16"},
                                    {"Ola", "Nordmann", "Ask", "2010", "G", "G-16"},
                                    {"Kari", "Berg", "Bøler", "2011", "J", "J-15"},
                                    {"Ola", "Nordmann", "Ask", "2010", "G", "G-16"},
                                    {"Ola", "Nordmann", "Ask", "2011", "G", "G-15"},
                                    {"Åse", "Lie", "Ås", "2012", "J", "J-14"}});
        const Status numbered = Lag_startnummer(entries, StartNumbering(mode), series, path);
        QVERIFY2(numbered.ok(), qPrintable(numbered.message));
        const Result<AthleteRegister> reg = loadRegister(path);
        QVERIFY2(reg.ok(), qPrintable(reg.status.message));
        QCOMPARE(startNumbers(entries), numbers);
        // The register holds each athlete once, in order of first appearance and without the class
        // column; entries 0, 2, 4 and 5 are those first rows.
        const QString lines = QStringLiteral("%1;Ola;Nordmann;Ask;2010;G\r\n"
                                             "%2;Kari;Berg;Bøler;2011;J\r\n"
                                             "%3;Ola;Nordmann;Ask;2011;G\r\n"
                                             "%4;Åse;Lie;Ås;2012;J\r\n")
                                  .arg(numbers[0], numbers[2], numbers[4], numbers[5]);
        QCOMPARE(readBytes(path), cp1252(header) + cp1252(lines.toUtf8().constData()));
        // Five rows: the header and four athletes.
        QCOMPARE(reg.value.StringGrid_Deltaktar_arkiv.rowCount(), 5);
        QCOMPARE(reg.value.Siste_startnr, highest);
    }

    // A number the series would give twice is passed over: 5, 4 and then 6, not 5.
    void passesOverANumberTheSeriesGivesTwice() {
        QTemporaryDir dir;
        const QString path = dir.filePath("utoverliste.csv");
        // Here the register already exists with only its header, so the new lines must follow it
        // without a second header.
        writeBytes(path, cp1252(header));
        Table entries = entryTable({{"Ola", "N", "A", "2010", "G"},
                                    {"Kari", "B", "A", "2011", "J"},
                                    {"Per", "D", "A", "2012", "G"}});
        const Status numbered = Lag_startnummer(entries, StartNumbering::Nummerserie, {5, 4}, path);
        QVERIFY2(numbered.ok(), qPrintable(numbered.message));
        QCOMPARE(readBytes(path),
                 cp1252(header) + cp1252("5;Ola;N;A;2010;G\r\n4;Kari;B;A;2011;J\r\n"
                                         "6;Per;D;A;2012;G\r\n"));
    }

    void renumbersAthletesInFoldersFirst() {
        Meet meet;
        // Range 100-102 covers three of the five register athletes. Those found in folder files
        // are numbered first, and the rest continue after the range.
        const Result<AthleteRegister> reg =
            renumberMeet(meet.registerPath, "100-102", meet.folders());
        QVERIFY2(reg.ok(), qPrintable(reg.status.message));
        // Per, Kari and Åse appear in folder files and take 100 to 102, while Ola of Tyrving and
        // Siri appear in none and take 103 and 104. The register is rewritten in order of the new
        // numbers.
        QCOMPARE(readBytes(meet.registerPath), cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                                                      "100;Per;Dahl;Ask;2010;G\r\n"
                                                      "101;Kari;Berg;Bøler;2011;J\r\n"
                                                      "102;Åse;Lie;Tyrving;2012;J\r\n"
                                                      "103;Ola;Nordmann;Tyrving;2010;G\r\n"
                                                      "104;Siri;Holm;Bøler;2013;J\r\n"));
        // Only the start numbers of matched lines change; athlete 8, absent from the register,
        // keeps his number, and the bar-height line and results stay as written.
        QCOMPARE(readBytes(meet.highJump),
                 cp1252("Høyde\r\n"
                        "\r\n"
                        "Startkorttype=1\r\n"
                        "Oppflytting=100,105;5\r\n"
                        "101;Kari;Berg;Bøler;2011;J-13;;;100(o)105(xo);\r\n"
                        "102;Åse;Lie;Tyrving;2012;J-13;;;;notat\r\n"
                        "8;Kari;Lie;Nes;2011;J-13;;;;\r\n"));
        // Ola Nordmann of Gneist is another athlete than the register's Ola Nordmann
        // of Tyrving: he keeps his number. Nothing else changes.
        QCOMPARE(readBytes(meet.longJump),
                 cp1252("Lengde\r\n"
                        "Kommentar\r\n"
                        "Startkorttype=2\r\n"
                        "Noterevind=1\r\n"
                        "100;Per;Dahl;Ask;2010;G-16;;; 5,23( 1,2)  x(-) ;\r\n"
                        "\r\n"
                        "1;Ola;Nordmann;Gneist;2010;G-16;;;;\r\n"));
        // Only the register remains in the meet's top folder, so no extra file is left there.
        QVERIFY(QDir(meet.dir.path()).entryList(QDir::Files) == QStringList{"utoverliste.csv"});
        // The sprint file matches no register athlete and keeps its LF line ends byte for byte.
        QCOMPARE(readBytes(meet.sprint), meet.sprintBytes);
        // Siste_startnr is the highest number given, 104, and the returned grid has 100 in row 1
        // under the header.
        QCOMPARE(reg.value.Siste_startnr, 104);
        QCOMPARE(reg.value.StringGrid_Deltaktar_arkiv.cell(1, 0), "100");
    }

    void renumbersNothingWhenAnythingIsWrong_data() {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QByteArray>("registerLine");
        QTest::addColumn<bool>("missingFolder");
        QTest::addColumn<QString>("message");
        QTest::newRow("start number not a number")
            << "100-102" << cp1252("x7;Nils;Dal;Ask;2010;G\r\n") << false << "linje 7";
        QTest::newRow("empty start number")
            << "100-102" << cp1252(";Nils;Dal;Ask;2010;G\r\n") << false << "linje 7";
        // The missing file is inserted second, after the high jump file, so a file reached before
        // the failure must still be left untouched.
        QTest::newRow("folder file missing") << "100-102" << QByteArray() << true << "Borte.txt";
        // A range item without a number is reported with the whole range text.
        QTest::newRow("range item without number")
            << "100-102,,110" << QByteArray() << false << "100-102,,110";
        // 101 lies in 100-102 and is also given alone, and the message names the repeated number.
        QTest::newRow("number given twice")
            << "100-102,101" << QByteArray() << false << "Startnummeret 101";
    }

    void renumbersNothingWhenAnythingIsWrong() {
        QFETCH(QString, range);
        QFETCH(QByteArray, registerLine);
        QFETCH(bool, missingFolder);
        QFETCH(QString, message);
        Meet meet;
        // registerBytes is extended too, so verifyUnchanged compares against the longer register.
        meet.registerBytes += registerLine;
        writeBytes(meet.registerPath, meet.registerBytes);
        QStringList folders = meet.folders();
        if (missingFolder)
            folders.insert(1, meet.dir.filePath("Dag 1/Borte.txt"));
        const Result<AthleteRegister> reg = renumberMeet(meet.registerPath, range, folders);
        QVERIFY(!reg.ok());
        QVERIFY2(reg.status.message.contains(message), qPrintable(reg.status.message));
        // A fault in the register must also name the register file.
        if (!registerLine.isEmpty())
            QVERIFY(reg.status.message.contains(meet.registerPath));
        meet.verifyUnchanged();
    }

    void changesOneStartNumber() {
        Meet meet;
        // Row 2 of the loaded grid is Kari Berg with number 2, below the header and Ola.
        Table athletes = loadRegister(meet.registerPath).value.StringGrid_Deltaktar_arkiv;
        const Result<StartNumberChange> change =
            changeStartNumber(athletes, 2, "20", meet.registerPath, meet.folders());
        QVERIFY2(change.ok(), qPrintable(change.status.message));
        QCOMPARE(change.value.oldNumber, "2");
        QCOMPARE(change.value.newNumber, "20");
        QCOMPARE(athletes.cell(2, 0), "20");
        // The register is rewritten sorted by number, so Kari, now 20, moves to the end.
        QCOMPARE(readBytes(meet.registerPath), cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                                                      "1;Ola;Nordmann;Tyrving;2010;G\r\n"
                                                      "3;Åse;Lie;Tyrving;2012;J\r\n"
                                                      "4;Per;Dahl;Ask;2010;G\r\n"
                                                      "5;Siri;Holm;Bøler;2013;J\r\n"
                                                      "20;Kari;Berg;Bøler;2011;J\r\n"));
        QByteArray highJump = meet.highJumpBytes;
        // Anchoring on the preceding CRLF limits the replacement to a line that starts with
        // 2;Kari.
        highJump.replace("\r\n2;Kari", "\r\n20;Kari");
        QCOMPARE(readBytes(meet.highJump), highJump);
        // Neither file has an athlete numbered 2, so both stay as they were.
        QCOMPARE(readBytes(meet.longJump), meet.longJumpBytes);
        QCOMPARE(readBytes(meet.sprint), meet.sprintBytes);

        // Only the first of these rows matches the old number, first name, last name and club of
        // the changed athlete.
        QList<TDeltakar> open{TDeltakar::fromLine("2;Kari;Berg;Bøler;2011;J-13;;;;"),
                              TDeltakar::fromLine("3;Kari;Berg;Ask;2011;J-13;;;;"),
                              TDeltakar::fromLine("2;Kari;Lie;Bøler;2011;J-13;;;;"),
                              TDeltakar::fromLine("2;Kari;Berg;Ask;2011;J-13;;;;")};
        // Returns true here, where one of the four rows changes.
        QVERIFY(updateOpenFolderRows(open, change.value));
        QCOMPARE(open[0].Starnr, "20");
        QCOMPARE(open[1].Starnr, "3");
        // Same number and club but another last name, so it stays 2.
        QCOMPARE(open[2].Starnr, "2");
        // Same number and name but another club, so it stays 2.
        QCOMPARE(open[3].Starnr, "2");
    }

    // Of two athletes with one name in different clubs, only the one in the
    // folder takes the new number there, in every way numbers change.
    void tellsNamesakesApartByClub() {
        Meet meet;
        writeBytes(meet.registerPath, cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                                             "1;Ola;Nordmann;Tyrving;2010;G\r\n"
                                             "2;Ola;Nordmann;Gneist;2010;G\r\n"));
        writeBytes(meet.highJump, cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n"
                                         "2;Ola;Nordmann;Gneist;2010;G-16;;;;\r\n"));
        // With range "10", the Gneist Ola in the folder takes 10, and the Tyrving Ola, found in no
        // folder, continues with 11.
        QVERIFY(renumberMeet(meet.registerPath, "10", {meet.highJump}).ok());
        QCOMPARE(readBytes(meet.highJump), cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n"
                                                  "10;Ola;Nordmann;Gneist;2010;G-16;;;;\r\n"));
        QCOMPARE(readBytes(meet.registerPath), cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                                                      "10;Ola;Nordmann;Gneist;2010;G\r\n"
                                                      "11;Ola;Nordmann;Tyrving;2010;G\r\n"));
        // After reloading, row 2 is the Tyrving Ola with 11; changing him to 30 must leave the
        // Gneist line in the folder at 10.
        Table athletes = loadRegister(meet.registerPath).value.StringGrid_Deltaktar_arkiv;
        QVERIFY(changeStartNumber(athletes, 2, "30", meet.registerPath, {meet.highJump}).ok());
        QVERIFY(readBytes(meet.highJump).contains("\r\n10;Ola;Nordmann;Gneist"));
    }

    void refusesAChangeAndWritesNothing_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QByteArray>("registerLine");
        QTest::addColumn<QString>("message");
        // Row 2 is Kari, and 4 belongs to Per.
        QTest::newRow("taken") << 2 << "4" << QByteArray() << "Nummer 4 er opptatt.";
        // The requested number is trimmed and read as a number, so " 004 " is the taken 4.
        QTest::newRow("taken, written with blanks")
            << 2 << " 004 " << QByteArray() << "Nummer 4 er opptatt.";
        // The athlete's own current number also counts as taken.
        QTest::newRow("own number") << 2 << "2" << QByteArray() << "Nummer 2 er opptatt.";
        // A request that is not a number is quoted in the message.
        QTest::newRow("not a number") << 2 << "2a" << QByteArray() << "\"2a\"";
        QTest::newRow("another athlete's number faulty")
            << 2 << "30" << cp1252("?;Nils;Dal;Ask;2010;G\r\n") << "linje 7";
    }

    void refusesAChangeAndWritesNothing() {
        QFETCH(int, row);
        QFETCH(QString, number);
        QFETCH(QByteArray, registerLine);
        QFETCH(QString, message);
        Meet meet;
        meet.registerBytes += registerLine;
        writeBytes(meet.registerPath, meet.registerBytes);
        // The value is used without checking ok(), so a register with the faulty line still yields
        // a table here.
        Table athletes = loadRegister(meet.registerPath).value.StringGrid_Deltaktar_arkiv;
        const Table before = athletes;
        const Result<StartNumberChange> change =
            changeStartNumber(athletes, row, number, meet.registerPath, meet.folders());
        QVERIFY(!change.ok());
        QVERIFY2(change.status.message.contains(message), qPrintable(change.status.message));
        // The table in memory must be left as it was as well.
        QCOMPARE(athletes, before);
        meet.verifyUnchanged();
    }

    void mendsAFaultyNumberOfTheAthleteItself() {
        Meet meet;
        meet.registerBytes.replace("\r\n3;", "\r\nx3;");
        writeBytes(meet.registerPath, meet.registerBytes);
        Table athletes = loadRegister(meet.registerPath).value.StringGrid_Deltaktar_arkiv;
        // Row 3 is Åse, and because the faulty number is her own the change goes ahead, unlike the
        // row with another athlete's faulty number; the empty folder list limits the change to the
        // register.
        const Result<StartNumberChange> change =
            changeStartNumber(athletes, 3, "30", meet.registerPath, {});
        QVERIFY2(change.ok(), qPrintable(change.status.message));
        // As 30 is the highest number, Åse's line ends the rewritten register.
        QVERIFY(readBytes(meet.registerPath).endsWith(cp1252("30;Åse;Lie;Tyrving;2012;J\r\n")));
        // Once the faulty number is replaced, the register loads without error.
        QVERIFY(loadRegister(meet.registerPath).ok());
    }
};

QTEST_GUILESS_MAIN(TstStartNumbers)
#include "tst_start_numbers.moc"
