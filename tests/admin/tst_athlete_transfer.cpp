/*
 * Tests birth-year normalisation and the moving of athletes between register files. Import copies
 * into the meet's register only the athletes it lacks, under new start numbers. Export merges the
 * meet's athletes into a database file that is re-sorted and renumbered, and leaves the meet file
 * unchanged. Each file test works on CSV files in a temporary directory and reads their bytes
 * back.
 */
#include "admin/athlete_transfer.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds the bytes of a register file: the cp1252 header line followed by the given rows, which
// must end in CRLF.
QByteArray registerBytes(const char *athletes) {
    return cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n") + cp1252(athletes);
}

} // namespace

class TstAthleteTransfer : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // With 2024 as the reference year, two-digit years below 24 become 20xx and 24 and above
    // become 19xx. The four-digit years 1899 and 2025 fall outside the range and become empty, as
    // does empty input.
    void birthYear_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("05") << "05"
                            << "2005";
        QTest::newRow("30") << "30"
                            << "1930";
        QTest::newRow("24, this year") << "24"
                                       << "1924";
        QTest::newRow("23") << "23"
                            << "2023";
        QTest::newRow("1899") << "1899"
                              << "";
        QTest::newRow("1924") << "1924"
                              << "1924";
        QTest::newRow("2024") << "2024"
                              << "2024";
        QTest::newRow("2025") << "2025"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void birthYear() {
        QFETCH(QString, typed);
        QTEST(normaliseBirthYear(typed, 2024), "kept");
    }

    // Row 1 differs from the meet's Ola Lie only by its number, and row 3 differs from row 2 only
    // by its number, so both are skipped. Ola Lie of IL C differs by club and is added. The two
    // added athletes take numbers after the meet's highest, 4, becoming 5 and 6. A second import
    // of the same file adds nothing and leaves the bytes as they were.
    void importAddsOnlyThoseTheMeetLacks() {
        QTemporaryDir dir;
        const QString meetPath = dir.filePath("utoverliste.csv");
        const QString other = dir.filePath("annet.csv");
        writeBytes(meetPath, registerBytes("4;Ola;Lie;IL A;2012;G\r\n"));
        writeBytes(other, registerBytes("1;Ola;Lie;IL A;2012;G\r\n2;Kari;Berg;IL B;2011;J\r\n"
                                        "3;Kari;Berg;IL B;2011;J\r\n7;Ola;Lie;IL C;2012;G\r\n"));
        AthleteRegister reg = loadRegister(meetPath).value;
        ScriptedDialogs dialogs;
        RegisterWork work{reg, meetPath, dialogs};
        QCOMPARE(importAthletes(work, other).value, 2);
        const QByteArray once = registerBytes(
            "4;Ola;Lie;IL A;2012;G\r\n5;Kari;Berg;IL B;2011;J\r\n6;Ola;Lie;IL C;2012;G\r\n");
        QCOMPARE(readBytes(meetPath), once);
        QCOMPARE(reg.Siste_startnr, 6);
        const Result<int> again = importAthletes(work, other);
        QVERIFY(again.ok());
        QCOMPARE(again.value, 0);
        QCOMPARE(readBytes(meetPath), once);
    }

    // A missing source file gives a failure and does not create that file.
    void importFromAMissingFileFails() {
        QTemporaryDir dir;
        AthleteRegister reg;
        ScriptedDialogs dialogs;
        RegisterWork work{reg, dir.filePath("utoverliste.csv"), dialogs};
        QVERIFY(!importAthletes(work, dir.filePath("x.csv")).ok());
        QVERIFY(!QFile::exists(dir.filePath("x.csv")));
    }

    // The duplicate Ola Lie of IL C appears only once in the result. The database rows are sorted
    // by club and renumbered from 1. The meet file and its last start number, 21, stay as they
    // were.
    void exportJoinsSortsByClubAndNumbersFromOne() {
        QTemporaryDir dir;
        const QString meetPath = dir.filePath("utoverliste.csv");
        const QString database = dir.filePath("database.csv");
        const QByteArray meetBytes =
            registerBytes("20;Ola;Lie;IL C;2012;G\r\n21;Siv;Dal;IL A;2010;J\r\n");
        writeBytes(meetPath, meetBytes);
        writeBytes(database, registerBytes("1;Per;Aas;IL B;2009;G\r\n2;Ola;Lie;IL C;2012;G\r\n"
                                           "3;Eva;Ek;IL A;2008;J\r\n"));
        AthleteRegister reg = loadRegister(meetPath).value;
        ScriptedDialogs dialogs;
        RegisterWork work{reg, meetPath, dialogs};
        QVERIFY(exportToDatabase(work, database).ok());
        QCOMPARE(readBytes(database),
                 registerBytes("1;Siv;Dal;IL A;2010;J\r\n2;Eva;Ek;IL A;2008;J\r\n"
                               "3;Per;Aas;IL B;2009;G\r\n4;Ola;Lie;IL C;2012;G\r\n"));
        QCOMPARE(readBytes(meetPath), meetBytes);
        QCOMPARE(reg.Siste_startnr, 21);
    }
};

QTEST_GUILESS_MAIN(TstAthleteTransfer)
#include "tst_athlete_transfer.moc"
