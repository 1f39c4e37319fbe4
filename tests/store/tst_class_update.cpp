/*
 * Checks Oppdater_klasse, which rewrites the class field of every athlete line in a folder file.
 * It works the class out from the birth year, a clock and a season flag, takes the sex from a
 * lookup by start number, and falls back to the letter of the old class when the lookup has no
 * answer. Every slot writes its input to the same file name in the shared temporary directory. The
 * file is then compared byte for byte, so the header, the other fields, the cp1252 encoding and
 * the CRLF endings must all come through unchanged. The failure cases check that the file and its
 * modification time stay untouched and that the message names the file and the faulty line.
 */
#include "store/class_update.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray header = cp1252("Høyde\r\n"
                                 "Kretsmesterskap på Åsane\r\n"
                                 "Startkorttype=1\r\n"
                                 "Oppflytting=100,105,110\r\n");

// Start numbers 12, 7 and 5 are in the register; 44 and 31 are not.
const QHash<QString, QString> registerSexes{{"12", "G"}, {"7", "J"}, {"5", "G"}};

QString lookUp(const QString &startNumber) {
    return registerSexes.value(startNumber);
}

} // namespace

class TstClassUpdate : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // The file name is always the same, so each call replaces the file written by any earlier
    // slot.
    QString folderFile(const QByteArray &bytes) {
        const QString path = dir.filePath("Høyde G-13.txt");
        writeBytes(path, bytes);
        return path;
    }

  private Q_SLOTS:
    void rewritesEveryClass_data() {
        QTest::addColumn<bool>("season");
        QTest::addColumn<QByteArray>("expected");
        // Age is the clock's year minus the birth year, so the first row turns 14 and gets G-14.
        // The update rule gives 18 and 19 their own classes, which turns G-18/19 into G-18. Start
        // number 31 is not in the register, so it keeps M from MS and at age 37 gets M35-39.
        QTest::newRow("this season")
            << false
            << header + cp1252("12;Åsmund;Bjørkås;Ørsta IL;2012;G-14;;;;\r\n"
                               "44;Line;Sæther;IL Bævern;2015;J-11;;;;\r\n"
                               "7;Kari;Sæther;IL Bævern;2011;J-15;1;145;o o xo;Notat æ\r\n"
                               "5;Ola;Nordmann;Ørsta IL;2008;G-18;;;;\r\n"
                               "31;Per;Ukjend;IK Tjalve;1989;M35-39;;;;\r\n");
        // With the season flag every age is one higher: G-14 becomes G-15 and G-18 becomes G-19.
        // The veteran turns 38 and so stays in M35-39.
        QTest::newRow("new season ticked")
            << true
            << header + cp1252("12;Åsmund;Bjørkås;Ørsta IL;2012;G-15;;;;\r\n"
                               "44;Line;Sæther;IL Bævern;2015;J-12;;;;\r\n"
                               "7;Kari;Sæther;IL Bævern;2011;J-16;1;145;o o xo;Notat æ\r\n"
                               "5;Ola;Nordmann;Ørsta IL;2008;G-19;;;;\r\n"
                               "31;Per;Ukjend;IK Tjalve;1989;M35-39;;;;\r\n");
    }

    // Header kept, rows in order with every other field as it was, blank lines
    // dropped; athletes missing from the register keep the sex of their class.
    void rewritesEveryClass() {
        QFETCH(bool, season);
        QFETCH(QByteArray, expected);
        // The empty third line is dropped on rewrite. The result fields of Kari's row, including
        // the note with "æ", must come back exactly as they were.
        const QString path =
            folderFile(header + cp1252("12;Åsmund;Bjørkås;Ørsta IL;2012;G-13;;;;\r\n"
                                       "44;Line;Sæther;IL Bævern;2015;J-10;;;;\r\n"
                                       "\r\n"
                                       "7;Kari;Sæther;IL Bævern;2011;J-14;1;145;o o xo;Notat æ\r\n"
                                       "5;Ola;Nordmann;Ørsta IL;2008;G-18/19;;;;\r\n"
                                       "31;Per;Ukjend;IK Tjalve;1989;MS;;;;\r\n"));
        const Status status =
            Oppdater_klasse(path, lookUp, FixedClock(QDate(2026, 11, 10)), season);
        QVERIFY2(status.ok(), qPrintable(status.message));
        QCOMPARE(readBytes(path), expected);
    }

    void registerDecidesTheSex() {
        // The register says girl although the folder had her as a boy.
        const QString path = folderFile(header + cp1252("7;Kari;Sæther;;2011;G-14;;;;\r\n"));
        QVERIFY(Oppdater_klasse(path, lookUp, FixedClock(QDate(2026, 3, 1)), false).ok());
        QCOMPARE(readBytes(path), header + cp1252("7;Kari;Sæther;;2011;J-15;;;;\r\n"));
    }

    void withoutRegisterOrClassTheClassStays() {
        const QByteArray rows = cp1252("44;Line;Sæther;;2015;;;;;\r\n"
                                       "31;Per;Ukjend;;1989;KS;;;;\r\n");
        const QString path = folderFile(header + rows);
        // With an empty KjonnOppslag there is no register answer. Row 44 has no class either, so
        // its class stays empty. Row 31 takes K from KS and gets K35-39 at age 37.
        QVERIFY(Oppdater_klasse(path, KjonnOppslag(), FixedClock(QDate(2026, 3, 1)), false).ok());
        QCOMPARE(readBytes(path), header + cp1252("44;Line;Sæther;;2015;;;;;\r\n"
                                                  "31;Per;Ukjend;;1989;K35-39;;;;\r\n"));
    }

    void headerOnlyFileStaysAsItWas() {
        const QString path = folderFile(header);
        QVERIFY(Oppdater_klasse(path, lookUp, FixedClock(QDate(2026, 3, 1)), false).ok());
        // A file with only a header and no athlete rows is written back unchanged.
        QCOMPARE(readBytes(path), header);
    }

    void badBirthYearLeavesTheFileUntouched_data() {
        QTest::addColumn<QString>("birthYear");
        QTest::newRow("letters") << "19x9";
        QTest::newRow("empty") << "";
    }

    void badBirthYearLeavesTheFileUntouched() {
        QFETCH(QString, birthYear);
        const QByteArray before = header + cp1252("12;Åsmund;Bjørkås;Ørsta IL;2012;G-13;;;;\r\n"
                                                  "31;Per;Ukjend;IK Tjalve;" +
                                                  birthYear.toUtf8() + ";MS;;;;\r\n");
        const QString path = folderFile(before);
        // An old modification time is set first. That way the check further down can tell that the
        // failing call did not even rewrite the file with the same bytes.
        const QDateTime old(QDate(2020, 1, 1), QTime(8, 0));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        const Status status = Oppdater_klasse(path, lookUp, FixedClock(QDate(2026, 3, 1)), false);
        QVERIFY(!status.ok());
        QCOMPARE(status.message,
                 QString("Kunne ikkje oppdatere klassane i fila \"%1\": fødselsåret \"%2\" til "
                         "Per Ukjend (startnummer 31) på linje 6 er ikkje eit tal. "
                         "Fila er ikkje endra.")
                     .arg(QDir::toNativeSeparators(path), birthYear));
        QCOMPARE(readBytes(path), before);
        QCOMPARE(QFileInfo(path).lastModified(), old);
    }

    void missingFileIsReported() {
        const Status status = Oppdater_klasse(dir.filePath("Borte.txt"), lookUp,
                                              FixedClock(QDate(2026, 3, 1)), false);
        QVERIFY(!status.ok());
        QVERIFY(status.message.contains("Borte.txt"));
        // A missing file is reported in the status and is not created by the call.
        QVERIFY(!QFile::exists(dir.filePath("Borte.txt")));
    }
};

QTEST_GUILESS_MAIN(TstClassUpdate)
#include "tst_class_update.moc"
