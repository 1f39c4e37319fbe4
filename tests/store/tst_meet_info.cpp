#include "store/meet_info.h"
#include "store/text_file.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixed day used by readMeetInfo for a missing or unreadable date line; the date rows below call
// it march14.
const FixedClock today(QDate(2025, 3, 14));

// A meet folder "Vårstevne" inside a temporary season folder.
struct MeetFolder {
    // Members are built in declaration order, so season must come first: path and info are derived
    // from its folder.
    QTemporaryDir season;
    QString path = season.filePath("Vårstevne");
    QString info = path + "/Rapport.ini";

    // Only the meet folder is made and Rapport.ini stays missing, so each test decides whether the
    // file exists and what it holds.
    MeetFolder() { QDir().mkpath(path); }
    TMeetInfo read() const { return readMeetInfo(info, "Ørsta IL", today).value; }
};

// Every field differs from its default, so the fourteen-line test checks each line. The defaults
// are declaration and outdoor true and the other flags false, so those flags are flipped.
TMeetInfo twoDayMeet() {
    TMeetInfo info = defaultMeetInfo("Vårstevne", "Ørsta IL", QDate(2025, 6, 5));
    info.place = "Ørsta stadion";
    info.lastDate = QDate(2025, 6, 6);
    info.contactPerson = "Åse Ærø";
    info.declaration = false;
    info.telephone = "700 00 000";
    info.email = "post@orsta.no";
    info.outdoor = false;
    info.usbDistribution = true;
    info.autoWebPublishing = true;
    info.webOrganiser = "Ørsta";
    info.webMeetName = "Vårstevnet";
    info.webMode = true;
    return info;
}

} // namespace

class TstMeetInfo : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Flags are written as J or N, and a meet of several days writes first/last as dd.MM.yyyy
    // joined by a slash.
    void writesTheFourteenLines() {
        MeetFolder meet;
        QVERIFY(writeMeetInfo(meet.info, twoDayMeet()).ok());
        QCOMPARE(readBytes(meet.info),
                 cp1252("Vårstevne\r\nØrsta stadion\r\n05.06.2025/06.06.2025\r\nØrsta IL\r\n"
                        "Åse Ærø\r\nN\r\n700 00 000\r\npost@orsta.no\r\nN\r\nJ\r\nJ\r\n"
                        "Ørsta\r\nVårstevnet\r\nJ\r\n"));
        // Reading the written file must give back an equal TMeetInfo, so no field is lost on the
        // way out or in.
        QCOMPARE(meet.read(), twoDayMeet());
    }

    // Empty telephone, e-mail and web lines and a date without a slash must survive a read and a
    // write unchanged, byte for byte.
    void roundTripsAHandWrittenFileByteForByte() {
        MeetFolder meet;
        const QByteArray bytes = cp1252("Sommerstemne på Bø\r\nBø\r\n05.06.2025\r\nØrsta IL\r\n"
                                        "Kåre\r\nJ\r\n\r\n\r\nJ\r\nN\r\nN\r\n\r\n\r\nN\r\n");
        writeBytes(meet.info, bytes);
        const TMeetInfo info = meet.read();
        QVERIFY(info.Eindagstemne());
        QCOMPARE(info.firstDate, QDate(2025, 6, 5));
        QVERIFY(writeMeetInfo(meet.info, info).ok());
        QCOMPARE(readBytes(meet.info), bytes);
    }

    // A missing file is not an error: the name comes from the folder, the organiser from the
    // argument and the date from the clock.
    void missingFileGivesTheDefaults() {
        MeetFolder meet;
        const Result<TMeetInfo> read = readMeetInfo(meet.info, "Ørsta IL", today);
        QVERIFY(read.ok());
        const TMeetInfo &info = read.value;
        QCOMPARE(info.meetName, "Vårstevne");
        QCOMPARE(info.organiser, "Ørsta IL");
        QCOMPARE(info.firstDate, QDate(2025, 3, 14));
        QVERIFY(info.Eindagstemne());
        QVERIFY(info.declaration && info.outdoor);
        QVERIFY(!info.usbDistribution && !info.autoWebPublishing && !info.webMode);
        QVERIFY(info.place.isEmpty() && info.contactPerson.isEmpty() && info.webMeetName.isEmpty());
    }

    void shortFileKeepsTheDefaultsOfLaterLines() {
        MeetFolder meet;
        writeBytes(meet.info, cp1252("Høststevne\r\nVolda\r\n05.06.2025/07.06.2025\r\n"));
        TMeetInfo expected = defaultMeetInfo("Vårstevne", "Ørsta IL", QDate(2025, 6, 5));
        expected.meetName = "Høststevne";
        expected.place = "Volda";
        expected.lastDate = QDate(2025, 6, 7);
        QCOMPARE(meet.read(), expected);
        QVERIFY(!meet.read().Eindagstemne());
    }

    // Lines are 1 M, 4 "Annan klubb", 6 "j", 9 "Ja", 10 "J", 11 " J" and 14 "J". Only an exact "J"
    // reads as yes, so only usbDistribution and webMode are true, and the fifteenth line "ekstra"
    // is ignored.
    void organiserIsAlwaysTheClubAndOnlyJIsYes() {
        MeetFolder meet;
        writeBytes(meet.info, cp1252("M\r\nP\r\n05.06.2025\r\nAnnan klubb\r\nK\r\nj\r\nT\r\nE\r\n"
                                     "Ja\r\nJ\r\n J\r\nW\r\nS\r\nJ\r\nekstra\r\n"));
        const TMeetInfo info = meet.read();
        QCOMPARE(info.organiser, "Ørsta IL");
        QVERIFY(!info.declaration);
        QVERIFY(!info.outdoor);
        QVERIFY(info.usbDistribution);
        QVERIFY(!info.autoWebPublishing);
        QVERIFY(info.webMode);
        QCOMPARE(info.webMeetName, "S");
    }

    // The date line read as it stands: a "/" makes a meet of several days; a date
    // that cannot be read, or a meet longer than a month, is reported naming the
    // file and the line, and the meet then lasts its first date only.
    void readsTheDateLineAsItSays_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<bool>("oneDay");
        QTest::addColumn<QString>("message"); // after "Linje 3 (stevnedato) i fila ...: "
        QTest::addColumn<QString>("written"); // line 3 as written back
        const QDate june5(2025, 6, 5), june6(2025, 6, 6), march14(2025, 3, 14);
        const QString bad = "\"%1\" er ikkje ein gyldig dato.";
        QTest::newRow("one day") << "05.06.2025" << june5 << june5 << true << ""
                                 << "05.06.2025";
        QTest::newRow("two days") << "05.06.2025/06.06.2025" << june5 << june6 << false << ""
                                  << "05.06.2025/06.06.2025";
        QTest::newRow("slash, same date")
            << "05.06.2025/05.06.2025" << june5 << june5 << false << ""
            << "05.06.2025/05.06.2025";
        // An empty part after the slash takes the first date, yet the meet still counts as several
        // days, so the slash is written back.
        QTest::newRow("slash, no last date") << "05.06.2025/" << june5 << june5 << false << ""
                                             << "05.06.2025/05.06.2025";
        QTest::newRow("short day and month") << "5.6.2025/6.6.2025" << june5 << june6 << false << ""
                                             << "05.06.2025/06.06.2025";
        // First to last spans 30 days here, 31 counted inclusively, which is still accepted; the
        // row at 148 spans one day more and is refused.
        QTest::newRow("a month") << "01.06.2025/01.07.2025" << QDate(2025, 6, 1)
                                 << QDate(2025, 7, 1) << false << ""
                                 << "01.06.2025/01.07.2025";
        // An unreadable single date reports the text as written, falls back to the clock's day and
        // stays a one-day meet.
        QTest::newRow("garbage") << "i morgon" << march14 << march14 << true << bad.arg("i morgon")
                                 << "14.03.2025";
        QTest::newRow("no such day")
            << "31.02.2025" << march14 << march14 << true << bad.arg("31.02.2025") << "14.03.2025";
        // An empty line falls back to the clock just like garbage, but it reports nothing.
        QTest::newRow("empty") << "" << march14 << march14 << true << ""
                               << "14.03.2025";
        // When the last date cannot be read, it is reported and set to the first date; the slash
        // keeps the meet at several days.
        QTest::newRow("bad last") << "05.06.2025/snart" << june5 << june5 << false
                                  << bad.arg("snart") << "05.06.2025/05.06.2025";
        // An empty first part takes the last date, with no message.
        QTest::newRow("bad first") << "/06.06.2025" << june6 << june6 << false << ""
                                   << "06.06.2025/06.06.2025";
        // Everything after the first slash is read as one last date, so "06.06.2025/07.06.2025"
        // fails as a date.
        QTest::newRow("three parts")
            << "05.06.2025/06.06.2025/07.06.2025" << june5 << june5 << false
            << bad.arg("06.06.2025/07.06.2025") << "05.06.2025/05.06.2025";
        // When the meet is too long, the last date becomes the first date and the message gives
        // both dates as written.
        QTest::newRow("a month and a day")
            << "01.06.2025/02.07.2025" << QDate(2025, 6, 1) << QDate(2025, 6, 1) << false
            << "Eit stevne kan ikkje vare meir enn 31 dagar (01.06.2025 til 02.07.2025)."
            << "01.06.2025/01.06.2025";
        QTest::newRow("thousands of years")
            << "01.01.0001/31.12.9999" << QDate(1, 1, 1) << QDate(1, 1, 1) << false
            << "Eit stevne kan ikkje vare meir enn 31 dagar (01.01.0001 til 31.12.9999)."
            << "01.01.0001/01.01.0001";
    }

    void readsTheDateLineAsItSays() {
        QFETCH(QString, line);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(bool, oneDay);
        QFETCH(QString, message);
        QFETCH(QString, written);
        MeetFolder meet;
        writeBytes(meet.info, cp1252("M\r\nP\r\n") + line.toLatin1() + "\r\n");
        const Result<TMeetInfo> read = readMeetInfo(meet.info, "Ørsta IL", today);
        QCOMPARE(read.status.message, message.isEmpty()
                                          ? QString()
                                          : QString("Linje 3 (stevnedato) i fila \"%1\": %2")
                                                .arg(QDir::toNativeSeparators(meet.info), message));
        QCOMPARE(read.value.firstDate, first);
        QCOMPARE(read.value.lastDate, last);
        QCOMPARE(read.value.Eindagstemne(), oneDay);
        QVERIFY(writeMeetInfo(meet.info, read.value).ok());
        QCOMPARE(readTextLines(meet.info).value.at(2), written);
    }

    // A directory at the file's path cannot be read as a file. The status fails and names the
    // file, but the value still holds the defaults.
    void reportsAFileItCannotRead() {
        MeetFolder meet;
        QVERIFY(QDir().mkpath(meet.info));
        const Result<TMeetInfo> read = readMeetInfo(meet.info, "Ørsta IL", today);
        QVERIFY(!read.ok());
        QVERIFY(read.status.message.contains("Rapport.ini"));
        QCOMPARE(read.value.meetName, "Vårstevne");
    }
};

QTEST_GUILESS_MAIN(TstMeetInfo)
#include "tst_meet_info.moc"
