/*
 * Checks the statistics export. Report grids are built from plain rows and written together with
 * shared meet facts. The written file is compared byte for byte with a stored fixture. Other cases
 * check the line layout for an empty report and for running heats, the conversion of stored
 * results to the written form, and failure on a path that cannot be written.
 */
#include "reports/result_grid.h"
#include "reports/statistics_file.h"
#include "tools/files.h"

#include <QTemporaryDir>
#include <QTest>

namespace K = RapportKolonne;

namespace {

// One report row as UTF-8 literals. grid copies each field into its RapportKolonne column, with
// serie going to FellesKlasse.
struct Rad {
    const char *type, *klasse, *ovelse, *info, *fornamn, *etternamn, *faar, *klubb, *plass, *tid,
        *serie, *heat, *vind;
};

Table grid(const QList<Rad> &rader) {
    Table t = nyRapportTabell();
    for (const Rad &r : rader) {
        // The row is sized to K::Count, so columns that Rad has no field for stay empty.
        QStringList row(K::Count);
        row[K::Type] = QString::fromUtf8(r.type);
        row[K::Klasse] = QString::fromUtf8(r.klasse);
        row[K::Ovelse] = QString::fromUtf8(r.ovelse);
        row[K::OvelseInfo] = QString::fromUtf8(r.info);
        row[K::Fornamn] = QString::fromUtf8(r.fornamn);
        row[K::Etternamn] = QString::fromUtf8(r.etternamn);
        row[K::FAar] = QString::fromUtf8(r.faar);
        row[K::Klubb] = QString::fromUtf8(r.klubb);
        row[K::Plass] = QString::fromUtf8(r.plass);
        row[K::Tid] = QString::fromUtf8(r.tid);
        row[K::FellesKlasse] = QString::fromUtf8(r.serie);
        row[K::Heat] = QString::fromUtf8(r.heat);
        row[K::Vind] = QString::fromUtf8(r.vind);
        // Rows are appended after whatever the new report table starts with.
        t.insertRow(t.rowCount(), row);
    }
    return t;
}

// Meet facts shared by every case; the written head takes its lines from them.
TStemnefakta fakta() {
    TStemnefakta f;
    f.StemneNamn = QStringLiteral("Vårstemne");
    f.Sted = QStringLiteral("Ås stadion");
    f.Dato = QDate(2026, 6, 5);
    f.Arrangoer = QStringLiteral("Ås IL");
    f.Kontaktperson = QStringLiteral("Kari \"Moe"); // a stray quote must not break the file
    f.Erklaering = true;
    f.Telefon = QStringLiteral("12345678");
    f.Epost = QStringLiteral("post@asil.no");
    f.Utendoers = false;
    return f;
}

} // namespace

class TestStatisticsFile : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void preparedMeetByteForByte();
    void emptyReportGivesHeadAndTail();
    void runningFirstRowGetsHeatLine();
    void result_data();
    void result();
    void unwritableFileFails();
};

void TestStatisticsFile::preparedMeetByteForByte() {
    // The rows cover a high jump with attempt series and an NM, a long jump with wind per attempt,
    // a throw, and heats and a final in one running event. They also cover a class with both a
    // heat row and a direct-final row, and a 3000 meter row with its own series text.
    const Table t = grid({
        {"1", "J-13", "Høyde", "Finale", "Åse", "Ørnes", "2012", "Bærum IL", "1", "130",
         "120(o)125(xo)130(o)135(xxx)", "", ""},
        {"1", "J-13", "Høyde", "Finale", "Kjærsti", "Bø", "2012", "Ås IL", "", "NM", "120(xxx)", "",
         ""},
        {"2", "G-15", "Lengde", "", "Pål", "Sæther", "2010", "Tønsberg FIK", "1", "5,23",
         "5,23(+2,4)x(0,3)9,98(+1,2)10,01(+1,9)", "", ""},
        {"2", "G-15", "Lengde", "", "Ola", "Dal \"Lyn\"", "2010", "Ski IL", "2", "4,50",
         "4,50(+1,0)", "", ""},
        {"2", "G-15", "Kule", "", "Jon", "Berg", "2010", "IL Ask", "1", "12,07", "12,07()11,50()",
         "", ""},
        {"3", "G-15", "100 meter", "Forsøk og finale", "Jon", "Juv", "2011", "IL Ask", "1", "12.50",
         "Alle i samme klasse", "1. heat", "+1,0"},
        {"3", "G-15", "100 meter", "Forsøk og finale", "Kai", "Kro", "2011", "IL Ask", "1", "12.30",
         "Alle i samme klasse", "2. heat", "0,0"},
        {"3", "G-15", "100 meter", "Forsøk og finale", "Jon", "Juv", "2011", "IL Ask", "2", "12.40",
         "Alle i samme klasse", "Finaleheat", "+0,3"},
        {"3", "J-12", "60 meter", "", "Mia", "Moe", "2014", "IL Ask", "1", "8.90",
         "Alle i samme klasse", "1. heat", "+0,5"},
        {"3", "J-12", "60 meter", "", "Mia", "Moe", "2014", "IL Ask", "1", "8.90",
         "Alle i samme klasse", "Direkte finale", "+0,5"},
        {"4", "KS", "3000 meter", "", "Siv", "Sol", "1996", "IL Ask", "1", "10:30,5",
         "1(10:30,5)2()", "", ""},
    });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vårstemne.csv"));
    QVERIFY(skrivStatistikkfil(path, t, fakta()).ok());
    // The stored fixture fixes the exact bytes expected, including quoting and separators.
    const QByteArray expected = readBytes(fixture(QStringLiteral("statistics/statistikk.csv")));
    const QByteArray written = readBytes(path);
    // On a mismatch the lines are compared first, so the failure names the first differing line.
    // The full comparison below still catches a different line count or trailing bytes.
    if (written != expected) {
        const QList<QByteArray> a = written.split('\n'), b = expected.split('\n');
        for (int i = 0; i < qMin(a.size(), b.size()); ++i)
            QCOMPARE(a[i], b[i]);
    }
    QCOMPARE(written, expected);
}

void TestStatisticsFile::emptyReportGivesHeadAndTail() {
    // With no rows the file still has its head and tail, 15 lines in all.
    const QStringList lines = statistikklinjer(nyRapportTabell(), fakta());
    QCOMPARE(lines.size(), 15);
    // The result-list line carries the meet date in day.month.year form and is padded to six
    // fields.
    QCOMPARE(lines[10], QStringLiteral("\"Resultatliste:\";\"05.06.2026\";;;;"));
    QCOMPARE(lines[11], QStringLiteral("\"\";\"\";\"\";"));
    QCOMPARE(lines[12], QStringLiteral("\"\";;;;"));
}

void TestStatisticsFile::runningFirstRowGetsHeatLine() {
    // Two rows of one class and event, in different heats.
    const QStringList lines =
        statistikklinjer(grid({{"3", "G-13", "60 meter", "", "Jon", "Juv", "2013", "IL Ask", "1",
                                "8.90", "Ulike klasser", "1. heat", "+0,5"},
                               {"3", "G-13", "60 meter", "", "Kai", "Kro", "2013", "IL Ask", "1",
                                "8.80", "Ulike klasser", "2. heat", "+0,2"}}),
                         fakta());
    // The first row gets a full heat line with the heat number, the wind label and the event; a
    // later heat change gets only a short "Heat:" line. Points in times become commas, and time
    // and wind follow the club.
    QCOMPARE(
        lines.mid(11, 5),
        QStringList({"\"G-13\";\"60 meter\";\"\";", "\"1. heat\";\"1\";\"Vind:\";\"60 meter\";",
                     "\"1\";\" \";\"Jon Juv\";\"2013\";\"IL Ask\";\"8,90\";\"+0,5\";",
                     "\"Heat:\";\"2\";\"\";\"\";",
                     "\"1\";\" \";\"Kai Kro\";\"2013\";\"IL Ask\";\"8,80\";\"+0,2\";"}));
}

void TestStatisticsFile::result_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written");
    // Digits without a separator are read as hundredths: "1234" becomes "12,34" and "45" becomes
    // "0,45", while a single digit gives "0,5".
    QTest::newRow("centimetres") << "1234"
                                 << "12,34";
    QTest::newRow("below a metre") << "45"
                                   << "0,45";
    QTest::newRow("one digit") << "5"
                               << "0,5";
    // Points and colons all become commas. Text that is not a number, and text already using a
    // comma, pass through unchanged.
    QTest::newRow("point") << "12.34"
                           << "12,34";
    QTest::newRow("minutes") << "1:02.34"
                             << "1,02,34";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("NM") << "NM"
                        << "NM";
    QTest::newRow("DNS") << "DNS"
                         << "DNS";
    QTest::newRow("metres") << "5,23"
                            << "5,23";
}

void TestStatisticsFile::result() {
    QFETCH(QString, stored);
    QFETCH(QString, written);
    QCOMPARE(statistikkresultat(stored), written);
}

void TestStatisticsFile::unwritableFileFails() {
    // The path lies under /proc, where a new folder or file cannot be created.
    const Status s =
        skrivStatistikkfil(QStringLiteral("/proc/ingen/x.csv"), nyRapportTabell(), fakta());
    // A failure must come with a message.
    QVERIFY(!s.ok());
    QVERIFY(!s.message.isEmpty());
}

QTEST_MAIN(TestStatisticsFile)
#include "tst_statistics_file.moc"
