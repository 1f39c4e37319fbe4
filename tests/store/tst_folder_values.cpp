/*
 * Tests that Opne_mappe and Les_inn_mappe refuse a folder file holding a number outside its
 * field's range and accept files within range. A refusal returns a message with the file's native
 * path, the line, the field, the value as written and the allowed range. The Folder passed in, the
 * report's athletes and the file's bytes stay as they were. Test files are written in cp1252 from
 * the header strings and row builder below.
 */
#include "store/folder_file.h"
#include "tools/files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each header string is the event name, a blank line and the start card type, and some add further
// keys; line numbers in the rows count these lines.
const char *high = "Høyde\r\n\r\nStartkorttype=1\r\n";
const char *longJump = "Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=1\r\n";
const char *sprint = "60 meter\r\n\r\nStartkorttype=3\r\n";
// Running folders need this lane setup line before their athlete rows.
const char *lanes = "Heatoppsett=1;AntalBanar=8;Finaleuttak=1\r\n";

// A running row whose round-1 heat and lane are given.
QByteArray runner(const char *heat, const char *lane) {
    // The heat and lane go into the first two slots of the attempt field, and the remaining slots
    // stay empty.
    return QByteArray("1;Ola;Li;Lyn;2012;G-13;;;") + heat + "/" + lane + "////////////////;\r\n";
}

} // namespace

// Damaged folder files as they come back from other PCs: each is refused with a
// message naming the file, the line and the field, and nothing is changed.
class TstFolderValues : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void refusesNumbersOutOfRange_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("range");
        QTest::newRow("bar height")
            << QByteArray(high) + "Oppflytting=\r\n"
                                  "1;Ola;Li;Lyn;2012;G-13;;;150(o)2147483647(x);\r\n"
            << 5 << "Forsøk"
            << "2147483647"
            << "0 til 9999";
        QTest::newRow("bar-raising plan") << QByteArray(high) + "Oppflytting=100,99999+5\r\n"
                                          << 4 << "Oppflytting"
                                          << "99999"
                                          << "0 til 9999";
        // 4294967296 is one past the largest 32-bit unsigned value, so a read that wraps would not
        // give a value past 9999.
        QTest::newRow("vertical result")
            << QByteArray(high) + "Oppflytting=\r\n"
                                  "1;Ola;Li;Lyn;2012;G-13;1;4294967296;;\r\n"
            << 5 << "Resultat"
            << "4294967296"
            << "0 til 9999";
        QTest::newRow("mark") << QByteArray(longJump) +
                                     "1;Ola;Li;Lyn;2012;G-13;;;5,23(1,2)21474837,00(0,0);\r\n"
                              << 5 << "Forsøk"
                              << "21474837"
                              << "0 til 9999";
        QTest::newRow("birth year")
            << QByteArray(longJump) + "\r\n"
                                      "1;Ola;Li;Lyn;-2147483648;G-13;;;;\r\n"
            << 6 << "Fødd"
            << "-2147483648"
            << "0 til 9999";
        QTest::newRow("start number")
            << QByteArray(longJump) + "2147483647;Ola;Li;Lyn;2012;G-13;;;;\r\n"
            << 5 << "Startnummer"
            << "2147483647"
            << "0 til 9999999";
        // The most negative 32-bit int must be refused, not passed through as negative.
        QTest::newRow("final rule")
            << QByteArray(sprint) + "Heatoppsett=1;AntalBanar=8;Finaleuttak=-2147483648\r\n"
            << 4 << "Finaleuttak"
            << "-2147483648"
            << "0 til 99";
        // The message names the field AntalBanar though the file spells the key Antalbanar.
        QTest::newRow("lane count")
            << QByteArray(sprint) + "Heatoppsett=0;Antalbanar=2000000000;Finaleuttak=0\r\n"
            << 4 << "AntalBanar"
            << "2000000000"
            << "0 til 99";
        QTest::newRow("lane") << QByteArray(sprint) + lanes + runner("1. heat", "Bane 2000000000")
                              << 5 << "R1_Bane"
                              << "2000000000"
                              << "0 til 99";
        QTest::newRow("heat") << QByteArray(sprint) + lanes + runner("2000000000. heat", "Bane 1")
                              << 5 << "R1_Heat"
                              << "2000000000"
                              << "0 til 99";
        // The value in the message keeps the tab, sign and blank as the file has them.
        QTest::newRow("start number with blanks and a sign")
            << QByteArray(longJump) + "\t+10000000 ;Ola;Li;Lyn;2012;G-13;;;;\r\n"
            << 5 << "Startnummer"
            << "\t+10000000 "
            << "0 til 9999999";
        // The first run 0001234 is 1234 and within range, so every digit run is checked and the
        // second one, 12345, is reported.
        QTest::newRow("the second of several digit runs")
            << QByteArray(high) + "Oppflytting=\r\n"
                                  "1;Ola;Li;Lyn;2012;G-13;;;150(o)0001234(x)12345(o);\r\n"
            << 5 << "Forsøk"
            << "12345"
            << "0 til 9999";
        // Each round takes six slots: "1. heat/Bane 1/9,1/1//" is round 1, so the next "Bane 100"
        // is R2_Bane.
        QTest::newRow("lane of the final")
            << QByteArray(sprint) + lanes +
                   "1;Ola;Li;Lyn;2012;G-13;;;1. heat/Bane 1/9,1/1///1. heat/Bane 100/9,0/1//;\r\n"
            << 5 << "R2_Bane"
            << "100"
            << "0 til 99";
        // A 20-digit lane fits no integer type and is still reported with its digits as written.
        QTest::newRow("number too long for any integer")
            << QByteArray(sprint) + lanes + runner("1. heat", "99999999999999999999") << 5
            << "R1_Bane"
            << "99999999999999999999"
            << "0 til 99";
    }

    void refusesNumbersOutOfRange() {
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, range);
        QTemporaryDir dir;
        const QString path = dir.filePath("Mappe.txt");
        writeBytes(path, cp1252(file.constData()));
        const QString message =
            QString("Fila \"%1\", linje %2, feltet \"%3\": talet \"%4\" er utanfor det tillatne "
                    "området %5.")
                .arg(QDir::toNativeSeparators(path))
                .arg(line)
                .arg(field, value, range);
        // A Folder filled in beforehand lets the test check that a refused open leaves it
        // untouched.
        Folder open;
        open.header.oevelse = "Kule";
        open.athletes << TDeltakar::fromLine("7;Kari;Berg;Ask;2011;J-14;;;;");
        const Folder before = open;
        QCOMPARE(Opne_mappe(open, path).message, message);
        QCOMPARE(open.header, before.header);
        QCOMPARE(open.athletes, before.athletes);
        const Result<Folder> report = Les_inn_mappe(path);
        QCOMPARE(report.status.message, message);
        QVERIFY(report.value.athletes.isEmpty());
        // Refusing must not rewrite or change the file.
        QCOMPARE(readBytes(path), cp1252(file.constData()));
    }

    void readsNumbersWithinRange_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("vertical") << QByteArray(high) +
                                         "Oppflytting=100,105,110+3\r\n"
                                         "9999999;Ola;Li;Lyn;2012;G-13;1;250;245(o)250(xo);\r\n";
        // Words such as "ukjent" or "høy" in number fields are not range checked.
        QTest::newRow("words are left to the event")
            << QByteArray(high) + "Oppflytting=\r\n1;Ola;Li;Lyn;ukjent;G-13;;NM;høy(o);\r\n";
        QTest::newRow("marks") << QByteArray(longJump) +
                                      "1;Ola;Li;Lyn;2012;G-13;1;12,345;x(-)12,345(+1,2);\r\n";
        QTest::newRow("running") << QByteArray(sprint) + lanes + runner("3. heat", "Bane 8");
        QTest::newRow("blanks and signs around numbers")
            << QByteArray(longJump) + "\t12 ;Ola;Li;Lyn; +2012;G-13;;;5,23();\r\n";
        QTest::newRow("digit runs too long for any integer")
            << QByteArray(longJump) + "1;Ola;Li;Lyn;2012;G-13;;;12345678901234567890123,0();\r\n";
        QTest::newRow("simple running times")
            << QByteArray("1000 meter\r\n\r\nStartkorttype=4\r\nNoterevind=0\r\n"
                          "1;Ola;Li;Lyn;2012;G-13;1;123456789;123456789();\r\n");
    }

    void readsNumbersWithinRange() {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath("Mappe.txt");
        writeBytes(path, cp1252(file.constData()));
        Folder open;
        QVERIFY(Opne_mappe(open, path).ok());
        // Accepting the file means its single athlete row is read.
        QCOMPARE(open.athletes.size(), 1);
        QVERIFY(Les_inn_mappe(path).ok());
    }
};

QTEST_GUILESS_MAIN(TstFolderValues)
#include "tst_folder_values.moc"
