/*
 * Tests the athlete register, a semicolon-separated file of start number, names, club, year and
 * gender. Each test writes raw bytes with writeBytes, loads them with loadRegister into a Table
 * plus Siste_startnr, and often writes the Table back with writeRegister to compare exact bytes.
 * registerOf builds Tables in the shape loadRegister returns: the standard header in row 0, then
 * one row per athlete. The cases cover trimming, quotes, LF and UTF-8 input, ordering by start
 * number, header replacement and a rejected start number. clubList and filterRegister are checked
 * on tables built the same way.
 */
#include "store/athlete_register.h"
#include "store/text_file.h"
#include "tools/files.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The first line of every written register, compared after cp1252 encoding.
const char *header = "St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n";

// Short athlete lists such as {"12", "A"} are written out with empty trailing fields, as
// "12;A;;;;".
Table registerOf(const QList<QStringList> &athletes) {
    Table table(registerColumnCount);
    table.setRow(0, registerHeaderLine().split(u';'));
    for (const QStringList &a : athletes)
        table.insertRow(table.rowCount(), a);
    return table;
}

} // namespace

// Needed so RegisterFilter can be a QTest data column.
Q_DECLARE_METATYPE(RegisterFilter)

class TstAthleteRegister : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Siste_startnr is the highest start number, here 10. The row "10;Kari;;;;" keeps its empty
    // fields when written again.
    void roundTripIsByteExact() {
        QTemporaryDir dir;
        const QString path = dir.filePath("utoverliste.csv");
        const QByteArray bytes = cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                                        "1;Åse;Ærø;Bøler IF;2011;J\r\n"
                                        "2;Øystein;Å;IL Gneist;2010;G\r\n"
                                        "10;Kari;;;;\r\n");
        writeBytes(path, bytes);
        const Result<AthleteRegister> reg = loadRegister(path);
        QVERIFY2(reg.ok(), qPrintable(reg.status.message));
        QCOMPARE(reg.value.Siste_startnr, 10);
        QCOMPARE(reg.value.StringGrid_Deltaktar_arkiv.row(1),
                 QStringList({"1", "Åse", "Ærø", "Bøler IF", "2011", "J"}));
        QVERIFY(writeRegister(reg.value.StringGrid_Deltaktar_arkiv, path).ok());
        QCOMPARE(readBytes(path), bytes);
    }

    // Loading a file that does not exist creates it holding only the header; the single row is
    // that header.
    void missingRegisterIsCreated() {
        QTemporaryDir dir;
        const QString path = dir.filePath("utoverliste.csv");
        const Result<AthleteRegister> reg = loadRegister(path);
        QVERIFY(reg.ok());
        QCOMPARE(reg.value.Siste_startnr, 0);
        QCOMPARE(reg.value.StringGrid_Deltaktar_arkiv.rowCount(), 1);
        QCOMPARE(readBytes(path), cp1252(header));
    }

    // Quotes and surrounding blanks are stripped and the blank line is skipped. The short row is
    // padded to six fields, the extra fields are dropped, and the file's header row is replaced by
    // the standard one.
    void readsFieldsTrimmedWithoutQuotes() {
        QTemporaryDir dir;
        const QString path = dir.filePath("utoverliste.csv");
        writeBytes(path, cp1252("\"St.nr\" ; Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                                " \"7\" ; Ola ;\"Nordmann\";IL Tyrving\r\n"
                                "\r\n"
                                "8;Per;Persen;Heming;2012;G;extra;fields\r\n"));
        const Result<AthleteRegister> reg = loadRegister(path);
        QVERIFY(reg.ok());
        const Table &t = reg.value.StringGrid_Deltaktar_arkiv;
        QCOMPARE(t.rowCount(), 3);
        QCOMPARE(t.row(0), registerHeaderLine().split(u';'));
        QCOMPARE(t.row(1), QStringList({"7", "Ola", "Nordmann", "IL Tyrving", "", ""}));
        QCOMPARE(t.row(2), QStringList({"8", "Per", "Persen", "Heming", "2012", "G"}));
        QCOMPARE(reg.value.Siste_startnr, 8);
    }

    // The same text as cp1252 with LF line ends and as UTF-8 behind a BOM must load to the same
    // table.
    void readsLfAndUtf8BomAlike_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = "St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\n3;Bjørn;Dæhlie;Nes;2010;G\n";
        QTest::newRow("lf") << cp1252(text.toUtf8().constData());
        QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    }

    void readsLfAndUtf8BomAlike() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        writeBytes(dir.filePath("u.csv"), bytes);
        const Result<AthleteRegister> reg = loadRegister(dir.filePath("u.csv"));
        QVERIFY(reg.ok());
        QCOMPARE(reg.value.StringGrid_Deltaktar_arkiv,
                 registerOf({{"3", "Bjørn", "Dæhlie", "Nes", "2010", "G"}}));
        QCOMPARE(reg.value.Siste_startnr, 3);
    }

    // Rows are written by numeric start number. With duplicates only the first stays, so "5;Sist"
    // is dropped. " 100" sorts as 100 and keeps its blank. An empty table writes the header alone.
    void writesInAscendingOrderFirstOfEqualNumbers_data() {
        QTest::addColumn<QList<QStringList>>("athletes");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("12, 3, 7") << QList<QStringList>{{"12", "A"}, {"3", "B"}, {"7", "C"}}
                                  << cp1252("3;B;;;;\r\n7;C;;;;\r\n12;A;;;;\r\n");
        QTest::newRow("two with 5") << QList<QStringList>{{"5", "Først"}, {"2", "X"}, {"5", "Sist"}}
                                    << cp1252("2;X;;;;\r\n5;Først;;;;\r\n");
        QTest::newRow("numbers compared as integers")
            << QList<QStringList>{{"10", "Ti"}, {"9", "Ni"}, {" 100", "Hundre"}}
            << cp1252("9;Ni;;;;\r\n10;Ti;;;;\r\n 100;Hundre;;;;\r\n");
        QTest::newRow("none") << QList<QStringList>{} << QByteArray();
    }

    void writesInAscendingOrderFirstOfEqualNumbers() {
        QFETCH(QList<QStringList>, athletes);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("utoverliste.csv");
        QVERIFY(writeRegister(registerOf(athletes), path).ok());
        QCOMPARE(readBytes(path), cp1252(header) + bytes);
    }

    // Whatever the file's first line was, including an empty file, the standard header is written
    // in its place.
    void writesTheStandardHeaderWhateverTheFileHad_data() {
        QTest::addColumn<QByteArray>("fileHeader");
        QTest::newRow("other titles") << cp1252("Nr;Fornamn;Etternamn;Klubb;Fødd;Kjønn\r\n");
        QTest::newRow("too few fields") << cp1252("St.nr;Fornavn\r\n");
        QTest::newRow("blanks and quotes")
            << cp1252("\"St.nr\" ; Fornavn;Etternavn;Klubb;Får;Kjønn\r\n");
        QTest::newRow("no header line") << QByteArray();
    }

    void writesTheStandardHeaderWhateverTheFileHad() {
        QFETCH(QByteArray, fileHeader);
        QTemporaryDir dir;
        const QString path = dir.filePath("utoverliste.csv");
        writeBytes(path, fileHeader);
        Table athletes = loadRegister(path).value.StringGrid_Deltaktar_arkiv;
        athletes.insertRow(athletes.rowCount(), {"4", "Ola", "N", "K", "2010", "G"});
        QVERIFY(writeRegister(athletes, path).ok());
        QCOMPARE(readBytes(path), cp1252(header) + cp1252("4;Ola;N;K;2010;G\r\n"));
    }

    // Removing the only athlete still writes the header line.
    void deletingTheLastAthleteLeavesTheHeader() {
        QTemporaryDir dir;
        const QString path = dir.filePath("utoverliste.csv");
        writeBytes(path, cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n4;Ola;N;K;2010;G\r\n"));
        Table athletes = loadRegister(path).value.StringGrid_Deltaktar_arkiv;
        athletes.removeRow(1);
        QVERIFY(writeRegister(athletes, path).ok());
        QCOMPARE(readBytes(path), cp1252(header));
    }

    // Names with letters outside Windows-1252 must survive a write and load unchanged.
    void keepsNamesOutsideWindows1252() {
        QTemporaryDir dir;
        const QString path = dir.filePath("utoverliste.csv");
        const Table athletes = registerOf({{"1", "Łukasz", "Wróbel", "Bøler", "2009", "G"}});
        QVERIFY(writeRegister(athletes, path).ok());
        const Result<AthleteRegister> reg = loadRegister(path);
        QVERIFY(reg.ok());
        QCOMPARE(reg.value.StringGrid_Deltaktar_arkiv, athletes);
    }

    void startNumberThatIsNoNumberIsReported() {
        QTemporaryDir dir;
        const QString path = dir.filePath("utoverliste.csv");
        const QByteArray bytes = cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                                        "4;Ola;N;K;2010;G\r\n"
                                        "4b;Kari;N;K;2011;J\r\n"
                                        "9;Per;N;K;2012;G\r\n");
        writeBytes(path, bytes);
        const Result<AthleteRegister> reg = loadRegister(path);
        QVERIFY(!reg.ok());
        QVERIFY(reg.status.message.contains("\"4b\""));
        QVERIFY(reg.status.message.contains("linje 3"));
        QVERIFY(reg.status.message.contains(path));
        QCOMPARE(reg.value.StringGrid_Deltaktar_arkiv.rowCount(), 4);
        QCOMPARE(reg.value.Siste_startnr, 9);

        // Writing the same table is refused for the same line, and the file keeps its bytes.
        const Status written = writeRegister(reg.value.StringGrid_Deltaktar_arkiv, path);
        QVERIFY(!written.ok());
        QVERIFY(written.message.contains("linje 3"));
        QCOMPARE(readBytes(path), bytes);
    }

    // Duplicates are found case-insensitively and keep their first spelling, "bøler" over "BØLER"
    // and "Tyrving" over "tyrving". The expected order puts "Ås IL" before "Ørsta".
    void clubListIsSortedDistinctFirstSpellingKept() {
        const Table athletes = registerOf({{"1", "", "", "Tyrving"},
                                           {"2", "", "", "bøler"},
                                           {"3", "", "", "Ås IL"},
                                           {"4", "", "", "BØLER"},
                                           {"5", "", "", "Ørsta"},
                                           {"6", "", "", "tyrving"},
                                           {"7", "", "", "Ask"}});
        QCOMPARE(clubList(athletes), QStringList({"Ask", "bøler", "Tyrving", "Ås IL", "Ørsta"}));
    }

    // Filter fields go first name, last name, club, year; expected values are table row numbers.
    // "a" and "A" both match Anna and anders, but "aN" matches none. "ø" misses Øyvind while "Ø"
    // matches him. "201" matches the three 201x years but not 1999.
    void filterShowsPrefixMatches_data() {
        QTest::addColumn<RegisterFilter>("filter");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("empty") << RegisterFilter{} << QList<int>{1, 2, 3, 4};
        QTest::newRow("a") << RegisterFilter{"a"} << QList<int>{1, 2};
        QTest::newRow("A") << RegisterFilter{"A"} << QList<int>{1, 2};
        QTest::newRow("aN rest exact") << RegisterFilter{"aN"} << QList<int>{};
        QTest::newRow("an") << RegisterFilter{"an"} << QList<int>{1, 2};
        QTest::newRow("ann") << RegisterFilter{"ann"} << QList<int>{1};
        QTest::newRow("longer than name") << RegisterFilter{"Annabella"} << QList<int>{};
        QTest::newRow("ø only exact") << RegisterFilter{"ø"} << QList<int>{};
        QTest::newRow("Ø") << RegisterFilter{"Ø"} << QList<int>{4};
        QTest::newRow("last name") << RegisterFilter{{}, "n"} << QList<int>{1, 3};
        QTest::newRow("club") << RegisterFilter{{}, {}, "ty"} << QList<int>{2, 3};
        QTest::newRow("year") << RegisterFilter{{}, {}, {}, "201"} << QList<int>{1, 2, 3};
        // Every non-empty field must match: only Kari Nordmann of Tyrving, 2011, passes all four.
        QTest::newRow("all four") << RegisterFilter{"k", "n", "t", "2011"} << QList<int>{3};
    }

    void filterShowsPrefixMatches() {
        QFETCH(RegisterFilter, filter);
        QFETCH(QList<int>, rows);
        const Table athletes = registerOf({{"1", "Anna", "Nilsen", "Bøler", "2010", "J"},
                                           {"2", "anders", "Berg", "Tyrving", "2012", "G"},
                                           {"3", "Kari", "Nordmann", "Tyrving", "2011", "J"},
                                           {"4", "Øyvind", "Lie", "Ask", "1999", "G"}});
        QCOMPARE(filterRegister(athletes, filter), rows);
    }
};

QTEST_GUILESS_MAIN(TstAthleteRegister)
#include "tst_athlete_register.moc"
